#include "platform/user/RemoteWindow.h"

#include "platform/kernel/Error.h"
#include "platform/kernel/Sync.h"
#include "platform/kernel/Thread.h"
#include "platform/user/InstanceChannel.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/Messages.h"
#include "platform/user/Window.h"
#include "platform/user/WindowTable.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <tuple>

namespace {

// The first byte of a request; both ends must agree on these values.
enum : BYTE { kFind = 1, kSend = 2, kPost = 3 };

// Marks a handle as a proxy, and LocalWindow turns away values that carry it. The counter fills
// the bits below: the first proxy is 0x400000000001.
constexpr ULONGLONG kProxyBit = 1ull << 46;
// As INFINITE: SendMessageTimeout without a limit is SendMessage.
constexpr DWORD kNoTimeout = 0xFFFFFFFFu;
// A find or a post is answered by the peer's server thread at once.
constexpr int kQuickTimeoutMs = 5000;
// The peer's window may answer just in time; its reply still needs to travel.
constexpr int kReplyMarginMs = 2000;
// Atom names, which RegisterWindowMessage uses, have the same limit.
constexpr size_t kMaxNameLength = 255;

// The instance id tells a process apart from a later one that got its pid.
struct CProxy {
    DWORD pid;
    ULONGLONG instance;
    // The window's handle value in its own process; here it only serves to be sent back there.
    ULONGLONG remote;
    std::string path;
};

class CProxyTable {
public:
    // The same pid, instance and window give the same handle again, so callers can compare proxies
    // as they compare windows. Entries are not removed, and a handle keeps its meaning even after
    // its peer has ended; a send to it then fails in the exchange or at the instance check.
    HWND ProxyFor(DWORD pid, ULONGLONG instance, ULONGLONG remote, const std::string& path)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        auto key = std::make_tuple(pid, instance, remote);
        auto it = m_byRemote.find(key);
        if (it != m_byRemote.end())
            return it->second;
        HWND proxy = reinterpret_cast<HWND>(static_cast<UINT_PTR>(kProxyBit | ++m_counter));
        m_byRemote[key] = proxy;
        m_byProxy[proxy] = CProxy{pid, instance, remote, path};
        return proxy;
    }

    // Copies the entry out under the lock, so the slow exchange that follows runs without holding
    // it. When nothing is found, the caller's structure stays as it was.
    bool Find(HWND proxy, CProxy* found)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        auto it = m_byProxy.find(proxy);
        if (it == m_byProxy.end())
            return false;
        *found = it->second;
        return true;
    }

private:
    std::mutex m_lock;
    ULONGLONG m_counter = 0;
    std::map<std::tuple<DWORD, ULONGLONG, ULONGLONG>, HWND> m_byRemote;
    std::map<HWND, CProxy> m_byProxy;
};

CProxyTable& Proxies()
{
    // Not deleted, so a server thread still running at process exit does not meet a destroyed map.
    static CProxyTable* table = new CProxyTable;
    return *table;
}

// Set on the channel's server threads: a find asked by a peer searches only
// this process, or two instances would ask each other forever.
thread_local bool t_serving = false;

// The plain messages that windows of a class take from other instances, by
// the class name in lower case: their receivers read both parameters as
// values, never as addresses.
class CValueMessages {
public:
    void Allow(const std::string& cls, UINT msg)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_byClass[cls].insert(msg);
    }

    bool IsAllowed(const std::string& cls, UINT msg)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        auto it = m_byClass.find(cls);
        return it != m_byClass.end() && it->second.count(msg) != 0;
    }

private:
    std::mutex m_lock;
    std::map<std::string, std::set<UINT>> m_byClass;
};

CValueMessages& ValueMessages()
{
    static CValueMessages* messages = new CValueMessages;
    return *messages;
}

// Folds only A to Z, whatever the locale: "MainWnd" becomes "mainwnd", and other bytes stay. Allow
// and IsAllowed both need keys made here, or their lookups would not meet.
std::string ClassKey(LPCTSTR cls)
{
    std::string key = cls;
    for (char& ch : key)
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
    return key;
}

// A window whose class name can't be read counts as not allowed.
bool TakesValuesFromPeers(HWND hwnd, UINT msg)
{
    char cls[256];
    return GetClassName(hwnd, cls, sizeof cls) > 0 && ValueMessages().IsAllowed(ClassKey(cls), msg);
}

// Messages below WM_USER whose parameters are plain values; all others there
// may hold pointers into the sender's memory.
bool IsPlainSystemMessage(UINT msg)
{
    switch (msg) {
    case WM_NULL:
    case WM_ENABLE:
    case WM_CLOSE:
    case WM_QUERYENDSESSION:
    case WM_QUIT:
    case WM_ENDSESSION:
    case WM_SHOWWINDOW:
    case WM_ACTIVATEAPP:
    case WM_CANCELMODE:
    case WM_COMMAND:
    case WM_SYSCOMMAND:
    case WM_HOTKEY:
        return true;
    default:
        return (msg >= WM_KEYFIRST && msg <= WM_KEYLAST) || (msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST);
    }
}

bool IsRegisteredMessage(UINT msg)
{
    return msg >= 0xC000 && msg <= 0xFFFF;
}

// Null for a proxy value or an unknown window. Turning proxies away keeps a peer's message from
// being passed on to a third process.
HWND LocalWindow(ULONGLONG value)
{
    HWND hwnd = reinterpret_cast<HWND>(static_cast<UINT_PTR>(value));
    if ((value & kProxyBit) != 0 || !ZulFindWindowRecord(hwnd))
        return nullptr;
    return hwnd;
}

// Error first, then value, as ReadAnswer takes them. A find adds the instance id as a third field,
// which is why its answer is read separately.
void Answer(CChannelFrame* reply, DWORD error, ULONGLONG value)
{
    reply->PutU32(error);
    reply->PutU64(value);
}

// A malformed request returns with the reply still empty; the asking side fails to read it and
// goes on to the next peer.
void AnswerFind(CChannelFrame* request, CChannelFrame* reply)
{
    BYTE hasClass = 0;
    BYTE hasTitle = 0;
    std::string cls;
    std::string title;
    if (!request->GetU8(&hasClass) || !request->GetString(&cls) || !request->GetU8(&hasTitle)
        || !request->GetString(&title) || !request->AtEnd())
        return;
    HWND found = FindWindow(hasClass ? cls.c_str() : nullptr, hasTitle ? title.c_str() : nullptr);
    Answer(reply, found ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND, reinterpret_cast<UINT_PTR>(found));
    reply->PutU64(CInstanceChannel::InstanceId());
}

// Returns work to be done after the reply is written, or an empty function when nothing is left to
// do. Only a post leaves such work.
std::function<void()> AnswerMessage(CChannelFrame* request, BYTE kind, DWORD peerPid, CChannelFrame* reply)
{
    ULONGLONG target = 0;
    ULONGLONG instance = 0;
    ULONGLONG senderInstance = 0;
    DWORD msg = 0;
    std::string name;
    ULONGLONG wParam = 0;
    ULONGLONG lParam = 0;
    DWORD timeoutMs = 0;
    BYTE hasData = 0;
    ULONGLONG dwData = 0;
    std::vector<BYTE> data;
    if (!request->GetU64(&target) || !request->GetU64(&instance) || !request->GetU64(&senderInstance)
        || !request->GetU32(&msg) || !request->GetString(&name)
        || !request->GetU64(&wParam) || !request->GetU64(&lParam) || !request->GetU32(&timeoutMs)
        || !request->GetU8(&hasData) || !request->GetU64(&dwData) || !request->GetBytes(&data)
        || !request->AtEnd())
        return {};
    // The instance must match too: a later process may have the old pid and even a window with the
    // same handle value.
    HWND hwnd = instance == CInstanceChannel::InstanceId() ? LocalWindow(target) : nullptr;
    if (!hwnd) {
        Answer(reply, ERROR_INVALID_WINDOW_HANDLE, 0);
        return {};
    }
    COPYDATASTRUCT copy{};
    if (msg == WM_COPYDATA) {
        if (kind != kSend || !hasData) {
            Answer(reply, ERROR_INVALID_PARAMETER, 0);
            return {};
        }
        // The sender's pointers mean nothing here, so the structure is rebuilt around the received
        // bytes. It lives in this call's frame, which is why WM_COPYDATA is taken as a send and
        // not as a post.
        copy.dwData = static_cast<ULONG_PTR>(dwData);
        copy.cbData = static_cast<DWORD>(data.size());
        copy.lpData = data.empty() ? nullptr : data.data();
        // The sender's window, as a handle that leads back to it.
        HWND back = wParam && senderInstance
            ? Proxies().ProxyFor(peerPid, senderInstance, wParam, CInstanceChannel::SocketPathOf(peerPid))
            : nullptr;
        wParam = reinterpret_cast<UINT_PTR>(back);
        lParam = reinterpret_cast<UINT_PTR>(&copy);
    } else if (IsRegisteredMessage(msg)) {
        // A zero byte inside the name would cut it short at c_str() and register a different
        // message.
        if (name.empty() || name.size() > kMaxNameLength || std::memchr(name.data(), 0, name.size())) {
            Answer(reply, ERROR_INVALID_PARAMETER, 0);
            return {};
        }
        // The sender's number gives way to the one this process has for the same name.
        msg = RegisterWindowMessage(name.c_str());
    } else if (!TakesValuesFromPeers(hwnd, msg)) {
        // Its parameters might be read as addresses in this process.
        std::fprintf(stderr, "instance channel: message 0x%X from process %u refused\n", static_cast<unsigned>(msg),
            static_cast<unsigned>(peerPid));
        Answer(reply, ERROR_ACCESS_DENIED, 0);
        return {};
    }
    // RegisterWindowMessage returns 0 when it fails.
    if (msg == 0) {
        Answer(reply, ERROR_INVALID_PARAMETER, 0);
        return {};
    }
    WPARAM w = static_cast<WPARAM>(wParam);
    LPARAM l = static_cast<LPARAM>(lParam);
    if (kind == kPost) {
        // The post is answered before it is queued: the message may end this
        // process before a later answer could be written.
        if (!IsWindow(hwnd)) {
            Answer(reply, ERROR_INVALID_WINDOW_HANDLE, 0);
            return {};
        }
        Answer(reply, ERROR_SUCCESS, 0);
        // Captured by value, since the locals are gone by the time this runs.
        return [hwnd, msg, w, l] { PostMessage(hwnd, msg, w, l); };
    }
    if (timeoutMs != kNoTimeout) {
        DWORD_PTR result = 0;
        if (!SendMessageTimeout(hwnd, msg, w, l, SMTO_NORMAL, timeoutMs, &result)) {
            // A timeout may leave the last error at 0, which the sender would take for success, so
            // ERROR_TIMEOUT stands in.
            DWORD error = GetLastError();
            Answer(reply, error ? error : ERROR_TIMEOUT, 0);
            return {};
        }
        Answer(reply, ERROR_SUCCESS, static_cast<ULONGLONG>(result));
        return {};
    }
    // A result of 0 is also a normal answer. Clearing the error first lets 0 together with
    // ERROR_INVALID_WINDOW_HANDLE mean that the window was gone.
    SetLastError(ERROR_SUCCESS);
    LRESULT result = SendMessage(hwnd, msg, w, l);
    DWORD error = GetLastError();
    if (result == 0 && error == ERROR_INVALID_WINDOW_HANDLE) {
        Answer(reply, error, 0);
        return {};
    }
    Answer(reply, ERROR_SUCCESS, static_cast<ULONGLONG>(result));
    return {};
}

std::function<void()> HandleRequest(CChannelFrame* request, DWORD peerPid, CChannelFrame* reply)
{
    // Set before any request is handled, since AnswerFind's FindWindow must already see it.
    t_serving = true;
    BYTE kind = 0;
    if (!request->GetU8(&kind))
        return {};
    if (kind == kSend || kind == kPost)
        return AnswerMessage(request, kind, peerPid, reply);
    if (kind == kFind)
        AnswerFind(request, reply);
    return {};
}

bool ReadAnswer(CChannelFrame* reply, DWORD* error, ULONGLONG* value)
{
    return reply->GetU32(error) && reply->GetU64(value) && reply->AtEnd();
}

// A thread with a queue keeps answering messages sent to it while its own
// send waits, as SendMessage does: the peer's window may send back to it.
DWORD ExchangeServingSends(const std::string& path, const CChannelFrame& request, CChannelFrame* reply, int waitMs)
{
    // Passing false looks the queue up without making one; a thread that has none can simply block
    // in the exchange.
    CThreadQueue* queue = ZulQueueOfThread(GetCurrentThreadId(), false);
    if (!queue)
        return CInstanceChannel::Exchange(path, request, reply, waitMs);
    // Manual reset, so the event stays signalled for whichever wait looks at it next.
    HANDLE done = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    if (!done)
        return CInstanceChannel::Exchange(path, request, reply, waitMs);
    DWORD error = ERROR_SUCCESS;
    std::thread exchange([&] {
        error = CInstanceChannel::Exchange(path, request, reply, waitMs);
        SetEvent(done);
    });
    for (;;) {
        DWORD woke = queue->WaitForObjectsOrInput(1, &done, INFINITE, QS_SENDMESSAGE, 0);
        if (woke == WAIT_OBJECT_0)
            break;
        // Neither the event nor a sent message: the wait itself failed, so wait for the exchange
        // alone rather than loop on the failure.
        if (woke != WAIT_OBJECT_0 + 1) {
            WaitForSingleObject(done, INFINITE);
            break;
        }
        queue->ServeSentMessages();
    }
    // The helper thread uses this frame's variables by reference and sets the event, so it must
    // end before the handle is closed and the error is read.
    exchange.join();
    CloseHandle(done);
    return error;
}

LRESULT Fail(BOOL* ok, DWORD error)
{
    SetLastError(error);
    if (ok)
        *ok = FALSE;
    return 0;
}

// Field order here must match AnswerMessage. The checks run while the frame is being filled, so a
// refused message returns before anything is sent.
LRESULT SendToProxy(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, BOOL post, DWORD timeoutMs, BOOL* ok)
{
    CProxy proxy;
    if (!Proxies().Find(hwnd, &proxy))
        return Fail(ok, ERROR_INVALID_WINDOW_HANDLE);
    CChannelFrame request;
    request.PutU8(post ? kPost : kSend);
    request.PutU64(proxy.remote);
    request.PutU64(proxy.instance);
    request.PutU64(CInstanceChannel::InstanceId());
    request.PutU32(msg);
    std::string name;
    if (IsRegisteredMessage(msg)) {
        name = ZulRegisteredMessageName(msg).GetString();
        if (name.empty())
            return Fail(ok, ERROR_INVALID_PARAMETER);
    } else if (msg > 0xFFFF || (msg < WM_USER && msg != WM_COPYDATA && !IsPlainSystemMessage(msg))) {
        // Stops messages that may carry pointers: WM_SETTEXT fails here, while WM_CLOSE passes.
        // Passing is not enough, as the receiver still asks whether the window's class allows the
        // message.
        return Fail(ok, ERROR_INVALID_PARAMETER);
    }
    request.PutString(name);
    const COPYDATASTRUCT* copy = nullptr;
    if (msg == WM_COPYDATA) {
        if (post)
            return Fail(ok, ERROR_MESSAGE_SYNC_ONLY);
        copy = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        // The 4096 bytes held back leave room for the other fields of the frame.
        if (!copy || (copy->cbData > 0 && !copy->lpData)
            || copy->cbData > CChannelFrame::kMaxPayload - 4096)
            return Fail(ok, ERROR_INVALID_PARAMETER);
        HWND sender = reinterpret_cast<HWND>(wParam);
        // A sender that is no window of this process travels as 0, and the receiver then sees a
        // null sender.
        request.PutU64(ZulFindWindowRecord(sender) ? static_cast<ULONGLONG>(wParam) : 0);
        request.PutU64(0);
    } else {
        request.PutU64(static_cast<ULONGLONG>(wParam));
        request.PutU64(static_cast<ULONGLONG>(lParam));
    }
    request.PutU32(timeoutMs);
    request.PutU8(copy ? 1 : 0);
    request.PutU64(copy ? static_cast<ULONGLONG>(copy->dwData) : 0);
    request.PutBytes(copy ? copy->lpData : nullptr, copy ? copy->cbData : 0);

    // Stays -1 for a send without a limit. Otherwise the sum is made in 64 bits and capped to fit
    // an int: a timeout of 3000 waits 5000 ms, and 0xFFFFFFFE waits 0x7FFFFFFF.
    int waitMs = -1;
    if (post)
        waitMs = kQuickTimeoutMs;
    else if (timeoutMs != kNoTimeout)
        waitMs = static_cast<int>(std::min<ULONGLONG>(timeoutMs + ULONGLONG(kReplyMarginMs), 0x7FFFFFFF));
    CChannelFrame reply;
    DWORD error = post ? CInstanceChannel::Exchange(proxy.path, request, &reply, waitMs)
                       : ExchangeServingSends(proxy.path, request, &reply, waitMs);
    ULONGLONG value = 0;
    if (error == ERROR_SUCCESS && !ReadAnswer(&reply, &error, &value))
        error = ERROR_INVALID_DATA;
    if (error != ERROR_SUCCESS)
        return Fail(ok, error);
    if (ok)
        *ok = TRUE;
    return static_cast<LRESULT>(value);
}

} // namespace

void ZulStartInstanceChannel()
{
    CInstanceChannel::Start(&HandleRequest);
}

// Goes by the table, not by the bit: a value with the proxy bit that was not handed out here is
// not remote.
bool ZulIsRemoteWindow(HWND hwnd)
{
    CProxy proxy;
    return Proxies().Find(hwnd, &proxy);
}

// A flag byte goes with each string, so a null argument stays distinct from an empty one. Peers
// are asked one after another, and a silent one can hold the caller for up to 5 seconds.
HWND ZulFindRemoteWindow(LPCTSTR cls, LPCTSTR title)
{
    if (t_serving)
        return nullptr;
    CChannelFrame request;
    request.PutU8(kFind);
    request.PutU8(cls ? 1 : 0);
    request.PutString(cls ? cls : "");
    request.PutU8(title ? 1 : 0);
    request.PutString(title ? title : "");
    for (const CInstanceChannel::CPeer& peer : CInstanceChannel::Peers()) {
        CChannelFrame reply;
        if (CInstanceChannel::Exchange(peer.path, request, &reply, kQuickTimeoutMs) != ERROR_SUCCESS)
            continue;
        DWORD error = 0;
        ULONGLONG value = 0;
        ULONGLONG instance = 0;
        if (reply.GetU32(&error) && reply.GetU64(&value) && reply.GetU64(&instance) && reply.AtEnd()
            && error == ERROR_SUCCESS && value != 0 && (value & kProxyBit) == 0 && instance != 0)
            return Proxies().ProxyFor(peer.pid, instance, value, peer.path);
    }
    return nullptr;
}

LRESULT ZulSendRemote(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, BOOL post, BOOL* ok)
{
    return SendToProxy(hwnd, msg, wParam, lParam, post, kNoTimeout, ok);
}

// A limit of 0xFFFFFFFF equals kNoTimeout and so means no limit; 0 still waits 2000 ms for the
// reply.
LRESULT ZulSendRemoteTimeout(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT timeoutMs, BOOL* ok)
{
    return SendToProxy(hwnd, msg, wParam, lParam, FALSE, timeoutMs, ok);
}

// Call this in the receiving process, and only for messages whose handlers read both parameters as
// values. WM_COPYDATA and registered messages are turned down because AnswerMessage handles them
// without this table.
BOOL ZulAllowRemoteMessage(LPCTSTR lpszClass, UINT msg)
{
    if (!lpszClass || !*lpszClass || msg == WM_NULL || msg == WM_COPYDATA || msg >= 0xC000) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    ValueMessages().Allow(ClassKey(lpszClass), msg);
    return TRUE;
}
