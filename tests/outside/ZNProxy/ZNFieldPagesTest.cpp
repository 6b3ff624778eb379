// A Taiwan stock's field page over the simulated market.
#include "outside/ZNProxy/ZNFieldPages.h"

#include "tests/outside/ZNProxy/ZNSessionDesktop.h"

#include <string>

namespace {

class ZNFieldPagesTest : public CZNSessionDesktop {
protected:
    static std::string Field(const char* pszSymbol, int nField)
    {
        char record[ZN_FIELDPAGE_RECORD] = {};
        EXPECT_EQ(ZNReadFieldPage(ZNFieldPageID(pszSymbol), nField, 1, record), ZN_FIELDPAGE_RECORD) << pszSymbol;
        return record;
    }
};

} // namespace

// A stock whose listing names no industry takes the one of the industry index
// it belongs to, as its company profile does.
TEST_F(ZNFieldPagesTest, TheIndustryIsTheProfilesIndustry)
{
    EXPECT_EQ(Field("2317.TW", 1), "2317.TW");
    EXPECT_EQ(Field("2317.TW", 2), "電子");
    EXPECT_EQ(ZNFieldPageID("0050.TW"), -1) << "a fund has no field page";
}

// Before the day's first trade the price and its change are dashes.
TEST_F(ZNFieldPagesTest, BeforeTheFirstTradeThePriceAndItsChangeAreDashes)
{
    ZNSFini();
    ZNFini();
    ZNSimConfigure(7, SimUtcMillis(kDay, 8 * 3600 * 1000LL), 0);
    ASSERT_TRUE(ZNInit(nullptr, "", "ZN", "1"));
    ASSERT_TRUE(ZNSInit(m_hWnd, 1, "ZUL", "1", 3));
    ZNConnectionInfo info {"sim:", "sim:", 0, 0, 0, 30, "ZUL", 0, ""};
    ASSERT_TRUE(ZNRTConnect(&info));
    EXPECT_EQ(Field("2317.TW", 4), "--");
    EXPECT_EQ(Field("2317.TW", 5), "--");
}
