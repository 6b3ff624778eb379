#include "charts/TAObj.h"
#include "charts/tools/ToolMgr.h"
#include "frame/MainFrame.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "panes/tick/TickKHKModuleWnd.h"
#include "tests/panes/tick/HKModuleDesktop.h"

#include <gtest/gtest.h>

namespace {

const int kInspector = 13;

// What an update handler said of a menu item.
class CSeenCmdUI : public CCmdUI {
public:
    void Enable(BOOL bOn) override { m_nEnabled = bOn ? 1 : 0; }
    void SetCheck(int nCheck) override { m_nChecked = nCheck; }
    int m_nEnabled = -1;
    int m_nChecked = -1;
};

// A chart whose exchange sends end-of-day data only at its frequency.
template <class TChart>
class CEndOfDayOnly : public TChart {
public:
    BOOL IsChartAvailable() override { return FALSE; }
};

class TickKHKModuleWndTest : public CHKModuleDesktop {
protected:
    template <class TChart>
    TChart* OpenChart(int nFreq)
    {
        auto* pChart = Open<TChart>("0700.HK", 480, 300);
        if (pChart == nullptr)
            return nullptr;
        m_pPane->m_data.SetFreqType(nFreq);
        pChart->OnSymbolChange();
        PumpUntilIdle();
        return pChart;
    }
    int CountColor(const QImage& image, int nSlot)
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += IsColor(image, x, y, Color(nSlot)) ? 1 : 0;
        return n;
    }
};

// End-of-day data at a frequency it does not serve: the plain mini K-line
// shows the notice over its area, the module its bars.
TEST_F(TickKHKModuleWndTest, EndOfDayDataStillShowsItsBars)
{
    const int kChartArea = 41;
    for (const bool bModule : {false, true}) {
        CTickKWnd* pChart = bModule ? static_cast<CTickKWnd*>(OpenChart<CEndOfDayOnly<CTickKHKModuleWnd>>(FREQ_DAY))
                                    : OpenChart<CEndOfDayOnly<CTickKWnd>>(FREQ_DAY);
        ASSERT_NE(pChart, nullptr);
        ASSERT_GT(pChart->GetChart()->GetBarCount(), 0);
        ASSERT_NE(Color(kChartArea), Color(20));
        const int nArea = CountColor(Paint(), kChartArea);
        if (bModule)
            EXPECT_GT(nArea, 1000);
        else
            EXPECT_EQ(nArea, 0);
        m_hub.RemoveNotifyWnd(m_pPane->GetSafeHwnd());
        m_pPane->DestroyWindow();
        m_pPane = nullptr;
        m_pBoard.reset();
    }
}

// The menu enables the adjusted kinds only with adjusted data, which the
// simulated market has none of, and checks the frequency shown.
TEST_F(TickKHKModuleWndTest, TheFrequencyMenuEnablesAdjustedKindsOnlyWithAdjustedData)
{
    auto* pChart = OpenChart<CTickKHKModuleWnd>(FREQ_WEEK);
    ASSERT_NE(pChart, nullptr);
    ASSERT_FALSE(pChart->GetStockKey()->IsAdjustDataAvailable());
    const struct {
        int nFreq;
        int nEnabled;
        int nChecked;
    } cases[] = {{FREQ_WEEK, 1, 1}, {FREQ_DAY, 1, 0}, {FREQ_MIN15, 1, 0}, {FREQ_ADJ_DAY, 0, 0}, {FREQ_YEAR, 0, 0}};
    for (const auto& c : cases) {
        CSeenCmdUI ui;
        ui.m_nID = CFrequencyUtility::SwitchKChartPopupID(c.nFreq);
        ui.DoUpdate(pChart, FALSE);
        EXPECT_EQ(ui.m_nEnabled, c.nEnabled) << c.nFreq;
        EXPECT_EQ(ui.m_nChecked, c.nChecked) << c.nFreq;
    }
    pChart->SendMessage(WM_COMMAND, CFrequencyUtility::SwitchKChartPopupID(FREQ_DAY));
    EXPECT_EQ(m_pPane->m_data.GetFreq(), FREQ_DAY);
}

// With the inspector chosen, a click makes the chart the pane's tool window
// and keeps the inspector; outside a Hong Kong page the tools are the pane's.
TEST_F(TickKHKModuleWndTest, AClickWithTheInspectorMakesTheChartThePanesToolWindow)
{
    auto* pChart = OpenChart<CTickKHKModuleWnd>(FREQ_DAY);
    ASSERT_NE(pChart, nullptr);
    EXPECT_EQ(pChart->GetToolOwner(), m_pPane);
    CToolMgr* pMgr = m_pFrame->GetToolMgr();
    ASSERT_NE(pMgr, nullptr);
    pMgr->SetCurrentTool(kInspector);
    const CRect rcPrice = pChart->GetMini().GetSubRect(0);
    const CPoint pt = rcPrice.CenterPoint();
    pChart->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    pChart->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    EXPECT_EQ(m_pPane->GetActiveToolChild(), pChart);
    EXPECT_EQ(pMgr->GetCurrentToolID(), kInspector);
    EXPECT_TRUE(pMgr->IsToolWnd(pChart));
    pMgr->SetCurrentTool(0);
}

} // namespace
