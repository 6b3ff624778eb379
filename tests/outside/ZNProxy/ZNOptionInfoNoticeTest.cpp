// Kind 11 over the simulated market: the option information tables follow
// the underlyings' trades, told once a server minute at most.
#include "outside/ZNProxy/ZNOptionInfoNotice.h"
#include "tests/outside/ZNProxy/ZNSessionDesktop.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

class ZNOptionInfoNoticeTest : public CZNSessionDesktop {
protected:
    // The information tables told of since the last call, in order.
    std::vector<short> Tables()
    {
        std::vector<short> tables;
        TakeNotices([&](int kind, const BYTE* record) {
            short nTable = 0;
            memcpy(&nTable, record, sizeof nTable);
            if (kind == ZNS_InfoDataChange)
                tables.push_back(nTable);
        });
        return tables;
    }
};

} // namespace

TEST_F(ZNOptionInfoNoticeTest, TheOptionTablesAreToldOfOnceAMinuteWhileTheUnderlyingTrades)
{
    ZNSimAdvance(20000);
    EXPECT_TRUE(Tables().empty()) << "the same minute";
    ZNSimAdvance(15000);
    EXPECT_EQ(Tables(), (std::vector<short>{ZN_INFO_OPTION_FIGURES, ZN_INFO_OPTION_VOLATILITY}));
    ZNSimAdvance(1000);
    EXPECT_TRUE(Tables().empty());
}
