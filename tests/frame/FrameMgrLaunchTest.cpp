#include "base/ModuleMgr.h"
#include "frame/FrameMgr.h"
#include "frame/MainFrame.h"
#include "frame/ShellCmdAction.h"
#include "frame/ShellCmdData.h"
#include "html/AppSettings.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muUtil/UrlEncoder.h"
#include "quotedata/StockMgr.h"
#include "servers/ServerModules.h"
#include "tests/frame/SimTradeService.h"
#include "tests/frame/StartedFrameMgr.h"
#include "platform/test/desktop/MessageSpy.h"
#include "trade/LoginTradeWebDlg.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

TEST(ShellCommandTest, ArgumentTextsParseByTheirSecondAndThirdFields)
{
    struct Case {
        const char* text;
        BOOL parsed;
        int action;
        const char* param;
    };
    const Case cases[] = {
        {"x,tick,2330,", TRUE, 9, "2330"},
        {"tick,2330,", FALSE, 0, ""},
        {"x,,tick,2330,", TRUE, 9, "2330"},
        {"X,TICK,2330", TRUE, 9, "2330"},
        {"x,k,2317,", TRUE, 10, "2317"},
        {"x,BaseInfo,2330,", TRUE, 11, "2330"},
        {"x,industry,2330,", TRUE, 12, "2330"},
        {"x,quote,2330,", FALSE, 0, ""},
        {"", FALSE, 0, ""},
    };
    for (const Case& c : cases) {
        CShellCmdData cmd;
        EXPECT_EQ(ParseShellCommand(c.text, &cmd), c.parsed) << c.text;
        EXPECT_EQ(cmd.m_nType, c.parsed ? 1 : 0) << c.text;
        EXPECT_EQ(cmd.m_nGroup, c.parsed ? 2 : 0) << c.text;
        EXPECT_EQ(cmd.m_nAction, c.action) << c.text;
        EXPECT_STREQ(cmd.m_strParam, c.param) << c.text;
    }
}

TEST(ShellCommandTest, AnActionNeedsItsGroupItsIdAWindowAndASymbol)
{
    CShellCmdData cmd;
    ASSERT_TRUE(ParseShellCommand("x,tick,2330", &cmd));
    CShellCmdData otherGroup = cmd;
    otherGroup.m_nGroup = 3;
    CShellCmdData otherAction = cmd;
    otherAction.m_nAction = 13;
    CShellCmdData noSymbol = cmd;
    noSymbol.m_strParam.Empty();
    for (CShellCmdData* pCmd : {&cmd, &otherGroup, &otherAction, &noSymbol, static_cast<CShellCmdData*>(NULL)})
        EXPECT_FALSE(CShellCmdAction::Instance()->Run(pCmd, NULL));
}

class FrameMgrLaunchTest : public CStartedFrameMgr {
public:
    void SetUp() override
    {
        CStartedFrameMgr::SetUp();
        ClearPendingShellCmd();
        SetServerConnState(0);
    }
    void TearDown() override
    {
        SetServerConnState(0);
        ClearPendingShellCmd();
        CStartedFrameMgr::TearDown();
    }

    // As another program sends it: exactly the text's bytes, no zero.
    void SendText(const std::string& text, size_t nBytes = std::string::npos)
    {
        COPYDATASTRUCT cds = {0, static_cast<DWORD>(std::min(nBytes, text.size())), const_cast<char*>(text.data())};
        m_pMgr->SendMessage(WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds));
        PumpUntilIdle();
    }

    // A brokerage command with its attributes, encoded as the program sends them.
    void SendLaunch(const char* pszWord, const char* pszAttrs)
    {
        CScopedModalResponder ok([this](const CModalRequest& request, INT_PTR* result) {
            m_boxes.push_back(request.text);
            *result = IDOK;
            return true;
        });
        SendText(std::string(pszWord) + "," + CUrlEncoder::Encode(pszAttrs).GetString());
    }

    static void LoginNotify(CMainFrame* pFrame, const char* pszText)
    {
        BYTE record[MUS_NOTIFY_RECORD_SIZE] = {};
        const int nCommand = 18;
        memcpy(record + MUS_NOTIFY_CMD_CODE_OFFSET, &nCommand, sizeof(nCommand));
        strcpy(reinterpret_cast<char*>(record + MUS_NOTIFY_CMD_TEXT_OFFSET), pszText);
        pFrame->SendMessage(WM_ZUL_LOGINNOTIFY, MUS_NOTIFY_COMMAND, reinterpret_cast<LPARAM>(record));
    }

    std::vector<CString> m_boxes;
};

// Logged out, the command waits; a newer one replaces it, the login runs
// it once and a logout drops it.
TEST_F(FrameMgrLaunchTest, AShellCommandWhileLoggedOutWaitsForTheLogin)
{
    ASSERT_TRUE(m_pMgr->CreateMainWindows(0, NULL));
    CMainFrame* pFrame = m_pMgr->GetMainFrameAt(0);
    ASSERT_NE(pFrame, nullptr);

    SendText("ShellCmd:x,tick,2330,");
    SendText("ShellCmd:x,k,2317,");
    EXPECT_EQ(GetPendingShellCmd().m_nAction, 10);
    EXPECT_STREQ(GetPendingShellCmd().m_strParam, "2317");
    LoginNotify(pFrame, "2");
    EXPECT_EQ(GetPendingShellCmd().m_nType, 0);

    // Bounded by cbData, not by a zero the sender never sent.
    SendText("ShellCmd:x,tick,2330XYZ", std::strlen("ShellCmd:x,tick,2330"));
    EXPECT_STREQ(GetPendingShellCmd().m_strParam, "2330");
    LoginNotify(pFrame, "0");
    EXPECT_EQ(GetPendingShellCmd().m_nType, 0);

    // Logged in, it runs at once and nothing waits.
    SetServerConnState(2);
    SendText("ShellCmd:x,tick,2330,");
    EXPECT_EQ(GetPendingShellCmd().m_nType, 0);
}

// Neither a launch word nor a shell command: the symbol box takes the text
// and runs it.
TEST_F(FrameMgrLaunchTest, AnyOtherTextGoesIntoTheFirstMainWindowsSymbolBox)
{
    ASSERT_TRUE(m_pMgr->CreateMainWindows(0, NULL));
    CMainFrame* pFrame = m_pMgr->GetMainFrameAt(0);
    CWnd* pEdit = pFrame->FindSymbolEdit(TRUE);
    ASSERT_NE(pEdit, nullptr);
    CMessageSpy spy(pFrame->GetSafeHwnd());
    for (const char* pszText : {"2330", "LOGINUDRA,a%3Du", "shellcmd:x,tick,2330"}) {
        spy.Clear();
        SendText(pszText);
        CString strText;
        pEdit->GetWindowText(strText);
        EXPECT_STREQ(strText, pszText);
        int nRuns = 0;
        for (const CSpiedMessage& m : spy.Messages())
            nRuns += m.message == WM_COMMAND && LOWORD(m.wParam) == 6479;
        EXPECT_EQ(nRuns, 1) << pszText;
    }
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(GetPendingShellCmd().m_nType, 0);
}

// The attributes come URL-encoded; a reload stores them and asks the trade
// side to reload its accounts (0 for "reloadUdra", 1 for "reloadUdra2").
TEST_F(FrameMgrLaunchTest, LaunchCommandsStoreTheirAttributesAndReloadTheTradeSide)
{
    ASSERT_TRUE(StockMgr()->Create(NULL, 0));
    CMessageSpy spy(StockMgr()->GetSafeHwnd());
    auto Reloads = [&spy] {
        std::vector<WPARAM> kinds;
        for (const CSpiedMessage& m : spy.Messages())
            if (m.message == 0x563)
                kinds.push_back(m.wParam);
        spy.Clear();
        return kinds;
    };
    CAppSettings* pSettings = GetAppSettings();
    SetServerConnState(2);
    SendLaunch("reloadUdra", "a=user-1&b=key-1&c=token-1");
    PumpUntilIdle();
    EXPECT_EQ(Reloads(), std::vector<WPARAM> {0});
    EXPECT_STREQ(pSettings->LaunchUser(), "user-1");
    EXPECT_STREQ(pSettings->LoginSecret(), "user-1");
    EXPECT_STREQ(pSettings->LaunchKey(), "key-1");
    EXPECT_STREQ(pSettings->LaunchToken(), "token-1");
    EXPECT_TRUE(pSettings->IsLaunched());
    EXPECT_EQ(m_boxes, std::vector<CString> {"reloadUdra"});
    SendLaunch("reloadUdra2", "c=token+2");
    PumpUntilIdle();
    EXPECT_EQ(Reloads(), std::vector<WPARAM> {1});
    EXPECT_STREQ(pSettings->LaunchToken(), "token+2");
    EXPECT_STREQ(pSettings->LaunchUser(), "user-1");

    // "reloginUdra" while connected reloads only for a new token, or the
    // same token with a new key, of the same user.
    struct Case {
        const char* attrs;
        bool reload;
    };
    const Case cases[] = {
        {"a=user-1&b=key-2&c=token+2", true},
        {"a=user-1&b=key-2&c=token-3", true},
        {"a=user-1&b=key-2&c=token-3", false},
        {"a=user-1&c=token-3", false},
        {"a=user-2&b=key-9&c=token-9", false},
        {"b=key-9&c=token-9", false},
        {"a=user-1&b=key-9", false},
    };
    for (const Case& c : cases) {
        SendLaunch("reloginUdra", c.attrs);
        PumpUntilIdle();
        EXPECT_EQ(Reloads().size(), c.reload ? 1u : 0u) << c.attrs;
    }
    EXPECT_STREQ(pSettings->LaunchKey(), "key-2");
    EXPECT_STREQ(pSettings->LaunchToken(), "token-3");
    StockMgr()->Fini();
}

// "loginUdra" keeps the whole text and hands the values to the web login
// waiting for them; "logoutUdra" forgets the text and logs out only the
// launch's own user.
TEST_F(FrameMgrLaunchTest, TheWebLoginGoesOnWithTheLaunchValuesAndALogoutNeedsTheSameUser)
{
    class CWaitingWebLogin : public CLoginTradeWebDlg {
    public:
        explicit CWaitingWebLogin(FrameMgrLaunchTest* pTest) : m_pTest(pTest) {}
        INT_PTR DoModal() override
        {
            CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, CRect(0, 0, 10, 10), NULL, 0);
            m_pTest->SendLaunch("loginUdra", "a=web-user&c=web-token");
            DestroyWindow();
            return IDOK;
        }
        FrameMgrLaunchTest* m_pTest;
    };
    CWaitingWebLogin dlg(this);
    m_pMgr->RunModal(&dlg);
    EXPECT_TRUE(dlg.HasLaunchLogin());
    EXPECT_STREQ(GetAppSettings()->LaunchUser(), "web-user");
    EXPECT_EQ(GetModuleMgr()->GetLaunchText(), "loginUdra," + CUrlEncoder::Encode("a=web-user&c=web-token"));

    // Without the web login waiting, nothing is applied.
    SendLaunch("loginUdra", "a=other-user");
    EXPECT_STREQ(GetAppSettings()->LaunchUser(), "web-user");

    SetServerConnState(2);
    SendLaunch("logoutUdra", "a=other-user");
    EXPECT_EQ(GetServerConnState(), 2);
    EXPECT_TRUE(GetModuleMgr()->GetLaunchText().IsEmpty());
    SendLaunch("logoutUdra", "a=web-user");
    EXPECT_EQ(GetServerConnState(), 0);
}

// A start by the brokerage program logs in with its values once the active
// trade service is known; logged in already, or without a service, nothing
// starts.
TEST_F(FrameMgrLaunchTest, TheStartUpLaunchLogsInForTheActiveTradeService)
{
    CMessageSpy spy(m_pMgr->GetSafeHwnd());
    auto Logins = [&spy] {
        int nLogins = 0;
        for (const CSpiedMessage& m : spy.Messages())
            nLogins += m.message == WM_COMMAND && LOWORD(m.wParam) == ID_ZUL_LOGIN;
        spy.Clear();
        return nLogins;
    };
    CScopedModalResponder cancel([](const CModalRequest&, INT_PTR* result) {
        *result = IDCANCEL;
        return true;
    });
    auto Launch = [this](const char* pszAttrs) {
        CString strAttrs = CUrlEncoder::Encode(pszAttrs);
        m_pMgr->SendMessage(WM_ZUL_LAUNCHCMD, 0, reinterpret_cast<LPARAM>(&strAttrs));
        PumpUntilIdle();
    };
    Launch("a=start-user&c=start-token");
    EXPECT_EQ(Logins(), 0);

    UseSimTradeService();
    if (HasFatalFailure())
        return;
    Launch("a=start-user&c=start-token");
    EXPECT_EQ(Logins(), 1);
    EXPECT_STREQ(GetAppSettings()->LaunchUser(), "start-user");
    EXPECT_STREQ(GetAppSettings()->LaunchToken(), "start-token");

    SetServerConnState(2);
    Launch("a=other-user");
    EXPECT_EQ(Logins(), 0);
    EXPECT_STREQ(GetAppSettings()->LaunchUser(), "start-user");
}

} // namespace
