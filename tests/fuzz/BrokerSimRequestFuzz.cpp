// What the brokerage test service reads from a client: the input is the
// whole of what one connection sends, request lines, headers (byte ranges,
// lengths, chunks) and form bodies (orders, batches, foreign order blocks),
// after which the client stops sending. The service must answer or close,
// never end, and must go on answering the next client.
#include "brokersim/BrokerSim.h"
#include "platform/test/TempFolder.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

[[noreturn]] void Fail(const char* pszWhat)
{
    std::fprintf(stderr, "fuzz: %s\n", pszWhat);
    std::abort();
}

struct CPlace {
    zultest::CTempFolder folder;
    CBrokerSim sim;

    CPlace()
    {
        std::ofstream(folder.File("file.bin"), std::ios::binary) << "0123456789";
        sim.Files().SetFolder(folder.Path());
        sim.SetTradingChecks(true);
        sim.SetAccountBinding(true);
        sim.SetAccountSecrets("00000000-0000-0000-0000-000000000000", "salt");
        if (!sim.Start())
            Fail("the service does not start");
    }
};

CPlace& Place()
{
    static CPlace s_place;
    return s_place;
}

// libFuzzer's -timeout alarm cuts a call short: the call is made again. A
// connect cut short goes on by itself and is waited for.
bool Connect(int nSocket, const sockaddr_in& address)
{
    if (connect(nSocket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0)
        return true;
    if (errno != EINTR)
        return false;
    pollfd wait { nSocket, POLLOUT, 0 };
    int nReady;
    while ((nReady = poll(&wait, 1, 10000)) < 0 && errno == EINTR) {
    }
    int nError = 0;
    socklen_t length = sizeof(nError);
    return nReady == 1 && getsockopt(nSocket, SOL_SOCKET, SO_ERROR, &nError, &length) == 0 && nError == 0;
}

// Sends BYTES on a connection of its own, then reads until the service closes it.
std::string Exchange(int nPort, const std::string& bytes)
{
    int nSocket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(nPort));
    timeval wait { 10, 0 };
    setsockopt(nSocket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof(wait));
    std::string answer;
    if (Connect(nSocket, address)) {
        for (size_t sent = 0; sent < bytes.size();) {
            ssize_t n = send(nSocket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            sent += static_cast<size_t>(n);
        }
        shutdown(nSocket, SHUT_WR);
        char buffer[16384];
        for (;;) {
            ssize_t n = recv(nSocket, buffer, sizeof(buffer), 0);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            answer.append(buffer, static_cast<size_t>(n));
        }
    }
    close(nSocket);
    return answer;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CPlace& place = Place();
    Exchange(place.sim.GetPort(), std::string(reinterpret_cast<const char*>(data), size));
    if (Exchange(place.sim.GetPort(), "GET /ts/check.aspx HTTP/1.1\r\nHost: x\r\n\r\n").compare(0, 12, "HTTP/1.1 200") != 0)
        Fail("the service no longer answers");
    return 0;
}
