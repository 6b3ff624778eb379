// What the strategy calculator reads of the trade side's pooled keys on the
// simulated market: days to expiry, the two volatilities, the rate, the
// pool's holds of a key and the price by symbol.
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muStock/StockKey.h"
#include "outside/muTrade/OptSymbolList.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/SymbolInfoFutOpt.h"
#include "outside/simmarket/SimCalendar.h"

#include <gtest/gtest.h>

namespace {

// Runs each test on a simulated market connected at a fixed date and time, so day counts come out
// the same on every run. The key pool and the two symbol tables are shared by the whole process,
// so TearDown gives back the holds noted in m_held and empties the tables before it ends the
// connection.
class StockMgr2OptionTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ZNSimConnect(7, SimUtcMillis(20240614, 10 * 3600000LL))); }
    void TearDown() override
    {
        StockMgr()->ReclaimPoolStockKey(m_held);
        CStockMgr2::arrOption.Clean();
        CStockMgr2::arrFutures.Clean();
        ZNFini();
    }

    // Notes one entry per hold, repeats included: holding a symbol twice puts it in m_held twice,
    // and the reclaim in TearDown then lets go of both.
    CStockKey* Hold(LPCTSTR lpszSymbol)
    {
        EXPECT_TRUE(StockMgr()->AddPoolStockKey(lpszSymbol, 0)) << lpszSymbol;
        m_held.push_back(lpszSymbol);
        return StockMgr()->GetPoolStockKey(lpszSymbol);
    }

    std::vector<CString> m_held;
};

TEST_F(StockMgr2OptionTest, AnOptionKeyCountsItsCalendarDaysAndCarriesTheMarketsVolatility)
{
    const CSymbolInfoFutOpt* pCall = CStockMgr2::arrOption.LookupFromTargetID("TXO00.TF")->GetMonth(0)->GetAt(0);
    ASSERT_NE(pCall, nullptr);
    CStockKey* pKey = Hold(pCall->GetSymbolID());
    ASSERT_NE(pKey, nullptr);
    // Both dates are taken at midnight, so the difference divides evenly: an expiry on 20240619
    // would give 5 days.
    const LONGLONG nDays = (SimUtcMillis(pCall->m_nExpiry, 0) - SimUtcMillis(20240614, 0)) / 86400000LL;
    EXPECT_GT(nDays, 0);
    EXPECT_EQ(CStockMgr2::RemainDay(pKey), nDays);
    // A series carries the surface's volatility at its strike, about the product's.
    EXPECT_DOUBLE_EQ(CStockMgr2::StkFieldDouble(pKey, 219), pKey->GetVolatility() / 10000.0);
    // Fields 219 and 185 carry the same volatility in two scales: a stored 1800 reads as 0.18 in
    // the first and as 18.0 in the second.
    EXPECT_DOUBLE_EQ(CStockMgr2::StkFieldDouble(pKey, 185), pKey->GetVolatility() / 100.0);
    EXPECT_NEAR(CStockMgr2::StkFieldDouble(pKey, 219), 0.18, 0.06);

    // The product is priced by its index, which has no expiry; its options'
    // volatility is the product's.
    CStockKey* pIndex = Hold("TXO00.TF");
    ASSERT_NE(pIndex, nullptr);
    EXPECT_EQ(CStockMgr2::RemainDay(pIndex), 0);
    EXPECT_DOUBLE_EQ(CStockMgr2::StkFieldDouble(pIndex, 185), 18.0);
    EXPECT_DOUBLE_EQ(CStockMgr2::StkFieldDouble(pIndex, 219), pIndex->GetVolatility() / 10000.0);
    EXPECT_DOUBLE_EQ(CStockMgr2::StkFieldDouble(pIndex, 6), pIndex->GetField(6));
    // A null key gives the lowest 32-bit integer as a double, which can't be mistaken for a real
    // volatility, while the day count of a null key is plainly 0.
    EXPECT_DOUBLE_EQ(CStockMgr2::StkFieldDouble(NULL, 185), -2147483648.0);
    EXPECT_EQ(CStockMgr2::RemainDay(NULL), 0);

    EXPECT_DOUBLE_EQ(CStockMgr2::GetRisklessRData(), 0.01);
    EXPECT_DOUBLE_EQ(CStockMgr2::GetOptionDPS("TXO", pCall->m_nYear, pCall->m_nMonth), 0.0);
}

TEST_F(StockMgr2OptionTest, TheRefCountSumsEveryHoldOfAKeyAndThePriceComesBySymbol)
{
    CStockKey* pIndex = Hold("TXO00.TF");
    Hold("TXO00.TF");
    // Two symbols lead to one key here, so its count adds up the holds under both: two for
    // TXO00.TF and one for TSE.TW make 3.
    ASSERT_EQ(Hold("TSE.TW"), pIndex);
    EXPECT_EQ(StockMgr()->GetStockKeyRefCount(pIndex), 3);
    StockMgr()->DelPoolStockKey("TXO00.TF");
    // One hold was let go directly, so its entry must leave m_held too, or TearDown would release
    // it a second time.
    m_held.erase(m_held.begin());
    EXPECT_EQ(StockMgr()->GetStockKeyRefCount(pIndex), 2);
    EXPECT_EQ(StockMgr()->GetStockKeyRefCount(NULL), 0);

    CString strText;
    const double dPrice = StockMgr()->GetPriceNow("TXO00.TF", &strText);
    CString strExpected;
    EXPECT_GT(dPrice, 0);
    EXPECT_DOUBLE_EQ(dPrice, CStockMgr2::GetPriceNow(pIndex, &strExpected, ""));
    EXPECT_EQ(strText, strExpected);
    // The old text shows that a symbol not in the pool clears the output as well as returning 0.
    strText = "x";
    EXPECT_EQ(StockMgr()->GetPriceNow("2330.TW", &strText), 0.0);
    EXPECT_EQ(strText, "");
}

TEST_F(StockMgr2OptionTest, AViewsReclaimedHoldsLetGoOnceEachAndTheLastDropsTheKey)
{
    CStockKey* pIndex = Hold("TXO00.TF");
    std::vector<CString> view;
    // These holds bypass Hold and stay out of m_held, because the view's own list is what gets
    // reclaimed.
    for (LPCTSTR lpszSymbol : {"TXO00.TF", "TSE.TW"}) {
        ASSERT_TRUE(StockMgr()->AddPoolStockKey(lpszSymbol, 0));
        view.push_back(lpszSymbol);
    }
    ASSERT_EQ(StockMgr()->GetStockKeyRefCount(pIndex), 3);
    StockMgr()->ReclaimPoolStockKey(view);
    EXPECT_TRUE(view.empty());
    EXPECT_EQ(StockMgr()->GetStockKeyRefCount(pIndex), 1) << "the other holder keeps its key";
    EXPECT_EQ(StockMgr()->GetPoolStockKey("TSE.TW"), nullptr);
    StockMgr()->ReclaimPoolStockKey(m_held);
    EXPECT_EQ(StockMgr()->GetPoolStockKey("TXO00.TF"), nullptr) << "the last hold took the key";
}

} // namespace
