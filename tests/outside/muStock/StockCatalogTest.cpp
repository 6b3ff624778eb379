#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muStock/StockCatalog.h"
#include "outside/simmarket/SimCalendar.h"
#include "platform/core/Clock.h"
#include "platform/test/ProgramFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

class StockCatalogTest : public zultest::CProgramFolderTest {};

// On a Sunday the market takes Friday's session: a listing made before the
// quote server runs is already Friday's, so the server's start reads no other.
TEST_F(StockCatalogTest, AClosedDaysListingIsReadOnceForTheDayTheMarketTakes)
{
    std::ofstream(File("mu.ini")) << "[SimMarket]\nClock=session\nSpeed=0\n";
    CProcessClock::SetWall(SimUtcMillis(20240107, 10 * 3600000LL) * 1000);
    CStockCatalog& catalog = CStockCatalog::Instance();
    catalog.Free();
    const int nReads = catalog.GetReadCount();
    ASSERT_TRUE(catalog.Load());
    EXPECT_EQ(catalog.GetDate(), 20240105);
    ASSERT_TRUE(ZNInit(nullptr, "", "ZN", "1"));
    EXPECT_EQ(ZNGetServerDate(), 20240105);
    EXPECT_TRUE(catalog.Refresh());
    EXPECT_EQ(catalog.GetReadCount(), nReads + 1);
    ZNFini();
    catalog.Free();
    CProcessClock::SetWall(SimUtcMillis(20240102, 9 * 3600000LL) * 1000);
}

} // namespace
