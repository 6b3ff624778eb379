// The bid/ask pane's commands, keys, typed codes, title and settings changes.
#include "panes/quote/BidAskPaneWnd.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "outside/muSymbol/SymbolTableMgr.h"
#include "panes/PaneFrame.h"
#include "panes/level2/BidAskChart.h"
#include "platform/user/ModalResponder.h"
#include "tests/panes/level2/BidAskPaneDesktop.h"
#include "tests/quotedata/CellPixels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class BidAskPaneCommandsTest : public CBidAskPaneDesktop {
protected:
    struct CState : CCmdUI {
        void Enable(BOOL bOn) override { nEnabled = bOn ? 1 : 0; }
        void SetCheck(int nCheck) override { nChecked = nCheck; }
        int nEnabled = -1;
        int nChecked = -1;
    };
    CState Update(UINT nID)
    {
        CState state;
        state.m_nID = nID;
        state.DoUpdate(m_pPane, FALSE);
        return state;
    }
    void Command(UINT nID) { m_pPane->SendMessage(WM_COMMAND, nID, 0); }
    void Key(UINT nChar) { m_pPane->SendMessage(WM_KEYDOWN, nChar, 0); }
    // The settings as a sheet would hand them over, changed by EDIT.
    template <class F> void Apply(F edit)
    {
        CBidAskModeData settings;
        settings.CopyFrom(&m_pPane->m_data);
        edit(settings);
        m_pPane->ApplyModeData(&settings);
        PumpUntilIdle();
    }
};

} // namespace

// Chart command i shows chart i and is checked; the frequency commands set
// Freq; the updates follow the settings.
TEST_F(BidAskPaneCommandsTest, ChartAndFrequencyCommandsSetTheirSettings)
{
    ASSERT_NE(Open(), nullptr);
    CBidAskModeData& data = m_pPane->m_data;
    for (UINT i = 0; i < 10; ++i) {
        Command(BIDASK_FIRST_CHART_COMMAND + i);
        EXPECT_EQ(data.GetChartType(), static_cast<int>(i) + 1);
        EXPECT_EQ(Update(BIDASK_FIRST_CHART_COMMAND + i).nChecked, 1) << i;
        EXPECT_EQ(Update(BIDASK_FIRST_CHART_COMMAND + (i + 1) % 10).nChecked, 0) << i;
    }
    const struct {
        UINT nID;
        int nFreq;
    } kFreqs[] = {{8512, 101}, {8513, 105}, {8514, 115}, {8514, 115}};
    for (const auto& f : kFreqs) {
        Command(f.nID);
        EXPECT_EQ(data.GetChartFreq(), f.nFreq);
        EXPECT_EQ(Update(f.nID).nChecked, 1);
        EXPECT_EQ(Update(f.nID).nEnabled, 1);
    }
    const int nTitle = data.GetShowTitle();
    Command(7502);
    EXPECT_NE(data.GetShowTitle(), nTitle);
    EXPECT_EQ(Update(7502).nChecked, data.GetShowTitle());
    EXPECT_EQ(Update(PANE_SETTINGS_COMMAND).nEnabled, 1) << "the settings sheet opens";
    data.SetShowChart(0);
    EXPECT_EQ(Update(BIDASK_FIRST_CHART_COMMAND).nEnabled, 0);
}

// Backspace and Space step the charts; on a table alone Space steps the
// frequency, an unknown one to 105; a wheel sends one page however far.
TEST_F(BidAskPaneCommandsTest, KeysStepChartsOrFrequencies)
{
    ASSERT_NE(Open(), nullptr);
    CBidAskModeData& data = m_pPane->m_data;
    const int nType = data.GetChartType();
    Key(VK_SPACE);
    EXPECT_EQ(data.GetChartType(), nType % 10 + 1);
    Key(VK_BACK);
    EXPECT_EQ(data.GetChartType(), nType);
    Apply([](CBidAskModeData& s) { s.SetShowChart(0); });
    ASSERT_EQ(data.GetShowChart(), 0);
    const int kSteps[][2] = {{105, 101}, {101, 115}, {115, 105}, {110, 105}};
    for (const auto& step : kSteps) {
        data.SetChartFreq(step[0]);
        Key(VK_SPACE);
        EXPECT_EQ(data.GetChartFreq(), step[1]) << step[0];
    }
    EXPECT_EQ(data.GetChartType(), nType) << "no chart to step";
    EXPECT_TRUE(m_pPane->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 3 * WHEEL_DELTA), 0));
    EXPECT_TRUE(m_pPane->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 60), 0));
    MSG space {m_pPane->GetSafeHwnd(), WM_CHAR, ' ', 0, 0, {0, 0}};
    MSG letter {m_pPane->GetSafeHwnd(), WM_CHAR, 'a', 0, 0, {0, 0}};
    EXPECT_TRUE(m_pPane->WantKeyMessage(&space));
    EXPECT_FALSE(m_pPane->WantKeyMessage(&letter));
}

// The typed codes of set 5 pick the drawing tools; others are not the pane's.
TEST_F(BidAskPaneCommandsTest, TypedCodesPickTheDrawingTools)
{
    ASSERT_NE(Open(), nullptr);
    for (const char* pszCode : {"*71", "*79"}) {
        CString strCode(pszCode);
        EXPECT_TRUE(m_pPane->ExecuteCommandText(&strCode)) << pszCode;
    }
    CString strOther("*72");
    EXPECT_FALSE(m_pPane->ExecuteCommandText(&strOther));
    EXPECT_EQ(m_pPane->GetDrawToolWnd(), m_pPane->GetSplitWnd()->GetChart());
}

// A chart list without the shown type moves it to the list's first; the
// parts follow ShowChart and ShowTable in every combination.
TEST_F(BidAskPaneCommandsTest, SettingsChangesKeepTypeAndPartsInLine)
{
    ASSERT_NE(Open(), nullptr);
    CBidAskModeData& data = m_pPane->m_data;
    data.SetChartType(2);
    Apply([](CBidAskModeData& s) {
        CUIntArray ids;
        ids.Add(4);
        ids.Add(6);
        s.SetChartIDs(ids);
        s.SetSelectChartIDs(ids);
    });
    EXPECT_EQ(data.GetChartType(), 5);
    const struct {
        int nChart, nTable;
        bool bChart, bTable;
    } kParts[] = {{1, 0, true, false}, {1, 1, true, true}, {0, 1, false, true}, {1, 0, true, false}, {0, 1, false, true},
        {1, 1, true, true}};
    for (const auto& p : kParts) {
        Apply([&](CBidAskModeData& s) {
            s.SetShowChart(p.nChart);
            s.SetShowTable(p.nTable);
        });
        CBidAskSplitWnd* pSplit = m_pPane->GetSplitWnd();
        const bool bChart = pSplit->GetChart() != nullptr && pSplit->GetChart()->IsWindowVisible();
        const bool bTable = pSplit->GetTable() != nullptr && pSplit->GetTable()->IsWindowVisible();
        EXPECT_EQ(bChart, p.bChart) << p.nChart << p.nTable;
        EXPECT_EQ(bTable, p.bTable) << p.nChart << p.nTable;
    }
    SaveWindowPng(m_pPane->GetSafeHwnd(), "panes/bidask-pane-chart-table");
    Command(8513);
    Deliver();
    SaveWindowPng(m_pPane->GetSafeHwnd(), "panes/bidask-pane-5min");
}

// A statistics symbol of the bid/ask groups is taken and named by its
// sub-group; any other symbol leaves the pane.
TEST_F(BidAskPaneCommandsTest, OnlyStatisticsSymbolsAreTakenAndNamedByTheirGroup)
{
    ASSERT_NE(Open(), nullptr);
    CBidAskModeData& data = m_pPane->m_data;
    EXPECT_EQ(m_pPane->GetPaneTitle(TRUE).Find(LoadResString(43141)), 0);
    m_pPane->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>("2330.TW"), 0);
    EXPECT_EQ(data.GetID(), "TSE.TW");
    m_pPane->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>("OTC.TW"), 0);
    EXPECT_EQ(data.GetID(), "OTC.TW");
    EXPECT_EQ(m_pPane->GetPaneTitle(TRUE).Find(LoadResString(43142)), 0);
    Apply([](CBidAskModeData& s) { s.SetID("TSE.TW"); });
    EXPECT_EQ(data.GetID(), "TSE.TW");
    ASSERT_NE(m_pPane->GetStockKey(), nullptr);
}

// The rotation timer leaves the chart alone while the pane's menu is open.
TEST_F(BidAskPaneCommandsTest, RotationWaitsWhileThePopupIsOpen)
{
    ASSERT_NE(Open(), nullptr);
    CBidAskModeData& data = m_pPane->m_data;
    data.SetRotate(1);
    CBidAskChart* pChart = m_pPane->GetSplitWnd()->GetChart();
    ASSERT_NE(pChart, nullptr);
    const int nType = data.GetChartType();
    m_pPane->SetPopupOpen(TRUE);
    pChart->SendMessage(WM_TIMER, BIDASK_ROTATE_TIMER, 0);
    EXPECT_EQ(data.GetChartType(), nType);
    m_pPane->SetPopupOpen(FALSE);
    pChart->SendMessage(WM_TIMER, BIDASK_ROTATE_TIMER, 0);
    EXPECT_NE(data.GetChartType(), nType);
}

// The pane menu lists only the active charts, and the pane counts as having
// a popup open while it is tracked.
TEST_F(BidAskPaneCommandsTest, TheMenuListsTheActiveChartsWhileThePopupIsOpen)
{
    ASSERT_NE(Open(), nullptr);
    CUIntArray ids;
    ids.Add(4);
    ids.Add(6);
    m_pPane->m_data.SetChartIDs(ids);
    m_pPane->m_data.SetSelectChartIDs(ids);
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(BIDASK_PANE_MENU));
    CMenu* pCharts = menu.GetSubMenu(0)->GetSubMenu(0);
    ASSERT_NE(pCharts, nullptr);
    m_pPane->PruneChartMenu(menu.GetSubMenu(0));
    ASSERT_EQ(pCharts->GetMenuItemCount(), 2);
    EXPECT_EQ(pCharts->GetMenuItemID(0), BIDASK_FIRST_CHART_COMMAND + 4);
    EXPECT_EQ(pCharts->GetMenuItemID(1), BIDASK_FIRST_CHART_COMMAND + 6);
    int nMenus = 0;
    BOOL bOpen = FALSE;
    CScopedModalResponder answer([&](const CModalRequest& request, INT_PTR* pResult) {
        if (request.kind != ZUL_MODAL_MENU)
            return false;
        ++nMenus;
        bOpen = m_pPane->IsPopupOpen();
        *pResult = 0;
        return true;
    });
    CPoint point(40, 40);
    m_pPane->ClientToScreen(&point);
    m_pPane->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_pPane->GetSafeHwnd()), MAKELPARAM(point.x, point.y));
    EXPECT_EQ(nMenus, 1);
    EXPECT_TRUE(bOpen);
    EXPECT_FALSE(m_pPane->IsPopupOpen());
}

// The title is drawn in colour 21, or in 25 once the login is no longer
// authorised for the statistics symbol's exchange.
TEST_F(BidAskPaneCommandsTest, TheTitleMarksASymbolOfAnUnauthorisedExchange)
{
    ASSERT_NE(Open(), nullptr);
    ASSERT_NE(m_pPane->GetStockKey(), nullptr);
    CColorSet* pColors = GetColorSetOf(m_pPane);
    ASSERT_NE(pColors, nullptr);
    const COLORREF crAuthorized = pColors->GetColor(21);
    const COLORREF crUnauthorized = pColors->GetColor(25);
    ASSERT_NE(crAuthorized, crUnauthorized);
    CRect client;
    m_pPane->GetClientRect(&client);
    const CRect rcTitle(0, 0, client.Width(), m_pPane->GetTitleHeight());
    zultest::CCellCanvas canvas(client.Width(), client.Height());
    m_pPane->DrawPane(canvas.DC());
    EXPECT_GT(canvas.Count(crAuthorized, rcTitle), 0);
    EXPECT_EQ(canvas.Count(crUnauthorized, rcTitle), 0);

    m_hub.GetSymbolTableMgr()->SetAuthorizedExchIDs("9999");
    canvas.Clear();
    m_pPane->DrawPane(canvas.DC());
    EXPECT_EQ(canvas.Count(crAuthorized, rcTitle), 0);
    EXPECT_GT(canvas.Count(crUnauthorized, rcTitle), 0);
}
