#include "trade/LoginTrade2Dlg.h"
#include "base/AppContext.h"

#include "../servers/FakeTSObject.h"
#include "../servers/LoginTestFixture.h"
#include "tests/app/TestApp.h"
#include "base/SecretStore.h"
#include "base/TextUtil.h"
#include "html/AppSettings.h"
#include "outside/MULog/MULog.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/ZKProxy2/ZKTSResultLogin.h"
#include "outside/muTrade/DealMgr.h"
#include "platform/kernel/AppPaths.h"
#include "platform/test/TempFolder.h"
#include "servers/MgrMus.h"
#include "servers/MgrZK2.h"
#include "trade/TradeLoginSettings.h"
#include "trade/TradeSvcMuc2.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

const int kRadioKind1 = 6519;
const int kEditKind1 = 6523;
const int kEditKind2 = 6524;
const int kBranch = 6532;
const int kPassword = 6534;
const int kStatus = 6535;
const int kKindLabel = 1141;
const int kSeparator = 1142;
const int kVersion0 = 1162;
const int kVersion1 = 1163;
const int kRemember = 1181;
const int kFutOptContinue = 1182;
const int kKeepPassword = 1183;
const int kSimulation = 1185;
const int kNotice = 236;
const int kNoticePlace = 1122;
const int kSettings = 6900;
const UINT kLoginServerMsg = 0x46E;

class CTestConfig : public CTSRefCounted<ITSConfig> {
public:
    int m_nKinds = 1;
    std::string m_branches;
    std::string m_tradeDefault;

    int GetLoginKinds() override { return m_nKinds; }
    BOOL GetValue(LPCTSTR lpszName, CString& strValue) override
    {
        strValue = std::strcmp(lpszName, "TradeDefault") == 0 ? m_tradeDefault.c_str() : "";
        return !strValue.IsEmpty();
    }
    BOOL GetLastServer(ZKP_LAST_SERVER*) override { return FALSE; }
    BOOL QueryText(ZKP_TEXT_RECORD*) override { return FALSE; }
    BOOL GetBrokerInfo(ZKP_BRANCH_RECORD* pRecord) override
    {
        *pRecord = {};
        std::strcpy(pRecord->szCode, "SIM");
        std::strcpy(pRecord->szName, "模擬券商");
        return TRUE;
    }
    int GetBranchCount() override { return m_branches.empty() ? 0 : 1; }
    BOOL GetBranch(int nIndex, ZKP_BRANCH_RECORD* pRecord) override
    {
        *pRecord = {};
        if (nIndex != 0 || m_branches.empty())
            return FALSE;
        std::strcpy(pRecord->szCode, m_branches.c_str());
        std::strcpy(pRecord->szName, "總公司");
        return TRUE;
    }
};

// The trade login answered in the manager's place: success, or a refusal
// with the login code and error the trading server would give.
class CTestLoginDlg : public CLoginTrade2Dlg {
public:
    using CLoginTrade2Dlg::CLoginTrade2Dlg;
    int m_nCalls = 0;
    int m_nRefuseCode = 0;
    CTradeLoginValues m_sent;

protected:
    BOOL RunTradeLogin() override
    {
        ++m_nCalls;
        m_sent = GetMgrZK()->GetLoginSettings().m_values;
        if (m_nRefuseCode == 0)
            return TRUE;
        CTSPtr<CZKTSResultLogin> pAnswer = CTSPtr<CZKTSResultLogin>::Adopt(new CZKTSResultLogin);
        pAnswer->SetRefused(m_nRefuseCode, "E101", "密碼錯誤");
        return GetMgrZK()->HandleConnResult(0, pAnswer.Get(), TRUE, this, TRUE);
    }
};

CRect ClientRectOf(HWND hDlg, int nID)
{
    CRect rc;
    ::GetWindowRect(::GetDlgItem(hDlg, nID), &rc);
    ::ScreenToClient(hDlg, reinterpret_cast<POINT*>(&rc.left));
    ::ScreenToClient(hDlg, reinterpret_cast<POINT*>(&rc.right));
    return rc;
}

class LoginTrade2DlgTest : public CLoginTestFixture {
protected:
    void SetUp() override
    {
        CLoginTestFixture::SetUp();
        auto* pService = new CTradeSvcMuc2("SIMBROKER", "模擬券商");
        m_pObject = CTSPtr<CFakeTSObject>::Adopt(new CFakeTSObject);
        pService->SetTSObject(m_pObject.Get());
        GetMgrZK()->AddService(pService);
        GetMgrZK()->GetLoginSettings() = CTradeLoginSettings();
        // A test account runs no trade query after the login.
        GetAppSettings()->SetTestAccount(TRUE);
        m_pConfig = CTSPtr<CTestConfig>::Adopt(new CTestConfig);
    }
    void TearDown() override
    {
        GetMgrZK()->TermPre();
        CLoginTestFixture::TearDown();
    }

    INT_PTR Run(CTestLoginDlg& dlg, std::vector<std::function<void(HWND)>> steps)
    {
        dlg.SetTradeInfo(0, m_pConfig.Get());
        return RunModal([&] { return dlg.DoModal(); }, std::move(steps));
    }

    // OK pressed and handled before the step goes on.
    static void Ok(HWND hDlg) { ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0); }

    CTSPtr<CFakeTSObject> m_pObject;
    CTSPtr<CTestConfig> m_pConfig;
};

TEST_F(LoginTrade2DlgTest, OneKindHidesTheRadiosAndADashedIdIsSavedSplitAndShownWholeAgainOnlyWhenRemembered)
{
    GetAppSettings()->GetSetName("quote-user");
    GetAppSettings()->GetSetPassword("quote-pw");
    // Remembered first, so that the second round shows a cleared box dropping a kept id.
    for (BOOL bRemember : {TRUE, FALSE}) {
        SCOPED_TRACE(bRemember ? "remembered" : "not remembered");
        GetMgrZK()->TradeConnState(0, 0, TRUE);
        CTestLoginDlg first(&m_owner);
        EXPECT_EQ(Run(first, {[&](HWND hDlg) {
            EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(hDlg, kRadioKind1)));
            EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(hDlg, kKindLabel)));
            SaveWindowPng(hDlg, "trade/login-trade");
            SetItemText(hDlg, kEditKind1, "A123456789-02");
            SetItemText(hDlg, kPassword, "secret-pw");
            Check(hDlg, kRemember, bRemember);
            Command(hDlg, IDOK);
        }}),
            IDOK);
        EXPECT_EQ(first.m_nCalls, 1);
        EXPECT_STREQ(first.m_sent.strPID, "A123456789");
        EXPECT_STREQ(first.m_sent.strSerial, "-02");
        EXPECT_STREQ(first.m_sent.strPassword, "secret-pw");
        EXPECT_EQ(GetMgrZK()->TradeConnState(0), 2);
        EXPECT_STREQ(GetAppSettings()->GetSetName(), "quote-user");
        EXPECT_STREQ(GetAppSettings()->GetSetPassword(), "quote-pw");
        // Without the keep flag the trade password stays in memory only.
        EXPECT_STREQ(CSecretStore::Fetch("TradePWD"), "");
        EXPECT_STREQ(Setting("TradePWD"), "");
        EXPECT_STREQ(Setting("TradePID"), bRemember ? "A123456789" : "");
        EXPECT_STREQ(Setting("LoginSerial"), bRemember ? "-02" : "");

        // The next start.
        GetMgrZK()->TradeConnState(0, 0, TRUE);
        GetMgrZK()->GetLoginSettings() = CTradeLoginSettings();
        GetMgrZK()->GetLoginSettings().Load();
        CTestLoginDlg again(&m_owner);
        CString strShown;
        BOOL bShownRemembered = !bRemember;
        Run(again, {[&](HWND hDlg) {
            strShown = ItemText(hDlg, kEditKind1);
            bShownRemembered = IsChecked(hDlg, kRemember);
            Command(hDlg, IDCANCEL);
        }});
        EXPECT_STREQ(strShown, bRemember ? "A123456789-02" : "");
        EXPECT_EQ(bShownRemembered, bRemember);
    }
}

TEST_F(LoginTrade2DlgTest, AKeptPasswordGoesToTheSecretsFileOnlyAndComesBackIntoTheEdit)
{
    CTestLoginDlg first(&m_owner);
    CString strStatus;
    Run(first, {[&](HWND hDlg) {
        SetItemText(hDlg, kEditKind1, "A123456789");
        SetItemText(hDlg, kPassword, "kept-pw");
        Check(hDlg, kKeepPassword, TRUE);
        Command(hDlg, IDOK);
    }});
    EXPECT_STREQ(CSecretStore::Fetch("TradePWD"), "kept-pw");
    EXPECT_STREQ(Setting("TradePWD"), "");

    GetMgrZK()->TradeConnState(0, 0, TRUE);
    GetMgrZK()->GetLoginSettings() = CTradeLoginSettings();
    GetMgrZK()->GetLoginSettings().Load();
    CTestLoginDlg again(&m_owner);
    CString strPassword;
    Run(again, {[&](HWND hDlg) {
        strPassword = ItemText(hDlg, kPassword);
        strStatus = ItemText(hDlg, kStatus);
        Command(hDlg, IDCANCEL);
    }});
    EXPECT_STREQ(strPassword, "kept-pw");
    EXPECT_EQ(std::string(strStatus).find("kept-pw"), std::string::npos);
}

TEST_F(LoginTrade2DlgTest, ABranchKindWithoutABranchSendsNothing)
{
    m_pConfig->m_nKinds = 2;
    CTestLoginDlg dlg(&m_owner);
    Run(dlg, {[&](HWND hDlg) {
        EXPECT_EQ(::SendMessage(::GetDlgItem(hDlg, kBranch), CB_GETCURSEL, 0, 0), CB_ERR);
        SetItemText(hDlg, kEditKind2, "9801234");
        SetItemText(hDlg, kPassword, "pw");
        Ok(hDlg);
        Command(hDlg, IDCANCEL);
    }});
    EXPECT_EQ(dlg.m_nCalls, 0);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_STREQ(m_boxes[0], LoadResString(37091));
}

TEST_F(LoginTrade2DlgTest, AWrongPasswordLeavesALineABoxAndAClearedEditAndCode17Cancels)
{
    CTestLoginDlg dlg(&m_owner);
    dlg.m_nRefuseCode = 1;
    CString strStatus;
    CString strPassword;
    Run(dlg, {[&](HWND hDlg) {
        SetItemText(hDlg, kEditKind1, "A123456789");
        SetItemText(hDlg, kPassword, "wrong-pw");
        Ok(hDlg);
        strStatus = ItemText(hDlg, kStatus);
        strPassword = ItemText(hDlg, kPassword);
        Command(hDlg, IDCANCEL);
    }});
    EXPECT_NE(std::string(strStatus).find("密碼錯誤(E101)"), std::string::npos);
    EXPECT_EQ(std::string(strStatus).find("wrong-pw"), std::string::npos);
    EXPECT_STREQ(strPassword, "");
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_STREQ(m_boxes[0], "密碼錯誤(E101)");
    EXPECT_EQ(GetMgrZK()->TradeConnState(0), 0);

    CTestLoginDlg update(&m_owner);
    update.m_nRefuseCode = ZKP_LOGIN_FORCEUPDATE;
    EXPECT_EQ(Run(update, {[&](HWND hDlg) {
        SetItemText(hDlg, kEditKind1, "A123456789");
        SetItemText(hDlg, kPassword, "pw");
        Command(hDlg, IDOK);
    }}),
        IDCANCEL);
}

TEST_F(LoginTrade2DlgTest, OkWhileConnectingStopsAndALaterLoginServerReplyIsIgnored)
{
    CTestLoginDlg dlg(&m_owner);
    LRESULT nReply = 0;
    Run(dlg, {[&](HWND hDlg) {
        SetItemText(hDlg, kEditKind1, "A123456789");
        SetItemText(hDlg, kPassword, "pw");
        GetMgrZK()->TradeConnState(0, 1, FALSE);
        Ok(hDlg);
        int nCode = 0;
        nReply = ::SendMessage(hDlg, kLoginServerMsg, 0, reinterpret_cast<LPARAM>(&nCode));
        Command(hDlg, IDCANCEL);
    }});
    EXPECT_EQ(dlg.m_nCalls, 0);
    EXPECT_EQ(nReply, 1);
    EXPECT_EQ(GetMgrZK()->TradeConnState(0), 0);
}

TEST_F(LoginTrade2DlgTest, TheLoginServersReplyDisconnectsOnAFailureAndEndsTheLoginOnSuccess)
{
    CTestLoginDlg dlg(&m_owner);
    CString strStatus;
    int nStateAfterFailure = -1;
    EXPECT_EQ(Run(dlg, {[&](HWND hDlg) {
        GetMgrZK()->TradeConnState(0, 1, FALSE);
        int nCode = 3;
        ::SendMessage(hDlg, kLoginServerMsg, 0, reinterpret_cast<LPARAM>(&nCode));
        strStatus = ItemText(hDlg, kStatus);
        nStateAfterFailure = GetMgrZK()->TradeConnState(0);
        EXPECT_TRUE(::IsWindow(hDlg)) << "the dialog stays for another try";
        nCode = 0;
        ::SendMessage(hDlg, kLoginServerMsg, 0, reinterpret_cast<LPARAM>(&nCode));
    }}),
        IDOK);
    CString strFailed;
    strFailed.LoadString(CMgrMus::GetLoginMsgID(3, NULL));
    EXPECT_NE(strStatus.Find(strFailed), -1) << strStatus.GetString();
    EXPECT_EQ(nStateAfterFailure, 0);
    EXPECT_EQ(GetMgrZK()->TradeConnState(0), 2) << "connected once the login server took it";
    EXPECT_EQ(dlg.m_nCalls, 0) << "no second trade login";
}

TEST_F(LoginTrade2DlgTest, TheSimulationModeDecidesTheBoxAndTheSimulationType)
{
    struct Case {
        int nMode;
        BOOL bCheck;
        BOOL bShown;
        int nType;
    } cases[] = {
        { 4, FALSE, FALSE, 1 },
        { 8, FALSE, FALSE, 2 },
        { 16, FALSE, TRUE, 0 },
        { 16, TRUE, TRUE, 2 },
        { 0, FALSE, FALSE, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nMode);
        m_pConfig->m_tradeDefault = "<TradeDefault EnableSim=\"" + std::to_string(c.nMode) + "\"/>";
        GetMgrZK()->TradeConnState(0, 0, TRUE);
        CTestLoginDlg dlg(&m_owner);
        BOOL bShown = FALSE;
        Run(dlg, {[&](HWND hDlg) {
            bShown = ::IsWindowVisible(::GetDlgItem(hDlg, kSimulation));
            EXPECT_EQ(IsChecked(hDlg, kSimulation), c.nMode == 8);
            if (c.bCheck)
                Check(hDlg, kSimulation, TRUE);
            SetItemText(hDlg, kEditKind1, "A123456789");
            SetItemText(hDlg, kPassword, "pw");
            Command(hDlg, IDOK);
        }});
        EXPECT_EQ(bShown, c.bShown);
        EXPECT_EQ(DealMgr()->IsTradeSimType(1), c.nType == 1);
        EXPECT_EQ(DealMgr()->IsTradeSimType(2), c.nType == 2);
    }
}

// The shipped local service over the real proxy and connector: the first
// login makes the identity (a branch account goes with its branch in front),
// the accounts land on the service's object, and the password stays out of
// the log and the registry.
TEST_F(LoginTrade2DlgTest, TheShippedServiceLogsInThroughTheTradingManager)
{
    zultest::CTempFolder logs;
    ASSERT_TRUE(MULogInit(logs.Path().c_str(), 0, MULOG_LEVEL_ERROR | MULOG_LEVEL_TRACE, FALSE, FALSE, 0));
    ASSERT_TRUE(ZKPInit(NULL, "ZKProxy2", 1));
    ASSERT_TRUE(GetMgrZK()->GetTracker().Init(m_owner.GetSafeHwnd(), 1));
    auto* pService = new CTradeSvcMuc2("SIMBROKER", "模擬券商");
    GetMgrZK()->AddService(pService);
    ASSERT_TRUE(pService->InitTSObject(GetMgrZK(), 0));
    CTSPtr<ITSConfig> pConfig;
    ASSERT_GE(pService->GetTSObject()->GetConfig(&pConfig), 0);
    CLoginTrade2Dlg dlg(&m_owner);
    dlg.SetTradeInfo(1, pConfig.Get());
    CString strBranch;
    EXPECT_EQ(RunModal([&] { return dlg.DoModal(); }, {[&](HWND hDlg) {
        // The service's login notice stands over its hidden placeholder.
        auto* pNotice = dynamic_cast<CHtmlMessageWnd*>(CWnd::FromHandlePermanent(::GetDlgItem(hDlg, kNotice)));
        ASSERT_NE(pNotice, nullptr);
        ASSERT_NE(pNotice->GetHtmlCtrl(), nullptr);
        EXPECT_NE(pNotice->GetHtmlCtrl()->GetHTML().Find("模擬撮合"), -1) << pNotice->GetHtmlCtrl()->GetHTML().GetString();
        EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(hDlg, kNoticePlace)));
        CRect rcNotice;
        pNotice->GetWindowRect(&rcNotice);
        EXPECT_GT(rcNotice.Width(), 0);
        EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(hDlg, kRadioKind1 + 1)));
        ::SendMessage(::GetDlgItem(hDlg, kRadioKind1), BM_CLICK, 0, 0);
        ::SendMessage(::GetDlgItem(hDlg, kRadioKind1 + 1), BM_CLICK, 0, 0);
        strBranch = ItemText(hDlg, kBranch);
        SetItemText(hDlg, kEditKind2, "9801234");
        SetItemText(hDlg, kPassword, "pw1234");
        Command(hDlg, IDOK);
    }}),
        IDOK);
    EXPECT_STREQ(strBranch, "總公司-9800");
    EXPECT_STREQ(GetMgrZK()->GetLoginSettings().m_values.strBranch, "9800");
    EXPECT_GT(pService->GetTSObject()->GetAccountCount(), 0);
    EXPECT_EQ(GetMgrZK()->TradeConnState(1), 2);
    GetMgrZK()->GetTracker().Fini();
    ZKPFini();
    std::string path = CMULog::GetFilePath(MULOG_CHANNEL_MU).GetString();
    MULogFini();
    std::string log = zultest::ReadAll(path);
    EXPECT_NE(log.find("98009801234 logged in"), std::string::npos);
    EXPECT_EQ(log.find("pw1234"), std::string::npos);
    EXPECT_STREQ(Setting("TradePWD"), "");
}

// Without a choice of version the check boxes take the version row's place
// and the rows under them close up; with it everything stays where the
// template puts it. Either way the dialog ends just under its buttons.
TEST_F(LoginTrade2DlgTest, TheVersionChoiceDecidesTheRowsAndTheDialogEndsUnderItsButtons)
{
    for (int nVersionSel : {0, 1}) {
        SCOPED_TRACE(nVersionSel);
        ::WritePrivateProfileString("App", "VersionSel", nVersionSel == 0 ? "0" : "1",
            ZulWritableRootWindows() + "\\mu.ini");
        m_app.reset();
        m_app = zultest::MakeApp();
        zultest::LoadAppLanguage(1);
        zultest::LoadAppVersionInfo();
        zultest::ReadAppIniSettings();
        ASSERT_EQ(GetAppContext()->GetVersionSel(), nVersionSel);
        GetMgrZK()->TradeConnState(0, 0, TRUE);
        CTestLoginDlg dlg(&m_owner);
        Run(dlg, {[&](HWND hDlg) {
            const CRect rcVersion = ClientRectOf(hDlg, kVersion0);
            const CRect rcRemember = ClientRectOf(hDlg, kRemember);
            const CRect rcKeep = ClientRectOf(hDlg, kKeepPassword);
            const CRect rcStatus = ClientRectOf(hDlg, kStatus);
            const CRect rcNotice = ClientRectOf(hDlg, kNotice);
            const CRect rcSettings = ClientRectOf(hDlg, kSettings);
            const CRect rcOK = ClientRectOf(hDlg, IDOK);
            const CRect rcCancel = ClientRectOf(hDlg, IDCANCEL);
            const int nLine = ClientRectOf(hDlg, kSeparator).CenterPoint().y;
            EXPECT_GT(rcVersion.top, ClientRectOf(hDlg, kPassword).bottom);
            EXPECT_EQ(rcKeep.top, rcRemember.top);
            EXPECT_GE(rcStatus.top, rcRemember.bottom);
            EXPECT_GE(rcNotice.top, rcStatus.bottom);
            EXPECT_GE(rcOK.top, rcNotice.bottom);
            EXPECT_EQ(rcOK.top, rcSettings.top);
            EXPECT_EQ(rcCancel.top, rcSettings.top);
            if (nVersionSel == 0) {
                SaveWindowPng(hDlg, "trade/login-trade-no-version");
                for (int nID : {kVersion0, kVersion1, kFutOptContinue})
                    EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(hDlg, nID))) << nID;
                EXPECT_EQ(rcRemember.top, rcVersion.top);
                EXPECT_EQ(rcKeep.left, rcRemember.right + 14);
                EXPECT_EQ(rcStatus.top, rcRemember.bottom + 6);
                EXPECT_EQ(rcNotice, ClientRectOf(hDlg, kNoticePlace));
                EXPECT_EQ(rcNotice.top, rcStatus.bottom + 6);
                EXPECT_EQ(rcOK.top, rcNotice.bottom + 6);
                EXPECT_EQ(rcOK.left, rcSettings.right + 14);
                EXPECT_EQ(rcCancel.left, rcOK.right + 14);
                // The separator falls between the check boxes and the status box.
                EXPECT_GT(nLine, rcRemember.bottom);
                EXPECT_LT(nLine, rcStatus.top);
            } else {
                for (int nID : {kVersion0, kVersion1, kFutOptContinue})
                    EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(hDlg, nID))) << nID;
                EXPECT_GT(nLine, rcVersion.bottom);
                EXPECT_LT(nLine, rcRemember.top);
                EXPECT_GT(rcOK.left, rcSettings.right + 14);
            }
            CRect rcDlg;
            ::GetWindowRect(hDlg, &rcDlg);
            CRect rcOKOnScreen;
            ::GetWindowRect(::GetDlgItem(hDlg, IDOK), &rcOKOnScreen);
            EXPECT_EQ(rcDlg.bottom, rcOKOnScreen.bottom + 12);
            Command(hDlg, IDCANCEL);
        }});
    }
}

} // namespace
