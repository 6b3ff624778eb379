/*
 * Tests the manager's two tray icons and what depends on them: connection states, order reports,
 * balloons, the icon menu, running dialogs and the display modes. The headless backend stands in
 * for the shell: it delivers clicks, tells where an icon lies and gives back balloons and the
 * icons' hidden state. Menus and dialogs run modally, so a scoped responder answers them while the
 * click or RunModal is still under way. Click ties this together and returns one rectangle per
 * menu, so an empty result means that the click opened none.
 */
#include "frame/FrameMgr.h"

#include "frame/MainFrame.h"
#include "outside/muTrade/Order.h"
#include "platform/mfc.h"
#include "platform/user/ModalResponder.h"
#include "servers/CommLogEntry.h"
#include "servers/CommLogStore.h"
#include "servers/CommStatusDlg.h"
#include "tests/frame/FrameMgrDesktop.h"
#include "tools/HistScheduleDlg.h"
#include "trade/LoginTrade2Dlg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Expected texts are read from the resources, so the tests hold no wording of their own.
CString Res(UINT nID)
{
    CString str;
    str.LoadString(nID);
    return str;
}

// LoadCommLog fills the array with entries the caller must delete. Deleting them leaves the
// array's size as it was, so the count can still be read afterwards.
size_t CommLogCount(int nChannel)
{
    CPtrArray entries;
    LoadCommLog(nChannel, entries);
    for (INT_PTR i = 0; i < entries.GetSize(); ++i)
        delete static_cast<CCommLogEntry*>(entries[i]);
    return static_cast<size_t>(entries.GetSize());
}

class FrameMgrIconsTest : public CFrameMgrDesktop {
protected:
    void SetUp() override
    {
        CFrameMgrDesktop::SetUp();
        // Needs the manager the base has just made; the tests rely on the program icon being there
        // from the start.
        m_pMgr->CreateTrayIcon();
    }
    CFrameTrayIcon& Program() { return m_pMgr->GetNotifyIcons().GetProgramIcon(); }
    CFrameTrayIcon& Message() { return m_pMgr->GetNotifyIcons().GetMessageIcon(); }
    // A hidden icon stays in the backend's list, so the list's length alone would not show that an
    // icon has gone from view.
    size_t ShownIcons() const
    {
        const auto icons = m_backend->TrayIcons();
        return static_cast<size_t>(std::count_if(icons.begin(), icons.end(), [](const auto& icon) { return !icon.hidden; }));
    }
    // The backend knows a balloon by the icon's window and ID, so the two icons' balloons are kept
    // apart.
    std::string Balloon(CFrameTrayIcon& icon) const
    {
        return m_backend->TrayBalloon(icon.GetSafeHwnd(), icon.GetTrayIconID()).text;
    }
    // Clicks the icon, chooses COMMAND in the menu it opens and pumps; the
    // screen place of each menu it opened.
    std::vector<CRect> Click(CFrameTrayIcon& icon, UINT nMessage, UINT nCommand = 0)
    {
        std::vector<CRect> menus;
        // Only menus are answered here; false leaves other requests to their usual course.
        // nCommand 0 closes the menu without a choice. The rectangle has to be taken now, while
        // the menu's window exists.
        CScopedModalResponder answer([&](const CModalRequest& request, INT_PTR* result) {
            if (request.kind != ZUL_MODAL_MENU)
                return false;
            CRect rc;
            ::GetWindowRect(request.hwnd, &rc);
            menus.push_back(rc);
            *result = nCommand;
            return true;
        });
        EXPECT_TRUE(m_backend->ClickTrayIcon(icon.GetSafeHwnd(), icon.GetTrayIconID(), nMessage));
        // Still within the responder's scope, so menus and commands that come from posted messages
        // are answered and counted too.
        PumpUntilIdle();
        return menus;
    }
};

// The cases run in their order on one manager, so each starts from the state the last one left:
// the scheduler begins with 3, goes on through 5 and stops with 0.
TEST_F(FrameMgrIconsTest, ConnectionStatesReachTheIconTheStatusDialogTheSchedulerAndTheLog)
{
    struct Case {
        int nState;
        bool bAnimates;
        bool bLogged;
        bool bSchedulerWorks;
    };
    // The scheduler works from the feed's connection (3) to a logout (0).
    const Case cases[] = {{1, true, false, false}, {2, false, true, false}, {4, true, false, false},
        {3, false, false, true}, {5, false, false, true}, {0, false, true, false}};
    // Indexed by the state, not by the case's position: state 3 takes 37379 and state 5 takes
    // 37377.
    static const UINT kTexts[] = {37374, 37375, 37376, 37379, 37378, 37377};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nState);
        // Counted anew for each case because entries of earlier cases remain. States 2 and 0 add
        // one entry to both channels, the others none.
        size_t nBefore0 = CommLogCount(0);
        size_t nBefore1 = CommLogCount(1);
        m_pMgr->OnConnState(c.nState, "");
        // The tooltip is the program title, MFC's string 0xE000, then " - " and the state's text.
        // The status dialog must show the same.
        CString strTip = Res(0xE000) + " - " + Res(kTexts[c.nState]);
        EXPECT_EQ(Program().IsFlashing() != FALSE, c.bAnimates);
        EXPECT_EQ(Program().GetTooltipText(), strTip);
        EXPECT_EQ(m_pMgr->GetCommStatusDlg()->GetConnState(), c.nState);
        EXPECT_EQ(m_pMgr->GetCommStatusDlg()->GetTip(), strTip);
        EXPECT_EQ(m_pMgr->GetHistScheduleDlg()->IsWorking() != FALSE, c.bSchedulerWorks);
        EXPECT_EQ(CommLogCount(0), nBefore0 + (c.bLogged ? 1 : 0));
        EXPECT_EQ(CommLogCount(1), nBefore1 + (c.bLogged ? 1 : 0));
    }
}

TEST_F(FrameMgrIconsTest, AFillFlashesTheMessageIconAndItsClickStopsItWithoutTheMenu)
{
    // The message icon is not taken for granted: it is made on request, before Message() is used.
    ASSERT_TRUE(m_pMgr->EnsureMessageIcon());
    COrder order;
    order.SetSymbol("2330");
    order.m_nReportFlags = MUT_RPT_FILL;
    m_pMgr->NotifyOrderOnIcon(&order);
    ASSERT_TRUE(Message().IsFlashing());
    EXPECT_NE(Balloon(Message()).find("2330"), std::string::npos);

    // The first click is used up by stopping the flashing, hence no menu.
    EXPECT_TRUE(Click(Message(), WM_LBUTTONUP).empty());
    EXPECT_FALSE(Message().IsFlashing());
    // Not flashing, the next click opens the menu.
    EXPECT_EQ(Click(Message(), WM_LBUTTONUP).size(), 1u);

    // A new order's acceptance is not a report the user is shown.
    order.m_nReportFlags = MUT_RPT_FILL | MUT_RPT_NEW;
    // FILL alone made the icon flash above; NEW beside it is enough to keep it still.
    m_pMgr->NotifyOrderOnIcon(&order);
    EXPECT_FALSE(Message().IsFlashing());
}

// The menu opens at the icon when the shell places it, on the screen and
// never over the icon, whichever edge the icon is at; else at the cursor.
TEST_F(FrameMgrIconsTest, TheMenuOpensAtTheIconWhenTheShellPlacesItElseAtTheCursor)
{
    // No rectangle has been set for the icon yet, so the menu can only follow the cursor.
    MoveMouseOnScreen(POINT {300, 200});
    std::vector<CRect> menus = Click(Program(), WM_RBUTTONUP);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0].TopLeft(), CPoint(300, 200));

    const CRect rcScreen(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    const int cx = rcScreen.right;
    const int cy = rcScreen.bottom;
    // The icons lie in the open, at the lower right, the upper right and the lower left. On a
    // screen of 1024 by 768 the second is (984, 744, 1000, 760), which leaves no room below or to
    // the right, so the menu has to open another way.
    const CRect icons[] = {{700, 400, 716, 416}, {cx - 40, cy - 24, cx - 24, cy - 8}, {cx - 24, 4, cx - 8, 20},
        {4, cy - 20, 20, cy - 4}};
    for (const CRect& rcIcon : icons) {
        SCOPED_TRACE(rcIcon.left);
        SCOPED_TRACE(rcIcon.top);
        m_backend->SetTrayIconRect(Program().GetSafeHwnd(), Program().GetTrayIconID(), rcIcon);
        menus = Click(Program(), WM_LBUTTONUP);
        ASSERT_EQ(menus.size(), 1u);
        CRect rcBoth;
        EXPECT_FALSE(rcBoth.IntersectRect(menus[0], rcIcon)) << "a row under the icon";
        CRect rcOn;
        // The part on the screen equals the whole menu only if nothing sticks out.
        rcOn.IntersectRect(menus[0], rcScreen);
        EXPECT_EQ(rcOn, menus[0]) << "off the screen";
    }
    m_backend->SetTrayIconRect(Program().GetSafeHwnd(), Program().GetTrayIconID(), RECT {700, 400, 716, 416});
    menus = Click(Program(), WM_LBUTTONUP);
    ASSERT_EQ(menus.size(), 1u);
    // The menu's upper left corner meets the icon's lower left one: left 700, bottom 416.
    EXPECT_EQ(menus[0].TopLeft(), CPoint(700, 416)) << "below the icon where there is room";

    // A double click does nothing.
    EXPECT_TRUE(Click(Program(), WM_LBUTTONDBLCLK).empty());
}

// The trade services' items take the placeholder's place in the menu.
TEST_F(FrameMgrIconsTest, TheMenuHoldsTheManagersCommandsWithoutThePlaceholder)
{
    CXTPMenuBar* pMenuBar = m_pMgr->GetCommandBars()->GetMenuBar();
    ASSERT_GT(pMenuBar->GetControls()->GetCount(), 0);
    auto* pPopup = DYNAMIC_DOWNCAST(CXTPControlPopup, pMenuBar->GetControls()->GetAt(0));
    ASSERT_NE(pPopup, nullptr);
    CXTPControls* pControls = pPopup->GetCommandBar()->GetControls();
    // 1943 is the placeholder; it has to be gone even when there are no items to put in its place.
    EXPECT_EQ(pControls->FindControl(1943), nullptr);
    for (int nID : {1938, 1940, 1920, 1924, 1925, 1942, 1911, 1930, 1931, 1935, 1913, 1914})
        EXPECT_NE(pControls->FindControl(nID), nullptr) << nID;
}

// A right click while a command's dialog runs brings that dialog forward
// and opens no menu.
TEST_F(FrameMgrIconsTest, AClickDuringACommandsDialogBringsTheDialogForward)
{
    // Run through the manager's RunModal below, which is how the manager knows that a dialog is
    // open.
    CDialog dlg(228, m_pMgr);
    bool bMenuOpened = false;
    bool bClicked = false;
    {
        CScopedModalResponder answer([&](const CModalRequest& request, INT_PTR* result) {
            if (request.kind == ZUL_MODAL_MENU) {
                bMenuOpened = true;
                *result = 0;
                return true;
            }
            if (request.kind != ZUL_MODAL_DIALOG)
                return false;
            // On the first request the icon is clicked and false returned, so the dialog keeps
            // running and the responder is asked again; that second time it is cancelled. Without
            // the flag each request would click anew and the dialog would never end.
            if (!bClicked) {
                bClicked = true;
                m_backend->ClickTrayIcon(Program().GetSafeHwnd(), Program().GetTrayIconID(), WM_RBUTTONUP);
                return false;
            }
            *result = IDCANCEL;
            return true;
        });
        m_pMgr->RunModal(&dlg);
        PumpUntilIdle();
    }
    // Shows that the click took place; otherwise a menu that never opened would prove nothing.
    EXPECT_TRUE(bClicked);
    EXPECT_FALSE(bMenuOpened);
    // With the dialog closed, the same click opens the menu again.
    EXPECT_EQ(Click(Program(), WM_RBUTTONUP).size(), 1u);
}

// A trade login running through the manager is a login dialog to the
// managers that would open their own.
TEST_F(FrameMgrIconsTest, ATradeLoginRunningCountsAsALoginDialog)
{
    // Without a service to log in to, only the dialog's window.
    class CBareTradeLogin : public CLoginTrade2Dlg {
    public:
        using CLoginTrade2Dlg::CLoginTrade2Dlg;

    protected:
        // Goes past the trade login's own initialisation to the resizing dialog's, while the
        // object remains a CLoginTrade2Dlg to the manager.
        BOOL OnInitDialog() override { return CXTResizeDialog::OnInitDialog(); }
    };
    CBareTradeLogin dlg(m_pMgr);
    BOOL bActive = FALSE;
    {
        CScopedModalResponder answer([&](const CModalRequest& request, INT_PTR* result) {
            if (request.kind != ZUL_MODAL_DIALOG)
                return false;
            // Asked while the dialog runs and kept for later, as the answer changes once RunModal
            // returns.
            bActive = m_pMgr->IsLoginDlgActive(FALSE);
            *result = IDCANCEL;
            return true;
        });
        m_pMgr->RunModal(&dlg);
        PumpUntilIdle();
    }
    EXPECT_TRUE(bActive);
    EXPECT_FALSE(m_pMgr->IsLoginDlgActive(FALSE));
}

// Read back under the program icon's window and ID, so a balloon at the message icon would not
// pass.
TEST_F(FrameMgrIconsTest, ABalloonShowsAtTheProgramIcon)
{
    EXPECT_TRUE(m_pMgr->ShowBalloon("text", "title", 1, 10));
    EXPECT_EQ(Balloon(Program()), "text");
}

// Mini mode stands its window in for the main windows and keeps the icons;
// the hidden mode hides the icons too. A click on the icon brings a
// minimised mini-mode window back instead of opening the menu.
TEST_F(FrameMgrIconsTest, MiniModeStandsInForTheMainWindowsAndTheIconBringsItBack)
{
    ASSERT_TRUE(m_pMgr->CreateMainWindows(1, NULL));
    CMainFrame* pFrame = m_pMgr->GetMainFrameAt(0);
    ASSERT_NE(pFrame, nullptr);
    // Shown first, so that the frame's being hidden in the other modes is a real change.
    pFrame->ShowWindow(SW_SHOW);
    const size_t nIcons = ShownIcons();
    ASSERT_GT(nIcons, 0u);

    m_pMgr->SetDisplayMode(1);
    EXPECT_EQ(m_pMgr->GetDisplayMode(), 1);
    EXPECT_FALSE(pFrame->IsWindowVisible());
    EXPECT_TRUE(m_pMgr->IsMiniModeShown());
    IMiniWindow* pMini = m_pMgr->GetMiniWindow();
    // Not an ASSERT: the frame must be destroyed before the test is left, since the fixture's
    // TearDown only destroys the manager.
    if (pMini == nullptr) {
        ADD_FAILURE() << "no mini-mode window";
        pFrame->DestroyWindow();
        return;
    }
    EXPECT_TRUE(::IsWindowVisible(pMini->GetHwnd()));
    EXPECT_EQ(pMini->GetMainFrameHwnd(), pFrame->GetSafeHwnd());
    EXPECT_EQ(ShownIcons(), nIcons);

    ::ShowWindow(pMini->GetHwnd(), SW_MINIMIZE);
    EXPECT_TRUE(Click(Program(), WM_LBUTTONUP).empty()) << "the click restores, no menu";
    EXPECT_FALSE(::IsIconic(pMini->GetHwnd()));
    // The same click now finds the window restored and opens the menu, so restoring takes up just
    // one click.
    EXPECT_EQ(Click(Program(), WM_LBUTTONUP).size(), 1u) << "a shown mini-mode window leaves the menu";

    // The menu's way back to the main window.
    EXPECT_EQ(Click(Program(), WM_LBUTTONUP, ID_ZUL_SHOWMAINWINDOWS).size(), 1u);
    EXPECT_EQ(m_pMgr->GetDisplayMode(), 0);
    // Leaving mini mode removes its window, so pMini must not be used from here on.
    EXPECT_EQ(m_pMgr->GetMiniWindow(), nullptr);
    EXPECT_TRUE(pFrame->IsWindowVisible());
    // Back to mini mode, so that the next step tests the change from 1 straight to 2.
    m_pMgr->SetDisplayMode(1);

    m_pMgr->SetDisplayMode(2);
    EXPECT_EQ(m_pMgr->GetDisplayMode(), 2);
    EXPECT_EQ(m_pMgr->GetMiniWindow(), nullptr);
    EXPECT_FALSE(pFrame->IsWindowVisible());
    // Fewer than before, not necessarily none.
    EXPECT_LT(ShownIcons(), nIcons);

    m_pMgr->SetDisplayMode(0);
    EXPECT_TRUE(pFrame->IsWindowVisible());
    EXPECT_EQ(ShownIcons(), nIcons);
    // Mini mode once more after the hidden mode: its window is made afresh on entry and dropped on
    // exit.
    m_pMgr->SetDisplayMode(1);
    EXPECT_NE(m_pMgr->GetMiniWindow(), nullptr);
    m_pMgr->SetDisplayMode(0);
    EXPECT_EQ(m_pMgr->GetMiniWindow(), nullptr);
    EXPECT_TRUE(pFrame->IsWindowVisible());
    pFrame->DestroyWindow();
}

} // namespace
