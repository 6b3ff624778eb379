// 資券配額 and 警示/全額股 over the brokerage test service, reached through
// the shipped 帳務 tabs: the quotas of every stock the account holds or of
// the one typed (its code alone sent), another account showing none, the
// sort by a sortable header only; the warning stocks of any account with
// the symbol sent whole, shown again in a list made anew; and the cells'
// texts and sort keys against their rules.
#include "trade/editions/ViewRAVQueryQuota.h"
#include "trade/editions/ViewRAVWarnStock.h"

#include "outside/ZKProxy2/ZKRecordText.h"
#include "tests/trade/editions/OrderDeskFixture.h"
#include "tests/trade/queryviews/QueryListDriving.h"

#include <gtest/gtest.h>

namespace {

// Places of the two pages among the account tabs of the shipped layout, handed through ShowPage to
// ShowAccountsPage. A layout that reorders its tabs needs these changed with it.
const int kQuotaPlace = 8;
const int kWarnPlace = 9;

class ViewRAVQueryQuotaTest : public COrderDeskTest {
protected:
    // The trade login has connected the trading server's manager too.
    void SetUp() override
    {
        // The base fixture is set up first and torn down last. A failed assert here keeps the test
        // body from running, but TearDown still runs and puts the state back to 0.
        COrderDeskTest::SetUp();
        ASSERT_TRUE(SetServerConnState(2));
    }
    void TearDown() override
    {
        SetServerConnState(0);
        COrderDeskTest::TearDown();
    }
    // Builds a record whose margin and short halves carry the same quota, rate, flag and date, so
    // any difference between the two cells comes from the view's rules. Quota("500", "90", 0,
    // 18991231) gives 500 and 90 on both sides.
    static ZKP_QUOTA_REC Quota(const char* pszQuota, const char* pszRate, BYTE nFlag, int nDate)
    {
        ZKP_QUOTA_REC record {};
        ZKPPutText(record.data, ZKP_QUOTA_SYMBOL_OFFSET, ZKP_QUOTA_SYMBOL_SIZE, "2330.TW");
        for (int nOffset : { ZKP_QUOTA_MARGIN_OFFSET, ZKP_QUOTA_SHORT_OFFSET })
            ZKPPutText(record.data, nOffset, ZKP_QUOTA_VALUE_SIZE, pszQuota);
        for (int nOffset : { ZKP_QUOTA_MARGINRATE_OFFSET, ZKP_QUOTA_SHORTRATE_OFFSET })
            ZKPPutText(record.data, nOffset, ZKP_QUOTA_VALUE_SIZE, pszRate);
        // The flag is a raw byte, not text: with 1 the cells read 停資 and 停券 whatever the quota
        // says, with 0 the quota itself decides.
        record.data[ZKP_QUOTA_MARGINFLAG_OFFSET] = nFlag;
        record.data[ZKP_QUOTA_SHORTFLAG_OFFSET] = nFlag;
        // Dates are whole numbers in year, month, day order: 20261228 shows as 2026/12/28, and 0
        // shows as nothing.
        ZKPPutInt(record.data, ZKP_QUOTA_MARGINDATE_OFFSET, nDate);
        ZKPPutInt(record.data, ZKP_QUOTA_SHORTDATE_OFFSET, nDate);
        return record;
    }
    template <class TView>
    TView* ShowPage(int nPlace)
    {
        m_pTradeView = OpenShippedTradeView("ZulQuotaTabTest");
        return m_pTradeView != nullptr ? ShowAccountsPage<TView>(m_pTradeView, nPlace) : nullptr;
    }
    // The symbol typed and 查詢 pressed; the grid's rows once answered.
    int Ask(CViewTitleReport* pView, const char* pszSymbol)
    {
        pView->SetDlgItemText(STOCKHISTORY_SYMBOL_ID, pszSymbol);
        // Counted before the button is pressed. The wait below needs a request beyond this count
        // as well as nothing pending; the pending count alone could be 0 before the query has gone
        // out.
        const size_t nAsked = m_session.Sim().GetRequestCount();
        pView->SendMessage(WM_COMMAND, MAKEWPARAM(VIEWTITLE_QUERY_ID, BN_CLICKED), 0);
        // Running out of time is no failure here: the row count is returned as it stands, and the
        // caller's comparison reports it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        do {
            PumpUntilIdle();
            if (m_session.Sim().GetRequestCount() > nAsked && pView->GetPendingCount() == 0)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        } while (std::chrono::steady_clock::now() < deadline);
        return pView->GetReport()->GetRows()->GetCount();
    }
    // The service's last request of the page.
    CBrokerSimRequest Last(const char* pszPage)
    {
        // Each match overwrites the one before, so the newest request wins. If the page was not
        // asked for, a default request comes back.
        CBrokerSimRequest last;
        for (const CBrokerSimRequest& request : m_session.Sim().GetRequests())
            if (request.strPage == pszPage)
                last = request;
        return last;
    }
    // Rows count in the order shown, so row 0 is the new top row after a sort.
    static CString Cell(CViewTitleReport* pView, int nRow, int nItem) { return pView->GetCellText(nRow, nItem); }

    CMutView* m_pTradeView = nullptr;
};

}

TEST_F(ViewRAVQueryQuotaTest, AQuotasCellsAndSortKeysFollowTheirFlagsAndTexts)
{
    // The key is a number even where the cell is text: 500 sorts below 12,345, which a text
    // comparison would reverse. Unlimited is -1 and stopped is -2, so both fall below real quotas,
    // with stopped lowest.
    struct {
        const char* pszName;
        ZKP_QUOTA_REC record;
        const char* pszQuota;
        const char* pszShort;
        const char* pszRate;
        double dKey;
        const char* pszDate;
    } cases[] = {
        { "unlimited", Quota("999999", "60", 0, 20261228), "無限制", "無限制", "60%", -1, "2026/12/28" },
        { "stopped", Quota("999999", "60", 1, 20261228), "停資", "停券", "", -2, "2026/12/28" },
        { "a number, rate 0", Quota("12345", "0", 0, 0), "12,345", "12,345", "", 12345, "" },
        { "a date before 1900", Quota("500", "90", 0, 18991231), "500", "500", "90%", 500, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(CViewRAVQueryQuota::QuotaText(c.record, RAVQQ_MARGIN), c.pszQuota);
        EXPECT_EQ(CViewRAVQueryQuota::QuotaText(c.record, RAVQQ_SHORT), c.pszShort);
        EXPECT_EQ(CViewRAVQueryQuota::QuotaText(c.record, RAVQQ_MARGINRATE), c.pszRate);
        EXPECT_EQ(CViewRAVQueryQuota::QuotaText(c.record, RAVQQ_MARGINDATE), c.pszDate);
        EXPECT_EQ(CViewRAVQueryQuota::QuotaSortKey(c.record, RAVQQ_MARGIN).dValue, c.dKey);
    }
    EXPECT_EQ(CViewRAVQueryQuota::QuotaText(Quota("1", "1", 0, 0), RAVQQ_SHORTDATE), "");
    EXPECT_EQ(CViewRAVQueryQuota::QuotaSortKey(Quota("1", "1", 0, 0), RAVQQ_SHORTDATE).nKind, 0) << "no key";

    // The amount is rounded for the cell alone: 1234.6 reads 1235 while its sort key keeps 1234.6.
    // The days get a thousands separator, the amount does not.
    ZKP_CAVEATOR_REC entry {};
    ZKPPutDouble(entry.data, ZKP_CAV_AMOUNT_OFFSET, 1234.6);
    ZKPPutInt(entry.data, ZKP_CAV_DAYS_OFFSET, 12345);
    EXPECT_EQ(CViewRAVWarnStock::EntryText(entry, RAVWS_AMOUNT), "1235");
    EXPECT_EQ(CViewRAVWarnStock::EntryText(entry, RAVWS_DAYS), "12,345");
    EXPECT_EQ(CViewRAVWarnStock::EntrySortKey(entry, RAVWS_AMOUNT).dValue, 1234.6);
}

TEST_F(ViewRAVQueryQuotaTest, TheQuotasOfTheAccountsStocksOrOfOneShowUnderTheAccountAskedFor)
{
    auto* pView = ShowPage<CViewRAVQueryQuota>(kQuotaPlace);
    ASSERT_NE(pView, nullptr) << "資券配額 from the shipped layout";
    ASSERT_TRUE(pView->SelectAccountByID(kAccount, FALSE));
    ASSERT_EQ(Ask(pView, ""), 4) << "each stock of the book";
    EXPECT_EQ(Last("eQuota.aspx").Field("p0"), "");
    EXPECT_EQ(Cell(pView, 0, RAVQQ_SYMBOL), "2317 鴻海");
    EXPECT_EQ(Cell(pView, 0, RAVQQ_MARGIN), "無限制");
    EXPECT_EQ(Cell(pView, 0, RAVQQ_SHORTRATE), "90%");

    // Down by symbol; a click on a header that does not sort keeps it.
    SortQueryList(pView, RAVQQ_SYMBOL, FALSE);
    // 2317 led before the sort. Left(4) drops the stock's name that follows the code.
    EXPECT_EQ(Cell(pView, 0, RAVQQ_SYMBOL).Left(4), "2882");
    SortQueryList(pView, RAVQQ_SHORTDATE, FALSE);
    EXPECT_EQ(Cell(pView, 0, RAVQQ_SYMBOL).Left(4), "2882");
    pView->UpdateWindow();
    SaveWindowPng(m_pTradeView->GetSafeHwnd(), "trade/quota");

    ASSERT_EQ(Ask(pView, "2330"), 1);
    EXPECT_EQ(Last("eQuota.aspx").Field("p0"), "2330") << "the code alone";
    // The view completes the typed code to the full symbol for itself, while the request above
    // carried the short one.
    EXPECT_EQ(pView->GetQuerySymbol(), "2330.TW");
    EXPECT_EQ(Cell(pView, 0, RAVQQ_MARGINDATE), "2026/12/28");

    // The position is kept so that the same account can be chosen again. No query is sent in
    // between, so the one row that comes back is the answer the view kept for that account.
    const int nAsked = pView->GetAccountCombo()->GetCurSel();
    SelectHistoryAccount(pView, nAsked == 0 ? 1 : 0);
    EXPECT_EQ(pView->GetReport()->GetRows()->GetCount(), 0) << "another account";
    SelectHistoryAccount(pView, nAsked);
    EXPECT_EQ(pView->GetReport()->GetRows()->GetCount(), 1);
}

TEST_F(ViewRAVQueryQuotaTest, TheWarningStocksShowForAnyAccountAndAgainInAListMadeAnew)
{
    auto* pView = ShowPage<CViewRAVWarnStock>(kWarnPlace);
    ASSERT_NE(pView, nullptr) << "警示/全額股 from the shipped layout";
    EXPECT_EQ(pView->GetAccountCombo(), nullptr);
    ASSERT_EQ(Ask(pView, "2603.TW"), 2);
    EXPECT_EQ(Last("eCaveator.aspx").Field("p0"), "2603.TW") << "sent whole";
    EXPECT_EQ(Cell(pView, 0, RAVWS_SYMBOL), "2603 長榮");
    EXPECT_EQ(Cell(pView, 0, RAVWS_AMOUNT), "250000");
    EXPECT_EQ(Cell(pView, 1, RAVWS_DAYS), "12");
    SortQueryList(pView, RAVWS_AMOUNT, TRUE);
    EXPECT_EQ(Cell(pView, 0, RAVWS_AMOUNT), "180000");
    pView->UpdateWindow();
    SaveWindowPng(m_pTradeView->GetSafeHwnd(), "trade/warn-stock");

    auto* pAnew = new CViewRAVWarnStock;
    ASSERT_TRUE(pAnew->Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 1200, 500), m_pTradeView, 0xE901));
    // A view made by Create alone gets no initial update from a frame, so the message is sent by
    // hand. No query is pressed on this list.
    pAnew->SendMessage(WM_INITIALUPDATE);
    EXPECT_EQ(pAnew->GetShownCount(), 2) << "the trade view's last answer";
    pAnew->DestroyWindow();
}
