// The message queue of one thread: incoming sends, posted messages, input,
// timers and the paint and quit states, retrieved in Win32's order. Internal
// to platform_ui.
#pragma once

#include "platform/core/String.h"
#include "platform/user/Messages.h"
#include "platform/user/Timers.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

struct CSentMessage;
class CQueueSignal;
struct CWindowFilter;

// Input as the backend saw it. Mouse events are hit-tested and turned into
// client or non-client messages when the owning thread reads them, as Win32
// does; keys go to that thread's focus.
struct CInputEvent {
    UINT message;    // WM_MOUSEMOVE, WM_xBUTTONDOWN/UP, WM_MOUSEWHEEL, WM_MOUSEHWHEEL, WM_KEYDOWN/UP, WM_CHAR,
                     // WM_MOUSELEAVE (the pointer left every surface), WM_ACTIVATE (the platform
                     // activated the top-level HWND), WM_WINDOWPOSCHANGING (the platform placed it
                     // at pt, wParam wide and lParam high)
    HWND hwnd;       // the window under the pointer or the capture; for keys the top-level window
    POINT pt;        // screen coordinates
    WPARAM wParam;   // keys: the virtual key; wheel: the delta; characters: the code point
    LPARAM lParam;   // keys: repeat count, scan code and flags
    DWORD time;
    char32_t text;   // keys: the character the key types, 0 when none

    // Set by the queue: arrival order, and the message once hit-tested.
    ULONGLONG seq;
    bool cooked;
    MSG msg;
};

class CThreadQueue : public std::enable_shared_from_this<CThreadQueue> {
public:
    explicit CThreadQueue(DWORD threadId);
    ~CThreadQueue();
    CThreadQueue(const CThreadQueue&) = delete;
    CThreadQueue& operator=(const CThreadQueue&) = delete;

    DWORD ThreadId() const { return m_threadId; }

    // Any thread. A post with PATIENCE (milliseconds) may wait that long for
    // a thread that keeps taking such posts: it naps between them and is woken
    // once for all that came meanwhile. Anything else ends the nap at once.
    void Post(const MSG& msg, DWORD patience = 0);
    void PostInput(const CInputEvent& event);
    void PostQuit(int exitCode);
    void Deliver(const std::shared_ptr<CSentMessage>& sent);
    // Drops every posted, input and sent message for HWND; waiting senders get 0.
    void DropMessagesFor(HWND hwnd);
    // Makes a waiting GetMessage look again (an invalidated window, a timer set).
    void Wake();

    // The owning thread only, from here on.
    // Runs the sends waiting for this thread; true when there was one.
    bool ServeSentMessages();
    // PeekMessage's work, sent messages served first.
    BOOL Peek(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT flags);
    // Waits until something in WAKEMASK arrives (new since the last look
    // unless INPUTAVAILABLE) or MILLISECONDS pass; serves sends meanwhile.
    // False on timeout. PAINTSSOUGHT: the look just before found no window
    // to paint and nothing has run since, so the first look here does not
    // search the windows again.
    bool WaitForInput(DWORD wakeMask, DWORD milliseconds, bool inputAvailable, bool paintsSought = false);
    // Whether the last Peek searched the thread's windows and found none to paint.
    bool FoundNoPaint() const { return m_foundNoPaint; }
    // Waits for OBJECTS or the queue; MsgWaitForMultipleObjectsEx's result.
    DWORD WaitForObjectsOrInput(DWORD count, const HANDLE* handles, DWORD milliseconds, DWORD wakeMask,
        DWORD flags);
    // High word: what is queued; low word: what arrived since the last call.
    DWORD Status(UINT flags);
    // Posts a message that the next retrieval gets before anything posted.
    void PostNext(const MSG& msg);
    // The character the last key read for VK types, 0 when none.
    char32_t TextOfKey(WPARAM vk) const;

    UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc);
    BOOL KillTimer(HWND hwnd, UINT_PTR id);
    void KillTimersOf(HWND hwnd);
    // A live timer of this thread calls PROC: DispatchMessage calls no other address.
    bool HasTimer(HWND hwnd, UINT_PTR id, TIMERPROC proc) const;

    // The key state as of the messages read (GetKeyState).
    BYTE KeyState(int vk) const { return m_keyState[vk & 0xFF]; }
    void SetKeyState(const BYTE* state);

    const MSG& LastMessage() const { return m_last; }

    // Waits for SENT to be answered, serving sends to this thread unless BLOCK.
    // False when MILLISECONDS (INFINITE allowed) passed first.
    bool WaitForReply(CSentMessage& sent, DWORD milliseconds, bool block);

    // TrackMouseEvent's request: WM_MOUSELEAVE / WM_MOUSEHOVER for HWND as mouse input is read.
    void TrackMouse(DWORD flags, HWND hwnd, DWORD hoverTime);
    void QueryMouseTracking(DWORD* flags, HWND* hwnd, DWORD* hoverTime) const;

    // Gives SENT (a send from this thread) its result and wakes this thread.
    void Answer(CSentMessage& sent, LRESULT result, bool failed);
    // SMTO_ABORTIFHUNG: not reading messages for five seconds while not waiting for them.
    bool IsHung() const;

private:
    // A hover's time when TrackMouseEvent names none.
    static constexpr DWORD kHoverDefaultMs = 400;

    struct CTimer {
        HWND hwnd;
        UINT_PTR id;
        UINT elapse;
        TIMERPROC proc;
        LONGLONG due;
    };

    DWORD QueuedBits() const;
    void Signal(DWORD bits);
    void WaitSignal(DWORD milliseconds);
    bool LookAtFirstFrame();
    bool TakePosted(LPMSG msg, const CWindowFilter& filter, UINT filterMin, UINT filterMax, bool remove);
    bool TakeInput(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, bool remove);
    bool TakeTimer(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, bool remove);
    bool TakePaint(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, bool remove);
    // False while nothing has changed since a search found no window to paint.
    bool MayHavePaint() const;
    bool TakeHover(LPMSG msg);
    bool Cook(const CInputEvent& event, LPMSG msg);
    bool CookMouse(const CInputEvent& event, LPMSG msg);
    bool NotifyParentsOfPress(HWND target, UINT message, const CInputEvent& event);
    void ReadInput(const CInputEvent& event);
    void NoteMouseTarget(HWND hwnd, bool inClient, POINT screen);
    void Notify(DWORD bits);
    LONGLONG NextTimerDue() const;
    std::shared_ptr<CSentMessage> NextSent();

    const DWORD m_threadId;
    mutable std::mutex m_lock;
    std::condition_variable m_signal;
    bool m_woken = false;

    std::deque<std::shared_ptr<CSentMessage>> m_sent;
    struct CPosted {
        MSG msg;
        DWORD patience;
    };
    std::deque<CPosted> m_posted;
    // The least patience of the posts taken since the thread last waited,
    // 0 when none had any: the length of its next nap.
    DWORD m_napLength = 0;
    // In a nap: patient posts leave the thread asleep.
    bool m_napping = false;
    std::deque<CInputEvent> m_input;
    std::vector<CTimer> m_timers;
    // The windows still to paint in this round, the next at the back.
    std::vector<HWND> m_paintRound;
    bool m_foundNoPaint = false;
    // ZulPaintChanges when a search last found nothing to paint.
    ULONGLONG m_noPaintSince = 0;
    UINT_PTR m_nextThreadTimer = 1;
    bool m_quit = false;
    int m_quitCode = 0;
    ULONGLONG m_nextSeq = 1;
    // What arrived since the thread last looked.
    DWORD m_newBits = 0;
    // Guarded by the wait lock: what a MsgWaitForMultipleObjects is waiting for.
    DWORD m_kernelMask = 0;
    bool m_waiting = false;
    LONGLONG m_lastLook = 0;
    // When the window-system thread last ran the backend's pending events.
    LONGLONG m_lastBackendRun = 0;
    HWND m_lastMouseTarget = NULL;
    bool m_lastMouseInClient = false;

    MSG m_last{};
    BYTE m_keyState[256] = {};
    char32_t m_keyText[256] = {};

    DWORD m_trackFlags = 0;
    HWND m_trackHwnd = NULL;
    DWORD m_trackHover = 0;
    // Where TrackMouseEvent's hover rectangle is centred, and since when.
    POINT m_hoverOrigin{};
    LONGLONG m_hoverSince = 0;
    struct CClickMemory {
        UINT message = 0;
        HWND hwnd = NULL;
        POINT pt{};
        DWORD time = 0;
    } m_lastClick;

    std::shared_ptr<CQueueSignal> m_kernelSignal;
    HANDLE m_kernelHandle = NULL;
};

// A thread's queue; with CREATE made when missing. Null for a thread without one.
CThreadQueue* ZulQueueOfThread(DWORD threadId, bool create);
// The calling thread's queue, made on first use.
CThreadQueue* ZulCurrentQueue();
// Stops every timer of HWND, on whichever thread's queue it is.
void ZulKillTimersOf(HWND hwnd);
// Makes every waiting thread look at its queue again (the test clock moved).
void ZulWakeAllQueues();
// The name RegisterWindowMessage gave ID; empty for other ids.
CString ZulRegisteredMessageName(UINT id);
