// The order detail dialog and the reply box's look-up over the brokerage
// test service's desk: a filled order's entry then its fill with the open
// quantities left, the summary header, a limit order's price in its
// market's decimals, the futures history by its date,
// the query and close buttons by their keys, an order without numbers that
// asks nothing, and a desk order's reply code and message read by name or,
// for a futures order, from the futures list.
#include "trade/views/ViewRAVDetailDlg.h"

#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muUtil/StrUtil.h"
#include "platform/core/PtrArray.h"
#include "platform/test/desktop/DialogRun.h"
#include "tests/trade/editions/OrderDeskFixture.h"
#include "trade/editions/RAVStockDetailRec.h"
#include "trade/editions/RAVTFXQueryDetailRec.h"
#include "trade/viewbase/MutReportCtrl.h"
#include "trade/views/ViewErrMsgBox.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <tuple>

namespace {

// Orders here make a full round trip: SentOrder sends one through the desk and returns it as the
// desk's own list reports it, and the tests open a dialog on a copy of that. The dialog fills its
// grid while messages are being handled, so WaitForRecords has to succeed before Caption reads a
// cell.
class OrderDetailDlgTest : public COrderDeskTest {
protected:
    // The order of today's list, as the order query view imports it.
    // A price of 0 sends a market order.
    COrder SentOrder(const char* pszAccount, int nProduct, char cSide, const char* pszSymbol, int nQuantity,
        double dPrice = 0)
    {
        COrder order;
        order.SetProductKind(nProduct);
        order.SetMarket(COrderUtil::Transform(nProduct));
        order.SetAccount(pszAccount);
        if (nProduct == 5)
            order.SetOrderKind(5);
        order.SetSide(cSide);
        order.SetSymbol(pszSymbol);
        order.SetQuantity(nQuantity);
        order.SetPriceType(dPrice == 0 ? 4 : 0);
        order.SetPrice(dPrice);
        order.SetTimeInForce('R');
        CPtrArray orders;
        // The array holds only a pointer to the local order, which therefore has to outlive the
        // SendOrder call.
        orders.Add(&order);
        int nCount = 0;
        EXPECT_TRUE(DealMgr()->SendOrder(orders, MUT_AUTH_NEW, &nCount, NULL)) << order.GetReplyText().GetString();
        CTSPtr<ITSObject> object = DealMgr()->GetTSObject();
        CTSPtr<ITSRequest> request;
        ZKP_ACCOUNT_INFO account {};
        EXPECT_TRUE(DealMgr()->BuildRequestAccInfo(object.Get(), &account, pszAccount, "9A95", '\0'));
        // The order handed back is built from the query's answer and not from the one sent, so it
        // carries what the desk filled in, such as the order number that the dialog tests need.
        COrder listed;
        // Product 5 is queried and imported through the futures calls and every other product
        // through the stock calls. The two record types differ, so request, result and import have
        // to come from the same branch.
        if (nProduct == 5) {
            ZKP_TFX_QUERY_INFO info;
            EXPECT_EQ(ZKPRequest_TFXQueryAll(object.Get(), &request, &info), 1);
            request->SetAccountInfo(&account);
            request->CallSync();
            CTSPtr<ITSResult> result;
            request->GetResult(&result);
            CTSPtr<ITSResultTFXQueryOrder> typed;
            EXPECT_EQ(ZKPResult_TFXQueryAll(result.Get(), &typed), 1);
            // Only record 0 is read and taken for the order just sent. That suits tests that send
            // a single order for the account; one that sends several would have to pick its
            // record.
            EXPECT_TRUE(listed.ImportQueryFutOptData(typed->GetRecord(0)));
        } else {
            ZKP_QUERY_INFO info;
            EXPECT_EQ(ZKPRequest_QueryAll(object.Get(), &request, &info), 1);
            request->SetAccountInfo(&account);
            request->CallSync();
            CTSPtr<ITSResult> result;
            request->GetResult(&result);
            CTSPtr<ITSResultQueryOrder> typed;
            EXPECT_EQ(ZKPResult_QueryAll(result.Get(), &typed), 1);
            EXPECT_TRUE(listed.ImportQueryResData(typed->GetRecord(0)));
        }
        // The same account text that the query above was built with is set by hand after the
        // import.
        listed.m_strAccountText3 = "9A95";
        return listed;
    }

    // Waits up to ten seconds until the grid has at least nRows records and the dialog is back in
    // state 0. The final test asks for the exact count, so with nRows 2 a third record ends the
    // wait but returns false.
    static bool WaitForRecords(CXTPReportControl* pReport, int nRows, CViewRAVDetailDlg& dialog)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while ((pReport->GetRecords()->GetCount() < nRows || dialog.GetState() != 0)
            && std::chrono::steady_clock::now() < deadline) {
            MSG msg;
            // Messages are dispatched during the wait because this loop holds the calling thread,
            // and its windows could not take in an answer otherwise.
            while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
                ::TranslateMessage(&msg);
                ::DispatchMessage(&msg);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return pReport->GetRecords()->GetCount() == nRows && dialog.GetState() == 0;
    }

    static CString Caption(CXTPReportControl* pReport, int nRow, int nItem)
    {
        CXTPReportRecordItem* pItem = pReport->GetRecords()->GetAt(nRow)->GetItem(nItem);
        // The column is looked up by item index and not by its position on screen, so the caption
        // is formatted for the column the item belongs to.
        return pItem->GetCaption(pReport->GetColumns()->Find(nItem));
    }
};

}

TEST_F(OrderDetailDlgTest, AFilledOrderShowsItsEntryThenItsFillUnderItsSummary)
{
    const COrder order = SentOrder(kAccount, 0, 'B', "2330.TW", 1000);
    ASSERT_FALSE(order.GetOrderNo().IsEmpty());
    // The dialog works on its own heap copy, so the local order stays as it was for the
    // comparisons below.
    CViewRAVDetailDlg dialog(0, new COrder(order), &m_host);
    zultest::CDialogRun run;
    run.Run([&] { return dialog.DoModal(); }, [&](HWND hDlg) {
        CXTPReportControl* pReport = dialog.GetReport();
        ASSERT_TRUE(WaitForRecords(pReport, 2, dialog));
        EXPECT_EQ(Caption(pReport, 0, RAVSD_ENTRY), CRAVStockDetailRec::EntryText(0));
        EXPECT_EQ(Caption(pReport, 1, RAVSD_ENTRY), CRAVStockDetailRec::EntryText(5));
        // The order was for 1000 shares and the cell shows lots of 1000, hence 1. The entry row
        // starts with 1 open, the fill matches 1, and the fill row is left with 0.
        EXPECT_EQ(Caption(pReport, 0, RAVSD_QTY), "1");
        EXPECT_EQ(Caption(pReport, 1, RAVSD_QTY), "--") << "the order's quantity on its first row only";
        EXPECT_EQ(Caption(pReport, 0, RAVSD_OPEN), "1");
        EXPECT_EQ(Caption(pReport, 1, RAVSD_MATCHED), "1");
        EXPECT_EQ(Caption(pReport, 1, RAVSD_OPEN), "0") << "nothing left open after the fill";
        EXPECT_EQ(Caption(pReport, 0, RAVSD_SYMBOL), "2330.TW");
        EXPECT_EQ(dialog.GetHeader().GetSide(), 'B');
        EXPECT_NE(dialog.GetHeader().GetLine(1).Find(order.GetOrderNo()), -1);
        EXPECT_NE(dialog.GetHeader().GetLine(2).Find("2330"), -1);
        EXPECT_EQ(dialog.GetHeader().GetLine(3), CStrUtil::LoadResourceString(37229)) << "a market order's price";
        EXPECT_EQ(dialog.GetFirstQuery(), 1);
        ::RedrawWindow(hDlg, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        SaveWindowPng(hDlg, "trade/order-detail");

        // The query button asks again, no longer as the first query.
        ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(1101, BN_CLICKED), 0);
        // SendMessage returns only after the button's handler has run, so the flag can be read at
        // once.
        EXPECT_EQ(dialog.GetFirstQuery(), 0);
        // The first answer's two rows could satisfy the count alone, so it is the state check that
        // makes this wait cover the second query.
        ASSERT_TRUE(WaitForRecords(pReport, 2, dialog));
        MSG alt {};
        alt.hwnd = hDlg;
        alt.message = WM_SYSKEYDOWN;
        alt.wParam = 'C';
        // The message is handed straight to the dialog without being posted. It also ends the
        // modal loop, as this test never presses the close button, and the wait above makes sure
        // the dialog is idle by then.
        EXPECT_TRUE(dialog.PreTranslateMessage(&alt)) << "Alt+C closes an idle dialog";
    });
    EXPECT_TRUE(run.m_boxes.empty());
}

TEST_F(OrderDetailDlgTest, ALimitOrdersPriceIsWrittenInItsMarketsDecimals)
{
    // The first 1000 is the quantity and the second the limit price. This order stays unfilled, so
    // its history is the entry row alone.
    const COrder order = SentOrder(kAccount, 0, 'B', "2330.TW", 1000, 1000);
    ASSERT_FALSE(order.GetOrderNo().IsEmpty());
    EXPECT_EQ(order.GetPriceDecimals(), 2) << "Taiwan prices go down to 0.01";
    CViewRAVDetailDlg dialog(0, new COrder(order), &m_host);
    zultest::CDialogRun run;
    run.Run([&] { return dialog.DoModal(); }, [&](HWND hDlg) {
        // A failed wait is recorded without leaving the lambda, so the close button below is still
        // pressed.
        EXPECT_TRUE(WaitForRecords(dialog.GetReport(), 1, dialog));
        // Two decimals turn the price 1000 into "1000.00", and the text from the resources follows
        // without a space.
        EXPECT_EQ(dialog.GetHeader().GetLine(3), "1000.00" + CStrUtil::LoadResourceString(59255));
        ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(1102, BN_CLICKED), 0);
    });
    EXPECT_TRUE(run.m_boxes.empty());
}

TEST_F(OrderDetailDlgTest, AFuturesOrdersHistoryLeadsWithItsSummary)
{
    // The contract is asked from the simulated market, because the near month depends on that
    // market's date and a fixed symbol would expire.
    const std::string fitx = m_session.Sim().Market().NearFuture("FITX");
    const COrder order = SentOrder("F9801234", 5, 'S', fitx.c_str(), 2);
    CViewRAVDetailDlg dialog(1, new COrder(order), &m_host);
    zultest::CDialogRun run;
    run.Run([&] { return dialog.DoModal(); }, [&](HWND hDlg) {
        CXTPReportControl* pReport = dialog.GetReport();
        // Futures histories have one row more than stock ones: row 0 is the summary, row 1 the
        // entry and row 2 the fill, so the indexes below are shifted by one against the stock
        // test.
        ASSERT_TRUE(WaitForRecords(pReport, 3, dialog)) << "the summary, the entry and the fill";
        EXPECT_EQ(Caption(pReport, 2, RAVTD_ENTRY), CRAVStockDetailRec::EntryText(5));
        EXPECT_EQ(Caption(pReport, 2, RAVTD_MATCHED), "2");
        EXPECT_NE(Caption(pReport, 2, RAVTD_MATCHPRICE), "--");
        EXPECT_EQ(Caption(pReport, 1, RAVTD_MATCHPRICE), "--");
        EXPECT_FALSE(pReport->GetColumns()->Find(RAVTD_ORDERNO)->IsVisible());
        EXPECT_EQ(dialog.GetHeader().GetSide(), 'S');
        ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(1102, BN_CLICKED), 0);
    });
}

TEST_F(OrderDetailDlgTest, AnOrderWithoutNumbersAsksNothingAndARowOfTheOrderItselfStandsForNoEntries)
{
    // No order number is set, so the dialog has nothing to ask for. It must open in state 0 with
    // its query button enabled and not wait for an answer.
    COrder order;
    order.m_nDeal = 1;
    order.SetSide('B');
    order.SetPrice(17000);
    order.m_nResult = 0;
    order.m_strMessage = "保證金不足";
    CViewRAVDetailDlg dialog(1, new COrder(order), &m_host);
    zultest::CDialogRun run;
    run.Run([&] { return dialog.DoModal(); }, [&](HWND hDlg) {
        EXPECT_EQ(dialog.GetState(), 0) << "nothing was sent";
        EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(hDlg, 1101)));
        ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(1102, BN_CLICKED), 0);
    });

    const ZKP_TFX_QUERYORDERDETAIL_RECORD record = CViewRAVDetailDlg::MakeOrderDetailRecord(order);
    // The order's result of 0 becomes error word 1 in the record, and side 'B' becomes the number
    // 1.
    EXPECT_EQ(ZKPGetInt(record.data, ZKP_TFD_ERROR_OFFSET), 1);
    EXPECT_EQ(ZKPGetInt(record.data, ZKP_TFD_SIDE_OFFSET), 1);
    // The same record is read twice with a different second argument. With 1 the status cell shows
    // the order's own message, with 0 it shows a fixed text from the resources.
    CRAVTFXQueryDetailRec own(&record, 1);
    EXPECT_EQ(own.GetItem(RAVTD_STATUS)->GetCaption(nullptr), "保證金不足") << "the order's own row shows its message";
    CRAVTFXQueryDetailRec entry(&record, 0);
    EXPECT_EQ(entry.GetItem(RAVTD_STATUS)->GetCaption(nullptr), CStrUtil::LoadResourceString(61115));
    EXPECT_EQ(own.GetDetailKind(), 1) << "a failed order's row keeps its error word";
}

TEST_F(OrderDetailDlgTest, AStockRowKeepsItsRecordsWordUnlessItsCallerGivesOne)
{
    ZKP_QUERYORDERDETAIL_RECORD record {};
    // Each case is the record's word, the caller's flag and the kind expected. A flag of 0 means
    // none was given, so word 1 with flag 0 stays 1, while word 0 with flag 3 becomes 3.
    for (const auto& [nWord, nFlag, nKept] : { std::tuple { 0, 0, 0 }, { 1, 0, 1 }, { 0, 3, 3 } }) {
        ZKPPutInt(record.data, ZKP_QD_FLAG_OFFSET, nWord);
        EXPECT_EQ(CRAVStockDetailRec(&record, nFlag).GetDetailKind(), nKept) << nWord << " " << nFlag;
    }
}

TEST_F(OrderDetailDlgTest, AStockRowOfWordZeroShowsNoQuantityLeftAndItsTimeToTheMillisecond)
{
    struct {
        int nWord;
        int nDate;
        int nMillis;
        const char* open;
        const char* time;
    } cases[] = {
        { 1, 20270105, 7, "4", "2027/01/05 09:30:05.007" },
        { 0, 20270105, 123, "--", "2027/01/05 09:30:05.123" },
        { 1, 0, 0, "4", "" },
    };
    // The open quantity is 4 in every case, yet word 0 shows "--" in its place. A date of 0 leaves
    // the whole time cell empty even though a time of day is set.
    for (const auto& c : cases) {
        ZKP_QUERYORDERDETAIL_RECORD record {};
        ZKPPutInt(record.data, ZKP_QD_FLAG_OFFSET, c.nWord);
        ZKPPutInt(record.data, ZKP_QD_QTYOPEN_OFFSET, 4);
        ZKPPutInt(record.data, ZKP_QD_DATE_OFFSET, c.nDate);
        // The time is packed as hours, minutes and seconds, so 93005 reads 09:30:05. Milliseconds
        // are padded to three digits, which makes 7 appear as ".007".
        ZKPPutInt(record.data, ZKP_QD_TIME_OFFSET, 93005);
        ZKPPutInt(record.data, ZKP_QD_MS_OFFSET, c.nMillis);
        CRAVStockDetailRec row(&record, 0);
        EXPECT_EQ(std::string(row.GetItem(RAVSD_OPEN)->GetCaption(nullptr)), c.open) << c.nWord;
        EXPECT_EQ(std::string(row.GetItem(RAVSD_TIME)->GetCaption(nullptr)), c.time) << c.nMillis;
    }
}

TEST_F(OrderDetailDlgTest, ACombinationOrdersSecondLegIsItsRowsChild)
{
    for (int nTradeType : { 7, 10, 0, 8 }) {
        ZKP_TFX_QUERYORDERDETAIL_RECORD record {};
        ZKPPutInt(record.data, ZKP_TFD_TRADETYPE_OFFSET, nTradeType);
        ZKPPutText(record.data, ZKP_TFD_SYMBOL_OFFSET, ZKP_TFD_SYMBOL_SIZE, "FITX202701.TF");
        ZKPPutText(record.data, ZKP_TFD_SYMBOL2_OFFSET, ZKP_TFD_SYMBOL_SIZE, "FITX202702.TF");
        ZKPPutInt(record.data, ZKP_TFD_QTYORDER_OFFSET, 3);
        CRAVTFXQueryDetailRec row(&record, 0);
        // Types 7 and 10 split the legs into a row and its child. The other two types tried keep
        // both symbols in one cell, joined by " - ", and have no child.
        const bool bCombination = nTradeType == 7 || nTradeType == 10;
        ASSERT_EQ(row.HasChildren() != FALSE, bCombination) << nTradeType;
        if (!bCombination) {
            EXPECT_EQ(std::string(row.GetItem(RAVTD_SYMBOL)->GetCaption(nullptr)), "FITX202701.TF - FITX202702.TF");
            continue;
        }
        EXPECT_EQ(std::string(row.GetItem(RAVTD_SYMBOL)->GetCaption(nullptr)), "FITX202701.TF");
        ASSERT_EQ(row.GetChilds()->GetCount(), 1);
        CXTPReportRecord* pLeg = row.GetChilds()->GetAt(0);
        // The leg has as many items as its parent, so the grid's columns find an item in both
        // rows.
        ASSERT_EQ(pLeg->GetItemCount(), RAVTD_ITEMS);
        EXPECT_EQ(std::string(pLeg->GetItem(RAVTD_SYMBOL)->GetCaption(nullptr)), "FITX202702.TF");
        // The record holds one order quantity, and the leg repeats it.
        EXPECT_EQ(std::string(pLeg->GetItem(RAVTD_QTY)->GetCaption(nullptr)), "3");
        EXPECT_FALSE(pLeg->HasChildren());
    }
}

TEST_F(OrderDetailDlgTest, TradeTypesAskAsTheServiceNamesThem)
{
    // The mapping is not one to one: 7 and 8 change places, 100 and 199 both become 199, and
    // values outside the known ones, such as 11 and -1, fall back to 99.
    const int cases[][2] = { { 0, 0 }, { 6, 6 }, { 7, 8 }, { 8, 7 }, { 9, 9 }, { 10, 10 }, { 100, 199 }, { 199, 199 },
        { 11, 99 }, { -1, 99 } };
    for (const auto& c : cases)
        EXPECT_EQ(CViewRAVDetailDlg::MapRequestTradeType(c[0]), c[1]) << c[0];
}

TEST_F(OrderDetailDlgTest, TheReplyBoxReadsADeskOrdersCodeAndMessageByName)
{
    const COrder order = SentOrder(kAccount, 0, 'B', "2330.TW", 1000);
    // The box takes a pointer to a non-const order, hence the cast.
    CViewErrMsgBox box(DealMgr()->GetActServiceTSID(), const_cast<COrder*>(&order), &m_host);
    CString strShown;
    zultest::CDialogRun run;
    run.Run([&] { return box.DoModal(); }, [&](HWND hDlg) {
        // The text is copied while the box is still open and compared after it has closed.
        strShown = box.GetShownText();
        SaveWindowPng(hDlg, "trade/order-error");
        ::SendMessage(::GetDlgItem(hDlg, IDOK), BM_CLICK, 0, 0);
    });
    EXPECT_EQ(strShown, CViewErrMsgBox::FormatPair("0", "完全成交"));
}

TEST_F(OrderDetailDlgTest, AFuturesOrdersReplyIsLookedUpInTheFuturesList)
{
    const std::string fitx = m_session.Sim().Market().NearFuture("FITX");
    COrder order = SentOrder("F9801234", 5, 'S', fitx.c_str(), 2);
    // The import must have marked this as a futures order, because that decides which list the box
    // searches.
    ASSERT_EQ(order.m_nDeal, 1);
    CViewErrMsgBox box(DealMgr()->GetActServiceTSID(), &order, &m_host);
    zultest::CDialogRun run;
    run.Run([&] { return box.DoModal(); }, [&](HWND hDlg) { ::SendMessage(::GetDlgItem(hDlg, IDOK), BM_CLICK, 0, 0); });
    // Code 0 is found with an empty message here, where the stock order above had a text for the
    // same code.
    EXPECT_EQ(box.GetShownText(), CViewErrMsgBox::FormatPair("0", "")) << "the desk's order, taken";
}
