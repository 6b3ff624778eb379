// The memory of the service program after large bodies, read from /proc.
#include "brokersim/BrokerSimLimits.h"
#include "brokersim/BrokerSimProcess.h"

#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// What the service may still hold once the bodies are answered, as
// docs/ARCHITECTURE.md states it.
const size_t kBound = 64u * 1024 * 1024;

// The address checker keeps what was freed in a quarantine before it gives it
// back, and how much of it is still held at the end varies from run to run;
// the service under test is started without one.
class CNoQuarantine {
public:
    CNoQuarantine()
    {
        const char* pszOld = getenv("ASAN_OPTIONS");
        m_bHadOld = pszOld != nullptr;
        m_old = m_bHadOld ? pszOld : "";
#if defined(__SANITIZE_ADDRESS__)
        setenv("ASAN_OPTIONS", (m_old.empty() ? "" : m_old + ":").append("quarantine_size_mb=0").c_str(), 1);
#endif
    }
    ~CNoQuarantine()
    {
        if (m_bHadOld)
            setenv("ASAN_OPTIONS", m_old.c_str(), 1);
        else
            unsetenv("ASAN_OPTIONS");
    }
    CNoQuarantine(const CNoQuarantine&) = delete;
    CNoQuarantine& operator=(const CNoQuarantine&) = delete;

private:
    bool m_bHadOld = false;
    std::string m_old;
};

// The client writes without MSG_NOSIGNAL: a body the service refuses part way
// must fail its post, not end the test program.
class CPipeSignalIgnored {
public:
    CPipeSignalIgnored()
    {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGPIPE, &ignore, &m_old);
    }
    ~CPipeSignalIgnored() { sigaction(SIGPIPE, &m_old, nullptr); }
    CPipeSignalIgnored(const CPipeSignalIgnored&) = delete;
    CPipeSignalIgnored& operator=(const CPipeSignalIgnored&) = delete;

private:
    struct sigaction m_old {};
};

// The resident memory of the process, in bytes; 0 when it cannot be read.
size_t ResidentBytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, 6, "VmRSS:") == 0)
            return std::stoul(line.substr(6)) * 1024;
    return 0;
}

} // namespace

// Order posts of bodies at their bound, with no account proven, four at a
// time, 400 MB in all: once they are answered the service holds little more
// than it held before them.
TEST(BrokerSimMemoryTest, LargeBodiesAreGivenBackOnceAnswered)
{
    zultest::CTempFolder folder;
    CPipeSignalIgnored pipeSignalIgnored;
    CBrokerSimProcess service;
    {
        CNoQuarantine noQuarantine;
        ASSERT_TRUE(service.Start(CBrokerSimProcess::BesideThisProgram(), { "--store", folder.File("SimBroker.db") }));
    }
    const std::string body = "u0=&p0=" + std::string(CBrokerSimLimits().nMaxBody - 7, 'x');
    auto post = [&](const std::string& page, const std::string& form) {
        httplib::Client client("127.0.0.1", service.GetPort());
        client.set_read_timeout(60, 0);
        client.set_keep_alive(false);
        httplib::Result result = client.Post(("/ts/" + page).c_str(), form, "application/x-www-form-urlencoded");
        return result ? result->status : 0;
    };
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(post("eOrder.aspx", "u0="), 200);
    const size_t nBefore = ResidentBytes(service.GetPid());
    ASSERT_GT(nBefore, 0u);
    const int kRounds = 6;
    const int kAtOnce = 4;
    for (int round = 0; round < kRounds; ++round) {
        std::vector<std::thread> clients;
        std::vector<int> statuses(kAtOnce);
        for (int i = 0; i < kAtOnce; ++i)
            clients.emplace_back([&, i] { statuses[static_cast<size_t>(i)] = post("eOrder.aspx", body); });
        for (std::thread& client : clients)
            client.join();
        for (int status : statuses)
            EXPECT_EQ(status, 200);
    }
    const size_t nAfter = ResidentBytes(service.GetPid());
    EXPECT_LT(nAfter, nBefore + kBound) << "before " << nBefore / 1024 / 1024 << " MB, after "
                                        << nAfter / 1024 / 1024 << " MB";
}
