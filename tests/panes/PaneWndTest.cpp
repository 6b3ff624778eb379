/*
 * Checks pane windows on a test desktop: the class chosen for each mode, titles, menu offers,
 * commands and the options dialog. Most tests add a page of pane items, open a view over it and
 * reach the frame and its panes through that view. Commands are sent as window messages, and modal
 * dialogs are answered by a scoped responder that reads and sets the controls. The class tables
 * are shared by the whole process, so what a test puts in them outlasts its windows.
 */
#include "panes/PaneWnd.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "tests/app/TestApp.h"
#include "charts/settings/KChartModeData.h"
#include "pages/windows/TabBarWnd.h"
#include "panes/PaneFrame.h"
#include "panes/PaneOptionDlg.h"
#include "panes/UnassignedPaneWnd.h"
#include "panes/UserPaneWnd.h"
#include "panes/tick/TickModeData.h"
#include "platform/user/ModalResponder.h"
#include "tests/panes/PaneDesktop.h"

#include <gtest/gtest.h>

#include <vector>

class PaneWndTest : public CPaneDesktop {};

TEST_F(PaneWndTest, TheModeTableGivesAWindowClassForModesZeroToSixteenOnly)
{
    EXPECT_EQ(CPaneWnd::GetPaneWndClass(-1), nullptr);
    EXPECT_EQ(CPaneWnd::GetPaneWndClass(17), nullptr);
    EXPECT_EQ(CPaneWnd::GetPaneWndClass(0), RUNTIME_CLASS(CUnassignedPaneWnd));
    EXPECT_EQ(CPaneWnd::GetPaneWndClass(13), RUNTIME_CLASS(CUserPaneWnd));
    // FromName finds a class by its registered name, so the test needs no header for these
    // windows.
    EXPECT_EQ(CPaneWnd::GetPaneWndClass(5), CRuntimeClass::FromName("RUVPaneWnd"));
    EXPECT_EQ(CPaneWnd::GetPaneWndClass(14), CRuntimeClass::FromName("CMatchReportPaneWnd"));
    EXPECT_NE(CPaneWnd::GetPaneWndClass(14), RUNTIME_CLASS(CPaneWnd));
    EXPECT_EQ(CPaneWnd::GetPaneWndClass(12), CRuntimeClass::FromName("CMultiChartPaneWnd"));
    EXPECT_NE(CPaneWnd::GetPaneWndClass(12), RUNTIME_CLASS(CPaneWnd));
    // A host's own window stands in for the mode's until it is taken back;
    // a class that is no pane window is refused.
    CPaneWnd::SetPaneWndClass(13, RUNTIME_CLASS(CUnassignedPaneWnd));
    // CWnd does not derive from CPaneWnd, so this call changes nothing and mode 12 keeps its
    // class.
    CPaneWnd::SetPaneWndClass(12, RUNTIME_CLASS(CWnd));
    EXPECT_EQ(CPaneWnd::GetPaneWndClass(13), RUNTIME_CLASS(CUnassignedPaneWnd));
    EXPECT_EQ(CPaneWnd::GetPaneWndClass(12), CRuntimeClass::FromName("CMultiChartPaneWnd"));
    // NULL takes the replacement back. The table is static, so without this later tests would get
    // the wrong window for mode 13.
    CPaneWnd::SetPaneWndClass(13, NULL);
    EXPECT_EQ(CPaneWnd::GetPaneWndClass(13), RUNTIME_CLASS(CUserPaneWnd));
    // Mode 0 has a window class but no settings class, so code that creates settings must expect
    // null for it.
    EXPECT_EQ(GetModeDataClass(0), nullptr);
    EXPECT_EQ(GetModeDataClass(17), nullptr);
    EXPECT_NE(GetModeDataClass(16), nullptr);
}

TEST_F(PaneWndTest, APaneOutsideAFrameHasNoModeAndSwallowsRightClicks)
{
    auto* pPane = new CPaneWnd;
    ASSERT_TRUE(pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), CWnd::FromHandle(m_hParent), 5));
    EXPECT_EQ(pPane->GetPaneItem(), nullptr);
    // The 5 given to Create is a child window id and is not taken for a mode; without a frame the
    // mode is 0.
    EXPECT_EQ(pPane->GetMode(), 0);
    EXPECT_EQ(pPane->GetPaneTitle(TRUE), "未指定");
    EXPECT_EQ(pPane->GetDisplayTitle(TRUE), "未指定");
    EXPECT_FALSE(pPane->IsReady());
    // TRUE from PreTranslateMessage means the message is used up and not dispatched. The left
    // button must give FALSE, or the pane would never see its clicks.
    for (UINT nMsg : {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_CONTEXTMENU}) {
        MSG msg {pPane->m_hWnd, nMsg, 0, 0, 0, {0, 0}};
        EXPECT_TRUE(pPane->PreTranslateMessage(&msg)) << nMsg;
    }
    MSG left {pPane->m_hWnd, WM_LBUTTONDOWN, 0, 0, 0, {0, 0}};
    EXPECT_FALSE(pPane->PreTranslateMessage(&left));
    // SendMessage goes straight to the window procedure and bypasses PreTranslateMessage, so this
    // tries the pane's own handling of the message.
    pPane->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pPane->m_hWnd), MAKELPARAM(10, 10));
    pPane->InitialUpdate();
    EXPECT_TRUE(pPane->IsReady());
    pPane->OnDocumentClose();
    EXPECT_FALSE(pPane->IsReady());
    pPane->DestroyWindow();
}

// Without a main window's colours a warrant page's HTML window cannot be
// made; it goes with its window, so the pane that asked for it must not free
// it again.
TEST_F(PaneWndTest, AUserPaneWhoseHtmlWindowFailsLeavesNothingToFreeTwice)
{
    CPageLayout* pPage = AddPage({CRect(1, 1, 399, 299)}, 13);
    pPage->SetPageRule("Warrant");
    pPage->GetEntry(0)->m_pItems->GetAt(0)->CreateModeData(13);
    ASSERT_NE(Open(), nullptr);
    // The pane fails, and with it its frame.
    EXPECT_EQ(m_pView->GetPaneFrame(0), nullptr);
    m_pView->DestroyWindow();
    m_pView = nullptr;
    // Messages still queued by the teardown run inside this test, so that a late second free would
    // surface here and not in another one.
    PumpUntilIdle();
}

TEST_F(PaneWndTest, TheTabTextIsThePaneNameElseTheModeCaption)
{
    CPageLayout* pPage = AddPage({CRect(1, 1, 399, 299)}, 4);
    auto* pNamed = new CPaneItem;
    pNamed->SetMode(4);
    pNamed->SetPaneName("Mine");
    // Tabs follow the order of the items, so the unnamed item is tab 0 and this one is tab 1.
    pPage->GetEntry(0)->m_pItems->Add(pNamed);
    ASSERT_NE(Open(), nullptr);
    CPaneFrame* pFrame = m_pView->GetPaneFrame(0);
    EXPECT_EQ(pFrame->GetPaneWnd(0)->GetMode(), 4);
    EXPECT_EQ(pFrame->GetTabBar()->GetTabText(0), LoadResString(PANE_MODE_TEXT_BASE + 4));
    EXPECT_EQ(pFrame->GetTabBar()->GetTabText(1), "Mine");
    EXPECT_EQ(CPaneWnd::GetPaneFrameOf(pFrame->GetPaneWnd(1)), pFrame);
    EXPECT_EQ(CPaneWnd::GetPageViewOf(pFrame->GetPaneWnd(1)), m_pView);
}

TEST_F(PaneWndTest, SymbolAndListJoinWithABar)
{
    EXPECT_EQ(CPaneWnd::JoinSymbolAndList("2330", "1:TSE"), "2330|1:TSE");
    EXPECT_EQ(CPaneWnd::JoinSymbolAndList("2330", ""), "2330");
    // Without a symbol the result is empty, even when there is a list; the bar appears only when
    // both parts are present.
    EXPECT_EQ(CPaneWnd::JoinSymbolAndList("", "1:TSE"), "");
}

TEST_F(PaneWndTest, ThePaneMenuOffersModeFourteenOnlyToTradersAndNeverSixteen)
{
    std::unique_ptr<CWinApp> app = zultest::MakeApp();
    for (int nTradeType : {0, 1, 2, 3}) {
        GetAppContext()->SetTradeType(nTradeType);
        // Trade types 1 and 2 are offered mode 14, 0 and 3 are not. Modes 16 and 4 do not depend
        // on the type.
        EXPECT_EQ(CPaneWnd::IsModeOffered(14), nTradeType == 1 || nTradeType == 2) << nTradeType;
        EXPECT_FALSE(CPaneWnd::IsModeOffered(16));
        EXPECT_TRUE(CPaneWnd::IsModeOffered(4));
    }
}

TEST_F(PaneWndTest, CommandsTheFrameDoesNotTakeReachTheShownPane)
{
    CPageLayout* pPage = AddPage({CRect(1, 1, 399, 299)}, 0);
    auto* pQuote = new CPaneItem;
    pQuote->SetMode(4);
    pQuote->CreateModeData(4);
    pPage->GetEntry(0)->m_pItems->Add(pQuote);
    ASSERT_NE(Open(), nullptr);
    CPaneFrame* pFrame = m_pView->GetPaneFrame(0);

    // The settings command needs settings, so an unassigned pane has none.
    EXPECT_EQ(UpdateOf(pFrame, 6118).bEnabled, FALSE);
    // The mode commands start at 6151 for mode 1, so 6151 + 3 stands for mode 4. It is unchecked
    // while tab 0, of mode 0, is shown, and checked once the quote tab is selected.
    EXPECT_EQ(UpdateOf(pFrame, 6151 + 3).nChecked, 0);
    pFrame->SelectTab(1, FALSE);
    EXPECT_EQ(UpdateOf(pFrame, 6118).bEnabled, TRUE);
    EXPECT_EQ(UpdateOf(pFrame, 6151 + 3).nChecked, 1);

    pFrame->SendMessage(WM_COMMAND, 6151 + 0, 0);
    EXPECT_EQ(pQuote->GetMode(), 1);
    m_pageSet.SetLock(TRUE);
    EXPECT_EQ(UpdateOf(pFrame, 6151 + 3).bEnabled, FALSE);
    // The command is sent although its menu entry is disabled, to show that the lock also holds in
    // the handler: the item stays in mode 1.
    pFrame->SendMessage(WM_COMMAND, 6151 + 3, 0);
    EXPECT_EQ(pQuote->GetMode(), 1);
}

// The tick pane's sub-mode (1184) and the K-line pane's second symbol (1185)
// show and are written back each in its own mode only; the quote pane has
// neither, so both stay off and unchecked there.
TEST_F(PaneWndTest, PaneOptionsCarryTheTickAndKLinePanesOwnSwitchesInTheirModesOnly)
{
    // The settings classes for modes 1 and 10 are set before the loop below, because
    // CreateModeData has to build objects of these classes.
    GetModeDataClassTable().SetAt(1, RUNTIME_CLASS(CTickModeData));
    GetModeDataClassTable().SetAt(10, RUNTIME_CLASS(CKChartModeData));
    const int kModes[] = {1, 10, 4};
    CPageLayout* pPage = AddPage({CRect(1, 1, 129, 299), CRect(131, 1, 259, 299), CRect(261, 1, 399, 299)});
    std::vector<CModeData*> data;
    for (int i = 0; i < 3; ++i) {
        CPaneItem* pItem = pPage->GetEntry(i)->GetActiveItem();
        pItem->SetMode(kModes[i]);
        data.push_back(pItem->CreateModeData(kModes[i]));
        ASSERT_NE(data.back(), nullptr);
        // All three panes get both switches on, so a box that shows unchecked does so because of
        // the pane's mode and not because of a stored 0.
        data.back()->SetUserSubMode(1);
        data.back()->SetUserDualSymbol(1);
    }
    ASSERT_NE(Open(), nullptr);
    for (int i = 0; i < 3; ++i) {
        // The starting values match no expected check state, so the test fails if the responder
        // never runs.
        UINT nSub = BST_INDETERMINATE;
        UINT nDual = BST_INDETERMINATE;
        BOOL bSubEnabled = TRUE;
        BOOL bDualEnabled = TRUE;
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR*) {
            HWND hSub = ::GetDlgItem(request.hwnd, IDC_PANE_SUB_MODE);
            HWND hDual = ::GetDlgItem(request.hwnd, IDC_PANE_DUAL_SYMBOL);
            nSub = static_cast<UINT>(::SendMessage(hSub, BM_GETCHECK, 0, 0));
            nDual = static_cast<UINT>(::SendMessage(hDual, BM_GETCHECK, 0, 0));
            bSubEnabled = ::IsWindowEnabled(hSub);
            bDualEnabled = ::IsWindowEnabled(hDual);
            ::SendMessage(hSub, BM_SETCHECK, BST_UNCHECKED, 0);
            ::SendMessage(hDual, BM_SETCHECK, BST_UNCHECKED, 0);
            ::PostMessage(request.hwnd, WM_COMMAND, IDOK, 0);
            // The dialog is left to run, and the IDOK posted above closes it once its message loop
            // picks it up.
            return false;
        });
        m_pView->GetPaneFrame(i)->GetActivePaneWnd()->SendMessage(WM_COMMAND, PANE_OPTIONS_COMMAND, 0);
        const int nMode = kModes[i];
        EXPECT_EQ(nSub, static_cast<UINT>(nMode == 1 ? BST_CHECKED : BST_UNCHECKED)) << nMode;
        EXPECT_EQ(nDual, static_cast<UINT>(nMode == 10 ? BST_CHECKED : BST_UNCHECKED)) << nMode;
        EXPECT_EQ(bSubEnabled, nMode == 1) << nMode;
        EXPECT_EQ(bDualEnabled, nMode == 10) << nMode;
    }
    // Both boxes were unchecked before OK, so the stored 1 becomes 0 in the mode that owns the
    // switch.
    EXPECT_EQ(data[0]->GetUserSubMode(), 0);
    EXPECT_EQ(data[1]->GetUserDualSymbol(), 0);
}

TEST_F(PaneWndTest, PaneOptionsWriteTheSwitchesBackOnlyOnOK)
{
    CPageLayout* pPage = AddPage({CRect(1, 1, 399, 299)}, 4);
    CModeData* pData = pPage->GetEntry(0)->GetActiveItem()->CreateModeData(4);
    ASSERT_NE(pData, nullptr);
    ASSERT_NE(Open(), nullptr);
    CPaneWnd* pPane = m_pView->GetPaneFrame(0)->GetActivePaneWnd();
    pData->SetUseUserFont(1);
    pData->SetSyncTradeBar(1);
    struct Seen {
        UINT nFont, nList, nSubMode;
        BOOL bSubModeEnabled, bSyncEnabled;
    } seen = {};
    // The responder captures this by reference, so one responder serves both rounds: first Cancel,
    // then OK after the value is changed below.
    UINT nEnd = IDCANCEL;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR*) {
        auto check = [&](int nID) { return static_cast<UINT>(::SendMessage(::GetDlgItem(request.hwnd, nID), BM_GETCHECK, 0, 0)); };
        auto set = [&](int nID, UINT nState) { ::SendMessage(::GetDlgItem(request.hwnd, nID), BM_SETCHECK, nState, 0); };
        // The states are read before any box is changed, so seen holds what the dialog showed on
        // opening.
        seen = {check(IDC_PANE_USER_FONT), check(IDC_PANE_USER_LIST), check(IDC_PANE_SUB_MODE),
            ::IsWindowEnabled(::GetDlgItem(request.hwnd, IDC_PANE_SUB_MODE)),
            ::IsWindowEnabled(::GetDlgItem(request.hwnd, IDC_PANE_SYNC_TRADEBAR))};
        set(IDC_PANE_USER_FONT, BST_UNCHECKED);
        set(IDC_PANE_USER_LIST, BST_CHECKED);
        ::PostMessage(request.hwnd, WM_COMMAND, nEnd, 0);
        return false;
    });
    pPane->SendMessage(WM_COMMAND, PANE_OPTIONS_COMMAND, 0);
    EXPECT_EQ(seen.nFont, static_cast<UINT>(BST_CHECKED));
    EXPECT_EQ(seen.nList, static_cast<UINT>(BST_UNCHECKED));
    // The quote pane has neither a sub-mode nor a trade bar to sync.
    EXPECT_FALSE(seen.bSubModeEnabled);
    EXPECT_FALSE(seen.bSyncEnabled);
    // The boxes had been flipped before Cancel, yet the settings keep 1 and 0. The same flips
    // followed by OK give 0 and 1.
    EXPECT_EQ(pData->GetUseUserFont(), 1);
    EXPECT_EQ(pData->GetUseUserList(), 0);

    nEnd = IDOK;
    pPane->SendMessage(WM_COMMAND, PANE_OPTIONS_COMMAND, 0);
    EXPECT_EQ(pData->GetUseUserFont(), 0);
    EXPECT_EQ(pData->GetUseUserList(), 1);
    // The sync box is disabled for this mode, and OK leaves the stored 1 alone instead of writing
    // the box back.
    EXPECT_EQ(pData->GetSyncTradeBar(), 1);
    // Changing these switches with OK does not mark the view as modified.
    EXPECT_EQ(m_pView->GetModifiedLevel(), 0);
}
