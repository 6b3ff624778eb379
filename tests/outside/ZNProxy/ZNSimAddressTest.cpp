#include "outside/ZNProxy/ZNProxy.h"

#include <gtest/gtest.h>

namespace {

BOOL ConnectTo(LPCSTR pszHost)
{
    ZNConnectionInfo info {pszHost, pszHost, 0, 0, 0, 30, "ZUL", 0, ""};
    return ZNRTConnect(&info);
}

TEST(ZNSimAddress, OptionsPickTheMarketsStartAndBadAddressesAreRefused)
{
    ASSERT_TRUE(ZNInit(nullptr, "", "ZN", "1"));
    ASSERT_TRUE(ConnectTo("sim:seed=3;start=202406140930;speed=0"));
    EXPECT_EQ(ZNGetServerDate(), 20240614);
    EXPECT_EQ(ZNGetServerTime(), 93000);

    const struct {
        LPCSTR m_pszHost;
        BOOL m_bConnects;
    } cases[] = {
        {"", TRUE},
        {"sim:", TRUE},
        {"sim:speed=2", TRUE},
        {"quote.example.com", FALSE},
        {"sim:seed=x", FALSE},
        {"sim:start=2024", FALSE},
        {"sim:start=202406142561", FALSE},
        {"sim:colour=1", FALSE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConnectTo(c.m_pszHost), c.m_bConnects) << c.m_pszHost;
    // Options given once the market is open wait for the next start.
    EXPECT_EQ(ZNGetServerTime(), 93000);
    ZNFini();
}

} // namespace
