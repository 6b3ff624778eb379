/*
 * Drives the real-time quote manager against a simulated quote server and checks how it treats
 * connection statuses, exchange lists, text messages, warnings and alerts. A test posts a record
 * under the server's lock or hands an event to the manager directly, pumps messages so that the
 * handlers run, then reads the manager's state or what a spy saw at the sink window. Alerts take a
 * longer path: they are decoded on another thread and reach the alert data after a further pump.
 * Manager, settings and server come from global accessors, so steps within a test build on each
 * other.
 */
#include "base/LoginEntitlements.h"
#include "base/AppContext.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "servers/MgrAlert.h"
#include "servers/MgrZn.h"
#include "base/SymbolExch.h"
#include "base/FileUtil.h"
#include "base/SysParam.h"
#include "frame/FrameMgr.h"
#include "frame/MainFrame.h"
#include "outside/KWSymbolAlertData/KWSymbolAlertData.h"
#include "outside/MuAlert/MuAlertMgr.h"
#include "outside/MULog/MULog.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/ZNProxy/ZNServer.h"
#include "outside/ZNProxy/ZNStrategyMessages.h"
#include "platform/core/PathMap.h"
#include "platform/kernel/AppPaths.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/MessageSpy.h"
#include "html/AppSettings.h"
#include "quotedata/StockList.h"
#include "quotedata/StockMgr.h"
#include "tests/servers/QuoteFeedFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

// Adds a spy on the sink window to the quote feed fixture, with helpers that post a record as the
// server would and list the kinds the manager passed on.
class MgrZnTest : public CQuoteFeedTest {
protected:
    void SetUp() override
    {
        CQuoteFeedTest::SetUp();
        // Attached before the module starts, so notifications forwarded during start-up are
        // recorded too.
        m_spy = std::make_unique<CMessageSpy>(m_hSink);
        StartFeedModule();
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the spy lets go of the sink before the base
        // fixture tears down.
        m_spy.reset();
        CQuoteFeedTest::TearDown();
    }

    static CMgrZn* Mgr() { return GetMgrZn(); }

    // Sends one record through the server's notifier and returns after the resulting messages have
    // been handled, so a caller can check the outcome on its next line.
    template <class T>
    void Post(int nKind, const T& record)
    {
        {
            // The inner scope frees the server's lock before the pump; no handler then runs while
            // this function still holds it.
            auto lock = CZNServer::Get().Lock();
            CZNServer::Get().Notifier().Post(nKind, &record, sizeof(record));
        }
        PumpUntilIdle();
    }
    void Status(int nStatus) { Post(ZNS_SystemStatus, ZNSystemStatus {nStatus}); }

    // Picks the notifications out of everything the spy has recorded at the sink, in order of
    // arrival. The spy is never cleared here, so the list covers the whole test and not just the
    // last post.
    std::vector<WPARAM> ForwardedKinds() const
    {
        std::vector<WPARAM> kinds;
        for (const CSpiedMessage& msg : m_spy->Messages())
            if (msg.message == ZN_WM_NOTIFY)
                kinds.push_back(msg.wParam);
        return kinds;
    }

    std::unique_ptr<CMessageSpy> m_spy;
};

// Runs each status sequence from the same starting point. Status 102 depends on what came before:
// after 100 it moves the state from 3 to 4 and leaves the connection flag set, while without a 100
// it switches the data mode and the pull state to 1 and ends connected in state 3.
TEST_F(MgrZnTest, ConnectionStatusesMoveTheStateAndTheDataMode)
{
    struct Case {
        const char* name;
        std::vector<int> statuses;
        int state;
        BOOL connected;
        int dataMode;
        int pullState;
    } cases[] = {
        {"101", {101}, 4, FALSE, 0, 0},
        {"100", {100}, 3, TRUE, 0, 0},
        {"102 after 100: silence", {100, 102}, 4, TRUE, 0, 0},
        {"102 before 100: pulling, connected again", {102}, 3, TRUE, 1, 1},
        {"105 and 2xx change nothing", {101, 105, 201, 202, 203, 299}, 4, FALSE, 0, 0},
    };
    for (const Case& c : cases) {
        GetAppSettings()->SetRTDataMode(0);
        ASSERT_TRUE(Mgr()->Connect(TRUE, 3)) << c.name;
        // Connecting queues statuses of its own. They have to be handled before the state is
        // overwritten below, or they would mix with the case's statuses.
        ZNSimSync();
        PumpUntilIdle();
        Mgr()->SetRTConnected(FALSE);
        // No case expects 5, so a state that was never moved shows up as a failure.
        Mgr()->SetConnState(5);
        for (int nStatus : c.statuses)
            Status(nStatus);
        EXPECT_EQ(Mgr()->GetConnState(), c.state) << c.name;
        EXPECT_EQ(Mgr()->IsRTConnected(), c.connected) << c.name;
        EXPECT_EQ(GetAppSettings()->GetRTDataMode(), c.dataMode) << c.name;
        EXPECT_EQ(ZNRTGetPullState(), c.pullState) << c.name;
        // Ends the connection so that the next case can connect afresh.
        Mgr()->Connect(FALSE, 3);
    }
}

// The state is read twice on purpose: 4 straight after Connect, before anything is pumped, and 3
// once the simulation has caught up and the queued statuses are handled.
TEST_F(MgrZnTest, ConnectingReports101Then100AndAnEmptyPullAddressTakesThePushHost)
{
    ASSERT_TRUE(Mgr()->Connect(TRUE, 3));
    EXPECT_EQ(Mgr()->GetConnState(), 4);
    // The record is read as raw bytes, with the pull address as zero-terminated text at its fixed
    // offset.
    EXPECT_STREQ(reinterpret_cast<char*>(Mgr()->GetServerRecord()) + MUS_ZNS_PULL_OFFSET, "sim:");
    ZNSimSync();
    PumpUntilIdle();
    std::vector<WPARAM> kinds = ForwardedKinds();
    // Only a lower bound, since other kinds may follow the statuses. It also guards the access to
    // the first element below.
    ASSERT_GE(kinds.size(), 2u);
    EXPECT_EQ(kinds[0], static_cast<WPARAM>(ZNS_SystemStatus));
    EXPECT_EQ(Mgr()->GetConnState(), 3);
    EXPECT_TRUE(Mgr()->IsRTConnected());
}

// Four kinds are posted and three reach the sink, in the order they were posted; the relogin order
// is the one held back.
TEST_F(MgrZnTest, KindsAreForwardedAfterTheirHandlingButTheReloginOrderIsNot)
{
    ZNRelogin relogin {"20240614", "100000"};
    Post(ZNS_Relogin, relogin);
    ZNWarning warning {};
    warning.m_nType = 2;
    warning.m_bRaised = 1;
    Post(ZNS_WarningMsg, warning);
    Post(ZNS_DiffSession, ZNShortValue {0});
    Status(101);
    EXPECT_EQ(ForwardedKinds(), (std::vector<WPARAM> {ZNS_WarningMsg, ZNS_DiffSession, ZNS_SystemStatus}));
    // The relogin order was handled all the same, but starts no timer without a login.
    EXPECT_EQ(Mgr()->GetReloginTimer(), 0u) << "nobody is logged in";
}

// Takes the posted message off the queue before the manager's window can handle it, then calls the
// handler by hand with the same lParam twice.
TEST_F(MgrZnTest, AKindThatDiffersFromItsMessageOrAFetchedRecordIsDropped)
{
    LPARAM hNotify = 0;
    {
        // Posted without the Post helper, because its pump would deliver the message and leave
        // nothing to take off the queue.
        auto lock = CZNServer::Get().Lock();
        CZNServer::Get().Notifier().Post(ZNS_ServerTime, &hNotify, sizeof(hNotify));
    }
    std::vector<MSG> posts;
    MSG msg;
    while (::PeekMessage(&msg, Mgr()->GetSafeHwnd(), ZN_WM_NOTIFY, ZN_WM_NOTIFY, PM_REMOVE))
        posts.push_back(msg);
    ASSERT_EQ(posts.size(), 1u);
    // The first call names a kind other than the one posted. The second names the right kind, but
    // the record has been fetched by then, so it returns 0 as well and nothing is forwarded.
    EXPECT_EQ(Mgr()->OnDataNotify(ZNS_ExchChange, posts[0].lParam), 0);
    EXPECT_EQ(Mgr()->OnDataNotify(ZNS_ServerTime, posts[0].lParam), 0);
    PumpUntilIdle();
    EXPECT_TRUE(ForwardedKinds().empty());
}

// The steps share one manager and their order matters. Exchange n sits at index n - 1, and one
// that leaves the list has its entry emptied, not removed. So "1,15" grows the array from 12 to
// 15, and "1,100" leaves it at 15 with just entry 0 filled, as 100 is skipped.
TEST_F(MgrZnTest, PushedExchangesFollowTheListAndNumbersAbove99AreSkipped)
{
    struct Step {
        const char* list;
        std::vector<int> added;
        INT_PTR size;
    } steps[] = {
        {"1,2", {1, 2}, 12},
        {"1,3", {1, 3}, 12},
        {"1,15", {1, 15}, 15},
        {"1,100", {1}, 15},
    };
    for (const Step& step : steps) {
        GetAppSettings()->GetSetDefExchPush(step.list);
        Mgr()->SyncExchanges(TRUE);
        const CStringArray& exchanges = Mgr()->GetExchanges();
        std::vector<int> added;
        // Turns the filled slots back into exchange numbers: index 14 with text in it is reported
        // as 15.
        for (INT_PTR i = 0; i < exchanges.GetSize(); ++i)
            if (!exchanges[i].IsEmpty())
                added.push_back(static_cast<int>(i) + 1);
        EXPECT_EQ(added, step.added) << step.list;
        EXPECT_EQ(exchanges.GetSize(), step.size) << step.list;
    }
    // Switching the push off empties the entries, whatever the list in the settings says.
    Mgr()->SyncExchanges(FALSE);
    for (INT_PTR i = 0; i < Mgr()->GetExchanges().GetSize(); ++i)
        EXPECT_TRUE(Mgr()->GetExchanges()[i].IsEmpty());
}

// The built-in list stands in when the file is missing, cannot be parsed or has no matching
// element. A file that matches but holds a blank ID gives an empty list instead. IDs are trimmed,
// so ' 5 ' becomes 5.
TEST_F(MgrZnTest, DefaultExchangesComeFromTheFileOrTheBuiltInList)
{
    struct Case {
        const char* name;
        const char* xml;
        const char* expected;
    } cases[] = {
        {"two types", "<Result><Exchange><Type ID='2'/><Type ID=' 5 '/></Exchange></Result>", "2,5"},
        {"all empty", "<Result><Exchange><Type ID=' '/></Exchange></Result>", ""},
        {"no match", "<Result><Other/></Result>", "1,2,3,4,5,6,7,8,9"},
        {"not XML", "<Result", "1,2,3,4,5,6,7,8,9"},
        {"missing", nullptr, "1,2,3,4,5,6,7,8,9"},
    };
    std::string path = ZulNativePath(GetAppPath(NULL) + "\\DefExch.xml");
    for (const Case& c : cases) {
        // Removes the previous case's file first; otherwise the "missing" case would read the one
        // before it.
        std::remove(path.c_str());
        if (c.xml != nullptr)
            std::ofstream(path) << c.xml;
        CString strList;
        Mgr()->GetDefExchList(strList);
        EXPECT_STREQ(strList, c.expected) << c.name;
    }
}

// Both lists must have content, but their lengths may differ: two exchanges with a single
// frequency are accepted, and so is a frequency of -1.
TEST_F(MgrZnTest, PullFrequenciesArePairedAndEmptyListsFail)
{
    EXPECT_FALSE(Mgr()->SetPullFreq("", "30"));
    EXPECT_FALSE(Mgr()->SetPullFreq("1", ""));
    EXPECT_TRUE(Mgr()->SetPullFreq("1,2", "30"));
    EXPECT_TRUE(Mgr()->SetPullFreq("0,2", "30,-1"));
}

// Puts version 2 into the ini file, has the settings read again and connects; the evidence is the
// text the manager writes to the log.
TEST_F(MgrZnTest, TheInstalledRealTimeVersionReplacesTheLoginsAndIsLogged)
{
    // The log goes to a temporary folder, so the search below sees what this test wrote.
    zultest::CTempFolder logs;
    CString strFolder = ZulWindowsPath(logs.Path());
    ASSERT_TRUE(MULogInit(strFolder, 0, 0xFFFF, FALSE, FALSE, 0));
    ASSERT_TRUE(CMULog::storage(strFolder, MULOG_CHANNEL_MU, "Mu", TRUE, FALSE));
    std::ofstream(ZulNativePath(ZulWritableRootWindows() + "\\mu.ini")) << "[App]\nKORRTVersion=2\n";
    // The ini file was written after the fixture's set-up, so it has to be read again before
    // Connect can find the new version.
    zultest::ReadAppIniSettings();
    ASSERT_TRUE(Mgr()->Connect(TRUE, 1));
    // The path is fetched while the log is still open, and the file is read after the log has been
    // shut down.
    std::string path(CMULog::GetFilePath(MULOG_CHANNEL_MU));
    MULogFini();
    std::string log = zultest::ReadAll(path);
    EXPECT_NE(log.find("RTVersion Change : 0 to 2"), std::string::npos);
    EXPECT_NE(log.find("[RTVer-2] [DetectTime-30]"), std::string::npos);
}

// Status 104 moves the logged-in user to the other server group and both
// feeds reconnect there; without a login there is no group to move to.
TEST_F(MgrZnTest, Status104SwapsToTheOtherServerGroupWhenThereIsOne)
{
    // Reads the current group identifier. The buffer starts zeroed and its last byte is kept out
    // of the call, so the text is terminated even if the answer fills the rest.
    auto group = [] {
        char szGroup[64] = {};
        MUSGetLoginInfo(LIF_GROUPID, szGroup, sizeof(szGroup) - 1);
        return std::string(szGroup);
    };
    // Mode 1 and state 3 are set by hand so that the first 104, sent without a login, can be seen
    // to leave both alone.
    GetAppSettings()->SetRTDataMode(1);
    Mgr()->SetConnState(3);
    Status(104);
    EXPECT_EQ(Mgr()->GetConnState(), 3) << "not logged in: nothing to swap";
    EXPECT_EQ(GetAppSettings()->GetRTDataMode(), 1);

    ASSERT_TRUE(MUSLogin(m_hSink, "feeduser", "secret", "127.0.0.1", "mussvr", "", ""));
    ASSERT_TRUE(MUSIsLogin());
    std::string before = group();
    // The same status now finds a login. The pump inside Status also handles the statuses of the
    // reconnection, which is why the state can be checked at once.
    Status(104);
    EXPECT_NE(group(), before);
    EXPECT_STREQ(Mgr()->GetRecordText(MUS_ZNS_RT_OFFSET), MUS_SIM_ZNS_ADDRESS);
    EXPECT_EQ(GetAppSettings()->GetRTDataMode(), 0) << "the push feed never came up: automatic again";
    EXPECT_EQ(Mgr()->GetConnState(), 3) << "reconnected: 101, then 100";
    MUSLogout(m_hSink);
}

// The order is given twice: logged out it starts no timer, and in server state 2, which counts as
// logged in, it does.
TEST_F(MgrZnTest, AReloginOrderRunsAfterItsDelayOnceAndOnlyForALoggedInUser)
{
    Mgr()->RequestRelogin("20240614", "100000");
    EXPECT_EQ(Mgr()->GetReloginTimer(), 0u) << "logged out";
    SetServerConnState(2);
    Mgr()->RequestRelogin("20240614", "100000");
    EXPECT_NE(Mgr()->GetReloginTimer(), 0u);
    // One minute covers the delay. Once the timer has fired it is gone, and the server state has
    // dropped to 0.
    AdvanceTime(60000);
    EXPECT_EQ(Mgr()->GetReloginTimer(), 0u);
    EXPECT_EQ(GetServerConnState(), 0) << "logged out for the new login";
}

// A message is taken when its AppID matches and its ID fits the given type: 1 compares the
// application id, 2 the whole user name without case, 3 just its beginning, so "trad" fits
// "Trader01". The frame time needs both date and time. A relogin timer is the sign that the
// message was taken.
TEST_F(MgrZnTest, ServerTextMessagesAreTakenOnlyForThisApplicationAndUser)
{
    CString strApp = GetAppId();
    GetAppSettings()->GetSetUserIDFull("Trader01");
    struct Case {
        const char* name;
        CString xml;
        BOOL relogin;
    } cases[] = {
        {"application id", "<Msg Type='2'><AppID>" + strApp + "</AppID><ID Type='1'>" + strApp +
                "</ID><FrameTime>20240614 100000</FrameTime></Msg>", TRUE},
        {"user, without case", "<RTMsg2 Type='2'><AppID>" + strApp +
                "</AppID><ID Type='2'>TRADER01</ID><FrameTime>20240614 100000</FrameTime></RTMsg2>", TRUE},
        {"user prefix", "<Msg Type='2'><AppID>" + strApp +
                "</AppID><ID Type='3'>trad</ID><FrameTime>20240614 100000</FrameTime></Msg>", TRUE},
        {"another application", "<Msg Type='2'><AppID>OTHER</AppID><ID Type='1'>OTHER</ID>"
                "<FrameTime>20240614 100000</FrameTime></Msg>", FALSE},
        {"another user", "<Msg Type='2'><AppID>" + strApp +
                "</AppID><ID Type='2'>Trader02</ID><FrameTime>20240614 100000</FrameTime></Msg>", FALSE},
        {"short frame time", "<Msg Type='2'><AppID>" + strApp + "</AppID><ID Type='1'>" + strApp +
                "</ID><FrameTime>20240614</FrameTime></Msg>", FALSE},
        {"not XML", "<Msg Type='2'", FALSE},
    };
    for (const Case& c : cases) {
        // Repeated for every case, because a relogin that ran in the case before has logged the
        // user out.
        SetServerConnState(2);
        CMgrZn::OnMsgEvent(ZN_MSGEVENT_TEXT, c.xml.GetString(), c.xml.GetLength());
        PumpUntilIdle();
        EXPECT_EQ(Mgr()->GetReloginTimer() != 0, c.relogin != FALSE) << c.name;
        // Lets a started timer run out, so that the next case begins without one.
        AdvanceTime(60000);
    }
}

// The manager's language is TW and the last system message number is 5. A message is kept if it is
// recent, in the right language or a blank one, and not a repeat; its number replaces the stored
// one only when higher.
TEST_F(MgrZnTest, InstanceMessagesRaiseTheirSequencesOnceAndOldOnesAreIgnored)
{
    Mgr()->SetLang("TW");
    GetAppSettings()->GetSetSysMsgSeq(5);
    // Dates are reckoned from the current time, since the age limit is measured against it. A
    // fixed date would soon count as old.
    CTime now = CTime::GetCurrentTime();
    CString strYesterday = (now - CTimeSpan(86400)).Format("%Y%m%d-%H%M%S");
    CString strSixDaysAgo = (now - CTimeSpan(6 * 86400)).Format("%Y%m%d-%H%M%S");
    CString strApp = GetAppId();
    // Sends one message and returns how many are kept in total, not how many this call added. An
    // ignored message therefore repeats the previous step's count.
    auto message = [&](const char* lang, const CString& strDate, const char* source, int seq) {
        CString strXml;
        strXml.Format("<RTMsg2 Type='3' Lang='%s' SeqNo='%d'><AppID>%s</AppID><ID Type='1'>%s</ID>"
                      "<Date>%s</Date><SourceID>%s</SourceID><Title>T</Title><Text>a\nb</Text></RTMsg2>",
            lang, seq, (LPCTSTR)strApp, (LPCTSTR)strApp, (LPCTSTR)strDate, source);
        CMgrZn::OnMsgEvent(ZN_MSGEVENT_TEXT, strXml.GetString(), strXml.GetLength());
        PumpUntilIdle();
        CStringList shown;
        GetAppSettings()->ExchangeReadRTMessages(shown, TRUE);
        return static_cast<int>(shown.GetCount());
    };
    // The steps build on each other. Number 7 raises the stored 5 to 7; number 3 is still shown
    // but leaves 7 in place; a second 7 adds nothing. NEWS keeps a sequence of its own, so its
    // number 4 is shown although it is below 7.
    struct Step {
        const char* name;
        const char* lang;
        CString date;
        const char* source;
        int seq;
        int shown;
        int sysSeq;
    } steps[] = {
        {"system message 7", "TW", strYesterday, "", 7, 1, 7},
        {"a lower one keeps 7", " ", strYesterday, "", 3, 2, 7},
        {"the same again", "TW", strYesterday, "", 7, 2, 7},
        {"six days old", "TW", strSixDaysAgo, "", 9, 2, 7},
        {"another language", "CN", strYesterday, "", 8, 2, 7},
        {"a date without its dash", "TW", strYesterday.Left(8), "", 8, 2, 7},
        {"a source of its own", "TW", strYesterday, "NEWS", 4, 3, 7},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(message(step.lang, step.date, step.source, step.seq), step.shown) << step.name;
        EXPECT_EQ(GetAppSettings()->GetSetSysMsgSeq(), step.sysSeq) << step.name;
    }
    EXPECT_EQ(GetAppSettings()->GetSetRTMsgSeq("NEWS"), 4);
}

// The symbols of the 0x464 ticks a window registered with the hub receives.
std::vector<std::string>* s_pTickCodes = nullptr;
// The window's procedure from before it was replaced; TickCodesProc passes every message on to it.
WNDPROC s_pfnPlainProc = nullptr;

// Notes the symbol of each tick and then lets the window's former procedure handle the message.
// The kind is tested before lParam is used as a symbol record, because other kinds carry other
// data. The text is copied into the list, so nothing refers to the record afterwards.
LRESULT CALLBACK TickCodesProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == ZN_WM_NOTIFY && (wParam == ZNS_SymbolChange || wParam == ZNS_SymbolTick) && s_pTickCodes != nullptr)
        s_pTickCodes->push_back(reinterpret_cast<const ZNSymbolNotify*>(lParam)->m_szCode);
    return ::CallWindowProc(s_pfnPlainProc, hWnd, message, wParam, lParam);
}

// Follows one list handle through three changes, from 2330.TW to 2317.TW to nothing, looking at
// the server's subscriptions after each. Ticks are collected at a plain window registered with the
// hub.
TEST_F(MgrZnTest, OnTheVirtualClockAListSubscribesOnceThenUpdatesAndOnlyItsTicksReachTheHubsWindows)
{
    CStockMgr hub;
    ASSERT_TRUE(hub.Create(Parent(), ZUL_IDW_STOCKMGR));
    ASSERT_TRUE(hub.Init());
    // The global points at a local object, so it has to be cleared before this test returns.
    g_pStockMgr = &hub;
    std::vector<std::string> codes;
    s_pTickCodes = &codes;
    HWND hWindow = zultest::CreatePlainWindow();
    // SetWindowLongPtr returns the procedure it replaces, which is kept for the forwarding call.
    s_pfnPlainProc = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtr(hWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(TickCodesProc)));
    ASSERT_TRUE(hub.AddNotifyWnd(hWindow));

    ASSERT_TRUE(Mgr()->Connect(TRUE, 3));
    ZNSimSync();
    PumpUntilIdle();
    ASSERT_EQ(Mgr()->GetConnState(), 3) << "101, then 100";
    CListID id(5, "2330.TW,2317.TW");
    CStockList* pRawList = nullptr;
    ASSERT_TRUE(hub.CreateStockList(&id, &pRawList, TRUE));
    // CreateStockList hands back a raw pointer; from here on the smart pointer owns the list.
    std::unique_ptr<CStockList> pList(pRawList);
    const int n2330 = ZNSimFindSymbol("2330.TW");
    const int n2317 = ZNSimFindSymbol("2317.TW");
    // The subscriptions are read under the server's lock, as they belong to the server and not to
    // this test.
    auto subscribed = [](int nSymbol) {
        auto lock = CZNServer::Get().Lock();
        return CZNServer::Get().Subscriptions().IsSubscribed(nSymbol) != FALSE;
    };
    ASSERT_TRUE(pList->SetSubscription("2330.TW", 1));
    EXPECT_TRUE(subscribed(n2330));
    EXPECT_FALSE(subscribed(n2317));
    // One handle, changed in place: the first symbol goes as the second comes.
    ASSERT_TRUE(pList->SetSubscription("2317.TW", 1));
    EXPECT_FALSE(subscribed(n2330));
    EXPECT_TRUE(subscribed(n2317));

    // Drops ticks from before the change of symbol, so that the counts below concern 2317.TW
    // alone.
    codes.clear();
    ZNSimAdvance(5 * 60000);
    PumpUntilIdle();
    EXPECT_FALSE(codes.empty());
    EXPECT_EQ(std::count(codes.begin(), codes.end(), "2330.TW"), 0);
    // Comparing with the size of the whole list shows that no other symbol got through, not merely
    // that 2330.TW stayed away.
    EXPECT_EQ(std::count(codes.begin(), codes.end(), "2317.TW"), static_cast<long>(codes.size()));

    // An empty symbol on the same handle ends its subscription without a new one.
    ASSERT_TRUE(pList->SetSubscription("", 1));
    EXPECT_FALSE(subscribed(n2317));
    // The list is released while its hub is still running. The collector is cleared before the
    // window goes, because messages sent during its destruction still pass through TickCodesProc.
    pList.reset();
    s_pTickCodes = nullptr;
    ::DestroyWindow(hWindow);
    g_pStockMgr = NULL;
    hub.Term();
}

// Plays the same warnings twice, first with the strip and then with the windows' marks. Type 4
// touches neither and opens a popup that stays up through the later steps.
TEST_F(MgrZnTest, WarningsMarkEveryMainWindowAndShowTheStripButType4OnlyShowsItsOwnPopup)
{
    auto* pFrameMgr = new CFrameMgr;
    ASSERT_TRUE(pFrameMgr->Init(0));
    // Kept so that the end of the window can be checked without using the object after its
    // destruction.
    HWND hFrameMgr = pFrameMgr->GetSafeHwnd();
    CMainFrame* pFrames[] = {pFrameMgr->NewMainFrame(), pFrameMgr->NewMainFrame()};
    for (CMainFrame* pFrame : pFrames) {
        ASSERT_NE(pFrame, nullptr);
        ASSERT_NE(pFrame->GetWarningIndicator(), nullptr);
    }
    // Each step adds to the ones before. When type 2 is cleared the marks go on blinking because
    // type 1 is still raised, whereas the strip disappears with any clearing.
    struct Step {
        const char* name;
        int type;
        int flag;
        BOOL marked;
        bool toast;
        bool popup4;
    } steps[] = {
        {"type 4 raised", 4, 1, FALSE, false, true},
        {"type 2 raised", 2, 1, TRUE, true, true},
        {"type 1 raised", 1, 1, TRUE, true, true},
        {"type 2 cleared, 1 still raised", 2, 0, TRUE, false, true},
        {"type 1 cleared", 1, 0, FALSE, false, true},
    };
    // The system parameters choose the windows' marks or the strip.
    for (const BOOL bMarks : {FALSE, TRUE}) {
        GetSysParam()->SetMiniWarningMsg(bMarks);
        for (const Step& step : steps) {
            SCOPED_TRACE(bMarks ? "marks" : "strip");
            CMgrZn::ShowWarning(pFrameMgr, step.type, 77, step.flag);
            PumpUntilIdle();
            // Marks are expected only in the second pass; in the first, every step must leave them
            // dark.
            const BOOL bMarked = bMarks && step.marked;
            for (CMainFrame* pFrame : pFrames) {
                CWarningIndicator* pMark = pFrame->GetWarningIndicator();
                EXPECT_EQ(pMark->IsBlinking(), bMarked) << step.name;
                // Reads the mark's own style bit. IsWindowVisible would also depend on whether its
                // parent windows are shown.
                EXPECT_EQ((::GetWindowLong(pMark->GetSafeHwnd(), GWL_STYLE) & WS_VISIBLE) != 0, bMarked != FALSE)
                    << step.name;
                EXPECT_FALSE(pMark->IsRaised(4)) << step.name;
            }
            EXPECT_EQ(pFrameMgr->GetWarnToast() != nullptr, step.toast && !bMarks) << step.name;
            EXPECT_EQ(pFrameMgr->GetWarnPopup(4) != nullptr, step.popup4) << step.name;
            // The latest warning's type number becomes the text and the 77 passed in becomes the
            // link text, for a cleared warning as well as a raised one.
            EXPECT_EQ(pFrameMgr->GetWarnInfo()->m_strText, CString(std::to_string(step.type).c_str())) << step.name;
            EXPECT_STREQ(pFrameMgr->GetWarnInfo()->m_strLinkText, "77");
        }
    }
    // Back to the strip, so that an unknown type would have a visible effect if it were not
    // dropped.
    GetSysParam()->SetMiniWarningMsg(FALSE);
    // A type the server does not name is dropped.
    CMgrZn::ShowWarning(pFrameMgr, 9, 0, 1);
    EXPECT_EQ(pFrameMgr->GetWarnToast(), nullptr);
    // The one popup left is that of type 4.
    EXPECT_EQ(pFrameMgr->GetDataPopupCount(), 1);
    for (CMainFrame* pFrame : pFrames)
        pFrame->DestroyWindow();
    pFrameMgr->DestroyWindow();
    PumpUntilIdle();
    EXPECT_FALSE(::IsWindow(hFrameMgr));
}

// The message and record forms of the server's alert data, decoded on a
// worker and handed to the alert library on the main thread.
class MgrZnAlertTest : public MgrZnTest {
protected:
    void SetUp() override
    {
        MgrZnTest::SetUp();
        // The alert library works on this fixture's own alert manager and is started after the
        // feed module is up.
        ASSERT_TRUE(InitKWSymbolAlertData(&m_alertMgr));
    }
    void TearDown() override
    {
        FinitKWSymbolAlertData();
        // Authorisations live outside the fixture, so they are emptied here and do not carry over
        // into the next test.
        LoadExchangeAuthorizationsFrom("");
        MgrZnTest::TearDown();
    }

    // Builds the message form: three characters of kind, the identifier's length in four bytes,
    // the identifier, the text and a closing zero. A given nLength replaces the true length, which
    // lets a case claim 4000 bytes for a four-character identifier.
    static std::string Message(const char* kind, const std::string& id, const std::string& text, int nLength = -1)
    {
        unsigned int n = nLength < 0 ? static_cast<unsigned int>(id.size()) : static_cast<unsigned int>(nLength);
        std::string data(kind);
        // Lowest byte first: a length of 4 becomes 04 00 00 00.
        for (int i = 0; i < 4; ++i)
            data += static_cast<char>((n >> (8 * i)) & 0xFF);
        return data + id + text + std::string(1, '\0');
    }
    static std::string Framed(const std::vector<BYTE>& data) { return std::string(data.begin(), data.end()); }
    // Builds the record form, whose identifier has a fixed width of 36 bytes and no length in
    // front. "S1" is followed by 34 zeros, and an identifier of full width runs straight into the
    // text with no zero between them.
    static std::string Record(const char* kind, const std::string& id, const std::string& text)
    {
        std::string padded = id;
        padded.resize(36, '\0');
        return kind + padded + text;
    }
    // As the decoding worker does: off the main thread.
    static void OnWorker(void (CMgrZn::*pDecode)(const char*, int), const std::string& data)
    {
        // The lambda refers to the caller's data, which is sound because the join below waits for
        // the thread to end. On return the decoding is finished, but what it handed to the main
        // thread still needs a pump.
        std::thread worker([&] { (Mgr()->*pDecode)(data.data(), static_cast<int>(data.size())); });
        worker.join();
    }

    // A member, so it exists before SetUp passes its address to the alert library and outlasts the
    // shut-down in TearDown.
    CMuAlertMgr m_alertMgr {TRUE};
};

// Type 3 messages and type 1 sensor alerts end up in different counters, and a malformed message
// changes neither. "002\x01" has four bytes where the head alone takes seven.
TEST_F(MgrZnAlertTest, AlertMessagesOfType3ReachTheAlertDataAndSensorAlertsTheQueue)
{
    ASSERT_TRUE(Mgr()->Connect(TRUE, 3));
    ZNSimSync();
    PumpUntilIdle();
    // Authorises just the exchange of 2330.TW. Its number can be looked up because the connection
    // above has brought the symbols in.
    LoadExchangeAuthorizationsFrom(CString(std::to_string(GetSymbolExch("2330.TW")).c_str()));
    const std::string sensor = R"(<YZMsg Type="1"><SensorID val="S1"/><Symbol val="2330.TW"/></YZMsg>)";
    struct Case {
        const char* name;
        std::string data;
        int messages;
        int alerts;
    } cases[] = {
        {"kind 2, type 3", Message("002", "ID-1", R"(<YZMsg Type="3"/>)"), 1, 0},
        {"kind 2, type 1", Message("002", "ID-2", sensor), 0, 1},
        {"kind 2, as the quote server frames it", Framed(CZNStrategyMessages::Frame(2, "ID-7", sensor)), 0, 1},
        {"kind 2, type 1 without a symbol", Message("002", "ID-2", R"(<YZMsg Type="1"/>)"), 0, 0},
        {"kind 3", Message("003", "ID-3", R"(<YZMsg Type="3"/>)"), 0, 0},
        {"not XML", Message("002", "ID-4", "Type=3"), 0, 0},
        {"identifier past the end", Message("002", "ID-5", R"(<YZMsg Type="3"/>)", 4000), 0, 0},
        {"no kind digits", Message("0x2", "ID-6", R"(<YZMsg Type="3"/>)"), 0, 0},
        {"shorter than its head", std::string("002\x01"), 0, 0},
    };
    for (const Case& c : cases) {
        // Both counts keep growing from case to case, so each case is judged by the difference.
        int nBefore = GetIKWSymbolAlertData()->GetAlertMessageCount();
        const int nKept = GetIKWSymbolAlertDataHandle()->GetAlertCount();
        OnWorker(&CMgrZn::DecodeAlertMessage, c.data);
        PumpUntilIdle();
        EXPECT_EQ(GetIKWSymbolAlertData()->GetAlertMessageCount() - nBefore, c.messages) << c.name;
        EXPECT_EQ(GetIKWSymbolAlertDataHandle()->GetAlertCount() - nKept, c.alerts) << c.name;
    }
}

// Checks both halves of the hand-over: the worker only puts the alert in the queue, and the pump
// on the main thread empties it into the alert data and the history.
TEST_F(MgrZnAlertTest, SensorAlertsOfAuthorisedExchangesAreQueuedAndTakenOnTheMainThread)
{
    ASSERT_TRUE(Mgr()->Connect(TRUE, 3));
    ZNSimSync();
    PumpUntilIdle();
    int nExch = GetSymbolExch("2330.TW");
    ASSERT_GT(nExch, 0);
    CMuAlertMgr* pHistory = GetMgrAlert()->getAlertMgr();
    ASSERT_NE(pHistory, nullptr);
    const std::string alert = R"({"Symbol":"2330.TW","SensorID":"S1","Price":"612.5","TriggerTime_ms":1718330400000})";
    // An empty authorised field stands for the real exchange of 2330.TW, looked up at run time;
    // "0" authorises a number that is not that exchange. The first case uses an identifier of
    // exactly 36 characters, the full width of its field.
    struct Case {
        const char* name;
        const char* authorised;
        std::string data;
        int queued;
    } cases[] = {
        {"authorised", "", Record("02", "0123456789abcdef0123456789abcdef0123", alert), 1},
        {"exchange not authorised", "0", Record("02", "A", alert), 0},
        {"kind 1", "", Record("01", "A", alert), 0},
        {"no identifier", "", Record("02", "", alert), 0},
        {"no text", "", Record("02", "A", ""), 0},
        {"no symbol", "", Record("02", "A", R"({"SensorID":"S1"})"), 0},
    };
    for (const Case& c : cases) {
        CString strAuthorised = *c.authorised != '\0' ? CString(c.authorised) : CString(std::to_string(nExch).c_str());
        LoadExchangeAuthorizationsFrom(strAuthorised);
        const int nKept = GetIKWSymbolAlertDataHandle()->GetAlertCount();
        const size_t nListed = pHistory->GetAlertHistory().size();
        OnWorker(&CMgrZn::DecodeAlertRecord, c.data);
        // Read before the pump, while the alert is still waiting.
        EXPECT_EQ(Mgr()->GetQueuedAlertCount(), c.queued) << c.name;
        PumpUntilIdle();
        EXPECT_EQ(Mgr()->GetQueuedAlertCount(), 0) << c.name;
        // The alert data keeps what it took, and the alert history lists it.
        EXPECT_EQ(GetIKWSymbolAlertDataHandle()->GetAlertCount() - nKept, c.queued) << c.name;
        // An assertion that stops the test, since back() below is meaningful only if the history
        // grew.
        ASSERT_EQ(pHistory->GetAlertHistory().size() - nListed, static_cast<size_t>(c.queued)) << c.name;
        if (c.queued > 0) {
            EXPECT_EQ(pHistory->GetAlertHistory().back().strSymbol, "2330.TW") << c.name;
        }
    }
}

// The simulated login names every entitled exchange as its own real-time
// feed; such an exchange stays authorised and its alerts get through.
TEST_F(MgrZnAlertTest, AnEntitledExchangeThatIsItsOwnRealTimeFeedPassesItsAlerts)
{
    ASSERT_TRUE(Mgr()->Connect(TRUE, 3));
    ZNSimSync();
    PumpUntilIdle();
    ASSERT_TRUE(MUSLogin(m_hSink, "feeduser", "secret", "127.0.0.1", "mussvr", "", ""));
    const int nExch = GetSymbolExch("2330.TW");
    // Zeroed and one byte larger than the size passed on, so atoi always finds a terminator.
    char szAnswer[16] = {};
    ASSERT_TRUE(MUSGetLoginInfo(LIF_RTEXCH, szAnswer, 15, std::to_string(nExch).c_str()));
    ASSERT_EQ(atoi(szAnswer), nExch);
    // Exchange 12 is added to the simulation's own entitlements to have one that is listed but
    // must still be refused.
    LoadExchangeAuthorizationsFrom(MUS_SIM_EXCH_AUTH ",12");
    EXPECT_TRUE(IsExchangeAuthorized(nExch));
    EXPECT_FALSE(IsExchangeAuthorized(12)) << "not entitled: no counterpart";
    const int nKept = GetIKWSymbolAlertDataHandle()->GetAlertCount();
    OnWorker(&CMgrZn::DecodeAlertRecord,
        Record("02", "S1", R"({"Symbol":"2330.TW","SensorID":"S1","Price":"612.5","TriggerTime_ms":1718330400000})"));
    PumpUntilIdle();
    EXPECT_EQ(GetIKWSymbolAlertDataHandle()->GetAlertCount() - nKept, 1);
    MUSLogout(m_hSink);
}

// The server's thread hands each event over and may reuse its data at once:
// a text becomes the manager's 0x479 with its own copy, the alert forms
// tasks of the decoding worker; other kinds are dropped.
TEST_F(MgrZnAlertTest, TheRelayHandsEachKindToItsHandlerWithItsOwnCopy)
{
    // Connected once for the symbols' exchanges, then not, so that the
    // market's own alerts stay away.
    ASSERT_TRUE(Mgr()->Connect(TRUE, 3));
    ZNSimSync();
    PumpUntilIdle();
    const int nExch = GetSymbolExch("2330.TW");
    ASSERT_GT(nExch, 0);
    Mgr()->Connect(FALSE, 3);
    PumpUntilIdle();
    // The exchange number has to survive the disconnection, as the sensor alert below is checked
    // against it.
    ASSERT_EQ(GetSymbolExch("2330.TW"), nExch);
    // The alert forms are decoded by the manager's worker, which must be running before the relay
    // is given any.
    Mgr()->StartDecoding();
    LoadExchangeAuthorizationsFrom(CString(std::to_string(nExch).c_str()));
    // Watches the manager's own window, where the relayed text arrives, and not the sink.
    CMessageSpy spy(Mgr()->GetSafeHwnd());
    // Waits up to about five seconds, 500 rounds of 10 ms, for work done on another thread. Each
    // round pumps, because the worker's results are completed on the main thread and would
    // otherwise never be counted.
    auto waitFor = [this](const std::function<bool()>& done) {
        for (int i = 0; i < 500 && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            PumpUntilIdle();
        }
        return done();
    };

    // A message that would count if it were decoded, so a kind let through by mistake pushes the
    // later total beyond nMessages + 1.
    const std::string dropped = Message("002", "ID-0", R"(<YZMsg Type="3"/>)");
    const int nMessages = GetIKWSymbolAlertData()->GetAlertMessageCount();
    for (int nKind : {-1, 3})
        OnZNMsgEvent(nKind, dropped.data(), static_cast<int>(dropped.size()));
    PumpUntilIdle();
    EXPECT_EQ(spy.Count(0x479), 0);

    // Puts the manager in the logged-in state; without it the relogin timer checked below would
    // not start.
    SetServerConnState(2);
    const CString strApp = GetAppId();
    const CString strXml = "<Msg Type='2'><AppID>" + strApp + "</AppID><ID Type='1'>" + strApp +
        "</ID><FrameTime>20240614 100000</FrameTime></Msg>";
    // Holds exactly the text's characters with no closing zero, so the relay has to go by the
    // length it is given.
    std::vector<char> buffer(strXml.GetString(), strXml.GetString() + strXml.GetLength());
    OnZNMsgEvent(ZN_MSGEVENT_TEXT, buffer.data(), static_cast<int>(buffer.size()));
    // Overwritten before the pump, so the handler can succeed only with a copy made during the
    // call.
    std::fill(buffer.begin(), buffer.end(), 'x');
    PumpUntilIdle();
    EXPECT_EQ(spy.Count(0x479), 1);
    EXPECT_NE(Mgr()->GetReloginTimer(), 0u) << "the handler read the text as it was sent";

    std::string message = Message("002", "ID-1", R"(<YZMsg Type="3"/>)");
    OnZNMsgEvent(ZN_MSGEVENT_ALERTMSG, message.data(), static_cast<int>(message.size()));
    // Overwritten while the worker may not have begun yet; a task that kept the pointer would find
    // nothing but x characters.
    std::fill(message.begin(), message.end(), 'x');
    EXPECT_TRUE(waitFor([&] { return GetIKWSymbolAlertData()->GetAlertMessageCount() == nMessages + 1; }))
        << "the message reached the alert data once, the dropped kinds not at all";

    const int nKept = GetIKWSymbolAlertDataHandle()->GetAlertCount();
    std::string record = Record("02", "S1",
        R"({"Symbol":"2330.TW","SensorID":"S1","Price":"612.5","TriggerTime_ms":1718330400000})");
    OnZNMsgEvent(ZN_MSGEVENT_ALERTREC, record.data(), static_cast<int>(record.size()));
    std::fill(record.begin(), record.end(), 'x');
    EXPECT_TRUE(waitFor([&] { return GetIKWSymbolAlertDataHandle()->GetAlertCount() == nKept + 1; }));
}

// Before the module's window exists there is nobody to hand an event to.
TEST_F(CQuoteFeedTest, TheRelayDropsEveryEventWithoutTheManagersWindow)
{
    // This test uses the base fixture and does not start the feed module, so the manager has no
    // window yet.
    ASSERT_EQ(GetMgrZn()->GetSafeHwnd(), nullptr);
    const char szText[] = "<Msg Type='2'/>";
    for (int nKind : {ZN_MSGEVENT_TEXT, ZN_MSGEVENT_ALERTMSG, ZN_MSGEVENT_ALERTREC})
        OnZNMsgEvent(nKind, szText, static_cast<int>(sizeof szText));
    PumpUntilIdle();
    // With no window the events leave no trace: no timer is running and no alert is queued, even
    // after a pump.
    EXPECT_EQ(GetMgrZn()->GetReloginTimer(), 0u);
    EXPECT_EQ(GetMgrZn()->GetQueuedAlertCount(), 0);
}

} // namespace
