/*
 * Drives the re-login dialog from a modal responder while LoginOtherAccount runs. The responder is
 * called again for each dialog or message box the login opens, so it picks its reaction by what
 * the window contains and leaves its findings in locals of the test. These, the stored login
 * values, the connection state and the log are checked once the call returns. Padding of account
 * numbers is also tested alone, without a desktop.
 */
#include "base/TextUtil.h"
#include "outside/MULog/MULog.h"
#include "platform/mfc.h"
#include "platform/test/TempFolder.h"
#include "platform/user/ModalResponder.h"
#include "servers/MgrMsg.h"
#include "servers/MgrZK2.h"
#include "servers/ServerModules.h"
#include "tests/frame/SimTradeService.h"
#include "tests/frame/SimTradeDesktop.h"
#include "trade/LoginQueryTradeDlg.h"
#include "trade/RUVReLoginDlg.h"
#include "trade/TradeLoginSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The stand-in's service SIM1 with a securities and a futures branch.
class ReLoginTest : public CSimTradeDesktop {
protected:
    // One branch of each sort, so that a list mixing the two kinds would show as an extra item.
    std::string ServiceValues() const override { return "LoginKinds=6\nBranches=9A:北一:S;9F:期一:F\n"; }
    static std::vector<std::string> Items(HWND hCombo)
    {
        // CB_GETLBTEXT is given no buffer size, so an item has to fit into 128 bytes with its
        // terminator.
        std::vector<std::string> items;
        const int nCount = static_cast<int>(::SendMessage(hCombo, CB_GETCOUNT, 0, 0));
        for (int i = 0; i < nCount; ++i) {
            char szItem[128] = {};
            ::SendMessage(hCombo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(szItem));
            items.push_back(szItem);
        }
        return items;
    }
};

} // namespace

// Each kind lists its own branches; the account number is padded to seven
// digits, an empty password refused, and the service logs in again under
// the new account, which becomes the stored login.
TEST_F(ReLoginTest, TheServiceLogsInAgainUnderTheAccountTyped)
{
    std::vector<std::vector<std::string>> branches;
    std::vector<CString> boxes;
    std::string strShownAccount;
    int nReLogins = 0;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
        if (request.kind == ZUL_MODAL_MESSAGEBOX) {
            boxes.push_back(request.text);
            *result = IDOK;
            return true;
        }
        if (request.kind != ZUL_MODAL_DIALOG)
            return false;
        HWND hDlg = request.hwnd;
        if (::GetDlgItem(hDlg, IDC_LOGIN_QUERY_PROGRESS) != NULL) {
            // The clock moves by the shortest period a window timer can have, and the progress
            // dialog is left to go on.
            AdvanceClock(USER_TIMER_MINIMUM);
            return false;
        }
        // The counter rises only for a dialog with a branch list, since || stops at the first true
        // operand. The first such dialog is filled in below; a second one, or an unknown dialog,
        // is aborted so that the test can't go round in circles.
        if (::GetDlgItem(hDlg, IDC_RELOGIN_BRANCH) == NULL || nReLogins++ > 0) {
            *result = IDABORT;
            return true;
        }
        HWND hKind = ::GetDlgItem(hDlg, IDC_RELOGIN_KIND);
        HWND hBranch = ::GetDlgItem(hDlg, IDC_RELOGIN_BRANCH);
        // Read before anything is chosen, so this is the list of the kind shown first.
        // CB_SETCURSEL sends no CBN_SELCHANGE, hence the WM_COMMAND sent by hand after each
        // change.
        branches.push_back(Items(hBranch));
        ::SendMessage(hKind, CB_SETCURSEL, 1, 0);
        ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(IDC_RELOGIN_KIND, CBN_SELCHANGE), reinterpret_cast<LPARAM>(hKind));
        branches.push_back(Items(hBranch));
        ::SendMessage(hKind, CB_SETCURSEL, 0, 0);
        ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(IDC_RELOGIN_KIND, CBN_SELCHANGE), reinterpret_cast<LPARAM>(hKind));
        ::SetWindowText(::GetDlgItem(hDlg, IDC_RELOGIN_ACCOUNT), "123");
        ::SendMessage(hDlg, WM_COMMAND, IDOK, 0);
        ::SetWindowText(::GetDlgItem(hDlg, IDC_RELOGIN_PASSWORD), "pw1234");
        ::SendMessage(hDlg, WM_COMMAND, IDOK, 0);
        // The first IDOK had no password; its message box came back into this responder during
        // SendMessage and became boxes[0]. By now the second IDOK, with the password, has been
        // handled too.
        char szAccount[32] = {};
        ::GetWindowText(::GetDlgItem(hDlg, IDC_RELOGIN_ACCOUNT), szAccount, sizeof szAccount);
        strShownAccount = szAccount;
        return false;
    });
    EXPECT_TRUE(GetMgrZK()->LoginOtherAccount());
    EXPECT_EQ(branches, (std::vector<std::vector<std::string>> {{"北一-9A"}, {"期一-9F"}}));
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes[0], LoadResString(59388));
    EXPECT_EQ(strShownAccount, "0000123");
    const CTradeLoginValues& values = GetMgrZK()->GetLoginSettings().m_values;
    EXPECT_EQ(values.nMethod, 2);
    EXPECT_EQ(values.strBranch, "9A");
    EXPECT_EQ(values.strIVACNO, "0000123");
    // boxes[0] is the refused empty password, so a second box would tell why the login failed.
    EXPECT_EQ(GetMgrZK()->TradeConnState(0), 2) << (boxes.size() > 1 ? boxes[1].GetString() : "");
    // The password typed above must not appear in the log.
    const std::string log = zultest::ReadAll(CMULog::GetFilePath(MULOG_CHANNEL_MU).GetString());
    EXPECT_EQ(log.find("pw1234"), std::string::npos);
    // The message channels the login opened end with the service.
    GetMgrMsg()->RebindTradeService("SIM1", GetMgrZK()->GetSetTradeUID(0, CString()), TRUE);
}

TEST(ReLoginAccountTest, ShortAccountNumbersArePaddedToSevenDigits)
{
    // Only shorter numbers change: seven digits stay as they are, and nine are not cut.
    EXPECT_EQ(RUVReLoginDlg::PadAccount("123"), "0000123");
    EXPECT_EQ(RUVReLoginDlg::PadAccount("1234567"), "1234567");
    EXPECT_EQ(RUVReLoginDlg::PadAccount("123456789"), "123456789");
}
