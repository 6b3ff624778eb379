/*
 * Sends the frame manager its system menu commands and checks what follows: whether a command is
 * enabled, which window receives it, which dialog opens and what reaches the settings and the
 * registry. The fixture starts logged out, state 0, and a test that needs a login sets state 2
 * itself. Commands go in as WM_COMMAND or through the manager's methods, and the results are read
 * from real windows, message spies and the registry. Modal dialogs are driven from callbacks that
 * run while the dialog is open, so what they collect is checked after the command has returned.
 */
#include "frame/FrameMgr.h"

#include "frame/MainFrame.h"
#include "servers/UidInputDlg.h"
#include "html/AppSettings.h"
#include "panes/reports/ActReportSetDlg.h"
#include "platform/kernel/AppPaths.h"
#include "platform/test/desktop/DialogRun.h"
#include "platform/test/desktop/MessageSpy.h"
#include "platform/user/ModalResponder.h"
#include "servers/CommStatusDlg.h"
#include "servers/ServerModules.h"
#include "tests/frame/StartedFrameMgr.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cstdlib>
#include <vector>

namespace {

// Keeps the connection state from passing between tests: it is logged out before and after each
// one.
class FrameMgrSystemCommandsTest : public CStartedFrameMgr {
public:
    void SetUp() override
    {
        CStartedFrameMgr::SetUp();
        SetServerConnState(0);
    }
    void TearDown() override
    {
        // Undone before the base's own tear-down, in the reverse order of SetUp, so a test that
        // stopped early in state 2 leaves no login behind.
        SetServerConnState(0);
        CStartedFrameMgr::TearDown();
    }

    // The messages a window got that are WM_COMMAND nCommand.
    static int Commands(const CMessageSpy& spy, UINT nCommand)
    {
        int nCount = 0;
        // Each match adds 1. Only the low word of wParam is compared, since the high word tells a
        // menu from an accelerator and both should count.
        for (const CSpiedMessage& m : spy.Messages())
            nCount += m.message == WM_COMMAND && LOWORD(m.wParam) == nCommand;
        return nCount;
    }
};

// Each command of the menu is enabled by the connection as the menu needs
// it; the account dialog also needs a login type with an account.
TEST_F(FrameMgrSystemCommandsTest, TheMenuCommandsAreEnabledByTheConnection)
{
    // The two flags are the answers wanted in state 0 and in state 2. Equal flags mean that the
    // connection makes no difference to the command.
    struct Case {
        UINT nID;
        bool bLoggedOut;
        bool bLoggedIn;
    };
    const Case cases[] = {
        {ID_ZUL_SHOWPOPUP, true, true},
        {ID_ZUL_SERVERSETTINGS, true, true},
        {ID_ZUL_COMMSTATUS, true, true},
        {ID_ZUL_UPGRADENOTICE, false, true},
        {ID_ZUL_MSGINBOX, false, true},
        {ID_ZUL_LOGVIEWER, false, true},
        {ID_ZUL_COMMLOG0, true, true},
        {ID_ZUL_COMMLOG1, true, true},
        {ID_ZUL_CHANGEPWD, false, true},
        {ID_ZUL_EDITSYMBOLLISTS, false, true},
        {ID_ZUL_EDITTITLELISTS, false, true},
        {ID_ZUL_FEEDDIALOG, false, true},
        {ID_ZUL_HISTSCHEDULE, false, true},
        {ID_ZUL_PROGRAMHELP, false, true},
        {ID_ZUL_FUTPASSWORD, false, true},
        {ID_ZUL_LOGIN, true, false},
        {ID_ZUL_LOGOUT, false, true},
        {ID_ZUL_EXIT, true, true},
        {25178, false, true},
        {ID_ZUL_TRADEBOOKBAR, false, true},
        {ID_ZUL_TRADEBOOKDLG, false, true},
        {ID_ZUL_ALERTSETUP, false, true},
        {ID_ZUL_ALERTHISTORY, false, true},
        {ID_ZUL_TRADESERVICE, false, true},
        // The broker edition's only.
        {ID_ZUL_ORDERREPORTSETTINGS, false, false},
    };
    for (int nState : {0, 2}) {
        SetServerConnState(nState);
        for (const Case& c : cases)
            EXPECT_EQ(m_pMgr->IsSystemCommandEnabled(c.nID, NULL) != FALSE, nState == 2 ? c.bLoggedIn : c.bLoggedOut)
                << c.nID << " in state " << nState;
    }
    // The loop ended in state 2, so from here on the login type alone decides about the account
    // dialog. The type found is kept to be put back after method 2 has been tried.
    const int nMethod = GetAppSettings()->GetLoginType();
    GetAppSettings()->SetTradeMethod(2);
    EXPECT_FALSE(m_pMgr->IsSystemCommandEnabled(ID_ZUL_CHANGEPWD, NULL));
    // A saved 0 is replaced by 1, so the last check runs with a nonzero login type.
    GetAppSettings()->SetTradeMethod(nMethod != 0 ? nMethod : 1);
    EXPECT_TRUE(m_pMgr->IsSystemCommandEnabled(ID_ZUL_CHANGEPWD, NULL));
}

// The popup setting flips, shows its check mark and is kept in the registry.
TEST_F(FrameMgrSystemCommandsTest, ThePopupSettingFlipsAndIsWritten)
{
    CAppSettings* pSettings = GetAppSettings();
    const BOOL bBefore = pSettings->GetShowPopup();
    // Two flips bring the setting back to where it began.
    for (int i = 0; i < 2; ++i) {
        m_pMgr->SendMessage(WM_COMMAND, ID_ZUL_SHOWPOPUP);
        const BOOL bNow = pSettings->GetShowPopup();
        // Each pass compares with the value before its own flip: from TRUE, the first must read
        // FALSE and the second TRUE.
        EXPECT_NE(bNow, i == 0 ? bBefore : !bBefore);
        // Starts as the opposite of the wanted answer, so a call that leaves the flag untouched
        // fails the next check.
        BOOL bChecked = !bNow;
        m_pMgr->IsSystemCommandEnabled(ID_ZUL_SHOWPOPUP, &bChecked);
        EXPECT_EQ(bChecked, bNow);
        // The default of -1 matches neither 0 nor 1, so a value that was never written fails too.
        EXPECT_EQ(AfxGetApp()->GetProfileInt("Settings", "ShowPopup", -1), bNow ? 1 : 0);
    }
}

// A system dialog is made on first use, shown, and restored when minimised.
// It opens over the main window, whose frame manager owns it, and comes
// back where the user left it.
TEST_F(FrameMgrSystemCommandsTest, TheConnectionStatusDialogIsMadeOnceAndComesBack)
{
    ASSERT_TRUE(m_pMgr->CreateMainWindows(1, NULL));
    CMainFrame* pFrame = m_pMgr->GetMainFrameAt(0);
    ASSERT_NE(pFrame, nullptr);
    // Asks for a known place away from the corner: the centre is then at 200 + 600 and 100 + 400,
    // or (800, 500).
    pFrame->SetWindowPos(NULL, 200, 100, 1200, 800, SWP_NOZORDER | SWP_NOACTIVATE);
    m_pMgr->SendMessage(WM_COMMAND, ID_ZUL_COMMSTATUS);
    CCommStatusDlg* pDlg = m_pMgr->GetCommStatusDlg();
    ASSERT_NE(pDlg, nullptr);
    // The handle tells a dialog shown again from one created anew, so it is kept for the check
    // after the second command.
    HWND hDlg = pDlg->GetSafeHwnd();
    ASSERT_TRUE(::IsWindow(hDlg));
    EXPECT_TRUE(::IsWindowVisible(hDlg));
    CRect frame;
    pFrame->GetWindowRect(&frame);
    CRect dialog;
    pDlg->GetWindowRect(&dialog);
    // One pixel of play, because halving an odd width or height rounds: a width of 401 has its
    // half at 200.
    EXPECT_LE(std::abs(dialog.CenterPoint().x - frame.CenterPoint().x), 1);
    EXPECT_LE(std::abs(dialog.CenterPoint().y - frame.CenterPoint().y), 1);
    // Moved before it is minimised, so that (300, 250) is the normal position a restore returns
    // to. SWP_NOSIZE keeps the two zeros from being taken as a size.
    pDlg->SetWindowPos(NULL, 300, 250, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    pDlg->ShowWindow(SW_MINIMIZE);
    m_pMgr->SendMessage(WM_COMMAND, ID_ZUL_COMMSTATUS);
    EXPECT_EQ(pDlg->GetSafeHwnd(), hDlg);
    EXPECT_FALSE(pDlg->IsIconic());
    EXPECT_TRUE(::IsWindowVisible(hDlg));
    pDlg->GetWindowRect(&dialog);
    EXPECT_EQ(dialog.TopLeft(), CPoint(300, 250));
}

// The editors go to the first main window that is not minimised, and none
// when all are; a message for all reaches every window.
TEST_F(FrameMgrSystemCommandsTest, CommandsForAMainWindowGoToTheFirstOneNotMinimised)
{
    ASSERT_TRUE(m_pMgr->CreateMainWindows(1, NULL));
    ASSERT_TRUE(m_pMgr->CreateMainWindows(1, NULL));
    CMainFrame* pFirst = m_pMgr->GetMainFrameAt(0);
    CMainFrame* pSecond = m_pMgr->GetMainFrameAt(1);
    ASSERT_NE(pSecond, nullptr);
    pFirst->ShowWindow(SW_MINIMIZE);
    CMessageSpy spyFirst(pFirst->GetSafeHwnd());
    CMessageSpy spySecond(pSecond->GetSafeHwnd());
    // The symbol list editor is enabled only after a login, so without this the command would test
    // nothing here.
    SetServerConnState(2);
    m_pMgr->SendMessage(WM_COMMAND, ID_ZUL_EDITSYMBOLLISTS);
    // The manager's command arrives at a main window under another number, 6410, which is what the
    // spies look for.
    EXPECT_EQ(Commands(spyFirst, 6410), 0);
    EXPECT_EQ(Commands(spySecond, 6410), 1);
    EXPECT_FALSE(m_pMgr->IsRunningModal());

    // WM_NULL has no effect on a window, so it shows who is reached without changing anything.
    EXPECT_TRUE(m_pMgr->SendToAllMainFrames(WM_NULL, 0, 0, TRUE));
    EXPECT_EQ(spyFirst.Count(WM_NULL), 1);
    EXPECT_EQ(spySecond.Count(WM_NULL), 1);
    pSecond->ShowWindow(SW_MINIMIZE);
    EXPECT_FALSE(m_pMgr->SendToFirstOpenMainFrame(WM_NULL, 0, 0));
    // Still the 1 from the message to all above: with both windows minimised nothing more was
    // sent.
    EXPECT_EQ(spySecond.Count(WM_NULL), 1);
}

// The manager shows no system menu: a system command, even the close, is
// ignored.
TEST_F(FrameMgrSystemCommandsTest, SystemCommandsAreIgnored)
{
    ASSERT_TRUE(m_pMgr->CreateMainWindows(1, NULL));
    // Default handling turns SC_CLOSE into a WM_CLOSE. The pump that follows lets any close run
    // its course, so the checks do not pass merely because they came too early.
    m_pMgr->SendMessage(WM_SYSCOMMAND, SC_CLOSE);
    PumpUntilIdle();
    EXPECT_EQ(GetFrameMgr(), m_pMgr);
    EXPECT_EQ(m_pMgr->GetMainFrameCount(), 1);
}

// The identity box closes on OK only with something typed.
TEST_F(FrameMgrSystemCommandsTest, TheIdentityBoxNeedsAnIdentity)
{
    CUidInputDlg dlg(NULL);
    dlg.m_strPrompt = "Identity of SIM1";
    int nAsked = 0;
    CString strPrompt;
    bool bStayedEmpty = false;
    // Returning false leaves the answer to the dialog itself, so its own OK handler is what is
    // tested. The first OK comes with nothing typed and must leave the box open; the second comes
    // after the text is set and ends DoModal.
    CScopedModalResponder typing([&](const CModalRequest& request, INT_PTR*) {
        ++nAsked;
        CWnd* pDlg = CWnd::FromHandle(request.hwnd);
        pDlg->GetDlgItemText(1141, strPrompt);
        EXPECT_EQ(::GetFocus(), ::GetDlgItem(request.hwnd, 1121));
        pDlg->SendMessage(WM_COMMAND, IDOK);
        // Only between the two OKs can it be seen that the empty one was refused.
        bStayedEmpty = ::IsWindow(request.hwnd) && ::IsWindowVisible(request.hwnd);
        pDlg->SetDlgItemText(1121, "A123456789");
        pDlg->SendMessage(WM_COMMAND, IDOK);
        return false;
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(nAsked, 1);
    EXPECT_TRUE(bStayedEmpty);
    EXPECT_STREQ(strPrompt, "Identity of SIM1");
    EXPECT_STREQ(dlg.m_strInput, "A123456789");
}

} // namespace

// The report settings keep the report style and the sound, and the
// registry with them; cancelled, nothing changes.
TEST_F(FrameMgrSystemCommandsTest, TheOrderReportSettingsKeepTheStyleAndTheSound)
{
    CAppSettings* pSettings = GetAppSettings();
    pSettings->SetActReportStyle(ACTREPORT_STYLE_LIST);
    CAppSettings::SetActReportSound(1);
    zultest::CDialogRun run;
    // Both passes make the same clicks and only the last button differs. Cancel goes first, so the
    // second pass, which expects the same starting checks, also proves that the cancelled one
    // changed nothing.
    for (int nButton : {IDCANCEL, IDOK}) {
        // The menu offers it in the broker edition only; the command itself runs.
        run.Run([&] { return static_cast<INT_PTR>(m_pMgr->OnSystemCommand(ID_ZUL_ORDERREPORTSETTINGS)); },
            [&](HWND hDlg) {
                EXPECT_EQ(::SendMessage(::GetDlgItem(hDlg, ACTREPORTSET_IDC_STYLE_LIST), BM_GETCHECK, 0, 0), 1);
                EXPECT_EQ(::SendMessage(::GetDlgItem(hDlg, ACTREPORTSET_IDC_STYLE_POPUPS), BM_GETCHECK, 0, 0), 0);
                EXPECT_EQ(::SendMessage(::GetDlgItem(hDlg, ACTREPORTSET_IDC_SOUND), BM_GETCHECK, 0, 0), 1);
                ::SendMessage(::GetDlgItem(hDlg, ACTREPORTSET_IDC_STYLE_POPUPS), BM_CLICK, 0, 0);
                ::SendMessage(::GetDlgItem(hDlg, ACTREPORTSET_IDC_SOUND), BM_CLICK, 0, 0);
                ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(nButton, BN_CLICKED), 0);
            });
    }
    // Without this count, a command that opened no dialog would skip the checks in the callback
    // unnoticed.
    EXPECT_EQ(run.m_nDialogs, 2);
    EXPECT_EQ(pSettings->GetActReportStyle(), ACTREPORT_STYLE_POPUPS);
    EXPECT_EQ(CAppSettings::GetActReportSound(), 0);
    EXPECT_EQ(AfxGetApp()->GetProfileInt("Settings", "ActReportStyle", -1), ACTREPORT_STYLE_POPUPS);
    EXPECT_EQ(AfxGetApp()->GetProfileInt("Settings", "ActReportSound", -1), 0);
}

// A desktop without a tray still reaches the connection status: the main
// window's system menus hold it and the window hands it to the manager.
TEST_F(FrameMgrSystemCommandsTest, TheMainWindowsSystemMenusOpenTheConnectionStatus)
{
    ASSERT_TRUE(m_pMgr->CreateMainWindows(1, NULL));
    CMainFrame* pFrame = m_pMgr->GetMainFrameAt(0);
    ASSERT_NE(pFrame, nullptr);
    // The address comes from the menu file itself, so the test follows the link that the user's
    // menu holds.
    pugi::xml_document shipped;
    ASSERT_TRUE(shipped.load_file((ZulShareFolder() + "/ZULKOR.XML").c_str()));
    // pugixml gives an empty node for a missing child and lets the search go on from it, so
    // checking the last node covers the whole chain.
    const pugi::xml_node item = shipped.child("Configuration").child("TopMenu").find_child_by_attribute("Menu", "ID", "0")
        .find_child_by_attribute("MenuItem", "Text", "連線狀態");
    ASSERT_TRUE(item);
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(2));
    bool bListed = false;
    for (UINT i = 0; i < menu.GetMenuItemCount() && !bListed; ++i) {
        // Null for an item that opens no submenu; the inner loop then does not run.
        CMenu* pPopup = menu.GetSubMenu(i);
        for (UINT j = 0; pPopup != nullptr && j < pPopup->GetMenuItemCount(); ++j)
            bListed = bListed || pPopup->GetMenuItemID(j) == ID_ZUL_COMMSTATUS;
    }
    EXPECT_TRUE(bListed) << "the menu bar's system menu";
    for (bool bByAddress : {true, false}) {
        // Hidden before each pass, or the dialog left open by the address would make the command's
        // pass succeed with nothing done.
        if (CCommStatusDlg* pShown = m_pMgr->GetCommStatusDlg())
            pShown->ShowWindow(SW_HIDE);
        if (bByAddress)
            pFrame->OpenUrl(item.attribute("Url").as_string(), 0);
        else
            pFrame->SendMessage(WM_COMMAND, ID_ZUL_COMMSTATUS);
        PumpUntilIdle();
        CCommStatusDlg* pDlg = m_pMgr->GetCommStatusDlg();
        ASSERT_NE(pDlg, nullptr);
        EXPECT_TRUE(::IsWindowVisible(pDlg->GetSafeHwnd())) << bByAddress;
    }
}

// The program's help file is not installed here: the help item says so.
TEST_F(FrameMgrSystemCommandsTest, HelpWithoutItsFileSaysWhatIsMissing)
{
    SetServerConnState(2);
    std::vector<CString> boxes;
    {
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
            // Any other kind of modal window is left to run by itself; only a message box is
            // answered here and its text kept.
            if (request.kind != ZUL_MODAL_MESSAGEBOX)
                return false;
            boxes.push_back(request.text);
            *pResult = IDOK;
            return true;
        });
        m_pMgr->SendMessage(WM_COMMAND, ID_ZUL_PROGRAMHELP);
    }
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].Find("zulKOR.chm"), -1) << boxes[0].GetString();
    // The file's bare name is wanted: "zulKOR.chm" passes, a name with a Windows folder in front
    // does not.
    EXPECT_EQ(boxes[0].Find('\\'), -1) << "a path of this system: " << boxes[0].GetString();
}
