// The query-server login panel against the simulated query server: the
// account's digits, the kept account, the answers' states and their
// messages, a foreign answer, Esc while waiting, and the password change.
#include "trade/reports/QueryLoginPanel.h"

#include "frame/MainFrame.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "outside/VEXProxy/VEXProxy.h"
#include "outside/muCommon/muCommon.h"
#include "platform/kernel/AppPaths.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/test/desktop/PostedMessages.h"

#include <string>
#include "platform/user/ModalResponder.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Seven digits, which is what a shorter number is filled up to: "123" gets four leading zeros.
const char kAccount[] = "0000123";

// The panel's host: counts the logins it is told of.
class CHostFrame : public CMainFrame {
public:
    int m_nQueryLogins = 0;

protected:
    // The message is counted and then still passed on, so the frame behaves as it does in the
    // program.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_QUERYLOGIN_SUCCEEDED)
            ++m_nQueryLogins;
        return CMainFrame::WindowProc(message, wParam, lParam);
    }
};

// Brings up what a query login needs, in order of dependence: a private home folder, the frame,
// the logged-in account server with two listed accounts, the panel, and the query server that
// answers to the panel's window. Message boxes are answered and recorded in m_boxes.
class QueryLoginPanelTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        // The home variable has to be changed before ZulResetAppPaths, so that paths looked up
        // from then on lie in the temporary folder.
        m_home = std::make_unique<zultest::CTempFolder>();
        const char* pszHome = getenv("ZUL_HOME");
        // An unset variable is remembered as an empty string, and TearDown turns that back into
        // unset.
        m_strOldHome = pszHome != nullptr ? pszHome : "";
        setenv("ZUL_HOME", m_home->Path().c_str(), 1);
        ZulResetAppPaths();
        m_pFrame = new CHostFrame;
        ASSERT_TRUE(m_pFrame->CreateMain(0, "Main"));
        ASSERT_TRUE(MUSInit(NULL, "zulKOR", "MUSProxy"));
        m_hLoginWnd = zultest::CreatePlainWindow();
        ASSERT_TRUE(MUSPInit(m_hLoginWnd, 1, "MUSProxy"));
        ASSERT_NE(MUSLogin(m_hLoginWnd, "user1", "login-pw", "127.0.0.1", "mussvr", "", ""), 0);
        // The login's answer arrives by message, so the queue is emptied before accounts are
        // added.
        PumpUntilIdle();
        MUS_TSINFO info {};
        strcpy(info.szID, "KOR");
        ASSERT_TRUE(MUSAddTS(&info));
        // One account is all digits and one has letters. "0000" is left out on purpose, so that a
        // test can send an account that is not listed.
        for (const char* pszID : { kAccount, "AB123" }) {
            MUS_ACCOUNTINFO account {};
            account.nType = MUS_ACC_STOCK;
            strcpy(account.szTradeID, pszID);
            ASSERT_TRUE(MUSAddTSAccount("KOR", &account));
        }
        ASSERT_TRUE(MUSSetTSStatus("KOR", 1));
        ASSERT_TRUE(m_panel.CreateEx(0, AfxRegisterWndClass(0), "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400),
            m_pFrame, 9708));
        ASSERT_TRUE(VEXInit(NULL, "", "zulKOR", "VEXProxy"));
        // The panel must exist by now, since its window handle is where the query server's notices
        // are sent.
        ASSERT_TRUE(VEXProxyInit(m_panel.GetSafeHwnd(), 1, "zulKOR", "VEXProxy"));
        m_panel.SetTitle("RPT");
        // The program's boxes go through the window layer, as start-up sets them.
        static const MU_WINDOW_CALLS s_calls = { [](HWND hOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType) {
            return ::MessageBox(hOwner, lpszText, lpszCaption, nType);
        }, NULL, NULL };
        muSetWindowCalls(&s_calls);
        // Each box is answered with OK at once; a real one would wait for a user and hang the
        // test. The lambda uses this fixture, so TearDown drops it before anything else.
        m_pResponder = std::make_unique<CScopedModalResponder>([this](const CModalRequest& request, INT_PTR* result) {
            m_boxes.push_back(request.text.GetString());
            *result = IDOK;
            return true;
        });
    }

    void TearDown() override
    {
        m_pResponder.reset();
        muSetWindowCalls(NULL);
        // The query server goes down before the account server, the reverse of SetUp.
        VEXProxyFini();
        VEXFini();
        MUSLogout(NULL);
        MUSPFini();
        MUSFiniData();
        MUSFini();
        ::DestroyWindow(m_hLoginWnd);
        m_panel.DestroyWindow();
        // The pointer is still null if SetUp stopped before the frame was made.
        if (m_pFrame != nullptr)
            m_pFrame->DestroyWindow();
        // The desktop's own folder comes back, as it set it.
        if (m_strOldHome.empty())
            unsetenv("ZUL_HOME");
        else
            setenv("ZUL_HOME", m_strOldHome.c_str(), 1);
        // The paths are reset only after the variable is restored, and the temporary folder is
        // removed once nothing points to it.
        ZulResetAppPaths();
        m_home.reset();
        CLanguagePackDesktop::TearDown();
    }

    // The cast is unchecked, so the id must be that of an edit field on the panel.
    CEdit* Field(UINT nID) { return static_cast<CEdit*>(m_panel.GetDlgItem(nID)); }
    CString FieldText(UINT nID)
    {
        CString str;
        Field(nID)->GetWindowText(str);
        return str;
    }
    void Type(UINT nID, LPCSTR pszText) { Field(nID)->SetWindowText(pszText); }
    // Sends from the send button, as a click does, and lets the answer in.
    void Send()
    {
        // Focus moves to the button first, as with a real click. Tests that need another field
        // focused, or the answer held back, send the command themselves.
        m_panel.GetDlgItem(IDC_QUERYLOGIN_SEND)->SetFocus();
        m_panel.SendMessage(WM_COMMAND, IDC_QUERYLOGIN_SEND, 0);
        PumpUntilIdle();
    }
    std::string String(UINT nID)
    {
        CString str;
        str.LoadString(nID);
        return str.GetString();
    }
    // Joins account and password with a slash, so one comparison covers both; "/" means that
    // nothing is kept.
    CString KeptAccount()
    {
        CString strAccount, strPassword;
        m_pFrame->GetQueryAccount(strAccount, strPassword);
        return strAccount + "/" + strPassword;
    }

    std::unique_ptr<zultest::CTempFolder> m_home;
    std::string m_strOldHome;
    CHostFrame* m_pFrame = nullptr;
    HWND m_hLoginWnd = NULL;
    CQueryLoginPanel m_panel;
    std::unique_ptr<CScopedModalResponder> m_pResponder;
    std::vector<std::string> m_boxes;
};

} // namespace

TEST_F(QueryLoginPanelTest, DigitsMakeSevenAndAnAcceptedLoginIsKeptAndTold)
{
    EXPECT_FALSE(m_pFrame->IsQueryLoggedIn());
    // "123" is filled up to seven digits and "AB123" goes out as typed because it has letters.
    // "0000" stays as it is and is refused.
    struct Case {
        const char* pszTyped;
        const char* pszSent;
    } cases[] = { { "123", kAccount }, { "AB123", "AB123" }, { "0000", "0000" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszTyped);
        Type(IDC_QUERYLOGIN_ACCOUNT, c.pszTyped);
        Type(IDC_QUERYLOGIN_PASSWORD, "pw1");
        Send();
        EXPECT_EQ(FieldText(IDC_QUERYLOGIN_ACCOUNT), std::string(c.pszSent) == "0000" ? CString("0000") : CString(c.pszSent));
        EXPECT_FALSE(m_panel.IsPending());
        EXPECT_TRUE(m_panel.GetDlgItem(IDC_QUERYLOGIN_SEND)->IsWindowEnabled());
    }
    EXPECT_EQ(m_boxes, std::vector<std::string> { String(50300) }) << "0000 is no listed account";
    // The last accepted login replaces the one kept before it, so 0000123 is gone, and the refused
    // "0000" left no trace.
    EXPECT_EQ(KeptAccount(), "AB123/pw1");
    // Three sends, two of them accepted: the frame is told of successes only.
    EXPECT_EQ(m_pFrame->m_nQueryLogins, 2);
    EXPECT_TRUE(m_pFrame->IsQueryLoggedIn());

    // The recorded boxes are cleared before each step, so that the next comparison sees only its
    // own.
    m_boxes.clear();
    Type(IDC_QUERYLOGIN_ACCOUNT, kAccount);
    Type(IDC_QUERYLOGIN_PASSWORD, "wrong");
    Send();
    EXPECT_EQ(m_boxes, std::vector<std::string> { String(50301) });
    EXPECT_EQ(m_panel.GetCurrentField(), CQueryLoginPanel::PasswordField);
    EXPECT_EQ(KeptAccount(), "AB123/pw1") << "a refused login keeps the kept account";

    m_boxes.clear();
    Type(IDC_QUERYLOGIN_ACCOUNT, "AB123");
    // An empty password works here only because AB123 is the account kept at the moment.
    Type(IDC_QUERYLOGIN_PASSWORD, "");
    Send();
    EXPECT_TRUE(m_boxes.empty()) << "the kept account logs in again with its kept password";
    EXPECT_EQ(m_pFrame->m_nQueryLogins, 3);

    m_panel.SendMessage(WM_COMMAND, IDC_QUERYLOGIN_CLEAR, 0);
    EXPECT_FALSE(m_pFrame->IsQueryLoggedIn()) << "clearing the panel leaves the query login";
    EXPECT_EQ(KeptAccount(), "/");
}

TEST_F(QueryLoginPanelTest, AnotherAccountWithoutPasswordOnlyMovesOnAndAnEmptyOneIsRefused)
{
    // Nothing is kept yet and no password is typed, so no request goes out; the panel just moves
    // to the password field. No messages need pumping, as there is no answer to wait for.
    Type(IDC_QUERYLOGIN_ACCOUNT, kAccount);
    Field(IDC_QUERYLOGIN_ACCOUNT)->SetFocus();
    m_panel.SendMessage(WM_COMMAND, IDC_QUERYLOGIN_SEND, 0);
    EXPECT_FALSE(m_panel.IsPending());
    EXPECT_EQ(m_panel.GetCurrentField(), CQueryLoginPanel::PasswordField);

    // An empty account does bring a box, and the panel goes back to the account field.
    Type(IDC_QUERYLOGIN_ACCOUNT, "");
    Send();
    EXPECT_EQ(m_boxes, std::vector<std::string> { String(57605) });
    EXPECT_EQ(m_panel.GetCurrentField(), CQueryLoginPanel::AccountField);
}

TEST_F(QueryLoginPanelTest, AForeignAnswerChangesNothingAndEscWhileWaitingOnlyStopsWaiting)
{
    Type(IDC_QUERYLOGIN_ACCOUNT, kAccount);
    Type(IDC_QUERYLOGIN_PASSWORD, "pw1");
    m_panel.GetDlgItem(IDC_QUERYLOGIN_SEND)->SetFocus();
    m_panel.SendMessage(WM_COMMAND, IDC_QUERYLOGIN_SEND, 0);
    // The queue is not pumped after sending, so the answer is still waiting there. Taking it out
    // lets the test decide when the panel gets it.
    std::vector<MSG> answers = zultest::TakePosted(m_panel.GetSafeHwnd(), VEX_WM_NOTIFY);
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_TRUE(m_panel.IsPending());
    EXPECT_FALSE(m_panel.GetDlgItem(IDC_QUERYLOGIN_SEND)->IsWindowEnabled());

    // The panel knows its answer by the number in lParam; one higher belongs to no request of its
    // own, so it goes on waiting.
    m_panel.SendMessage(VEX_WM_NOTIFY, 0, answers[0].lParam + 1);
    EXPECT_TRUE(m_panel.IsPending());
    m_panel.SendMessage(WM_COMMAND, ID_QUERYLOGIN_ESCAPE, 0);
    EXPECT_FALSE(m_panel.IsPending());
    EXPECT_TRUE(m_panel.GetDlgItem(IDC_QUERYLOGIN_SEND)->IsWindowEnabled());
    // The true answer comes after Esc. The panel must not log in or show a box, yet it still has
    // to release the answer, which the failing lookup below confirms.
    m_panel.SendMessage(VEX_WM_NOTIFY, 0, answers[0].lParam);
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(KeptAccount(), "/") << "the answer given up is not taken";
    IVEXVerify* pVerify = NULL;
    EXPECT_FALSE(VEXGetInterfaceVerify(static_cast<unsigned long>(answers[0].lParam), &pVerify)) << "released";
}

TEST_F(QueryLoginPanelTest, APasswordChangeChecksTheConfirmationAndRenewsTheKeptPassword)
{
    // A normal login comes first, so that there is a kept password for the change to renew.
    Type(IDC_QUERYLOGIN_ACCOUNT, kAccount);
    Type(IDC_QUERYLOGIN_PASSWORD, "pw1");
    Send();
    ASSERT_EQ(KeptAccount(), "0000123/pw1");

    m_panel.SetMode(CQueryLoginPanel::ChangePassword);
    m_panel.SetTitle("RPT");
    EXPECT_TRUE(Field(IDC_QUERYLOGIN_CONFIRM)->IsWindowVisible());
    Type(IDC_QUERYLOGIN_ACCOUNT, kAccount);
    Type(IDC_QUERYLOGIN_PASSWORD, "pw1");
    // The two entries differ only in their twelfth character, beyond the ten that are sent. The
    // refusal shows that the full texts are compared before anything is cut.
    Type(IDC_QUERYLOGIN_NEWPASSWORD, "abcdefghijkL");
    Type(IDC_QUERYLOGIN_CONFIRM, "abcdefghijkM");
    Send();
    EXPECT_EQ(m_boxes, std::vector<std::string> { String(50277) });
    EXPECT_EQ(m_panel.GetCurrentField(), CQueryLoginPanel::ConfirmField);

    m_boxes.clear();
    // Only the confirmation is typed again, because the refusal leaves the other fields filled.
    Type(IDC_QUERYLOGIN_CONFIRM, "abcdefghijkL");
    Send();
    EXPECT_EQ(m_boxes, std::vector<std::string> { String(50309) });
    // The kept password is the shortened one, "abcdefghij", so it matches what the server was
    // given and not what was typed.
    EXPECT_EQ(KeptAccount(), "0000123/abcdefghij") << "a request carries the first ten characters";
}
