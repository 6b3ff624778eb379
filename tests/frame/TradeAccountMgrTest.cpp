#include "base/TextUtil.h"
#include "outside/ZKProxy2/TSResultLogin.h"
#include "outside/ZKProxy2/TSUnknown.h"
#include "outside/MULog/MULog.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "platform/mfc.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/PostedMessages.h"
#include "platform/user/ModalResponder.h"
#include "servers/MgrMsg.h"
#include "servers/MgrZK2.h"
#include "servers/ServerModules.h"
#include "tests/frame/SimTradeService.h"
#include "tests/frame/SimTradeDesktop.h"
#include "trade/LoginQueryTradeDlg.h"
#include "trade/RUVUidList.h"
#include "trade/TradeAccountLoginDlg.h"
#include "trade/TradeAccountMgrDlg.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The stand-in's service SIM1 logged in as "MU01", whose first login made
// the accounts MU01A and MU01B with the same password.
class TradeAccountMgrTest : public CSimTradeDesktop {
protected:
    void SetUp() override
    {
        CSimTradeDesktop::SetUp();
        if (HasFatalFailure())
            return;
        GetMgrZK()->GetSetTradeUID(0, "MU01");
        CTSPtr<ITSResultLogin> login = SimServerLogin(m_pObject.Get(), "MU01", "cert12");
        ASSERT_TRUE(login);
        ASSERT_TRUE(GetMgrZK()->HandleConnResult(0, login.Get(), TRUE, GetMgrZK(), TRUE));
        zultest::TakePosted(GetMgrZK()->GetSafeHwnd(), WM_ZK2_CADIALOG);
        m_pIdentity = GetRUVUidList()->Find("SIM1");
        ASSERT_NE(m_pIdentity, nullptr);
    }

    // Opens the manager; each time it is idle the next step acts on it, and
    // the dialogs it opens are answered as a person would: the account
    // login submits by itself, the post-login notice ends by itself.
    void RunManager(std::vector<std::function<void(HWND)>> steps)
    {
        size_t nStep = 0;
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
            if (request.kind == ZUL_MODAL_MESSAGEBOX) {
                m_boxes.push_back(request.text);
                *result = (request.style & MB_TYPEMASK) == MB_YESNO ? IDYES : IDOK;
                return true;
            }
            if (request.kind != ZUL_MODAL_DIALOG)
                return false;
            if (::GetDlgItem(request.hwnd, IDC_ACCOUNT_MGR_LIST) != NULL) {
                if (nStep == steps.size()) {
                    *result = IDABORT;
                    return true;
                }
                steps[nStep++](request.hwnd);
            } else if (::GetDlgItem(request.hwnd, IDC_ACCOUNT_LOGIN_STATUS) != NULL) {
                ++m_nLoginDialogs;
                AdvanceClock(100);
                return false;
            } else if (::GetDlgItem(request.hwnd, IDC_LOGIN_QUERY_PROGRESS) != NULL) {
                ++m_nNotices;
                AdvanceClock(USER_TIMER_MINIMUM);
                return false;
            }
            ::PostMessage(request.hwnd, WM_NULL, 0, 0);
            return false;
        });
        EXPECT_TRUE(m_pMgr->ShowTradeAccountMgr("SIM1", NULL));
        EXPECT_EQ(nStep, steps.size());
    }

    static void Add(HWND hDlg, const char* pszUID, const char* pszPassword)
    {
        ::SetWindowText(::GetDlgItem(hDlg, IDC_ACCOUNT_MGR_UID), pszUID);
        ::SetWindowText(::GetDlgItem(hDlg, IDC_ACCOUNT_MGR_PASSWORD), pszPassword);
        Press(hDlg, IDC_ACCOUNT_MGR_ADD);
    }
    static void Press(HWND hDlg, int nID) { ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), 0); }
    static std::vector<std::string> Lines(HWND hDlg)
    {
        HWND hList = ::GetDlgItem(hDlg, IDC_ACCOUNT_MGR_LIST);
        std::vector<std::string> lines;
        const int nCount = static_cast<int>(::SendMessage(hList, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < nCount; ++i) {
            char szLine[128] = {};
            ::SendMessage(hList, LB_GETTEXT, i, reinterpret_cast<LPARAM>(szLine));
            lines.push_back(szLine);
        }
        return lines;
    }
    // Which of login, logout, delete, up and down are enabled.
    static std::string Buttons(HWND hDlg)
    {
        std::string str;
        for (int nID : {IDC_ACCOUNT_MGR_LOGIN, IDC_ACCOUNT_MGR_LOGOUT, IDC_ACCOUNT_MGR_DELETE, IDC_ACCOUNT_MGR_UP,
                 IDC_ACCOUNT_MGR_DOWN})
            str += ::IsWindowEnabled(::GetDlgItem(hDlg, nID)) ? '1' : '0';
        return str;
    }
    static std::string Current(HWND hDlg)
    {
        char szText[64] = {};
        ::GetWindowText(::GetDlgItem(hDlg, IDC_ACCOUNT_MGR_CURRENT), szText, sizeof szText);
        return szText;
    }
    static int Selected(HWND hDlg)
    {
        return static_cast<int>(::SendMessage(::GetDlgItem(hDlg, IDC_ACCOUNT_MGR_LIST), LB_GETCURSEL, 0, 0));
    }

    RUVUidInfo* m_pIdentity = nullptr;
    std::vector<CString> m_boxes;
    int m_nLoginDialogs = 0;
    int m_nNotices = 0;
};

} // namespace

// An added account logs in by itself and becomes the service's account in
// use; logging it out switches back to the main account, which is never
// listed; the order and a deletion reach the identity.
TEST_F(TradeAccountMgrTest, AddedAccountsLogInAndTheServiceFollowsTheAccountInUse)
{
    RunManager({
        [&](HWND hDlg) {
            EXPECT_TRUE(Lines(hDlg).empty());
            EXPECT_EQ(Buttons(hDlg), "00000");
            EXPECT_EQ(Current(hDlg), "MU01");
            Add(hDlg, "  mu01a ", "cert12");
        },
        [&](HWND hDlg) {
            EXPECT_EQ(Lines(hDlg), (std::vector<std::string> {"MU01A (已登入)"}));
            EXPECT_EQ(Buttons(hDlg), "01100");
            EXPECT_EQ(m_pIdentity->GetUID(), "MU01A");
            EXPECT_EQ(Current(hDlg), "MU01A");
            Add(hDlg, "MU01B", "cert12");
        },
        [&](HWND hDlg) {
            EXPECT_EQ(Lines(hDlg), (std::vector<std::string> {"MU01A (已登入)", "MU01B (已登入)"}));
            EXPECT_EQ(Selected(hDlg), 1);
            EXPECT_EQ(Buttons(hDlg), "01110");
            EXPECT_EQ(m_pIdentity->GetUID(), "MU01B");
            SaveWindowPng(hDlg, "trade/account-manager");
            Press(hDlg, IDC_ACCOUNT_MGR_LOGOUT);
        },
        [&](HWND hDlg) {
            EXPECT_EQ(Lines(hDlg), (std::vector<std::string> {"MU01A (已登入)", "MU01B (未登入)"}));
            EXPECT_EQ(Buttons(hDlg), "10110");
            EXPECT_EQ(m_pIdentity->GetUID(), "MU01") << "the account in use logged out";
            EXPECT_EQ(m_pIdentity->GetAssocLoginState("MU01B"), 0);
            Press(hDlg, IDC_ACCOUNT_MGR_UP);
        },
        [&](HWND hDlg) {
            EXPECT_EQ(Lines(hDlg), (std::vector<std::string> {"MU01B (未登入)", "MU01A (已登入)"}));
            EXPECT_EQ(Selected(hDlg), 0);
            EXPECT_EQ(Buttons(hDlg), "10101");
            Press(hDlg, IDC_ACCOUNT_MGR_UP);
            EXPECT_EQ(Lines(hDlg), (std::vector<std::string> {"MU01B (未登入)", "MU01A (已登入)"}));
            Press(hDlg, IDC_ACCOUNT_MGR_DELETE);
        },
        [&](HWND hDlg) {
            EXPECT_EQ(Lines(hDlg), (std::vector<std::string> {"MU01A (已登入)"}));
            EXPECT_EQ(m_pIdentity->FindAssoc("MU01B"), nullptr);
            EXPECT_EQ(m_pIdentity->GetUID(), "MU01");
            Add(hDlg, "MU01B", "cert12");
        },
        [&](HWND hDlg) {
            EXPECT_EQ(Lines(hDlg), (std::vector<std::string> {"MU01A (已登入)", "MU01B (已登入)"}))
                << "an account deleted after its logout is added again";
            EXPECT_EQ(m_pIdentity->GetUID(), "MU01B");
            Press(hDlg, IDC_ACCOUNT_MGR_DELETE);
        },
        [&](HWND hDlg) {
            EXPECT_EQ(Lines(hDlg), (std::vector<std::string> {"MU01A (已登入)"}));
            EXPECT_EQ(Selected(hDlg), 0);
            EXPECT_EQ(m_pIdentity->GetUID(), "MU01") << "deleting the account in use switches back";
            Press(hDlg, IDC_ACCOUNT_MGR_CLOSE);
        },
    });
    EXPECT_EQ(m_nLoginDialogs, 3);
    EXPECT_EQ(m_nNotices, 5) << "each switch shows the brokerage's post-login notice";
    const std::vector<CString> expected {LoadResString(59383), LoadResString(59383),
        LoadResString(59389) + "MU01\n" + LoadResString(59391), LoadResString(59385), LoadResString(59383),
        LoadResString(59386)};
    EXPECT_EQ(m_boxes, expected);
    // The message channels the switches bound end with the service.
    GetMgrMsg()->RebindTradeService("SIM1", "MU01", TRUE);
    const std::string log = zultest::ReadAll(CMULog::GetFilePath(MULOG_CHANNEL_MU).GetString());
    EXPECT_EQ(log.find("cert12"), std::string::npos);
}

// Refused entries never reach the login dialog: an empty account, an empty
// password, an account already logged in; a wrong password closes the
// self-submitting login dialog and lists nothing.
TEST_F(TradeAccountMgrTest, RefusedEntriesAndAFailedLoginLeaveTheListAlone)
{
    ASSERT_TRUE(GetMgrZK()->ConnectUID("SIM1", "MU01A", "cert12", TRUE, NULL));
    RunManager({
        [&](HWND hDlg) {
            EXPECT_EQ(Lines(hDlg), (std::vector<std::string> {"MU01A (已登入)"}));
            Add(hDlg, " ", "cert12");
            Add(hDlg, "MU01B", "");
            Add(hDlg, "mu01a", "cert12");
            Add(hDlg, "MU01B", "wrong1");
        },
        [&](HWND hDlg) {
            EXPECT_EQ(Lines(hDlg), (std::vector<std::string> {"MU01A (已登入)"}));
            EXPECT_EQ(m_pIdentity->GetUID(), "MU01");
            Press(hDlg, IDC_ACCOUNT_MGR_CLOSE);
        },
    });
    EXPECT_EQ(m_nLoginDialogs, 1);
    ASSERT_EQ(m_boxes.size(), 4u);
    EXPECT_EQ(m_boxes[0], LoadResString(59387));
    EXPECT_EQ(m_boxes[1], LoadResString(59388));
    EXPECT_EQ(m_boxes[2], LoadResString(59384));
    EXPECT_NE(m_boxes[3], LoadResString(59383)) << "the login's own refusal";
}
