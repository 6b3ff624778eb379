// The futures account's withdrawal and equity histories over the brokerage
// test service's ledger: each asked by itself once connected, a withdrawal
// listed as a row, an empty answer told to the user's query only, no rows
// without the asked account chosen, the equity of the day with the fees and
// taxes that moved it, both reached through the shipped layout's 期權帳務
// tabs, and asked again on a plain notice.
#include "trade/editions/ViewRAVFutOptTFXQueryHisRight.h"
#include "trade/editions/ViewRAVFutOptTFXQueryWithdraw.h"

#include "tests/trade/editions/OrderDeskFixture.h"
#include "tests/trade/queryviews/QueryListDriving.h"
#include "trade/records/FutOptFXHisRightRec.h"
#include "trade/records/FutOptTFXQueryWithdrawRec.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char kWithdrawals[] = "efQueryHisWithdraw.aspx";
const char kEquities[] = "efHisEquity.aspx";

class FutOptHistoryViewsTest : public COrderDeskTest {
protected:
    void TearDown() override
    {
        for (HWND hView : m_views)
            if (::IsWindow(hView))
                ::DestroyWindow(hView);
        COrderDeskTest::TearDown();
    }

    // The view made once the service is connected, and its own first
    // question of pszPage answered.
    template <class TView>
    TView* Make(const char* pszPage)
    {
        const size_t nAsked = Asked(pszPage);
        TView* pView = CreateView<TView>();
        m_views.push_back(pView->GetSafeHwnd());
        EXPECT_TRUE(WaitForAnswer(pView, pszPage, nAsked)) << "asked by itself";
        EXPECT_TRUE(pView->SelectAccountByID(kFutAccount, FALSE));
        return pView;
    }
    // Applies for nAmount NTD to the first bank account; the answer's code.
    int Withdraw(double dAmount)
    {
        CTSPtr<ITSObject> object = DealMgr()->GetTSObject();
        ZKP_TFX_QUERY_INFO2 banksInfo;
        CTSPtr<ITSRequest> request;
        EXPECT_EQ(ZKPRequest_TFXWithdrawBankAccount(object.Get(), &request, &banksInfo), 1);
        CTSPtr<ITSResult> result = Run(request);
        CTSPtr<ITSResultTFXWithdrawBankAccount> banks;
        EXPECT_EQ(ZKPResult_TFXWithdrawBankAccount(result.Get(), &banks), 1);
        ZKP_TFX_WithdrawParam param;
        memcpy(param.data, banks->GetRecord(0)->data, ZKP_TFWB_CURRENCY_OFFSET);
        ZKPPutDouble(param.data, ZKP_TFXW_AMOUNT_OFFSET, dAmount);
        ZKPPutText(param.data, ZKP_TFXW_CURRENCY_OFFSET, ZKP_TFXW_CURRENCY_SIZE, "NTD");
        param.data[ZKP_TFXW_SOURCE_OFFSET] = '5';
        EXPECT_EQ(ZKPRequest_TFXWithdraw(object.Get(), &request, &param), 1);
        return Run(request)->GetResultCode();
    }
    CTSPtr<ITSResult> Run(const CTSPtr<ITSRequest>& request)
    {
        ZKP_ACCOUNT_INFO account {};
        EXPECT_TRUE(DealMgr()->BuildRequestAccInfo(DealMgr()->GetTSObject().Get(), &account, kFutAccount, "9A95", '\0'));
        EXPECT_GE(request->SetAccountInfo(&account), 0);
        EXPECT_GE(request->CallSync(), 0);
        CTSPtr<ITSResult> result;
        EXPECT_TRUE(request->GetResult(&result));
        return result;
    }
    void Query(CViewTitleBase* pView)
    {
        QueryHistorySpan(pView, Today() - 7, Today());
    }
    int Today() { return std::atoi(m_session.Sim().Market().LocalTime("%Y%m%d").c_str()); }
    static CString Caption(CXTPReportControl* pReport, int nRow, int nItem)
    {
        return pReport->GetRecords()->GetAt(nRow)->GetItem(nItem)->GetCaption(nullptr);
    }
    size_t Asked(const char* pszPage)
    {
        size_t nAsked = 0;
        for (const CBrokerSimRequest& request : m_session.Sim().GetRequests())
            nAsked += request.strPage == pszPage ? 1 : 0;
        return nAsked;
    }
    // Pumps until the service was asked pszPage more than nAsked times and
    // the view holds no request, for at most ten seconds: a question the
    // view posts to itself leaves only as the messages are pumped.
    bool WaitForAnswer(CViewTitleBase* pView, const char* pszPage, size_t nAsked)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        do {
            PumpUntilIdle();
            if (Asked(pszPage) > nAsked && pView->GetPendingCount() == 0)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        } while (std::chrono::steady_clock::now() < deadline);
        return false;
    }
    bool QueryAndWait(CViewTitleBase* pView, const char* pszPage)
    {
        const size_t nAsked = Asked(pszPage);
        Query(pView);
        return WaitForAnswer(pView, pszPage, nAsked);
    }

    std::vector<HWND> m_views;
};

TEST_F(FutOptHistoryViewsTest, TheWithdrawalsOfTheAccountListARowEachAndAnEmptyAnswerIsTold)
{
    auto* pView = Make<CViewRAVFutOptTFXQueryWithdraw>(kWithdrawals);
    EXPECT_TRUE(CBrokerSimTradeSession::Boxes().empty()) << "its own question tells nothing";
    ASSERT_TRUE(QueryAndWait(pView, kWithdrawals));
    EXPECT_EQ(pView->GetReport()->GetRecords()->GetCount(), 0);
    ASSERT_EQ(CBrokerSimTradeSession::Boxes().size(), 1u) << "no withdrawal yet";
    EXPECT_NE(CBrokerSimTradeSession::Boxes()[0].find("查無資料"), std::string::npos);

    ASSERT_EQ(Withdraw(10000), 0);
    ASSERT_NE(Withdraw(1e12), 0) << "more than the account holds";
    CBrokerSimTradeSession::Boxes().clear();
    Query(pView);
    ASSERT_TRUE(WaitForRows(pView, 1));
    EXPECT_TRUE(CBrokerSimTradeSession::Boxes().empty());
    CXTPReportControl* pReport = pView->GetReport();
    EXPECT_EQ(Caption(pReport, 0, FXWD_COL_KIND), CString("出金"));
    EXPECT_EQ(Caption(pReport, 0, FXWD_COL_AMOUNT), CString("10,000.00"));
    EXPECT_EQ(Caption(pReport, 0, FXWD_COL_BANK), CString("8120012-00123456789012"));
    EXPECT_EQ(Caption(pReport, 0, FXWD_COL_BANKNAME), CString("台新銀行"));
    EXPECT_FALSE(pReport->GetColumns()->Find(FXWD_COL_SOURCE)->IsVisible()) << "the source is hidden at first";

    // Another account's answer is not shown under the one chosen.
    SelectHistoryAccount(pView, -1);
    EXPECT_EQ(pReport->GetRecords()->GetCount(), 0);
    SelectHistoryAccount(pView, 0);
    EXPECT_EQ(pReport->GetRecords()->GetCount(), 1);
}

TEST_F(FutOptHistoryViewsTest, TheShippedTabsShowTheDaysEquityUnaskedAndAPlainNoticeAsksAgain)
{
    // A fill of the day, its fee and tax booked.
    m_session.Sim().Book().FilledContract(kFutAccount, m_session.Sim().Market().NearFuture("FITX"), 'B', 1, 23000, 0,
        0, 50, 92);
    CMutView* pTradeView = OpenShippedTradeView("ZulFutOptHistoryTabTest");
    ASSERT_NE(pTradeView, nullptr);
    ASSERT_TRUE(pTradeView->SetGroupDoc(1));
    const int kFutOptAccountsTab = 5;
    ASSERT_NE(ShowAccountsPage<CViewRAVFutOptTFXQueryWithdraw>(pTradeView, 2, kFutOptAccountsTab), nullptr)
        << "出入金查詢";
    auto* pView = ShowAccountsPage<CViewRAVFutOptTFXQueryHisRight>(pTradeView, 5, kFutOptAccountsTab);
    ASSERT_NE(pView, nullptr) << "歷史權益";
    ASSERT_TRUE(WaitForRows(pView, 1)) << "no press of 查詢";
    CXTPReportControl* pReport = pView->GetReport();
    EXPECT_EQ(Caption(pReport, 0, FXHIS_COL_CURRENCY), CString("NTD"));
    EXPECT_EQ(Caption(pReport, 0, FXHIS_COL_FIRST_AMOUNT), CString("1,999,858")) << "帳戶餘額";
    EXPECT_EQ(Caption(pReport, 0, FXHIS_COL_FIRST_AMOUNT + 8), CString("50")) << "手續費";
    EXPECT_EQ(Caption(pReport, 0, FXHIS_COL_FIRST_AMOUNT + 9), CString("92")) << "交易稅";
    EXPECT_NE(pView->GetExportButton(), nullptr);
    pView->UpdateWindow();
    SaveWindowPng(pTradeView->GetSafeHwnd(), "trade/futopt-equity-history");

    // Inside the tab container no other view's broadcast reaches it; a
    // plain one asks again.
    ASSERT_TRUE(WaitForAnswer(pView, kEquities, 0));
    const size_t nAsked = Asked(kEquities);
    pView->SendMessage(VIEWTITLE_WM_ACCOUNT_CHANGED, reinterpret_cast<WPARAM>(m_hHost), QUERYLIST_FUTOPT_DATA);
    EXPECT_EQ(pView->GetPendingCount(), 0);
    pView->SendMessage(VIEWTITLE_WM_ACCOUNT_CHANGED, 0, 0);
    EXPECT_TRUE(WaitForAnswer(pView, kEquities, nAsked));
}

}
