#include "platform/user/Messages.h"

#include "platform/core/String.h"
#include "platform/kernel/Error.h"
#include "platform/kernel/Thread.h"
#include "platform/kernel/TickCount.h"
#include "platform/user/Hooks.h"
#include "platform/user/InputRouter.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/PatientPost.h"
#include "platform/user/RemoteWindow.h"
#include "platform/user/SentMessage.h"
#include "platform/user/Timers.h"
#include "platform/user/Window.h"
#include "platform/user/WindowTable.h"
#include "platform/user/WindowTree.h"

#include <cctype>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr UINT kFirstRegisteredMessage = 0xC000;

struct CRegisteredMessages {
    std::mutex lock;
    std::unordered_map<std::string, UINT> ids;
    std::vector<std::string> names;
};

CRegisteredMessages& Registered()
{
    static CRegisteredMessages& registered = *new CRegisteredMessages;
    return registered;
}

std::shared_ptr<CThreadQueue> QueueOf(DWORD threadId)
{
    CThreadQueue* queue = ZulQueueOfThread(threadId, false);
    return queue ? queue->shared_from_this() : nullptr;
}

MSG MakeMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return MSG{hwnd, message, wParam, lParam, GetTickCount(), CInputRouter::CursorPos()};
}

struct CRecordCacheEntry {
    HWND hwnd = nullptr;
    std::shared_ptr<CWindowRecord> record;
};

// Enough for the quote hub's panes and what they hold, which it reaches by turns.
constexpr size_t kRecordCacheSize = 256;

// Read on every send: plain pointers, so no thread-local guard sits on the
// road. The cache is owned by a thread-local that frees it when the thread ends.
thread_local CRecordCacheEntry* t_recordCache = nullptr;
thread_local CSentMessage* t_innermostSend = nullptr;
// Set once the owner is gone: thread-locals destroyed after it may still send,
// and those sends must go by the registry rather than make a cache again.
thread_local bool t_recordCacheClosed = false;

struct CRecordCacheOwner {
    std::unique_ptr<CRecordCacheEntry[]> entries = std::make_unique<CRecordCacheEntry[]>(kRecordCacheSize);
    ~CRecordCacheOwner()
    {
        t_recordCache = nullptr;
        t_recordCacheClosed = true;
    }
};

CRecordCacheEntry& CacheEntryOf(HWND hwnd)
{
    return t_recordCache[(reinterpret_cast<ULONG_PTR>(hwnd) >> 1) & (kRecordCacheSize - 1)];
}

// A live window of this thread that the cache holds; NULL otherwise.
// Handles are never reused, so a cached handle names the same window for as
// long as it lives.
inline CWindowRecord* CachedRecordOfThisThread(HWND hwnd)
{
    if (t_recordCache == nullptr)
        return nullptr;
    const CRecordCacheEntry& entry = CacheEntryOf(hwnd);
    CWindowRecord* record = entry.hwnd == hwnd ? entry.record.get() : nullptr;
    return record != nullptr && record->IsAlive() ? record : nullptr;
}

// A live window of this thread, now in the cache; NULL otherwise, and always
// NULL once the thread's cache is gone.
CWindowRecord* FindRecordOfThisThread(HWND hwnd)
{
    if (t_recordCacheClosed)
        return nullptr;
    std::shared_ptr<CWindowRecord> record = ZulFindWindowRecord(hwnd);
    if (record == nullptr || record->ThreadId() != GetCurrentThreadId())
        return nullptr;
    if (t_recordCache == nullptr) {
        thread_local CRecordCacheOwner owner;
        t_recordCache = owner.entries.get();
    }
    CRecordCacheEntry& entry = CacheEntryOf(hwnd);
    entry.hwnd = hwnd;
    entry.record = std::move(record);
    return entry.record.get();
}

// Same-thread sends mark themselves with a null innermost send, so
// InSendMessage answers for the innermost handler.
inline LRESULT CallOnThisThread(CWindowRecord* record, UINT message, WPARAM wParam, LPARAM lParam)
{
    WNDPROC proc = record->WndProc();
    if (proc == nullptr)
        return 0;
    CSentMessage* outer = t_innermostSend;
    // Most sends nest in none from another thread and meet no hook: nothing
    // to mark or call then.
    if (outer == nullptr && !ZulHasCallWndProcRetHooks())
        return proc(record->m_hwnd, message, wParam, lParam);
    const HWND hwnd = record->m_hwnd;
    t_innermostSend = nullptr;
    LRESULT result = proc(hwnd, message, wParam, lParam);
    t_innermostSend = outer;
    if (ZulHasCallWndProcRetHooks())
        ZulCallWndProcRetHooks(hwnd, message, wParam, lParam, result);
    return result;
}

struct CBroadcast {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool post;
};

BOOL CALLBACK BroadcastTo(HWND hwnd, LPARAM data)
{
    const CBroadcast& broadcast = *reinterpret_cast<const CBroadcast*>(data);
    if (broadcast.post)
        PostMessage(hwnd, broadcast.message, broadcast.wParam, broadcast.lParam);
    else
        SendMessage(hwnd, broadcast.message, broadcast.wParam, broadcast.lParam);
    return TRUE;
}

// Sends across threads; false when the target is gone or the time ran out.
bool SendAcross(const std::shared_ptr<CWindowRecord>& record, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
    UINT flags, DWORD milliseconds, LRESULT* result)
{
    std::shared_ptr<CThreadQueue> target = QueueOf(record->ThreadId());
    if (!target) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return false;
    }
    if ((flags & SMTO_ABORTIFHUNG) && target->IsHung()) {
        SetLastError(ERROR_TIMEOUT);
        return false;
    }
    CThreadQueue* self = ZulCurrentQueue();
    auto sent = std::make_shared<CSentMessage>();
    sent->hwnd = hwnd;
    sent->message = message;
    sent->wParam = wParam;
    sent->lParam = lParam;
    sent->sender = self->shared_from_this();
    target->Deliver(sent);
    if (!self->WaitForReply(*sent, milliseconds, (flags & SMTO_BLOCK) != 0)) {
        SetLastError(ERROR_TIMEOUT);
        return false;
    }
    if (sent->failed) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return false;
    }
    *result = sent->result;
    return true;
}

} // namespace

CSentMessage* ZulEnterSend(CSentMessage* sent)
{
    CSentMessage* outer = t_innermostSend;
    t_innermostSend = sent;
    return outer;
}

void ZulLeaveSend(CSentMessage* outer)
{
    t_innermostSend = outer;
}

namespace {

// Sends to windows the cache does not hold, out of line so that the cached
// road saves no registers for them.
[[gnu::noinline]] LRESULT SendUncached(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    if (CWindowRecord* local = FindRecordOfThisThread(hWnd))
        return CallOnThisThread(local, Msg, wParam, lParam);
    std::shared_ptr<CWindowRecord> record = ZulFindWindowRecord(hWnd);
    if (!record) {
        if (hWnd == HWND_BROADCAST) {
            CBroadcast broadcast{Msg, wParam, lParam, false};
            EnumWindows(BroadcastTo, reinterpret_cast<LPARAM>(&broadcast));
            return 0;
        }
        if (ZulIsRemoteWindow(hWnd)) {
            BOOL ok = FALSE;
            return ZulSendRemote(hWnd, Msg, wParam, lParam, FALSE, &ok);
        }
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    if (record->ThreadId() == GetCurrentThreadId())
        return CallOnThisThread(record.get(), Msg, wParam, lParam);
    LRESULT result = 0;
    SendAcross(record, hWnd, Msg, wParam, lParam, SMTO_NORMAL, INFINITE, &result);
    return result;
}

} // namespace

LRESULT SendMessage(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    // The quote hub fans every notification out by sends: a window of this
    // thread in the cache is reached without a lock or a call of ours.
    if (CWindowRecord* local = CachedRecordOfThisThread(hWnd))
        return CallOnThisThread(local, Msg, wParam, lParam);
    return SendUncached(hWnd, Msg, wParam, lParam);
}

LRESULT SendMessageTimeout(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam, UINT fuFlags, UINT uTimeout,
    PDWORD_PTR lpdwResult)
{
    std::shared_ptr<CWindowRecord> record = ZulFindWindowRecord(hWnd);
    LRESULT result = 0;
    if (!record) {
        if (ZulIsRemoteWindow(hWnd)) {
            BOOL ok = FALSE;
            result = ZulSendRemoteTimeout(hWnd, Msg, wParam, lParam, uTimeout, &ok);
            if (ok && lpdwResult)
                *lpdwResult = static_cast<DWORD_PTR>(result);
            return ok;
        }
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    if (record->ThreadId() == GetCurrentThreadId()) {
        result = CallOnThisThread(record.get(), Msg, wParam, lParam);
    } else {
        DWORD wait = (fuFlags & SMTO_NOTIMEOUTIFNOTHUNG) ? INFINITE : uTimeout;
        if (!SendAcross(record, hWnd, Msg, wParam, lParam, fuFlags, wait, &result))
            return 0;
    }
    if (lpdwResult)
        *lpdwResult = static_cast<DWORD_PTR>(result);
    return 1;
}

BOOL SendNotifyMessage(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    return SendMessageCallback(hWnd, Msg, wParam, lParam, nullptr, 0);
}

BOOL SendMessageCallback(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam, SENDASYNCPROC lpResultCallBack,
    ULONG_PTR dwData)
{
    std::shared_ptr<CWindowRecord> record = ZulCheckWindow(hWnd);
    if (!record)
        return FALSE;
    if (record->ThreadId() == GetCurrentThreadId()) {
        LRESULT result = CallOnThisThread(record.get(), Msg, wParam, lParam);
        if (lpResultCallBack)
            lpResultCallBack(hWnd, Msg, dwData, result);
        return TRUE;
    }
    std::shared_ptr<CThreadQueue> target = QueueOf(record->ThreadId());
    if (!target) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    auto sent = std::make_shared<CSentMessage>();
    sent->hwnd = hWnd;
    sent->message = Msg;
    sent->wParam = wParam;
    sent->lParam = lParam;
    sent->kind = lpResultCallBack ? ISMEX_CALLBACK : ISMEX_NOTIFY;
    if (lpResultCallBack) {
        sent->sender = ZulCurrentQueue()->shared_from_this();
        sent->callback = lpResultCallBack;
        sent->callbackData = dwData;
    }
    target->Deliver(sent);
    return TRUE;
}

BOOL InSendMessage()
{
    return (InSendMessageEx(nullptr) & (ISMEX_SEND | ISMEX_REPLIED)) == ISMEX_SEND;
}

DWORD InSendMessageEx(LPVOID lpReserved)
{
    CSentMessage* sent = t_innermostSend;
    if (sent == nullptr)
        return ISMEX_NOSEND;
    DWORD state = sent->kind;
    if (sent->sender && sent->done)
        state |= ISMEX_REPLIED;
    return state;
}

BOOL ReplyMessage(LRESULT lResult)
{
    CSentMessage* sent = t_innermostSend;
    if (sent == nullptr || sent->kind != ISMEX_SEND)
        return FALSE;
    sent->sender->Answer(*sent, lResult, false);
    return TRUE;
}

BOOL PostMessage(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    return ZulPostMessageWithin(hWnd, Msg, wParam, lParam, 0);
}

BOOL ZulPostMessageWithin(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam, DWORD milliseconds)
{
    if (hWnd == NULL)
        return PostThreadMessage(GetCurrentThreadId(), Msg, wParam, lParam);
    std::shared_ptr<CWindowRecord> record = ZulFindWindowRecord(hWnd);
    if (!record) {
        if (hWnd == HWND_BROADCAST) {
            CBroadcast broadcast{Msg, wParam, lParam, true};
            EnumWindows(BroadcastTo, reinterpret_cast<LPARAM>(&broadcast));
            return TRUE;
        }
        if (ZulIsRemoteWindow(hWnd)) {
            BOOL ok = FALSE;
            ZulSendRemote(hWnd, Msg, wParam, lParam, TRUE, &ok);
            return ok;
        }
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    std::shared_ptr<CThreadQueue> target = QueueOf(record->ThreadId());
    if (!target) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    target->Post(MakeMessage(hWnd, Msg, wParam, lParam), milliseconds);
    return TRUE;
}

BOOL PostThreadMessage(DWORD idThread, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    std::shared_ptr<CThreadQueue> target =
        idThread == GetCurrentThreadId() ? ZulCurrentQueue()->shared_from_this() : QueueOf(idThread);
    if (!target) {
        SetLastError(ERROR_INVALID_THREAD_ID);
        return FALSE;
    }
    target->Post(MakeMessage(NULL, Msg, wParam, lParam));
    return TRUE;
}

void PostQuitMessage(int nExitCode)
{
    ZulCurrentQueue()->PostQuit(nExitCode);
}

BOOL GetMessage(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax)
{
    if (lpMsg == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return -1;
    }
    if (hWnd != NULL && hWnd != reinterpret_cast<HWND>(-1) && !IsWindow(hWnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return -1;
    }
    CThreadQueue* queue = ZulCurrentQueue();
    while (!queue->Peek(lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax, PM_REMOVE))
        queue->WaitForInput(QS_ALLINPUT, INFINITE, false, queue->FoundNoPaint());
    return lpMsg->message == WM_QUIT ? FALSE : TRUE;
}

BOOL PeekMessage(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg)
{
    if (lpMsg == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return ZulCurrentQueue()->Peek(lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax, wRemoveMsg);
}

BOOL WaitMessage()
{
    ZulCurrentQueue()->WaitForInput(QS_ALLINPUT, INFINITE, false);
    return TRUE;
}

DWORD GetQueueStatus(UINT flags)
{
    return ZulCurrentQueue()->Status(flags);
}

BOOL GetInputState()
{
    return (HIWORD(GetQueueStatus(QS_INPUT)) & (QS_KEY | QS_MOUSEBUTTON)) != 0;
}

DWORD MsgWaitForMultipleObjects(DWORD nCount, const HANDLE* pHandles, BOOL fWaitAll, DWORD dwMilliseconds,
    DWORD dwWakeMask)
{
    return MsgWaitForMultipleObjectsEx(nCount, pHandles, dwMilliseconds, dwWakeMask, fWaitAll ? MWMO_WAITALL : 0);
}

DWORD MsgWaitForMultipleObjectsEx(DWORD nCount, const HANDLE* pHandles, DWORD dwMilliseconds, DWORD dwWakeMask,
    DWORD dwFlags)
{
    return ZulCurrentQueue()->WaitForObjectsOrInput(nCount, pHandles, dwMilliseconds, dwWakeMask, dwFlags);
}

BOOL TranslateMessage(const MSG* lpMsg)
{
    if (lpMsg == nullptr)
        return FALSE;
    switch (lpMsg->message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
        CThreadQueue* queue = ZulCurrentQueue();
        char32_t text = queue->TextOfKey(lpMsg->wParam);
        if (text != 0) {
            UINT message = lpMsg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
            queue->PostNext(MSG{lpMsg->hwnd, message, static_cast<WPARAM>(text), lpMsg->lParam, lpMsg->time,
                lpMsg->pt});
        }
        return TRUE;
    }
    case WM_KEYUP:
    case WM_SYSKEYUP:
        return TRUE;
    default:
        return FALSE;
    }
}

LRESULT DispatchMessage(const MSG* lpMsg)
{
    if (lpMsg == nullptr)
        return 0;
    if (lpMsg->message == WM_TIMER && lpMsg->lParam != 0) {
        TIMERPROC proc = reinterpret_cast<TIMERPROC>(lpMsg->lParam);
        if (ZulCurrentQueue()->HasTimer(lpMsg->hwnd, lpMsg->wParam, proc))
            proc(lpMsg->hwnd, WM_TIMER, lpMsg->wParam, GetTickCount());
        return 0;
    }
    if (lpMsg->hwnd == NULL)
        return 0;
    std::shared_ptr<CWindowRecord> record = ZulCheckWindow(lpMsg->hwnd);
    if (!record)
        return 0;
    if (record->ThreadId() != GetCurrentThreadId()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return 0;
    }
    return ZulCallRecord(record, lpMsg->message, lpMsg->wParam, lpMsg->lParam);
}

LONG GetMessageTime()
{
    return static_cast<LONG>(ZulCurrentQueue()->LastMessage().time);
}

DWORD GetMessagePos()
{
    const POINT& pt = ZulCurrentQueue()->LastMessage().pt;
    return static_cast<DWORD>(MAKELONG(pt.x, pt.y));
}

LPARAM GetMessageExtraInfo()
{
    return 0;
}

UINT RegisterWindowMessage(LPCTSTR lpString)
{
    if (lpString == nullptr || *lpString == '\0') {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::string key(lpString);
    for (char& c : key)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    CRegisteredMessages& registered = Registered();
    std::lock_guard<std::mutex> lock(registered.lock);
    auto it = registered.ids.find(key);
    if (it != registered.ids.end())
        return it->second;
    if (registered.names.size() >= 0x10000 - kFirstRegisteredMessage) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return 0;
    }
    UINT id = kFirstRegisteredMessage + static_cast<UINT>(registered.names.size());
    registered.ids.emplace(key, id);
    registered.names.emplace_back(lpString);
    return id;
}

CString ZulRegisteredMessageName(UINT id)
{
    CRegisteredMessages& registered = Registered();
    std::lock_guard<std::mutex> lock(registered.lock);
    if (id < kFirstRegisteredMessage || id - kFirstRegisteredMessage >= registered.names.size())
        return CString();
    return CString(registered.names[id - kFirstRegisteredMessage].c_str());
}
