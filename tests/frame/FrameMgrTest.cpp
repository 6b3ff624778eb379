/*
 * Takes the frame manager through its life on a headless desktop: start-up, windows opening and
 * closing, messages, clock ticks and the end of the program. One fixture offers a manager in
 * m_pMgr; the other builds the application object and lets each test start its own manager, in
 * some tests several in turn. Time moves when a test calls AdvanceTime, so beats and intervals can
 * be counted exactly. An exit is not complete when the call that asks for it returns, so tests
 * pump messages until GetFrameMgr() is null before they check the end or start another manager.
 */
#include "frame/FrameMgr.h"
#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/ModuleMgr.h"
#include "base/CloseChoiceDlg.h"
#include "frame/MainFrame.h"
#include "frame/MainStatusBar.h"
#include "quotedata/StockMgr.h"
#include "frame/MonitorList.h"
#include "frame/TimerSink.h"
#include "html/AppSettings.h"
#include "outside/KWSymbolAlertData/KWSymbolAlertData.h"
#include "outside/MULog/MULog.h"
#include "outside/MuAlert/MuAlertMgr.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/MUSProxy/MUSSession.h"
#include "servers/MgrMus.h"
#include "platform/core/Clock.h"
#include "platform/kernel/AppPaths.h"
#include "platform/kernel/Error.h"
#include "platform/mfc.h"
#include "platform/test/desktop/ChannelPeer.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "servers/ServerModules.h"
#include "tests/frame/FrameMgrDesktop.h"
#include "tests/app/TestApp.h"
#include "platform/test/desktop/MessageSpy.h"
#include "platform/user/backend/HeadlessBackend.h"
#include "platform/user/ModalResponder.h"
#include "platform/user/WindowSystem.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace {

// gtest names a suite after its fixture, so this empty class gives the tests a suite name of their
// own.
class FrameMgrTest : public CFrameMgrDesktop {};

// The icon is made after the first frame: a connection state reached
// before it is what the new icon shows.
TEST_F(FrameMgrTest, TheTrayIconMadeAfterALoginShowsTheLoggedInState)
{
    // The state comes first and the icon second; that order is what is tested.
    GetMgrMus()->SetConnState(2);
    m_pMgr->CreateTrayIcon();
    std::vector<CBackendTrayIcon> icons = m_backend->TrayIcons();
    // Put back ahead of the assertions, since a failed ASSERT leaves the test at once. The icons
    // were copied before, so their tip still shows state 2.
    GetMgrMus()->SetConnState(0);
    ASSERT_EQ(icons.size(), 1u);
    CString strTitle;
    ASSERT_TRUE(strTitle.LoadString(0xE000));
    EXPECT_EQ(icons[0].tip, std::string((strTitle + " - " + CFrameMgr::GetConnStateText(2)).GetString()));
}

TEST_F(FrameMgrTest, TrayIconsShowTheTitleUntilTheManagerCloses)
{
    m_pMgr->CreateTrayIcon();
    // A second call keeps the one icon.
    m_pMgr->CreateTrayIcon();

    std::vector<CBackendTrayIcon> icons = m_backend->TrayIcons();
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_NE(icons[0].icon, nullptr);
    CString strTitle;
    ASSERT_TRUE(strTitle.LoadString(0xE000));
    EXPECT_EQ(icons[0].tip, std::string(strTitle.GetString()));
    EXPECT_EQ(m_pMgr->GetNotifyIcons().GetProgramIcon().GetTrayIconID(), 6688u);
    // The message icon is made on request. The second request must find the first one's icon,
    // which makes two in all with the program's.
    EXPECT_TRUE(m_pMgr->EnsureMessageIcon());
    EXPECT_TRUE(m_pMgr->EnsureMessageIcon());
    EXPECT_EQ(m_backend->TrayIcons().size(), 2u);

    m_pMgr->CloseAll();
    PumpUntilIdle();
    // The handle is asked, not the manager object, because IsWindow needs nothing alive behind it.
    EXPECT_FALSE(::IsWindow(m_hWndMgr));
    EXPECT_TRUE(m_backend->TrayIcons().empty());
}

// Another instance may ask for one more main window, but never hand over a
// launch text: its lParam is an address, which another process cannot give.
TEST_F(FrameMgrTest, AnotherInstanceReachesOnlyTheMessagesThatCarryNoAddress)
{
    struct Case {
        const char* name;
        // Its first member tells a posted message (true) from a sent one (false); the window, the
        // message and its two parameters follow.
        zultest::CPeerMessage message;
        DWORD error;
    };
    const Case cases[] = {
        {"launch text sent", {false, m_hWndMgr, WM_ZUL_LAUNCHCMD, 0, 0x4141414141ull}, ERROR_ACCESS_DENIED},
        {"launch text posted", {true, m_hWndMgr, WM_ZUL_LAUNCHCMD, 0, 0x4141414140ull}, ERROR_ACCESS_DENIED},
        {"window text", {false, m_hWndMgr, WM_SETTEXT, 0, 0x4141414140ull}, ERROR_ACCESS_DENIED},
        {"one more main window", {true, m_hWndMgr, WM_ZUL_NEWMAINFRAME, 0, 0}, ERROR_SUCCESS},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zultest::SendAsPeer(c.message, nullptr), c.error) << c.name;
    // The accepted request was posted, so it arrives in its own time. Up to 500 rounds of 10 ms
    // give it about five seconds.
    for (int i = 0; i < 500 && m_pMgr->GetMainFrameCount() == 0; ++i) {
        ::Sleep(10);
        PumpUntilIdle();
    }
    // Exactly one window: the refused messages opened none.
    ASSERT_EQ(m_pMgr->GetMainFrameCount(), 1);

    // Within the process the text is the sender's own and is taken.
    CString strAttrs = "c%3Dpeer-token-1";
    // The escape %3D stands for an equals sign, so the text reads c=peer-token-1 and the token is
    // what follows the sign. SendMessage returns after the text has been handled, so the address
    // of a local variable is good for the whole call.
    EXPECT_EQ(m_pMgr->SendMessage(WM_ZUL_LAUNCHCMD, 3, reinterpret_cast<LPARAM>(&strAttrs)), 1);
    EXPECT_STREQ(GetAppSettings()->LaunchToken(), "peer-token-1");

    // Destroyed directly, because WM_CLOSE could bring up the window's close dialog.
    m_pMgr->GetMainFrameAt(0)->DestroyWindow();
    PumpUntilIdle();
}

// The upgrade notice of a login refused as too old shows the login server's
// text, or the program's own when the server gave none.
TEST_F(FrameMgrTest, AForcedUpgradeAsksWithTheLoginServersTextOrTheProgramsOwn)
{
    zultest::InstallAppWindowCalls();
    std::vector<CString> boxes;
    // Reads the notice out of the open dialog, then answers with Cancel. Returning true means that
    // the answer in *result is to be taken.
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
        CString strNotice;
        CWnd::FromHandle(request.hwnd)->GetDlgItemText(651, strNotice);
        boxes.push_back(strNotice);
        *result = IDCANCEL;
        return true;
    });
    for (const char* pszText : {"version 9 needed", ""}) {
        {
            CMUSSession& session = CMUSSession::Get();
            // Held for the write alone: the block ends before ShowForceUpgrade, because taking the
            // same mutex twice on one thread would block for good.
            std::lock_guard<std::mutex> guard(session.m_lock);
            session.m_strLastError = pszText;
        }
        m_pMgr->ShowForceUpgrade();
    }
    CString strOwn;
    ASSERT_TRUE(strOwn.LoadString(37068));
    EXPECT_EQ(boxes, (std::vector<CString> {"version 9 needed", strOwn}));
}

// A timer sink that counts its beats; onTick lets a test make it throw or remove itself during the
// beat.
struct CCountingSink : ITimerSink {
    void OnTimerTick() override
    {
        // Counted before the hook runs, so a beat in which the hook throws is still on record.
        ++nTicks;
        if (onTick)
            onTick();
    }
    int nTicks = 0;
    std::function<void()> onTick;
};

// The application object with its frame manager, as start-up makes them.
class FrameMgrAppTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_backend = dynamic_cast<CHeadlessBackend*>(ZulBackend());
        ASSERT_NE(m_backend, nullptr);
        // Kept for TearDown, which gives the backend its monitors back.
        m_saved = m_backend->Monitors();
        m_app = zultest::MakeLoadedApp();
        zultest::SetAppRegistryKey("");
        zultest::InstallAppWindowCalls();
        // One monitor is the starting point; a test that wants more calls UseMonitors again before
        // it starts the manager.
        UseMonitors(1);
    }
    void TearDown() override
    {
        // The manager has to go first, while the application object it runs under still exists;
        // m_app is dropped only further down.
        EndProgram();
        GetModuleMgr()->CloseSplash();
        ZulSetModalResponder(nullptr);
        m_app.reset();
        m_backend->SetMonitors(m_saved);
        CHeadlessDesktop::TearDown();
    }
    // Lays nCount screens of 1920 by 1080 side by side and flags the first. The second spans x
    // from 1920 to 3840, and each work area ends at 1040, 40 above the bottom. The monitor list is
    // read again at once, since the manager's count of windows depends on it.
    void UseMonitors(int nCount)
    {
        std::vector<CBackendMonitor> monitors;
        for (int i = 0; i < nCount; ++i)
            monitors.push_back({{i * 1920, 0, i * 1920 + 1920, 1080}, {i * 1920, 0, i * 1920 + 1920, 1040}, i == 0});
        m_backend->SetMonitors(monitors);
        GetMonitorList()->Enumerate();
    }
    CFrameMgr* StartManager(int nExtraWindows)
    {
        // A failed start is recorded but does not stop the test, so the pointer returned may be
        // null.
        EXPECT_TRUE(zultest::InitAppFrameMgr(nExtraWindows));
        return GetFrameMgr();
    }
    // Until the manager has gone, the quit it posts taken back for the next case.
    void EndProgram()
    {
        // Does nothing to a manager that has already gone, so a test may call this and TearDown
        // may call it again.
        if (CFrameMgr* pMgr = GetFrameMgr()) {
            // Any box that still comes up is answered with Yes, so that no dialog holds up the
            // wait below.
            CScopedModalResponder noQuestions([](const CModalRequest&, INT_PTR* result) {
                *result = IDYES;
                return true;
            });
            pMgr->ExitUnattended();
        }
        WaitUntil([] { return GetFrameMgr() == NULL; });
        MSG msg;
        // A WM_QUIT left in the queue would end the next message loop on this thread as soon as it
        // ran.
        while (::PeekMessage(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
    }
    // Pumps messages until done() holds, for at most 500 rounds with 5 ms of sleep each, about 2.5
    // seconds plus the pumping. It gives up silently, so the caller has to check the condition
    // afterwards.
    template <class Done>
    void WaitUntil(Done done)
    {
        for (int i = 0; i < 500 && !done(); ++i) {
            PumpUntilIdle();
            if (!done())
                ::Sleep(5);
        }
    }
    // The windows' own numbers in the order in which the manager holds them, which need not be
    // ascending.
    std::vector<int> Numbers() const
    {
        std::vector<int> numbers;
        for (int i = 0; i < GetFrameMgr()->GetMainFrameCount(); ++i)
            numbers.push_back(GetFrameMgr()->GetMainFrameAt(i)->GetIndex());
        return numbers;
    }
    // Gives -1 when nothing is stored.
    int LastOpened() { return static_cast<int>(m_app->GetProfileInt("Settings", "LastMonitorOpened", -1)); }

    CHeadlessBackend* m_backend = nullptr;
    std::vector<CBackendMonitor> m_saved;
    std::unique_ptr<CWinApp> m_app;
};

TEST_F(FrameMgrAppTest, StartUpOpensAWindowPerMonitorAndExtraOnesUpToTheLastCount)
{
    struct Case {
        int monitors;
        int extra;
        int lastOpened;
        int opened;
    };
    // The wanted number is monitors plus extra, cut to lastOpened when that is above 0, and never
    // less than one. So 2 + 1 with a last count of 2 opens 2, 2 + 0 with 5 stays at 2, and no
    // monitor at all still opens 1.
    const Case cases[] = {
        {2, 1, 0, 3},
        {2, 1, 3, 3},
        {2, 1, 2, 2},
        {2, 0, 5, 2},
        {1, 2, 0, 3},
        {1, 0, 0, 1},
        {0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        UseMonitors(c.monitors);
        CFrameMgr* pMgr = StartManager(c.extra);
        ASSERT_NE(pMgr, nullptr);
        // Has to be set before the windows are made, because it limits how many that call opens.
        pMgr->SetLastOpenedCap(c.lastOpened);
        EXPECT_TRUE(pMgr->CreateMainWindows(0, NULL));
        EXPECT_EQ(pMgr->GetMainFrameCount(), c.opened)
            << c.monitors << " monitors, " << c.extra << " extra, last " << c.lastOpened;
        // The next row starts a manager of its own, so this one must have gone first.
        EndProgram();
    }
}

// A state the managers report reaches every window's title.
TEST_F(FrameMgrAppTest, AConnectionStateRebuildsEveryWindowsTitle)
{
    UseMonitors(2);
    CFrameMgr* pMgr = StartManager(0);
    ASSERT_NE(pMgr, nullptr);
    ASSERT_TRUE(pMgr->CreateMainWindows(0, NULL));
    ASSERT_EQ(pMgr->GetMainFrameCount(), 2);
    // Overwritten by hand first, so that a correct title afterwards can come only from the state
    // report.
    for (int i = 0; i < 2; ++i)
        pMgr->GetMainFrameAt(i)->SetWindowText("stale");
    pMgr->OnConnState(0, "");
    for (int i = 0; i < 2; ++i) {
        CString strTitle;
        pMgr->GetMainFrameAt(i)->GetWindowText(strTitle);
        EXPECT_NE(strTitle, "stale") << i;
        // Only the state's text is looked for; the rest of the title is left open.
        EXPECT_NE(strTitle.Find(LoadResString(37374)), -1) << strTitle.GetString();
    }
}

// After a login of a trading edition each window shows the trade module's
// tab; 交易功能 ▸ 活動報告 (6470) switches to it.
TEST_F(FrameMgrAppTest, ALoginShowsTheTradeModuleTabThatTheActivityReportEntryOpens)
{
    CFrameMgr* pMgr = StartManager(0);
    ASSERT_NE(pMgr, nullptr);
    ASSERT_TRUE(pMgr->CreateMainWindows(0, NULL));
    CMainFrame* pFrame = pMgr->GetMainFrameAt(0);
    ASSERT_NE(pFrame, nullptr);
    // A control before the login: the entry must not switch to child 1 yet, so the switch further
    // down is owed to the new tab.
    pFrame->SendMessage(WM_COMMAND, 6470);
    EXPECT_NE(pFrame->GetActiveChildID(), 1) << "no trade module before the login";
    // The trade type must be in place before the workspace is refreshed, and is put back to 0 at
    // the end of the test.
    GetAppContext()->SetTradeType(3);
    CStockMgr hub;
    ASSERT_TRUE(hub.RefreshTradeWorkspace(2));
    EXPECT_EQ(pFrame->GetStatusBar()->GetTabKindByID(1), STATUSTAB_KIND_OWNCOLOR);
    pFrame->SendMessage(WM_COMMAND, 6470);
    EXPECT_EQ(pFrame->GetActiveChildID(), 1);
    GetAppContext()->SetTradeType(0);
}

TEST_F(FrameMgrAppTest, TheMiniModeHotKeysStandBesideTheirMenuItems)
{
    CFrameMgr* pMgr = StartManager(0);
    ASSERT_NE(pMgr, nullptr);
    ASSERT_TRUE(pMgr->CreateMainWindows(0, NULL));
    ASSERT_GT(pMgr->GetMainFrameCount(), 0);
    CXTPCommandBars* pBars = pMgr->GetMainFrameAt(0)->GetCommandBars();
    ASSERT_NE(pBars, nullptr);
    for (UINT nID : {6266u, 6267u}) {
        // The last argument makes the search go down into the submenus, where these items lie;
        // xtpControlError accepts a control of any type.
        CXTPControl* pItem = pBars->GetMenuBar()->FindControl(xtpControlError, static_cast<int>(nID), FALSE, TRUE);
        ASSERT_NE(pItem, nullptr) << nID;
        CString strWanted;
        // F1 has the virtual key code 112, so taking off 111 leaves the number printed on the key:
        // code 116 gives 5.
        strWanted.Format(LoadResString(38246), pMgr->GetMiniHotKey(nID == 6266u ? 0 : 1) - 111);
        EXPECT_EQ(pItem->GetShortcutText(), strWanted) << nID;
    }
}

TEST_F(FrameMgrAppTest, RequestsOpenOneWindowEachUpToTwiceTheLimitAndReuseFreedNumbers)
{
    UseMonitors(2);
    CFrameMgr* pMgr = StartManager(1);
    ASSERT_TRUE(pMgr->CreateMainWindows(0, NULL));
    // Start-up opened 2 + 1 = 3 windows. These three requests add one each and reach 6, twice that
    // limit.
    for (int nMode : {1, 1, 2})
        ASSERT_TRUE(pMgr->CreateMainWindows(nMode, pMgr->GetMainFrameAt(0)));
    EXPECT_EQ(Numbers(), (std::vector<int> {1, 2, 3, 4, 5, 6}));

    std::vector<CString> boxes;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
        // A window's close dialog: this window only.
        if (request.kind == ZUL_MODAL_DIALOG) {
            *result = IDOK;
            return true;
        }
        boxes.push_back(request.text);
        *result = IDOK;
        return true;
    });
    // The seventh window is refused with one message box, and the count stays at 6.
    EXPECT_FALSE(pMgr->CreateMainWindows(1, NULL));
    ASSERT_EQ(boxes.size(), 1u);
    CString strTitle;
    strTitle.LoadString(0xE000);
    CString strExpected;
    strExpected.Format(LoadResString(35006), 2, (LPCTSTR)strTitle);
    EXPECT_EQ(boxes[0], strExpected);
    EXPECT_EQ(pMgr->GetMainFrameCount(), 6);

    // These are positions, not numbers: position 3 holds window 4 and position 1 holds window 2.
    // Closing the higher position first leaves the lower one where it was.
    pMgr->GetMainFrameAt(3)->SendMessage(WM_CLOSE);
    pMgr->GetMainFrameAt(1)->SendMessage(WM_CLOSE);
    EXPECT_EQ(Numbers(), (std::vector<int> {1, 3, 5, 6}));
    ASSERT_TRUE(pMgr->CreateMainWindows(1, NULL));
    // Of the freed numbers 2 and 4 the lower is taken, and the new window joins the end of the
    // list.
    EXPECT_EQ(Numbers(), (std::vector<int> {1, 3, 5, 6, 2}));
}

TEST_F(FrameMgrAppTest, ExitAsksUnlessToldNotToAndRemembersHowManyWindowsWereOpen)
{
    struct Case {
        const char* name;
        int monitors;
        int windows;
        BOOL noConfirm;
        const char* setupFile;
        // Where no question is expected the answer is No, so a question asked by mistake would
        // also keep the program open.
        INT_PTR answer;
        size_t questions;
        BOOL closed;
        // What the registry must hold afterwards: -1 if nothing was written, 0 if there were as
        // many windows as monitors, else the number of windows. Start-up takes 0 as no limit.
        int lastOpened;
    };
    const Case cases[] = {
        {"No keeps the window", 1, 1, FALSE, "", IDNO, 1, FALSE, -1},
        {"Yes with a window per monitor opens the full limit next time", 1, 1, FALSE, "", IDYES, 1, TRUE, 0},
        {"two windows on one monitor", 1, 2, FALSE, "", IDYES, 1, TRUE, 2},
        {"told not to ask", 2, 1, TRUE, "", IDNO, 0, TRUE, 1},
        {"a setup file to run at exit", 1, 1, FALSE, "setup.deb", IDNO, 0, TRUE, 0},
    };
    for (const Case& c : cases) {
        UseMonitors(c.monitors);
        CFrameMgr* pMgr = StartManager(0);
        for (int i = 0; i < c.windows; ++i)
            ASSERT_TRUE(pMgr->CreateMainWindows(1, NULL));
        pMgr->SetNoExitConfirm(c.noConfirm);
        GetAppContext()->SetPendingUpdateImage(c.setupFile);
        // A marker no exit writes; the row answered with No must still find it.
        m_app->WriteProfileInt("Settings", "LastMonitorOpened", -1);
        std::vector<CString> questions;
        {
            // Lives for this exit only: EndProgram below puts in a responder of its own that
            // answers Yes.
            CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
                questions.push_back(request.text);
                *result = c.answer;
                return true;
            });
            pMgr->SendMessage(WM_COMMAND, ID_ZUL_EXIT);
            // In the row answered with No the manager stays, so this wait runs through all its
            // rounds.
            WaitUntil([] { return GetFrameMgr() == NULL; });
        }
        EXPECT_EQ(questions.size(), c.questions) << c.name;
        if (!questions.empty()) {
            EXPECT_EQ(questions[0], LoadResString(37181)) << c.name;
        }
        EXPECT_EQ(GetFrameMgr() == NULL, c.closed == TRUE) << c.name;
        EXPECT_EQ(LastOpened(), c.lastOpened) << c.name;
        // Cleared here, or the next row would also exit without its question.
        GetAppContext()->SetPendingUpdateImage("");
        EndProgram();
    }
}

// While another program still uses the login client, the exit closes the
// windows and waits; the program ends once that one is gone.
TEST_F(FrameMgrAppTest, AnExitWaitsForTheOtherProgramsOfTheLoginClient)
{
    CMUSSession& session = CMUSSession::Get();
    const auto clients = session.m_clients;
    // Replaces the list of clients: the second entry is the other program that holds the exit
    // back.
    session.m_clients = {{"ZULKOR", 1}, {"OTHER", 2}};
    CFrameMgr* pMgr = StartManager(0);
    ASSERT_TRUE(pMgr->CreateMainWindows(1, NULL));
    pMgr->ExitUnattended();
    WaitUntil([pMgr] { return pMgr->GetMainFrameCount() == 0; });
    // The windows are gone but the manager is not; that is the state of waiting.
    EXPECT_EQ(GetFrameMgr(), pMgr) << "the program waits";
    EXPECT_TRUE(GetMgrMus()->IsClosePending());
    {
        // The wait is already running at this point, so the entry is taken out under the session's
        // lock.
        std::lock_guard<std::mutex> guard(session.m_lock);
        session.m_clients.erase("OTHER");
    }
    WaitUntil([] { return GetFrameMgr() == NULL; });
    EXPECT_EQ(GetFrameMgr(), nullptr);
    // The pending close belongs to GetMgrMus() and not to the manager, so it is ended here before
    // the saved clients are put back.
    GetMgrMus()->StopCloseWait();
    EXPECT_FALSE(GetMgrMus()->IsClosePending());
    session.m_clients = clients;
    EndProgram();
}

// 系統 ▸ 結束 in one of the main windows, the first shown, minimised or
// hidden: 結束程式 ends the program, this window only closes that one.
struct ExitMenuCase {
    int windows;
    // The position, in the manager's list, of the window whose menu is used.
    int from;
    // How the first window is shown before the command. It is applied only when from is another
    // window, so in the rows with from 0 it has no effect.
    int firstShow;
    // The button to click in the close dialog before OK.
    UINT choice;
};

class FrameMgrExitMenuTest : public FrameMgrAppTest, public testing::WithParamInterface<ExitMenuCase> {};

TEST_P(FrameMgrExitMenuTest, TheExitMenuItemEndsTheProgramOrClosesItsWindowAsChosen)
{
    const UINT kExitMenuItem = 57665;
    const ExitMenuCase& c = GetParam();
    // One monitor and one extra window make a limit of 2, and requests may go up to twice that, so
    // the rows with three windows have room.
    CFrameMgr* pMgr = StartManager(1);
    for (int i = 0; i < c.windows; ++i)
        ASSERT_TRUE(pMgr->CreateMainWindows(1, pMgr->GetMainFrameAt(0)));
    if (c.from != 0)
        pMgr->GetMainFrameAt(0)->ShowWindow(c.firstShow);
    // Taken while the window exists; afterwards the handle is the only way to ask whether it has
    // gone.
    const HWND hFrom = pMgr->GetMainFrameAt(c.from)->GetSafeHwnd();
    int nDialogs = 0;
    // Works the dialog as a user would, choosing a button and then OK. Returning false leaves the
    // result to the dialog's own code.
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR*) {
        ++nDialogs;
        ::SendMessage(::GetDlgItem(request.hwnd, c.choice), BM_CLICK, 0, 0);
        ::SendMessage(request.hwnd, WM_COMMAND, IDOK, 0);
        return false;
    });
    ::PostMessage(hFrom, WM_COMMAND, kExitMenuItem, 0);
    // The command was posted, so the dialog opens and is answered inside this wait.
    WaitUntil([&] { return !::IsWindow(hFrom); });
    EXPECT_FALSE(::IsWindow(hFrom));
    EXPECT_EQ(nDialogs, 1);
    if (c.choice == IDC_CLOSE_ALL) {
        WaitUntil([] { return GetFrameMgr() == NULL; });
        EXPECT_EQ(GetFrameMgr(), nullptr);
        // The checks below need a manager that is still there, which holds only when one window
        // was closed.
        return;
    }
    ASSERT_NE(GetFrameMgr(), nullptr);
    EXPECT_EQ(pMgr->GetMainFrameCount(), c.windows - 1);
}

INSTANTIATE_TEST_SUITE_P(Windows, FrameMgrExitMenuTest,
    testing::Values(ExitMenuCase {2, 1, SW_SHOW, IDC_CLOSE_ALL}, ExitMenuCase {2, 1, SW_MINIMIZE, IDC_CLOSE_ALL},
        ExitMenuCase {2, 1, SW_HIDE, IDC_CLOSE_ALL}, ExitMenuCase {3, 1, SW_MINIMIZE, IDC_CLOSE_ALL},
        ExitMenuCase {3, 2, SW_HIDE, IDC_CLOSE_ALL}, ExitMenuCase {3, 0, SW_SHOW, IDC_CLOSE_ALL},
        ExitMenuCase {3, 1, SW_SHOW, IDC_CLOSE_THIS_ONLY}, ExitMenuCase {2, 0, SW_SHOW, IDC_CLOSE_THIS_ONLY}));

TEST_F(FrameMgrAppTest, NoWindowOpensOnceAllAreClosing)
{
    CFrameMgr* pMgr = StartManager(0);
    ASSERT_TRUE(pMgr->CreateMainWindows(1, NULL));
    ASSERT_TRUE(pMgr->CreateMainWindows(1, NULL));
    pMgr->CloseAll();
    // Checked with no pump in between: one of the two windows has closed within the call, and the
    // other waits for the message loop.
    EXPECT_EQ(pMgr->GetMainFrameCount(), 1) << "the first closes last";
    EXPECT_FALSE(pMgr->CreateMainWindows(1, NULL));
    // The request that another instance may post is refused as well, with 0.
    EXPECT_EQ(pMgr->SendMessage(WM_ZUL_NEWMAINFRAME), 0);
    WaitUntil([] { return GetFrameMgr() == NULL; });
    EXPECT_EQ(GetFrameMgr(), nullptr);
}

// The desktop's log-out, like a close of the manager itself, closes every
// main window through its own close, so each saves what it saves, and asks
// nothing.
TEST_F(FrameMgrAppTest, SigtermAndTheManagersCloseCloseEveryMainWindowThroughItsOwnClose)
{
    struct Case {
        const char* name;
        std::function<void(CFrameMgr*)> close;
    };
    const Case cases[] = {
        {"SIGTERM", [](CFrameMgr*) { ASSERT_EQ(std::raise(SIGTERM), 0); }},
        {"WM_CLOSE to the manager", [](CFrameMgr* pMgr) { pMgr->PostMessage(WM_CLOSE); }},
    };
    for (const Case& c : cases) {
        CFrameMgr* pMgr = StartManager(0);
        ASSERT_TRUE(pMgr->CreateMainWindows(1, NULL));
        ASSERT_TRUE(pMgr->CreateMainWindows(1, NULL));
        // The spies must be in place before the close. A count of exactly 1 shows that the window
        // got its own WM_CLOSE and got it once.
        CMessageSpy first(pMgr->GetMainFrameAt(0)->GetSafeHwnd());
        CMessageSpy second(pMgr->GetMainFrameAt(1)->GetSafeHwnd());
        int nQuestions = 0;
        // Counts the questions and answers No, so one asked by mistake shows in the count and
        // could also stop the close.
        CScopedModalResponder responder([&](const CModalRequest&, INT_PTR* result) {
            ++nQuestions;
            *result = IDNO;
            return true;
        });
        c.close(pMgr);
        WaitUntil([] { return GetFrameMgr() == NULL; });
        EXPECT_EQ(GetFrameMgr(), nullptr) << c.name;
        EXPECT_EQ(first.Count(WM_CLOSE), 1) << c.name;
        EXPECT_EQ(second.Count(WM_CLOSE), 1) << c.name;
        EXPECT_EQ(nQuestions, 0) << c.name;
        // Two windows on one monitor differ from one per monitor, so the number itself is stored.
        EXPECT_EQ(LastOpened(), 2) << c.name;
        EndProgram();
    }
}

// The dialog's loop runs inside RunModal when the manager is asked to close:
// the dialog is cancelled first and the manager goes once RunModal is done.
TEST_F(FrameMgrAppTest, SigtermDuringAModalDialogCancelsItBeforeTheManagerGoes)
{
    CFrameMgr* pMgr = StartManager(0);
    ASSERT_TRUE(pMgr->CreateMainWindows(1, NULL));
    CDialog dlg(231, pMgr);
    bool bRaised = false;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR*) {
        // The responder can be called again while the dialog is open; bRaised keeps the signal to
        // a single time.
        if (request.kind == ZUL_MODAL_DIALOG && !bRaised) {
            bRaised = true;
            std::raise(SIGTERM);
        }
        ::Sleep(1);
        return false;
    });
    // The responder gives no answer, so this Cancel comes from the closing manager.
    EXPECT_EQ(pMgr->RunModal(&dlg), IDCANCEL);
    EXPECT_TRUE(bRaised);
    WaitUntil([] { return GetFrameMgr() == NULL; });
    EXPECT_EQ(GetFrameMgr(), nullptr);
}

TEST_F(FrameMgrAppTest, TheHeartbeatCallsEverySinkOnceASecondPastOneThatThrowsOrLeaves)
{
    CFrameMgr* pMgr = StartManager(0);
    ASSERT_TRUE(pMgr->CreateMainWindows(0, NULL));
    // The sink that throws is first and the one that leaves is second. Sinks 2 and 3 get their
    // beats only if the round goes on after an exception and skips nobody when the list shrinks
    // under it.
    CCountingSink sinks[4];
    sinks[0].onTick = [] { throw std::runtime_error("a sink's fault"); };
    sinks[1].onTick = [&] { pMgr->RemoveTimerSink(&sinks[1]); };
    for (CCountingSink& sink : sinks)
        ASSERT_TRUE(pMgr->AddTimerSink(&sink));
    EXPECT_FALSE(pMgr->AddTimerSink(&sinks[2])) << "held once";
    EXPECT_FALSE(pMgr->AddTimerSink(NULL));
    // 25 steps of 200 ms make 5 seconds and so five beats. Sink 1 took itself out during the
    // first.
    for (int i = 0; i < 25; ++i)
        AdvanceTime(200);
    EXPECT_EQ(sinks[0].nTicks, 5);
    EXPECT_EQ(sinks[1].nTicks, 1);
    EXPECT_EQ(sinks[2].nTicks, 5);
    EXPECT_EQ(sinks[3].nTicks, 5);
    // The sinks are local to this test, so the manager must let go of their addresses before the
    // array ends.
    for (CCountingSink& sink : sinks)
        pMgr->RemoveTimerSink(&sink);
}

// The memory line is the heartbeat's job of the second that ends each ten
// minutes on the clock: once, however many beats fall in that second.
TEST_F(FrameMgrAppTest, TheMemoryLineIsWrittenOnceOnTheTenMinuteSecond)
{
    CString strFolder = ZulWritableRootWindows() + "\\TestLog";
    ::CreateDirectory(strFolder, NULL);
    ASSERT_TRUE(MULogInit(strFolder, 15, 0xFFFFFFFF, FALSE, FALSE, 7));
    CFrameMgr* pMgr = StartManager(0);
    ASSERT_TRUE(pMgr->CreateMainWindows(0, NULL));
    // The month stays 0, January, and tm_isdst of -1 leaves the question of summer time to mktime,
    // which reads these fields as local time.
    struct tm parts = {};
    parts.tm_year = 2024 - 1900;
    parts.tm_mday = 2;
    parts.tm_hour = 9;
    parts.tm_min = 59;
    parts.tm_sec = 58;
    parts.tm_isdst = -1;
    // The clock is set in microseconds: 09:59:58 plus 900000 is 09:59:58.9. The 20 steps below add
    // 4 seconds and end at 10:00:02.9, so the run passes the full ten minutes with several steps
    // to each second.
    CProcessClock::SetWall(static_cast<LONGLONG>(mktime(&parts)) * 1000000 + 900000);
    for (int i = 0; i < 20; ++i)
        AdvanceTime(200);
    std::ifstream in(CMULog::GetFilePath(MULOG_CHANNEL_MU).GetString());
    std::string strLog((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    MULogFini();
    size_t nLines = 0;
    for (size_t nAt = strLog.find("Total Physical Mem:"); nAt != std::string::npos;
         nAt = strLog.find("Total Physical Mem:", nAt + 1))
        ++nLines;
    EXPECT_EQ(nLines, 1u);
    // The main windows hold fonts, brushes and bitmaps of their own.
    size_t nGdi = strLog.find("Used GDI: ");
    ASSERT_NE(nGdi, std::string::npos);
    // Ten is the length of "Used GDI: ", so atoi starts at the figure behind it.
    EXPECT_GT(std::atoi(strLog.c_str() + nGdi + 10), 0);
}

// Without a heartbeat no sink runs, and the server clock repaints the main
// windows once more than 1.6 s have passed.
TEST_F(FrameMgrAppTest, WithoutAHeartbeatTheServerClockRepaintsAtMostEvery1600Ms)
{
    ZulResetAppPaths();
    // The interval of 0 switches the heartbeat off. It has to be in the file and read before the
    // manager starts.
    std::ofstream(ZulWritableRoot() + "/mu.ini") << "[App]\nSystemTimeInterval=0\n";
    zultest::ReadAppIniSettings();
    ASSERT_EQ(GetAppContext()->GetSystemTimeInterval(), 0);
    CFrameMgr* pMgr = StartManager(0);
    ASSERT_TRUE(pMgr->CreateMainWindows(0, NULL));
    CCountingSink sink;
    pMgr->AddTimerSink(&sink);
    HWND hFrame = pMgr->GetMainFrameAt(0)->GetSafeHwnd();
    CMessageSpy spy(hFrame);
    struct Step {
        DWORD after;
        int paints;
    };
    // The first message repaints. 1000 ms later is too soon, but 1000 + 600 = 1600 is enough and
    // starts the count anew; then 1599 is not enough and 1 more is. So a gap of exactly 1600 ms
    // already repaints.
    const Step steps[] = {{0, 1}, {1000, 0}, {600, 1}, {1599, 0}, {1, 1}};
    for (const Step& step : steps) {
        AdvanceTime(step.after);
        ::InvalidateRect(hFrame, NULL, FALSE);
        // Emptied after the window was marked for painting, so only paints during the next send
        // are counted. An area to repaint must exist, since Windows sends no WM_PAINT for a window
        // with nothing to update.
        spy.Clear();
        pMgr->SendMessage(WM_ZUL_SERVERCLOCK, 20240102, 90000);
        EXPECT_EQ(spy.Count(WM_PAINT), step.paints) << "after " << step.after << " ms";
    }
    // Time enough for three beats, had there been a heartbeat.
    AdvanceTime(3000);
    EXPECT_EQ(sink.nTicks, 0);
    pMgr->RemoveTimerSink(&sink);
}

TEST_F(FrameMgrAppTest, TheDailyAlertResetRunsOnceBetween0730And0739AndIsReArmedAfter)
{
    ASSERT_TRUE(ZNSimConnect(7, 1704157200000LL));
    CFrameMgr* pMgr = StartManager(0);
    ASSERT_TRUE(pMgr->StartServerClock());
    CMuAlertMgr alertMgr {TRUE};
    struct Step {
        int time;
        BOOL alertData;
        BOOL done;
        int resets;
    };
    // Times are hours, minutes and seconds in one number, so 73300 is 07:33:00. At 07:30 there is
    // no alert data, so nothing is marked as done; at 07:33 the reset runs, and 07:36 and 07:39
    // add no second one. From 07:42 it is armed again, and the last row's 07:31 brings the count
    // to 2.
    const Step steps[] = {
        {72900, TRUE, FALSE, 0},
        {73000, FALSE, FALSE, 0},
        {73300, TRUE, TRUE, 1},
        {73600, TRUE, TRUE, 1},
        {73900, TRUE, TRUE, 1},
        {74200, TRUE, FALSE, 1},
        {75000, TRUE, FALSE, 1},
        {73100, TRUE, TRUE, 2},
    };
    for (const Step& step : steps) {
        if (step.alertData)
            ASSERT_TRUE(InitKWSymbolAlertData(&alertMgr));
        else
            FinitKWSymbolAlertData();
        ZNSetServerTime(20240102, step.time);
        // Three minutes pass after the server time is set, so that the manager's check runs with
        // that time in place.
        AdvanceTime(180000);
        EXPECT_EQ(pMgr->AlertResetDone(), step.done) << step.time;
        // With the alert data closed there may be no handle, and then there is no count to
        // compare.
        if (IKWSymbolAlertDataHandle* pHandle = GetIKWSymbolAlertDataHandle()) {
            EXPECT_EQ(pHandle->GetResetCount(), step.resets) << step.time;
        }
    }
    FinitKWSymbolAlertData();
    // The manager's clock stops before the connection it depends on is shut down.
    pMgr->StopServerClock();
    ZNFini();
}

// Texts of the one form compare as the times do: equal is not past.
TEST_F(FrameMgrAppTest, ALoginPastItsExpiryIsLoggedOutWithThePopup)
{
    CFrameMgr* pMgr = StartManager(0);
    ASSERT_TRUE(pMgr->CreateMainWindows(0, NULL));
    GetAppSettings()->GetSetAutoLogoutTime("20240102-093000");
    struct Step {
        int time;
        int connState;
        bool popup;
    };
    // At 09:30:00 the text equals the expiry and the login stays. One second later it is past, but
    // in state 0 there is nobody to log out, so the popup waits for the row in state 2.
    const Step steps[] = {{92959, 2, false}, {93000, 2, false}, {93001, 0, false}, {93001, 2, true}};
    for (const Step& step : steps) {
        SetServerConnState(step.connState);
        pMgr->SendMessage(WM_ZUL_SERVERCLOCK, 20240102, step.time);
        EXPECT_EQ(!pMgr->IsPopupClosed(), step.popup) << step.time << " in state " << step.connState;
    }
    ASSERT_FALSE(pMgr->IsPopupClosed());
    CWnd* pBox = pMgr->GetPopup()->GetDlgItem(1);
    ASSERT_NE(pBox, nullptr);
    CString strText;
    pBox->GetWindowText(strText);
    EXPECT_EQ(strText, LoadResString(37210));
    pMgr->ClosePopup();
    // An expiry far ahead, so that later clock messages do not end a login because of this test.
    GetAppSettings()->GetSetAutoLogoutTime("99991231-235959");
    SetServerConnState(0);
}

// The login server's two digits set both report choices, in the settings
// and the registry; any other text leaves both.
TEST_F(FrameMgrAppTest, ActivityReportSettingsTakeExactlyTwoDigits)
{
    CFrameMgr* pMgr = StartManager(0);
    struct Case {
        const char* digits;
        int nAuto;
        int nSound;
    };
    // The start is the opposite of what "10" asks for, so the first row shows that both values
    // were written.
    CAppSettings::SetActReportAuto(0);
    CAppSettings::SetActReportSound(1);
    // After "10" sets 1 and 0, the next three texts are too short, too long and not all digits,
    // and must leave 1 and 0 standing. "01" then turns both round, which shows that a good text is
    // still taken after bad ones.
    for (const Case& c : {Case {"10", 1, 0}, Case {"1", 1, 0}, Case {"101", 1, 0}, Case {"x1", 1, 0}, Case {"01", 0, 1}}) {
        pMgr->ApplyActReportSettings(c.digits);
        EXPECT_EQ(CAppSettings::GetActReportAuto(), c.nAuto) << c.digits;
        EXPECT_EQ(CAppSettings::GetActReportSound(), c.nSound) << c.digits;
        EXPECT_EQ(static_cast<int>(AfxGetApp()->GetProfileInt("Settings", "ActReportAuto", -1)), c.nAuto) << c.digits;
        EXPECT_EQ(static_cast<int>(AfxGetApp()->GetProfileInt("Settings", "ActReportSound", -1)), c.nSound) << c.digits;
    }
}

// Logged out from elsewhere: the login ends and the logout popup says why.
TEST_F(FrameMgrAppTest, AnOfflineNoticeLogsOutWithThePopup)
{
    CFrameMgr* pMgr = StartManager(0);
    ASSERT_TRUE(pMgr->CreateMainWindows(0, NULL));
    SetServerConnState(2);
    // Sent and not posted, so the logout has been handled by the time the state is read.
    EXPECT_EQ(pMgr->SendMessage(WM_ZUL_OFFLINELOGOUT), 1);
    EXPECT_EQ(GetServerConnState(), 0);
    ASSERT_FALSE(pMgr->IsPopupClosed());
    CWnd* pBox = pMgr->GetPopup()->GetDlgItem(1);
    ASSERT_NE(pBox, nullptr);
    CString strText;
    pBox->GetWindowText(strText);
    // Another text than the popup of an expired login, 37210, so the user can tell the two reasons
    // apart.
    EXPECT_EQ(strText, LoadResString(37224));
    pMgr->ClosePopup();
}

} // namespace
