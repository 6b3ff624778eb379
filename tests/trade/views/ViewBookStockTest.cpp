// The stock-transfer view: a deal's row in its fifteen columns, the shares
// moved out, in and net over given rows, and, over the brokerage test
// service's book from the shipped 帳務 tabs, the transfers of a span; a
// span that ends before it starts asks nothing.
#include "trade/views/ViewBookStock.h"

#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/Order.h"
#include "outside/muUtil/StrUtil.h"
#include "tests/trade/editions/OrderDeskFixture.h"
#include "tests/trade/queryviews/QueryListDriving.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Which page of the shipped accounts layout holds this view, as passed to ShowAccountsPage.
const int kBookStockPlace = 12;

// Deals given by the test: side, shares and the deal's value.
class CGivenTransfers : public CTSRefCounted<ITSResultQueryTrans> {
public:
    int GetCount() override { return static_cast<int>(m_records.size()); }
    const ZKP_QUERYTRANS_RECORD* GetRecord(int nIndex) override
    {
        // An unread record is still counted by GetCount but comes back as null, so whoever walks
        // the result has to check each pointer. The pointer leads into the vector and holds until
        // the next Add or AddUnread, which may move the records.
        return m_valid[nIndex] ? &m_records[nIndex] : nullptr;
    }
    void Add(int nSide, int nShares, double dValue = 0)
    {
        // Starts all zero, so a field not written below reads as 0. Symbol, date, order type and
        // price are the same for all deals; side, shares and value come from the caller.
        ZKP_QUERYTRANS_RECORD record {};
        ZKPPutText(record.data, ZKP_RTT_SYMBOL_OFFSET, ZKP_RTT_SYMBOL_SIZE, "2330.TW");
        ZKPPutInt(record.data, ZKP_RTT_DATE_OFFSET, 20261221);
        ZKPPutInt(record.data, ZKP_RTT_SIDE_OFFSET, nSide);
        ZKPPutInt(record.data, ZKP_RTT_ORDERTYPE_OFFSET, 1);
        ZKPPutInt(record.data, ZKP_RTT_QTY_OFFSET, nShares);
        double dPrice = 1012.5;
        // The record is a plain byte buffer, so doubles are copied in byte by byte instead of
        // being written through a pointer that might not be aligned.
        std::memcpy(record.data + ZKP_RTT_PRICE_OFFSET, &dPrice, sizeof dPrice);
        // Net, value, fee, tax, interest, margin, loan, collateral, deposit, lending fee.
        const double amounts[] = { -1234.5, dValue, 1443, 3037, 0, 0, 600000, 0, 412000, 7 };
        // The amounts lie one after the other, eight bytes each: the value, index 1, starts 8
        // bytes in and the loan, index 6, starts 48 bytes in.
        for (int i = 0; i < 10; ++i)
            std::memcpy(record.data + ZKP_RTT_AMOUNTS_OFFSET + 8 * i, &amounts[i], sizeof(double));
        m_records.push_back(record);
        m_valid.push_back(true);
    }
    // Adds a placeholder record along with its false mark, because the two vectors share one index
    // and must stay the same length.
    void AddUnread()
    {
        m_records.push_back(ZKP_QUERYTRANS_RECORD {});
        m_valid.push_back(false);
    }

private:
    std::vector<ZKP_QUERYTRANS_RECORD> m_records;
    std::vector<bool> m_valid;
};

class ViewBookStockTest : public COrderDeskTest {
protected:
    // Reads the figures at columns 1, 3 and 5 of the first summary row: shares moved out, moved
    // in, and net.
    static std::vector<CString> Summary(CViewBookStock* pView)
    {
        return { pView->GetSummary().GetItemText(0, 1), pView->GetSummary().GetItemText(0, 3),
            pView->GetSummary().GetItemText(0, 5) };
    }
    // Sets just the date. The time of day and the day of the week stay 0.
    static SYSTEMTIME Day(int nYear, int nMonth, int nDay)
    {
        SYSTEMTIME time {};
        time.wYear = static_cast<WORD>(nYear);
        time.wMonth = static_cast<WORD>(nMonth);
        time.wDay = static_cast<WORD>(nDay);
        return time;
    }
};

}

TEST_F(ViewBookStockTest, ADealsRowShowsItsFifteenColumns)
{
    auto* pView = CreateView<CViewBookStock>();
    CTSPtr<CGivenTransfers> transfers = CTSPtr<CGivenTransfers>::Adopt(new CGivenTransfers);
    // The value is past what a 32-bit integer holds, so a column that narrowed it would show a
    // wrong number.
    transfers->Add(2, 3000, 3037500000.0);
    transfers->AddUnread();
    pView->FillTransfers(*transfers.Get());
    CXTListCtrl* pList = pView->GetList();
    ASSERT_EQ(pList->GetItemCount(), 1) << "an unread record makes no row";
    // The date 20261221 gets its slashes, and the value stands before the net although the record
    // stores the net first. The net keeps two decimals and the price is not grouped. The last
    // column is the shares with a sign: side 2 moves them out, so 3000 becomes -3,000.
    const CString expected[] = { "2026/12/21", CStrUtil::LoadResourceString(48001), "2330.TW", "3,000", "1012.5", "3,037,500,000", "-1,234.50",
        "1,443", "3,037", "0", "600,000", "0", "412,000", "7", "-3,000" };
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(pList->GetItemText(0, i), expected[i]) << "column " << i;
    // The loop above would not notice a sixteenth column; this does.
    EXPECT_EQ(pList->GetHeaderCtrl()->GetItemCount(), 15);
    pView->DestroyWindow();
}

// Every cell shows whole: each column is as wide as its widest text, as the
// list's own font draws it, and its cell margins.
TEST_F(ViewBookStockTest, EveryColumnFitsItsWidestText)
{
    auto* pView = CreateView<CViewBookStock>();
    CTSPtr<CGivenTransfers> transfers = CTSPtr<CGivenTransfers>::Adopt(new CGivenTransfers);
    // The value's text grows from row to row, so the widest one comes last. A width taken from the
    // first row alone would be too small.
    for (const double dValue : { 0.0, 3037500000.0, 987654321098.0 })
        transfers->Add(1, 123456789, dValue);
    pView->FillTransfers(*transfers.Get());
    CXTListCtrl* pList = pView->GetList();
    ASSERT_EQ(pList->GetItemCount(), 3);
    CClientDC dc(pList);
    // A new device context has the system font selected. Without the list's font the measured
    // widths would not be those of the drawn cells.
    CFont* pOld = dc.SelectObject(pList->GetFont());
    for (int i = 0; i < pList->GetHeaderCtrl()->GetItemCount(); ++i)
        for (int r = 0; r < pList->GetItemCount(); ++r) {
            const CString strCell = pList->GetItemText(r, i);
            // Six pixels of margin on either side of the text.
            EXPECT_GE(pList->GetColumnWidth(i), dc.GetTextExtent(strCell).cx + 2 * 6) << "column " << i << ": " << strCell;
        }
    // The old font goes back in before the context is released, so the list's font is not left
    // selected in it.
    dc.SelectObject(pOld);
    pView->DestroyWindow();
}

TEST_F(ViewBookStockTest, TheSummaryCountsSharesMovedOutInAndTheirNet)
{
    auto* pView = CreateView<CViewBookStock>();
    // Side 1 adds to the shares moved in and side 2 to those moved out; net is in minus out. In
    // the third case 1000 + 0 come in and 3000 go out, which gives -2,000. The deal with zero
    // shares changes no total but still makes a row.
    struct {
        std::vector<std::pair<int, int>> deals;
        std::vector<CString> summary;
    } cases[] = {
        { {}, { "0", "0", "0" } },
        { { { 1, 1000 }, { 1, 2000 } }, { "0", "3,000", "3,000" } },
        { { { 1, 1000 }, { 2, 3000 }, { 1, 0 } }, { "3,000", "1,000", "-2,000" } },
        { { { 2, 1 } }, { "1", "0", "-1" } },
    };
    // One view is filled again for each case. The counts 0, 2, 3 and 1 therefore also show that a
    // fill replaces the earlier rows and totals instead of adding to them.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deals.size());
        CTSPtr<CGivenTransfers> transfers = CTSPtr<CGivenTransfers>::Adopt(new CGivenTransfers);
        for (const auto& [nSide, nShares] : c.deals)
            transfers->Add(nSide, nShares);
        pView->FillTransfers(*transfers.Get());
        EXPECT_EQ(pView->GetList()->GetItemCount(), static_cast<int>(c.deals.size()));
        EXPECT_EQ(Summary(pView), c.summary);
    }
    pView->DestroyWindow();
}

TEST_F(ViewBookStockTest, TheShippedTabListsTheBooksTransfersOfASpan)
{
    CMutView* pTradeView = OpenShippedTradeView("ZulBookStockTabTest");
    ASSERT_NE(pTradeView, nullptr);
    auto* pView = ShowAccountsPage<CViewBookStock>(pTradeView, kBookStockPlace);
    ASSERT_NE(pView, nullptr) << "集保異動查詢 from the shipped layout";
    CString strTitle;
    pView->GetDlgItem(VIEWTITLE_TITLE_ID)->GetWindowText(strTitle);
    EXPECT_EQ(strTitle, CStrUtil::LoadResourceString(37318));
    const SYSTEMTIME from = Day(2026, 12, 1);
    const SYSTEMTIME to = Day(2026, 12, 28);
    // TRUE sets the first day of the span and FALSE the last.
    ASSERT_TRUE(pView->SetQueryDate(TRUE, &from));
    ASSERT_TRUE(pView->SetQueryDate(FALSE, &to));
    // Sends the command a click on the query button would send. The rows are read straight after
    // it, so the query has to be finished when SendMessage returns.
    pView->SendMessage(WM_COMMAND, MAKEWPARAM(VIEWTITLE_QUERY_ID, BN_CLICKED), 0);
    CXTListCtrl* pList = pView->GetList();
    ASSERT_GT(pList->GetItemCount(), 0) << "the book's past fills";
    long long nIn = 0;
    long long nOut = 0;
    for (int i = 0; i < pList->GetItemCount(); ++i) {
        CString strMoved = pList->GetItemText(i, 14);
        // atoll stops at the first character that is not a digit, so "3,000" would be read as 3
        // with its comma left in.
        strMoved.Remove(',');
        // The sign tells the direction. Shares moved in add up in nIn; the rest add up in nOut,
        // which therefore ends at zero or below.
        const long long nMoved = std::atoll(strMoved);
        (nMoved > 0 ? nIn : nOut) += nMoved;
        EXPECT_EQ(pList->GetItemText(i, 0).Left(7), "2026/12");
    }
    // Takes the text by value, so removing the commas works on a copy.
    auto number = [](CString strText) {
        strText.Remove(',');
        return std::atoll(strText);
    };
    // The summary shows the shares moved out as a positive number while nOut is a negative sum:
    // rows totalling -3000 are shown as 3,000.
    EXPECT_EQ(number(pView->GetSummary().GetItemText(0, 1)), -nOut);
    EXPECT_EQ(number(pView->GetSummary().GetItemText(0, 3)), nIn);
    // nOut already has its minus sign, so the net is a plain sum.
    EXPECT_EQ(number(pView->GetSummary().GetItemText(0, 5)), nIn + nOut);
    EXPECT_TRUE(pView->GetDlgItem(VIEWTITLE_QUERY_ID)->IsWindowEnabled()) << "enabled again after the query";
    pView->UpdateWindow();
    SaveWindowPng(pTradeView->GetSafeHwnd(), "trade/book-stock");

    const int nRows = pList->GetItemCount();
    // The same two days the other way round. Each date is accepted by itself; it is Query that
    // refuses the span, with 0.
    ASSERT_TRUE(pView->SetQueryDate(TRUE, &to));
    ASSERT_TRUE(pView->SetQueryDate(FALSE, &from));
    EXPECT_EQ(pView->Query(), 0) << "a span that ends before it starts";
    EXPECT_EQ(pList->GetItemCount(), nRows) << "the rows stay";
    // A refused query must not leave the button disabled, or the user could not correct the dates
    // and ask again.
    EXPECT_TRUE(pView->GetDlgItem(VIEWTITLE_QUERY_ID)->IsWindowEnabled());
}
