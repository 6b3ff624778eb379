// The trade side's option and futures tables read from the simulated market:
// months nearest first, strikes in order with each strike's call then put,
// the four partner look-ups, and the strategy packs built from them.
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muTrade/FutOptSymbolArray.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/StrategyPack.h"
#include "outside/simmarket/SimCalendar.h"

#include <gtest/gtest.h>

namespace {

// Uses tables of its own instead of the static ones in CStockMgr2, so a test starts with nothing
// looked up. Month and symbol pointers come out of these tables and are used only inside a test,
// before TearDown cleans the tables and closes the market.
class StrikeMonthTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ZNSimConnect(7, SimUtcMillis(20240614, 10 * 3600000LL))); }
    void TearDown() override
    {
        m_options.Clean();
        m_futures.Clean();
        ZNFini();
    }

    CFutOptSymbolArray m_options;
    CFutOptSymbolArray m_futures;
};

TEST_F(StrikeMonthTest, OptionMonthsComeNearestFirstWithEachStrikesCallThenPut)
{
    CStrikeMonth* pMonth = m_options.LookupFromTargetID("TXO00.TF");
    ASSERT_NE(pMonth, nullptr);
    // A second look-up gives the same pointer, so the product's months are not built again and
    // pointers taken earlier stay good.
    EXPECT_EQ(m_options.LookupFromTargetID("TXO00.TF"), pMonth);
    EXPECT_TRUE(m_options.Contains("TXO00.TF"));
    EXPECT_EQ(pMonth->GetContractUnit(), 50);
    EXPECT_EQ(pMonth->GetUnderlying(), "TXO00.TF");
    ASSERT_EQ(pMonth->GetMonthCount(), 3);
    EXPECT_EQ(pMonth->GetMonth(3), nullptr);
    EXPECT_EQ(pMonth->GetFuturesCount(), 0);
    int nPrevious = 0;
    for (int m = 0; m < 3; ++m) {
        const COptSymbolList* pList = pMonth->GetMonth(m);
        // Joins year and month into one number that sorts by date: December 2024 gives 202412 and
        // January 2025 gives 202501. Starting nPrevious at 0 lets the first month pass.
        const int nYearMonth = pList->GetYear() * 100 + pList->GetMonth();
        EXPECT_GT(nYearMonth, nPrevious);
        nPrevious = nYearMonth;
        EXPECT_EQ(pMonth->GetStrikeListOnMonth(pList->GetYear(), pList->GetMonth()), pList);
        // An even count keeps the i + 1 below inside the list, and more than two entries means at
        // least two strikes, so the ordering check runs for each month.
        ASSERT_EQ(pList->GetCount() % 2, 0);
        ASSERT_GT(pList->GetCount(), 2);
        for (int i = 0; i < pList->GetCount(); i += 2) {
            const CSymbolInfoFutOpt* pCall = pList->GetAt(i);
            const CSymbolInfoFutOpt* pPut = pList->GetAt(i + 1);
            EXPECT_NE(pCall->m_nCallFlag, 0);
            EXPECT_EQ(pPut->m_nCallFlag, 0);
            EXPECT_EQ(pCall->m_strStrike, pPut->m_strStrike);
            EXPECT_EQ(pCall->GetKind(), CSymbolInfoFutOpt::KIND_OPTION);
            EXPECT_EQ(pCall->m_nYear * 100 + pCall->m_nMonth, nYearMonth);
            EXPECT_GT(pCall->m_nExpiry / 100, 0);
            if (i > 0) {
                // Compares the put of the previous strike with this call, index 1 with index 2 in
                // the first case. The strikes are compared as numbers because as text "10000"
                // would sort before "9000".
                EXPECT_LT(CStockMgr2::Str2Dbl(pList->GetAt(i - 1)->m_strStrike), CStockMgr2::Str2Dbl(pCall->m_strStrike));
            }
        }
    }
    EXPECT_EQ(pMonth->GetStrikeListOnMonth(1999, 1), nullptr);
    EXPECT_EQ(m_options.LookupFromTargetID("ZZZ00.TF"), nullptr);
    // The bare product name is not enough; the look-up wants the full target ID.
    EXPECT_EQ(m_options.LookupFromTargetID("TXO"), nullptr);
}

TEST_F(StrikeMonthTest, FuturesContractsComeNearestFirstWithTheirUnits)
{
    // Both products go into one table, FIMTX first, so FITX is looked up while the other's
    // contracts are already there.
    for (auto [pszTarget, nUnit] : {std::pair {"FIMTX00.TF", 50}, std::pair {"FITX00.TF", 200}}) {
        CStrikeMonth* pMonth = m_futures.LookupFromTargetID(pszTarget);
        ASSERT_NE(pMonth, nullptr) << pszTarget;
        EXPECT_EQ(pMonth->GetContractUnit(), nUnit);
        // A futures product fills only the contract list and leaves the month list empty, the
        // reverse of the option product above.
        EXPECT_EQ(pMonth->GetMonthCount(), 0);
        ASSERT_EQ(pMonth->GetFuturesCount(), 2);
        const CSymbolInfoFutOpt* pNear = pMonth->GetFutures(0);
        const CSymbolInfoFutOpt* pNext = pMonth->GetFutures(1);
        EXPECT_EQ(pNear->GetKind(), CSymbolInfoFutOpt::KIND_FUTURES);
        EXPECT_LT(pNear->m_nYear * 100 + pNear->m_nMonth, pNext->m_nYear * 100 + pNext->m_nMonth);
        EXPECT_EQ(pMonth->GetFutures(2), nullptr);
        EXPECT_EQ(m_futures.GetFutOptSymbolInfo(pNear->GetSymbolID()), pNear);
    }
    // "FITX" is a prefix of no FIMTX contract and FIMTX's are not FITX's.
    EXPECT_EQ(m_futures.LookupFromTargetID("FITX00.TF")->GetFutures(0)->m_strProduct, "FITX");
}

TEST_F(StrikeMonthTest, PartnersAreFoundByStrikeValueOrTextInTheMonthOrAnyOfTheList)
{
    CStrikeMonth* pMonth = m_options.LookupFromTargetID("TXO00.TF");
    ASSERT_NE(pMonth, nullptr);
    const COptSymbolList* pNear = pMonth->GetMonth(0);
    // Indexes 2 and 3 are the call and put of the second strike, so a look-up that merely returned
    // the first pair would fail.
    const CSymbolInfoFutOpt* pCall = pNear->GetAt(2);
    const CSymbolInfoFutOpt* pPut = pNear->GetAt(3);
    const double dStrike = CStockMgr2::Str2Dbl(pCall->m_strStrike);
    EXPECT_EQ(pNear->GetOptSymbolInfo(dStrike, pCall->m_nYear, pCall->m_nMonth, 1), pCall);
    EXPECT_EQ(pNear->GetOptSymbolInfo(dStrike, pCall->m_nYear, pCall->m_nMonth, 0), pPut);
    // The strike exists, but the year must match as well.
    EXPECT_EQ(pNear->GetOptSymbolInfo(dStrike, pCall->m_nYear + 1, pCall->m_nMonth, 1), nullptr);
    EXPECT_EQ(pNear->GetOptSymbolInfo(dStrike, 1), pCall);
    // The value has to match a listed strike exactly; the nearest one is not offered in its place.
    EXPECT_EQ(pNear->GetOptSymbolInfo(dStrike + 1, 1), nullptr);
    EXPECT_EQ(pNear->GetOptSymbolInfo(pCall->m_strStrike, pCall->m_nYear, pCall->m_nMonth, 0), pPut);
    // The text is compared whole: "9000" with a "0" added is "90000", not a longer spelling of the
    // same strike.
    EXPECT_EQ(pNear->GetOptSymbolInfo(pCall->m_strStrike + "0", 1), nullptr);
    const COptSymbolList* pFar = pMonth->GetMonth(1);
    // The same strike text searched in the next month's list has to give that month's own series.
    const CSymbolInfoFutOpt* pFarCall = pFar->GetOptSymbolInfo(pCall->m_strStrike, 1);
    ASSERT_NE(pFarCall, nullptr);
    EXPECT_EQ(pFarCall->m_nMonth, pFar->GetMonth());
    EXPECT_EQ(m_options.GetFutOptSymbolInfo(pCall->GetSymbolID()), pCall);
    EXPECT_EQ(m_options.GetStrikeMonth(pCall->GetSymbolID()), pMonth);
    EXPECT_EQ(m_options.GetFutOptSymbolInfo("TXO209912C1.TF"), nullptr);
}

TEST_F(StrikeMonthTest, PacksAreEqualWithTheSameLegsAndSidesInAnyOrder)
{
    const COptSymbolList* pNear = m_options.LookupFromTargetID("TXO00.TF")->GetMonth(0);
    // Two calls on neighbouring strikes, at indexes 0 and 2, since the odd indexes are puts.
    CSymbolInfoFutOpt* a = pNear->GetAt(0);
    CSymbolInfoFutOpt* b = pNear->GetAt(2);
    CStrategyPack farFirst;
    farFirst.AddLeg(b, 'B');
    farFirst.AddLeg(a, 'S');
    CStrategyPack nearFirst;
    nearFirst.AddLeg(a, 'S');
    nearFirst.AddLeg(b, 'B');
    EXPECT_TRUE(farFirst == nearFirst);
    // The same two symbols with their sides swapped, so equality can't rest on the symbols alone.
    CStrategyPack flipped;
    flipped.AddLeg(a, 'B');
    flipped.AddLeg(b, 'S');
    EXPECT_FALSE(farFirst == flipped);
    // Holds the same symbol and side pairs as farFirst but one of them twice, so equality has to
    // take the number of legs into account.
    CStrategyPack twice;
    twice.AddLeg(b, 'B');
    twice.AddLeg(b, 'B');
    twice.AddLeg(a, 'S');
    EXPECT_FALSE(twice == farFirst);
    // The first of the two equal legs is reported. Legs keep the order they were added in, which
    // puts a at index 2, and -1 means not found.
    EXPECT_EQ(twice.FindSymbol(b->GetSymbolID()), 0);
    EXPECT_EQ(twice.FindSymbol(a->GetSymbolID()), 2);
    EXPECT_EQ(twice.FindSymbol("none"), -1);

    // Set before the copy is made, so the check on the stored pack shows that copying carries it
    // along with the legs.
    nearFirst.m_nDefault = 1;
    CStrategyPackVector packs;
    packs.Add(new CStrategyPack(nearFirst));
    EXPECT_EQ(packs[0]->m_nDefault, 1);
    EXPECT_EQ(packs[0]->GetSide(1), 'B');
    // The pack has legs 0 and 1 only; a side asked for past the last leg is 0, as it is for the
    // emptied pack below.
    EXPECT_EQ(packs[0]->GetSide(2), 0);
    twice.RemoveAllLegs();
    EXPECT_EQ(twice.GetLegCount(), 0);
    EXPECT_EQ(twice.GetSide(0), 0);
}

TEST_F(StrikeMonthTest, NumbersAreReadAsTheTablesWriteThem)
{
    EXPECT_EQ(CStockMgr2::Str2Dbl("9000"), 9000.0);
    EXPECT_EQ(CStockMgr2::Str2Dbl("8999.5"), 8999.5);
    // Text without a number and a null pointer both read as 0.0, so a caller can't tell them from
    // a written zero.
    EXPECT_EQ(CStockMgr2::Str2Dbl("x"), 0.0);
    EXPECT_EQ(CStockMgr2::Str2Dbl(nullptr), 0.0);
}

} // namespace
