#include "outside/MUSProxy/MUSObj.h"
#include "tests/quotedata/StockMgrOverMarket.h"

#include <gtest/gtest.h>

#include <mutex>

namespace {

class StockMgrVexInfoTest : public CStockMgrOverMarketTest {
protected:
    void StartSession()
    {
        CMUSSession& session = CMUSSession::Get();
        std::lock_guard<std::mutex> guard(session.m_lock);
        session.StartSession("u1");
    }
    void TearDown() override
    {
        MUSSimSetQueryServer(NULL, MUS_SIM_VEX_MODE);
        {
            CMUSSession& session = CMUSSession::Get();
            std::lock_guard<std::mutex> guard(session.m_lock);
            session.EndSession();
        }
        CStockMgrOverMarketTest::TearDown();
    }
};

} // namespace

// The query server's ID for type 0 is its branch; any other type names the
// entry of that market type, and a type without an entry gives nothing.
TEST_F(StockMgrVexInfoTest, TheIDIsTheBranchOrTheEntryOfTheType)
{
    CString strID = "stale";
    CString strName;
    EXPECT_FALSE(m_pStockMgr->GetVexInfo(strID, strName, 1, TRUE)) << "no login";
    EXPECT_EQ(strID, "stale");
    StartSession();
    const struct {
        int nType;
        BOOL bFound;
        const char* pszID;
    } cases[] = {{0, TRUE, "9800"}, {1, TRUE, "RPT"}, {2, TRUE, "RPTF"}, {4, FALSE, ""}};
    for (const auto& c : cases) {
        strID = "stale";
        EXPECT_EQ(m_pStockMgr->GetVexInfo(strID, strName, c.nType, TRUE), c.bFound) << c.nType;
        EXPECT_EQ(strID, c.pszID) << c.nType;
        EXPECT_EQ(strName, "u1");
    }
    // An edition without trading is named no query server and no entries.
    MUSSimSetQueryServer(NULL, 0);
    EXPECT_FALSE(m_pStockMgr->GetVexInfo(strID, strName, 1, TRUE));
    EXPECT_TRUE(strID.IsEmpty());
}
