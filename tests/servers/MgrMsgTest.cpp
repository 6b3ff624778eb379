#include "FakeTSObject.h"
#include "ManagerTest.h"
#include "html/AppSettings.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/PostProxy/PostProxy.h"
#include "outside/ZKProxy2/ZKMsgChannel.h"
#include "outside/ZKProxy2/ZKObj.h"
#include "servers/MgrMsg.h"
#include "servers/MgrZK2.h"
#include "servers/MsgConn.h"
#include "servers/MsgSymbol.h"
#include "servers/ServerModules.h"
#include "servers/TradeMsgListener.h"
#include "trade/TradeSvcMuc2.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// What a 0x478 window saw of each message: the kind, the symbol's MsgID,
// account kind and state value (or lParam when it carries no symbol).
struct Seen {
    int nKind;
    std::string strMsgID;
    int nAccKind;
    LPARAM nValue;
    bool operator==(const Seen&) const = default;
};

class CSpyWnd : public CWnd {
public:
    std::vector<Seen> m_seen;
    std::vector<LPARAM> m_tradeMsgs;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_MGRMSG_TRADEMSG) {
            m_tradeMsgs.push_back(lParam);
            return 0;
        }
        if (message != ZKM_WM_NOTIFY)
            return CWnd::WindowProc(message, wParam, lParam);
        int nKind = static_cast<int>(wParam);
        if (nKind == ZKM_NOTIFY_CHANNELS) {
            m_seen.push_back({ nKind, "", 0, lParam });
        } else {
            auto* pSymbol = reinterpret_cast<CMsgSymbol*>(lParam);
            m_seen.push_back({ nKind, pSymbol->m_strMsgID.GetString(), pSymbol->m_nAccKind, pSymbol->m_nStateValue });
        }
        return 0;
    }
};

// Keeps the reports it is handed and the threads it was called on; the
// first call may be held until the test lets it go.
class CRecordingListener : public ITradeMsgListener {
public:
    BOOL OnTradeMsg(int nKind, CMsgSymbol* pSymbol) override
    {
        std::unique_lock<std::mutex> lock(m_lock);
        m_wake.wait(lock, [this] { return !m_bHold; });
        m_reports.push_back(pSymbol->m_strInstData.GetString());
        m_threads.push_back(std::this_thread::get_id());
        m_kinds.push_back(nKind);
        m_wake.notify_all();
        return TRUE;
    }
    bool WaitFor(size_t nCount)
    {
        std::unique_lock<std::mutex> lock(m_lock);
        return m_wake.wait_for(lock, std::chrono::seconds(20), [&] { return m_reports.size() >= nCount; });
    }
    void Release()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_bHold = false;
        m_wake.notify_all();
    }

    std::mutex m_lock;
    std::condition_variable m_wake;
    bool m_bHold = false;
    std::vector<std::string> m_reports;
    std::vector<std::thread::id> m_threads;
    std::vector<int> m_kinds;
};

std::string Report(const char* pszMsgKey, const char* pszBody)
{
    return std::string("1\x06") + "2\x07" "3\x06RPT\x07" "4\x06" + pszMsgKey + "\x05" + pszBody;
}

class MgrMsgTest : public CManagerTest {
protected:
    void SetUp() override
    {
        CManagerTest::SetUp();
        ASSERT_TRUE(m_spy.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
        ASSERT_TRUE(m_mgr.InitPos(&m_parent));
        ASSERT_TRUE(m_mgr.StartWorker());
        m_mgr.AddNotifyWnd(ZKM_WM_NOTIFY, m_spy.m_hWnd);
        m_mgr.AddNotifyWnd(ZKM_WM_NOTIFY, m_spy.m_hWnd);
    }
    void TearDown() override
    {
        m_mgr.TermPre();
        CZKMsgChannel::Get().Stop();
        GetMgrZK()->TermPre();
        m_spy.DestroyWindow();
        m_mgr.DestroyWindow();
        CManagerTest::TearDown();
    }

    CSpyWnd m_spy;
    CMgrMsg m_mgr;
};

} // namespace

TEST_F(MgrMsgTest, AStateNoticeMarksEachNamedChannelAndTellsTheWindowsOnce)
{
    auto* pService = new CTradeSvcMuc2("TS", "券商");
    CTSPtr<CFakeTSObject> pObject = CTSPtr<CFakeTSObject>::Adopt(new CFakeTSObject);
    pObject->AddMsgAccount(2, "T1", "U1", "A", "");
    pService->SetTSObject(pObject.Get());
    GetMgrZK()->AddService(pService);
    ASSERT_TRUE(m_mgr.Connect(TRUE, 0));
    PumpUntilIdle();
    ASSERT_NE(m_mgr.GetMsgSymbol("A", "T1"), nullptr);
    m_spy.m_seen.clear();

    m_mgr.GetMsgConn("A")->SetState(200);
    ASSERT_TRUE(CZKMsgChannel::Get().PostState("A,,B", 100));
    PumpUntilIdle();

    EXPECT_TRUE(m_mgr.GetMsgConn("A")->m_bConnected);
    EXPECT_EQ(m_mgr.GetMsgConn("B"), nullptr);
    EXPECT_EQ(m_spy.m_seen, (std::vector<Seen> { { 0, "A", 2, 100 }, { 0, "B", -1, 100 }, { 7, "", 0, 100 } }));
}

TEST_F(MgrMsgTest, ReportsReachTheListenersOnTheWorkerInTheirOrder)
{
    CRecordingListener listener;
    m_mgr.AddListener(&listener);
    ASSERT_TRUE(m_mgr.AddRef("RPT", "K1", 0));
    EXPECT_FALSE(m_mgr.TradeMsgNotify(5, 1));

    for (const std::string& text : { Report("K1", "first"), Report("K1", "second"), Report("K9", "nobody's"),
             Report("K1", std::string(1024 * 1024, 'x').c_str()), Report("K1", "third") })
        ASSERT_TRUE(CZKMsgChannel::Get().PostReport(CString(text)));

    ASSERT_TRUE(listener.WaitFor(3));
    EXPECT_EQ(listener.m_reports,
        (std::vector<std::string> { Report("K1", "first"), Report("K1", "second"), Report("K1", "third") }));
    EXPECT_EQ(listener.m_kinds, (std::vector<int> { 10, 10, 10 }));
    for (std::thread::id id : listener.m_threads)
        EXPECT_NE(id, std::this_thread::get_id());
    m_mgr.RemoveListener(&listener);
    m_mgr.StopWorker();
    EXPECT_EQ(listener.m_reports.size(), 3u);
}

TEST_F(MgrMsgTest, AWorkerHeldPastTheStopWaitIsLoggedAndStillJoined)
{
    CRecordingListener listener;
    listener.m_bHold = true;
    m_mgr.AddListener(&listener);
    ASSERT_TRUE(m_mgr.AddRef("RPT", "K1", 0));
    ASSERT_TRUE(CZKMsgChannel::Get().PostReport(CString(Report("K1", "held").c_str())));

    // Lets the listener go once the stop wait has been given up and logged.
    std::thread releaser([&] {
        while (Log().find("CMgrMsg::StopWorker() the worker still runs after 5000 ms") == std::string::npos)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        listener.Release();
    });
    // The report must be in the listener before the stop is asked.
    while (Log().find("SetDynamicInstData") == std::string::npos)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(m_mgr.StopWorker());
    releaser.join();
    EXPECT_EQ(listener.m_reports, (std::vector<std::string> { Report("K1", "held") }));
    m_mgr.RemoveListener(&listener);
}

TEST_F(MgrMsgTest, ALaterSubscriberGetsEveryRecordAndTheLastReleaseClosesTheSymbol)
{
    CStringArray records;
    records.Add("A");
    records.Add("B");
    ZKSimSetMsgRecords("RPT", "K2", 8, records);
    EXPECT_FALSE(m_mgr.AddRef("RPT", "", 0));
    ASSERT_TRUE(m_mgr.AddRef("RPT", "K2", 0));
    CMsgSymbol* pSymbol = m_mgr.GetMsgSymbol("RPT", "K2");
    ASSERT_NE(pSymbol, nullptr);
    EXPECT_EQ(pSymbol->m_arRecords.GetSize(), 2);
    EXPECT_EQ(pSymbol->m_arChanged.GetSize(), 0);

    ASSERT_TRUE(m_mgr.AddRef("RPT", "K2", 0));
    EXPECT_EQ(pSymbol->m_arChanged.GetSize(), 2);
    EXPECT_EQ(m_spy.m_seen, (std::vector<Seen> { { 3, "RPT", -1, 0 }, { 3, "RPT", -1, 0 } }));

    m_mgr.RemoveRef("RPT", "K2");
    EXPECT_EQ(m_mgr.GetMsgSymbol("RPT", "K2"), pSymbol);
    m_mgr.RemoveRef("RPT", "K2");
    EXPECT_EQ(m_mgr.GetMsgSymbol("RPT", "K2"), nullptr);

    // Past the end of the life cycle the proxy's notices change nothing.
    m_mgr.TermPos();
    ASSERT_TRUE(CZKMsgChannel::Get().PostState("A", 100));
    PumpUntilIdle();
    EXPECT_EQ(m_spy.m_seen.size(), 2u);
}

// The login server's message servers open as channels of data mode 3 and
// close again; before they close the windows hear of every symbol.
TEST_F(MgrMsgTest, TheLoginServersMessageServersOpenAndCloseAsChannels)
{
    std::vector<BYTE> entries(3 * MUS_VEX_ENTRY_SIZE, 0);
    auto put = [&](int i, const char* pszName, const char* pszAddress, short nPort, const char* pszText) {
        BYTE* pEntry = entries.data() + i * MUS_VEX_ENTRY_SIZE;
        strcpy(reinterpret_cast<char*>(pEntry + MUS_VEX_ENTRY_NAME_OFFSET), pszName);
        strcpy(reinterpret_cast<char*>(pEntry + MUS_VEX_ENTRY_ADDRESS_OFFSET), pszAddress);
        memcpy(pEntry + MUS_VEX_ENTRY_PORT_OFFSET, &nPort, sizeof(nPort));
        strcpy(reinterpret_cast<char*>(pEntry + MUS_VEX_ENTRY_TEXT_OFFSET), pszText);
    };
    put(0, "M1", "10.0.0.1", 7001, "http://m1/");
    put(1, "M2", "10.0.0.2", 7002, "");
    // A market entry of the query server, named as a trade channel is.
    put(2, "RPT", "", 0, "");
    MUSSimSetMsgServers(entries.data(), 3);
    {
        CMUSSession& session = CMUSSession::Get();
        std::lock_guard<std::mutex> guard(session.m_lock);
        session.StartSession("u1");
    }
    ASSERT_TRUE(m_mgr.AddRef("RPT", "K1", 0));
    m_spy.m_seen.clear();

    ASSERT_TRUE(m_mgr.Connect(TRUE, -1));
    CMsgConn* pConn = m_mgr.GetMsgConn("M1");
    ASSERT_NE(pConn, nullptr);
    EXPECT_EQ(pConn->m_nDataMode, 3);
    EXPECT_EQ(pConn->m_strAddress, "10.0.0.1");
    EXPECT_EQ(pConn->m_nPort, 7001);
    EXPECT_EQ(pConn->m_strWebAddress, "http://m1/");
    EXPECT_EQ(pConn->m_nAccKind, -1);
    EXPECT_TRUE(pConn->m_strTSID.IsEmpty());
    EXPECT_NE(m_mgr.GetMsgConn("M2"), nullptr);
    EXPECT_TRUE(ZNMsgHasConnectInfo("M1"));
    EXPECT_TRUE(ZNMsgHasConnectInfo("M2"));
    EXPECT_EQ(m_mgr.GetMsgConn("RPT"), nullptr);
    EXPECT_FALSE(ZNMsgHasConnectInfo("RPT"));

    ASSERT_TRUE(m_mgr.Connect(FALSE, -1));
    EXPECT_EQ(m_mgr.GetMsgConn("M1"), nullptr);
    EXPECT_EQ(m_mgr.GetMsgConn("M2"), nullptr);
    EXPECT_FALSE(ZNMsgHasConnectInfo("M1"));
    EXPECT_EQ(m_spy.m_seen, (std::vector<Seen> { { 4, "RPT", -1, 0 }, { 7, "", 0, 0 } }));

    // The simulated login server's own list holds market entries only.
    MUSSimSetMsgServers(NULL, 0);
    ASSERT_TRUE(m_mgr.Connect(TRUE, -1));
    EXPECT_EQ(m_mgr.GetConnMap().GetCount(), 0);
    ASSERT_TRUE(m_mgr.Connect(FALSE, -1));
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    session.EndSession();
}

// A trade account's channel takes the user's data mode: HTTP streaming or
// pulling as chosen, push otherwise.
TEST_F(MgrMsgTest, TradeAccountChannelsTakeTheUsersDataMode)
{
    auto* pService = new CTradeSvcMuc2("TS", "券商");
    CTSPtr<CFakeTSObject> pObject = CTSPtr<CFakeTSObject>::Adopt(new CFakeTSObject);
    pObject->AddMsgAccount(2, "T1", "U1", "A", "");
    pService->SetTSObject(pObject.Get());
    GetMgrZK()->AddService(pService);
    CAppSettings* pSettings = GetAppSettings();
    const int nOldMode = pSettings->GetRTDataMode();
    const int nOldOption = pSettings->GetConnection().m_nNonAutoRTOption;
    struct Case {
        int nUserMode;
        int nHttpOption;
        int nDataMode;
        const char* pszText;
    } cases[] = {
        { 0, 1, 0, "CONN_PUSH" },
        { 1, 1, 1, "CONN_HTTP" },
        { 1, 0, 2, "CONN_HTTPASYNC" },
        { 2, 0, 0, "CONN_PUSH" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszText);
        pSettings->SetRTDataMode(c.nUserMode);
        pSettings->GetConnection().m_nNonAutoRTOption = c.nHttpOption;
        size_t nLogFrom = Log().size();
        ASSERT_TRUE(m_mgr.Connect(TRUE, 0));
        CMsgConn* pConn = m_mgr.GetMsgConn("A");
        ASSERT_NE(pConn, nullptr);
        EXPECT_EQ(pConn->m_nDataMode, c.nDataMode);
        EXPECT_NE(Log().find(std::string("Msg Connect: [DataMode - ") + c.pszText + "]", nLogFrom), std::string::npos);
        ASSERT_TRUE(m_mgr.Connect(FALSE, 0));
        EXPECT_EQ(m_mgr.GetMsgConn("A"), nullptr);
    }
    pSettings->SetRTDataMode(nOldMode);
    pSettings->GetConnection().m_nNonAutoRTOption = nOldOption;
}

TEST_F(MgrMsgTest, QueryAnswersReachTheTradeMessageWindowUntilTheManagerStops)
{
    m_mgr.AddNotifyWnd(WM_MGRMSG_TRADEMSG, m_spy.m_hWnd);
    MSGParamQuery request {};
    strncpy(request.MsgID, "RPT", sizeof request.MsgID - 1);
    strncpy(request.MsgKey, "9801234", sizeof request.MsgKey - 1);
    UINT hQuery = 0;
    ASSERT_TRUE(ZNMQuery(&request, &hQuery));
    PumpUntilIdle();
    EXPECT_EQ(m_spy.m_tradeMsgs, std::vector<LPARAM> { static_cast<LPARAM>(hQuery) });
    ZNMRelease(hQuery);

    m_mgr.TermPre();
    EXPECT_FALSE(ZNMQuery(&request, &hQuery));
}
