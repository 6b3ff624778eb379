#include "platform/user/MessageQueue.h"

#include "platform/core/Clock.h"
#include "platform/kernel/KernelObject.h"
#include "platform/kernel/Sync.h"
#include "platform/kernel/Thread.h"
#include "platform/kernel/TickCount.h"
#include "platform/user/Backend.h"
#include "platform/user/FirstFrameSignal.h"
#include "platform/user/Input.h"
#include "platform/user/InputRouter.h"
#include "platform/user/SentMessage.h"
#include "platform/user/Window.h"
#include "platform/user/WindowSystem.h"
#include "platform/user/WindowTable.h"
#include "platform/user/WindowTree.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>

// The queue as a kernel object, so that MsgWaitForMultipleObjects waits for
// it together with the caller's handles.
class CQueueSignal : public CWaitableObject {
public:
    bool IsSignaled(const CWaiter& waiter) const override { return m_ready; }
    // Wait lock held.
    bool m_ready = false;
};

namespace {

constexpr LONGLONG kHungMicros = 5000000;
// How often a busy window-system thread still serves the display.
constexpr LONGLONG kBackendRunMicros = 10000;

LONGLONG SteadyMicros()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool InRange(UINT message, UINT filterMin, UINT filterMax)
{
    if (filterMin == 0 && filterMax == 0)
        return true;
    return message >= filterMin && message <= filterMax;
}

} // namespace

// HWND filter: NULL takes everything, -1 only thread messages, a window itself and its descendants.
struct CWindowFilter {
    explicit CWindowFilter(HWND hwnd) : m_hwnd(hwnd)
    {
        if (hwnd != NULL && hwnd != reinterpret_cast<HWND>(-1))
            EnumChildWindows(hwnd, Collect, reinterpret_cast<LPARAM>(this));
    }

    bool Matches(HWND hwnd) const
    {
        if (m_hwnd == NULL)
            return true;
        if (m_hwnd == reinterpret_cast<HWND>(-1))
            return hwnd == NULL;
        return hwnd == m_hwnd || std::find(m_children.begin(), m_children.end(), hwnd) != m_children.end();
    }

    static BOOL CALLBACK Collect(HWND hwnd, LPARAM self)
    {
        reinterpret_cast<CWindowFilter*>(self)->m_children.push_back(hwnd);
        return TRUE;
    }

    HWND m_hwnd;
    std::vector<HWND> m_children;
};

namespace {

DWORD InputBits(UINT message)
{
    if (message == WM_MOUSEMOVE || message == WM_MOUSELEAVE)
        return QS_MOUSEMOVE;
    if (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST)
        return QS_MOUSEBUTTON;
    return QS_KEY;
}

} // namespace

CThreadQueue::CThreadQueue(DWORD threadId) : m_threadId(threadId), m_kernelSignal(std::make_shared<CQueueSignal>())
{
    m_kernelHandle = AddKernelHandle(m_kernelSignal);
    m_lastLook = SteadyMicros();
}

CThreadQueue::~CThreadQueue()
{
    for (auto& sent : m_sent) {
        if (sent->sender)
            sent->sender->Answer(*sent, 0, true);
    }
    CloseHandle(m_kernelHandle);
}

void CThreadQueue::Notify(DWORD bits)
{
    m_signal.notify_all();
    if (m_threadId == ZulWindowSystemThreadId()) {
        if (CBackend* backend = ZulBackend())
            backend->Wake();
    }
    std::lock_guard<std::mutex> lock(CWaitableObject::WaitLock());
    if (m_kernelMask & bits) {
        m_kernelSignal->m_ready = true;
        CWaitableObject::WakeWaiters();
    }
}

void CThreadQueue::Signal(DWORD bits)
{
    m_newBits |= bits;
    m_woken = true;
}

void CThreadQueue::Post(const MSG& msg, DWORD patience)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_posted.push_back({msg, patience});
        if (patience != 0 && m_napping) {
            m_newBits |= QS_POSTMESSAGE | QS_ALLPOSTMESSAGE;
            return;
        }
        Signal(QS_POSTMESSAGE | QS_ALLPOSTMESSAGE);
    }
    Notify(QS_POSTMESSAGE | QS_ALLPOSTMESSAGE);
}

void CThreadQueue::PostNext(const MSG& msg)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_posted.push_front({msg, 0});
        Signal(QS_POSTMESSAGE | QS_ALLPOSTMESSAGE);
    }
    Notify(QS_POSTMESSAGE | QS_ALLPOSTMESSAGE);
}

void CThreadQueue::PostInput(const CInputEvent& event)
{
    DWORD bits = InputBits(event.message);
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // Moves not yet read collapse into the latest, as Win32's do.
        if (event.message == WM_MOUSEMOVE && !m_input.empty() && m_input.back().message == WM_MOUSEMOVE &&
            !m_input.back().cooked && m_input.back().hwnd == event.hwnd) {
            m_input.back().pt = event.pt;
            m_input.back().wParam = event.wParam;
            m_input.back().time = event.time;
        } else {
            m_input.push_back(event);
            m_input.back().seq = m_nextSeq++;
            m_input.back().cooked = false;
        }
        Signal(bits);
    }
    Notify(bits);
}

void CThreadQueue::PostQuit(int exitCode)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_quit = true;
        m_quitCode = exitCode;
        Signal(QS_POSTMESSAGE | QS_ALLPOSTMESSAGE);
    }
    Notify(QS_POSTMESSAGE | QS_ALLPOSTMESSAGE);
}

void CThreadQueue::Deliver(const std::shared_ptr<CSentMessage>& sent)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_sent.push_back(sent);
        Signal(QS_SENDMESSAGE);
    }
    Notify(QS_SENDMESSAGE);
}

void CThreadQueue::Wake()
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        Signal(QS_PAINT | QS_TIMER);
    }
    Notify(QS_PAINT | QS_TIMER);
}

void CThreadQueue::Answer(CSentMessage& sent, LRESULT result, bool failed)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (sent.done)
            return;
        sent.done = true;
        sent.result = result;
        sent.failed = failed;
        m_woken = true;
    }
    Notify(0);
}

void CThreadQueue::DropMessagesFor(HWND hwnd)
{
    std::vector<std::shared_ptr<CSentMessage>> dropped;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_posted.erase(std::remove_if(m_posted.begin(), m_posted.end(),
                           [&](const CPosted& p) { return p.msg.hwnd == hwnd; }),
            m_posted.end());
        m_input.erase(std::remove_if(m_input.begin(), m_input.end(),
                          [&](const CInputEvent& e) { return e.hwnd == hwnd || (e.cooked && e.msg.hwnd == hwnd); }),
            m_input.end());
        for (auto it = m_sent.begin(); it != m_sent.end();) {
            if ((*it)->hwnd == hwnd && !(*it)->isAnswer) {
                dropped.push_back(*it);
                it = m_sent.erase(it);
            } else {
                ++it;
            }
        }
        if (m_lastMouseTarget == hwnd)
            m_lastMouseTarget = NULL;
        if (m_trackHwnd == hwnd) {
            m_trackHwnd = NULL;
            m_trackFlags = 0;
        }
    }
    for (auto& sent : dropped) {
        if (sent->sender)
            sent->sender->Answer(*sent, 0, true);
    }
}

std::shared_ptr<CSentMessage> CThreadQueue::NextSent()
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_sent.empty())
        return nullptr;
    std::shared_ptr<CSentMessage> sent = m_sent.front();
    m_sent.pop_front();
    return sent;
}

bool CThreadQueue::ServeSentMessages()
{
    bool any = false;
    while (std::shared_ptr<CSentMessage> sent = NextSent()) {
        any = true;
        if (sent->isAnswer) {
            sent->callback(sent->hwnd, sent->message, sent->callbackData, sent->result);
            continue;
        }
        std::shared_ptr<CWindowRecord> record = ZulFindWindowRecord(sent->hwnd);
        LRESULT result = 0;
        CSentMessage* outer = ZulEnterSend(sent.get());
        if (record)
            result = ZulCallRecord(record, sent->message, sent->wParam, sent->lParam);
        ZulLeaveSend(outer);
        if (sent->callback && sent->sender) {
            auto answer = std::make_shared<CSentMessage>();
            answer->hwnd = sent->hwnd;
            answer->message = sent->message;
            answer->callback = sent->callback;
            answer->callbackData = sent->callbackData;
            answer->result = result;
            answer->isAnswer = true;
            sent->sender->Deliver(answer);
        } else if (sent->sender) {
            sent->sender->Answer(*sent, result, record == nullptr);
        }
    }
    return any;
}

DWORD CThreadQueue::QueuedBits() const
{
    DWORD bits = 0;
    if (!m_sent.empty())
        bits |= QS_SENDMESSAGE;
    if (!m_posted.empty() || m_quit)
        bits |= QS_POSTMESSAGE | QS_ALLPOSTMESSAGE;
    for (const CInputEvent& event : m_input)
        bits |= InputBits(event.message);
    LONGLONG now = CProcessClock::MonotonicMicros();
    for (const CTimer& timer : m_timers) {
        if (timer.due <= now)
            bits |= QS_TIMER;
    }
    return bits;
}

DWORD CThreadQueue::Status(UINT flags)
{
    DWORD queued;
    DWORD added;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        queued = QueuedBits();
        added = m_newBits;
        m_newBits = 0;
    }
    if (ZulNextWindowToPaint(m_threadId) != NULL)
        queued |= QS_PAINT;
    added &= queued;
    return MAKELONG(added & flags, queued & flags);
}

bool CThreadQueue::IsHung() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return !m_waiting && SteadyMicros() - m_lastLook > kHungMicros;
}

BOOL CThreadQueue::Peek(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT flags)
{
    // A loop that always finds messages must not starve input and repaints:
    // Win32 reads the display's input on every look at the queue.
    if (m_threadId == ZulWindowSystemThreadId()) {
        LONGLONG now = SteadyMicros();
        if (now - m_lastBackendRun >= kBackendRunMicros) {
            m_lastBackendRun = now;
            if (CBackend* backend = ZulBackend())
                backend->ProcessPendingEvents();
        }
    }
    ServeSentMessages();
    m_foundNoPaint = false;
    const bool remove = (flags & PM_REMOVE) != 0;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_newBits = 0;
        m_lastLook = SteadyMicros();
    }
    CWindowFilter filter(hwnd);
    MSG found{};
    bool ok = false;
    for (;;) {
        if (!TakePosted(&found, filter, filterMin, filterMax, remove))
            break;
        // A window that died after the post was queued: its messages go with it.
        if (found.hwnd == NULL || ZulFindWindowRecord(found.hwnd) != nullptr) {
            ok = true;
            break;
        }
        DropMessagesFor(found.hwnd);
    }
    if (!ok) {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_quit && m_posted.empty()) {
            found = MSG{NULL, WM_QUIT, static_cast<WPARAM>(m_quitCode), 0, GetTickCount(), CInputRouter::CursorPos()};
            if (remove)
                m_quit = false;
            ok = true;
        }
    }
    if (!ok)
        ok = TakeInput(&found, hwnd, filterMin, filterMax, remove);
    if (!ok && InRange(WM_MOUSEHOVER, filterMin, filterMax))
        ok = TakeHover(&found) && filter.Matches(found.hwnd);
    if (!ok)
        ok = TakePaint(&found, hwnd, filterMin, filterMax, remove);
    if (!ok)
        ok = TakeTimer(&found, hwnd, filterMin, filterMax, remove);
    if (!ok)
        return FALSE;
    *msg = found;
    m_last = found;
    return TRUE;
}

bool CThreadQueue::TakePosted(LPMSG msg, const CWindowFilter& filter, UINT filterMin, UINT filterMax, bool remove)
{
    std::lock_guard<std::mutex> lock(m_lock);
    for (auto it = m_posted.begin(); it != m_posted.end(); ++it) {
        if (!InRange(it->msg.message, filterMin, filterMax) || !filter.Matches(it->msg.hwnd))
            continue;
        *msg = it->msg;
        if (remove) {
            if (it->patience != 0)
                m_napLength = m_napLength == 0 ? it->patience : std::min(m_napLength, it->patience);
            m_posted.erase(it);
        }
        return true;
    }
    return false;
}

bool CThreadQueue::TakeInput(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, bool remove)
{
    CWindowFilter filter(hwnd);
    ULONGLONG after = 0;
    for (;;) {
        CInputEvent event;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            auto it = std::find_if(m_input.begin(), m_input.end(), [&](const CInputEvent& e) { return e.seq > after; });
            if (it == m_input.end())
                return false;
            event = *it;
        }
        after = event.seq;
        if (!event.cooked) {
            MSG cooked{};
            bool keep = Cook(event, &cooked);
            std::lock_guard<std::mutex> lock(m_lock);
            auto it = std::find_if(m_input.begin(), m_input.end(), [&](const CInputEvent& e) { return e.seq == after; });
            if (it == m_input.end())
                continue;
            if (!keep) {
                // What no window takes still moves the keys and buttons: a
                // release over a window that a modal dialog disabled since the
                // press leaves the button up.
                m_input.erase(it);
                ReadInput(event);
                continue;
            }
            it->cooked = true;
            it->msg = cooked;
            event = *it;
        }
        if (!InRange(event.msg.message, filterMin, filterMax) || !filter.Matches(event.msg.hwnd))
            continue;
        if (remove) {
            {
                std::lock_guard<std::mutex> lock(m_lock);
                auto it =
                    std::find_if(m_input.begin(), m_input.end(), [&](const CInputEvent& e) { return e.seq == after; });
                if (it == m_input.end())
                    continue;
                m_input.erase(it);
            }
            ReadInput(event);
        }
        *msg = event.msg;
        return true;
    }
}

bool CThreadQueue::TakePaint(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, bool remove)
{
    if (!InRange(WM_PAINT, filterMin, filterMax) || hwnd == reinterpret_cast<HWND>(-1))
        return false;
    HWND target = NULL;
    if (hwnd != NULL) {
        target = ZulNextWindowToPaint(m_threadId);
    } else {
        // A round: each window waiting now paints before any paints twice, so
        // windows that are invalidated again and again cannot starve the later ones.
        while (target == NULL) {
            if (m_paintRound.empty()) {
                if (!MayHavePaint()) {
                    m_foundNoPaint = true;
                    return false;
                }
                const ULONGLONG changes = ZulPaintChanges();
                m_paintRound = ZulWindowsToPaint(m_threadId);
                std::reverse(m_paintRound.begin(), m_paintRound.end());
                if (m_paintRound.empty()) {
                    m_foundNoPaint = true;
                    m_noPaintSince = changes;
                    return false;
                }
            }
            HWND next = m_paintRound.back();
            m_paintRound.pop_back();
            if (!ZulWaitsForPaint(next, m_threadId))
                continue;
            // A parent invalidated during the round paints before its children,
            // or it would cover what they have just drawn.
            target = ZulTopAncestorToPaint(next, m_threadId);
            // A look without removing keeps the window its turn, or every
            // peek before a get would skip one window of the round.
            if (target != next || !remove)
                m_paintRound.push_back(next);
        }
    }
    if (target == NULL || !CWindowFilter(hwnd).Matches(target))
        return false;
    *msg = MSG{target, WM_PAINT, 0, 0, GetTickCount(), CInputRouter::CursorPos()};
    return true;
}

bool CThreadQueue::MayHavePaint() const
{
    return ZulPaintChanges() != m_noPaintSince;
}

bool CThreadQueue::TakeTimer(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, bool remove)
{
    if (!InRange(WM_TIMER, filterMin, filterMax))
        return false;
    CWindowFilter filter(hwnd);
    std::lock_guard<std::mutex> lock(m_lock);
    LONGLONG now = CProcessClock::MonotonicMicros();
    CTimer* best = nullptr;
    for (CTimer& timer : m_timers) {
        if (timer.due <= now && filter.Matches(timer.hwnd) && (best == nullptr || timer.due < best->due))
            best = &timer;
    }
    if (best == nullptr)
        return false;
    *msg = MSG{best->hwnd, WM_TIMER, best->id, reinterpret_cast<LPARAM>(best->proc), GetTickCount(),
        CInputRouter::CursorPos()};
    // Counted from now, so a late timer gives one WM_TIMER, not a burst.
    if (remove)
        best->due = now + static_cast<LONGLONG>(best->elapse) * 1000;
    return true;
}

LONGLONG CThreadQueue::NextTimerDue() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    LONGLONG due = -1;
    for (const CTimer& timer : m_timers) {
        if (due < 0 || timer.due < due)
            due = timer.due;
    }
    return due;
}

UINT_PTR CThreadQueue::SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc)
{
    elapse = std::clamp<UINT>(elapse, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
    LONGLONG due = CProcessClock::MonotonicMicros() + static_cast<LONGLONG>(elapse) * 1000;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        auto it = std::find_if(m_timers.begin(), m_timers.end(),
            [&](const CTimer& t) { return t.hwnd == hwnd && t.id == id; });
        if (hwnd == NULL && it == m_timers.end()) {
            // Thread timers get a fresh id unless they name a live one.
            do {
                id = m_nextThreadTimer++;
                if (m_nextThreadTimer == 0 || m_nextThreadTimer > 0x7FFF)
                    m_nextThreadTimer = 1;
            } while (std::any_of(m_timers.begin(), m_timers.end(),
                [&](const CTimer& t) { return t.hwnd == NULL && t.id == id; }));
        }
        if (it != m_timers.end())
            *it = CTimer{hwnd, id, elapse, proc, due};
        else
            m_timers.push_back(CTimer{hwnd, id, elapse, proc, due});
        Signal(0);
    }
    Notify(0);
    return hwnd == NULL ? id : (id != 0 ? id : 1);
}

BOOL CThreadQueue::KillTimer(HWND hwnd, UINT_PTR id)
{
    std::lock_guard<std::mutex> lock(m_lock);
    auto it =
        std::find_if(m_timers.begin(), m_timers.end(), [&](const CTimer& t) { return t.hwnd == hwnd && t.id == id; });
    if (it == m_timers.end())
        return FALSE;
    m_timers.erase(it);
    return TRUE;
}

bool CThreadQueue::HasTimer(HWND hwnd, UINT_PTR id, TIMERPROC proc) const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return std::any_of(m_timers.begin(), m_timers.end(),
        [&](const CTimer& t) { return t.hwnd == hwnd && t.id == id && t.proc == proc; });
}

void CThreadQueue::KillTimersOf(HWND hwnd)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_timers.erase(
        std::remove_if(m_timers.begin(), m_timers.end(), [&](const CTimer& t) { return t.hwnd == hwnd; }),
        m_timers.end());
}

void CThreadQueue::WaitSignal(DWORD milliseconds)
{
    // Waits for timers are capped at their due time, on a running clock.
    LONGLONG due = NextTimerDue();
    if (due >= 0) {
        LONGLONG left = (due - CProcessClock::MonotonicMicros() + 999) / 1000;
        DWORD cap = static_cast<DWORD>(std::clamp<LONGLONG>(left, 0, 0x7FFFFFFF));
        if (milliseconds == INFINITE || cap < milliseconds)
            milliseconds = cap;
    }
    if ((m_trackFlags & TME_HOVER) && milliseconds > kHoverDefaultMs)
        milliseconds = kHoverDefaultMs;
    std::unique_lock<std::mutex> lock(m_lock);
    m_waiting = true;
    if (m_napLength != 0) {
        milliseconds = std::min(milliseconds, m_napLength);
        m_napping = true;
        m_napLength = 0;
    }
    if (!m_woken) {
        CBackend* backend = m_threadId == ZulWindowSystemThreadId() ? ZulBackend() : nullptr;
        if (backend) {
            lock.unlock();
            backend->WaitForEvents(milliseconds);
            lock.lock();
        } else if (milliseconds == INFINITE) {
            m_signal.wait(lock, [&] { return m_woken; });
        } else {
            m_signal.wait_for(lock, std::chrono::milliseconds(milliseconds), [&] { return m_woken; });
        }
    }
    m_woken = false;
    m_waiting = false;
    m_napping = false;
    m_lastLook = SteadyMicros();
}

// The display's news since the last look (its exposures, the repaints it
// was asked for) may complete the first frame, or bring messages to read
// first: then false.
bool CThreadQueue::LookAtFirstFrame()
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_woken)
            return true;
    }
    if (CBackend* backend = ZulBackend())
        backend->ProcessPendingEvents();
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_woken)
            return false;
    }
    ZulSignalFrameIfComplete(m_threadId);
    return true;
}

bool CThreadQueue::WaitForInput(DWORD wakeMask, DWORD milliseconds, bool inputAvailable, bool paintsSought)
{
    LONGLONG deadline = milliseconds == INFINITE ? -1 : SteadyMicros() + static_cast<LONGLONG>(milliseconds) * 1000;
    for (;;) {
        if (wakeMask & QS_SENDMESSAGE) {
            std::lock_guard<std::mutex> lock(m_lock);
            if (!m_sent.empty())
                return true;
        } else if (ServeSentMessages()) {
            paintsSought = false;
        }
        DWORD queued;
        DWORD news;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            queued = QueuedBits();
            news = m_newBits;
        }
        MSG hover{};
        if (TakeHover(&hover))
            Post(hover);
        DWORD ready = (inputAvailable ? queued | news : news | (queued & QS_TIMER)) & wakeMask;
        // The windows are searched only when nothing else ends the wait: a
        // busy feed wakes this loop for every post.
        if (ready == 0 && (wakeMask & QS_PAINT) != 0 && !paintsSought && MayHavePaint()) {
            const ULONGLONG changes = ZulPaintChanges();
            if (ZulNextWindowToPaint(m_threadId) != NULL)
                ready = QS_PAINT;
            else
                m_noPaintSince = changes;
        }
        paintsSought = false;
        if (ready != 0)
            return true;
        DWORD left = INFINITE;
        if (deadline >= 0) {
            LONGLONG micros = deadline - SteadyMicros();
            if (micros <= 0)
                return false;
            left = static_cast<DWORD>((micros + 999) / 1000);
        }
        if (ZulFirstFrameDue() && m_threadId == ZulWindowSystemThreadId() && !LookAtFirstFrame())
            continue;
        WaitSignal(left);
    }
}

DWORD CThreadQueue::WaitForObjectsOrInput(DWORD count, const HANDLE* handles, DWORD milliseconds, DWORD wakeMask,
    DWORD flags)
{
    if (count > MAXIMUM_WAIT_OBJECTS - 1 || (count > 0 && handles == nullptr)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return WAIT_FAILED;
    }
    const bool waitAll = (flags & MWMO_WAITALL) != 0;
    const bool inputAvailable = (flags & MWMO_INPUTAVAILABLE) != 0;
    LONGLONG deadline = milliseconds == INFINITE ? -1 : SteadyMicros() + static_cast<LONGLONG>(milliseconds) * 1000;
    std::vector<HANDLE> all(handles, handles + count);
    all.push_back(m_kernelHandle);
    bool objectsDone = count == 0 || !waitAll;
    auto disarm = [this] {
        std::lock_guard<std::mutex> lock(CWaitableObject::WaitLock());
        m_kernelMask = 0;
    };
    for (;;) {
        // Armed before the queue is looked at, so that a post landing between
        // the look and the wait still ends the wait.
        {
            std::lock_guard<std::mutex> lock(CWaitableObject::WaitLock());
            m_kernelMask = wakeMask | QS_SENDMESSAGE;
            m_kernelSignal->m_ready = false;
        }
        if (count > 0 && !objectsDone) {
            DWORD result = WaitForMultipleObjects(count, handles, TRUE, 0);
            if (result == WAIT_FAILED) {
                disarm();
                return WAIT_FAILED;
            }
            objectsDone = result != WAIT_TIMEOUT;
        }
        if (count > 0 && !waitAll) {
            DWORD result = WaitForMultipleObjects(count, handles, FALSE, 0);
            if (result != WAIT_TIMEOUT) {
                disarm();
                return result;
            }
        }
        if (objectsDone && WaitForInput(wakeMask, 0, inputAvailable)) {
            disarm();
            return WAIT_OBJECT_0 + count;
        }
        DWORD slice = INFINITE;
        if (deadline >= 0) {
            LONGLONG micros = deadline - SteadyMicros();
            if (micros <= 0) {
                disarm();
                return WAIT_TIMEOUT;
            }
            slice = static_cast<DWORD>((micros + 999) / 1000);
        }
        LONGLONG due = NextTimerDue();
        if (due >= 0) {
            LONGLONG left = std::max<LONGLONG>(0, (due - CProcessClock::MonotonicMicros() + 999) / 1000);
            slice = static_cast<DWORD>(std::min<LONGLONG>(slice, left));
        }
        if (waitAll && !objectsDone)
            slice = std::min<DWORD>(slice, 10);
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_waiting = true;
        }
        DWORD result = waitAll ? WaitForSingleObject(m_kernelHandle, slice)
                               : WaitForMultipleObjects(count + 1, all.data(), FALSE, slice);
        disarm();
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_waiting = false;
            m_lastLook = SteadyMicros();
        }
        if (result == WAIT_FAILED)
            return WAIT_FAILED;
        if (!waitAll && result < WAIT_OBJECT_0 + count)
            return result;
        if (!waitAll && result >= WAIT_ABANDONED_0 && result < WAIT_ABANDONED_0 + count)
            return result;
        // A sent message is served here, as Win32 does while a thread waits for its queue.
        if (!(wakeMask & QS_SENDMESSAGE))
            ServeSentMessages();
    }
}

bool CThreadQueue::WaitForReply(CSentMessage& sent, DWORD milliseconds, bool block)
{
    LONGLONG deadline = milliseconds == INFINITE ? -1 : SteadyMicros() + static_cast<LONGLONG>(milliseconds) * 1000;
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            if (sent.done)
                return true;
        }
        if (!block && ServeSentMessages())
            continue;
        DWORD left = INFINITE;
        if (deadline >= 0) {
            LONGLONG micros = deadline - SteadyMicros();
            if (micros <= 0)
                return false;
            left = static_cast<DWORD>((micros + 999) / 1000);
        }
        std::unique_lock<std::mutex> lock(m_lock);
        if (sent.done)
            return true;
        if (block || m_sent.empty()) {
            CBackend* backend = m_threadId == ZulWindowSystemThreadId() ? ZulBackend() : nullptr;
            if (backend) {
                m_woken = false;
                lock.unlock();
                backend->WaitForEvents(left);
            } else if (left == INFINITE) {
                m_signal.wait(lock, [&] { return sent.done || (!block && !m_sent.empty()); });
            } else {
                m_signal.wait_for(lock, std::chrono::milliseconds(left),
                    [&] { return sent.done || (!block && !m_sent.empty()); });
            }
        }
    }
}
