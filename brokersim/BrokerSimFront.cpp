#include "brokersim/BrokerSimFront.h"

#include <openssl/ssl.h>

#include <malloc.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <system_error>

namespace {

// Chunk-size lines are short; a longer one belongs to no chunked body.
const size_t kMaxChunkLine = 1024;
// What the service still reads, and drops, after an answer that refuses.
const size_t kMaxDrain = 1024 * 1024;
const int kDrainMs = 1000;
// How long a connection beyond the limit waits for a slot, in steps.
const int kSlotWaits = 40;
const int kSlotWaitMs = 5;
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

    int nSocket = -1;
    int nNumber = 0;
    SSL* pSsl = nullptr;
    std::thread thread;
    std::atomic<bool> bDone { false };
    // Steady-clock milliseconds after which reading is cut; 0 for none.
    std::atomic<int64_t> nDeadlineMs { 0 };
    std::atomic<bool> bTimedOut { false };
    // The same for writing, which is cut both ways.
    std::atomic<int64_t> nWriteDeadlineMs { 0 };
    int nWriteTimeoutMs = 0;
    bool bRefused = false; // an answer that refuses went out
    size_t nReserved = 0; // of the service's room for bodies, for the current request's
    std::string strPending; // bytes read past the current request

    void SetDeadline(int nMs) { nDeadlineMs = nMs > 0 ? NowMs() + nMs : 0; }

    ssize_t Read(char* buffer, size_t size)
    {
        if (pSsl != nullptr) {
            int n = SSL_read(pSsl, buffer, static_cast<int>(size));
            return n > 0 ? n : -1;
        }
        return recv(nSocket, buffer, size, 0);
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
            ssize_t n = pSsl != nullptr ? SSL_write(pSsl, data, static_cast<int>(size))
                                        : send(nSocket, data, size, MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            data += n;
            size -= static_cast<size_t>(n);
        }
        return true;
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
        ssize_t n;
        for (size_t total = 0; total < kMaxDrain && (n = recv(nSocket, buffer, sizeof(buffer), 0)) > 0;)
            total += static_cast<size_t>(n);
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
    m_nListen = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_nListen < 0)
        return false;
    int on = 1;
    setsockopt(m_nListen, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(nPort));
    socklen_t length = sizeof(address);
    // Clients that make a connection per request come faster than a short
    // queue is taken: each one dropped waits a second for its next try.
    if (bind(m_nListen, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0
        || listen(m_nListen, SOMAXCONN) != 0
        || getsockname(m_nListen, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(m_nListen);
        m_nListen = -1;
        return false;
    }
    m_nPort = ntohs(address.sin_port);
    m_bStopping = false;
    m_acceptThread = std::thread([this] { AcceptLoop(); });
    m_watchThread = std::thread([this] { WatchDeadlines(); });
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
            if (connection->nSocket >= 0)
                shutdown(connection->nSocket, SHUT_RDWR);
    }
    m_stopped.notify_all();
    shutdown(m_nListen, SHUT_RDWR);
    m_acceptThread.join();
    m_watchThread.join();
    close(m_nListen);
    m_nListen = -1;
    for (auto& connection : m_connections)
        connection->thread.join();
    m_connections.clear();
}

void CBrokerSimFront::AcceptLoop()
{
    for (;;) {
        int nSocket = accept4(m_nListen, nullptr, nullptr, SOCK_CLOEXEC);
        if (nSocket < 0) {
            // Out of descriptors or memory: the waiting connections stay queued a while.
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                if (!Pause(50))
                    return;
                continue;
            }
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_bStopping)
                return;
            continue;
        }
        int on = 1;
        setsockopt(nSocket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
        ReapFinished();
        // A client that makes a connection per request comes back before its
        // last one has closed: a slot is waited for a moment before refusing.
        for (int nWait = 0; nWait < kSlotWaits && AtLimit(); ++nWait) {
            Pause(kSlotWaitMs);
            ReapFinished();
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_bStopping) {
            close(nSocket);
            return;
        }
        if (m_connections.size() >= MaxConnections()) {
            RefuseConnection(nSocket);
            continue;
        }
        auto connection = std::make_unique<Connection>();
        connection->nSocket = nSocket;
        connection->nNumber = ++m_nConnections;
        connection->nWriteTimeoutMs = m_limits.nWriteTimeoutMs;
        Connection* pConnection = connection.get();
        m_connections.push_back(std::move(connection));
        try {
            pConnection->thread = std::thread([this, pConnection] { Serve(pConnection); });
        } catch (const std::system_error&) {
            m_connections.pop_back();
            RefuseConnection(nSocket);
        }
    }
}

size_t CBrokerSimFront::MaxConnections() const
{
    return static_cast<size_t>(std::max(1, m_limits.nMaxConnections));
}

bool CBrokerSimFront::AtLimit()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return !m_bStopping && m_connections.size() >= MaxConnections();
}

void CBrokerSimFront::RefuseConnection(int nSocket)
{
    // A TLS client could not read a plain answer; it sees the close.
    if (m_pTls == nullptr) {
        std::string answer = StatusAnswer(503, "Service Unavailable");
        send(nSocket, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        shutdown(nSocket, SHUT_WR);
    }
    close(nSocket);
}

void CBrokerSimFront::WatchDeadlines()
{
    int nTickMs = std::clamp(
        std::min({ m_limits.nHeadTimeoutMs, m_limits.nBodyTimeoutMs, m_limits.nWriteTimeoutMs }) / 4, 1, 250);
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stopped.wait_for(lock, std::chrono::milliseconds(nTickMs), [this] { return m_bStopping; })) {
        int64_t now = NowMs();
        for (auto& connection : m_connections) {
            int64_t deadline = connection->nDeadlineMs;
            // Only the reading side: the service still answers 408.
            if (deadline != 0 && now >= deadline && connection->nSocket >= 0 && !connection->bTimedOut.exchange(true))
                shutdown(connection->nSocket, SHUT_RD);
            // A client that takes no more of its answer holds the writer until it is cut.
            int64_t writeDeadline = connection->nWriteDeadlineMs;
            if (writeDeadline != 0 && now >= writeDeadline && connection->nSocket >= 0) {
                connection->nWriteDeadlineMs = 0;
                shutdown(connection->nSocket, SHUT_RDWR);
            }
        }
    }
}

void CBrokerSimFront::ReapFinished()
{
    std::list<std::unique_ptr<Connection>> finished;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto it = m_connections.begin(); it != m_connections.end();) {
            if ((*it)->bDone) {
                finished.push_back(std::move(*it));
                it = m_connections.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (auto& connection : finished)
        connection->thread.join();
}

void CBrokerSimFront::Serve(Connection* pConnection)
{
    bool bOpen = true;
    if (m_pTls != nullptr) {
        pConnection->SetDeadline(m_limits.nHeadTimeoutMs);
        pConnection->pSsl = SSL_new(m_pTls);
        SSL_set_fd(pConnection->pSsl, pConnection->nSocket);
        bOpen = SSL_accept(pConnection->pSsl) == 1;
    }
    while (bOpen) {
        CBrokerSimRequest request;
        request.bTls = m_pTls != nullptr;
        request.nConnection = pConnection->nNumber;
        if (!ReadRequest(pConnection, &request)) {
            Release(pConnection, &request);
            break;
        }
        pConnection->SetDeadline(0);
        CBrokerSimWire wire = m_handler(request);
        const bool bWritten = WriteWire(pConnection, wire);
        const bool bClose = !bWritten || wire.fault != CBrokerSimReply::FaultNone
            || strcasecmp(request.Header("Connection").c_str(), "close") == 0 || request.strVersion == "HTTP/1.0";
        wire = CBrokerSimWire();
        Release(pConnection, &request);
        if (bClose)
            break;
    }
    if (pConnection->pSsl != nullptr) {
        SSL_shutdown(pConnection->pSsl);
        SSL_free(pConnection->pSsl);
        pConnection->pSsl = nullptr;
    } else if (pConnection->bRefused) {
        pConnection->Drain();
    }
    {
        // Stop shuts the socket down under the lock; it must not be closed under it.
        std::lock_guard<std::mutex> lock(m_mutex);
        close(pConnection->nSocket);
        pConnection->nSocket = -1;
    }
    pConnection->bDone = true;
}

bool CBrokerSimFront::ReadRequest(Connection* pConnection, CBrokerSimRequest* pRequest)
{
    pConnection->SetDeadline(m_limits.nHeadTimeoutMs);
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
    size_t query = pRequest->strPath.find('?');
    std::string path = pRequest->strPath.substr(0, query);
    pRequest->strPage = path.substr(path.rfind('/') + 1);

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
    if (strcasecmp(pRequest->Header("Transfer-Encoding").c_str(), "chunked") == 0) {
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
