/*
 * Serves HTTP/1 on a loopback port, plain or over TLS, with a thread for each connection, and can
 * spoil an answer on purpose. Start opens the port and runs AcceptLoop, which gives an accepted
 * socket a Connection and a thread in Serve. Serve reads a request, hands it to the handler, lets
 * WriteWire send the result, and repeats while the connection stays open. m_mutex guards the
 * connection list, the stopping flag and the closing of client sockets. Stop wakes what blocks on
 * a socket or in Pause, then joins the threads.
 */
#include "tests/brokersim/BrokerSimFront.h"

#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>

namespace {

// Bounds what ReadLine gathers while it finds no line end.
const size_t kMaxHead = 64 * 1024;
const size_t kMaxBody = 256 * 1024 * 1024;

std::string Trim(const std::string& text)
{
    size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos)
        return std::string();
    size_t end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

} // namespace

// The connection's thread works on a raw pointer to this object, so it must live until that thread
// is joined; its unique_ptr may move between lists meanwhile.
struct CBrokerSimFront::Connection {
    int nSocket = -1;
    SSL* pSsl = nullptr;
    std::thread thread;
    // Set as the last act of Serve, which tells ReapFinished that a join will not wait on the
    // client.
    std::atomic<bool> bDone { false };
    std::string strPending; // bytes read past the current request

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
        while (size > 0) {
            // Either call may take only part of the data, hence the loop. send has MSG_NOSIGNAL;
            // SSL_write has no such flag and relies on Start ignoring SIGPIPE.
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

    // Takes one line without its CRLF. What follows stays in strPending, so a body or a next
    // request that came in the same read is not lost.
    bool ReadLine(std::string* pLine)
    {
        size_t end;
        while ((end = strPending.find("\r\n")) == std::string::npos) {
            if (strPending.size() > kMaxHead || !Fill())
                return false;
        }
        *pLine = strPending.substr(0, end);
        strPending.erase(0, end + 2);
        return true;
    }

    // Appends to *pBytes, so that chunks add up to one body. On false nothing was appended.
    bool ReadBytes(size_t count, std::string* pBytes)
    {
        while (strPending.size() < count) {
            if (!Fill())
                return false;
        }
        pBytes->append(strPending, 0, count);
        strPending.erase(0, count);
        return true;
    }
};

CBrokerSimFront::CBrokerSimFront() = default;

CBrokerSimFront::~CBrokerSimFront()
{
    Stop();
}

// Port 0 lets the system choose, and getsockname then tells which port it was. A null pTls means
// plain HTTP. Both pTls and the handler are set before the thread starts, because the threads read
// them without the lock.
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
    if (bind(m_nListen, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || listen(m_nListen, 64) != 0
        || getsockname(m_nListen, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(m_nListen);
        m_nListen = -1;
        return false;
    }
    m_nPort = ntohs(address.sin_port);
    m_bStopping = false;
    m_acceptThread = std::thread([this] { AcceptLoop(); });
    return true;
}

// Does nothing when not listening, so the destructor may call it after an earlier Stop or a failed
// Start. A handler still running holds it up until it returns.
void CBrokerSimFront::Stop()
{
    if (m_nListen < 0)
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStopping = true;
        for (auto& connection : m_connections)
            shutdown(connection->nSocket, SHUT_RDWR);
    }
    m_stopped.notify_all();
    // Ends the blocked accept4. The close comes after the join, or the descriptor's number could
    // be reused while the accept thread still uses it.
    shutdown(m_nListen, SHUT_RDWR);
    m_acceptThread.join();
    close(m_nListen);
    m_nListen = -1;
    // The accept thread is gone, so nothing changes the list any more. The lock must not be held
    // here: Serve takes it to close its socket, and the join would never end.
    for (auto& connection : m_connections)
        connection->thread.join();
    m_connections.clear();
}

void CBrokerSimFront::AcceptLoop()
{
    for (;;) {
        int nSocket = accept4(m_nListen, nullptr, nullptr, SOCK_CLOEXEC);
        if (nSocket < 0) {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_bStopping)
                return;
            continue;
        }
        int on = 1;
        setsockopt(nSocket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
        // Called before the lock is taken, since it locks the same mutex itself.
        ReapFinished();
        std::lock_guard<std::mutex> lock(m_mutex);
        // Stop has already shut down the sockets in the list; a client added now would be missed,
        // and its thread could block in recv while Stop joins it.
        if (m_bStopping) {
            close(nSocket);
            return;
        }
        auto connection = std::make_unique<Connection>();
        connection->nSocket = nSocket;
        Connection* pConnection = connection.get();
        m_connections.push_back(std::move(connection));
        // Serve may end before this assignment is done. Only this thread joins connections, or
        // Stop once this thread has ended, so neither meets a half-assigned thread.
        pConnection->thread = std::thread([this, pConnection] { Serve(pConnection); });
    }
}

void CBrokerSimFront::ReapFinished()
{
    // Finished connections are moved out under the lock and joined after it is released, so that a
    // join holds up nobody else.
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
        pConnection->pSsl = SSL_new(m_pTls);
        SSL_set_fd(pConnection->pSsl, pConnection->nSocket);
        bOpen = SSL_accept(pConnection->pSsl) == 1;
    }
    while (bOpen) {
        CBrokerSimRequest request;
        request.bTls = m_pTls != nullptr;
        std::string line;
        if (!pConnection->ReadLine(&line))
            break;
        // The first and the last space split the line: "GET /a/b.htm?x=1 HTTP/1.1" gives the
        // method GET, the path /a/b.htm?x=1 and the version HTTP/1.1, and further down the page
        // b.htm. A line with fewer than two spaces ends the connection unanswered.
        size_t first = line.find(' ');
        size_t last = line.rfind(' ');
        if (first == std::string::npos || last == first)
            break;
        request.strMethod = line.substr(0, first);
        request.strPath = line.substr(first + 1, last - first - 1);
        request.strVersion = line.substr(last + 1);
        size_t query = request.strPath.find('?');
        std::string path = request.strPath.substr(0, query);
        request.strPage = path.substr(path.rfind('/') + 1);

        bool bHeadOk = true;
        while ((bHeadOk = pConnection->ReadLine(&line)) && !line.empty()) {
            size_t colon = line.find(':');
            if (colon == std::string::npos || colon == 0) {
                bHeadOk = false;
                break;
            }
            request.headers.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
        }
        if (!bHeadOk)
            break;
        if (strcasecmp(request.Header("Expect").c_str(), "100-continue") == 0)
            pConnection->Write("HTTP/1.1 100 Continue\r\n\r\n", 25);

        bool bBodyOk = true;
        // Chunked framing goes before Content-Length; with neither, the body stays empty. "1",
        // "x", "0" and an empty line, each ended by CRLF, give the body "x". The ReadLine after
        // ReadBytes takes the CRLF that closes a chunk.
        if (strcasecmp(request.Header("Transfer-Encoding").c_str(), "chunked") == 0) {
            for (;;) {
                if (!pConnection->ReadLine(&line)) {
                    bBodyOk = false;
                    break;
                }
                size_t size = std::strtoul(line.c_str(), nullptr, 16);
                if (size == 0) {
                    bBodyOk = pConnection->ReadLine(&line);
                    break;
                }
                if (request.strRawBody.size() + size > kMaxBody || !pConnection->ReadBytes(size, &request.strRawBody)
                    || !pConnection->ReadLine(&line)) {
                    bBodyOk = false;
                    break;
                }
            }
        } else if (request.HasHeader("Content-Length")) {
            size_t size = std::strtoul(request.Header("Content-Length").c_str(), nullptr, 10);
            bBodyOk = size <= kMaxBody && pConnection->ReadBytes(size, &request.strRawBody);
        }
        if (!bBodyOk)
            break;

        // Runs without the lock, possibly at the same time on several connections' threads.
        CBrokerSimWire wire = m_handler(request);
        // A fault ends the connection even when WriteWire sent every byte, as after a stall.
        if (!WriteWire(pConnection, wire) || wire.fault != CBrokerSimReply::FaultNone
            || strcasecmp(request.Header("Connection").c_str(), "close") == 0 || request.strVersion == "HTTP/1.0")
            break;
    }
    if (pConnection->pSsl != nullptr) {
        SSL_shutdown(pConnection->pSsl);
        SSL_free(pConnection->pSsl);
        pConnection->pSsl = nullptr;
    }
    {
        // Stop shuts the socket down under the lock; it must not be closed under it.
        std::lock_guard<std::mutex> lock(m_mutex);
        close(pConnection->nSocket);
        pConnection->nSocket = -1;
    }
    pConnection->bDone = true;
}

bool CBrokerSimFront::Pause(int nMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Zero or less waits until Stop and gives false. A positive time gives true if it passes
    // without a Stop, so callers go on only on true.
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
        // A negative count means half of head and body together: of 300 bytes, 150 are sent. A
        // count past the end sends everything before the close.
        size_t count = wire.nFaultBytes >= 0 ? static_cast<size_t>(wire.nFaultBytes) : all.size() / 2;
        pConnection->Write(all.data(), std::min(count, all.size()));
        return false;
    }
    case CBrokerSimReply::FaultStall:
        return Pause(wire.nFaultMs) && pConnection->Write(all.data(), all.size());
    case CBrokerSimReply::FaultTrickle:
        for (char c : all) {
            // The floor of 1 matters because Pause(0) would wait for Stop; with nFaultMs 0 an
            // answer of 200 bytes takes at least 200 ms.
            if (!pConnection->Write(&c, 1) || !Pause(std::max(1, wire.nFaultMs)))
                return false;
        }
        return true;
    case CBrokerSimReply::FaultShortBody: {
        // Counts body bytes held back, not sent: of a 10-byte body, -1 withholds 5, 0 still
        // withholds 1, and 50 withholds all 10. The client thus waits for bytes its Content-Length
        // announced and sees the close instead.
        size_t withheld = wire.nFaultBytes >= 0 ? static_cast<size_t>(wire.nFaultBytes) : wire.strBody.size() / 2;
        withheld = std::max<size_t>(1, std::min(withheld, wire.strBody.size()));
        pConnection->Write(all.data(), all.size() - withheld);
        return false;
    }
    }
    return false;
}
