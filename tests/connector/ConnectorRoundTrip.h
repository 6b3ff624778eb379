// The connector as the proxy drives it: dlopen of libtsKOR.so, GetTSObject,
// Init with a TSInitData pointing at the brokerage test service.
#pragma once

#include "brokersim/BrokerSim.h"
#include "outside/ZKProxy2/include/TSGateway.h"
#include "platform/kernel/AppPaths.h"
#include "platform/test/TempFolder.h"
#include "tests/connector/ConnectorTestKeys.h"
#include "tests/connector/OrderTestRows.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

namespace conntest {

inline std::string LibraryPath()
{
    char exe[PATH_MAX] = {};
    ssize_t n = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
    std::string path(exe, n > 0 ? static_cast<size_t>(n) : 0);
    return path.substr(0, path.rfind('/')) + "/../lib/libtsKOR.so";
}

inline std::string Reply(const char* rows)
{
    return ReplyOf(rows).GetString();
}

// Names in the order given, skipping the others the client adds.
inline bool InOrder(const std::vector<std::string>& names, const std::vector<std::string>& wanted)
{
    size_t next = 0;
    for (const auto& name : names)
        if (next < wanted.size() && name == wanted[next])
            ++next;
    return next == wanted.size();
}

class CConnectorRoundTrip : public testing::Test {
protected:
    explicit CConnectorRoundTrip(int nCapabilities) : m_nCapabilities(nCapabilities) {}

    void SetUp() override
    {
        setenv("ZUL_HOME", m_home.Path().c_str(), 1);
        ZulResetAppPaths();
        mkdir(m_home.File("Config").c_str(), 0700);
        m_ca = m_home.File("ca.pem");
        WriteKeys(m_home.File("Config/tsKOR.keys"), "CAFile=" + m_ca + "\n");

        m_hLibrary = dlopen(LibraryPath().c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(m_hLibrary, nullptr) << dlerror();
        auto getObject = reinterpret_cast<GETTSOBJECT>(dlsym(m_hLibrary, "GetTSObject"));
        ASSERT_NE(getObject, nullptr);
        ASSERT_EQ(getObject(&m_pGateway), 1);
        m_pGateway->SetCapabilities(m_nCapabilities);
    }

    void TearDown() override
    {
        if (m_pGateway != nullptr)
            m_pGateway->Term();
        m_sim.Stop();
        if (m_hLibrary != nullptr)
            dlclose(m_hLibrary);
        unsetenv("ZUL_HOME");
        ZulResetAppPaths();
    }

    void StartService(CBrokerSim::Tls tls, int nEncrypt)
    {
        ASSERT_TRUE(m_sim.Start(tls));
        std::vector<std::string> lines;
        for (int i = 0; i < 32; ++i)
            lines.push_back(KeyLine(i));
        m_sim.SetKeyLines(lines);
        m_sim.SetAccountSecrets(PasswordKey(), CheckSalt());
        // As the service a person runs: the connector's own requests prove their accounts.
        m_sim.SetAccountBinding(true);
        if (tls == CBrokerSim::TlsTrusted) {
            ASSERT_TRUE(m_sim.WriteCaPem(m_ca));
        }
        Init(m_sim.GetBaseUrl(), nEncrypt);
    }

    // settings: further TSInitData elements.
    void Init(const std::string& server, int nEncrypt, const std::string& settings = std::string())
    {
        std::string init = "<TSInitData><StockServer>" + server + "</StockServer><Encrypt>" + std::to_string(nEncrypt)
            + "</Encrypt><TradeHttpTimeout>5</TradeHttpTimeout>" + settings + "</TSInitData>";
        ASSERT_EQ(m_pGateway->Init(init.c_str()), 1);
    }

    static TSAccount Account()
    {
        TSAccount account;
        account.m_strAccount = "9801234";
        account.m_strBranch = "9A95";
        account.m_strPassword = "pw1234";
        account.m_strUserId = "A123456789";
        return account;
    }

    zultest::CTempFolder m_home;
    std::string m_ca;
    CBrokerSim m_sim;
    void* m_hLibrary = nullptr;
    ITSGateway* m_pGateway = nullptr;
    int m_nCapabilities;
};

} // namespace conntest
