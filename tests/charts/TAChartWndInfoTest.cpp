#include "charts/TAChartWnd.h"

#include "charts/TAObj.h"
#include "charts/TLBChartWnd.h"
#include "charts/indicators/TAIndicator.h"
#include "charts/indicators/TAValueRecord.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "panes/tick/TADataSeries.h"
#include "tests/charts/KChartPaneFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(TAChartWndReserveWidth, TheBarsLeaveTheRestOfTheChartFree)
{
    const struct {
        int nLoaded;
        int nVisible;
        int nStep;
        int nWidth;
        int nFirst;
        int nLast;
        int nReserve;
    } cases[] = {
        {40, 100, 6, 700, 0, 39, 6},
        {100, 100, 6, 700, 0, 99, 98},
        {200, 100, 6, 700, 100, 199, 98},
        {100, 100, 6, 500, 0, 99, 0},
        {100, 100, 6, 602, 0, 99, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CTAChartWnd::CalcReserveWidth(c.nLoaded, c.nVisible, c.nStep, c.nWidth, c.nFirst, c.nLast),
                  c.nReserve)
            << c.nLoaded << " " << c.nWidth;
}

class TAChartWndInfoTest : public CKChartPaneFixture {
protected:
    // The chart of a pane of chart type nType showing only the given slots.
    CTAChartWnd* OpenChart(int nFreq, std::initializer_list<int> slots, int nType = 1)
    {
        if (Open(nFreq, [&](CTestKChartPane& pane) {
                pane.m_data.SetChartTypeAll(nType);
                for (int nSlot = 0; nSlot <= CKChartModeData::EXTRA_SLOT; ++nSlot)
                    pane.m_data.GetSubChartParam(nFreq, nSlot)->SetShown(FALSE);
                for (const int nSlot : slots)
                    pane.m_data.GetSubChartParam(nFreq, nSlot)->SetShown(TRUE);
            }) == nullptr)
            return nullptr;
        return dynamic_cast<CTAChartWnd*>(m_pPane->GetChartWnd());
    }
    static int Changed(CTAChartWnd* pChart)
    {
        int nChanged = 0;
        EXPECT_TRUE(pChart->CalcKChartInfo(TRUE, &nChanged));
        return nChanged;
    }
    static CRect PanelRect(CTAChartWnd* pChart)
    {
        CRect rc;
        pChart->GetNewsPanel().GetWindowRect(&rc);
        pChart->ScreenToClient(&rc);
        return rc;
    }
};

// The same bars twice change nothing; a new high of the main area's bars, or
// a new value in the second sub-chart alone, changes the ranges.
TEST_F(TAChartWndInfoTest, TheChartInfoTellsWhenARangeChanged)
{
    CTAChartWnd* pChart = OpenChart(FREQ_DAY, {0, 1});
    ASSERT_NE(pChart, nullptr);
    ASSERT_EQ(pChart->GetAreaCount(), 3);
    EXPECT_EQ(Changed(pChart), 0);
    EXPECT_EQ(Changed(pChart), 0);

    CTAObj* pObj = pChart->GetTAObj();
    const std::shared_ptr<CTADataSeries> pMain = pObj->GetMainDataSet();
    ASSERT_TRUE(pMain);
    const int nNewest = pMain->GetCount() + pMain->GetExtra() - 1;
    ASSERT_GT(nNewest, 0);
    CTAIndicator* pSecond = pObj->GetSubChartIndicator(1);
    ASSERT_NE(pSecond, nullptr);
    const CTAValueRecordRef pRecord = pSecond->GetRecord(nNewest);
    ASSERT_NE(pRecord, nullptr);
    pRecord->SetValue(pRecord->GetValue(0) * 10 + 1000000, 0);
    EXPECT_EQ(Changed(pChart), 1) << "the second sub-chart alone";
    EXPECT_EQ(Changed(pChart), 0);

    MUHistData& bar = pMain->GetBars()[nNewest];
    bar.lHigh *= 2;
    EXPECT_EQ(Changed(pChart), 1) << "a new high";
    EXPECT_EQ(Changed(pChart), 0);

    int nGiven = 1;
    ASSERT_TRUE(pChart->CalcKChartInfo(TRUE, &nGiven));
    EXPECT_EQ(nGiven, 1) << "never cleared";
}

// The news panel sits 2 pixels inside the news area; an empty place takes it
// out of view, as the layout does when the news slot goes.
TEST_F(TAChartWndInfoTest, TheNewsPanelSitsTwoPixelsInsideItsArea)
{
    CTAChartWnd* pChart = OpenChart(FREQ_DAY, {0, CKChartModeData::EXTRA_SLOT});
    ASSERT_NE(pChart, nullptr);
    CRect rcNews;
    pChart->GetAreaRect(pChart->GetAreaCount() - 1, &rcNews);
    ASSERT_FALSE(rcNews.IsRectEmpty());
    CRect rcInside = rcNews;
    rcInside.DeflateRect(2, 2);
    EXPECT_EQ(PanelRect(pChart), rcInside) << "placed by the layout";
    SaveWindowPng(pChart->GetSafeHwnd(), "charts/kline-news-panel");

    pChart->MoveNewsPanel(CRect());
    EXPECT_TRUE(PanelRect(pChart).IsRectEmpty());
    pChart->MoveNewsPanel(rcNews);
    EXPECT_EQ(PanelRect(pChart), rcInside);

    // Without the news slot the area a caller gives is taken as it is.
    m_pPane->m_data.GetSubChartParam(FREQ_DAY, CKChartModeData::EXTRA_SLOT)->SetShown(FALSE);
    pChart->InitChart();
    PumpUntilIdle();
    EXPECT_TRUE(PanelRect(pChart).IsRectEmpty());
    pChart->MoveNewsPanel(rcNews);
    EXPECT_EQ(PanelRect(pChart), rcNews);
}

TEST_F(TAChartWndInfoTest, TheLineBreakChartKeepsItsOneAreaWithoutNews)
{
    CTAChartWnd* pChart = OpenChart(FREQ_DAY, {0, CKChartModeData::EXTRA_SLOT}, 6);
    ASSERT_NE(dynamic_cast<CTLBChartWnd*>(pChart), nullptr);
    EXPECT_EQ(pChart->GetAreaCount(), 1);
    EXPECT_EQ(Changed(pChart), 0);
    pChart->PlaceChildren();
    EXPECT_TRUE(PanelRect(pChart).IsRectEmpty());
    // Its news panel is never made as a window, so nothing can move it there.
    EXPECT_EQ(pChart->GetNewsPanel().GetSafeHwnd(), nullptr);
    pChart->MoveNewsPanel(CRect(0, 0, 100, 100));
    EXPECT_EQ(pChart->GetNewsPanel().GetSafeHwnd(), nullptr);
}

} // namespace
