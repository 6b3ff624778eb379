/*
 * Checks the chart's geometry as plain numbers: bar widths, plot area, candle coordinates, the
 * repaint area of the last bars, the marks of averages and the title rows. The static functions
 * need no chart, the other tests load bars first. The title tests add their indicators, call
 * Layout to measure them, and then read the rectangles that the layout left in each indicator.
 */
#include "charts/TAObj.h"

#include "base/FontRef.h"
#include "charts/indicators/TAIndicator.h"
#include "charts/indicators/TAValueRecord.h"
#include "charts/settings/MainChartParam.h"
#include "tests/charts/ChartDrawFixture.h"

#include <gtest/gtest.h>

using chartdraw::FlatBars;

class TAObjLayoutChartTest : public chartdraw::CChartDrawTest {};

TEST(TAObjLayoutTest, BarWidthsAndPlotArea)
{
    // The width follows the pitch: 100 / 10 = 10 pixels give a body of 7, 90 / 10 = 9 give 5.
    // Every expected width is odd, so a body has a middle column for its wick, and a plot without
    // width still gives 3.
    struct Case {
        int nWidth, nCount, nBarWidth;
    } const cases[] = {{100, 10, 7}, {50, 10, 3}, {1000, 10, 41}, {90, 10, 5}, {0, 10, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(CTAObj::CalcBarWidth(c.nWidth, c.nCount), c.nBarWidth) << c.nWidth << "/" << c.nCount;

    // The second argument widens the side margins: 5 takes 3 pixels on the left and 4 on the
    // right, 0 takes one on each side. The bottom loses one pixel either way.
    EXPECT_EQ(CTAObj::CalcPlotRect(CRect(10, 5, 110, 55), 5), CRect(13, 5, 106, 54));
    EXPECT_EQ(CTAObj::CalcPlotRect(CRect(10, 5, 110, 55), 0), CRect(11, 5, 109, 54));
}

TEST(TAObjLayoutTest, CandleCoordinatesAndMissingPrices)
{
    // A range of 100 over 100 pixels puts a price p at y 100 - p, so the high of 80 lies at 20.
    const CRect rc(0, 0, 10, 100);
    CRect rcBody;
    int nHigh = -1, nLow = -1;
    CTAObj::CalcBarCoords(Bar(20240102, 1, 40, 60, 80, 20), rc, 100.0, 0.0, &rcBody, &nHigh, &nLow, FALSE);
    EXPECT_EQ(rcBody, CRect(0, 40, 10, 60));
    EXPECT_EQ(nHigh, 20);
    EXPECT_EQ(nLow, 80);

    // An open of 0 counts as missing. The results must be cleared, or the 20 and 80 of the call
    // above would remain.
    CTAObj::CalcBarCoords(Bar(20240102, 1, 40, 0, 80, 20), rc, 100.0, 0.0, &rcBody, &nHigh, &nLow, FALSE);
    EXPECT_TRUE(rcBody.IsRectNull());
    EXPECT_EQ(nHigh, 0);
    EXPECT_EQ(nLow, 0);
}

TEST_F(TAObjLayoutChartTest, LastBarsRepaintFromTheThirdLastBar)
{
    // Without bars the caller's rectangle stays as it was.
    CRect rc(1, 1, 1, 1);
    m_chart.CalcLastKRect(CRect(0, 0, 102, 50), 0, 9, 0, &rc);
    EXPECT_EQ(rc, CRect(1, 1, 1, 1));

    SetBars(FlatBars({10, 11, 12, 13, 14}), 9);
    m_chart.CalcLastKRect(CRect(0, 0, 102, 50), 0, 8, 0, &rc);
    // Pitch 100 / 10 (slots + 1), bar 2 at 1 + 25, less half of a 9-pixel body.
    EXPECT_EQ(rc, CRect(1 + 25 - 4, 0, 102, 50));

    // One bar has no third-last bar before it, so the whole chart is repainted.
    SetBars(FlatBars({10}), 9);
    m_chart.CalcLastKRect(CRect(0, 0, 102, 50), 0, 8, 0, &rc);
    EXPECT_EQ(rc, CRect(0, 0, 102, 50));
}

TEST_F(TAObjLayoutChartTest, AverageMarksStandWhereTheWindowOfTheLastValueStarts)
{
    CStockKey key;
    MainChartParam main;
    for (int i = 0; i < MainChartParam::MA_COUNT; ++i)
        main.SetMAShown(i, i < 2);
    // Two averages are shown but one mark is expected, that of period 20; the average of 29 gets
    // none.
    main.SetMAPeriod(0, 29);
    main.SetMAPeriod(1, 20);
    ASSERT_TRUE(m_chart.AddMainChartIndicators(&key, &main));
    std::vector<int> prices(10, 100);
    SetBars(FlatBars(prices), 30);
    // A 302-pixel chart: plot 300 wide, pitch 10.
    ASSERT_TRUE(m_chart.CalcMABackInfo(0, 0, 302, 100, 0));
    ASSERT_EQ(m_chart.GetMarks().size(), 1u);
    const CTAObj::MarkInfo& mark = *m_chart.GetMarks()[0];
    EXPECT_EQ(mark.nID, 3002);
    EXPECT_EQ(mark.nParam, 20);
    // Index 9 - 20 + 1 = -10: left of the first bar.
    EXPECT_EQ(mark.x, 1 - 10 * 10 + 5);
    const int nHalf = CTAObj::CalcBarWidth(300, 30) / 2;
    EXPECT_EQ(mark.nLeft, mark.x - nHalf);
    EXPECT_EQ(mark.nRight, mark.x + nHalf);
}

class TAObjTitleTest : public chartdraw::CChartDrawTest {
protected:
    void AddAverages(int nCount)
    {
        MainChartParam main;
        for (int i = 0; i < MainChartParam::MA_COUNT; ++i)
            main.SetMAShown(i, i < nCount);
        ASSERT_TRUE(m_chart.AddMainChartIndicators(&m_key, &main));
    }
    // The averages are switched off, so this adds the channel alone and it takes a single
    // indicator index.
    void AddChannel()
    {
        MainChartParam channel;
        for (int i = 0; i < MainChartParam::MA_COUNT; ++i)
            channel.SetMAShown(i, FALSE);
        channel.SetMAChannelOn(TRUE);
        ASSERT_TRUE(m_chart.AddMainChartIndicators(&m_key, &channel));
    }
    void Layout()
    {
        SetBars(FlatBars({100, 101, 102}), 10);
        MakeDC(400, 200);
        CFontRef* pDigit = CFontRef::FromFont(m_settings.GetSmallerFont(1));
        ASSERT_NE(pDigit, nullptr);
        m_nine = pDigit->CalcTextSizeCached(&m_dc, "9");
        // The tests state gaps as multiples of this digit width; a width of 0 would let them pass
        // without any gap.
        ASSERT_GT(m_nine.cx, 0);
        CRect rcOut(0, 0, 0, 0);
        m_chart.CalcMainChartTATitle(&m_dc, &m_key, &m_settings, &m_rcChart, 2, 1, &rcOut);
        m_rcTitle = rcOut;
    }
    CRect Entry(int nIndicator, int nLine = 0) const
    {
        return m_chart.GetMainChartIndicator(nIndicator)->GetTitleEntryRect(nLine);
    }

    // As large as the canvas that Layout makes.
    CRect m_rcChart{0, 0, 400, 200};
    CSize m_nine;
    CRect m_rcTitle;
};

TEST_F(TAObjTitleTest, AveragesShareARowAndTheChannelTakesTheNext)
{
    AddAverages(3);
    AddChannel();
    Layout();
    const int h = m_nine.cy;
    EXPECT_EQ(Entry(0).left, 2);
    EXPECT_EQ(Entry(0).top, 2);
    EXPECT_EQ(Entry(0).bottom, 2 + h);
    EXPECT_EQ(Entry(1).left, Entry(0).right + 2 * m_nine.cx);
    EXPECT_EQ(Entry(2).left, Entry(1).right + 2 * m_nine.cx);
    EXPECT_EQ(Entry(2).top, 2);
    EXPECT_EQ(Entry(3).left, 2);
    // The second row starts 2 pixels below the first: with a digit height of 12 it runs from 16 to
    // 28.
    EXPECT_EQ(Entry(3).top, 2 + h + 2);
    CRect rcTitle;
    m_chart.GetTitleRect(&rcTitle, nullptr, 0);
    EXPECT_EQ(rcTitle, m_rcTitle);
    EXPECT_EQ(rcTitle.top, 2);
    EXPECT_EQ(rcTitle.bottom, 2 + h + 2 + h);
}

TEST_F(TAObjTitleTest, AChannelFirstKeepsRowOneAndTheAveragesFollowIt)
{
    AddChannel();
    AddAverages(2);
    Layout();
    EXPECT_EQ(Entry(0).top, 2);
    EXPECT_EQ(Entry(1).top, 2);
    EXPECT_GT(Entry(1).left, Entry(0).left);
    EXPECT_EQ(Entry(2).left, Entry(1).right + 2 * m_nine.cx);
}

// The names are kept between layouts, but not across a change of language.
TEST_F(TAObjTitleTest, AnotherLanguagePackRenamesTheEntries)
{
    AddChannel();
    Layout();
    const CString strTW = m_chart.GetMainChartIndicator(0)->GetTitleName(0);
    HMODULE hCN = ::LoadLibrary("muVersionTWCN");
    ASSERT_NE(hCN, nullptr);
    AfxSetResourceHandle(hCN);
    CRect rcOut(0, 0, 0, 0);
    m_chart.CalcMainChartTATitle(&m_dc, &m_key, &m_settings, &m_rcChart, 2, 1, &rcOut);
    const CString strCN = m_chart.GetMainChartIndicator(0)->GetTitleName(0);
    // The fixture's pack is put back before the other one is freed, so that no resource is looked
    // up in an unloaded module, and before the checks.
    AfxSetResourceHandle(m_hPack);
    ::FreeLibrary(hCN);
    EXPECT_EQ(strTW.Find("上軌"), 0) << strTW.GetString();
    EXPECT_EQ(strCN.Find("上轨"), 0) << strCN.GetString();
}

TEST_F(TAObjTitleTest, ANewValueAtTheLastBarRemeasuresItsEntry)
{
    AddAverages(2);
    SetBars(FlatBars({100, 101, 102}), 10);
    const std::shared_ptr<CTADataSeries> pMain = m_chart.GetMainDataSet();
    // The indicators calculate from these bars, so they are set before CalcMainChartTA; the
    // records read below come from that calculation.
    ASSERT_TRUE(m_chart.SetIndicatorBars(pMain->GetBars(), pMain->GetCapacity()));
    const int nLast = pMain->GetLength() - 1;
    ASSERT_TRUE(m_chart.CalcMainChartTA(&m_key, 0, nLast));
    Layout();
    CTAIndicator* pAverage = m_chart.GetMainChartIndicator(0);
    ASSERT_NE(pAverage->GetRecord(nLast), nullptr);
    // Copies are kept because the second layout overwrites the entries.
    const CRect rcBefore = Entry(0);
    const CRect rcNext = Entry(1);
    // Nine digits are wider than an average near 100. The title is then laid out directly, since
    // Layout would load the bars again.
    pAverage->GetRecord(nLast)->SetValue(123456789.0, 0);
    CRect rcOut(0, 0, 0, 0);
    m_chart.CalcMainChartTATitle(&m_dc, &m_key, &m_settings, &m_rcChart, 2, 1, &rcOut);
    EXPECT_GT(Entry(0).Width(), rcBefore.Width());
    EXPECT_EQ(Entry(1).left - rcNext.left, Entry(0).right - rcBefore.right) << "the next entry moves along";
}
