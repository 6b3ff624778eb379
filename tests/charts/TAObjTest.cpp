/*
 * Builds charts from settings and checks which indicators end up in the main-chart and sub-chart
 * lists, then covers the small lookups: names, frequency, value ranges, title rectangles and
 * colours. Settings reach the chart by two ways: straight into AddMainChartIndicators, or through
 * SetModeData followed by BuildIndicators, which fills both lists. The results are read back as
 * ids and parameters in list order. No market data is loaded; the keys used here are
 * default-constructed, as the calls only need one to be present.
 */
#include "charts/TAObj.h"

#include "charts/indicators/TAIndicator.h"
#include "charts/indicators/TAValueRecord.h"
#include "charts/settings/MainChartParam.h"
#include "charts/settings/SubChartParam.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "outside/muUtil/XmlAttrSet.h"
#include "outside/muUtil/XmlDoc.h"
#include "tests/charts/ChartFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Ids come back in list order, so comparing with an expected vector checks the order of the
// indicators as well as their presence.
std::vector<UINT> MainIDs(const CTAObj& chart)
{
    std::vector<UINT> ids;
    for (int i = 0; i < chart.GetMainChartIndicatorCount(); ++i)
        ids.push_back(chart.GetMainChartIndicator(i)->GetID());
    return ids;
}

// The indicator is not asked how many parameters it has; nCount must stay within what its type
// provides.
std::vector<int> Params(CTAIndicator* pIndicator, int nCount)
{
    std::vector<int> params;
    for (int i = 0; i < nCount; ++i)
        params.push_back(pIndicator->GetParam(i));
    return params;
}

// A shown sub-chart slot of the settings' frequency with an id and periods.
void ShowSubChart(CFreqModeData& settings, int nSlot, int nID, int nPeriod)
{
    // The slot is looked up under the frequency the settings have now, so they must already be at
    // the one the chart will use.
    SubChartParam* pSub = settings.GetSubChartParam(settings.GetFreq(), nSlot);
    pSub->SetShown(TRUE);
    pSub->SetIndicatorID(1, nID);
    pSub->SetNParam(0, nPeriod);
    // With the other two periods at zero, nPeriod is the slot's sole candidate for
    // GetMaxIndicatorParam.
    pSub->SetNParam(1, 0);
    pSub->SetNParam(2, 0);
}

} // namespace

TEST(TAObjTest, DefaultSettingsMakeFourAveragesAndNoBand)
{
    CTAObj chart;
    CStockKey key;
    const MainChartParam settings;
    ASSERT_EQ(chart.AddMainChartIndicators(&key, &settings), TRUE);
    EXPECT_EQ(MainIDs(chart), (std::vector<UINT>{3001, 3002, 3003, 3004}));
    // Average i has id 3001 + i and periods[i] as its first parameter, so 3003 looks back over 65
    // bars.
    const int periods[4] = {5, 22, 65, 130};
    for (int i = 0; i < 4; ++i) {
        CTAIndicator* pMA = chart.GetMainChartIndicator(i);
        EXPECT_EQ(pMA->GetParam(0), periods[i]);
        EXPECT_EQ(pMA->GetParam(1), 0);
        EXPECT_EQ(pMA->GetParam(2), 0);
    }
    // The largest of 5, 22, 65 and 130.
    EXPECT_EQ(chart.GetMaxIndicatorParam(), 130);
    // One past the last index gives null, so callers can test the pointer instead of the count.
    EXPECT_EQ(chart.GetMainChartIndicator(4), nullptr);

    // A missing key or missing settings is refused before the list is touched: the four averages
    // made above are still there, neither cleared nor doubled.
    EXPECT_EQ(chart.AddMainChartIndicators(nullptr, &settings), 0);
    EXPECT_EQ(chart.AddMainChartIndicators(&key, nullptr), 0);
    EXPECT_EQ(chart.GetMainChartIndicatorCount(), 4);
}

// Settings of an old document switch the bands on with widths in whole
// deviations; the bands are made with them in hundredths.
TEST(TAObjTest, BandsOfAnOldDocumentAreMadeInHundredths)
{
    CXmlDoc doc;
    // The six zeros switch the averages off, so the list holds nothing but the channel and the
    // bands.
    ASSERT_TRUE(doc.LoadString("<Main bMA=\"0,0,0,0,0,0\" bBBand=\"1\" BBand=\"20,2,3,2\" bMAChnnel=\"1\"/>"));
    IAttrSet* pSet = CXmlAttrSet::Create(doc.GetRoot(), FALSE);
    MainChartParam settings;
    ASSERT_TRUE(settings.Load(pSet, 107, MainChartParam()));
    // Load has copied what it needs by now; the attribute set is released by hand and the settings
    // are used without it.
    pSet->Release();

    CTAObj chart;
    CStockKey key;
    ASSERT_EQ(chart.AddMainChartIndicators(&key, &settings), TRUE);
    // The channel comes before the bands although the document names the bands first: the order is
    // the chart's own.
    ASSERT_EQ(MainIDs(chart), (std::vector<UINT>{3008, 3009}));
    CTAIndicator* pChannel = chart.GetMainChartIndicator(0);
    CTAIndicator* pBands = chart.GetMainChartIndicator(1);
    // The document only switches the channel on, so these four numbers are the defaults, and they
    // are not scaled.
    const int channel[4] = {10, 3, 3, 1};
    // From "20,2,3,2" the two widths 2 and 3 become 200 and 300; the first and last numbers pass
    // through unchanged.
    const int bands[4] = {20, 200, 300, 2};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(pChannel->GetParam(i), channel[i]) << i;
        EXPECT_EQ(pBands->GetParam(i), bands[i]) << i;
    }
    EXPECT_EQ(pBands->GetLineCount(), 5);
}

// Overlays without a class yet are left out of the list.
TEST(TAObjTest, TheTrendOverlaysFollowTheAverages)
{
    MainChartParam settings;
    // Average 5 alone stays on, which gives id 3001 + 5 = 3006.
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
    // The gap at 3008 and 3009 is the channel and the bands, which stay off here.
    EXPECT_EQ(MainIDs(chart), (std::vector<UINT>{3006, 3007, 3010, 3011, 3012}));
    // No period is set in this test, so 520 is a default of one of the overlays.
    EXPECT_EQ(chart.GetMaxIndicatorParam(), 520);
    // With the list emptied the look-back falls to 0 and does not keep the earlier maximum.
    chart.RemoveMainChartIndicators();
    EXPECT_EQ(chart.GetMaxIndicatorParam(), 0);
}

// Another pane's settings at a chosen frequency.
class CPlainFreqModeData : public CModeData {
public:
    explicit CPlainFreqModeData(int nFreq) : m_nFreq(nFreq) {}
    // The frequency is what the chart can learn from this type. It is not K-line settings, so
    // there are no overlays or slots to read and the default lists are built.
    int GetFreq() override { return m_nFreq; }

private:
    int m_nFreq;
};

// Without K-line settings: the first three averages of the frequency's
// periods and the volume sub-chart with its averages of the frequency.
TEST(TAObjTest, ChartsWithoutKLineSettingsGetTheDefaults)
{
    struct {
        int nFreq;
        // The first parameter of averages 3001 to 3003, in that order.
        std::vector<int> periods;
        // The three parameters of the volume indicator: a leading 1 in each row, then its two
        // averages, such as 40 and 80 for one-minute bars.
        std::vector<int> volume;
    } const cases[] = {
        {0, {5, 10, 20}, {1, 5, 10}},
        {FREQ_MIN1, {8, 17, 34}, {1, 40, 80}},
        {FREQ_WEEK, {4, 13, 26}, {1, 4, 6}},
        {FREQ_TICK, {3, 6, 12}, {1, 5, 10}},
        {FREQ_YEAR, {3, 6, 12}, {1, 2, 5}},
    };
    CStockKey key;
    for (const auto& c : cases) {
        CPlainFreqModeData settings(c.nFreq);
        CTAObj chart;
        // The row with frequency 0 runs with no settings at all and still gets a full set of
        // defaults.
        chart.SetModeData(c.nFreq == 0 ? nullptr : &settings);
        ASSERT_TRUE(chart.BuildIndicators(&key));
        ASSERT_EQ(MainIDs(chart), (std::vector<UINT>{3001, 3002, 3003})) << c.nFreq;
        std::vector<int> periods;
        for (int i = 0; i < 3; ++i)
            periods.push_back(chart.GetMainChartIndicator(i)->GetParam(0));
        EXPECT_EQ(periods, c.periods) << c.nFreq;
        ASSERT_EQ(chart.GetSubChartIndicatorCount(), 1) << c.nFreq;
        EXPECT_EQ(chart.GetSubChartIndicator(0)->GetID(), 2001u);
        EXPECT_EQ(Params(chart.GetSubChartIndicator(0), 3), c.volume) << c.nFreq;
        chart.SetModeData(nullptr);
    }
}

TEST(TAObjTest, KLineSettingsGiveTheShownOverlaysAndFiveSubCharts)
{
    CStockKey key;
    CFreqModeData settings(FREQ_WEEK);
    // This points into the settings the chart is given below, so the later SetChartType takes
    // effect at the next BuildIndicators without another SetModeData.
    MainChartParam* pMain = settings.GetMainChartParam(FREQ_WEEK);
    for (int i = 0; i < MainChartParam::MA_COUNT; ++i)
        pMain->SetMAShown(i, i == 1);
    pMain->SetMAPeriod(1, 13);
    pMain->SetBBandOn(TRUE);
    // Slot n gets id 3001 + n and period 10 * (n + 1), so slot 4 has 3005 and 50. The distinct
    // values tell which slot an indicator in the list came from.
    for (int nSlot = 0; nSlot < CKChartModeData::SUB_CHART_COUNT; ++nSlot)
        ShowSubChart(settings, nSlot, 3001 + nSlot, 10 * (nSlot + 1));
    // An id without a class leaves its sub-chart empty.
    ShowSubChart(settings, 2, 999, 14);
    // Slot 3 keeps its id and period but is hidden, which is enough to leave it out.
    settings.GetSubChartParam(FREQ_WEEK, 3)->SetShown(FALSE);
    CTAObj chart;
    chart.SetModeData(&settings);
    ASSERT_TRUE(chart.BuildIndicators(&key));
    EXPECT_EQ(MainIDs(chart), (std::vector<UINT>{3002, 3009}));
    EXPECT_EQ(Params(chart.GetMainChartIndicator(0), 3), (std::vector<int>{13, 0, 0}));
    EXPECT_EQ(Params(chart.GetMainChartIndicator(1), 4), (std::vector<int>{20, 200, 200, 1}));
    // Slots 0, 1 and 4; the sixth stored slot never counts.
    ASSERT_EQ(chart.GetSubChartIndicatorCount(), 3);
    EXPECT_EQ(chart.GetSubChartIndicator(0)->GetID(), 3001u);
    EXPECT_EQ(chart.GetSubChartIndicator(1)->GetID(), 3002u);
    // The list has no holes: slot 4 sits at position 2, so a list position must not be used as a
    // slot number.
    EXPECT_EQ(chart.GetSubChartIndicator(2)->GetID(), 3005u);
    EXPECT_EQ(chart.GetSubChartIndicator(3), nullptr);
    // Slot 4's period wins over 10, 20 and the average's 13. The bands' widths of 200 are larger
    // but do not count, as they are not look-back periods.
    EXPECT_EQ(chart.GetMaxIndicatorParam(), 50);

    // A chart without a main area keeps its sub-charts.
    pMain->SetChartType(5);
    // Starts from empty lists, so the counts below come from the second build alone.
    chart.ClearIndicators();
    ASSERT_TRUE(chart.BuildIndicators(&key));
    EXPECT_EQ(chart.GetMainChartIndicatorCount(), 0);
    EXPECT_EQ(chart.GetSubChartIndicatorCount(), 3);
    EXPECT_FALSE(chart.AddSubChartIndicator(nullptr, settings.GetSubChartParam(FREQ_WEEK, 0)));
    EXPECT_FALSE(chart.AddSubChartIndicator(&key, nullptr));
    // TRUE does not mean that an indicator was added: the hidden slot 3 is accepted, yet the count
    // stays at 3. FALSE is for a missing key or missing settings.
    EXPECT_TRUE(chart.AddSubChartIndicator(&key, settings.GetSubChartParam(FREQ_WEEK, 3)));
    EXPECT_EQ(chart.GetSubChartIndicatorCount(), 3);
    chart.SetModeData(nullptr);
}

TEST(TAObjTest, SymbolIndicatorsAreNamedByTheirSymbol)
{
    CTAObj chart;
    SubChartParam sub;
    sub.SetParam("2317.TW");
    struct {
        int nID;
        const char* pszName;
    } const cases[] = {{38, "2317.TW"}, {39, "2317.TW"}, {40, "2317.TW"}, {46, "2317.TW"}, {37, ""}, {1001, ""}};
    // One settings object serves all rows with just its id changed, so a different name can only
    // come from the id.
    for (const auto& c : cases) {
        sub.SetIndicatorID(1, c.nID);
        EXPECT_EQ(chart.GetSubChartName(&sub), CString(c.pszName)) << c.nID;
    }
    sub.SetParam("");
    sub.SetIndicatorID(1, 38);
    EXPECT_TRUE(chart.GetSubChartName(&sub).IsEmpty());
    // Missing settings give an empty name, so callers need no check of their own.
    EXPECT_TRUE(chart.GetSubChartName(nullptr).IsEmpty());
}

TEST(TAObjTest, TickUpdatesNeedAKey)
{
    CStockKey key;
    // Without a key the answer is FALSE whatever the id.
    for (int nID : {1, 14, 17, 18, 22, 30, 34, 46, 101, 107, 214, 215, 1001, 3001})
        EXPECT_FALSE(CTAObj::CanCalcInstant(nID, nullptr)) << nID;
    // Without a tick update every indicator is updated.
    for (int nID : {1, 46, 214, 15, 16, 19, 21, 31, 33, 201, 1001, 2001, 3001})
        EXPECT_TRUE(CTAObj::CanCalcInstant(nID, &key)) << nID;
}

TEST(TAObjTest, IsCreatedByClassName)
{
    // The lookup goes by the registered class name, so renaming the class breaks whatever creates
    // it by this string.
    CRuntimeClass* pClass = CRuntimeClass::FromName("CTAObj");
    ASSERT_NE(pClass, nullptr);
    std::unique_ptr<CObject> pObject(pClass->CreateObject());
    ASSERT_NE(pObject, nullptr);
    EXPECT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(CTAObj)));
    const CTAObj& chart = static_cast<const CTAObj&>(*pObject);
    EXPECT_EQ(chart.GetBarCount(), 0);
    EXPECT_EQ(chart.GetDataSetCount(), 0);
    EXPECT_EQ(chart.GetTodayBars(), nullptr);
    // "No position" is -1, because 0 would be a real bar index; the lot size likewise starts at 1
    // and not at 0.
    EXPECT_EQ(chart.GetTodayPos(), -1);
    EXPECT_TRUE(chart.HasVolume());
    EXPECT_EQ(chart.GetLotSize(), 1);
}

TEST(TAObjTest, EffectiveFrequency)
{
    // The adjusted types fall back to their plain period. Chart types 4 and 6 turn a tick chart
    // into a daily one, but type 4 leaves five-minute bars alone.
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
    // Without settings the chart is a daily one.
    EXPECT_EQ(chart.GetFrequency(&key), FREQ_DAY);
    for (const auto& c : cases) {
        CFreqModeData settings(c.nFreq);
        // Rows with type 0 keep the chart type the settings start with; 0 itself is never set.
        if (c.nChartType != 0)
            settings.LookupMainChartParam(c.nFreq)->SetChartType(c.nChartType);
        // The settings are a new object in each pass and the chart keeps just their address, so it
        // has to be given them again before it is asked.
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
    // The plain settings are declared after the chart and destroyed before it, so the pointer is
    // cleared while it is still valid.
    chart.SetModeData(nullptr);
}

TEST(TAObjTest, ChartIndicesOutsideTheChartsReadZeroAndKeepNothing)
{
    CTAObj chart;
    for (int n = 0; n < CTAObj::CHART_COUNT; ++n) {
        // Each chart gets its own pair of values, so a stray write into a neighbour would show in
        // the last loop.
        chart.SetValueHigh(n, 10.0 + n);
        chart.SetValueLow(n, -n);
    }
    // Just below the range, 7 and far above it. Raising CHART_COUNT past 7 makes 7 a valid index
    // and breaks this test.
    for (int n : {-1, 7, 100}) {
        chart.SetValueHigh(n, 99.0);
        chart.SetValueLow(n, 99.0);
        EXPECT_EQ(chart.GetValueHigh(n), 0.0) << n;
        EXPECT_EQ(chart.GetValueLow(n), 0.0) << n;
        // Starts non-zero to prove that GetTitleRect writes the rectangle even for a bad index.
        // IsRectNull needs all four sides to be 0, which is stricter than IsRectEmpty.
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
    // Without a colour set any lookup here must still give a usable colour: black.
    EXPECT_EQ(chart.GetColor(28), RGB(0, 0, 0));
    CTestColorSet colors;
    colors.Set(28, RGB(1, 2, 3));
    chart.SetColorSet(&colors);
    // The chart refers to the caller's colour set and makes no copy, so the set must live as long
    // as colours are asked for.
    EXPECT_EQ(chart.GetColorSet(), &colors);
    EXPECT_EQ(chart.GetColor(28), RGB(1, 2, 3));
}

TEST(TAObjTest, TheLongestLookBackIsOverBothLists)
{
    CTAObj chart;
    // An average placed in the sub-chart list; its 240 is longer than the 130 of the default main
    // averages added below.
    chart.AddSubChartIndicator(chart.CreateIndicator(3001, 1, 240, 0, 0, ""));
    // A null indicator is dropped, so the result of a failed creation never takes a place in the
    // list.
    chart.AddSubChartIndicator(nullptr);
    EXPECT_EQ(chart.GetSubChartIndicatorCount(), 1);
    EXPECT_EQ(chart.GetMaxIndicatorParam(), 240);
    CStockKey key;
    const MainChartParam settings;
    ASSERT_TRUE(chart.AddMainChartIndicators(&key, &settings));
    // The maximum of 240 and 130: adding shorter main averages must not lower it.
    EXPECT_EQ(chart.GetMaxIndicatorParam(), 240);
    chart.ClearIndicators();
    EXPECT_EQ(chart.GetMaxIndicatorParam(), 0);
    EXPECT_EQ(chart.GetMainChartIndicatorCount(), 0);
}
