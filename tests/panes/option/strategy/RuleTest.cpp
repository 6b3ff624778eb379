// Strategy rules on the simulated market's index option chain: the rules are
// made by class name, pick their default legs around the index's price and
// list every candidate of a month, marking the one equal to the default.
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muTrade/OptSymbolList.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/SymbolInfoFutOpt.h"
#include "outside/simmarket/SimCalendar.h"
#include "panes/option/strategy/RuleBase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// Connects a simulated market for each test, makes a rule by its runtime class name and compares
// the legs it picks with strikes worked out separately from the near month's list. Make keeps the
// current rule in m_pRule, so making another destroys the one before it. SelectStrikes fills the
// rule's own pack, read through GetPack, while BuildStrategyPack fills a vector the test passes
// in. The option and futures tables are static members of CStockMgr2, so TearDown empties them
// between tests.
class RuleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The date and time are fixed, ten hours given as 36,000,000 milliseconds. A failed assert
        // here skips the test body, but TearDown still runs.
        ASSERT_TRUE(ZNSimConnect(7, SimUtcMillis(20240614, 10 * 3600000LL)));
        ASSERT_NE(StockMgr(), nullptr);
    }
    void TearDown() override
    {
        // The rule goes first because it holds the index's key in the stock manager and its pack
        // refers to symbols of the tables emptied next. The connection is closed last.
        m_pRule.reset();
        CStockMgr2::arrOption.Clean();
        CStockMgr2::arrFutures.Clean();
        ZNFini();
    }

    // The returned pointer is borrowed from m_pRule and dies at the next Make. An unknown class
    // name records a failure and gives null, so callers check the result before using it.
    CRuleBase* Make(LPCSTR pszClass, LPCSTR pszUnderlying = "TXO00.TF")
    {
        CRuntimeClass* pClass = CRuntimeClass::FromName(pszClass);
        EXPECT_NE(pClass, nullptr) << pszClass;
        if (pClass == nullptr)
            return nullptr;
        // The new object is created before reset deletes the old rule, but it gets its underlying
        // only afterwards, so the old rule's hold is gone by then.
        m_pRule.reset(dynamic_cast<CRuleBase*>(pClass->CreateObject()));
        EXPECT_NE(m_pRule, nullptr);
        if (m_pRule != nullptr)
            m_pRule->SetUnderlying(pszUnderlying);
        return m_pRule.get();
    }

    static double Strike(const CSymbolInfoFutOpt* pInfo) { return CStockMgr2::Str2Dbl(pInfo->m_strStrike); }

    // Needs a living rule on the product: the pool gives a null key once the rule holding it is
    // destroyed, as the first test checks.
    double Price() const { return CStockMgr2::GetPriceNow(StockMgr()->GetPoolStockKey("TXO00.TF"), NULL, ""); }

    // Looked up anew on each call and not checked for null, so the product must already be in the
    // option table.
    const COptSymbolList* NearMonth() const { return CStockMgr2::arrOption.LookupFromTargetID("TXO00.TF")->GetMonth(0); }

    // The calls' strikes at or below the price and above it: the floor and the ceiling.
    void FloorAndCeiling(double* pFloor, double* pCeiling) const
    {
        *pFloor = -1;
        *pCeiling = -1;
        const COptSymbolList* pList = NearMonth();
        // The floor is overwritten by each strike that fits, while the ceiling keeps its first, so
        // the strikes must ascend. With 21900, 22000, 22100 and a price of 22040, the floor ends
        // at 22000 and the ceiling at 22100. A strike equal to the price is the floor, and a side
        // without a strike stays -1.
        for (int i = 0; i < pList->GetCount(); ++i) {
            const double d = Strike(pList->GetAt(i));
            if (d <= Price())
                *pFloor = d;
            else if (*pCeiling < 0)
                *pCeiling = d;
        }
    }

    // The rule made and its default legs picked in month 0, beside the
    // floor and ceiling strikes; NULL when either fails.
    CRuleBase* Selected(LPCSTR pszClass, double* pdFloor, double* pdCeiling)
    {
        CRuleBase* pRule = Make(pszClass);
        if (pRule == nullptr)
            return nullptr;
        // Comes after Make, because reading the price depends on the rule's hold on the index.
        FloorAndCeiling(pdFloor, pdCeiling);
        const BOOL bSelected = pRule->SelectStrikes(0);
        EXPECT_TRUE(bSelected) << pszClass;
        return bSelected ? pRule : nullptr;
    }

    // Month 0's candidates, with a gap of 100 when the rule takes one: one a
    // strike but the nFewer the rule cannot fill, and one of them marked.
    void ExpectCandidates(CRuleBase* pRule, int nFewer, LPCSTR pszClass)
    {
        CStrategyPackVector packs;
        // A failed assert returns from this helper only; the calling test goes on with its next
        // case.
        ASSERT_TRUE(pRule->BuildStrategyPack(pRule->UsesStrikeGap() ? 100 : 0, &packs, 0)) << pszClass;
        // The list counts a call and a put for each strike, so half of it is the number of
        // strikes: 40 entries and an nFewer of 1 must give 19 candidates.
        EXPECT_EQ(packs.GetSize(), NearMonth()->GetCount() / 2 - nFewer) << pszClass;
        EXPECT_EQ(Marked(packs), 1) << pszClass;
    }

    // Counts packs and does not sum flags: the comparison adds 1 for whatever non-zero value
    // m_nDefault has.
    static int Marked(const CStrategyPackVector& packs)
    {
        int n = 0;
        for (INT_PTR i = 0; i < packs.GetSize(); ++i)
            n += packs[i]->m_nDefault != 0;
        return n;
    }

    // Owns the rule under test. References taken from its GetPack end with it, too.
    std::unique_ptr<CRuleBase> m_pRule;
};

TEST_F(RuleTest, TheProductIsPricedByItsIndexAndTheBaseAnswersNothing)
{
    // The base class can be made by name as well, and setting its underlying is enough to hold the
    // index's key.
    CRuleBase* pBase = Make("CRuleBase");
    ASSERT_NE(pBase, nullptr);
    EXPECT_GT(Price(), 1000.0);
    EXPECT_EQ(StockMgr()->GetPoolStockKey("TXO00.TF"), StockMgr()->GetPoolStockKey("TXO00.TF"));
    // Stays empty through the refused build, which shows that the base returns FALSE without
    // adding a pack.
    CStrategyPackVector packs;
    EXPECT_FALSE(pBase->UsesStrikeGap());
    EXPECT_FALSE(pBase->SelectStrikes(0));
    EXPECT_FALSE(pBase->BuildStrategyPack(100, &packs, 0));
    EXPECT_EQ(packs.GetSize(), 0);
    // The rule's hold goes with it.
    m_pRule.reset();
    EXPECT_EQ(StockMgr()->GetPoolStockKey("TXO00.TF"), nullptr);
}

TEST_F(RuleTest, DefaultLegsSitAtTheFloorCeilingOrNearestStrike)
{
    double dFloor = 0;
    double dCeiling = 0;
    CRuleBase* pRule = Make("CRule00");
    ASSERT_NE(pRule, nullptr);
    FloorAndCeiling(&dFloor, &dCeiling);
    // FloorAndCeiling leaves -1 for a side it cannot find, so these two asserts make sure the
    // price lies within the month's strikes before legs are compared with them.
    ASSERT_GT(dFloor, 0);
    ASSERT_GT(dCeiling, dFloor);

    ASSERT_TRUE(pRule->SelectStrikes(0));
    ASSERT_EQ(pRule->GetPack().GetLegCount(), 1);
    EXPECT_EQ(Strike(pRule->GetPack().GetLeg(0)), dFloor);
    EXPECT_NE(pRule->GetPack().GetLeg(0)->m_nCallFlag, 0);
    EXPECT_EQ(pRule->GetPack().GetSide(0), 'B');
    EXPECT_NE(pRule->GetPack().m_nDefault, 0);

    pRule = Make("CRule02");
    ASSERT_TRUE(pRule->SelectStrikes(0));
    // Picking again must replace the legs, not append to them; otherwise the count below would be
    // 4.
    ASSERT_TRUE(pRule->SelectStrikes(0));
    ASSERT_EQ(pRule->GetPack().GetLegCount(), 2);
    EXPECT_EQ(Strike(pRule->GetPack().GetLeg(0)), dCeiling);
    EXPECT_EQ(pRule->GetPack().GetSide(0), 'S');
    EXPECT_EQ(Strike(pRule->GetPack().GetLeg(1)), dFloor);
    EXPECT_EQ(pRule->GetPack().GetSide(1), 'B');
    // Index 2 is one past the last leg, and the side asked for there is 0, not an error.
    EXPECT_EQ(pRule->GetPack().GetSide(2), 0);

    pRule = Make("CRule20");
    ASSERT_TRUE(pRule->SelectStrikes(0));
    // A reference into the rule, valid until the next Make.
    const CStrategyPack& pack = pRule->GetPack();
    ASSERT_EQ(pack.GetLegCount(), 2);
    EXPECT_NE(pack.GetLeg(0)->m_nCallFlag, 0);
    EXPECT_EQ(pack.GetLeg(1)->m_nCallFlag, 0);
    EXPECT_EQ(pack.GetLeg(0)->m_strStrike, pack.GetLeg(1)->m_strStrike);
    // Distances are compared in whole points. At 22049.6 between 22000 and 22100 they are 49 and
    // 50, so only 22000 passes; at exactly 22050 both are 50 and either strike is accepted.
    const double dNearest = std::trunc(std::fabs(Price() - Strike(pack.GetLeg(0))));
    EXPECT_LE(dNearest, std::trunc(std::fabs(Price() - dFloor)));
    EXPECT_LE(dNearest, std::trunc(std::fabs(Price() - dCeiling)));
}

TEST_F(RuleTest, CandidatesCoverTheMonthWithTheDefaultMarkedOnce)
{
    // The month's strikes are 100 apart, so nFewer is the gap in steps: a gap of 300 leaves three
    // strikes without a partner.
    const struct {
        const char* pszClass;
        int nGap;
        BOOL bGap;
        int nFewer;
    } cases[] = {
        {"CRule00", 0, FALSE, 0},
        {"CRule02", 100, TRUE, 1},
        {"CRule02", 300, TRUE, 3},
        {"CRule20", 0, FALSE, 0},
    };
    for (const auto& c : cases) {
        CRuleBase* pRule = Make(c.pszClass);
        ASSERT_NE(pRule, nullptr);
        EXPECT_EQ(pRule->UsesStrikeGap(), c.bGap) << c.pszClass;
        CStrategyPackVector packs;
        // SelectStrikes was not called on this rule, so building alone must also settle the
        // default that gets marked.
        ASSERT_TRUE(pRule->BuildStrategyPack(c.nGap, &packs, 0)) << c.pszClass;
        EXPECT_EQ(packs.GetSize(), NearMonth()->GetCount() / 2 - c.nFewer) << c.pszClass << " " << c.nGap;
        const int nMarked = Marked(packs);
        // The default legs of CRule02 sit on neighbouring strikes, 100 apart. No candidate with a
        // gap of 300 can equal them, so none is marked in that case.
        EXPECT_EQ(nMarked, c.nGap <= 100 ? 1 : 0) << c.pszClass << " " << c.nGap;
        for (INT_PTR i = 0; i < packs.GetSize(); ++i) {
            if (packs[i]->m_nDefault != 0) {
                // The count alone would accept a mark on the wrong candidate; this ties it to the
                // rule's own default pack.
                EXPECT_TRUE(*packs[i] == pRule->GetPack()) << c.pszClass;
            }
        }
    }
}

// Each one-month rule's default legs in pack order, as the option type, where
// its strike is (f floor, c ceiling, n nearest to the price) and the side; and
// whether it takes a gap, so that a gap of 100 loses one candidate.
TEST_F(RuleTest, EachOneMonthRuleBuildsItsOwnLegsInOrder)
{
    const struct {
        const char* pszClass;
        const char* pszLegs;
        BOOL bGap;
    } cases[] = {
        {"CRule00", "CfB", FALSE},
        {"CRule01", "PfS", FALSE},
        {"CRule02", "CcS CfB", TRUE},
        {"CRule03", "PfB PcS", TRUE},
        {"CRule04", "CfB PfS", FALSE},
        {"CRule05", "CcB CcB CfS", TRUE},
        {"CRule10", "PcB", FALSE},
        {"CRule11", "CcS", FALSE},
        {"CRule12", "PcB PfS", TRUE},
        {"CRule13", "CcB CfS", TRUE},
        {"CRule14", "CcS PcB", FALSE},
        {"CRule15", "PfB PfB PcS", TRUE},
        {"CRule20", "CnS PnS", FALSE},
        {"CRule21", "CcS PfS", TRUE},
        {"CRule26", "CfB CcS CcS", TRUE},
        {"CRule27", "PcB PfS PfS", TRUE},
        {"CRule30", "CnB PnB", FALSE},
        {"CRule31", "CcB PfB", TRUE},
    };
    for (const auto& c : cases) {
        double dFloor = 0;
        double dCeiling = 0;
        CRuleBase* pRule = Selected(c.pszClass, &dFloor, &dCeiling);
        ASSERT_NE(pRule, nullptr);
        const CStrategyPack& pack = pRule->GetPack();
        const CString strLegs = c.pszLegs;
        // A leg takes three characters and a space, except that the last has no space, hence the
        // added 1: "CcB CcB CfS" is 11 long and gives 12 / 4 = 3. A doubled leg counts as two
        // legs.
        ASSERT_EQ(pack.GetLegCount(), (strLegs.GetLength() + 1) / 4) << c.pszClass;
        for (int i = 0; i < pack.GetLegCount(); ++i) {
            const CSymbolInfoFutOpt* pLeg = pack.GetLeg(i);
            const char cType = strLegs[i * 4];
            const char cWhere = strLegs[i * 4 + 1];
            EXPECT_EQ(pLeg->m_nCallFlag != 0, cType == 'C') << c.pszClass << " leg " << i;
            EXPECT_EQ(pack.GetSide(i), strLegs[i * 4 + 2]) << c.pszClass << " leg " << i;
            // For a nearest strike either neighbour of the price is accepted here; the closer one
            // is checked for CRule20 in the test of the default legs.
            if (cWhere == 'f')
                EXPECT_EQ(Strike(pLeg), dFloor) << c.pszClass << " leg " << i;
            else if (cWhere == 'c')
                EXPECT_EQ(Strike(pLeg), dCeiling) << c.pszClass << " leg " << i;
            else
                EXPECT_TRUE(Strike(pLeg) == dFloor || Strike(pLeg) == dCeiling) << c.pszClass;
        }
        EXPECT_NE(pack.m_nDefault, 0) << c.pszClass;
        EXPECT_EQ(pRule->UsesStrikeGap(), c.bGap) << c.pszClass;
        ExpectCandidates(pRule, c.bGap ? 1 : 0, c.pszClass);
    }
}

// The two-month rules the same way, each leg led by its month (M the month
// at the index, F the one after it).
TEST_F(RuleTest, EachTwoMonthRuleTakesItsLegsFromBothMonths)
{
    const struct {
        const char* pszClass;
        const char* pszLegs;
        BOOL bGap;
    } cases[] = {
        {"CRule06", "FCfB MCcS", TRUE},
        {"CRule07", "FCcB MCfS", TRUE},
        {"CRule08", "FCcB FCcB MCfS", TRUE},
        {"CRule09", "FCcB MCcS", FALSE},
        {"CRule16", "FPcB MPfS", TRUE},
        {"CRule17", "FPfB MPcS", TRUE},
        {"CRule18", "FPfB FPfB MPcS", TRUE},
        {"CRule19", "FPfB MPfS", FALSE},
        {"CRule22", "MCfS FCfB", FALSE},
        {"CRule23", "MPcS FPcB", FALSE},
    };
    CStrikeMonth* pProduct = CStockMgr2::arrOption.LookupFromTargetID("TXO00.TF");
    ASSERT_NE(pProduct, nullptr);
    for (const auto& c : cases) {
        double dFloor = 0;
        double dCeiling = 0;
        CRuleBase* pRule = Selected(c.pszClass, &dFloor, &dCeiling);
        ASSERT_NE(pRule, nullptr);
        const CStrategyPack& pack = pRule->GetPack();
        const CString strLegs = c.pszLegs;
        // With the month letter a leg takes five characters with its space: "FCcB FCcB MCfS" is 14
        // long and gives 15 / 5 = 3.
        ASSERT_EQ(pack.GetLegCount(), (strLegs.GetLength() + 1) / 5) << c.pszClass;
        for (int i = 0; i < pack.GetLegCount(); ++i) {
            const CSymbolInfoFutOpt* pLeg = pack.GetLeg(i);
            const COptSymbolList* pMonth = pProduct->GetMonth(strLegs[i * 5] == 'M' ? 0 : 1);
            EXPECT_EQ(pLeg->m_nMonth, pMonth->GetMonth()) << c.pszClass << " leg " << i;
            EXPECT_EQ(pLeg->m_nCallFlag != 0, strLegs[i * 5 + 1] == 'C') << c.pszClass << " leg " << i;
            // Both strikes were read from the near month, so a leg in the later month must sit on
            // the same strike values.
            EXPECT_EQ(Strike(pLeg), strLegs[i * 5 + 2] == 'f' ? dFloor : dCeiling) << c.pszClass << " leg " << i;
            EXPECT_EQ(pack.GetSide(i), strLegs[i * 5 + 3]) << c.pszClass << " leg " << i;
        }
        EXPECT_EQ(pRule->UsesStrikeGap(), c.bGap) << c.pszClass;
        ExpectCandidates(pRule, c.bGap ? 1 : 0, c.pszClass);
        // Index 1 takes the second and third months; there is no fourth.
        EXPECT_TRUE(pRule->SelectStrikes(1)) << c.pszClass;
        // The whole pack moves on by one month: CRule06 starts with an F leg and lands in month 2,
        // CRule22 starts with M and lands in month 1. This pick replaces the default pack, so it
        // comes after the checks for index 0.
        EXPECT_EQ(pRule->GetPack().GetLeg(0)->m_nMonth, pProduct->GetMonth(strLegs[0] == 'M' ? 1 : 2)->GetMonth());
    }
}

// The butterfly, the condor, the mixed calendar and the two futures rules:
// legs by their strikes' distance from the floor strike, in steps of 100.
TEST_F(RuleTest, WingedCalendarAndFuturesRulesBuildTheirFourOrTwoLegs)
{
    CStrikeMonth* pProduct = CStockMgr2::arrOption.LookupFromTargetID("TXO00.TF");
    CStrikeMonth* pMini = CStockMgr2::arrFutures.LookupFromTargetID("FIMTX00.TF");
    ASSERT_NE(pProduct, nullptr);
    ASSERT_NE(pMini, nullptr);
    const struct {
        const char* pszClass;
        // Each leg: month (M, F or X for the future), type, steps above the floor (a digit, "-" one below), side.
        const char* pszLegs;
        // Equals the width of the legs in steps: CRule25 reaches from one below the floor to two
        // above it, so three strikes cannot start a full set.
        int nFewer;
    } cases[] = {
        {"CRule24", "", 2},
        {"CRule25", "MC0S MC-B MP1S MP2B", 3},
        {"CRule32", "FC1B MC1S FP0B MP0S", 1},
        {"CRule010", "XF0B MC1S", 0},
        {"CRule110", "XF0S MP0S", 0},
    };
    for (const auto& c : cases) {
        double dFloor = 0;
        double dCeiling = 0;
        CRuleBase* pRule = Selected(c.pszClass, &dFloor, &dCeiling);
        ASSERT_NE(pRule, nullptr);
        const CStrategyPack& pack = pRule->GetPack();
        CString strLegs = c.pszLegs;
        if (strLegs.IsEmpty()) {
            // The butterfly's body is the nearest strike, its wings a step off.
            const CString strBody = pack.GetLeg(0)->m_strStrike;
            // Steps count from the floor, so a body on the ceiling moves each leg up by one: 0,
            // -1, 0, 1 becomes 1, 0, 1, 2.
            strLegs = Strike(pack.GetLeg(0)) == dFloor ? "MC0S MC-B MP0S MP1B" : "MC1S MC0B MP1S MP2B";
            EXPECT_EQ(pack.GetLeg(2)->m_strStrike, strBody);
        }
        ASSERT_EQ(pack.GetLegCount(), (strLegs.GetLength() + 1) / 5) << c.pszClass;
        for (int i = 0; i < pack.GetLegCount(); ++i) {
            const CSymbolInfoFutOpt* pLeg = pack.GetLeg(i);
            const char cMonth = strLegs[i * 5];
            if (cMonth == 'X') {
                // Compared by pointer, so the leg must be the futures table's own entry. The type
                // and step characters of an X leg are not read.
                EXPECT_EQ(pLeg, pMini->GetFutures(0)) << c.pszClass;
            } else {
                EXPECT_EQ(pLeg->m_nMonth, pProduct->GetMonth(cMonth == 'M' ? 0 : 1)->GetMonth()) << c.pszClass << " leg " << i;
                EXPECT_EQ(pLeg->m_nCallFlag != 0, strLegs[i * 5 + 1] == 'C') << c.pszClass << " leg " << i;
                // With a floor of 22000, "MC-B" gives -1 and a strike of 21900, and "MP2B" gives 2
                // and 22200.
                const int nSteps = strLegs[i * 5 + 2] == '-' ? -1 : strLegs[i * 5 + 2] - '0';
                EXPECT_EQ(Strike(pLeg), dFloor + 100.0 * nSteps) << c.pszClass << " leg " << i;
            }
            EXPECT_EQ(pack.GetSide(i), strLegs[i * 5 + 3]) << c.pszClass << " leg " << i;
        }
        ExpectCandidates(pRule, c.nFewer, c.pszClass);
    }
    // The futures rules take the next contract on index 1.
    CRuleBase* pRule = Make("CRule010");
    // Make gave a new rule, so this pick does not build on the index 0 pick of the loop.
    ASSERT_TRUE(pRule->SelectStrikes(1));
    EXPECT_EQ(pRule->GetPack().GetLeg(0), pMini->GetFutures(1));
}

TEST_F(RuleTest, AMissingMonthOrProductFailsAndLeavesTheVectorAlone)
{
    CRuleBase* pRule = Make("CRule02");
    CStrategyPackVector packs;
    // The product has three months, so index 2 has no month after it. The pick fails there even
    // for CRule02, whose legs all lie in one month.
    EXPECT_FALSE(pRule->SelectStrikes(2));
    EXPECT_FALSE(pRule->BuildStrategyPack(100, &packs, 2));
    EXPECT_EQ(packs.GetSize(), 0);
    // A gap wider than the month gives no candidate, and still succeeds.
    EXPECT_TRUE(pRule->BuildStrategyPack(100000, &packs, 1));
    EXPECT_EQ(packs.GetSize(), 0);
    COptSymbolList* pNear = NULL;
    COptSymbolList* pFar = NULL;
    // Index 1 is the last that has both a near and a far month, and the two must be different
    // lists.
    EXPECT_TRUE(pRule->GetMonthLists(1, &pNear, &pFar));
    EXPECT_NE(pNear, pFar);
    // A null out pointer makes the call return FALSE.
    EXPECT_FALSE(pRule->GetMonthLists(1, NULL, &pFar));

    // Setting an unknown product does not fail in Make; it shows only when strikes are picked or
    // candidates built.
    pRule = Make("CRule00", "ZZZ00.TF");
    EXPECT_FALSE(pRule->SelectStrikes(0));
    EXPECT_FALSE(pRule->BuildStrategyPack(0, &packs, 0));
    EXPECT_EQ(packs.GetSize(), 0);
    // The failed pick leaves no partial legs in the rule's own pack either.
    EXPECT_EQ(pRule->GetPack().GetLegCount(), 0);
}

} // namespace
