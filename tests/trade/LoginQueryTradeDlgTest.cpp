// The post-login query: which accounts it asks the day's trades of, what it
// shows of a refusal, and when it ends itself.

#include "outside/ZKProxy2/ZKRecordText.h"
#include "platform/user/ModalResponder.h"
#include "tests/frame/SimTradeDesktop.h"
#include "trade/LoginQueryTradeDlg.h"

#include <gtest/gtest.h>

namespace {

// Counts the waits the dialog announces to its parent, and keeps the
// message the dialog shows before each.
class CWaitCounter : public CWnd {
public:
    int m_nBefore = 0;
    int m_nAfter = 0;
    CWnd* m_pDialog = nullptr;
    CString m_strMessage;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_ZUL_LOGINQUERYWAIT) {
            ++(wParam == 1 ? m_nBefore : m_nAfter);
            if (wParam == 1 && m_pDialog != nullptr)
                m_pDialog->GetDlgItem(IDC_LOGIN_QUERY_MESSAGE)->GetWindowText(m_strMessage);
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// SIM1 logged in as "MU08", whose accounts are a securities and a futures one.
class LoginQueryTradeDlgTest : public CSimTradeDesktop {
protected:
    void SetUp() override
    {
        CSimTradeDesktop::SetUp();
        if (HasFatalFailure())
            return;
        GetMgrZK()->GetSetTradeUID(0, "MU08");
        CTSPtr<ITSResultLogin> login = SimServerLogin(m_pObject.Get(), "MU08", "cert12");
        ASSERT_TRUE(login);
        ASSERT_TRUE(GetMgrZK()->HandleConnResult(0, login.Get(), TRUE, GetMgrZK(), TRUE));
        ASSERT_TRUE(m_counter.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    }
    void TearDown() override
    {
        ClearLoginQueryFilter();
        if (m_counter.GetSafeHwnd() != nullptr)
            m_counter.DestroyWindow();
        CSimTradeDesktop::TearDown();
    }

    // Runs the dialog to its end, the shown message kept.
    INT_PTR Run()
    {
        CLoginQueryTradeDlg dlg(&m_counter);
        m_counter.m_pDialog = &dlg;
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR*) {
            if (request.kind == ZUL_MODAL_DIALOG && ::GetDlgItem(request.hwnd, IDC_LOGIN_QUERY_PROGRESS) != NULL)
                AdvanceClock(USER_TIMER_MINIMUM);
            return false;
        });
        const INT_PTR nResult = dlg.DoModal();
        m_counter.m_pDialog = nullptr;
        return nResult;
    }

    CWaitCounter m_counter;
};

} // namespace

TEST_F(LoginQueryTradeDlgTest, TheLoggedInAccountsAreAskedOneAfterTheOtherAndTheLastRefusalShows)
{
    RUVUidInfo* pIdentity = GetRUVUidList()->Find("SIM1");
    ASSERT_NE(pIdentity, nullptr);
    ZKP_ACCOUNT_INFO hk {};
    ZKPPutInt(hk.data, ZKP_ACC_KIND_OFFSET, 3);
    ZKPPutText(hk.data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE, "HK0001");
    ASSERT_TRUE(pIdentity->AddAccount(hk));
    AddLoginQueryAccount("HK0001");

    EXPECT_EQ(Run(), LOGIN_QUERY_DONE);
    EXPECT_EQ(m_counter.m_nBefore, 2) << "the securities and futures accounts; the Hong Kong one is skipped";
    EXPECT_EQ(m_counter.m_nAfter, 2);
    // The securities account's trades are asked of the service's page; the
    // stand-in's service has no keys, so the request fails before it is sent.
    EXPECT_EQ(m_counter.m_strMessage.Left(5), "8000 ")
        << "the first failure shows while the second account is asked: " << m_counter.m_strMessage.GetString();
    EXPECT_TRUE(IsLoginQueryAccount("ANY")) << "the pass switches the filter off";
}

TEST_F(LoginQueryTradeDlgTest, AFilterWithoutAccountsAsksNothingAndEndsAtOnce)
{
    ClearLoginQueryFilter();
    EnableLoginQueryFilter();
    EXPECT_EQ(Run(), LOGIN_QUERY_DONE);
    EXPECT_EQ(m_counter.m_nBefore, 0);

    EnableLoginQueryFilter();
    RUVUidInfo* pIdentity = GetRUVUidList()->Find("SIM1");
    const ZKP_ACCOUNT_INFO* pFirst = pIdentity->FindAssoc(pIdentity->GetUID())->GetAccountAt(0);
    ASSERT_NE(pFirst, nullptr);
    AddLoginQueryAccount(ZKPGetText(pFirst->data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE));
    EXPECT_EQ(Run(), LOGIN_QUERY_DONE);
    EXPECT_EQ(m_counter.m_nBefore, 1) << "only the account the filter holds";
}
