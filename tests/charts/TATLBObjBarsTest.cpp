#include "charts/TATLBObj.h"

#include "base/QuoteFieldUtil.h"
#include "tests/charts/ChartMarket.h"
#include "tests/panes/tick/ValueKey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// A Monday; the history ends on Friday 14 June.
const LONG kToday = 20240617;
const LONG kHistEnd = 20240614;
const int FIELD_STATE = 5;
const int FIELD_TOTAL_VOLUME = 52;

class TATLBObjBarsTest : public CChartMarketTest {
protected:
    void SetUp() override
    {
        CChartMarketTest::SetUp();
        Connect(kToday, 10, 0);
    }
    void TearDown() override
    {
        m_chart.SetModeData(nullptr);
        CChartMarketTest::TearDown();
    }

    // The chart loaded the way its window loads it: 50 of 60 slots shown, 10 bars back.
    void Load(CStockKey& key, int nFreq)
    {
        m_settings.SetFreq(nFreq);
        m_chart.SetModeData(&m_settings);
        ASSERT_TRUE(m_chart.InitBarData(nullptr, &key, 100, FALSE));
        ASSERT_TRUE(m_chart.LoadBarData(&key, 60, 50, 10, 0, 0));
    }

    // A key of the same symbol with a quote field the test sets; the trade
    // state is one where the quote, not the last trade, carries the volume.
    std::unique_ptr<CValueKey> KeyWithTotalVolume(int nTotal)
    {
        auto pKey = std::make_unique<CValueKey>();
        EXPECT_TRUE(pKey->Setup("2330.TW", 0, nullptr, "ZUL", 1, FALSE));
        EXPECT_TRUE(pKey->LoadSnapshot());
        pKey->SetField(FIELD_STATE, 0);
        pKey->SetField(FIELD_TOTAL_VOLUME, nTotal);
        return pKey;
    }

    // The library's newest bar of the frequency.
    bool NewestBar(int nFreq, MUHistData& bar)
    {
        int n = 0;
        MUHistData* pNewest = m_key.GetNewKData(nFreq, -1, 0, 0, 1, FALSE, FALSE, n);
        if (n == 1)
            bar = pNewest[0];
        CTAObj::FreeLibraryData(pNewest);
        return n == 1;
    }

    CFreqModeData m_settings{FREQ_DAY};
    CTATLBObj m_chart;
};

std::vector<MUHistData> Records(const CTAObj& chart)
{
    const std::shared_ptr<CTADataSeries> pMain = chart.GetMainDataSet();
    if (!pMain || pMain->GetBars() == nullptr)
        return {};
    return std::vector<MUHistData>(pMain->GetBars(), pMain->GetBars() + pMain->GetLength());
}

} // namespace

TEST_F(TATLBObjBarsTest, TheTickFrequencyLoadsHistoryBarsAndTodaysSingleBar)
{
    Load(m_key, FREQ_TICK);
    const CTAObj& source = m_chart.GetSource();
    ASSERT_EQ(source.GetTodayCapacity(), 1);
    const MUHistData* pToday = source.GetTodayBars();
    ASSERT_NE(pToday, nullptr);
    EXPECT_EQ(pToday->lDate, kToday);
    EXPECT_EQ(pToday->lTime, 0);
    EXPECT_EQ(pToday->lClose, m_key.GetField(MU_FIELD_LAST));

    // The window holds the library's newest tick-frequency history bars, as they are.
    MUHistData* pHist = nullptr;
    const int n = m_key.GetNewHistData(FREQ_TICK, -1, 0, 60, 0, &pHist, TRUE, TRUE);
    ASSERT_EQ(n, 60);
    const std::vector<MUHistData> records = Records(source);
    ASSERT_EQ(records.size(), 60u);
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(records[static_cast<size_t>(i)].lDate, pHist[i].lDate);
        EXPECT_EQ(records[static_cast<size_t>(i)].lTime, pHist[i].lTime);
        EXPECT_EQ(records[static_cast<size_t>(i)].lClose, pHist[i].lClose);
    }
    CTAObj::FreeLibraryData(pHist);
    EXPECT_EQ(m_chart.GetLineBars().size(), 60u);

    // The K-line object builds today's bars of the trades instead.
    CTAObj kline;
    kline.SetModeData(&m_settings);
    ASSERT_TRUE(kline.InitBarData(nullptr, &m_key, 100, FALSE, FALSE));
    EXPECT_EQ(kline.GetTodayUsed(), m_key.GetTickCurrentIndex(MU_TICKLIST_TRADES));
    kline.SetModeData(nullptr);
}

// Today's bar, and with it today's line, needs a traded volume.
TEST_F(TATLBObjBarsTest, TodaysBarNeedsAVolume)
{
    struct {
        const char* pszCase;
        int nTotal;
        bool bTodayBar;
        bool bVolume;
    } const cases[] = {
        {"nothing traded", 0, false, false},
        {"no volume field", MU_NOVALUE, true, false},
        {"traded", 1234, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        std::unique_ptr<CValueKey> pKey = KeyWithTotalVolume(c.nTotal);
        Load(*pKey, FREQ_DAY);
        const CTAObj& source = m_chart.GetSource();
        EXPECT_EQ(source.GetTodayBars() != nullptr, c.bTodayBar);
        const std::vector<MUHistData>& bars = m_chart.GetLineBars();
        ASSERT_FALSE(bars.empty());
        EXPECT_EQ(bars.back().lDate, c.bTodayBar ? kToday : kHistEnd);
        if (c.bTodayBar) {
            EXPECT_EQ(bars.back().dVolume > 0.0, c.bVolume);
        }
        // A quote notification adds nothing either.
        EXPECT_EQ(m_chart.InstantDataUpdate(pKey.get()), 0);
        EXPECT_EQ(source.GetTodayBars() != nullptr, c.bTodayBar);
        m_chart.ClearData(pKey.get(), FALSE);
    }
}

TEST_F(TATLBObjBarsTest, DecimalVolumeMinutesAreNotDividedByTheReferencePrice)
{
    BaseAttr attr = m_key.GetBaseAttr();
    attr.m_nSymbolType = 12;
    attr.m_nSubType = 0;
    CValueKey decimal;
    ASSERT_TRUE(decimal.Setup("2330.TW", 0, &attr, "ZUL", 1, FALSE));
    ASSERT_TRUE(decimal.LoadSnapshot());
    const int FIELD_EMERGING_REF = 176;
    decimal.SetField(FIELD_EMERGING_REF, 500);
    ASSERT_EQ(GetRefPrice(&decimal), 500);
    CFreqModeData settings(FREQ_MIN1);
    CTAObj lineBreak;
    lineBreak.SetLineBreakRules(TRUE);
    CTAObj kline;
    CTAObj stock;
    for (CTAObj* pChart : {&lineBreak, &kline, &stock})
        pChart->SetModeData(&settings);
    const int n = lineBreak.BuildMinuteBars(&decimal, 51);
    ASSERT_GT(n, 10);
    ASSERT_EQ(kline.BuildMinuteBars(&decimal, 51), n);
    ASSERT_EQ(stock.BuildMinuteBars(&m_key, 51), n);
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        // As a stock's; the K-line object divides them by the reference price.
        EXPECT_EQ(lineBreak.GetTodayBars()[i].dVolume, stock.GetTodayBars()[i].dVolume);
        EXPECT_DOUBLE_EQ(kline.GetTodayBars()[i].dVolume * 500, stock.GetTodayBars()[i].dVolume);
    }
    for (CTAObj* pChart : {&lineBreak, &kline, &stock})
        pChart->SetModeData(nullptr);
}

// The window fetched again: history, then today's bars after the anchor by
// trade date, stitched alike at every frequency.
TEST_F(TATLBObjBarsTest, AFetchStitchesTodaysBarsAfterTheHistory)
{
    Load(m_key, FREQ_DAY);
    CTAObj& source = m_chart.GetSource();
    ASSERT_NE(source.GetTodayBars(), nullptr);
    ASSERT_EQ(source.GetHistDate(), kHistEnd);
    struct {
        const char* pszCase;
        int nDate;
        BOOL bBackward;
        BOOL bInclusive;
        int nCount;
        std::vector<int> dates;
    } const cases[] = {
        // The history already holds the anchor's day: no today's bar.
        {"back from the history's end", kHistEnd, TRUE, TRUE, 3, {20240612, 20240613, kHistEnd}},
        {"back from today", kToday, TRUE, TRUE, 3, {20240613, kHistEnd, kToday}},
        {"back from before today", kToday, TRUE, FALSE, 2, {20240613, kHistEnd}},
        {"on from before the history's end", 20240612, FALSE, FALSE, 5, {20240613, kHistEnd, kToday}},
        {"on from the history's end", kHistEnd, FALSE, TRUE, 5, {kHistEnd, kToday}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        int nOut = -1;
        MUHistData* pBars = source.FetchBars(&m_key, c.nDate, 0, 0, c.nCount, c.bBackward, c.bInclusive, &nOut);
        ASSERT_EQ(nOut, static_cast<int>(c.dates.size()));
        ASSERT_NE(pBars, nullptr);
        for (int i = 0; i < nOut; ++i)
            EXPECT_EQ(pBars[i].lDate, c.dates[static_cast<size_t>(i)]) << i;
        if (pBars[nOut - 1].lDate == kToday) {
            EXPECT_EQ(pBars[nOut - 1].lClose, m_key.GetField(MU_FIELD_LAST));
        }
        CTAObj::FreeLibraryData(pBars);
    }
    int nOut = -1;
    EXPECT_EQ(source.FetchBars(nullptr, kToday, 0, 0, 3, TRUE, TRUE, &nOut), nullptr);
    EXPECT_EQ(nOut, 0);
}

TEST_F(TATLBObjBarsTest, TodaysBarsAreFoundByTradeDate)
{
    Load(m_key, FREQ_DAY);
    CTAObj& source = m_chart.GetSource();
    int nHow = 0;
    EXPECT_EQ(source.FindTodayBar(kToday, 0, -1, &nHow), 0);
    EXPECT_EQ(nHow, 1);
    nHow = 7;
    // The day after: today's bar comes before it; the day before: nothing, as it was.
    EXPECT_EQ(source.FindTodayBar(20240618, 0, -1, &nHow), 0);
    EXPECT_EQ(nHow, 2);
    nHow = 7;
    EXPECT_EQ(source.FindTodayBar(kHistEnd, 0, -1, &nHow), -1);
    EXPECT_EQ(nHow, 7);

    // Nothing after the last of today's bars is an empty array, not none.
    int nOut = -1;
    MUHistData* pAfter = source.CopyTodayBars(kToday, 0, -1, 5, FALSE, FALSE, &nOut);
    EXPECT_NE(pAfter, nullptr);
    EXPECT_EQ(nOut, 0);
    CTAObj::FreeLibraryData(pAfter);
    // An anchor that matches nothing stands as given: forward from the first bar on.
    MUHistData* pFrom = source.CopyTodayBars(kHistEnd, 0, -1, 5, FALSE, FALSE, &nOut);
    ASSERT_EQ(nOut, 1);
    EXPECT_EQ(pFrom[0].lDate, kToday);
    CTAObj::FreeLibraryData(pFrom);
    EXPECT_EQ(source.CopyTodayBars(kHistEnd, 0, -1, 5, TRUE, TRUE, &nOut), nullptr);
    EXPECT_EQ(nOut, 0);
}

// A bar without a record of its own is undated and carries the last values.
TEST(TATLBObjDataSetTest, UnmatchedBarsCarryTheLastRecordsValues)
{
    CTAObj chart;
    chart.SetLineBreakRules(TRUE);
    std::vector<MUHistData> bars;
    for (int nDate : {20240102, 20240103, 20240104, 20240105, 20240108, 20240109, 20240110})
        bars.push_back(Bar(nDate, 1.0, 100, 100, 100, 100));
    ASSERT_TRUE(chart.CreateDataSet(nullptr, 0, "", bars.data(), 7, 0, 0, 0, 7));
    struct {
        const char* pszCase;
        std::vector<TAData_1> source;
        std::vector<int> dates;
        std::vector<double> values;
    } const cases[] = {
        {"gaps", {{20240102, 0, 1.0}, {20240104, 0, 3.0}, {20240105, 0, 4.0}, {20240109, 0, 6.0}},
            {20240102, 0, 20240104, 20240105, 0, 20240109, 0}, {1.0, 1.0, 3.0, 4.0, 4.0, 6.0, 6.0}},
        {"before the first match", {{20231229, 0, 9.0}, {20240103, 0, 2.0}, {20240110, 0, 7.0}},
            {0, 20240103, 0, 0, 0, 0, 20240110}, {0.0, 2.0, 2.0, 2.0, 2.0, 2.0, 7.0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        void* pOut = nullptr;
        chart.AlignTAData(nullptr, 22, reinterpret_cast<const BYTE*>(c.source.data()), &pOut,
            chart.GetMainDataSet().get(), static_cast<int>(c.source.size()), 1);
        ASSERT_NE(pOut, nullptr);
        const TAData_1* pAligned = static_cast<const TAData_1*>(pOut);
        for (size_t i = 0; i < c.dates.size(); ++i) {
            EXPECT_EQ(pAligned[i].lDate, c.dates[i]) << i;
            EXPECT_EQ(pAligned[i].dValue, c.values[i]) << i;
        }
        ::operator delete(pOut);
    }
}

// The bar a fetch ends on takes today's bar by its period: merged into the
// library's newest bar of the same month, replaced by today's for a week
// that has just begun, and an older bar is left as it was.
TEST_F(TATLBObjBarsTest, TheLastFetchedBarTakesTodaysBarByItsPeriod)
{
    for (const int nFreq : {FREQ_WEEK, FREQ_MONTH}) {
        SCOPED_TRACE(nFreq);
        Load(m_key, nFreq);
        CTAObj& source = m_chart.GetSource();
        ASSERT_NE(source.GetTodayBars(), nullptr);
        const MUHistData today = source.GetTodayBars()[0];
        int n = 0;
        MUHistData* pNewest = m_key.GetNewKData(nFreq, -1, 0, 0, 2, FALSE, FALSE, n);
        ASSERT_EQ(n, 2);
        const MUHistData older = pNewest[0];
        const MUHistData newest = pNewest[1];
        CTAObj::FreeLibraryData(pNewest);
        MUHistData bar = newest;
        source.MergePeriodBar(&bar, &m_key, TRUE);
        if (nFreq == FREQ_MONTH) {
            EXPECT_EQ(bar.lOpen, newest.lOpen);
            EXPECT_EQ(bar.lHigh, std::max(newest.lHigh, today.lHigh));
            EXPECT_EQ(bar.lLow, std::min(newest.lLow, today.lLow));
            EXPECT_DOUBLE_EQ(bar.dVolume, source.GetLastHistVolume() + today.dVolume);
        } else {
            EXPECT_EQ(bar.lOpen, today.lOpen);
            EXPECT_EQ(bar.lHigh, today.lHigh);
            EXPECT_EQ(bar.lLow, today.lLow);
            EXPECT_DOUBLE_EQ(bar.dVolume, today.dVolume);
        }
        EXPECT_EQ(bar.lClose, today.lClose);
        MUHistData old = older;
        source.MergePeriodBar(&old, &m_key, TRUE);
        EXPECT_EQ(old.lClose, older.lClose);
        EXPECT_EQ(old.lHigh, older.lHigh);
        EXPECT_DOUBLE_EQ(old.dVolume, older.dVolume);
        m_chart.ClearData(&m_key, FALSE);
    }
}

// The line-break chart merges today's bar into the library's newest bar of its
// period unless the library already holds today: on Saturday Friday's quote is
// in the history of every period and the bar stays as the library gave it; on
// a trading day it takes today's close.
TEST_F(TATLBObjBarsTest, TheLastBarTakesTodaysQuoteOnlyWhenTheLibraryHasNotAcknowledgedIt)
{
    const LONG kSaturday = 20240615;
    for (const LONG nDate : {kSaturday, kToday}) {
        ZNFini();
        Connect(nDate, 11, 0);
        for (const int nFreq : {FREQ_WEEK, FREQ_MONTH, FREQ_QUARTER, FREQ_HALFYEAR, FREQ_YEAR}) {
            SCOPED_TRACE(testing::Message() << nDate << " frequency " << nFreq);
            Load(m_key, nFreq);
            CTAObj& source = m_chart.GetSource();
            ASSERT_TRUE(source.HasLineBreakRules());
            ASSERT_NE(source.GetTodayBars(), nullptr);
            EXPECT_EQ(m_key.GetHistAckDate(nFreq) == m_key.GetEndDate(), nDate == kSaturday);
            const MUHistData today = source.GetTodayBars()[0];
            MUHistData newest{};
            ASSERT_TRUE(NewestBar(nFreq, newest));
            MUHistData bar = newest;
            source.MergePeriodBar(&bar, &m_key, nFreq == FREQ_WEEK || nFreq == FREQ_MONTH);
            if (nDate == kSaturday) {
                EXPECT_EQ(std::memcmp(&bar, &newest, sizeof bar), 0);
            } else {
                EXPECT_EQ(bar.lClose, today.lClose);
                EXPECT_EQ(bar.lHigh, std::max(newest.lHigh, today.lHigh));
            }
            m_chart.ClearData(&m_key, FALSE);
        }
    }
}

// Without a valid quote the quote counts as undated: nothing is merged.
TEST_F(TATLBObjBarsTest, AnInvalidQuoteMergesNothing)
{
    CStockKey unread;
    ASSERT_TRUE(unread.Setup("2330.TW", 0, nullptr, "ZUL", 1, FALSE));
    ASSERT_FALSE(unread.IsQuoteValid());
    for (const int nFreq : {FREQ_WEEK, FREQ_MONTH, FREQ_QUARTER, FREQ_YEAR}) {
        SCOPED_TRACE(nFreq);
        Load(m_key, nFreq);
        MUHistData newest{};
        ASSERT_TRUE(NewestBar(nFreq, newest));
        MUHistData bar = newest;
        m_chart.GetSource().MergePeriodBar(&bar, &unread, TRUE);
        EXPECT_EQ(std::memcmp(&bar, &newest, sizeof bar), 0);
        m_chart.ClearData(&m_key, FALSE);
    }
}

// A quarter, half-year or year is never "not before" another date for the
// line-break chart; a candle chart compares the dates.
TEST_F(TATLBObjBarsTest, LongPeriodsAreNeverNotBeforeForTheLineBreakChart)
{
    CTAObj kline;
    kline.SetModeData(&m_settings);
    const std::pair<int, int> dates[] = {{20240614, 20240614}, {20240614, 20240301}, {20240301, 20240614}};
    for (const int nFreq : {FREQ_QUARTER, FREQ_HALFYEAR, FREQ_YEAR, FREQ_MONTH}) {
        Load(m_key, nFreq);
        for (const auto& [a, b] : dates) {
            SCOPED_TRACE(testing::Message() << nFreq << ": " << a << " against " << b);
            const BOOL bKLine = nFreq == FREQ_MONTH ? a >= b || a / 100 == b / 100 : a >= b;
            EXPECT_EQ(kline.IsDateNotBefore(&m_key, a, b), bKLine);
            EXPECT_EQ(m_chart.GetSource().IsDateNotBefore(&m_key, a, b), nFreq == FREQ_MONTH ? bKLine : FALSE);
        }
        m_chart.ClearData(&m_key, FALSE);
    }
    kline.SetModeData(nullptr);
}

// The chart's own data sets are made under its own data types: two indicators
// that read the price bars on the line-break chart get none of their own.
TEST(TATLBObjDataSetTest, TheChartMakesItsSetsUnderItsOwnDataTypes)
{
    struct {
        int nID;
        int nLineBreak;
        int nKLine;
    } const cases[] = {{214, 0, 23}, {46, 0, 63}, {32, 23, 23}};
    for (const auto& c : cases) {
        CTATLBObj chart;
        CTAObj kline;
        for (CTAObj* pChart : {static_cast<CTAObj*>(&chart), &kline}) {
            ASSERT_TRUE(pChart->CreateDataSet(nullptr, c.nID, "set", nullptr, 10, 2, 0, 0, 10));
            const int nType = pChart == &kline ? c.nKLine : c.nLineBreak;
            EXPECT_NE(pChart->FindDataSet(nType, "set", nullptr), nullptr) << c.nID;
        }
        EXPECT_EQ(chart.FindDataSet(c.nKLine, "set", nullptr) != nullptr, c.nKLine == c.nLineBreak) << c.nID;
    }
}
