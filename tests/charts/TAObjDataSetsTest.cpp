/*
 * Tests how a chart keeps its data sets: a main set of price bars and sets of indicator records
 * found by data type and name. Sets go in through CreateDataSet, mostly without a key, and are
 * then searched, aligned to the main bars or removed. A spy in the key's place logs what gets
 * unregistered, so removal can be compared frequency by frequency.
 */
#include "charts/TAObj.h"

#include "outside/muStock/StockKey.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "panes/tick/TADataSeries.h"
#include "tests/charts/ChartFixtures.h"

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

namespace {

// Records what the chart unregisters.
class CKeySpy : public CStockKey {
public:
    struct Removal {
        int nType;
        int nFreq;
        std::string strName;
    };

    BOOL RemoveTADataType(int nType, int nFreq, LPCSTR pszName) override
    {
        m_removals.push_back({nType, nFreq, pszName != nullptr ? pszName : ""});
        return TRUE;
    }
    // History carries neither type nor name, so it is logged as type 0 with an empty name; the
    // main set's removal is checked against just that pair.
    BOOL RemoveHistDataType(int nFreq) override
    {
        m_removals.push_back({0, nFreq, ""});
        return TRUE;
    }

    std::vector<Removal> m_removals;
};

// Removals are compared with this list index by index, so its order is part of the expectation as
// well as its seventeen entries.
const std::vector<int> DISPLAY_ORDER = {FREQ_TICK, FREQ_MIN1, FREQ_MIN3, FREQ_MIN5, FREQ_MIN10, FREQ_MIN15,
    FREQ_MIN30, FREQ_MIN60, FREQ_DAY, FREQ_WEEK, FREQ_MONTH, FREQ_ADJ_DAY, FREQ_ADJ_WEEK, FREQ_ADJ_MONTH,
    FREQ_QUARTER, FREQ_HALFYEAR, FREQ_YEAR};

// The size is asserted first to keep the indexing in range. A failed ASSERT leaves only this
// helper, and the calling test runs on.
void ExpectRemovedEverywhere(const std::vector<CKeySpy::Removal>& removals, int nType, const std::string& strName)
{
    ASSERT_EQ(removals.size(), DISPLAY_ORDER.size());
    for (size_t i = 0; i < removals.size(); ++i) {
        EXPECT_EQ(removals[i].nFreq, DISPLAY_ORDER[i]) << i;
        EXPECT_EQ(removals[i].nType, nType) << i;
        EXPECT_EQ(removals[i].strName, strName) << i;
    }
}

// A main data set of daily bars with the given dates.
void LoadBars(CTAObj& chart, const std::vector<int>& dates)
{
    std::vector<MUHistData> bars;
    for (int nDate : dates)
        bars.push_back(Bar(nDate, 1.0, 100, 100, 100, 100));
    const int n = static_cast<int>(bars.size());
    // Id 0 with an empty name makes this the main data set.
    ASSERT_TRUE(chart.CreateDataSet(nullptr, 0, "", bars.data(), n, 0, 0, 0, n));
}

} // namespace

TEST(TAObjDataSetsTest, IndicatorsOfOneDataTypeAndNameShareASet)
{
    CTAObj chart;
    TAData_1 first[2] = {{20240101, 0, 1.0}, {20240102, 0, 2.0}};
    TAData_1 second[2] = {{20240101, 0, 5.0}, {20240102, 0, 6.0}};
    // Ids 5 and 41 both read data type 2.
    ASSERT_TRUE(chart.CreateDataSet(nullptr, 5, "2330.TW", first, 2, 2, 0, 0, 2));
    // The second call meets the set of type 2 under the same name, so the count stays at 1 and the
    // later records win: element 1 holds 6.0, not 2.0.
    ASSERT_TRUE(chart.CreateDataSet(nullptr, 41, "2330.TW", second, 2, 2, 0, 0, 2));
    ASSERT_EQ(chart.GetDataSetCount(), 1);
    int nIndex = -1;
    const std::shared_ptr<CTADataSeries> pSet = chart.FindDataSet(2, "2330.TW", &nIndex);
    ASSERT_TRUE(pSet);
    EXPECT_EQ(nIndex, 0);
    EXPECT_EQ(static_cast<TAData_1*>(pSet->GetElement(1))->dValue, 6.0);

    ASSERT_TRUE(chart.CreateDataSet(nullptr, 5, "2317.TW", nullptr, 2, 2, 0, 0, 2));
    EXPECT_EQ(chart.GetDataSetCount(), 2);
    nIndex = -1;
    // Names are compared with case, and a failed search leaves -1 in the index.
    EXPECT_FALSE(chart.FindDataSet(2, "2330.tw", &nIndex));
    EXPECT_EQ(nIndex, -1);
    // A null name matches on the type alone and gives the earlier of the two sets; the index
    // pointer may be null too.
    EXPECT_EQ(chart.FindDataSet(2, nullptr, nullptr), pSet);
    EXPECT_FALSE(chart.GetMainDataSet());
}

TEST(TAObjDataSetsTest, DataTypesAndRecordKindsOfIndicators)
{
    // Several ids share one type, such as 25 and 107 with type 17. The last three ids get 0 for
    // both values, the same as id 0.
    struct {
        int nID;
        int nType;
        int nKind;
    } const cases[] = {
        {0, 0, 0},      {1, 1, 5},      {4, 1, 5},     {5, 2, 4},     {41, 2, 4},    {43, 4, 4},   {8, 5, 4},
        {13, 10, 2},    {15, 11, 3},    {21, 16, 2},   {25, 17, 3},   {107, 17, 3},  {2008, 19, 3}, {32, 23, 2},
        {214, 23, 2},   {37, 27, 2},    {40, 58, 2},   {46, 63, 2},   {103, 60, 5},  {201, 28, 2},  {213, 40, 2},
        {2007, 59, 2},  {104, 0, 0},    {215, 0, 0},   {3001, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CTAObj::GetTADataType(c.nID), c.nType) << c.nID;
        EXPECT_EQ(CTAObj::GetRecordKind(c.nID), c.nKind) << c.nID;
    }
}

TEST(TAObjDataSetsTest, AnUnsupportedTypeSucceedsWithNothingAdded)
{
    CStockKey key;
    CTAObj chart;
    // Margin balances are kept by the day, not by the minute.
    CFreqModeData settings(FREQ_MIN5);
    chart.SetModeData(&settings);
    EXPECT_FALSE(chart.AddTADataSet(nullptr, 1, ""));
    EXPECT_TRUE(chart.AddTADataSet(&key, 1, ""));
    EXPECT_EQ(chart.GetDataSetCount(), 0);
    // The settings are declared after the chart and destroyed before it, so their pointer has to
    // be taken back.
    chart.SetModeData(nullptr);
    EXPECT_TRUE(chart.UpdateDataSets(&key));
    EXPECT_FALSE(chart.UpdateDataSets(nullptr));
}

TEST(TAObjDataSetsTest, RemovalUnregistersEveryFrequency)
{
    CKeySpy spy;
    CTAObj chart;
    LoadBars(chart, {20240102});
    ASSERT_TRUE(chart.CreateDataSet(nullptr, 22, "TXO", nullptr, 1, 3, 0, 0, 1));
    EXPECT_FALSE(chart.RemoveDataSet(&spy, 2));
    EXPECT_FALSE(chart.RemoveDataSet(&spy, -1));
    EXPECT_TRUE(spy.m_removals.empty());

    // The later set goes first, so the main set keeps index 0. Id 22 is unregistered under its
    // data type, 17.
    ASSERT_TRUE(chart.RemoveDataSet(&spy, 1));
    ExpectRemovedEverywhere(spy.m_removals, 17, "TXO");
    spy.m_removals.clear();
    ASSERT_TRUE(chart.RemoveDataSet(&spy, 0));
    ExpectRemovedEverywhere(spy.m_removals, 0, "");
    EXPECT_EQ(chart.GetDataSetCount(), 0);

    // Forgetting the sets alone leaves the key's registrations.
    spy.m_removals.clear();
    LoadBars(chart, {20240102});
    chart.ReleaseData(&spy, FALSE);
    EXPECT_EQ(chart.GetDataSetCount(), 0);
    EXPECT_TRUE(spy.m_removals.empty());
    LoadBars(chart, {20240102});
    chart.ClearData(&spy, TRUE);
    EXPECT_EQ(chart.GetDataSetCount(), 0);
    ExpectRemovedEverywhere(spy.m_removals, 0, "");
}

TEST(TAObjDataSetsTest, BarsWithoutARecordCarryTheLastDate)
{
    CTAObj chart;
    LoadBars(chart, {20240102, 20240103, 20240104, 20240105, 20240108, 20240109, 20240110});
    const TAData_1 source[] = {{20240102, 0, 1.0}, {20240104, 0, 3.0}, {20240105, 0, 4.0}, {20240109, 0, 6.0}};
    void* pOut = nullptr;
    // The call allocates one record per bar, which the caller frees with ::operator delete. It
    // returns the index of the first bar that found a record.
    const int nFirst = chart.AlignTAData(nullptr, 22, reinterpret_cast<const BYTE*>(source), &pOut,
        chart.GetMainDataSet().get(), 4, 1);
    ASSERT_NE(pOut, nullptr);
    EXPECT_EQ(nFirst, 0);
    const TAData_1* pAligned = static_cast<const TAData_1*>(pOut);
    // The bar of 20240103 has no record: it keeps the date 20240102, but its value is 0.0. The bar
    // of 20240110 lies after the last record and has date 0 too.
    const int dates[] = {20240102, 20240102, 20240104, 20240105, 20240105, 20240109, 0};
    const double values[] = {1.0, 0.0, 3.0, 4.0, 0.0, 6.0, 0.0};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(pAligned[i].lDate, dates[i]) << i;
        EXPECT_EQ(pAligned[i].dValue, values[i]) << i;
    }
    ::operator delete(pOut);

    // Records before the first bar: the first one matched is reported.
    const TAData_1 earlier[] = {{20231229, 0, 9.0}, {20240103, 0, 2.0}, {20240110, 0, 7.0}};
    pOut = nullptr;
    EXPECT_EQ(chart.AlignTAData(nullptr, 22, reinterpret_cast<const BYTE*>(earlier), &pOut,
                  chart.GetMainDataSet().get(), 3, 1),
        1);
    pAligned = static_cast<const TAData_1*>(pOut);
    EXPECT_EQ(pAligned[0].dValue, 0.0);
    EXPECT_EQ(pAligned[1].dValue, 2.0);
    EXPECT_EQ(pAligned[6].dValue, 7.0);
    ::operator delete(pOut);

    pOut = nullptr;
    EXPECT_EQ(chart.AlignTAData(nullptr, 22, reinterpret_cast<const BYTE*>(source), &pOut,
                  chart.GetMainDataSet().get(), 4, 5),
        0);
    // The 0 returned here could also mean a match at bar 0, so only the null pointer tells that
    // nothing was allocated.
    EXPECT_EQ(pOut, nullptr);
}

TEST(TAObjDataSetsTest, WeeklyBarsTakeTheRecordOfTheirWeekAndIntradayNone)
{
    CFreqModeData settings(FREQ_WEEK);
    CTAObj chart;
    chart.SetModeData(&settings);
    // Weeks dated by their last trading day; records dated on any day of them.
    LoadBars(chart, {20240105, 20240112, 20240119});
    // The record of 20240103 belongs to the week ending 20240105, so it lands on bar 0; the other
    // two fall on bars 1 and 2 in the same way.
    const TAData_1 source[] = {{20240103, 0, 1.0}, {20240108, 0, 2.0}, {20240118, 0, 3.0}};
    void* pOut = nullptr;
    chart.AlignTAData(nullptr, 22, reinterpret_cast<const BYTE*>(source), &pOut, chart.GetMainDataSet().get(), 3,
        1);
    const TAData_1* pAligned = static_cast<const TAData_1*>(pOut);
    EXPECT_EQ(pAligned[0].dValue, 1.0);
    EXPECT_EQ(pAligned[1].dValue, 2.0);
    EXPECT_EQ(pAligned[2].dValue, 3.0);
    ::operator delete(pOut);

    // The chart reads the frequency through its pointer, so the change takes effect without
    // another SetModeData. Output is still allocated, with 0.0 for each bar.
    settings.SetFreq(FREQ_MIN5);
    pOut = nullptr;
    chart.AlignTAData(nullptr, 22, reinterpret_cast<const BYTE*>(source), &pOut, chart.GetMainDataSet().get(), 3,
        1);
    pAligned = static_cast<const TAData_1*>(pOut);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(pAligned[i].dValue, 0.0) << i;
    ::operator delete(pOut);
    chart.SetModeData(nullptr);
}
