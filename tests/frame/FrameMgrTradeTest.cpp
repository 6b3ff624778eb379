#include "base/TextUtil.h"
#include "outside/ZKProxy2/TSObject.h"
#include "outside/ZKProxy2/TSUnknown.h"
#include "outside/ZKProxy2/ZKProxy2Constants.h"
#include "servers/ServerModules.h"
#include "trade/TradeLoginSettings.h"
#include "outside/MULog/MULog.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/ZKProxy2/ZKTradeUserStore.h"
#include "outside/muTrade/DealMgr.h"
#include "platform/mfc.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/DialogRun.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/test/desktop/PostedMessages.h"
#include "servers/MgrZK2.h"
#include "tests/frame/FrameMgrDesktop.h"
#include "tests/frame/SimTradeService.h"
#include "tests/frame/StartedFrameMgr.h"
#include "trade/RUVUidList.h"
#include "trade/TradeSvcMuc2.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

class FrameMgrTradeTest : public CFrameMgrDesktop {
protected:
    BOOL Enabled(UINT nID)
    {
        CTestCmdUI state;
        state.m_nID = nID;
        EXPECT_TRUE(m_pMgr->OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &state, nullptr)) << nID;
        return state.m_bEnabled;
    }
};

} // namespace

// A service that is not connected offers its login and not its logout; a
// logout of it, or a login of a service there is none of, changes nothing.
TEST_F(FrameMgrTradeTest, TheTrayItemsFollowEachServicesConnection)
{
    ASSERT_NE(GetMgrZK(), nullptr);
    const int nLast = ID_TRADE_MENU_SERVICES - 1;
    for (int n : {0, nLast}) {
        EXPECT_TRUE(Enabled(ID_TRADE_LOGIN_FIRST + static_cast<UINT>(n))) << n;
        EXPECT_FALSE(Enabled(ID_TRADE_LOGOUT_FIRST + static_cast<UINT>(n))) << n;
    }
    m_pMgr->SendMessage(WM_COMMAND, ID_TRADE_LOGOUT_FIRST);
    m_pMgr->SendMessage(WM_COMMAND, ID_TRADE_LOGIN_FIRST + static_cast<UINT>(nLast));
    EXPECT_EQ(GetMgrZK()->TradeConnState(0), 0);
    EXPECT_EQ(GetMgrZK()->TradeConnState(nLast), 0);
}

// The login server's last error text is the login message; a login that
// succeeded leaves none, and the message is then the server's report 37224.
TEST_F(FrameMgrTradeTest, TheLoginMessageIsTheLoginServersLastError)
{
    HWND hSink = zultest::CreatePlainWindow();
    ASSERT_NE(hSink, nullptr);
    ASSERT_TRUE(MUSLogin(hSink, "msguser", "secret1", "10.0.0.9", "mussvr", "", ""));
    EXPECT_EQ(m_pMgr->GetLoginMessage(), "No login server at 10.0.0.9");
    ASSERT_TRUE(MUSLogin(hSink, "msguser", "secret1", "127.0.0.1", "mussvr", "", ""));
    EXPECT_EQ(m_pMgr->GetLoginMessage(), LoadResString(37224));
    MUSLogout(hSink);
    ::DestroyWindow(hSink);
}

namespace {

// The stand-in's service SIM1, its list entry setting the password-change
// policy, logged in as PWD1 with the password "old12a"; the quote login is up
// so that the password dialog sends.
class FrameMgrTradePasswordTest : public CStartedFrameMgr {
protected:
    void SetUp() override
    {
        CStartedFrameMgr::SetUp();
        CTSPtr<ITSObject> pObject
            = StartSimTradeManager(m_pMgr, "Server=127.0.0.1\nPath=/brokersim\nPwdChangePolicy=1\n");
        ASSERT_TRUE(pObject);
        ASSERT_TRUE(CZKTradeUserStore().SetUser("SIM1", "PWD1", "old12a", {}));
        GetMgrZK()->GetSetTradeUID(0, "PWD1");
        CTradeLoginValues values;
        values.strPassword = "old12a";
        GetMgrZK()->SetLoginValues(values);
        ASSERT_TRUE(pObject->SetState(2));
        GetRUVUidList()->AddIfMissing("SIM1");
        MUSSetConnState(2);
    }
    void TearDown() override
    {
        GetMgrZK()->TermPre();
        GetMgrZK()->DestroyWindow();
        MUSSetConnState(0);
        GetRUVUidList()->RemoveAll();
        ZKPFini();
        CStartedFrameMgr::TearDown();
    }
    // Runs CALL; its password dialog gets the entries and OK.
    INT_PTR ChangeTo(const std::function<INT_PTR()>& call, LPCTSTR pszCurrent, LPCTSTR pszNew)
    {
        m_run.m_boxes.clear();
        return m_run.Run(call, [&](HWND hDlg) {
            ::SetWindowText(::GetDlgItem(hDlg, 6511), pszCurrent);
            ::SetWindowText(::GetDlgItem(hDlg, 6512), pszNew);
            ::SetWindowText(::GetDlgItem(hDlg, 6513), pszNew);
            ::SendMessage(hDlg, WM_COMMAND, IDOK, 0);
        });
    }
    static BOOL Accepts(LPCTSTR pszPassword)
    {
        std::vector<CZKTradeAccount> accounts;
        return CZKTradeUserStore().Verify("SIM1", "PWD1", pszPassword, "", accounts) == CZKTradeUserStore::Accepted;
    }

    BOOL Enabled(UINT nID)
    {
        CTestCmdUI state;
        state.m_nID = nID;
        EXPECT_TRUE(m_pMgr->OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &state, nullptr)) << nID;
        return state.m_bEnabled;
    }

    zultest::CDialogRun m_run;
};

} // namespace

// The tray's password change of a connected service sends the change to the
// trading server: the next login needs the new password, and a refused
// change keeps the old one.
TEST_F(FrameMgrTradePasswordTest, TheTrayCommandChangesTheServicesPassword)
{
    EXPECT_TRUE(Enabled(ID_TRADE_CHANGEPWD_FIRST));
    EXPECT_FALSE(Enabled(ID_TRADE_CHANGEPWD_FIRST + 1));
    ChangeTo([&] { return m_pMgr->SendMessage(WM_COMMAND, ID_TRADE_CHANGEPWD_FIRST); }, "old12a", "new34b");
    ASSERT_EQ(m_run.m_boxes.size(), 1u);
    EXPECT_EQ(m_run.m_boxes[0], LoadResString(37197));
    EXPECT_TRUE(Accepts("new34b"));
    EXPECT_FALSE(Accepts("old12a"));

    // The server refuses a current password it does not hold.
    CTradeLoginValues values;
    values.strPassword = "old12a";
    GetMgrZK()->SetLoginValues(values);
    ChangeTo([&] { return m_pMgr->SendMessage(WM_COMMAND, ID_TRADE_CHANGEPWD_FIRST); }, "old12a", "third5c");
    ASSERT_EQ(m_run.m_boxes.size(), 1u);
    EXPECT_NE(m_run.m_boxes[0], LoadResString(37197));
    EXPECT_TRUE(Accepts("new34b"));
    const std::string log = zultest::ReadAll(CMULog::GetFilePath(MULOG_CHANNEL_MU).GetString());
    for (const char* pszSecret : {"old12a", "new34b", "third5c"})
        EXPECT_EQ(log.find(pszSecret), std::string::npos) << pszSecret;
}

// A forced change the user confirms still fails the login with string 38256;
// kept, the service's policy 1 logs the user out after it.
TEST_F(FrameMgrTradePasswordTest, AConfirmedForcedChangeFailsTheLoginAndThePolicyLogsOut)
{
    CMgrZK2* pTrade = GetMgrZK();
    ZKP_ACCOUNT_INFO account {};
    ZKPPutText(account.data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE, "PWD1");
    ZKPPutInt(account.data, ZKP_ACC_CHANGEPSW_OFFSET, 1);
    ASSERT_TRUE(pTrade->GetServiceTSObject(0)->AddAccount(&account));
    int nResult = -1;
    ChangeTo([&] { return static_cast<INT_PTR>(pTrade->CheckForcedPwdChange(0, &nResult)); }, "old12a", "new34b");
    EXPECT_EQ(nResult, 0);
    EXPECT_EQ(pTrade->GetLastError(), LoadResString(38256));
    ASSERT_EQ(m_run.m_boxes.size(), 1u);
    EXPECT_EQ(m_run.m_boxes[0], LoadResString(38255));
    EXPECT_TRUE(zultest::TakePosted(pTrade->GetSafeHwnd(), WM_ZK2_CHANGEPWD).empty());

    ChangeTo([&] { return static_cast<INT_PTR>(pTrade->ShowChangePwdDialog(0, TRUE, 0, TRUE)); }, "new34b", "third5c");
    EXPECT_TRUE(Accepts("third5c"));
    std::vector<MSG> posted = zultest::TakePosted(pTrade->GetSafeHwnd(), WM_ZK2_CHANGEPWD);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].wParam, 1u);
}
