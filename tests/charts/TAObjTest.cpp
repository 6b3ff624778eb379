#include "charts/TAObj.h"

#include "charts/indicators/TABarSeries.h"
#include "charts/indicators/TAIndicator.h"
#include "charts/indicators/TAValueRecord.h"
#include "charts/settings/MainChartParam.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "outside/muUtil/XmlAttrSet.h"
#include "outside/muUtil/XmlDoc.h"
#include "tests/charts/ChartFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

std::vector<UINT> MainIDs(const CTAObj& chart)
{
    std::vector<UINT> ids;
    for (int i = 0; i < chart.GetMainChartIndicatorCount(); ++i)
        ids.push_back(chart.GetMainChartIndicator(i)->GetID());
    return ids;
}

// Dated bars with the given closes.
void FillCloses(CTABarSeries& bars, const std::vector<LONG>& closes)
{
    bars.RemoveAll();
    bars.SetSize(static_cast<int>(closes.size()));
    for (size_t i = 0; i < closes.size(); ++i) {
        const LONG c = closes[i];
        bars.SetAt(static_cast<int>(i), new CTABar(20240101 + static_cast<LONG>(i), 90000, c, c + 2, c - 2, c, 1000.0));
    }
}

} // namespace

TEST(TAObjTest, DefaultSettingsMakeFourAveragesAndNoBand)
{
    CTAObj chart;
    CStockKey key;
    const MainChartParam settings;
    ASSERT_EQ(chart.AddMainChartIndicators(&key, &settings), TRUE);
    EXPECT_EQ(MainIDs(chart), (std::vector<UINT>{3001, 3002, 3003, 3004}));
    const int periods[4] = {5, 22, 65, 130};
    for (int i = 0; i < 4; ++i) {
        CTAIndicator* pMA = chart.GetMainChartIndicator(i);
        EXPECT_EQ(pMA->GetParam(0), periods[i]);
        EXPECT_EQ(pMA->GetParam(1), 0);
        EXPECT_EQ(pMA->GetParam(2), 0);
    }
    EXPECT_EQ(chart.GetMaxIndicatorParam(), 130);
    EXPECT_EQ(chart.GetMainChartIndicator(4), nullptr);

    EXPECT_EQ(chart.AddMainChartIndicators(nullptr, &settings), 0);
    EXPECT_EQ(chart.AddMainChartIndicators(&key, nullptr), 0);
    EXPECT_EQ(chart.GetMainChartIndicatorCount(), 4);
}

// Settings of an old document switch the bands on with widths in whole
// deviations; the bands are made with them in hundredths.
TEST(TAObjTest, BandsOfAnOldDocumentAreMadeInHundredths)
{
    CXmlDoc doc;
    ASSERT_TRUE(doc.LoadString("<Main bMA=\"0,0,0,0,0,0\" bBBand=\"1\" BBand=\"20,2,3,2\" bMAChnnel=\"1\"/>"));
    IAttrSet* pSet = CXmlAttrSet::Create(doc.GetRoot(), FALSE);
    MainChartParam settings;
    ASSERT_TRUE(settings.Load(pSet, 107, MainChartParam()));
    pSet->Release();

    CTAObj chart;
    CStockKey key;
    ASSERT_EQ(chart.AddMainChartIndicators(&key, &settings), TRUE);
    ASSERT_EQ(MainIDs(chart), (std::vector<UINT>{3008, 3009}));
    CTAIndicator* pChannel = chart.GetMainChartIndicator(0);
    CTAIndicator* pBands = chart.GetMainChartIndicator(1);
    const int channel[4] = {10, 3, 3, 1};
    const int bands[4] = {20, 200, 300, 2};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(pChannel->GetParam(i), channel[i]) << i;
        EXPECT_EQ(pBands->GetParam(i), bands[i]) << i;
    }
    EXPECT_EQ(pBands->GetLineCount(), 5);
}

// Overlays without a class yet are left out of the list.
TEST(TAObjTest, OverlaysWithoutAClassAreLeftOut)
{
    MainChartParam settings;
    for (int i = 0; i < MainChartParam::MA_COUNT; ++i)
        settings.SetMAShown(i, i == 5);
    settings.SetMACalcType(5, 1);
    settings.SetAlligatorOn(TRUE);
    settings.SetSAROn(TRUE);
    settings.SetCDPOn(TRUE);
    settings.SetIKHOn(TRUE);
    CTAObj chart;
    CStockKey key;
    ASSERT_EQ(chart.AddMainChartIndicators(&key, &settings), TRUE);
    EXPECT_EQ(MainIDs(chart), (std::vector<UINT>{3006}));
    EXPECT_EQ(chart.GetMaxIndicatorParam(), 520);
    chart.RemoveMainChartIndicators();
    EXPECT_EQ(chart.GetMaxIndicatorParam(), 0);
}

TEST(TAObjTest, TickUpdatesNeedAKey)
{
    CStockKey key;
    for (int nID : {1, 14, 17, 18, 22, 30, 34, 46, 101, 107, 214, 215, 1001, 3001})
        EXPECT_FALSE(CTAObj::CanCalcInstant(nID, nullptr)) << nID;
    // Without a tick update every indicator is updated.
    for (int nID : {1, 46, 214, 15, 16, 19, 21, 31, 33, 201, 1001, 2001, 3001})
        EXPECT_TRUE(CTAObj::CanCalcInstant(nID, &key)) << nID;
}

// The tick pass gives what a full pass gives.
TEST(TAObjTest, TickPassMatchesTheFullPass)
{
    MainChartParam settings;
    settings.SetMAPeriod(0, 3);
    settings.SetMAPeriod(1, 4);
    settings.SetMACalcType(1, 1);
    settings.SetMAShown(2, FALSE);
    settings.SetMAShown(3, FALSE);
    settings.SetBBandOn(TRUE);
    settings.SetBBandParam(0, 4);
    CStockKey key;
    CTAObj ticked;
    CTAObj full;
    ASSERT_EQ(ticked.AddMainChartIndicators(&key, &settings), TRUE);
    ASSERT_EQ(full.AddMainChartIndicators(&key, &settings), TRUE);

    std::vector<LONG> closes = {100, 102, 101, 105, 107, 106, 110, 108};
    CTABarSeries bars;
    FillCloses(bars, closes);
    const int n = static_cast<int>(closes.size());
    ASSERT_TRUE(ticked.CalcMainChartTA(nullptr, &bars, n, n, n - 1));
    closes.back() = 112;
    FillCloses(bars, closes);
    ASSERT_TRUE(ticked.CalcMainChartTAInstant(nullptr, &bars, n, n, n - 1, 0));
    ASSERT_TRUE(full.CalcMainChartTA(nullptr, &bars, n, n, n - 1));

    ASSERT_EQ(ticked.GetMainChartIndicatorCount(), 3);
    for (int k = 0; k < 3; ++k) {
        CTAIndicator* pTicked = ticked.GetMainChartIndicator(k);
        CTAIndicator* pFull = full.GetMainChartIndicator(k);
        ASSERT_EQ(pTicked->GetRecordCount(), n);
        for (int i = 0; i < n; ++i) {
            for (UINT nLine = 0; nLine < 3; ++nLine)
                EXPECT_DOUBLE_EQ(pTicked->GetRecord(i)->GetValue(nLine), pFull->GetRecord(i)->GetValue(nLine))
                    << "overlay " << k << " bar " << i << " line " << nLine;
        }
    }
    // The simple average of the last three closes.
    EXPECT_DOUBLE_EQ(ticked.GetMainChartIndicator(0)->GetRecord(n - 1)->GetValue(0), (106 + 110 + 112) / 3.0);
}

TEST(TAObjTest, IsCreatedByClassName)
{
    CRuntimeClass* pClass = CRuntimeClass::FromName("CTAObj");
    ASSERT_NE(pClass, nullptr);
    std::unique_ptr<CObject> pObject(pClass->CreateObject());
    ASSERT_NE(pObject, nullptr);
    EXPECT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(CTAObj)));
    const CTAObj& chart = static_cast<const CTAObj&>(*pObject);
    EXPECT_EQ(chart.GetBarCount(), 0);
    EXPECT_EQ(chart.GetDataSetCount(), 0);
    EXPECT_EQ(chart.GetTodayBars(), nullptr);
    EXPECT_EQ(chart.GetTodayPos(), -1);
    EXPECT_TRUE(chart.HasVolume());
    EXPECT_EQ(chart.GetLotSize(), 1);
}

TEST(TAObjTest, EffectiveFrequency)
{
    struct {
        int nFreq;
        int nChartType;
        int nExpected;
    } const cases[] = {
        {FREQ_WEEK, 0, FREQ_WEEK},
        {FREQ_ADJ_DAY, 0, FREQ_DAY},
        {FREQ_ADJ_WEEK, 0, FREQ_WEEK},
        {FREQ_ADJ_MONTH, 0, FREQ_MONTH},
        {FREQ_TICK, 4, FREQ_DAY},
        {FREQ_TICK, 6, FREQ_DAY},
        {FREQ_TICK, 1, FREQ_TICK},
        {FREQ_MIN5, 4, FREQ_MIN5},
        {FREQ_YEAR, 0, FREQ_YEAR},
    };
    CStockKey key;
    CTAObj chart;
    EXPECT_EQ(chart.GetFrequency(&key), FREQ_DAY);
    for (const auto& c : cases) {
        CFreqModeData settings(c.nFreq);
        if (c.nChartType != 0)
            settings.LookupMainChartParam(c.nFreq)->SetChartType(c.nChartType);
        chart.SetModeData(&settings);
        EXPECT_EQ(chart.GetKChartModeData(), &settings);
        EXPECT_EQ(chart.GetFrequency(&key), c.nExpected) << c.nFreq << " " << c.nChartType;
        // Without a key the adjusted types stay.
        if (CFrequencyUtility::IsAdjustDWM(c.nFreq)) {
            EXPECT_EQ(chart.GetFrequency(nullptr), c.nFreq);
        }
    }
    // Settings of another pane give their own frequency, with no chart types.
    CModeData plain;
    chart.SetModeData(&plain);
    EXPECT_EQ(chart.GetKChartModeData(), nullptr);
    EXPECT_EQ(chart.GetFrequency(&key), 8);
    chart.SetModeData(nullptr);
}

TEST(TAObjTest, ChartIndicesOutsideTheChartsReadZeroAndKeepNothing)
{
    CTAObj chart;
    for (int n = 0; n < CTAObj::CHART_COUNT; ++n) {
        chart.SetValueHigh(n, 10.0 + n);
        chart.SetValueLow(n, -n);
    }
    for (int n : {-1, 7, 100}) {
        chart.SetValueHigh(n, 99.0);
        chart.SetValueLow(n, 99.0);
        EXPECT_EQ(chart.GetValueHigh(n), 0.0) << n;
        EXPECT_EQ(chart.GetValueLow(n), 0.0) << n;
        CRect rc(1, 2, 3, 4);
        chart.GetTitleRect(&rc, nullptr, n);
        EXPECT_TRUE(rc.IsRectNull()) << n;
    }
    for (int n = 0; n < CTAObj::CHART_COUNT; ++n) {
        EXPECT_EQ(chart.GetValueHigh(n), 10.0 + n);
        EXPECT_EQ(chart.GetValueLow(n), -n);
    }
}

TEST(TAObjTest, ColoursComeFromTheColourSet)
{
    CTAObj chart;
    EXPECT_EQ(chart.GetColor(28), RGB(0, 0, 0));
    CTestColorSet colors;
    colors.Set(28, RGB(1, 2, 3));
    chart.SetColorSet(&colors);
    EXPECT_EQ(chart.GetColorSet(), &colors);
    EXPECT_EQ(chart.GetColor(28), RGB(1, 2, 3));
}

TEST(TAObjTest, TheLongestLookBackIsOverBothLists)
{
    CTAObj chart;
    chart.AddSubChartIndicator(chart.CreateIndicator(3001, 1, 240, 0, 0, ""));
    chart.AddSubChartIndicator(nullptr);
    EXPECT_EQ(chart.GetSubChartIndicatorCount(), 1);
    EXPECT_EQ(chart.GetMaxIndicatorParam(), 240);
    CStockKey key;
    const MainChartParam settings;
    ASSERT_TRUE(chart.AddMainChartIndicators(&key, &settings));
    EXPECT_EQ(chart.GetMaxIndicatorParam(), 240);
    chart.ClearIndicators();
    EXPECT_EQ(chart.GetMaxIndicatorParam(), 0);
    EXPECT_EQ(chart.GetMainChartIndicatorCount(), 0);
}
