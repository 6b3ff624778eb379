#include "tests/charts/ChartMarket.h"

#include "charts/indicators/families/TAIndMA.h"
#include "charts/settings/MainChartParam.h"
#include "charts/settings/SubChartParam.h"
#include "outside/muUtil/FrequencyUtility.h"

#include <sstream>
#include <string>
#include <vector>

namespace {

const LONG kMonday = 20240617;

// A sub-chart indicator that keeps what the passes hand it: the first value
// of its series' record, or the bar's close, and the date in each row.
class CPassProbe : public CTAIndicator {
public:
    CPassProbe(UINT nID, CTAObj* pOwner)
        : CTAIndicator(CTAIndicatorInfo(nID, 1, CString(), CArray<int, int>()), pOwner),
          m_bSeries(CTAObj::GetTADataType(static_cast<int>(nID)) != 0)
    {
    }
    BOOL Calc(CStockKey*, CTABarSeries* pBars, int nBars, int nLast, int nKind) override
    {
        ++m_nFull;
        return Fill(pBars, 0, nBars, nLast, nKind);
    }
    BOOL CalcInstant(CStockKey*, CTABarSeries* pBars, int nBars, int nLast, int nChanged, int nKind) override
    {
        ++m_nTicked;
        return Fill(pBars, m_nBarCount - nChanged - 1, m_nBarCount, nLast, nKind);
    }

    int m_nFull = 0;
    int m_nTicked = 0;
    int m_nBars = 0;
    int m_nLast = 0;
    int m_nKind = -1;
    BOOL m_bFail = FALSE;

private:
    const bool m_bSeries;

    BOOL Fill(CTABarSeries* pBars, int nFrom, int nTo, int nLast, int nKind)
    {
        m_nBars = nTo;
        m_nLast = nLast;
        m_nKind = nKind;
        for (int i = nFrom; i < nTo; ++i) {
            const CTABarRef pBar = pBars->GetAt(i);
            GetRecord(i)->SetValue(m_bSeries ? pBar->GetExtra(0) : pBar->GetClose(), 0);
            GetRecord(i)->SetValue(pBar->GetDate(), 1);
        }
        return !m_bFail;
    }
};

// An average that counts its calculations over all bars.
class CCountedMA : public CTAIndMA {
public:
    CCountedMA(int nPeriod, int nMethod, int nKind, CTAObj* pOwner)
        : CTAIndMA(Info(nPeriod, nMethod, nKind), pOwner)
    {
    }
    BOOL Calc(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nKind) override
    {
        ++m_nFull;
        return CTAIndMA::Calc(pKey, pBars, nBars, nLast, nKind);
    }

    int m_nFull = 0;

private:
    static CTAIndicatorInfo Info(int a, int b, int c)
    {
        CArray<int, int> ar;
        for (int n : {a, b, c})
            ar.Add(n);
        return CTAIndicatorInfo(3001, 1, CString(), ar);
    }
};

// Every line of every row, bit for bit.
void ExpectSameBits(CTAIndicator* pA, const std::vector<std::vector<double>>& want)
{
    ASSERT_EQ(pA->GetRecordCount(), static_cast<int>(want.size())) << pA->GetID();
    for (int i = 0; i < pA->GetRecordCount(); ++i) {
        const CTAValueRecordRef pRecord = pA->GetRecord(i);
        ASSERT_NE(pRecord, nullptr) << pA->GetID() << " row " << i;
        const std::vector<double>& line = want[static_cast<size_t>(i)];
        ASSERT_EQ(pRecord->GetValueCount(), line.size()) << pA->GetID() << " row " << i;
        for (UINT k = 0; k < line.size(); ++k) {
            const double d = pRecord->GetValue(k);
            ASSERT_EQ(std::memcmp(&d, &line[k], sizeof(d)), 0)
                << pA->GetID() << " row " << i << " line " << k << ": " << d << " / " << line[k];
        }
    }
}

std::vector<std::vector<double>> RowsOf(CTAIndicator* pIndicator)
{
    std::vector<std::vector<double>> rows;
    for (int i = 0; i < pIndicator->GetRecordCount(); ++i) {
        const CTAValueRecordRef pRecord = pIndicator->GetRecord(i);
        rows.emplace_back();
        for (UINT k = 0; pRecord != nullptr && k < pRecord->GetValueCount(); ++k)
            rows.back().push_back(pRecord->GetValue(k));
    }
    return rows;
}

// Records what the chart registers and unregisters.
class CTypeSpy : public CStockKey {
public:
    BOOL AddTADataType(int nType, int nFreq, LPCSTR pszName, void*) override
    {
        Record('+', nType, nFreq, pszName);
        return TRUE;
    }
    BOOL RemoveTADataType(int nType, int nFreq, LPCSTR pszName) override
    {
        Record('-', nType, nFreq, pszName);
        return TRUE;
    }
    // Through a stream: GCC 12 at -O3 warns, falsely, of an oversized copy
    // in a chain of string additions.
    void Record(char sign, int nType, int nFreq, LPCSTR pszName)
    {
        std::ostringstream call;
        call << sign << nType << '/' << nFreq << '/' << pszName;
        m_calls.push_back(call.str());
    }

    std::vector<std::string> m_calls;
};

class TAObjPassesTest : public CChartMarketTest {
protected:
    void LoadDaily(int nScreen)
    {
        Connect(kMonday, 10, 0);
        m_chart.SetModeData(&m_settings);
        m_window = ChartWindow{nScreen, nScreen, 0};
        Load(m_chart, m_key, m_window);
    }
    void TearDown() override
    {
        m_chart.SetModeData(nullptr);
        CChartMarketTest::TearDown();
    }

    CFreqModeData m_settings{FREQ_DAY};
    CTAObj m_chart;
    ChartWindow m_window;
};

} // namespace

TEST_F(TAObjPassesTest, NoPassRunsOnAnEmptyRangeOrWithoutBars)
{
    CTAObj empty;
    const std::shared_ptr<CPassProbe> pProbe = std::make_shared<CPassProbe>(3001, &empty);
    empty.AddSubChartIndicator(pProbe);
    EXPECT_FALSE(empty.CalcMainChartTA(nullptr, 0, 10));
    EXPECT_FALSE(empty.CalcSubChartTA(nullptr, 0, 10));
    EXPECT_FALSE(empty.CalcMainChartTAInstant(nullptr, 0, 10, 0));
    EXPECT_FALSE(empty.CalcSubChartTAInstant(nullptr, 0, 10, 0));

    LoadDaily(30);
    m_chart.AddSubChartIndicator(pProbe);
    EXPECT_FALSE(m_chart.CalcMainChartTA(&m_key, 5, 4));
    EXPECT_FALSE(m_chart.CalcSubChartTA(&m_key, 5, 4));
    EXPECT_FALSE(m_chart.CalcMainChartTAInstant(&m_key, 5, 4, 0));
    EXPECT_FALSE(m_chart.CalcSubChartTAInstant(&m_key, 5, 4, 0));
    EXPECT_EQ(pProbe->m_nFull + pProbe->m_nTicked, 0);
    EXPECT_EQ(pProbe->GetRecordCount(), 0);
}

// Sub-charts of the price bars read the window; those of a data series
// read its records, and wait for it without failing the pass.
TEST_F(TAObjPassesTest, SubChartsReadTheirOwnSeries)
{
    LoadDaily(30);
    const std::shared_ptr<CPassProbe> pBars = std::make_shared<CPassProbe>(3001, &m_chart);
    const std::shared_ptr<CPassProbe> pSeries = std::make_shared<CPassProbe>(12, &m_chart);
    m_chart.AddSubChartIndicator(pSeries);
    m_chart.AddSubChartIndicator(pBars);
    ASSERT_TRUE(m_chart.CalcSubChartTA(&m_key, 0, 29));
    EXPECT_EQ(pSeries->m_nFull, 0);
    ASSERT_EQ(pBars->m_nFull, 1);
    EXPECT_EQ(pBars->m_nBars, 30);
    EXPECT_EQ(pBars->m_nLast, 29);
    EXPECT_EQ(pBars->m_nKind, 0);
    const MUHistData* pMain = m_chart.GetMainDataSet()->GetBars();
    EXPECT_EQ(pBars->GetRecord(29)->GetValue(0), pMain[29].lClose);

    // Indicator 12 reads data type 9 in records of a date and one value.
    std::vector<TAData_1> records(30);
    for (int i = 0; i < 30; ++i)
        records[static_cast<size_t>(i)] = {pMain[i].lDate, 0, 0.5 * i};
    ASSERT_TRUE(m_chart.CreateDataSet(nullptr, 12, "", records.data(), 30, CTADataSeries::TYPE_DATA1, 30, 30, 0));
    ASSERT_TRUE(m_chart.CalcSubChartTA(&m_key, 0, 29));
    ASSERT_EQ(pSeries->m_nFull, 1);
    EXPECT_EQ(pSeries->m_nKind, 2);
    EXPECT_EQ(pSeries->GetRecord(7)->GetValue(0), 3.5);
    EXPECT_EQ(pSeries->GetRecord(7)->GetValue(1), pMain[7].lDate);
    // The bars' sub-chart after it reads the bars again, not the series.
    EXPECT_EQ(pBars->GetRecord(7)->GetValue(0), pMain[7].lClose);

    // A failing indicator stops the pass before the next one.
    pSeries->m_bFail = TRUE;
    EXPECT_FALSE(m_chart.CalcSubChartTA(&m_key, 0, 29));
    EXPECT_EQ(pBars->m_nFull, 2);
}

// While the key reports new trades or a new quote, a tick passes over the
// data-series indicators that it does not move; the others compute their
// last rows.
TEST_F(TAObjPassesTest, ATickRecomputesOnlyWhatTheTradesChange)
{
    LoadDaily(30);
    std::vector<std::shared_ptr<CPassProbe>> probes;
    for (UINT nID : {1u, 214u, 15u, 201u, 3001u}) {
        probes.push_back(std::make_shared<CPassProbe>(nID, &m_chart));
        m_chart.AddSubChartIndicator(probes.back());
        // Empty series for those of a data type.
        if (CTAObj::GetTADataType(static_cast<int>(nID)) != 0) {
            ASSERT_TRUE(m_chart.CreateDataSet(nullptr, static_cast<int>(nID), "", nullptr, 30,
                CTAObj::GetRecordKind(static_cast<int>(nID)), 30, 30, 0));
        }
    }
    ASSERT_TRUE(m_chart.CalcSubChartTA(&m_key, 0, 29));
    ASSERT_TRUE(m_key.IsDefaultTickUpdated());
    ASSERT_TRUE(m_chart.CalcSubChartTAInstant(&m_key, 0, 29, 0));
    const std::vector<int> wantTicked = {0, 0, 1, 1, 1};
    for (size_t i = 0; i < probes.size(); ++i) {
        EXPECT_EQ(probes[i]->m_nFull, 1) << probes[i]->GetID();
        EXPECT_EQ(probes[i]->m_nTicked, wantTicked[i]) << probes[i]->GetID();
    }
    m_key.UpdateTick(MU_TICKLIST_TRADES, 0, 0);
    m_key.UpdateQuote();
    ASSERT_TRUE(m_chart.CalcSubChartTAInstant(&m_key, 0, 29, 0));
    for (size_t i = 0; i < probes.size(); ++i)
        EXPECT_EQ(probes[i]->m_nFull + probes[i]->m_nTicked, 2 + wantTicked[i]) << probes[i]->GetID();
    EXPECT_EQ(probes[0]->m_nTicked, 1);
}

// A tick through the instant passes gives what the full passes give, for
// averages of both kinds and the bands.
TEST_F(TAObjPassesTest, TheTickPassMatchesTheFullPass)
{
    MainChartParam* pMain = m_settings.GetMainChartParam(FREQ_DAY);
    pMain->SetMAPeriod(0, 3);
    pMain->SetMAPeriod(1, 4);
    pMain->SetMACalcType(1, 1);
    pMain->SetMAShown(2, FALSE);
    pMain->SetMAShown(3, FALSE);
    pMain->SetBBandOn(TRUE);
    pMain->SetBBandParam(0, 4);
    LoadDaily(60);
    ASSERT_EQ(m_chart.GetMainChartIndicatorCount(), 3);
    Advance(90);
    const int nNew = m_chart.InstantDataUpdate(&m_key, FALSE);
    ASSERT_EQ(nNew, 0);
    ASSERT_TRUE(m_chart.UpdateDataByInstant(&m_key, nNew, 60, 60, 0));
    ASSERT_FALSE(m_chart.IsBarsRebuilt());
    ASSERT_TRUE(m_chart.CalcMainChartTAInstant(&m_key, 0, 59, nNew));
    ASSERT_TRUE(m_chart.CalcSubChartTAInstant(&m_key, 0, 59, nNew));
    CTAObj fresh;
    fresh.SetModeData(&m_settings);
    ChartWindow window = m_window;
    Load(fresh, m_key, window);
    ExpectSameChart(m_chart, fresh);
    fresh.SetModeData(nullptr);
}

// New bars at a tick chart's right end move the rows of the averages and
// bands along with the bars: the very doubles a full pass makes. An
// exponential average and one of a price in thirds are computed in full.
TEST_F(TAObjPassesTest, RowsMovedWithTheWindowEqualAFullPass)
{
    CFreqModeData settings(FREQ_TICK);
    MainChartParam* pMain = settings.GetMainChartParam(FREQ_TICK);
    const int methods[][3] = {{5, 0, 0}, {4, 2, 5}, {6, 0, 4}};
    for (int i = 0; i < MainChartParam::MA_COUNT; ++i) {
        pMain->SetMAShown(i, i < 3);
        if (i < 3) {
            pMain->SetMAPeriod(i, methods[i][0]);
            pMain->SetMACalcType(i, methods[i][1]);
            pMain->SetMABasisType(i, methods[i][2]);
        }
    }
    pMain->SetBBandOn(TRUE);
    pMain->SetMAChannelOn(TRUE);
    pMain->SetMAChannelParam(0, 7);
    pMain->SetMAChannelParam(3, 2);
    Connect(kMonday, 10, 0);
    CTAObj live;
    live.SetModeData(&settings);
    const std::vector<std::shared_ptr<CCountedMA>> subs = {std::make_shared<CCountedMA>(8, 0, 0, &live),
        std::make_shared<CCountedMA>(8, 1, 0, &live), std::make_shared<CCountedMA>(8, 0, 3, &live)};
    ChartWindow window{200, 200, 0};
    ASSERT_TRUE(live.InitBarData(nullptr, &m_key, 1, FALSE, FALSE));
    ASSERT_TRUE(live.BuildIndicators(&m_key));
    for (const std::shared_ptr<CCountedMA>& pSub : subs)
        live.AddSubChartIndicator(pSub);
    window.nLookBack = 20;
    ASSERT_TRUE(live.LoadBarData(&m_key, window.nScreen, window.nShown, window.nLookBack, 0, TRUE));
    Calc(live, m_key, window);
    ASSERT_EQ(live.GetMainChartIndicatorCount(), 5);
    const int nEnd = window.nLookBack + window.nShown - 1;
    for (int nStep = 0; nStep < 3; ++nStep) {
        SCOPED_TRACE(nStep);
        // The owner's round on each notification, until new trades came.
        int nNew = 0;
        for (int nTry = 0; nTry < 100 && nNew == 0; ++nTry) {
            for (const std::shared_ptr<CCountedMA>& pSub : subs)
                pSub->m_nFull = 0;
            Advance(nStep == 2 ? 40 : 2);
            nNew = live.InstantDataUpdate(&m_key, FALSE);
            ASSERT_TRUE(live.UpdateDataByInstant(&m_key, nNew, window.nScreen, window.nShown, window.nLookBack));
            ASSERT_FALSE(live.IsBarsRebuilt());
            ASSERT_TRUE(live.CalcMainChartTAInstant(&m_key, window.nLookBack, nEnd, nNew));
            ASSERT_TRUE(live.CalcSubChartTAInstant(&m_key, window.nLookBack, nEnd, nNew));
        }
        ASSERT_GT(nNew, 0);
        EXPECT_EQ(subs[0]->m_nFull, 0);
        EXPECT_EQ(subs[1]->m_nFull, 1);
        EXPECT_EQ(subs[2]->m_nFull, 1);
        std::vector<std::vector<std::vector<double>>> moved;
        for (int k = 0; k < live.GetMainChartIndicatorCount(); ++k)
            moved.push_back(RowsOf(live.GetMainChartIndicator(k)));
        for (int k = 0; k < live.GetSubChartIndicatorCount(); ++k)
            moved.push_back(RowsOf(live.GetSubChartIndicator(k)));
        Calc(live, m_key, window);
        for (int k = 0; k < live.GetMainChartIndicatorCount(); ++k)
            ExpectSameBits(live.GetMainChartIndicator(k), moved[static_cast<size_t>(k)]);
        for (int k = 0; k < live.GetSubChartIndicatorCount(); ++k)
            ExpectSameBits(live.GetSubChartIndicator(k),
                moved[static_cast<size_t>(live.GetMainChartIndicatorCount() + k)]);
        if (HasFatalFailure())
            break;
    }
    live.SetModeData(nullptr);
}

// A daily chart's series of the traded volume by side, inner first: the
// market's earlier days and today's record from the key's day so far,
// refreshed from its instant value after more trades.
TEST_F(TAObjPassesTest, TheVolumeBySideSeriesFollowsTheTrades)
{
    LoadDaily(30);
    ASSERT_TRUE(m_chart.AddTADataSet(&m_key, 14, ""));
    const std::shared_ptr<CTADataSeries> pSet = m_chart.FindDataSet(11, "", nullptr);
    ASSERT_TRUE(pSet);
    ASSERT_EQ(pSet->GetLength(), 30);
    const auto Record = [&](int i) { return static_cast<const TAData_2*>(pSet->GetElement(i)); };
    EXPECT_EQ(Record(29)->lDate, kMonday);
    EXPECT_EQ(Record(29)->dValue[0], m_key.GetField(MU_FIELD_BIDSIDEVOL));
    EXPECT_EQ(Record(29)->dValue[1], m_key.GetField(MU_FIELD_ASKSIDEVOL));
    EXPECT_GT(Record(0)->dValue[0], 0.0) << "the market keeps the earlier days";
    EXPECT_LT(Record(0)->lDate, kMonday);
    const double dOuter = Record(29)->dValue[0] + Record(29)->dValue[1];
    Advance(600);
    ASSERT_TRUE(m_chart.UpdateDataSets(&m_key));
    EXPECT_EQ(Record(29)->dValue[0], m_key.GetField(MU_FIELD_BIDSIDEVOL));
    EXPECT_EQ(Record(29)->dValue[1], m_key.GetField(MU_FIELD_ASKSIDEVOL));
    EXPECT_GT(Record(29)->dValue[0] + Record(29)->dValue[1], dOuter);
}

// Slots whose id has no data series of its own register nothing.
TEST_F(TAObjPassesTest, SubChartDataTypesAreRegisteredAtTheKey)
{
    CTypeSpy key;
    CFreqModeData settings(FREQ_WEEK);
    const int ids[CKChartModeData::SUB_CHART_COUNT] = {12, 0, 216, 38, 3001, 201};
    for (int nSlot = 0; nSlot < CKChartModeData::SUB_CHART_COUNT; ++nSlot) {
        settings.GetSubChartParam(FREQ_WEEK, nSlot)->SetIndicatorID(1, ids[nSlot]);
        settings.GetSubChartParam(FREQ_WEEK, nSlot)->SetParam("2317.TW");
    }
    CTAObj chart;
    EXPECT_FALSE(chart.AddTADataTypes(&key));
    chart.SetModeData(&settings);
    EXPECT_FALSE(chart.AddTADataTypes(nullptr));
    ASSERT_TRUE(chart.AddTADataTypes(&key));
    ASSERT_TRUE(chart.RemoveTADataTypes(&key));
    EXPECT_EQ(key.m_calls,
        (std::vector<std::string>{"+9/9/", "+41/9/2317.TW", "+28/9/", "-9/9/", "-41/9/2317.TW", "-28/9/"}));
    chart.SetModeData(nullptr);
}
