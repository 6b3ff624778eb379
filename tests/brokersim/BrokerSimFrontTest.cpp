#include "brokersim/BrokerSim.h"

#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <vector>

namespace {

int Connect(int nPort)
{
    int nSocket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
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
