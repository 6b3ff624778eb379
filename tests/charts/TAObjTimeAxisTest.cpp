/*
 * Checks where time labels go and what they say, for two calculations: CalcTimeGrid, which fills
 * the caller's lists of positions, texts and rectangles, and CalcTimeLabels, which keeps a label
 * level and its labels in the chart. Each test makes bars with chosen dates and times, installs
 * them with SetBars, runs one calculation and traces the labels back to bars. CalcTimeLabels has
 * to be called with TRUE as its last argument first, to choose a level; calls with FALSE then
 * reuse that level.
 */
#include "charts/TAObj.h"

#include "tests/charts/ChartDrawFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Prices of 10 make this a priced bar, which matters for labelling: a later test sets the open to
// 0 to undo it. nTime is in HHMMSS form.
MUHistData Minute(int nDate, int nTime)
{
    MUHistData bar = Bar(nDate, 1, 10, 10, 10, 10, nTime);
    bar.lTradeDate = nDate;
    return bar;
}

// Minutes since midnight to HHMMSS: 545 gives 9 * 10000 + 5 * 100 = 90500.
int Hhmmss(int nMinutes)
{
    return nMinutes / 60 * 10000 + nMinutes % 60 * 100;
}

class TAObjTimeAxisTest : public chartdraw::CChartDrawTest {
protected:
    void SetUp() override
    {
        CChartDrawTest::SetUp();
        // The size need not match the plots below, as the tests read positions and texts and never
        // pixels.
        MakeDC(100, 100);
    }
    void Grid(int nFreq, CRect rcPlot)
    {
        const std::shared_ptr<CTADataSeries> pMain = m_chart.GetMainDataSet();
        // The visible range is the whole series, 0 to nLast, and IndexOf assumes the same range.
        const int nLast = pMain->GetStart() - 1;
        m_chart.CalcTimeGrid(&m_dc, &m_settings, pMain->GetBars(), nullptr, rcPlot, nFreq, 0, nLast, m_arX,
            m_arText, m_arRect);
    }
    // Turns a label position back into a bar by trying each slot, or gives -1 if none lands on x.
    // The rectangle must be the one given to Grid, with at least a pixel per bar, or several bars
    // would share an x.
    int IndexOf(int x, CRect rcPlot) const
    {
        const int nSlots = m_chart.GetMainDataSet()->GetStart();
        for (int i = 0; i < nSlots; ++i) {
            if (CTAObj::IndexToX(rcPlot, i, 0, nSlots - 1) == x)
                return i;
        }
        return -1;
    }

    // Parallel lists: entry i of each belongs to the same label.
    std::vector<int> m_arX;
    std::vector<CString> m_arText;
    std::vector<CRect> m_arRect;
};

} // namespace

TEST_F(TAObjTimeAxisTest, MinutesOverTwoDaysLabelEachDayAndHour)
{
    std::vector<MUHistData> bars;
    for (const int nDate : {20240617, 20240618}) {
        // 9:00 to 12:59 is 240 bars a day, so the second day starts at index 240.
        for (int m = 9 * 60; m < 13 * 60; ++m)
            bars.push_back(Minute(nDate, Hhmmss(m)));
    }
    SetBars(bars, static_cast<int>(bars.size()));
    const CRect rcPlot(0, 0, 2 * static_cast<int>(bars.size()), 100);
    Grid(FREQ_MIN1, rcPlot);
    ASSERT_GE(m_arX.size(), 4u);
    EXPECT_EQ(IndexOf(m_arX[0], rcPlot), 0);
    const int nDay = static_cast<int>(bars.size()) / 2;
    const auto itDay2 = std::find(m_arX.begin(), m_arX.end(), CTAObj::IndexToX(rcPlot, nDay, 0, 2 * nDay - 1));
    ASSERT_NE(itDay2, m_arX.end());
    const CString& strDay2 = m_arText[static_cast<size_t>(itDay2 - m_arX.begin())];
    EXPECT_NE(std::string(strDay2.GetString()).find("18"), std::string::npos) << strDay2.GetString();
    // Label 0 is skipped because it stands at the first bar and is not an hour label; the day
    // change is skipped below for the same reason.
    for (size_t i = 1; i < m_arX.size(); ++i) {
        const int nIndex = IndexOf(m_arX[i], rcPlot);
        if (nIndex == nDay)
            continue;
        // A remainder of 0 means no minutes and no seconds: 100000 passes and gives "10:00",
        // 100100 would not.
        EXPECT_EQ(bars[static_cast<size_t>(nIndex)].lTime % 10000, 0) << "the first bar of an hour";
        CString strHour;
        strHour.Format("%02d:00", bars[static_cast<size_t>(nIndex)].lTime / 10000);
        EXPECT_EQ(std::string(m_arText[i].GetString()), std::string(strHour.GetString()));
    }
}

TEST_F(TAObjTimeAxisTest, DailyBarsLabelYearsFirstAndMonthsBetween)
{
    std::vector<MUHistData> bars;
    for (int nYear = 2021; nYear <= 2023; ++nYear) {
        for (int nMonth = 1; nMonth <= 12; ++nMonth) {
            // Four bars a month make 48 a year, hence the year starts at 0, 48 and 96 below.
            for (const int nDay : {3, 10, 17, 24})
                bars.push_back(Minute(nYear * 10000 + nMonth * 100 + nDay, 0));
        }
    }
    // A single bar of 2024 at index 144, to test a year change on the very last bar.
    bars.push_back(Minute(20240103, 0));
    SetBars(bars, static_cast<int>(bars.size()));
    const CRect rcPlot(0, 0, 4 * static_cast<int>(bars.size()), 100);
    Grid(FREQ_DAY, rcPlot);
    std::vector<int> arIndex;
    for (const int x : m_arX)
        arIndex.push_back(IndexOf(x, rcPlot));
    for (const int nYearStart : {0, 48, 96})
        EXPECT_NE(std::find(arIndex.begin(), arIndex.end(), nYearStart), arIndex.end()) << nYearStart;
    EXPECT_EQ(std::find(arIndex.begin(), arIndex.end(), static_cast<int>(bars.size()) - 1), arIndex.end())
        << "the last visible bar, a new year, has no label";
    int nMonthLabels = 0;
    // Counts labels on the first bar of a month other than January: 20210203 has day 3 and month
    // 2. January is left out because its label is the year's.
    for (const int i : arIndex)
        nMonthLabels += bars[static_cast<size_t>(i)].lDate % 100 == 3 && bars[static_cast<size_t>(i)].lDate / 100 % 100 != 1;
    EXPECT_GT(nMonthLabels, 0);
    for (size_t i = 0; i < m_arRect.size(); ++i) {
        // Compares each pair once; no two labels may overlap, whether they are years or months.
        for (size_t j = i + 1; j < m_arRect.size(); ++j)
            EXPECT_TRUE(CTAObj::IsLabelFree(m_arRect[i], {m_arRect[j]})) << i << " " << j;
    }
}

TEST_F(TAObjTimeAxisTest, SixtyMinutesPickQuarterHourLabels)
{
    std::vector<MUHistData> bars;
    // Adding m * 100 gives valid times only while m is below 60: the last one is 95900.
    for (int m = 0; m < 60; ++m)
        bars.push_back(Minute(20240617, 90000 + m * 100));
    SetBars(bars, 60);
    const CRect rcChart(0, 0, 602, 100);
    // With FALSE the call succeeds but does not choose a level, so it stays at -1 and there is
    // nothing to show.
    EXPECT_TRUE(m_chart.CalcTimeLabels(&m_dc, nullptr, &m_settings, rcChart, 602, 0, FALSE));
    EXPECT_EQ(m_chart.GetTimeLabelLevel(), -1);
    EXPECT_TRUE(m_chart.GetTimeLabels().empty()) << "no level yet";

    ASSERT_TRUE(m_chart.CalcTimeLabels(&m_dc, nullptr, &m_settings, rcChart, 602, 0, TRUE));
    EXPECT_EQ(m_chart.GetTimeLabelLevel(), 4);
    std::vector<std::string> texts;
    for (const CTAObj::LabelPos& label : m_chart.GetTimeLabels())
        texts.push_back(label.second.GetString());
    // The first label carries the date, the later ones of the same day just the time.
    EXPECT_EQ(texts, (std::vector<std::string>{"6/17  09:00", "09:15", "09:30", "09:45"}));
}

TEST_F(TAObjTimeAxisTest, ADateLabelReplacesATimeLabelItMeets)
{
    // The bars not filled in below stay zeroed, without date or price, and serve as space between
    // the two groups.
    std::vector<MUHistData> bars(300);
    bars[0] = Minute(20240617, 90000);
    bars[1] = Minute(20240617, 100000);
    bars[2] = Minute(20240617, 110000);
    bars[150] = Minute(20240617, 120000);
    bars[151] = Minute(20240618, 90000);
    bars[152] = Minute(20240618, 100000);
    SetBars(bars, 300);
    const CRect rcChart(0, 0, 302, 100);
    ASSERT_TRUE(m_chart.CalcTimeLabels(&m_dc, nullptr, &m_settings, rcChart, 302, 0, TRUE));
    ASSERT_EQ(m_chart.GetTimeLabelLevel(), 2);
    const auto& labels = m_chart.GetTimeLabels();
    // At one pixel a bar, 10:00 and 11:00 are too close to the first label. 12:00 at bar 150 fits
    // at first, but the new day at bar 151 takes its place, and 10:00 at bar 152 is too close
    // again. Two labels remain.
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].first, 1);
    EXPECT_EQ(std::string(labels[1].second.GetString()), "6/18  09:00");
    EXPECT_EQ(labels[1].first, 1 + 151);
}

TEST_F(TAObjTimeAxisTest, ABarPricedSinceTheLastWalkIsLabelledAnew)
{
    std::vector<MUHistData> bars;
    // The day changes at bar 50, whose time is 90000 + 5000 = 95000. That is no quarter hour, so a
    // 09:50 label can only come from the day change.
    for (int m = 0; m < 60; ++m)
        bars.push_back(Minute(m < 50 ? 20240617 : 20240618, 90000 + m * 100));
    // An open of 0 marks the bar as not priced yet, so it gets no label.
    bars[50].lOpen = 0;
    SetBars(bars, 60);
    // Wide enough that the day-change label clears the one before it.
    const CRect rcChart(0, 0, 1202, 100);
    ASSERT_TRUE(m_chart.CalcTimeLabels(&m_dc, nullptr, &m_settings, rcChart, 1202, 0, TRUE));
    auto texts = [this] {
        std::vector<std::string> out;
        for (const CTAObj::LabelPos& label : m_chart.GetTimeLabels())
            out.push_back(label.second.GetString());
        return out;
    };
    const std::vector<std::string> before = texts();
    EXPECT_EQ(std::find(before.begin(), before.end(), "6/18  09:50"), before.end());
    // Nothing has changed, so a repeated call must neither lose labels nor add them twice.
    ASSERT_TRUE(m_chart.CalcTimeLabels(&m_dc, nullptr, &m_settings, rcChart, 1202, 0, FALSE));
    EXPECT_EQ(texts(), before);

    // Priced in place, as a tick does.
    m_chart.GetMainDataSet()->GetBars()[50].lOpen = 10;
    ASSERT_TRUE(m_chart.CalcTimeLabels(&m_dc, nullptr, &m_settings, rcChart, 1202, 0, FALSE));
    const std::vector<std::string> after = texts();
    EXPECT_NE(std::find(after.begin(), after.end(), "6/18  09:50"), after.end());
}
