#include "charts/TABaseWnd.h"
#include "modesettings/KChartModeSheet.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "platform/kit.h"
#include "tests/charts/KChartPaneFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace {

class KChartPaneMenuTest : public CKChartPaneFixture {
protected:
    // The menu's commands and whether each is open, for a right click on
    // chart area nArea; the menu is answered with nChoice.
    std::map<UINT, BOOL> RightClick(int nArea, INT_PTR nChoice)
    {
        CRect rc;
        m_pPane->GetChartWnd()->GetAreaRect(nArea, &rc);
        CPoint point = rc.CenterPoint();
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
            for (int i = 0; pBar != nullptr && i < pBar->GetControlCount(); ++i)
                items[static_cast<UINT>(pBar->GetControl(i)->GetID())] = pBar->GetControl(i)->GetEnabled();
            *pResult = nChoice;
            return true;
        });
        m_pPane->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_pPane->GetChartWnd()->GetSafeHwnd()),
            MAKELPARAM(point.x, point.y));
        PumpUntilIdle();
        return items;
    }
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
        EXPECT_EQ(items.at(8989u), c.bBars) << c.nType << "/" << c.nArea;
        m_pPane->DestroyWindow();
        m_pPane = nullptr;
    }
}

TEST_F(KChartPaneMenuTest, TheSettingsEntryOpensTheSheet)
{
    ASSERT_NE(Open(FREQ_DAY), nullptr);
    RightClick(1, 6115);
    EXPECT_EQ(m_nDialogs, 1);
}

} // namespace
