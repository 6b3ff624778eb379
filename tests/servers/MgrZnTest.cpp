#include "app/util/FileUtil.h"
#include "outside/MULog/MULog.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/ZNProxy/ZNServer.h"
#include "platform/core/PathMap.h"
#include "platform/kernel/AppPaths.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/MessageSpy.h"
#include "html/AppSettings.h"
#include "tests/servers/QuoteFeedFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

class MgrZnTest : public CQuoteFeedTest {
protected:
    void SetUp() override
    {
        CQuoteFeedTest::SetUp();
        m_spy = std::make_unique<CMessageSpy>(m_hSink);
        StartFeedModule();
    }
    void TearDown() override
    {
        m_spy.reset();
        CQuoteFeedTest::TearDown();
    }

    static CMgrZn* Mgr() { return GetMgrZn(); }

    template <class T>
    void Post(int nKind, const T& record)
    {
        {
            auto lock = CZNServer::Get().Lock();
            CZNServer::Get().Notifier().Post(nKind, &record, sizeof(record));
        }
        PumpUntilIdle();
    }
    void Status(int nStatus) { Post(ZNS_SystemStatus, ZNSystemStatus {nStatus}); }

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
        ZNSimSync();
        PumpUntilIdle();
        Mgr()->SetRTConnected(FALSE);
        Mgr()->SetConnState(5);
        for (int nStatus : c.statuses)
            Status(nStatus);
        EXPECT_EQ(Mgr()->GetConnState(), c.state) << c.name;
        EXPECT_EQ(Mgr()->IsRTConnected(), c.connected) << c.name;
        EXPECT_EQ(GetAppSettings()->GetRTDataMode(), c.dataMode) << c.name;
        EXPECT_EQ(ZNRTGetPullState(), c.pullState) << c.name;
        Mgr()->Connect(FALSE, 3);
    }
}

TEST_F(MgrZnTest, ConnectingReports101Then100AndAnEmptyPullAddressTakesThePushHost)
{
    ASSERT_TRUE(Mgr()->Connect(TRUE, 3));
    EXPECT_EQ(Mgr()->GetConnState(), 4);
    EXPECT_STREQ(reinterpret_cast<char*>(Mgr()->GetServerRecord()) + MUS_ZNS_PULL_OFFSET, "sim:");
    ZNSimSync();
    PumpUntilIdle();
    std::vector<WPARAM> kinds = ForwardedKinds();
    ASSERT_GE(kinds.size(), 2u);
    EXPECT_EQ(kinds[0], static_cast<WPARAM>(ZNS_SystemStatus));
    EXPECT_EQ(Mgr()->GetConnState(), 3);
    EXPECT_TRUE(Mgr()->IsRTConnected());
}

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
    EXPECT_EQ(Mgr()->GetReloginTimer(), 0u) << "nobody is logged in";
}

TEST_F(MgrZnTest, AKindThatDiffersFromItsMessageOrAFetchedRecordIsDropped)
{
    LPARAM hNotify = 0;
    {
        auto lock = CZNServer::Get().Lock();
        CZNServer::Get().Notifier().Post(ZNS_ServerTime, &hNotify, sizeof(hNotify));
    }
    std::vector<MSG> posts;
    MSG msg;
    while (::PeekMessage(&msg, Mgr()->GetSafeHwnd(), ZN_WM_NOTIFY, ZN_WM_NOTIFY, PM_REMOVE))
        posts.push_back(msg);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(Mgr()->OnDataNotify(ZNS_ExchChange, posts[0].lParam), 0);
    EXPECT_EQ(Mgr()->OnDataNotify(ZNS_ServerTime, posts[0].lParam), 0);
    PumpUntilIdle();
    EXPECT_TRUE(ForwardedKinds().empty());
}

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
        for (INT_PTR i = 0; i < exchanges.GetSize(); ++i)
            if (!exchanges[i].IsEmpty())
                added.push_back(static_cast<int>(i) + 1);
        EXPECT_EQ(added, step.added) << step.list;
        EXPECT_EQ(exchanges.GetSize(), step.size) << step.list;
    }
    Mgr()->SyncExchanges(FALSE);
    for (INT_PTR i = 0; i < Mgr()->GetExchanges().GetSize(); ++i)
        EXPECT_TRUE(Mgr()->GetExchanges()[i].IsEmpty());
}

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
        std::remove(path.c_str());
        if (c.xml != nullptr)
            std::ofstream(path) << c.xml;
        CString strList;
        Mgr()->GetDefExchList(strList);
        EXPECT_STREQ(strList, c.expected) << c.name;
    }
}

TEST_F(MgrZnTest, PullFrequenciesArePairedAndEmptyListsFail)
{
    EXPECT_FALSE(Mgr()->SetPullFreq("", "30"));
    EXPECT_FALSE(Mgr()->SetPullFreq("1", ""));
    EXPECT_TRUE(Mgr()->SetPullFreq("1,2", "30"));
    EXPECT_TRUE(Mgr()->SetPullFreq("0,2", "30,-1"));
}

TEST_F(MgrZnTest, TheInstalledRealTimeVersionReplacesTheLoginsAndIsLogged)
{
    zultest::CTempFolder logs;
    CString strFolder = ZulWindowsPath(logs.Path());
    ASSERT_TRUE(MULogInit(strFolder, 0, 0xFFFF, FALSE, FALSE, 0));
    ASSERT_TRUE(CMULog::storage(strFolder, MULOG_CHANNEL_MU, "Mu", TRUE, FALSE));
    std::ofstream(ZulNativePath(ZulWritableRootWindows() + "\\mu.ini")) << "[App]\nKORRTVersion=2\n";
    m_app->ReadIniSettings();
    ASSERT_TRUE(Mgr()->Connect(TRUE, 1));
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
    auto group = [] {
        char szGroup[64] = {};
        MUSGetLoginInfo(LIF_GROUPID, szGroup, sizeof(szGroup) - 1);
        return std::string(szGroup);
    };
    GetAppSettings()->SetRTDataMode(1);
    Mgr()->SetConnState(3);
    Status(104);
    EXPECT_EQ(Mgr()->GetConnState(), 3) << "not logged in: nothing to swap";
    EXPECT_EQ(GetAppSettings()->GetRTDataMode(), 1);

    ASSERT_TRUE(MUSLogin(m_hSink, "feeduser", "secret", "127.0.0.1", "mussvr", "", ""));
    ASSERT_TRUE(MUSIsLogin());
    std::string before = group();
    Status(104);
    EXPECT_NE(group(), before);
    EXPECT_STREQ(Mgr()->GetRecordText(MUS_ZNS_RT_OFFSET), MUS_SIM_ZNS_ADDRESS);
    EXPECT_EQ(GetAppSettings()->GetRTDataMode(), 0) << "the push feed never came up: automatic again";
    EXPECT_EQ(Mgr()->GetConnState(), 3) << "reconnected: 101, then 100";
    MUSLogout(m_hSink);
}

TEST_F(MgrZnTest, AReloginOrderRunsAfterItsDelayOnceAndOnlyForALoggedInUser)
{
    Mgr()->RequestRelogin("20240614", "100000");
    EXPECT_EQ(Mgr()->GetReloginTimer(), 0u) << "logged out";
    SetServerConnState(2);
    Mgr()->RequestRelogin("20240614", "100000");
    EXPECT_NE(Mgr()->GetReloginTimer(), 0u);
    AdvanceTime(60000);
    EXPECT_EQ(Mgr()->GetReloginTimer(), 0u);
    EXPECT_EQ(GetServerConnState(), 0) << "logged out for the new login";
}

TEST_F(MgrZnTest, ServerTextMessagesAreTakenOnlyForThisApplicationAndUser)
{
    CString strApp = CmuApp::GetAppId();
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
        SetServerConnState(2);
        CMgrZn::OnMsgEvent(ZN_MSGEVENT_TEXT, c.xml.GetString(), c.xml.GetLength());
        PumpUntilIdle();
        EXPECT_EQ(Mgr()->GetReloginTimer() != 0, c.relogin != FALSE) << c.name;
        AdvanceTime(60000);
    }
}

TEST_F(MgrZnTest, InstanceMessagesRaiseTheirSequencesOnceAndOldOnesAreIgnored)
{
    Mgr()->SetLang("TW");
    GetAppSettings()->GetSetSysMsgSeq(5);
    CTime now = CTime::GetCurrentTime();
    CString strYesterday = (now - CTimeSpan(86400)).Format("%Y%m%d-%H%M%S");
    CString strSixDaysAgo = (now - CTimeSpan(6 * 86400)).Format("%Y%m%d-%H%M%S");
    CString strApp = CmuApp::GetAppId();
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

} // namespace
