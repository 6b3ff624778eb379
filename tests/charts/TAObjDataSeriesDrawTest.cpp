// The data-series indicators drawn as sub-charts over the simulated market's
// series: each id on a symbol that has its series, through the chart's data
// sets and passes.
#include "charts/TAObj.h"

#include "charts/indicators/TAIndicator.h"
#include "charts/settings/KChartModeData.h"
#include "charts/settings/SubChartParam.h"
#include "outside/simmarket/SimMarket.h"
#include "panes/tick/TADataSeries.h"
#include "tests/charts/ChartDrawFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

using chartdraw::FRAME;

namespace {

// SetUp builds its simulated market for this day and asserts that 202407 contracts are found
// there, so a change of day has to keep that month listed.
constexpr LONG kToday = 20240617;

// All tests share one chart. Show refills it for a symbol and an id and sets the window indexes,
// so its result must be read or drawn before the next Show clears the indicators.
class TAObjDataSeriesDrawTest : public chartdraw::CChartDrawTest {
protected:
    void SetUp() override
    {
        CChartDrawTest::SetUp();
        ConnectKey();
        // The lists the named entries' names come from, as the program asks for them.
        for (int nList : {8, 10, 11, 24})
            CStockKey::AddInfoData(nList);
        ASSERT_TRUE(m_universe.LoadDefault());
        // The July contracts: a future and the call nearest its price.
        const CSimMarket market(m_universe, 7, kToday);
        int nFuture = -1;
        // There is no break, so the last matching contract wins if several match; -1 means none
        // was found.
        for (int i = 0; i < market.GetCount(); ++i) {
            const CSimInstrument& s = market.GetInstrument(i);
            if (s.m_nKind == SIM_KIND_FUTURE && s.m_nMonth == 202407 && s.m_strProduct == "FITX")
                nFuture = i;
        }
        ASSERT_GE(nFuture, 0);
        m_strFuture = market.GetInstrument(nFuture).m_strCode;
        CStockKey& future = Key(m_strFuture);
        const double dForward = future.GetField(MU_FIELD_REF);
        // Below 0 means no strike chosen yet. The reference price is cut to a whole number before
        // comparing: with 22050.6, strikes 22000 and 22100 are both 50 away, and the strict
        // comparison keeps the one listed first.
        LONGLONG nBest = -1;
        for (int i = 0; i < market.GetCount(); ++i) {
            const CSimInstrument& s = market.GetInstrument(i);
            if (s.m_nKind == SIM_KIND_OPTION && s.m_nMonth == 202407 && s.m_bCall &&
                (nBest < 0 || std::llabs(s.m_nStrike - static_cast<LONGLONG>(dForward)) <
                                  std::llabs(nBest - static_cast<LONGLONG>(dForward)))) {
                nBest = s.m_nStrike;
                m_strOption = s.m_strCode;
            }
        }
        // A fatal failure in SetUp keeps the test body from running, so the tests can count on
        // both codes being filled.
        ASSERT_FALSE(m_strOption.IsEmpty());
    }

    void TearDown() override
    {
        // The information lists the names were read from.
        CStockKey::FreeInfoData();
        CChartDrawTest::TearDown();
    }

    // Sets a symbol up on first use and returns the same object afterwards. Each key is held by
    // pointer in the map, so a reference stays valid while others are added. Failures are reported
    // with EXPECT, since ASSERT cannot be used in a function that returns a value; the key is
    // returned and kept even then.
    CStockKey& Key(const CString& strCode)
    {
        std::unique_ptr<CStockKey>& pKey = m_keys[std::string(strCode)];
        if (!pKey) {
            pKey = std::make_unique<CStockKey>();
            EXPECT_TRUE(pKey->Setup(strCode, 0, nullptr, "ZUL", 1, FALSE)) << strCode;
            EXPECT_TRUE(pKey->LoadSnapshot()) << strCode;
        }
        return *pKey;
    }

    // The key's newest daily bars, nSlots of them shown; the sub-chart of id
    // nID over its data set, computed.
    CTAIndicator* Show(CStockKey& key, int nID, const CString& strName, int nCount, int nSlots)
    {
        MUHistData* pBars = NULL;
        const int n = key.GetNewHistData(FREQ_DAY, -1, 0, nCount, 0, &pBars, TRUE, TRUE);
        EXPECT_GT(n, 0) << nID;
        // The bars are copied out because the array is this function's to release, which the next
        // statement does.
        std::vector<MUHistData> bars(pBars, pBars + n);
        ::operator delete(pBars);
        // With 400 bars and 120 slots the window is 280 to 399. With fewer bars than slots it
        // starts at 0 and m_nLast lies past the last bar.
        m_nFirst = n > nSlots ? n - nSlots : 0;
        m_nLast = m_nFirst + nSlots - 1;
        // Without this the previous call's indicator would still be counted, and the return below,
        // which wants exactly one, would give null.
        m_chart.ClearIndicators();
        SetBars(bars, nSlots, m_nFirst);
        // The name text as the chart makes it from the settings (a symbol's
        // also from the symbol table, which these tests do without).
        SubChartParam sub;
        sub.SetIndicatorID(1, nID);
        CKChartModeData defaults;
        // Only the three N parameters are taken from the daily defaults; the name comes from the
        // caller.
        defaults.ApplyIndicatorDefaults(FREQ_DAY, &sub);
        std::shared_ptr<CTAIndicator> pIndicator = m_chart.CreateIndicator(static_cast<UINT>(nID),
            key.GetSymbolType(), sub.GetNParam(0), sub.GetNParam(1), sub.GetNParam(2), strName);
        EXPECT_TRUE(pIndicator) << nID;
        m_chart.AddSubChartIndicator(pIndicator);
        EXPECT_TRUE(m_chart.AddTADataSet(&key, nID, strName)) << nID;
        const std::shared_ptr<CTADataSeries> pMain = m_chart.GetMainDataSet();
        EXPECT_TRUE(m_chart.SetIndicatorBars(pMain->GetBars(), pMain->GetCapacity()));
        EXPECT_TRUE(m_chart.CalcSubChartTA(&key, m_nFirst, m_nLast)) << nID;
        return m_chart.GetSubChartIndicatorCount() == 1 ? m_chart.GetSubChartIndicator(0) : nullptr;
    }

    CSimUniverse m_universe;
    std::map<std::string, std::unique_ptr<CStockKey>> m_keys;
    CString m_strFuture;
    CString m_strOption;
    // First and last slot shown, as indexes into the loaded bars; overwritten by each Show.
    int m_nFirst = 0;
    int m_nLast = 0;
};

} // namespace

// Id 5 on a stock shows the holding under its net buying; on the index the
// net buying summed from the first visible year's first bar.
TEST_F(TAObjDataSeriesDrawTest, YearToDateOnAStockAndOnTheIndex)
{
    CTAIndicator* const pStock = Show(m_key, 5, "", 400, 120);
    ASSERT_TRUE(pStock);
    const CTAValueRecordRef pLast = pStock->GetRecord(m_nLast);
    ASSERT_NE(pLast, nullptr);
    EXPECT_GT(pLast->GetValue(0), 0.0) << "the foreign holding";
    // Net buying can be negative, so it is only checked for being present.
    EXPECT_NE(pLast->GetValue(1), TA_EMPTY_VALUE);

    CStockKey& index = Key("TSE.TW");
    CTAIndicator* const pIndex = Show(index, 5, "", 400, 120);
    ASSERT_TRUE(pIndex);
    const MUHistData* pBars = m_chart.GetMainDataSet()->GetBars();
    const int nYear = pBars[m_nFirst].lDate / 10000;
    int nStart = m_nFirst;
    // Walks back from the first visible bar to the first loaded bar of the same year, which
    // usually lies left of the window.
    while (nStart > 0 && pBars[nStart - 1].lDate / 10000 == nYear)
        --nStart;
    // Needs nStart above 0, so the 400 bars loaded must reach back into the year before.
    EXPECT_EQ(pIndex->GetRecord(nStart - 1)->GetValue(0), TA_EMPTY_VALUE);
    EXPECT_EQ(pIndex->GetRecord(nStart)->GetValue(0), pIndex->GetRecord(nStart)->GetValue(1));
    double dSum = 0.0;
    for (int i = nStart; i <= m_nLast; ++i)
        dSum += pIndex->GetRecord(i)->GetValue(1);
    // The total runs from the year's first bar, not from the window's: daily figures of 5, -2 and
    // 4 give totals of 5, 3 and 7.
    EXPECT_DOUBLE_EQ(pIndex->GetRecord(m_nLast)->GetValue(0), dSum);
}

// An option's figures: a value on every shown bar the option traded.
TEST_F(TAObjDataSeriesDrawTest, OptionFiguresOnAnOption)
{
    CStockKey& option = Key(m_strOption);
    for (int nID = 201; nID <= 213; ++nID) {
        CTAIndicator* const p = Show(option, nID, "", 60, 20);
        ASSERT_TRUE(p) << nID;
        // Only the first value at the last slot is checked, which is index 59 when all 60 bars
        // arrive.
        EXPECT_NE(p->GetRecord(m_nLast)->GetValue(0), TA_EMPTY_VALUE) << nID;
    }
}

// A name the symbol table does not know gives no records: the empty scale.
TEST_F(TAObjDataSeriesDrawTest, AnUnknownSymbolShowsTheEmptyScale)
{
    // Show's own checks must pass for the unknown name too: the indicator is created and computed,
    // and only HasValues tells the two names apart.
    CTAIndicator* const p = Show(m_key, 37, "NOSUCH.TW,1", 100, 60);
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->HasValues(m_nFirst, m_nLast));
    CTAIndicator* const pKnown = Show(m_key, 37, "2317.TW,1", 100, 60);
    ASSERT_TRUE(pKnown);
    EXPECT_TRUE(pKnown->HasValues(m_nFirst, m_nLast));
}

TEST_F(TAObjDataSeriesDrawTest, EveryDataSeriesIndicatorOnScreen)
{
    constexpr int COLUMNS = 4;
    constexpr int TILE_CX = 440;
    constexpr int TILE_CY = 130;
    constexpr int AXIS_CX = 66;
    const std::map<int, const char*> NAMES = {{37, "2317.TW,1"}, {38, "M1B"}, {39, "GOLD"}, {40, "US10Y"},
        {46, "USDTWD"}};
    std::vector<int> ids;
    for (int nID = 1; nID <= 214; ++nID) {
        // The ranges offer 46 + 7 + 14 = 67 ids, and those the chart creates nothing for are
        // dropped. The count asserted below therefore allows exactly one such id, and must change
        // when an indicator is added.
        if ((nID <= 46 || (nID >= 101 && nID <= 107) || nID >= 201) && m_chart.CreateIndicator(nID, 1, 0, 0, 0, ""))
            ids.push_back(nID);
    }
    ASSERT_EQ(ids.size(), 66u);
    m_settings.SetFontSize(12);
    // Rounds up: 66 ids in 4 columns give 69 / 4 = 17 rows.
    const int nRows = (static_cast<int>(ids.size()) + COLUMNS - 1) / COLUMNS;
    PaintOnScreen("charts/indicators/data-series-indicators", COLUMNS * TILE_CX, nRows * TILE_CY,
        [&](CDC* pDC, const CRect& rcAll) {
            // One chart serves all tiles, so each id is loaded, computed and drawn before the next
            // replaces it.
            for (size_t i = 0; i < ids.size(); ++i) {
                const int nID = ids[i];
                const bool bOption = nID == 33 || (nID >= 201 && nID <= 213);
                const bool bFuture = nID == 31 || nID == 32 || nID == 214;
                CStockKey& key = bOption ? Key(m_strOption) : bFuture ? Key(m_strFuture) : m_key;
                const auto name = NAMES.find(nID);
                CTAIndicator* const p =
                    Show(key, nID, name != NAMES.end() ? name->second : "", bOption ? 80 : 300, bOption ? 60 : 160);
                // A failure here leaves only the lambda, so the remaining tiles stay undrawn.
                ASSERT_TRUE(p) << nID;
                EXPECT_TRUE(p->HasValues(m_nFirst, m_nLast)) << nID;
                // Tiles fill row by row: i = 5 gives x = 440 and y = 130, a plot from 442 to 814
                // and an axis from 814 to 878.
                const int x = static_cast<int>(i % COLUMNS) * TILE_CX;
                const int y = static_cast<int>(i / COLUMNS) * TILE_CY;
                const CRect rcTile(x + 2, y + 2, x + TILE_CX - AXIS_CX, y + TILE_CY - 2);
                const CRect rcAxis(rcTile.right, rcTile.top, x + TILE_CX - 2, rcTile.bottom);
                // High starts below low, a range that holds no value yet.
                double dHigh = -1000000000.0, dLow = 1000000000.0;
                int nLabels = 0;
                m_chart.CalcSubChartHighLow(pDC, &key, &m_settings, 1, rcTile, key.GetDecimalPt(), &dHigh, &dLow,
                    &nLabels);
                CRect rcTitle;
                m_chart.CalcSubChartTATitleRect(pDC, &key, &m_settings, rcTile, 1, key.GetDecimalPt(),
                    key.GetSymbolType(), &rcTitle);
                m_chart.DrawSubChart(pDC, &key, &m_settings, rcTile, rcAxis, rcAll, TRUE, TRUE, 2, nID, 0, m_nFirst,
                    m_nLast, FRAME, 1, TRUE);
            }
        });
}

