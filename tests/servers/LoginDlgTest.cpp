/*
 * Drives the login dialog through its modal loop, against a login server on this machine or
 * addresses that never answer. StartLogin sets the server list first, then a dialog gets its user
 * and password and the steps press its buttons. Results are read from the application settings,
 * the stored values, the connection state and the dialog's own log text. A failed login leaves the
 * dialog open, so those tests need a further step that cancels it.
 */
#include "servers/LoginDlg.h"

#include "base/TextUtil.h"
#include "html/AppSettings.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "LoginTestFixture.h"

#include <filesystem>

namespace {

// The host list and the address field take turns: with servers configured the list is visible,
// with none the field is.
const int kHostList = 6514;
const int kAutoLogin = 6515;
const int kLog = 6516;
const int kDirectIP = 6517;

class LoginDlgTest : public CLoginTestFixture {
protected:
    // The steps are played one after another. With an empty list nothing is pressed, and the
    // dialog has to close by itself.
    INT_PTR Run(CLoginDlg& dlg, std::vector<std::function<void(HWND)>> steps)
    {
        return RunModal([&] { return dlg.DoModal(); }, std::move(steps));
    }

    // The login-server addresses the log names, in order.
    static std::vector<std::string> TriedServers(const CString& strLog)
    {
        std::vector<std::string> servers;
        std::string log = strLog.GetString();
        // Each match takes 8 characters, the 7 of "10.0.0." and one digit, so the last number must
        // stay below 10. Repeats are kept, so an address logged twice would show up twice.
        for (size_t at = log.find("10.0.0."); at != std::string::npos; at = log.find("10.0.0.", at + 1))
            servers.push_back(log.substr(at, 8));
        return servers;
    }
};

} // namespace

TEST_F(LoginDlgTest, TheFirstLoginCreatesTheAccountAndAWrongPasswordLaterIsRefused)
{
    StartLogin({{"127.0.0.1/mussvr", true}});
    CLoginDlg first(&m_owner);
    first.m_strUserID = "alice";
    first.m_strPassword = "pw-one";
    EXPECT_EQ(Run(first, {[&](HWND hDlg) {
        EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(hDlg, kHostList)));
        EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(hDlg, kDirectIP)));
        EXPECT_TRUE(std::filesystem::exists(SaveWindowPng(hDlg, "login-dialog")));
        Command(hDlg, IDOK);
    }}),
        IDOK);
    CAppSettings* pSettings = GetAppSettings();
    EXPECT_STREQ(pSettings->GetSetName(), "alice");
    EXPECT_STREQ(pSettings->GetSetExchID(), MUS_SIM_EXCH_AUTH);
    EXPECT_STREQ(pSettings->GetSetUserIDFull(), "alice");
    EXPECT_FALSE(pSettings->GetSetKey().IsEmpty());
    EXPECT_EQ(MUSGetConnState(), CS_LOGIN);
    EXPECT_STREQ(Setting("LastServer"), "127.0.0.1");
    EXPECT_STREQ(Setting("LastPath"), "mussvr");

    // The quote feed is not started in these tests: its connection error box
    // after the login is no concern of the login's.
    m_boxes.clear();
    // The first login leaves the state at CS_LOGIN. It is put back here so that the second dialog
    // starts afresh and the CS_LOGOUT below reflects its own refusal.
    GetMgrMus()->Connect(FALSE, 1);
    GetMgrMus()->SetConnState(0);
    CLoginDlg second(&m_owner);
    second.m_strUserID = "alice";
    second.m_strPassword = "wrong";
    CString strLog;
    EXPECT_EQ(Run(second, {[&](HWND hDlg) { Command(hDlg, IDOK); },
                  [&](HWND hDlg) {
                      // The log has to be read before the cancel, which takes the window and its
                      // text away.
                      strLog = ItemText(hDlg, kLog);
                      Command(hDlg, IDCANCEL);
                  }}),
        IDCANCEL);
    EXPECT_NE(strLog.Find(LoadResString(37048)), -1) << strLog.GetString();
    EXPECT_EQ(MUSGetConnState(), CS_LOGOUT);
    EXPECT_TRUE(m_boxes.empty()) << (m_boxes.empty() ? "" : m_boxes.front().GetString());
}

// Every server answers 99 (none but this machine does): the one retry on the
// chosen server, then a question per backup, the last backup first.
TEST_F(LoginDlgTest, TwoPrimariesAndTwoBackupsThatNeverAnswerAreTriedOncePerAcceptedBackup)
{
    // The flag marks a primary server. Only primaries are offered in the host list, hence 2
    // entries for 4 servers.
    StartLogin({{"10.0.0.1/p1", true}, {"10.0.0.2/p2", true}, {"10.0.0.3/b1", false}, {"10.0.0.4/b2", false}});
    // One Yes for each backup; two boxes are expected, and a third question would make the count
    // below fail.
    m_answers = {IDYES, IDYES};
    CLoginDlg dlg(&m_owner);
    dlg.m_strUserID = "dave";
    dlg.m_strPassword = "pw";
    CString strLog;
    int nHosts = 0;
    EXPECT_EQ(Run(dlg, {[&](HWND hDlg) {
        nHosts = static_cast<int>(::SendMessage(::GetDlgItem(hDlg, kHostList), CB_GETCOUNT, 0, 0));
        Command(hDlg, IDOK);
    },
                  [&](HWND hDlg) {
                      strLog = ItemText(hDlg, kLog);
                      Command(hDlg, IDCANCEL);
                  }}),
        IDCANCEL);
    EXPECT_EQ(nHosts, 2);
    ASSERT_EQ(m_boxes.size(), 2u);
    EXPECT_STREQ(m_boxes[0], LoadResString(37090));
    EXPECT_EQ(TriedServers(strLog), (std::vector<std::string> {"10.0.0.1", "10.0.0.4", "10.0.0.3"}));
    EXPECT_EQ(MUSGetConnState(), CS_LOGOUT);
}

TEST_F(LoginDlgTest, ATypedAddressNeedsFourNumbersAndLogsInOnMussvr)
{
    StartLogin({});
    CLoginDlg dlg(&m_owner);
    dlg.m_strUserID = "erin";
    dlg.m_strPassword = "pw";
    EXPECT_EQ(Run(dlg, {[&](HWND hDlg) {
        EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(hDlg, kHostList)));
        // Three numbers only: the dialog shows a message and stays open, so the next step can
        // correct the address.
        SetItemText(hDlg, kDirectIP, "127.0.0");
        Command(hDlg, IDOK);
    },
                  [&](HWND hDlg) {
                      ASSERT_EQ(m_boxes.size(), 1u);
                      EXPECT_STREQ(m_boxes[0], LoadResString(37078));
                      // The blanks around the address are dropped, as the stored LastServer shows.
                      SetItemText(hDlg, kDirectIP, " 127.0.0.1 ");
                      Command(hDlg, IDOK);
                  }}),
        IDOK);
    // A typed address is no entry of the server list, so there is no active index.
    EXPECT_EQ(GetMgrMus()->GetActiveServerIndex(), -1);
    EXPECT_STREQ(Setting("LastServer"), "127.0.0.1");
    EXPECT_STREQ(Setting("LastPath"), "mussvr");
}

TEST_F(LoginDlgTest, WithAutomaticLoginAndAStoredPasswordItLogsInAsItOpens)
{
    StartLogin({{"localhost/mussvr", true}});
    // Must be set before the dialog runs, because the login is started while it opens.
    GetAppSettings()->SetAutoPro(1);
    CLoginDlg dlg(&m_owner);
    dlg.m_strUserID = "frank";
    dlg.m_strPassword = "pw-Auto-5";
    // No step presses OK, so IDOK can only come from the automatic login.
    EXPECT_EQ(Run(dlg, {}), IDOK);
    EXPECT_EQ(GetUserRegConfig()->LoadInt("Settings", "AutoPro", -1), 1);
    EXPECT_STREQ(GetAppSettings()->GetSetPassword(), "pw-Auto-5");
}

TEST_F(LoginDlgTest, OkWhileTheLoginRunsAbortsItAndTheLateAnswerIsIgnored)
{
    StartLogin({{"127.0.0.1/mussvr", true}});
    CLoginDlg dlg(&m_owner);
    dlg.m_strUserID = "grace";
    dlg.m_strPassword = "pw";
    // This flag and bAutoChecked start as the opposite of what is expected, so a step that never
    // ran makes the test fail.
    BOOL bLoggedInDuring = FALSE;
    CString strOk;
    BOOL bAutoChecked = TRUE;
    EXPECT_EQ(Run(dlg, {[&](HWND hDlg) {
        ::SendMessage(hDlg, WM_COMMAND, IDOK, 0);
        // The first OK returns with the login still under way, although MUSIsLogin is already
        // TRUE. That is why the second OK aborts instead of starting a new login, and why the
        // state must fall back to CS_LOGOUT.
        bLoggedInDuring = MUSIsLogin();
        ::SendMessage(hDlg, WM_COMMAND, IDOK, 0);
    },
                  [&](HWND hDlg) {
                      strOk = ItemText(hDlg, IDOK);
                      // The abort also leaves automatic login unchecked.
                      bAutoChecked = IsChecked(hDlg, kAutoLogin);
                      Command(hDlg, IDCANCEL);
                  }}),
        IDCANCEL);
    EXPECT_TRUE(bLoggedInDuring);
    EXPECT_FALSE(MUSIsLogin());
    EXPECT_EQ(MUSGetConnState(), CS_LOGOUT);
    EXPECT_STREQ(strOk, LoadResString(37074));
    EXPECT_FALSE(bAutoChecked);
    // An aborted login must not leave its user name in the application settings.
    EXPECT_STRNE(GetAppSettings()->GetSetName(), "grace");
}
