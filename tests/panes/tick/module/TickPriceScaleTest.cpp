// The module chart's price range: fitted to round percentages of the
// reference, widened for same-day benchmarks, kept to the limits.
#include "panes/tick/module/TickPriceScale.h"

#include "tests/panes/tick/module/ModuleChartDesktop.h"

namespace {

// Prices are raw integers: with two decimals 4000 stands for 40.00. The tests fill tables with
// trades, let a scale fit its range to them and compare the high and the low.
class TickPriceScaleTest : public CTickPaneDesktop {
protected:
    // A table on a symbol's attributes, its date and reference given.
    CTableKey* Table(const char* pszSymbol, int nRef, int nDate = 20240614)
    {
        // The real key serves only to supply the symbol's attributes. It is deleted as soon as the
        // table is built, so the table may not depend on it afterwards.
        CStockKey* pReal = NULL;
        if (!m_pStockMgr->CreateStockKey(pszSymbol, &pReal, TRUE))
            return NULL;
        // The vector holds pointers, so a table stays at its address while further tables are
        // added, and the returned pointer is good until the test ends.
        m_tables.push_back(std::make_unique<CTableKey>(pReal));
        delete pReal;
        CTableKey* pKey = m_tables.back().get();
        pKey->m_fields[MU_FIELD_REF] = nRef;
        pKey->m_fields[MU_FIELD_DATE] = nDate;
        return pKey;
    }
    // bWindow asks through the window's entry point.
    BOOL Range(CStockKey* pKey, int* pHigh, int* pLow, CPtrArray* pBenchmarks = nullptr, BOOL bWindow = FALSE,
        BOOL* pbChanged = nullptr)
    {
        // A new scale for each call, so no earlier range influences the result or the changed
        // flag.
        CTickPriceScale scale;
        scale.Attach(pKey, &m_data);
        BOOL bChanged = FALSE;
        const BOOL bResult = bWindow ? scale.Update(&bChanged, pBenchmarks, nullptr)
                                     : scale.UpdateRange(&bChanged, pBenchmarks);
        if (pbChanged != nullptr)
            *pbChanged = bChanged;
        // GetRange fills the high first, then the low.
        int anRange[2] = {0, 0};
        scale.GetRange(anRange);
        *pHigh = anRange[0];
        *pLow = anRange[1];
        return bResult;
    }

    CTickModeData m_data;
    std::vector<std::unique_ptr<CTableKey>> m_tables;
};

TEST_F(TickPriceScaleTest, TheRangeSnapsToRoundPercentages)
{
    m_data.SetYScale(1);
    // 2330.TW's prices below 50.00 step by 0.05; 40.00 is the reference.
    CTableKey* pTrades = Table("2330.TW", 4000);
    // 3960 is 1 % below the reference and 4060 is 1.5 % above. The larger move decides and is
    // rounded up to 2 %, which is 80 either side: 4080 and 3920.
    for (int p : {3960, 4060, 4010})
        pTrades->Add(36000, p);
    // Without trades the range is half a percent of 4000, 20 either side.
    CTableKey* pQuiet = Table("2330.TW", 4000);
    CTableKey* pLimited = Table("2330.TW", 4000);
    // The same trades with limits. 4050 lies below the fitted top of 4080 and cuts it, while 3700
    // lies below the fitted bottom of 3920 and changes nothing.
    pLimited->m_rows = pTrades->m_rows;
    pLimited->m_fields[MU_FIELD_LIMITUP] = 4050;
    pLimited->m_fields[MU_FIELD_LIMITDOWN] = 3700;
    // An index moving 7 %: the symmetric steps.
    CTableKey* pIndex = Table("HSI.HK", 500000);
    // 35000 above 500000 is 7 %, which goes up to 10 %, or 50000 either side. The low moves as far
    // as the high although no trade lies below the reference.
    pIndex->Add(36000, 535000);
    const struct {
        const char* pszCase;
        CStockKey* pKey;
        int nHigh;
        int nLow;
    } cases[] = {
        {"trades 39.60 to 40.60: the 2 % entry", pTrades, 4080, 3920},
        {"no trades: half a percent", pQuiet, 4020, 3980},
        {"the upper limit caps the top", pLimited, 4050, 3920},
        {"an index: the 10 % entry", pIndex, 550000, 450000},
    };
    for (const auto& c : cases) {
        int nHigh = 0;
        int nLow = 0;
        EXPECT_TRUE(Range(c.pKey, &nHigh, &nLow)) << c.pszCase;
        EXPECT_EQ(nHigh, c.nHigh) << c.pszCase;
        EXPECT_EQ(nLow, c.nLow) << c.pszCase;
    }
    CTickPriceScale bare;
    // Starts as TRUE, so the check below shows that the failing call resets the flag.
    BOOL bChanged = TRUE;
    EXPECT_FALSE(bare.UpdateRange(&bChanged, nullptr));
    EXPECT_FALSE(bChanged);
}

TEST_F(TickPriceScaleTest, SameDayBenchmarksWidenTheRange)
{
    m_data.SetYScale(1);
    CTableKey* pKey = Table("2330.TW", 4000);
    // A quarter of a percent above the reference, so this trade alone gives the half percent range
    // with its top at 4020.
    pKey->Add(36000, 4010);
    // Up 10 % on its own reference: 44.00 on the chart's.
    CTableKey* pSameDay = Table("HSI.HK", 100000);
    pSameDay->Add(36000, 110000);
    // Its move of 30 % would be 5200 on the chart's reference. A top that stays at 4020 shows that
    // the other date keeps it out.
    CTableKey* pOtherDay = Table("HSI.HK", 100000, 20240613);
    pOtherDay->Add(36000, 130000);
    CPtrArray benchmarks;
    // A null entry in the list has to be passed over.
    benchmarks.Add(nullptr);
    benchmarks.Add(pOtherDay);
    int nHigh = 0;
    int nLow = 0;
    ASSERT_TRUE(Range(pKey, &nHigh, &nLow, &benchmarks));
    EXPECT_EQ(nHigh, 4020) << "another day's benchmark is no part of the range";
    benchmarks.Add(pSameDay);
    ASSERT_TRUE(Range(pKey, &nHigh, &nLow, &benchmarks));
    // 4600 and 3400 are 15 % either side of 4000: a benchmark that reaches exactly 10 % gets a
    // range beyond 10 %.
    EXPECT_EQ(nHigh, 4600);
    EXPECT_EQ(nLow, 3400);
}

TEST_F(TickPriceScaleTest, TheWindowsEntryPointGivesTheSameRange)
{
    m_data.SetYScale(1);
    CTableKey* pTrades = Table("2330.TW", 4000);
    pTrades->Add(36000, 4060);
    CPtrArray benchmarks;
    // The array only borrows the table, which m_tables owns, so it is not cleared at the end.
    benchmarks.Add(Table("HSI.HK", 100000));
    static_cast<CTableKey*>(benchmarks.GetAt(0))->Add(36000, 110000);
    const struct {
        CStockKey* pKey;
        CPtrArray* pBenchmarks;
    } cases[] = {{nullptr, nullptr}, {pTrades, nullptr}, {pTrades, &benchmarks}};
    for (const auto& c : cases) {
        int anRange[2][2] = {};
        // The flags start out different, so they can be equal afterwards only if Range has written
        // them.
        BOOL abChanged[2] = {FALSE, TRUE};
        // With a null key both entry points must fail alike and leave the same range.
        const BOOL bByRange = Range(c.pKey, &anRange[0][0], &anRange[0][1], c.pBenchmarks, FALSE, &abChanged[0]);
        EXPECT_EQ(Range(c.pKey, &anRange[1][0], &anRange[1][1], c.pBenchmarks, TRUE, &abChanged[1]), bByRange);
        EXPECT_EQ(abChanged[1], abChanged[0]);
        EXPECT_EQ(anRange[1][0], anRange[0][0]);
        EXPECT_EQ(anRange[1][1], anRange[0][1]);
    }
}

// A cursor's price between two of the symbol's shows one digit more, a whole price its own text.
TEST_F(TickPriceScaleTest, APriceValueShowsTheFinerDigitOnlyWhenItTellsMore)
{
    CTableKey* pKey = Table("2330.TW", 4000);
    // The expected texts rest on two decimals: whole raw units show two digits and fractions show
    // three.
    ASSERT_EQ(pKey->GetDecimalPt(), 2);
    CTickPriceScale scale;
    scale.Attach(pKey, &m_data);
    // 4000.4 raw units are 40.004. 3999.96 is 39.9996, which rounds to 40.000 at three digits; the
    // third digit stays because the value is not a whole unit.
    const struct {
        double dPrice;
        const char* pszText;
    } cases[] = {{4000.0, "40.00"}, {4000.4, "40.004"}, {3999.96, "40.000"}, {6000.0, "60.00"}};
    for (const auto& c : cases) {
        CString strText;
        scale.FormatPriceValue(c.dPrice, &strText);
        EXPECT_EQ(strText, c.pszText) << c.dPrice;
    }
    CTickPriceScale bare;
    // A preset text shows that the call without a key leaves the string alone.
    CString strText = "kept";
    bare.FormatPriceValue(4000.4, &strText);
    EXPECT_EQ(strText, "kept") << "no text without a key";
}

// A symbol whose price rule gives no step: one raw unit, never a division by zero.
TEST_F(TickPriceScaleTest, APriceRuleWithoutStepsStepsByOneUnit)
{
    CStockKey* pReal = NULL;
    ASSERT_TRUE(m_pStockMgr->CreateStockKey("2330.TW", &pReal, TRUE));
    // Copied before the key is deleted, since the copy is changed and given to a table of its own.
    BaseAttr attr = pReal->GetBaseAttr();
    delete pReal;
    strncpy(attr.m_info.m_szCode, "ZZZZ.XX", sizeof(attr.m_info.m_szCode) - 1);
    attr.m_nSpreadRule = -1;
    CTableKey key(nullptr);
    key.SetAttr(attr);
    // Makes sure the symbol really has no step. Otherwise the fit below would not reach the case
    // under test.
    ASSERT_EQ(key.FindSpread(4000), 0);
    key.m_fields[MU_FIELD_REF] = 4000;
    key.Add(36000, 4001);
    CTickPriceScale scale;
    scale.Attach(&key, &m_data);
    // Both values go in as the range of the trades and come back as the fitted range.
    int nHigh = 4001;
    int nLow = 4000;
    EXPECT_TRUE(scale.FitTickRange(4000, &nHigh, &nLow));
    EXPECT_GT(nHigh, 4000);
    // Only the symmetry around the reference is checked, not a certain width.
    EXPECT_EQ(nHigh - 4000, 4000 - nLow);
}

} // namespace
