// The side panel lists, under the bar's rows, each sub-chart's title entry
// and its lines at the bar the panel shows.
#include "charts/KChartPaneWnd.h"

#include "charts/TAChartWnd.h"
#include "charts/TAObj.h"
#include "charts/indicators/TAIndicator.h"
#include "charts/settings/KChartModeData.h"
#include "charts/settings/SubChartParam.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "outside/muUtil/StrUtil.h"
#include "tests/charts/KChartPaneFixture.h"
#include "panes/tick/TADataSeries.h"
#include "tools/ExamineWnd.h"

#include <gtest/gtest.h>

namespace {

// Every test here starts from OpenWithPanel, finds a group of rows by its title through GroupOf,
// and compares it with what the chart's own indicator objects report.
class KChartPaneDataPanelTest : public CKChartPaneFixture {
protected:
    // The relayout message must follow the setting so the pane makes room for the panel.
    // UpdateWindow then paints the chart at once, and the pump lets posted work finish before a
    // test reads rows. Returns null when the pane could not be made, so callers assert on it.
    CTestKChartPane* OpenWithPanel()
    {
        CTestKChartPane* pPane = Open(FREQ_DAY);
        if (pPane == nullptr)
            return nullptr;
        pPane->m_data.SetFixedShowInspectWnd(TRUE);
        pPane->SendMessage(WM_KCHART_RELAYOUT);
        pPane->GetChartWnd()->UpdateWindow();
        PumpUntilIdle();
        return pPane;
    }
    // The group whose first row is the title of string nTitleID; NULL for none.
    static const std::vector<CInspectItem>* GroupOf(const CInspectLines& groups, UINT nTitleID)
    {
        // An empty group has no front row, so it is passed over before its label is read.
        for (const std::vector<CInspectItem>& group : groups)
            if (!group.empty() && group.front().strLabel == CStrUtil::LoadResourceString(nTitleID))
                return &group;
        return nullptr;
    }
};

} // namespace

TEST_F(KChartPaneDataPanelTest, SubChartRowsFollowTheBarsRows)
{
    CTestKChartPane* pPane = OpenWithPanel();
    ASSERT_NE(pPane, nullptr);
    auto* pChart = dynamic_cast<CTAChartWnd*>(pPane->GetChartWnd());
    ASSERT_NE(pChart, nullptr);
    // A reference, not a copy: the groups read below are the panel's own.
    const CInspectLines& groups = pPane->GetInspectWnd()->GetLines();
    // The bar's group, the overlays', then one a sub-chart.
    ASSERT_EQ(groups.size(), 2u + static_cast<size_t>(pChart->GetTAObj()->GetSubChartIndicatorCount()));
    EXPECT_FALSE(groups.front().empty());
    // The overlays share one group without a title row, so its size is the plain sum of their line
    // counts.
    size_t nOverlayLines = 0;
    for (int i = 0; i < pChart->GetTAObj()->GetMainChartIndicatorCount(); ++i)
        nOverlayLines += static_cast<size_t>(pChart->GetTAObj()->GetMainChartIndicator(i)->GetLineCount());
    EXPECT_EQ(groups[1].size(), nOverlayLines);

    const std::vector<CInspectItem>* pMACD = GroupOf(groups, 44104);
    ASSERT_NE(pMACD, nullptr);
    // One title row and three lines. Row k therefore belongs to line k - 1, which is how the loop
    // below pairs them.
    ASSERT_EQ(pMACD->size(), 4u);
    const CString strMissing = CStrUtil::LoadResourceString(41169);
    // The row's expected name and colour come from the indicator itself, found by its ID because
    // its place among the sub-charts is not fixed here.
    CTAIndicator* pIndicator = nullptr;
    for (int i = 0; i < pChart->GetTAObj()->GetSubChartIndicatorCount(); ++i)
        if (pChart->GetTAObj()->GetSubChartIndicator(i)->GetID() == 1004)
            pIndicator = pChart->GetTAObj()->GetSubChartIndicator(i);
    ASSERT_NE(pIndicator, nullptr);
    for (size_t k = 1; k < 4; ++k) {
        EXPECT_EQ((*pMACD)[k].strLabel, pIndicator->GetLineName(static_cast<int>(k - 1), 1, 0, FALSE));
        EXPECT_NE((*pMACD)[k].strValue, strMissing) << k;
        EXPECT_EQ((*pMACD)[k].crColor, pIndicator->GetLineColor(static_cast<int>(k - 1))) << k;
        EXPECT_FALSE((*pMACD)[k].strMark.IsEmpty()) << k;
    }
    const std::vector<CInspectItem>* pKD = GroupOf(groups, 44102);
    ASSERT_NE(pKD, nullptr);
    // A title row and two lines.
    EXPECT_EQ(pKD->size(), 3u);
    SaveWindowPng(pPane->GetSafeHwnd(), "charts/kline-pane-subcharts");
    SaveWindowPng(pPane->GetInspectWnd()->GetSafeHwnd(), "charts/kline-inspector");
}

TEST_F(KChartPaneDataPanelTest, ARemovedSubChartLeavesNoRows)
{
    CTestKChartPane* pPane = OpenWithPanel();
    ASSERT_NE(pPane, nullptr);
    ASSERT_NE(GroupOf(pPane->GetInspectWnd()->GetLines(), 44104), nullptr);
    // The change is made on a copy, because ApplyKChartSettings is given both the settings in
    // force and the new ones.
    CKChartModeData copy(pPane->m_data);
    // EXTRA_SLOT is itself a slot, hence the inclusive bound.
    for (int nSlot = 0; nSlot <= CKChartModeData::EXTRA_SLOT; ++nSlot) {
        SubChartParam* pParam = copy.GetSubChartParam(FREQ_DAY, nSlot);
        if (pParam->GetIndicatorID(1) == 1004)
            pParam->SetShown(FALSE);
    }
    ASSERT_TRUE(pPane->ApplyKChartSettings(&pPane->m_data, &copy));
    // The rows are read after a forced repaint and a drained queue, as in OpenWithPanel.
    pPane->GetChartWnd()->Invalidate(FALSE);
    pPane->GetChartWnd()->UpdateWindow();
    PumpUntilIdle();
    EXPECT_EQ(GroupOf(pPane->GetInspectWnd()->GetLines(), 44104), nullptr);
    // The other sub-chart's group must survive, or an emptied panel would pass as well.
    EXPECT_NE(GroupOf(pPane->GetInspectWnd()->GetLines(), 44102), nullptr);
}

// The strip's sections lie at the sub-charts' heights; line 0 is the bar's,
// its title the date of the bar under the mouse, else the newest.
TEST_F(KChartPaneDataPanelTest, TheStripsSectionsFollowTheSubChartsAndItsTitleTheBarUnderTheMouse)
{
    CTestKChartPane* pPane = OpenWithPanel();
    ASSERT_NE(pPane, nullptr);
    auto* pChart = dynamic_cast<CTAChartWnd*>(pPane->GetChartWnd());
    ASSERT_NE(pChart, nullptr);
    CInspectWnd* pStrip = pPane->GetInspectWnd();
    CRect rcMain;
    pChart->GetAreaRect(0, &rcMain);
    // Areas are measured in the chart's client coordinates and sections in the strip's, so the
    // rectangle is mapped before the two are compared.
    CRect rcMapped = rcMain;
    pChart->MapWindowPoints(pStrip, &rcMapped);
    ASSERT_FALSE(pStrip->GetSections().empty());
    EXPECT_EQ(pStrip->GetSections().front().top, rcMapped.top);
    EXPECT_EQ(pStrip->GetSections().front().bottom, rcMapped.bottom);
    EXPECT_EQ(pStrip->GetTitleBand().bottom, rcMapped.top - 2);
    // One section for the main area and one for each sub-chart.
    EXPECT_EQ(pStrip->GetSections().size(), 1u + static_cast<size_t>(pChart->GetTAObj()->GetSubChartIndicatorCount()));

    // Taken before the mouse moves; the last check compares the restored title with it.
    const CString strNewest = pStrip->GetLines().at(0).at(0).strValue;
    CTAObj* pObj = pChart->GetTAObj();
    const std::shared_ptr<CTADataSeries> pMain = pObj->GetMainDataSet();
    ASSERT_TRUE(pMain);
    // Far enough from the newest bar to give another date: with 200 bars this is record 190, while
    // the newest is 199. The series needs at least ten bars for the index to be valid.
    const int nRecord = pMain->GetLength() - 10;
    CToolPoint at;
    // The position is the record index less the look-back: record 190 with a look-back of 50 gives
    // 140.
    at.nPos = nRecord - pObj->GetLookBack();
    at.nDate = pMain->GetBars()[nRecord].lDate;
    at.nTime = pMain->GetBars()[nRecord].lTime;
    at.dValue = pMain->GetBars()[nRecord].lClose;
    POINT pt = {0, 0};
    ASSERT_TRUE(pChart->ToolPointToPixel(0, &at, &pt));
    // Read at once: the mouse is not really there, so the leave comes next.
    pChart->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
    const CString strUnder = pStrip->GetLines().at(0).at(0).strValue;
    EXPECT_NE(strUnder, strNewest);
    // Two dates in one format have the same length, so this tells a date from some other text
    // without fixing its value.
    EXPECT_EQ(strUnder.GetLength(), strNewest.GetLength()) << "a date";
    pChart->SendMessage(WM_MOUSELEAVE);
    PumpUntilIdle();
    EXPECT_EQ(pStrip->GetLines().at(0).at(0).strValue, strNewest);
}

// The flat rows: every indicator's lines, and the cursor's value after the
// lines of the sub-chart it is on.
TEST_F(KChartPaneDataPanelTest, FlatRowsEndTheCursorsSubChartWithItsValue)
{
    CTestKChartPane* pPane = OpenWithPanel();
    ASSERT_NE(pPane, nullptr);
    auto* pChart = dynamic_cast<CTAChartWnd*>(pPane->GetChartWnd());
    ASSERT_NE(pChart, nullptr);
    CTAObj* pObj = pChart->GetTAObj();
    const std::shared_ptr<CTADataSeries> pMain = pObj->GetMainDataSet();
    ASSERT_TRUE(pMain);
    const MUHistData& newest = pMain->GetBars()[pMain->GetLength() - 1];
    CToolPoint cursor;
    cursor.nDate = newest.lDate;
    cursor.nTime = newest.lTime;
    cursor.dValue = 0.0;
    int nLines = 0;
    // Counted from one, with 0 meaning not found: the sub-chart at index i is area i + 1.
    int nMACD = 0;
    for (int i = 0; i < pObj->GetMainChartIndicatorCount(); ++i)
        nLines += pObj->GetMainChartIndicator(i)->GetLineCount();
    for (int i = 0; i < pObj->GetSubChartIndicatorCount(); ++i) {
        nLines += pObj->GetSubChartIndicator(i)->GetLineCount();
        if (pObj->GetSubChartIndicator(i)->GetID() == 1004)
            nMACD = i + 1;
    }
    ASSERT_GT(nMACD, 0);
    std::vector<TA_TITLE_ITEM> rows;
    // The extra row is the cursor's value.
    EXPECT_EQ(pObj->GetIndicatorRows(pChart->GetStockKey(), nMACD, cursor, rows), nLines + 1);
    ASSERT_EQ(rows.size(), static_cast<size_t>(nLines + 1));
    // The index of the cursor's row: all overlay lines, then the lines of the sub-charts up to and
    // including the cursor's. With 3 overlay lines and a three-line sub-chart in area 1, the lines
    // fill rows 0 to 5 and the cursor's value is row 6.
    int nAfter = 0;
    for (int i = 0; i < pObj->GetMainChartIndicatorCount(); ++i)
        nAfter += pObj->GetMainChartIndicator(i)->GetLineCount();
    for (int i = 0; i < nMACD; ++i)
        nAfter += pObj->GetSubChartIndicator(i)->GetLineCount();
    EXPECT_EQ(rows[static_cast<size_t>(nAfter)].strText, CStrUtil::LoadResourceString(39018));
    // The cursor's value of 0.0 set above, with two decimals.
    EXPECT_EQ(rows[static_cast<size_t>(nAfter)].strValue, "0.00");
    // Without a stock key no rows are counted, even with a valid area and cursor.
    EXPECT_EQ(pObj->GetIndicatorRows(nullptr, nMACD, cursor, rows), 0);
}
