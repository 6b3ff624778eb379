#include "brokersim/BrokerSim.h"

#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// nReceiveBuffer: the bytes the client's side holds unread; 0 the system's default.
int Connect(int nPort, int nReceiveBuffer = 0)
{
    int nSocket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (nSocket >= 0 && nReceiveBuffer > 0)
        setsockopt(nSocket, SOL_SOCKET, SO_RCVBUF, &nReceiveBuffer, sizeof(nReceiveBuffer));
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(nPort));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (nSocket >= 0 && connect(nSocket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        close(nSocket);
        return -1;
    }
    return nSocket;
}

// What the service answers BYTES with, read until it closes or 10 s pass
// without a byte; *pClosed tells which.
std::string Exchange(int nSocket, const std::string& bytes, bool* pClosed = nullptr)
{
    for (size_t sent = 0; sent < bytes.size();) {
        ssize_t n = send(nSocket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            break;
        sent += static_cast<size_t>(n);
    }
    const timeval timeout { 10, 0 };
    setsockopt(nSocket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
    std::string answer;
    char buffer[4096];
    ssize_t n;
    while ((n = recv(nSocket, buffer, sizeof(buffer), 0)) > 0)
        answer.append(buffer, static_cast<size_t>(n));
    if (pClosed != nullptr)
        *pClosed = n == 0;
    return answer;
}

std::string Status(int nPort, const std::string& bytes)
{
    const int nSocket = Connect(nPort);
    if (nSocket < 0)
        return "no connection";
    const std::string answer = Exchange(nSocket, bytes);
    close(nSocket);
    return answer.substr(0, 12);
}

const char kCheck[] = "GET /ts/check.aspx HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";

void SendAll(int nSocket, const std::string& bytes)
{
    for (size_t sent = 0; sent < bytes.size();) {
        const ssize_t n = send(nSocket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return;
        sent += static_cast<size_t>(n);
    }
}

// Whether the service has neither answered nor closed the connection.
bool StillHeld(int nSocket)
{
    pollfd wait { nSocket, POLLIN, 0 };
    return poll(&wait, 1, 0) == 0;
}

std::string PostOf(size_t nBody, const std::string& body)
{
    return "POST /ts/check.aspx HTTP/1.1\r\nHost: x\r\nConnection: close\r\nContent-Length: " + std::to_string(nBody)
        + "\r\n\r\n" + body;
}

// The descriptor limit raised to its ceiling for the test's life.
class CMoreDescriptors {
public:
    CMoreDescriptors()
    {
        getrlimit(RLIMIT_NOFILE, &m_before);
        rlimit raised = m_before;
        raised.rlim_cur = raised.rlim_max;
        setrlimit(RLIMIT_NOFILE, &raised);
    }
    ~CMoreDescriptors() { setrlimit(RLIMIT_NOFILE, &m_before); }
    rlim_t Limit() const
    {
        rlimit now {};
        getrlimit(RLIMIT_NOFILE, &now);
        return now.rlim_cur;
    }

private:
    rlimit m_before {};
};

} // namespace

// Heads that readers would frame or route each their own way are refused,
// and a file name is never read only up to a NUL.
TEST(BrokerSimFrontTest, AHeadReadersCouldReadTwoWaysIsRefused)
{
    zultest::CTempFolder folder;
    std::ofstream(folder.File("hello.txt"), std::ios::binary) << "hello";
    CBrokerSim sim;
    sim.Files().SetFolder(folder.Path());
    ASSERT_TRUE(sim.Start());
    const std::string post = "POST /ts/check.aspx HTTP/1.1\r\nHost: x\r\nConnection: close\r\n";
    const std::string nul(1, '\0');
    const struct {
        const char* what;
        std::string bytes;
        const char* status;
    } cases[] = {
        { "two codings", post + "Transfer-Encoding: chunked\r\nTransfer-Encoding: gzip\r\n\r\n1\r\nx\r\n0\r\n\r\n",
            "HTTP/1.1 400" },
        { "an unknown coding", post + "Transfer-Encoding: xchunked\r\nContent-Length: 1\r\n\r\nx", "HTTP/1.1 400" },
        { "a list of codings", post + "Transfer-Encoding: chunked, identity\r\nContent-Length: 1\r\n\r\nx",
            "HTTP/1.1 400" },
        { "a blank before the colon", post + "Content-Length : 1\r\n\r\nx", "HTTP/1.1 400" },
        { "a folded line", post + " X-More: y\r\nContent-Length: 1\r\n\r\nx", "HTTP/1.1 400" },
        { "two hosts", post + "Host: y\r\nContent-Length: 1\r\n\r\nx", "HTTP/1.1 400" },
        { "a NUL in a value", post + "X-A: a" + nul + "b\r\n\r\n", "HTTP/1.1 400" },
        { "a NUL in a name", post + "X" + nul + "A: a\r\n\r\n", "HTTP/1.1 400" },
        { "a NUL in the path", "GET /ts/check.aspx" + nul + " HTTP/1.1\r\n\r\n", "HTTP/1.1 400" },
        { "no version", "GET /ts/check.aspx HTTP/1\r\n\r\n", "HTTP/1.1 400" },
        { "another version", "GET /ts/check.aspx HTTP/9.9\r\nHost: x\r\n\r\n", "HTTP/1.1 505" },
        { "a NUL in a file name", "GET /files/hello.txt%00.png HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n",
            "HTTP/1.1 400" },
        { "chunked in capitals", post + "Transfer-Encoding: CHUNKED\r\n\r\n1\r\nx\r\n0\r\n\r\n", "HTTP/1.1 200" },
        { "a tab in a value", post + "X-A: a\tb\r\n\r\n", "HTTP/1.1 200" },
        { "version 1.0", "GET /ts/check.aspx HTTP/1.0\r\n\r\n", "HTTP/1.1 200" },
        { "a file", "GET /files/hello.txt HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", "HTTP/1.1 200" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Status(sim.GetPort(), c.bytes), c.status) << c.what;
}

// Connections that send nothing hold no thread: past the limit of those
// served at once, an ordinary request is still answered.
TEST(BrokerSimFrontTest, IdleConnectionsKeepNoRequestFromItsAnswer)
{
    CMoreDescriptors descriptors;
    CBrokerSimLimits limits;
    // The idle ones are not let go at a head's deadline while the test runs.
    limits.nHeadTimeoutMs = 120 * 1000;
    CBrokerSim sim(limits);
    ASSERT_TRUE(sim.Start());
    // Both ends of each in this process, beside what the test program holds.
    const size_t nIdle = std::min<size_t>(static_cast<size_t>(limits.nMaxConnections) * 2,
        (static_cast<size_t>(descriptors.Limit()) - 256) / 2);
    ASSERT_GT(nIdle, static_cast<size_t>(limits.nMaxConnections)) << "too few descriptors for the test";
    std::vector<int> idle;
    for (size_t i = 0; i < nIdle; ++i) {
        const int nSocket = Connect(sim.GetPort());
        ASSERT_GE(nSocket, 0);
        idle.push_back(nSocket);
    }
    EXPECT_EQ(Status(sim.GetPort(), kCheck), "HTTP/1.1 200");
    size_t nStillOpen = 0;
    for (int nSocket : idle) {
        pollfd wait { nSocket, POLLIN, 0 };
        nStillOpen += poll(&wait, 1, 0) == 0;
        close(nSocket);
    }
    EXPECT_EQ(nStillOpen, idle.size());
}

// Past the bound of connections waiting for a request, the one waiting
// longest gives up its place.
TEST(BrokerSimFrontTest, TheConnectionWaitingLongestMakesRoom)
{
    CBrokerSimLimits limits;
    limits.nMaxWaiting = 3;
    limits.nHeadTimeoutMs = 120 * 1000;
    CBrokerSim sim(limits);
    ASSERT_TRUE(sim.Start());
    std::vector<int> idle;
    for (int i = 0; i < 4; ++i) {
        idle.push_back(Connect(sim.GetPort()));
        ASSERT_GE(idle.back(), 0);
    }
    bool bClosed = false;
    EXPECT_EQ(Exchange(idle.front(), "", &bClosed), "");
    EXPECT_TRUE(bClosed) << "the first was let go";
    EXPECT_EQ(Exchange(idle[1], kCheck).substr(0, 12), "HTTP/1.1 200") << "the next kept its place";
    for (int nSocket : idle)
        close(nSocket);
}

// Slow clients of every kind hold no thread: with two threads to serve, four
// of a kind are held at once, and an honest request is answered on either
// door. The loop reads their heads and bodies, writes their answers and runs
// their handshakes.
TEST(BrokerSimFrontTest, SlowClientsOfEveryKindHoldNoThread)
{
    CMoreDescriptors descriptors;
    CBrokerSimLimits limits;
    limits.nMaxConnections = 2;
    // None of them is cut while the test runs.
    limits.nHeadTimeoutMs = limits.nBodyTimeoutMs = limits.nWriteTimeoutMs = 120 * 1000;
    const zultest::CTempFolder folder;
    const std::string bigGet = "GET /ts/big.aspx HTTP/1.1\r\nHost: x\r\n\r\n";
    const struct {
        const char* what;
        bool bTls;
        std::string bytes;
        bool bHears; // it may hear part of its answer
    } kinds[] = {
        { "a head not ended", false, "POST /ts/check.aspx HTTP/1.1\r\nHo", false },
        { "a body of 10 with a byte sent", false, PostOf(10, "b"), false },
        { "an announced 16 MB body with a byte sent", false, PostOf(16u << 20, "b"), false },
        { "requests sent on and answers never read", false, bigGet + bigGet, true },
        { "a handshake begun", true, "\x16", false },
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.what);
        CBrokerSim sim(limits);
        ASSERT_TRUE(sim.Start());
        ASSERT_TRUE(sim.StartTlsPages());
        ASSERT_TRUE(sim.WriteTlsPagesCaPem(folder.File("ca.pem")));
        // Bigger than the kernel holds for a client that reads nothing.
        CBrokerSimReply big;
        big.strBody = std::string(16u << 20, 'x');
        big.gzip = CBrokerSimReply::GzipNone;
        sim.SetReply("big.aspx", big);
        std::vector<int> slow;
        for (int i = 0; i < 4; ++i) {
            slow.push_back(Connect(kind.bTls ? sim.GetTlsPagesPort() : sim.GetPort(), kind.bHears ? 4096 : 0));
            ASSERT_GE(slow.back(), 0);
            SendAll(slow.back(), kind.bytes);
        }
        // Long enough for the answers of those that never read to fill what the kernel holds.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_EQ(Status(sim.GetPort(), kCheck), "HTTP/1.1 200");
        httplib::SSLClient client("127.0.0.1", sim.GetTlsPagesPort());
        client.set_ca_cert_path(folder.File("ca.pem").c_str());
        client.enable_server_certificate_verification(true);
        client.set_read_timeout(10, 0);
        httplib::Result result = client.Get("/html/woj/login.htm");
        EXPECT_TRUE(result && result->status == 200) << "the https door answers";
        // A client that reads nothing has one answer waiting: its next request is not served meanwhile.
        if (kind.bHears) {
            EXPECT_LE(sim.GetRequestCount(), slow.size() + 2);
        }
        for (int nSocket : slow) {
            EXPECT_TRUE(kind.bHears || StillHeld(nSocket));
            close(nSocket);
        }
    }
}

// Room for a body is taken as its bytes come, not as it is announced: bodies
// announced and not sent leave the room to others, and the bytes that came
// are held to the bound.
TEST(BrokerSimFrontTest, RoomForABodyIsTakenAsItsBytesCome)
{
    CBrokerSimLimits limits;
    limits.nMaxBody = 1000;
    limits.nMaxBodies = 1000;
    CBrokerSim sim(limits);
    ASSERT_TRUE(sim.Start());
    const int nPort = sim.GetPort();
    std::vector<int> announced;
    for (int i = 0; i < 5; ++i) {
        announced.push_back(Connect(nPort));
        ASSERT_GE(announced.back(), 0);
        SendAll(announced.back(), PostOf(500, "b"));
    }
    // An answer on another connection comes after the service read what they sent.
    ASSERT_EQ(Status(nPort, kCheck), "HTTP/1.1 200");
    EXPECT_EQ(Status(nPort, PostOf(400, std::string(400, 'h'))), "HTTP/1.1 200") << "five announced bodies hold 5 bytes";
    SendAll(announced[0], std::string(498, 'b'));
    ASSERT_EQ(Status(nPort, kCheck), "HTTP/1.1 200");
    EXPECT_EQ(Status(nPort, PostOf(600, std::string(600, 'h'))), "HTTP/1.1 503") << "503 bytes came of the bodies";
    SendAll(announced[0], "b");
    EXPECT_EQ(Exchange(announced[0], "").substr(0, 12), "HTTP/1.1 200");
    for (int nSocket : announced)
        close(nSocket);
    // The room of a body given up comes back once its connection is seen closed.
    std::string status;
    for (int attempt = 0; attempt < 100 && status != "HTTP/1.1 200"; ++attempt)
        status = Status(nPort, PostOf(1000, std::string(1000, 'h')));
    EXPECT_EQ(status, "HTTP/1.1 200");
}

// Past its threads, a complete request waits a while for one, then is refused.
TEST(BrokerSimFrontTest, PastItsThreadsARequestIsRefusedAfterItsWait)
{
    CBrokerSimLimits limits;
    limits.nMaxConnections = 1;
    std::mutex mutex;
    std::condition_variable changed;
    bool bHolding = false;
    bool bLetGo = false;
    CBrokerSimFront front(limits);
    ASSERT_TRUE(front.Start(nullptr, [&](CBrokerSimRequest& request) {
        std::unique_lock<std::mutex> lock(mutex);
        if (request.strPath == "/hold") {
            bHolding = true;
            changed.notify_all();
            changed.wait(lock, [&] { return bLetGo; });
        }
        CBrokerSimWire wire;
        wire.strHead = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\n";
        wire.strBody = "ok";
        return wire;
    }));
    const int nHeld = Connect(front.GetPort());
    ASSERT_GE(nHeld, 0);
    SendAll(nHeld, "GET /hold HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    {
        std::unique_lock<std::mutex> lock(mutex);
        ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(10), [&] { return bHolding; }));
    }
    EXPECT_EQ(Status(front.GetPort(), "GET /other HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"), "HTTP/1.1 503");
    {
        std::lock_guard<std::mutex> lock(mutex);
        bLetGo = true;
    }
    changed.notify_all();
    EXPECT_EQ(Exchange(nHeld, "").substr(0, 12), "HTTP/1.1 200");
    close(nHeld);
    EXPECT_EQ(Status(front.GetPort(), "GET /other HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"), "HTTP/1.1 200");
    front.Stop();
}
