/*
 * Drives the main window's status bar on a headless desktop and checks its panes, tabs, notices,
 * clock, connection lamps and trade pane toggle. The fixture makes a new frame and bar for each
 * test; the test calls the bar or clicks its tabs, then reads back texts, widths, tooltips and the
 * commands the frame recorded. Notices depend on time, so tests move the clock and pump messages
 * themselves, and the order of these two steps matters. Most expected texts come from the string
 * table rather than literals. Tests that need the real window's font or set-up build a CMainFrame
 * of their own beside the fixture's frame.
 */
#include "frame/MainStatusBar.h"

#include "base/AppContext.h"
#include "tests/app/TestApp.h"
#include "frame/MainFrame.h"
#include "outside/muCommon/muCommon.h"
#include "platform/mfc.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "tests/frame/LanguagePackDesktop.h"
#include "platform/user/ModalResponder.h"
#include "servers/MsgConn.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The bar's owner: records the commands the bar sends it and, logged out,
// greys every item its update reaches, as the main window does.
class CRecordingFrame : public CFrameWnd {
public:
    // IDs in order of arrival. Nothing clears the list, so an exact comparison covers everything
    // since SetUp.
    std::vector<UINT> m_commands;
    bool m_bLoggedOut = false;

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        // MFC passes the CCmdUI in pExtra and no handler info for an update. A call with
        // pHandlerInfo set only asks whether a handler exists, so it goes on to the base class, as
        // real commands do.
        if (m_bLoggedOut && nCode == static_cast<int>(CN_UPDATE_COMMAND_UI) && pExtra != nullptr
            && pHandlerInfo == nullptr) {
            static_cast<CCmdUI*>(pExtra)->Enable(FALSE);
            // TRUE tells MFC that the update was handled, so routing stops here and the item stays
            // grey.
            return TRUE;
        }
        return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }

protected:
    // Notes the ID from the low word and reports the command as handled. The base class never sees
    // it, so a workspace command has no effect beyond the entry in the list.
    BOOL OnCommand(WPARAM wParam, LPARAM) override
    {
        m_commands.push_back(LOWORD(wParam));
        return TRUE;
    }
};

// Reaches what the frame reaches through the bar's protected members.
class CTestStatusBar : public CMainStatusBar {
public:
    using CMainStatusBar::ApplyTabStripWidth;
    using CMainStatusBar::ShowMessageServers;
    // SendMessage runs the bar's timer handler at once, without pumping the queue. Other timers
    // that are due, such as the notice's own, stay pending.
    void Tick() { SendMessage(WM_TIMER, 1, 0); }
};

// Loads an expected text from the resources in use, so the comparisons do not depend on one
// language. An ID without a string gives an empty text.
CString Res(UINT nID)
{
    CString str;
    str.LoadString(nID);
    return str;
}

class MainStatusBarTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        // The base class goes first here and last in TearDown, so the frame and the bar live
        // wholly within the desktop it provides.
        CLanguagePackDesktop::SetUp();
        m_pFrame = new CRecordingFrame;
        ASSERT_TRUE(m_pFrame->Create(nullptr, "Main", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1100, 300)));
        m_pBar = std::make_unique<CTestStatusBar>();
        // AFX_IDW_STATUS_BAR is the ID by which CFrameWnd finds its message bar. With another ID,
        // SetMessageText on the frame would not reach this bar.
        ASSERT_TRUE(m_pBar->Create(m_pFrame, 1, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM, AFX_IDW_STATUS_BAR));
        m_pFrame->ShowWindow(SW_SHOW);
        m_pFrame->RecalcLayout();
        // Handles what creating and showing the windows left in the queue, so that it does not run
        // in the middle of a test.
        PumpUntilIdle();
    }
    void TearDown() override
    {
        // Destroying the frame also destroys its child windows, so the bar is released first,
        // while its window and parent still exist.
        m_pBar.reset();
        if (m_pFrame != nullptr && ::IsWindow(m_pFrame->m_hWnd))
            m_pFrame->DestroyWindow();
        CLanguagePackDesktop::TearDown();
    }

    // GetPane gives null past the last pane, which ends the walk. The result is in pane order, so
    // comparing it checks both which panes exist and where they stand.
    std::vector<UINT> PaneIDs() const
    {
        std::vector<UINT> ids;
        for (int i = 0; m_pBar->GetPane(i) != nullptr; ++i)
            ids.push_back(m_pBar->GetItemID(i));
        return ids;
    }
    // The message pane is looked up by its ID, so this still works when other panes are inserted.
    CString MessageText() const { return m_pBar->GetPaneText(m_pBar->CommandToIndex(ID_SEPARATOR)); }
    // Lets the notice period run out and the bar's timer show the notice.
    void ShowNoticeNow(UINT nPeriod)
    {
        m_pBar->SetNoticePeriod(nPeriod);
        m_pBar->SetNoticeStringID(43784);
        // The period is in seconds and AdvanceTime takes milliseconds: a period of 40 advances
        // 40000.
        AdvanceTime(nPeriod * 1000);
        // A fatal assertion leaves only this helper. The calling test goes on after a failure
        // here.
        ASSERT_TRUE(m_pBar->IsNoticeShowing());
    }
    // Not owned through a smart pointer: a CFrameWnd deletes itself once its window is destroyed,
    // so DestroyWindow is the only release it needs.
    CRecordingFrame* m_pFrame = nullptr;
    std::unique_ptr<CTestStatusBar> m_pBar;
};

TEST_F(MainStatusBarTest, PanesAndTabsStartInTheirOrder)
{
    EXPECT_EQ(PaneIDs(), (std::vector<UINT>{ID_STATUS_TABS, ID_SEPARATOR, ID_STATUS_LOGIN, ID_STATUS_CONNECT,
                             ID_STATUS_CLOCK}));
    // Both lamps start grey, before any connection state has been reported.
    EXPECT_FALSE(m_pBar->FindPane(ID_STATUS_LOGIN)->IsEnabled());
    EXPECT_FALSE(m_pBar->FindPane(ID_STATUS_CONNECT)->IsEnabled());
    EXPECT_EQ(m_pBar->FindPane(ID_STATUS_LOGIN)->GetText(), Res(38248));

    CStatusTabCtrl& tabs = m_pBar->GetTabCtrl();
    ASSERT_EQ(tabs.GetTabCount(), 2);
    EXPECT_EQ(tabs.GetItem(0)->GetCaption(), Res(37373));
    EXPECT_EQ(tabs.GetItem(1)->GetCaption(), Res(38230));
    EXPECT_EQ(m_pBar->GetCurTabID(), 0);
    EXPECT_EQ(m_pBar->GetTabKindByID(0), STATUSTAB_KIND_PAGE);
    EXPECT_EQ(m_pBar->GetTabKindByID(STATUSTAB_ID_TRADE), STATUSTAB_KIND_TRADE);
    // No tab has the ID 7, and an unknown ID gives the NONE kind.
    EXPECT_EQ(m_pBar->GetTabKindByID(7), STATUSTAB_KIND_NONE);
    EXPECT_EQ(tabs.FindKind3TabID(), STATUSTAB_ID_TRADE);
    // Pane 0 holds the tab strip, so its width has to equal the width the strip works out for its
    // tabs.
    EXPECT_EQ(m_pBar->GetPaneWidth(0), tabs.CalcStripWidth());

    // The toggles and the report button go in front of the login pane.
    ASSERT_TRUE(m_pBar->CreateTradePaneToggle(nullptr));
    EXPECT_EQ(PaneIDs(), (std::vector<UINT>{ID_STATUS_TABS, ID_SEPARATOR, ID_STATUS_TRADETOGGLE, ID_STATUS_REPORTLIST,
                             ID_STATUS_LOGIN, ID_STATUS_CONNECT, ID_STATUS_CLOCK}));
    CString strCaption;
    m_pBar->GetReportButton().GetWindowText(strCaption);
    EXPECT_EQ(strCaption, Res(ID_STATUS_REPORTLIST));
    // The caption is on the button in this pane. The pane's own text stays empty.
    EXPECT_EQ(m_pBar->FindPane(ID_STATUS_REPORTLIST)->GetText(), "");
}

TEST_F(MainStatusBarTest, ANoticeStillShowingWhenTheNextFallsDueWaitsAFifthOfThePeriod)
{
    struct {
        UINT nPeriod;
        // Expected wait in seconds until the next try. 300 / 5 gives 60; 40 / 5 would give 8, but
        // the wait expected is 10.
        time_t nPush;
    } const cases[] = {{300, 60}, {40, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nPeriod);
        ShowNoticeNow(c.nPeriod);
        EXPECT_EQ(MessageText(), Res(43784));
        // The next notice is timed from the moment this one appears, not from the moment it ends.
        EXPECT_EQ(m_pBar->GetNextNoticeTime(), CTime::GetCurrentTime() + CTimeSpan(static_cast<time_t>(c.nPeriod)));
        // A busy loop: the notice's own timer has not ended it by then.
        AdvanceClock(c.nPeriod * 1000);
        // The next notice is due now while the old one still shows, so the tick must only put it
        // off: for 300, to 60 seconds from the current time.
        m_pBar->Tick();
        EXPECT_TRUE(m_pBar->IsNoticeShowing());
        EXPECT_EQ(m_pBar->GetNextNoticeTime(), CTime::GetCurrentTime() + CTimeSpan(c.nPush));
        // Pumping lets the overdue timer of the notice run at last, which ends it and brings back
        // the idle message.
        PumpUntilIdle();
        EXPECT_FALSE(m_pBar->IsNoticeShowing());
        EXPECT_EQ(MessageText(), Res(AFX_IDS_IDLEMESSAGE));
    }
}

TEST_F(MainStatusBarTest, ANoticeEndsAfterTenSecondsAndComesBackAfterItsPeriod)
{
    ShowNoticeNow(300);
    CTime tmNext = m_pBar->GetNextNoticeTime();
    // The steps add up to one period from the first showing: 10 seconds shown, then 289, makes 299
    // with no notice yet, and one more second reaches 300. Ending the notice must not move the
    // time set for the next one.
    AdvanceTime(CStatusNoticeWnd::kShowMillis);
    EXPECT_FALSE(m_pBar->IsNoticeShowing());
    EXPECT_EQ(m_pBar->GetNextNoticeTime(), tmNext);
    AdvanceTime(289 * 1000);
    EXPECT_FALSE(m_pBar->IsNoticeShowing());
    AdvanceTime(1000);
    EXPECT_TRUE(m_pBar->IsNoticeShowing());
}

TEST_F(MainStatusBarTest, OnlyAnotherPromptTakesTheNoticeAway)
{
    struct {
        const char* pszText;
        bool bStays;
    } const cases[] = {{"", true}, {nullptr, true}, {"開啟一頁", false}};
    // The nullptr row stands for the idle message, which is loaded in the loop. An empty text and
    // the idle message leave the notice in place; a real prompt replaces it.
    for (const auto& c : cases) {
        CString strText = c.pszText != nullptr ? CString(c.pszText) : Res(AFX_IDS_IDLEMESSAGE);
        SCOPED_TRACE(strText.GetString());
        ShowNoticeNow(40);
        m_pFrame->SetMessageText(strText);
        EXPECT_EQ(m_pBar->IsNoticeShowing(), c.bStays);
        EXPECT_EQ(MessageText(), c.bStays ? Res(43784) : strText);
        // Also called in the row where the prompt has already removed the notice, so cancelling
        // with none showing has to work.
        m_pBar->CancelNotice();
        EXPECT_FALSE(m_pBar->IsNoticeShowing());
        PumpUntilIdle();
    }
}

TEST_F(MainStatusBarTest, TheWorkspace1TabComesOnceAndOnlyWithATradeType)
{
    // Refused twice for want of a trade type: first before the application object is made, then
    // with one whose trade type has not been set.
    EXPECT_FALSE(m_pBar->AddWorkspace1Tab());
    std::unique_ptr<CWinApp> app = zultest::MakeApp();
    EXPECT_FALSE(m_pBar->AddWorkspace1Tab());
    GetAppContext()->SetTradeType(1);
    ASSERT_TRUE(m_pBar->AddWorkspace1Tab());
    EXPECT_FALSE(m_pBar->AddWorkspace1Tab());
    CStatusTabCtrl& tabs = m_pBar->GetTabCtrl();
    ASSERT_EQ(tabs.GetTabCount(), 3);
    // The first caption now reads " 1 ", where a bar with two tabs starts with Res(37373). The
    // current tab ID is still 0.
    EXPECT_EQ(tabs.GetItem(0)->GetCaption(), " 1 ");
    EXPECT_EQ(tabs.GetItem(1)->GetCaption(), Res(47451));
    EXPECT_EQ(m_pBar->GetTabKindByID(STATUSTAB_ID_TRADEMODULE), STATUSTAB_KIND_OWNCOLOR);
    EXPECT_EQ(m_pBar->GetCurTabID(), 0);
    EXPECT_EQ(m_pBar->GetPaneWidth(0), tabs.CalcStripWidth());

    // Without a trade type the call takes the tab away instead.
    GetAppContext()->SetTradeType(0);
    // FALSE means that no tab was added, not that nothing changed: the count falls from 3 to 2.
    EXPECT_FALSE(m_pBar->AddWorkspace1Tab());
    EXPECT_EQ(tabs.GetTabCount(), 2);
    EXPECT_EQ(m_pBar->GetTabKindByID(STATUSTAB_ID_TRADEMODULE), STATUSTAB_KIND_NONE);
    // The bar switched no workspace on its own.
    EXPECT_TRUE(m_pFrame->m_commands.empty());
}

TEST_F(MainStatusBarTest, WorkspaceTabsThreeToFiveComeOnceAtTheEnd)
{
    std::unique_ptr<CWinApp> app = zultest::MakeApp();
    // 2 and 6 lie just outside the accepted range of 3 to 5.
    EXPECT_FALSE(m_pBar->AddWorkspaceTab(2));
    EXPECT_FALSE(m_pBar->AddWorkspaceTab(6));
    ASSERT_TRUE(m_pBar->AddWorkspaceTab(4));
    EXPECT_FALSE(m_pBar->AddWorkspaceTab(4));
    CStatusTabCtrl& tabs = m_pBar->GetTabCtrl();
    ASSERT_EQ(tabs.GetTabCount(), 3);
    // Index 2 is the place after the two tabs the bar starts with.
    EXPECT_EQ(tabs.GetItem(2)->GetCaption(), Res(47602));
    EXPECT_EQ(m_pBar->GetTabKindByID(4), 5);
    EXPECT_TRUE(m_pBar->RemoveWorkspaceTab(4));
    EXPECT_FALSE(m_pBar->RemoveWorkspaceTab(4));
    EXPECT_EQ(tabs.GetTabCount(), 2);
}

TEST_F(MainStatusBarTest, AClickedTabSwitchesItsWorkspaceUnlessItIsNotProvided)
{
    CStatusTabCtrl& tabs = m_pBar->GetTabCtrl();
    // Position -1 appends the tab, which is why it is found at index 2 below. Its kind NONE makes
    // it the tab that is not provided.
    ASSERT_TRUE(tabs.AddTab(-1, " X ", 9, STATUSTAB_KIND_NONE));
    // Fits the pane to three tabs, so that the click aimed at the middle of the new one lands
    // inside the strip.
    m_pBar->ApplyTabStripWidth();
    // The program's boxes go through the window layer, as start-up sets them.
    static const MU_WINDOW_CALLS s_calls = {[](HWND hOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType) {
        return ::MessageBox(hOwner, lpszText, lpszCaption, nType);
    }, NULL, NULL};
    muSetWindowCalls(&s_calls);
    CString strShown;
    // Answers the box with IDOK and keeps its text; without an answer the modal box would hold up
    // the click. strShown is declared earlier and so outlives the responder that writes to it.
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
        strShown = request.text;
        *result = IDOK;
        return true;
    });
    CRect rcX = tabs.GetItem(2)->GetRect();
    Click(tabs.m_hWnd, rcX.CenterPoint().x, rcX.CenterPoint().y);
    PumpUntilIdle();
    EXPECT_EQ(strShown, "本系統暫不提供此功能");
    EXPECT_EQ(m_pBar->GetCurTabID(), 0);
    EXPECT_TRUE(m_pFrame->m_commands.empty());

    CRect rcTrade = tabs.GetItem(1)->GetRect();
    Click(tabs.m_hWnd, rcTrade.CenterPoint().x, rcTrade.CenterPoint().y);
    PumpUntilIdle();
    EXPECT_EQ(m_pBar->GetCurTabID(), STATUSTAB_ID_TRADE);
    // Exactly one command is expected, the first workspace ID plus the tab's ID. The refused click
    // before it must have added none.
    EXPECT_EQ(m_pFrame->m_commands, std::vector<UINT>{ID_STATUS_FIRSTWORKSPACE + STATUSTAB_ID_TRADE});
    // Takes the table out again, so that later tests in the process do not show their boxes
    // through it.
    muSetWindowCalls(NULL);
}

TEST_F(MainStatusBarTest, TheClockShowsTheServerTimeOrWithoutOneTheLocalTime)
{
    int nClock = m_pBar->CommandToIndex(ID_STATUS_CLOCK);
    // Built from local time parts, so the expected text does not depend on the time zone. The hour
    // 9 also checks the leading zero.
    CTime tmServer(2026, 12, 18, 9, 5, 7);
    m_pBar->UpdateClock(tmServer.GetTime());
    EXPECT_EQ(m_pBar->GetPaneText(nClock), " 09:05:07 ");
    m_pBar->UpdateClock(0);
    EXPECT_EQ(m_pBar->GetPaneText(nClock), CTime::GetCurrentTime().Format(" %H:%M:%S "));
}

// The frame gives the bar its font after the bar made its panes: the panes
// sized by their texts are measured again in it, and their texts fit.
TEST_F(MainStatusBarTest, TextPanesFitTheirTextsInTheFontGivenLater)
{
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(140, "Noto Sans CJK TC"));
    m_pBar->SetFont(&font);
    m_pBar->UpdateClock(CTime(2026, 12, 18, 20, 58, 48).GetTime());
    // Measures with the same font the bar was given; the DC's default font would give other
    // widths.
    CClientDC dc(m_pBar.get());
    CFont* pOld = dc.SelectObject(&font);
    for (UINT nID : {ID_STATUS_CLOCK, ID_STATUS_LOGIN, ID_STATUS_CONNECT}) {
        SCOPED_TRACE(nID);
        const int nIndex = m_pBar->CommandToIndex(nID);
        CXTPStatusBarPane* pPane = m_pBar->GetPane(nIndex);
        ASSERT_NE(pPane, nullptr);
        const CRect rcMargins = pPane->GetMargins();
        const int cxIcon = nID == ID_STATUS_CLOCK ? 0 : 16 + 2;
        // The room left after the margins, plus 6, must hold the text and any icon. For a login
        // text 60 wide that means at least 60 + 18 = 78; for a clock text of the same width, 60.
        EXPECT_GE(m_pBar->GetPaneWidth(nIndex) - rcMargins.left - rcMargins.right + 2 * 3,
            dc.GetTextExtent(m_pBar->GetPaneText(nIndex)).cx + cxIcon);
    }
    // The old font goes back in before the DC and the font are destroyed, because GDI must not
    // delete a font that is still selected.
    dc.SelectObject(pOld);
}

TEST_F(MainStatusBarTest, ConnectionTypesSetTheLoginAndQuotePanes)
{
    CXTPStatusBarPane* pLogin = m_pBar->FindPane(ID_STATUS_LOGIN);
    m_pBar->UpdateLoginPane(STATUSCONN_LOGGEDIN);
    EXPECT_TRUE(pLogin->IsEnabled());
    EXPECT_EQ(pLogin->GetTooltip(), Res(43781));
    // Must keep the state of the call before it, so the pane is still enabled.
    m_pBar->UpdateLoginPane(STATUSCONN_UNCHANGED);
    EXPECT_TRUE(pLogin->IsEnabled());
    m_pBar->UpdateLoginPane(STATUSCONN_LOGGEDOUT);
    EXPECT_FALSE(pLogin->IsEnabled());
    EXPECT_EQ(pLogin->GetTooltip(), Res(43782));

    struct {
        int nType;
        UINT nTip;
    } const cases[] = {{STATUSCONN_CONNECTING, 43780}, {STATUSCONN_CONNECTED, 43778},
        {STATUSCONN_DISCONNECTED, 43779}, {STATUSCONN_NONE, 43779}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nType);
        CString strTip;
        m_pBar->UpdateConnectPane(c.nType, &strTip);
        EXPECT_EQ(strTip, Res(c.nTip));
        EXPECT_EQ(m_pBar->FindPane(ID_STATUS_CONNECT)->GetTooltip(), strTip);
        // Without an idle update: the image tells the state, never the grey of a disabled pane.
        EXPECT_TRUE(m_pBar->FindPane(ID_STATUS_CONNECT)->IsEnabled());
    }
    CString strUntouched = "x";
    // 9 is none of the types in the table, and for such a type the caller's string is left as it
    // was.
    m_pBar->UpdateConnectPane(9, &strUntouched);
    EXPECT_EQ(strUntouched, "x");
}

TEST_F(MainStatusBarTest, MessageServerStatesFollowHowManyAreConnected)
{
    ASSERT_TRUE(m_pBar->AddMessageServerPane());
    // The second call also succeeds but adds no second pane, as the list of IDs below shows.
    ASSERT_TRUE(m_pBar->AddMessageServerPane());
    EXPECT_EQ(PaneIDs(), (std::vector<UINT>{ID_STATUS_TABS, ID_SEPARATOR, ID_STATUS_LOGIN, ID_STATUS_CONNECT,
                             ID_STATUS_MSGSERVER, ID_STATUS_CLOCK}));
    struct {
        std::vector<bool> connected;
        int nState;
        // State 0 means no servers, 1 all connected, 2 anything else. The pane is enabled once at
        // least one is connected, so {false, false} and {true, false} share state 2 but differ
        // here.
        bool bEnabled;
    } const cases[] = {{{}, 0, false}, {{false, false}, 2, false}, {{true, false}, 2, true}, {{true, true}, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nState);
        // Owns the connections, while the map holds bare pointers to them. Growing the vector
        // moves the smart pointers, not the objects, so the map's entries stay valid.
        std::vector<std::unique_ptr<CMsgConn>> conns;
        CMapStringToPtr map;
        for (size_t i = 0; i < c.connected.size(); ++i) {
            CString strName;
            strName.Format("S%d", static_cast<int>(i));
            conns.push_back(std::make_unique<CMsgConn>(strName, "", "10.0.0.1", 7000, "", -1, 0, ""));
            conns.back()->m_bConnected = c.connected[i];
            map[strName] = conns.back().get();
        }
        CString strTip;
        // Starts at a value outside the expected states, so that state 0 proves the call wrote it.
        int nState = -1;
        m_pBar->ShowMessageServers(map, &strTip, &nState);
        EXPECT_EQ(nState, c.nState);
        EXPECT_EQ(m_pBar->FindPane(ID_STATUS_MSGSERVER)->IsEnabled(), c.bEnabled);
        EXPECT_EQ(strTip.Find(Res(37173) + ":"), 0);
        // This text stands in for the list and appears only when the map is empty.
        EXPECT_EQ(strTip.Find(Res(37377)) >= 0, c.connected.empty());
        if (!c.connected.empty()) {
            // The connections have an empty server name, so the channel name S0 is shown.
            EXPECT_GE(strTip.Find("S0[10.0.0.1:7000]-"), 0);
        }
    }
}

// Logout and login again, twice: the lamps show what their own updates said
// last, whenever the idle update runs; a message server may report before the
// quote login is done.
TEST_F(MainStatusBarTest, LampsKeepTheirStatesThroughIdleUpdatesOverLogoutAndLogin)
{
    ASSERT_TRUE(m_pBar->AddMessageServerPane());
    CMsgConn conn("RPT", "SIMBROKER", "127.0.0.1", 47380, "模擬券商", 1, 0, "");
    CMapStringToPtr map;
    map["RPT"] = &conn;
    // Runs the idle update with the frame as its target, then reads the lamps. While m_bLoggedOut
    // is set the frame greys every item that is routed to it, so a lamp that is still lit shows
    // that its state did not come from the frame.
    auto lamps = [&] {
        m_pBar->OnUpdateCmdUI(m_pFrame, FALSE);
        return std::vector<bool>{m_pBar->FindPane(ID_STATUS_LOGIN)->IsEnabled() != FALSE,
            m_pBar->FindPane(ID_STATUS_CONNECT)->IsEnabled() != FALSE,
            m_pBar->FindPane(ID_STATUS_MSGSERVER)->IsEnabled() != FALSE};
    };
    // The first round starts from a new bar, the second from one with all three lamps lit, so both
    // ways into the logged-out state are covered.
    for (int nRound = 0; nRound < 2; ++nRound) {
        SCOPED_TRACE(nRound);
        m_pFrame->m_bLoggedOut = true;
        m_pBar->UpdateLoginPane(STATUSCONN_LOGGEDOUT);
        m_pBar->UpdateConnectPane(STATUSCONN_DISCONNECTED, nullptr);
        conn.m_bConnected = FALSE;
        m_pBar->ShowMessageServers(map, nullptr, nullptr);
        // The connect lamp counts as enabled even when disconnected, because its image shows the
        // state.
        EXPECT_EQ(lamps(), (std::vector<bool>{false, true, false}));

        // The server reports while the frame still greys everything; its lamp must light without
        // waiting for the login.
        conn.m_bConnected = TRUE;
        m_pBar->ShowMessageServers(map, nullptr, nullptr);
        m_pBar->UpdateConnectPane(STATUSCONN_CONNECTED, nullptr);
        EXPECT_EQ(lamps(), (std::vector<bool>{false, true, true}));
        m_pBar->UpdateLoginPane(STATUSCONN_LOGGEDIN);
        m_pFrame->m_bLoggedOut = false;
        EXPECT_EQ(lamps(), (std::vector<bool>{true, true, true}));
    }
}

// Each server is named by its display name, else its channel name, at the
// address its data mode reaches it by: the web address in the HTTP modes.
TEST_F(MainStatusBarTest, MessageServersShowTheirNamesAndTheAddressTheirModeUses)
{
    ASSERT_TRUE(m_pBar->AddMessageServerPane());
    // Modes 1 and 2 show the web address, 0 and 3 the plain one, and the port follows in either
    // case. The first two rows differ only in nAccKind, which must not change the text. The last
    // row has no server name and falls back to the channel name.
    struct {
        const char* pszServerName;
        int nAccKind;
        int nDataMode;
        const char* pszShown;
    } const cases[] = {{"模擬券商", 1, 0, "模擬券商[127.0.0.1:47380]"}, {"模擬券商", 2, 0, "模擬券商[127.0.0.1:47380]"},
        {"模擬券商", 1, 1, "模擬券商[http://m/:47380]"}, {"模擬券商", -1, 2, "模擬券商[http://m/:47380]"},
        {"", -1, 3, "RPT[127.0.0.1:47380]"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszShown);
        CMsgConn conn("RPT", "SIMBROKER", "127.0.0.1", 47380, c.pszServerName, c.nAccKind, c.nDataMode, "http://m/");
        conn.m_bConnected = TRUE;
        CMapStringToPtr map;
        map["RPT"] = &conn;
        CString strTip;
        int nState = -1;
        m_pBar->ShowMessageServers(map, &strTip, &nState);
        // Compares the whole tip: heading, colon, name with address, dash, state text and a
        // closing space.
        EXPECT_EQ(strTip, Res(37173) + ":" + c.pszShown + "-" + Res(38993) + " ");
        EXPECT_EQ(nState, 1);
    }
}

TEST_F(MainStatusBarTest, TogglesLayOutTheEnabledButtons)
{
    ASSERT_TRUE(m_pBar->CreateTradePaneToggle(nullptr));
    CTradePaneToggleWnd& toggle = m_pBar->GetTradePaneToggle();
    const int w69 = toggle.GetButtonWidth(ID_STATUS_CURPANE);
    const int w74 = toggle.GetButtonWidth(ID_STATUS_REPORTPANE);
    // 40 more than the two buttons need, so the last case shows which button takes the spare room.
    const int cx = w69 + w74 + 40;
    struct {
        bool b69;
        bool b74;
        CRect rc69;
        CRect rc74;
    } const cases[] = {
        {false, true, CRect(0, 0, 0, 0), CRect(0, 0, w74, 18)},
        {true, false, CRect(0, 0, w69, 18), CRect(0, 0, 0, 0)},
        {true, true, CRect(0, 0, cx - w74 - 1, 18), CRect(cx - w74, 0, cx, 18)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.b69 << c.b74);
        toggle.GetButton(ID_STATUS_CURPANE)->EnableWindow(c.b69);
        toggle.GetButton(ID_STATUS_REPORTPANE)->EnableWindow(c.b74);
        toggle.SetWindowPos(nullptr, 0, 0, cx, 18, SWP_NOZORDER | SWP_NOMOVE);
        // Sent by hand because SetWindowPos sends no WM_SIZE when the size stays the same, as it
        // does after the first case. The buttons would then keep the layout of the previous case.
        toggle.SendMessage(WM_SIZE, 0, MAKELPARAM(cx, 18));
        auto placed = [&](UINT nID) {
            CRect rc;
            toggle.GetButton(nID)->GetWindowRect(&rc);
            toggle.ScreenToClient(&rc);
            // A button without width counts as not placed, wherever its empty rectangle lies.
            return rc.Width() == 0 ? CRect(0, 0, 0, 0) : rc;
        };
        EXPECT_EQ(placed(ID_STATUS_CURPANE), c.rc69);
        EXPECT_EQ(placed(ID_STATUS_REPORTPANE), c.rc74);
    }
    // Hiding the order buttons leaves the report button's width, less 5.
    m_pBar->ShowTradePaneToggle(FALSE, 2, FALSE);
    // With a report button 80 wide the pane becomes 75.
    EXPECT_EQ(m_pBar->GetPaneWidth(m_pBar->CommandToIndex(ID_STATUS_TRADETOGGLE)), w74 - 5);
    m_pBar->ShowTradePaneToggle(FALSE, 3, FALSE);
    EXPECT_FALSE(m_pBar->IsTradePaneToggleShown());
    EXPECT_EQ(m_pBar->GetPaneWidth(m_pBar->CommandToIndex(ID_STATUS_TRADETOGGLE)), 0);
}

// A main window's own bar, as the window sets it up.
// The rows of ink of TEXT in FONT, in a DC of its own with room all round.
int InkRows(CFont* pFont, const CString& strText)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    // A new memory DC holds a bitmap of a single pixel, so it needs a real one before anything can
    // be drawn and read back.
    bitmap.CreateBitmap(200, 60, 1, 32, nullptr);
    CBitmap* pOldBitmap = dc.SelectObject(&bitmap);
    CFont* pOldFont = dc.SelectObject(pFont);
    dc.FillSolidRect(0, 0, 200, 60, RGB(255, 255, 255));
    dc.SetTextColor(RGB(0, 0, 0));
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(10, 20, strText);
    int nRows = 0;
    for (int y = 0; y < 60; ++y) {
        bool bInk = false;
        // Stops at the first ink in a row, since one pixel is enough to count it.
        for (int x = 0; x < 200 && !bInk; ++x)
            bInk = dc.GetPixel(x, y) != RGB(255, 255, 255);
        nRows += bInk ? 1 : 0;
    }
    // Both old objects go back in before the bitmap and the DC are destroyed at the end of the
    // scope.
    dc.SelectObject(pOldFont);
    dc.SelectObject(pOldBitmap);
    return nRows;
}

// The strip is lower than tabs of the full padding: the selected tab's
// caption keeps every row of its ink, in the font the main window gives.
TEST_F(MainStatusBarTest, TheTabsCaptionsAreDrawnWhole)
{
    auto* pMain = new CMainFrame;
    ASSERT_TRUE(pMain->CreateMain(0, "Main"));
    pMain->ShowWindow(SW_SHOW);
    pMain->RecalcLayout();
    CStatusTabCtrl& tabs = pMain->GetStatusBar()->GetTabCtrl();
    ASSERT_TRUE(tabs.GetItem(0)->IsSelected());
    // The test reads pixels from the window, so the strip has to be painted before the DC is
    // opened.
    tabs.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    PumpUntilIdle();
    CRect rcClient;
    tabs.GetClientRect(&rcClient);
    const CRect rcTab = tabs.GetItem(0)->GetRect();
    EXPECT_GE(rcTab.top, rcClient.top);
    EXPECT_LE(rcTab.bottom, rcClient.bottom);
    CClientDC dc(&tabs);
    // Takes the tab's background from a point near its lower left corner. Any pixel of another
    // colour counts as ink below, so this point must lie clear of the border and the caption.
    const COLORREF clrFace = dc.GetPixel(rcTab.left + 2, rcTab.bottom - 2);
    int nRows = 0;
    // Leaves out one pixel of border on each side and starts no higher than the client area, where
    // there is nothing to read.
    for (int y = std::max(rcTab.top + 1, rcClient.top); y < rcTab.bottom - 1; ++y) {
        bool bInk = false;
        for (int x = rcTab.left + 1; x < rcTab.right - 1 && !bInk; ++x)
            bInk = dc.GetPixel(x, y) != clrFace;
        nRows += bInk ? 1 : 0;
    }
    // A caption cut off at the top or bottom would have fewer rows than the same text drawn with
    // room to spare. The bold font is the one to compare with because the tab is selected.
    EXPECT_EQ(nRows, InkRows(XTPPaintManager()->GetRegularBoldFont(), tabs.GetItem(0)->GetCaption()));
    EXPECT_FALSE(SaveWindowPng(pMain->GetStatusBar()->m_hWnd, "status-tabs").empty());
    pMain->DestroyWindow();
}

TEST_F(MainStatusBarTest, ScreenshotOfAMainWindowsBarWithANotice)
{
    auto* pMain = new CMainFrame;
    ASSERT_TRUE(pMain->CreateMain(0, "Main"));
    // Kept because the frame object deletes itself in DestroyWindow; afterwards only the handle
    // can still be checked.
    HWND hMain = pMain->GetSafeHwnd();
    pMain->ShowWindow(SW_SHOW);
    CMainStatusBar* pBar = pMain->GetStatusBar();
    ASSERT_NE(pBar, nullptr);
    EXPECT_EQ(pBar->GetNoticePeriod(), 300u);
    ASSERT_TRUE(pBar->CreateTradePaneToggle(nullptr));
    pBar->UpdateLoginPane(STATUSCONN_LOGGEDIN);
    pBar->UpdateConnectPane(STATUSCONN_CONNECTED, nullptr);
    pBar->UpdateClock(CTime(2026, 12, 18, 9, 30, 0).GetTime());
    pMain->RecalcLayout();
    // One full period, the 300 seconds checked above, brings up the notice without the test
    // setting a period or a text.
    AdvanceTime(300 * 1000);
    EXPECT_TRUE(pBar->IsNoticeShowing());
    // Runs the update that MFC otherwise sends when idle, so the picture shows the panes as they
    // look after it. TRUE asks for items without a handler to be disabled.
    pBar->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    PumpUntilIdle();
    CRect rcBar;
    pBar->GetClientRect(&rcBar);
    EXPECT_GE(rcBar.Height(), 22);
    pMain->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    EXPECT_FALSE(SaveWindowPng(pBar->m_hWnd, "status-bar").empty());
    pMain->DestroyWindow();
    EXPECT_FALSE(::IsWindow(hMain));
}

} // namespace
