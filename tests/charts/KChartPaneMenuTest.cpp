#include "charts/TABaseWnd.h"
#include "modesettings/KChartModeSheet.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "charts/settings/MainChartParam.h"
#include "charts/settings/SubChartParam.h"
#include "platform/kit.h"
#include "tests/charts/KChartPaneFixture.h"
#include "tests/frame/MainFrameParent.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

class KChartPaneMenuTest : public CKChartPaneFixture {
protected:
    // The commands of a bar and of its popups, each with whether it is open.
    static void Collect(CXTPCommandBar* pBar, std::map<UINT, BOOL>& items)
    {
        for (int i = 0; pBar != nullptr && i < pBar->GetControlCount(); ++i) {
            CXTPControl* pControl = pBar->GetControl(i);
            if (auto* pPopup = dynamic_cast<CXTPControlPopup*>(pControl))
                Collect(pPopup->GetCommandBar(), items);
            else
                items[static_cast<UINT>(pControl->GetID())] = pControl->GetEnabled();
        }
    }

    // The menu's commands and whether each is open, for a right click on
    // chart area nArea; the menu is answered with nChoice.
    std::map<UINT, BOOL> RightClick(int nArea, INT_PTR nChoice)
    {
        CRect rc;
        m_pPane->GetChartWnd()->GetAreaRect(nArea, &rc);
        return RightClickAt(rc.CenterPoint(), nChoice);
    }
    // The same at a point of the chart window.
    std::map<UINT, BOOL> RightClickAt(CPoint point, INT_PTR nChoice)
    {
        m_pPane->GetChartWnd()->ClientToScreen(&point);
        std::map<UINT, BOOL> items;
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
            if (request.kind == ZUL_MODAL_DIALOG) {
                ++m_nDialogs;
                *pResult = IDCANCEL;
                return true;
            }
            if (request.kind != ZUL_MODAL_MENU)
                return false;
            auto* pBar = dynamic_cast<CXTPCommandBar*>(CWnd::FromHandlePermanent(request.hwnd));
            m_positions.clear();
            for (int i = 0; pBar != nullptr && i < pBar->GetControlCount(); ++i)
                m_positions.push_back(pBar->GetControl(i)->GetEnabled());
            Collect(pBar, items);
            *pResult = nChoice;
            return true;
        });
        m_pPane->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_pPane->GetChartWnd()->GetSafeHwnd()),
            MAKELPARAM(point.x, point.y));
        PumpUntilIdle();
        return items;
    }

    // The enabled state of the top items by position, from the last menu.
    std::vector<BOOL> m_positions;
};

// The sub-chart items are open only over a sub-chart, the bars' item only
// for the K-line kinds; the settings entry is always there.
TEST_F(KChartPaneMenuTest, TheChartsMenuFollowsTheAreaUnderTheClick)
{
    const struct {
        int nType;
        int nArea;
        BOOL bSubChart;
        BOOL bBars;
    } cases[] = {{1, 0, FALSE, TRUE}, {1, 1, TRUE, TRUE}, {3, 0, FALSE, FALSE}};
    for (const auto& c : cases) {
        ASSERT_NE(Open(FREQ_DAY), nullptr);
        m_pPane->m_data.SetChartTypeAll(c.nType);
        const std::map<UINT, BOOL> items = RightClick(c.nArea, 0);
        ASSERT_EQ(items.count(6115u), 1u) << c.nArea;
        EXPECT_TRUE(items.at(6115u));
        EXPECT_EQ(items.at(8991u), c.bSubChart) << c.nType << "/" << c.nArea;
        EXPECT_EQ(items.at(8994u), c.bSubChart) << c.nType << "/" << c.nArea;
        ASSERT_GT(m_positions.size(), 2u);
        EXPECT_EQ(m_positions[2], c.bBars) << c.nType << "/" << c.nArea;
        // The tick bars are never offered; the key has no adjusted data.
        EXPECT_EQ(items.count(8602u), 0u);
        EXPECT_EQ(items.count(8613u), 0u);
        EXPECT_EQ(items.count(8610u), 1u);
        EXPECT_EQ(items.count(8620u), 1u);
        EXPECT_EQ(items.count(8626u), 1u);
        EXPECT_EQ(items.count(8651u), 1u) << "the indicators are listed";
        m_pPane->DestroyWindow();
        m_pPane = nullptr;
    }
}

// In a main window a right click on the title strip is the symbol's menu,
// not the chart's.
TEST_F(KChartPaneMenuTest, TheTitleStripHasTheSymbolsMenu)
{
    ASSERT_NE(MakeMainFrameTheParent(m_hParent, FALSE), nullptr);
    ASSERT_NE(Open(FREQ_DAY), nullptr);
    const CRect rcTitle = m_pPane->GetChartWnd()->GetTitleRect();
    ASSERT_FALSE(rcTitle.IsRectEmpty());
    EXPECT_EQ(RightClickAt(rcTitle.CenterPoint(), 0).count(6115u), 0u);
    EXPECT_EQ(RightClick(0, 0).count(6115u), 1u);
}

TEST_F(KChartPaneMenuTest, TheSettingsEntryOpensTheSheet)
{
    ASSERT_NE(Open(FREQ_DAY), nullptr);
    RightClick(1, 6115);
    EXPECT_EQ(m_nDialogs, 1);
}

// The menu's indicator, frequency, chart type and overlay entries change
// what the chart shows; choosing the type shown changes nothing.
TEST_F(KChartPaneMenuTest, TheMenuChangesIndicatorFrequencyTypeAndOverlays)
{
    ASSERT_NE(Open(FREQ_DAY), nullptr);
    m_pPane->m_data.SetInitFlag(1);
    m_pPane->m_data.SetTextFontFace("Liberation Sans");
    // A press selects the first sub-chart; 8651 shows indicator 1 of kind 0 there.
    CRect rc;
    m_pPane->GetChartWnd()->GetAreaRect(1, &rc);
    m_pPane->GetChartWnd()->SendMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(rc.CenterPoint().x, rc.CenterPoint().y));
    ASSERT_EQ(m_pPane->m_data.GetSelectedArea(), 1);
    RightClick(1, 8651);
    const int nSlot = m_pPane->FindShownSubChart(1);
    ASSERT_GE(nSlot, 0);
    const SubChartParam* pSub = m_pPane->m_data.GetSubChartParam(FREQ_DAY, nSlot);
    ASSERT_NE(pSub, nullptr);
    EXPECT_EQ(pSub->GetIndicatorID(0), 0);
    EXPECT_EQ(pSub->GetIndicatorID(1), 1);

    const MainChartParam* pMain = m_pPane->m_data.GetMainChartParam(FREQ_DAY);
    ASSERT_NE(pMain, nullptr);
    const BOOL bBand = pMain->IsBBandOn();
    RightClick(0, 8634);
    EXPECT_NE(m_pPane->m_data.GetMainChartParam(FREQ_DAY)->IsBBandOn(), bBand);

    RightClick(0, 8621);
    EXPECT_EQ(m_pPane->m_data.GetChartTypeOf(FREQ_DAY), 2);
    RightClick(0, 8621);
    EXPECT_EQ(m_pPane->m_data.GetChartTypeOf(FREQ_DAY), 2);

    RightClick(0, 8611);
    EXPECT_EQ(m_pPane->m_data.GetFreq(), FREQ_WEEK);
    // A page saves a pane's settings only while they are marked as set up, so
    // an edit keeps the pane's own marks and fonts.
    EXPECT_EQ(m_pPane->m_data.GetInitFlag(), 1);
    EXPECT_EQ(m_pPane->m_data.GetTextFontFace(), CString("Liberation Sans"));

    EXPECT_EQ(CKChartPaneWnd::IndicatorCommandOf(1031), 8831u);
    EXPECT_EQ(CKChartPaneWnd::IndicatorCommandOf(0), 0u);
    EXPECT_EQ(CKChartPaneWnd::ChartTypeOfCommand(8624), 6);
    EXPECT_EQ(CKChartPaneWnd::ChartTypeOfCommand(8700), 1);
}

} // namespace
