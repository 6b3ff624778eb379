#include "brokersim/BrokerSimFront.h"

#include <openssl/ssl.h>

#include <malloc.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <strings.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <iterator>
#include <string_view>
#include <system_error>

namespace {

// Chunk-size lines are short; a longer one belongs to no chunked body.
const size_t kMaxChunkLine = 1024;
// What the service still reads, and drops, after an answer that refuses.
const size_t kMaxDrain = 1024 * 1024;
const int kDrainMs = 1000;
// How long a connection with a request waits for a thread when all serve.
const int kThreadWaitMs = 200;
// How long accepting waits when out of descriptors with no connection to give up.
const int kAcceptAgainMs = 50;
const size_t kAcceptsAtOnce = 256;
// A body at least this big is given back to the system once answered.
const size_t kTrimBytes = 1024 * 1024;

std::string Trim(const std::string& text)
{
    size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos)
        return std::string();
    size_t end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

// The whole text as a number of that base: no sign, no blank, nothing after
// it, and false when it does not fit.
bool ParseSize(const std::string& text, int nBase, size_t* pValue)
{
    const char* begin = text.data();
    const char* end = begin + text.size();
    std::from_chars_result parsed = std::from_chars(begin, end, *pValue, nBase);
    return begin != end && parsed.ec == std::errc() && parsed.ptr == end;
}

// The body's length by its Content-Length headers: none gives 0; lengths
// that differ, or one that is no number, are a request no one can frame.
bool ContentLength(const CBrokerSimRequest& request, size_t* pSize)
{
    *pSize = 0;
    bool bSeen = false;
    for (const auto& header : request.headers) {
        if (strcasecmp(header.first.c_str(), "Content-Length") != 0)
            continue;
        size_t size = 0;
        if (!ParseSize(header.second, 10, &size) || (bSeen && size != *pSize))
            return false;
        *pSize = size;
        bSeen = true;
    }
    return true;
}

// A header's name, or a method: letters, digits and a few marks, nothing else.
bool IsToken(const std::string& text)
{
    const std::string_view marks = "!#$%&'*+-.^_`|~";
    return !text.empty() && std::all_of(text.begin(), text.end(), [&marks](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')
            || marks.find(c) != std::string_view::npos;
    });
}

// No control but the tab: a NUL or a lone CR is read differently by each reader.
bool HasControl(const std::string& text)
{
    return std::any_of(text.begin(), text.end(), [](char c) {
        const unsigned char u = static_cast<unsigned char>(c);
        return (u < 0x20 && u != '\t') || u == 0x7f;
    });
}

size_t CountHeaders(const CBrokerSimRequest& request, const char* pszName)
{
    return static_cast<size_t>(std::count_if(request.headers.begin(), request.headers.end(),
        [pszName](const auto& header) { return strcasecmp(header.first.c_str(), pszName) == 0; }));
}

// The status that refuses a head readers could frame or route each their
// own way, 0 for none: a version not spoken (505), a name with a blank or a
// value with a NUL, a second Host, a second Transfer-Encoding or one that is
// not chunked alone (400).
int HeadRefusal(const CBrokerSimRequest& request)
{
    const std::string& version = request.strVersion;
    if (version.size() != 8 || version.compare(0, 5, "HTTP/") != 0 || !std::isdigit(static_cast<unsigned char>(version[5]))
        || version[6] != '.' || !std::isdigit(static_cast<unsigned char>(version[7])))
        return 400;
    if (version != "HTTP/1.1" && version != "HTTP/1.0")
        return 505;
    if (!IsToken(request.strMethod) || HasControl(request.strPath))
        return 400;
    for (const auto& header : request.headers)
        if (!IsToken(header.first) || HasControl(header.second))
            return 400;
    const size_t nCodings = CountHeaders(request, "Transfer-Encoding");
    if (CountHeaders(request, "Host") > 1 || nCodings > 1
        || (nCodings == 1 && strcasecmp(request.Header("Transfer-Encoding").c_str(), "chunked") != 0))
        return 400;
    return 0;
}

std::string StatusAnswer(int nStatus, const char* pszReason)
{
    return "HTTP/1.1 " + std::to_string(nStatus) + " " + pszReason
        + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

int64_t NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

struct CBrokerSimFront::Connection {
    enum Status { StatusOk, StatusEnd, StatusTooLong };
    enum Place { PlaceWaiting, PlaceReady, PlaceServed };

    int nSocket = -1;
    int nNumber = 0;
    SSL* pSsl = nullptr;
    Place place = PlaceWaiting;
    std::list<std::unique_ptr<Connection>>::iterator self;
    std::list<Connection*>::iterator waiting; // while PlaceWaiting
    // Steady-clock milliseconds since the service waits for its next request,
    // and since it waits for a thread.
    int64_t nWaitSinceMs = 0;
    int64_t nReadySinceMs = 0;
    // Steady-clock milliseconds after which reading is cut; 0 for none.
    std::atomic<int64_t> nDeadlineMs { 0 };
    std::atomic<bool> bTimedOut { false };
    // The same for writing, which is cut both ways.
    std::atomic<int64_t> nWriteDeadlineMs { 0 };
    int nWriteTimeoutMs = 0;
    bool bRefused = false; // an answer that refuses went out
    size_t nReserved = 0; // of the service's room for bodies, for the current request's
    std::string strPending; // bytes read past the current request

    void SetDeadline(int nMs) { SetDeadlineFrom(NowMs(), nMs); }
    void SetDeadlineFrom(int64_t nSinceMs, int nMs) { nDeadlineMs = nMs > 0 ? nSinceMs + nMs : 0; }

    // A signal cuts a call short; the connection goes on.
    ssize_t Read(char* buffer, size_t size)
    {
        for (;;) {
            if (pSsl != nullptr) {
                int n = SSL_read(pSsl, buffer, static_cast<int>(size));
                if (n > 0)
                    return n;
                if (SSL_get_error(pSsl, n) != SSL_ERROR_WANT_READ)
                    return -1;
                continue;
            }
            ssize_t n = recv(nSocket, buffer, size, 0);
            if (n >= 0 || errno != EINTR)
                return n;
        }
    }

    bool Write(const char* data, size_t size)
    {
        nWriteDeadlineMs = nWriteTimeoutMs > 0 ? NowMs() + nWriteTimeoutMs : 0;
        const bool bWritten = WriteAll(data, size);
        nWriteDeadlineMs = 0;
        return bWritten;
    }

    bool WriteAll(const char* data, size_t size)
    {
        while (size > 0) {
            ssize_t n;
            if (pSsl != nullptr) {
                n = SSL_write(pSsl, data, static_cast<int>(size));
                if (n <= 0 && SSL_get_error(pSsl, static_cast<int>(n)) == SSL_ERROR_WANT_WRITE)
                    continue;
            } else {
                n = send(nSocket, data, size, MSG_NOSIGNAL);
                if (n < 0 && errno == EINTR)
                    continue;
            }
            if (n <= 0)
                return false;
            data += n;
            size -= static_cast<size_t>(n);
        }
        return true;
    }

    // Whether a request can be read at once: bytes held here, in TLS, or on the socket.
    bool HasInput()
    {
        pollfd input { nSocket, POLLIN, 0 };
        return !strPending.empty() || (pSsl != nullptr && SSL_has_pending(pSsl) == 1) || poll(&input, 1, 0) > 0;
    }

    // Appends what the peer sends to strPending; false at its end.
    bool Fill()
    {
        char buffer[16384];
        ssize_t n = Read(buffer, sizeof(buffer));
        if (n <= 0)
            return false;
        strPending.append(buffer, static_cast<size_t>(n));
        return true;
    }

    // A line of at most nMax bytes with its CRLF.
    Status ReadLine(std::string* pLine, size_t nMax)
    {
        size_t end;
        while ((end = strPending.find("\r\n")) == std::string::npos) {
            if (strPending.size() >= nMax)
                return StatusTooLong;
            if (!Fill())
                return StatusEnd;
        }
        if (end + 2 > nMax)
            return StatusTooLong;
        pLine->assign(strPending, 0, end);
        strPending.erase(0, end + 2);
        return StatusOk;
    }

    // Straight into pBytes: a big body is not held twice.
    bool ReadBytes(size_t count, std::string* pBytes)
    {
        size_t taken = std::min(count, strPending.size());
        pBytes->append(strPending, 0, taken);
        strPending.erase(0, taken);
        count -= taken;
        char buffer[16384];
        while (count > 0) {
            ssize_t n = Read(buffer, std::min(count, sizeof(buffer)));
            if (n <= 0)
                return false;
            pBytes->append(buffer, static_cast<size_t>(n));
            count -= static_cast<size_t>(n);
        }
        return true;
    }

    // Always false, for the reader that gives up with it.
    bool Refuse(int nStatus, const char* pszReason)
    {
        std::string answer = StatusAnswer(nStatus, pszReason);
        Write(answer.data(), answer.size());
        bRefused = true;
        return false;
    }

    // An end cut by the deadline is answered 408, a line too long nTooLong.
    bool Fail(Status status, int nTooLong, const char* pszTooLong)
    {
        if (status == StatusTooLong)
            return Refuse(nTooLong, pszTooLong);
        if (bTimedOut)
            return Refuse(408, "Request Timeout");
        return false;
    }

    // Reads and drops what the peer still sends after a refusal: closing on
    // unread bytes would reset the connection and could take the answer with it.
    void Drain()
    {
        shutdown(nSocket, SHUT_WR);
        SetDeadline(kDrainMs);
        char buffer[16384];
        size_t total = 0;
        while (total < kMaxDrain) {
            ssize_t n = recv(nSocket, buffer, sizeof(buffer), 0);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            total += static_cast<size_t>(n);
        }
    }
};

CBrokerSimFront::CBrokerSimFront(const CBrokerSimLimits& limits) : m_limits(limits) {}

CBrokerSimFront::~CBrokerSimFront()
{
    Stop();
}

bool CBrokerSimFront::Start(SSL_CTX* pTls, Handler handler, int nPort)
{
    // A client that hangs up mid-answer must not end the test program.
    std::signal(SIGPIPE, SIG_IGN);
    m_pTls = pTls;
    m_handler = std::move(handler);
    m_nListen = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (m_nListen < 0)
        return false;
    int on = 1;
    setsockopt(m_nListen, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(nPort));
    socklen_t length = sizeof(address);
    m_nEpoll = epoll_create1(EPOLL_CLOEXEC);
    m_nWake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    epoll_event listenEvent {};
    listenEvent.events = EPOLLIN;
    listenEvent.data.ptr = nullptr;
    epoll_event wakeEvent {};
    wakeEvent.events = EPOLLIN;
    wakeEvent.data.ptr = &m_nWake;
    // Clients that make a connection per request come faster than a short
    // queue is taken: each one dropped waits a second for its next try.
    if (bind(m_nListen, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0
        || listen(m_nListen, SOMAXCONN) != 0
        || getsockname(m_nListen, reinterpret_cast<sockaddr*>(&address), &length) != 0 || m_nEpoll < 0 || m_nWake < 0
        || epoll_ctl(m_nEpoll, EPOLL_CTL_ADD, m_nListen, &listenEvent) != 0
        || epoll_ctl(m_nEpoll, EPOLL_CTL_ADD, m_nWake, &wakeEvent) != 0) {
        for (int* pFd : { &m_nListen, &m_nEpoll, &m_nWake }) {
            if (*pFd >= 0)
                close(*pFd);
            *pFd = -1;
        }
        return false;
    }
    m_nPort = ntohs(address.sin_port);
    m_bStopping = false;
    m_nAcceptAgainMs = 0;
    m_loopThread = std::thread([this] { Loop(); });
    return true;
}

void CBrokerSimFront::Stop()
{
    if (m_nListen < 0)
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStopping = true;
        for (auto& connection : m_connections)
            if (connection->place == Connection::PlaceServed)
                shutdown(connection->nSocket, SHUT_RDWR);
    }
    m_stopped.notify_all();
    const uint64_t nOne = 1;
    while (write(m_nWake, &nOne, sizeof(nOne)) < 0 && errno == EINTR) {
    }
    m_loopThread.join();
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_stopped.wait(lock, [this] { return m_nThreads == 0; });
    }
    for (auto& connection : m_connections) {
        if (connection->pSsl != nullptr)
            SSL_free(connection->pSsl);
        close(connection->nSocket);
    }
    m_connections.clear();
    m_waiting.clear();
    m_ready.clear();
    m_nStarting = 0;
    for (int* pFd : { &m_nListen, &m_nEpoll, &m_nWake }) {
        close(*pFd);
        *pFd = -1;
    }
}

void CBrokerSimFront::Loop()
{
    const int nTickMs = std::clamp(
        std::min({ m_limits.nHeadTimeoutMs, m_limits.nBodyTimeoutMs, m_limits.nWriteTimeoutMs }) / 4, 1, 250);
    epoll_event events[256];
    for (;;) {
        const int n = epoll_wait(m_nEpoll, events, static_cast<int>(std::size(events)), nTickMs);
        bool bAccept = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_bStopping)
                return;
            for (int i = 0; i < n; ++i) {
                if (events[i].data.ptr == nullptr)
                    bAccept = true;
                else if (events[i].data.ptr != &m_nWake)
                    Stirred(static_cast<Connection*>(events[i].data.ptr));
            }
        }
        if (bAccept)
            AcceptWaiting();
        std::lock_guard<std::mutex> lock(m_mutex);
        Expire();
        StartThreads();
    }
}

void CBrokerSimFront::AcceptWaiting()
{
    for (size_t nAccepted = 0; nAccepted < kAcceptsAtOnce; ++nAccepted) {
        const int nSocket = accept4(m_nListen, nullptr, nullptr, SOCK_CLOEXEC);
        if (nSocket < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            if (errno != EMFILE && errno != ENFILE && errno != ENOBUFS && errno != ENOMEM)
                return;
            // Out of descriptors or memory: a connection that only waits gives its up,
            // else the newcomers stay queued a while.
            std::lock_guard<std::mutex> lock(m_mutex);
            if (DropOldestWaiting())
                continue;
            epoll_event pause {};
            pause.data.ptr = nullptr;
            epoll_ctl(m_nEpoll, EPOLL_CTL_MOD, m_nListen, &pause);
            m_nAcceptAgainMs = NowMs() + kAcceptAgainMs;
            return;
        }
        int on = 1;
        setsockopt(nSocket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
        std::lock_guard<std::mutex> lock(m_mutex);
        auto connection = std::make_unique<Connection>();
        Connection* pConnection = connection.get();
        pConnection->nSocket = nSocket;
        pConnection->nNumber = ++m_nConnections;
        pConnection->nWriteTimeoutMs = m_limits.nWriteTimeoutMs;
        pConnection->nWaitSinceMs = NowMs();
        pConnection->self = m_connections.insert(m_connections.end(), std::move(connection));
        pConnection->waiting = m_waiting.insert(m_waiting.end(), pConnection);
        epoll_event event {};
        event.events = EPOLLIN | EPOLLRDHUP;
        event.data.ptr = pConnection;
        if (epoll_ctl(m_nEpoll, EPOLL_CTL_ADD, nSocket, &event) != 0)
            CloseUnserved(pConnection);
        if (m_waiting.size() > static_cast<size_t>(std::max(1, m_limits.nMaxWaiting)))
            DropOldestWaiting();
    }
}

void CBrokerSimFront::Stirred(Connection* pConnection)
{
    char c;
    const ssize_t n = recv(pConnection->nSocket, &c, 1, MSG_PEEK | MSG_DONTWAIT);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return;
    // Closed, or failed, before a byte of a request: nothing to answer.
    if (n <= 0) {
        CloseUnserved(pConnection);
        return;
    }
    epoll_ctl(m_nEpoll, EPOLL_CTL_DEL, pConnection->nSocket, nullptr);
    m_waiting.erase(pConnection->waiting);
    pConnection->place = Connection::PlaceReady;
    pConnection->nReadySinceMs = NowMs();
    m_ready.push_back(pConnection);
}

bool CBrokerSimFront::DropOldestWaiting()
{
    if (m_waiting.empty())
        return false;
    CloseUnserved(m_waiting.front());
    return true;
}

void CBrokerSimFront::CloseUnserved(Connection* pConnection)
{
    if (pConnection->place == Connection::PlaceWaiting) {
        epoll_ctl(m_nEpoll, EPOLL_CTL_DEL, pConnection->nSocket, nullptr);
        m_waiting.erase(pConnection->waiting);
    }
    if (pConnection->pSsl != nullptr)
        SSL_free(pConnection->pSsl);
    close(pConnection->nSocket);
    m_connections.erase(pConnection->self);
}

void CBrokerSimFront::Expire()
{
    const int64_t now = NowMs();
    // A connection kept open that no request came on closes without a word:
    // a client sending its next one just then must not take an answer for it.
    while (!m_waiting.empty() && m_limits.nHeadTimeoutMs > 0
        && now - m_waiting.front()->nWaitSinceMs >= m_limits.nHeadTimeoutMs)
        CloseUnserved(m_waiting.front());
    while (!m_ready.empty() && now - m_ready.front()->nReadySinceMs >= kThreadWaitMs) {
        Connection* pConnection = m_ready.front();
        m_ready.pop_front();
        // A TLS client could not read a plain answer; it sees the close.
        if (m_pTls == nullptr) {
            std::string answer = StatusAnswer(503, "Service Unavailable");
            send(pConnection->nSocket, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            shutdown(pConnection->nSocket, SHUT_WR);
        }
        CloseUnserved(pConnection);
    }
    if (m_nAcceptAgainMs != 0 && now >= m_nAcceptAgainMs) {
        m_nAcceptAgainMs = 0;
        epoll_event again {};
        again.events = EPOLLIN;
        again.data.ptr = nullptr;
        epoll_ctl(m_nEpoll, EPOLL_CTL_MOD, m_nListen, &again);
    }
    for (auto& connection : m_connections) {
        if (connection->place != Connection::PlaceServed)
            continue;
        int64_t deadline = connection->nDeadlineMs;
        // Only the reading side: the service still answers 408.
        if (deadline != 0 && now >= deadline && !connection->bTimedOut.exchange(true))
            shutdown(connection->nSocket, SHUT_RD);
        // A client that takes no more of its answer holds the writer until it is cut.
        int64_t writeDeadline = connection->nWriteDeadlineMs;
        if (writeDeadline != 0 && now >= writeDeadline) {
            connection->nWriteDeadlineMs = 0;
            shutdown(connection->nSocket, SHUT_RDWR);
        }
    }
}

size_t CBrokerSimFront::MaxThreads() const
{
    return static_cast<size_t>(std::max(1, m_limits.nMaxConnections));
}

void CBrokerSimFront::StartThreads()
{
    while (m_ready.size() > m_nStarting && m_nThreads < MaxThreads()) {
        ++m_nThreads;
        ++m_nStarting;
        try {
            std::thread([this] { Work(); }).detach();
        } catch (const std::system_error&) {
            // The connections wait for a thread that ends, else get 503.
            --m_nThreads;
            --m_nStarting;
            return;
        }
    }
}

void CBrokerSimFront::Work()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    --m_nStarting;
    while (!m_bStopping && !m_ready.empty()) {
        Connection* pConnection = m_ready.front();
        m_ready.pop_front();
        pConnection->place = Connection::PlaceServed;
        lock.unlock();
        Serve(pConnection);
        lock.lock();
    }
    --m_nThreads;
    m_stopped.notify_all();
}

void CBrokerSimFront::Serve(Connection* pConnection)
{
    bool bOpen = true;
    // The bytes that woke the connection are read at once; after a
    // handshake, or an answer, only those already come.
    bool bReadable = true;
    if (m_pTls != nullptr && pConnection->pSsl == nullptr) {
        pConnection->SetDeadlineFrom(pConnection->nWaitSinceMs, m_limits.nHeadTimeoutMs);
        pConnection->pSsl = SSL_new(m_pTls);
        SSL_set_fd(pConnection->pSsl, pConnection->nSocket);
        bOpen = SSL_accept(pConnection->pSsl) == 1;
        pConnection->nWaitSinceMs = NowMs();
        bReadable = false;
    }
    while (bOpen && (bReadable || pConnection->HasInput())) {
        bReadable = false;
        CBrokerSimRequest request;
        request.bTls = m_pTls != nullptr;
        request.nConnection = pConnection->nNumber;
        if (!ReadRequest(pConnection, &request)) {
            Release(pConnection, &request);
            bOpen = false;
            break;
        }
        pConnection->SetDeadline(0);
        bool bClose;
        {
            const CBrokerSimWire wire = m_handler(request);
            const bool bAskedToClose
                = strcasecmp(request.Header("Connection").c_str(), "close") == 0 || request.strVersion == "HTTP/1.0";
            // The body's room is given back before its answer goes: a client
            // that has the answer may send its next body at once.
            Release(pConnection, &request);
            const bool bWritten = WriteWire(pConnection, wire);
            bClose = !bWritten || wire.fault != CBrokerSimReply::FaultNone || bAskedToClose;
        }
        pConnection->nWaitSinceMs = NowMs();
        if (bClose)
            bOpen = false;
    }
    pConnection->SetDeadline(0);
    if (bOpen && HandBack(pConnection))
        return;
    Close(pConnection);
}

bool CBrokerSimFront::HandBack(Connection* pConnection)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_bStopping)
        return false;
    epoll_event event {};
    event.events = EPOLLIN | EPOLLRDHUP;
    event.data.ptr = pConnection;
    pConnection->place = Connection::PlaceWaiting;
    // A connection that only waits holds no room from its last head.
    if (pConnection->strPending.empty())
        std::string().swap(pConnection->strPending);
    pConnection->waiting = m_waiting.insert(m_waiting.end(), pConnection);
    if (epoll_ctl(m_nEpoll, EPOLL_CTL_ADD, pConnection->nSocket, &event) != 0) {
        m_waiting.erase(pConnection->waiting);
        pConnection->place = Connection::PlaceServed;
        return false;
    }
    return true;
}

void CBrokerSimFront::Close(Connection* pConnection)
{
    if (pConnection->pSsl != nullptr) {
        SSL_shutdown(pConnection->pSsl);
        SSL_free(pConnection->pSsl);
        pConnection->pSsl = nullptr;
    } else if (pConnection->bRefused) {
        pConnection->Drain();
    }
    // Stop shuts the served sockets down under the lock: closed outside it,
    // the number could be another's by then.
    std::lock_guard<std::mutex> lock(m_mutex);
    close(pConnection->nSocket);
    m_connections.erase(pConnection->self);
}

bool CBrokerSimFront::ReadRequest(Connection* pConnection, CBrokerSimRequest* pRequest)
{
    pConnection->SetDeadlineFrom(pConnection->nWaitSinceMs, m_limits.nHeadTimeoutMs);
    size_t nLeft = m_limits.nMaxHead;
    std::string line;
    Connection::Status status = pConnection->ReadLine(&line, nLeft);
    // A connection kept open that no request came on closes without a word:
    // a client sending its next one just then must not take an answer for it.
    if (status == Connection::StatusEnd && pConnection->strPending.empty())
        return false;
    if (status != Connection::StatusOk)
        return pConnection->Fail(status, 431, "Request Header Fields Too Large");
    nLeft -= line.size() + 2;
    size_t first = line.find(' ');
    size_t last = line.rfind(' ');
    if (first == std::string::npos || last == first)
        return pConnection->Refuse(400, "Bad Request");
    pRequest->strMethod = line.substr(0, first);
    pRequest->strPath = line.substr(first + 1, last - first - 1);
    pRequest->strVersion = line.substr(last + 1);

    for (;;) {
        status = pConnection->ReadLine(&line, nLeft);
        if (status != Connection::StatusOk)
            return pConnection->Fail(status, 431, "Request Header Fields Too Large");
        nLeft -= line.size() + 2;
        if (line.empty())
            break;
        size_t colon = line.find(':');
        if (colon == std::string::npos || colon == 0)
            return pConnection->Refuse(400, "Bad Request");
        pRequest->headers.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
    }
    if (const int nRefusal = HeadRefusal(*pRequest); nRefusal != 0)
        return pConnection->Refuse(nRefusal, nRefusal == 505 ? "HTTP Version Not Supported" : "Bad Request");
    return ReadBody(pConnection, pRequest);
}

bool CBrokerSimFront::ReadBody(Connection* pConnection, CBrokerSimRequest* pRequest)
{
    pConnection->SetDeadline(m_limits.nBodyTimeoutMs);
    std::string& body = pRequest->strRawBody;
    // A client that waits to be asked for its body is asked only once the
    // body has its room: a body refused is never sent.
    const auto Continue = [pConnection, pRequest] {
        if (strcasecmp(pRequest->Header("Expect").c_str(), "100-continue") == 0)
            pConnection->Write("HTTP/1.1 100 Continue\r\n\r\n", 25);
    };
    if (pRequest->HasHeader("Transfer-Encoding")) {
        // Both framings at once leave the body's end in doubt.
        if (pRequest->HasHeader("Content-Length"))
            return pConnection->Refuse(400, "Bad Request");
        Continue();
        std::string line;
        for (;;) {
            Connection::Status status = pConnection->ReadLine(&line, kMaxChunkLine);
            if (status != Connection::StatusOk)
                return pConnection->Fail(status, 400, "Bad Request");
            size_t size = 0;
            if (!ParseSize(Trim(line.substr(0, line.find(';'))), 16, &size))
                return pConnection->Refuse(400, "Bad Request");
            if (size == 0)
                break;
            // Subtracted, not added: a size near the top of size_t must not wrap past the limit.
            if (size > m_limits.nMaxBody - body.size())
                return pConnection->Refuse(413, "Payload Too Large");
            if (!Reserve(pConnection, size))
                return pConnection->Refuse(503, "Service Unavailable");
            if (!pConnection->ReadBytes(size, &body))
                return pConnection->Fail(Connection::StatusEnd, 400, "Bad Request");
            status = pConnection->ReadLine(&line, 2);
            if (status != Connection::StatusOk)
                return pConnection->Fail(status, 400, "Bad Request");
        }
        size_t nLeft = m_limits.nMaxHead;
        do {
            Connection::Status status = pConnection->ReadLine(&line, nLeft);
            if (status != Connection::StatusOk)
                return pConnection->Fail(status, 431, "Request Header Fields Too Large");
            nLeft -= line.size() + 2;
        } while (!line.empty());
        return true;
    }
    size_t size = 0;
    if (!ContentLength(*pRequest, &size))
        return pConnection->Refuse(400, "Bad Request");
    if (size > m_limits.nMaxBody)
        return pConnection->Refuse(413, "Payload Too Large");
    if (!Reserve(pConnection, size))
        return pConnection->Refuse(503, "Service Unavailable");
    Continue();
    return pConnection->ReadBytes(size, &body) || pConnection->Fail(Connection::StatusEnd, 400, "Bad Request");
}

bool CBrokerSimFront::Reserve(Connection* pConnection, size_t nBytes)
{
    size_t nHeld = m_nBodyBytes.load();
    do {
        if (nBytes > m_limits.nMaxBodies - std::min(nHeld, m_limits.nMaxBodies))
            return false;
    } while (!m_nBodyBytes.compare_exchange_weak(nHeld, nHeld + nBytes));
    pConnection->nReserved += nBytes;
    return true;
}

void CBrokerSimFront::Release(Connection* pConnection, CBrokerSimRequest* pRequest)
{
    const size_t nReserved = pConnection->nReserved;
    // Moved out, not assigned over: a string assigned an empty one keeps its room.
    {
        const CBrokerSimRequest dropped(std::move(*pRequest));
    }
    *pRequest = CBrokerSimRequest();
    if (nReserved == 0)
        return;
    m_nBodyBytes -= nReserved;
    pConnection->nReserved = 0;
    // The allocator keeps what a big body freed for its next use, and each
    // connection's thread may have an arena of its own: it is given back.
    if (nReserved >= kTrimBytes)
        malloc_trim(0);
}

bool CBrokerSimFront::Pause(int nMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (nMs <= 0) {
        m_stopped.wait(lock, [this] { return m_bStopping; });
        return false;
    }
    return !m_stopped.wait_for(lock, std::chrono::milliseconds(nMs), [this] { return m_bStopping; });
}

bool CBrokerSimFront::WriteWire(Connection* pConnection, const CBrokerSimWire& wire)
{
    std::string all = wire.strHead + wire.strBody;
    switch (wire.fault) {
    case CBrokerSimReply::FaultNone:
        return pConnection->Write(all.data(), all.size());
    case CBrokerSimReply::FaultDrop:
        return false;
    case CBrokerSimReply::FaultCloseMidReply: {
        size_t count = wire.nFaultBytes >= 0 ? static_cast<size_t>(wire.nFaultBytes) : all.size() / 2;
        pConnection->Write(all.data(), std::min(count, all.size()));
        return false;
    }
    case CBrokerSimReply::FaultStall:
        return Pause(wire.nFaultMs) && pConnection->Write(all.data(), all.size());
    case CBrokerSimReply::FaultTrickle:
        for (char c : all) {
            if (!pConnection->Write(&c, 1) || !Pause(std::max(1, wire.nFaultMs)))
                return false;
        }
        return true;
    case CBrokerSimReply::FaultPauseMidBody: {
        size_t sent = wire.nFaultBytes >= 0 ? static_cast<size_t>(wire.nFaultBytes) : wire.strBody.size() / 2;
        sent = wire.strHead.size() + std::min(sent, wire.strBody.size());
        return pConnection->Write(all.data(), sent) && Pause(wire.nFaultMs)
            && pConnection->Write(all.data() + sent, all.size() - sent);
    }
    case CBrokerSimReply::FaultShortBody: {
        size_t withheld = wire.nFaultBytes >= 0 ? static_cast<size_t>(wire.nFaultBytes) : wire.strBody.size() / 2;
        withheld = std::max<size_t>(1, std::min(withheld, wire.strBody.size()));
        pConnection->Write(all.data(), all.size() - withheld);
        return false;
    }
    }
    return false;
}
