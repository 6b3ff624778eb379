// The trade workspace's 整戶維持率 over the brokerage test service's credit
// terms: reached from the shipped 帳務 tabs, the account's figures over a
// row per credit position, the account filter over the kept answer, a
// row's 明細 opening the entries behind it; and the reading of the answer.
#include "trade/queryviews/edition/ViewRAVStockQueryCredit.h"

#include "brokersim/BrokerSimCredit.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muUtil/StrUtil.h"
#include "platform/test/desktop/DialogRun.h"
#include "tests/trade/editions/OrderDeskFixture.h"
#include "tests/trade/queryviews/QueryListDriving.h"
#include "trade/queryviews/edition/RAVStockQueryCreditDetailDlg.h"
#include "trade/queryviews/edition/RAVStockQueryCreditDetailRec.h"
#include "trade/queryviews/edition/RAVStockQueryCreditRec.h"
#include "trade/viewbase/MutReportCtrl.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The page's place given to ShowAccountsPage; it depends on the shipped tab order in the same way
// as the other pages opened from there.
const int kCreditPlace = 6;

// The view's list and the detail dialog's list are both read with the same Caption, since both are
// report controls with real records.
class ViewRAVStockQueryCreditTest : public COrderDeskTest {
protected:
    static CString Caption(CXTPReportControl* pReport, int nRow, int nItem) { return RecordCaption(pReport, nRow, nItem); }
    // Brings a child's screen rectangle into the view's client coordinates, so that the edges of
    // the summary, the grid and the marker control can be compared directly.
    static CRect ClientRectOf(CWnd* pView, CWnd* pChild)
    {
        CRect rc;
        pChild->GetWindowRect(&rc);
        pView->ScreenToClient(&rc);
        return rc;
    }
    // Stands in for a click on a row's 明細 button by sending the view the grid's notification, with
    // the button's id carried in pt.x. SendMessage returns only after the handler has, so while a
    // modal dialog is open this call does not come back.
    static void ClickDetail(CViewRAVStockQueryCredit* pView, int nRow)
    {
        XTP_NM_REPORTRECORDITEM item {};
        item.hdr.hwndFrom = pView->GetReport()->GetSafeHwnd();
        item.hdr.idFrom = VIEWREPORT_GRID_ID;
        item.hdr.code = static_cast<UINT>(NM_ITEMBUTTONCLICK);
        item.pRow = pView->GetReport()->GetRows()->GetAt(nRow);
        item.pt.x = RAVQC_DETAIL_BUTTON_ID;
        pView->SendMessage(WM_NOTIFY, VIEWREPORT_GRID_ID, reinterpret_cast<LPARAM>(&item));
    }
};

}

TEST(CreditPositionTest, TheAnswerIsReadByNameAndARowWithoutASymbolIsLeftOut)
{
    // The account's figures sit in GroupAll and the positions in GroupDetail. The values are mixed
    // on purpose: some read, some do not, one row has no symbol and one type code is out of range.
    const CString strAnswer = "<Data><GroupAll><Row Info0='152.5' Info1='1200000' Info2='300' Info3='x' Info4='7' /></GroupAll>"
                              "<GroupDetail><Row Qty='1000' StockID='2454.TW' Type='1' Retio='x' Price='1339.5' Market='T' />"
                              "<Row Qty='5' /><Row StockID='2882.TW' Type='17' Qty='many' TDate='20261221' /></GroupDetail></Data>";
    std::vector<CREDIT_POSITION> positions;
    ASSERT_TRUE(ReadCreditPositions(strAnswer, "GroupDetail", positions));
    ASSERT_EQ(positions.size(), 2u) << "no symbol: left out";
    EXPECT_EQ(positions[0].nQuantity, 1000);
    EXPECT_EQ(positions[0].nTypeCode, 1);
    EXPECT_DOUBLE_EQ(positions[0].dPrice, 1339.5);
    EXPECT_EQ(CreditRatioText(positions[0].dRatio), "0.00%") << "a ratio that does not read";
    // Type 17 becomes 0 and the row stays, whereas a missing symbol drops the whole row.
    EXPECT_EQ(positions[1].nTypeCode, 0) << "outside 1 to 16";
    EXPECT_EQ(positions[1].nQuantity, 0);
    EXPECT_EQ(positions[1].nTradeDate, 20261221);

    // The figures are not in the order of the attributes. Info0 and Info1 fill places 0 and 1,
    // Info3 goes to 2, place 3 stays blank, Info2 goes to 4 and Info4 to 5. That is why 300 is
    // expected at place 4.
    const std::vector<CString> summary = CViewRAVStockQueryCredit::ReadSummary(strAnswer);
    ASSERT_EQ(summary.size(), 6u);
    EXPECT_EQ(summary[0], "152.50%");
    EXPECT_EQ(summary[1], "1,200,000");
    EXPECT_EQ(summary[2], "0") << "Info3, which does not read";
    EXPECT_EQ(summary[3], "") << "never shown";
    EXPECT_EQ(summary[4], "300");
    EXPECT_EQ(summary[5], "7");

    EXPECT_TRUE(CViewRAVStockQueryCredit::ReadSummary("<Data><GroupAll /><GroupDetail /></Data>").empty())
        << "no row: no summary";
    // The group has to be there for the read to succeed, and broken text fails as well when no
    // group is named.
    EXPECT_FALSE(ReadCreditPositions("<Data><GroupAll /></Data>", "GroupDetail", positions)) << "a missing group";
    EXPECT_FALSE(ReadCreditPositions("<Data", nullptr, positions)) << "no XML";
}

TEST_F(ViewRAVStockQueryCreditTest, TheAccountsFiguresShowOverItsPositionsAndARowOpensItsEntries)
{
    CMutView* pTradeView = OpenShippedTradeView("ZulQueryCreditTabTest");
    ASSERT_NE(pTradeView, nullptr);
    auto* pView = ShowAccountsPage<CViewRAVStockQueryCredit>(pTradeView, kCreditPlace);
    ASSERT_NE(pView, nullptr) << "整戶維持率 from the shipped layout";
    EXPECT_EQ(pView->GetTodayCheck().GetCheck(), BST_CHECKED);
    EXPECT_EQ(pView->GetExportButton(), nullptr) << "nothing to export";
    // Taken before the query is sent; the same list must be visible once the answer is in and
    // hidden again when the account filter empties the page.
    EXPECT_FALSE(pView->GetSummaryList().IsWindowVisible()) << "no answer, no summary over the grid";
    CMutReportCtrl* pReport = pView->GetReport();
    // The query button's click is sent as its command message, which runs the view's own handler
    // without any mouse input.
    pView->SendMessage(WM_COMMAND, MAKEWPARAM(VIEWTITLE_QUERY_ID, BN_CLICKED), 0);
    // The book's financed 2454.TW and short-sold 2882.TW.
    ASSERT_TRUE(WaitForRows(pReport, 2));
    ASSERT_EQ(pView->GetSummary().size(), 6u);
    // The figures every credit page tells: the positions at the prices their
    // fills were booked at, valued at the last trade.
    const CBrokerSimCredit booked(m_session.Sim().Book().GetFills(kAccount), m_session.Sim().Market());
    CString strExpected;
    strExpected.Format("%.2f%%", booked.GetFigures().Ratio());
    EXPECT_EQ(pView->GetSummary()[0], strExpected);
    // Place 4 holds the figure that the answer carries as Info2, here compared with what is left
    // for short selling, rounded to a whole number.
    strExpected.Format("%.0f", booked.GetFigures().ShortLeft());
    EXPECT_EQ(pView->GetSummary()[4], COrderUtil::ConvertNumber(strExpected, -1)) << "融券可用額度";
    CXTListCtrl& summary = pView->GetSummaryList();
    // Six figures share two rows, three to a row. The blank fourth figure therefore falls at the
    // start of the second row, which is why its first cell is empty and the next label stands in
    // column 2.
    ASSERT_EQ(summary.GetItemCount(), 2);
    EXPECT_EQ(summary.GetItemText(0, 0), CStrUtil::LoadResourceString(61082));
    EXPECT_EQ(summary.GetItemText(1, 0), "") << "the second row starts empty";
    EXPECT_EQ(summary.GetItemText(1, 2), CStrUtil::LoadResourceString(61084));
    EXPECT_TRUE(summary.IsWindowVisible());
    // This control marks the top of the data area. Both layouts are measured from it: the summary
    // starts there when it is shown, and the grid does when it is not.
    const CRect rcEdge = ClientRectOf(pView, pView->GetDlgItem(RAVQUERYCREDIT_DATATOP_ID));
    const CRect rcSummary = ClientRectOf(pView, &summary);
    const CRect rcGrid = ClientRectOf(pView, pReport);
    EXPECT_EQ(rcSummary.top, rcEdge.top) << "the summary opens the data area";
    EXPECT_EQ(rcGrid.top, rcSummary.bottom) << "the grid right under it";
    EXPECT_GT(rcGrid.Height(), rcSummary.Height());
    // The short position is looked up by its symbol, since the order of the rows is not assumed;
    // -1 means it was not found.
    int nShort = -1;
    for (int nRow = 0; nRow < 2; ++nRow) {
        EXPECT_EQ(Caption(pReport, nRow, RAVQC_MARKET), CStrUtil::LoadResourceString(61262)) << "上市";
        EXPECT_NE(Caption(pReport, nRow, RAVQC_RATIO).Find('%'), -1);
        if (Caption(pReport, nRow, RAVQC_SYMBOL).Find("2882") != -1)
            nShort = nRow;
    }
    ASSERT_GE(nShort, 0);
    EXPECT_EQ(Caption(pReport, nShort, RAVQC_TYPE), CStrUtil::LoadResourceString(48002)) << "融券";
    EXPECT_EQ(Caption(pReport, nShort, RAVQC_QTY), "2,000");
    // Financed positions are skipped. The price of a short one is compared with row nShort, which
    // fits because the book holds a single short position.
    for (const CBrokerSimCredit::Position& position : booked.GetPositions()) {
        if (!position.IsShort())
            continue;
        strExpected.Format("%.2f", position.AveragePrice());
        EXPECT_EQ(Caption(pReport, nShort, RAVQC_PRICE), COrderUtil::ConvertNumber(strExpected, -1)) << "均價";
    }
    pView->UpdateWindow();
    SaveWindowPng(pTradeView->GetSafeHwnd(), "trade/credit");

    // The first function opens the dialog and the second works in it while it is up. The click
    // stays blocked until the dialog closes, so checks placed after ClickDetail in the first
    // function would come too late.
    zultest::CDialogRun run;
    run.Run([&] { ClickDetail(pView, nShort); return 0; }, [&](HWND hDlg) {
        // FromHandlePermanent finds only a window that already has its own C++ object and makes no
        // temporary wrapper, so the cast tests the dialog's real class.
        auto* pDialog = dynamic_cast<CRAVStockQueryCreditDetailDlg*>(CWnd::FromHandlePermanent(hDlg));
        ASSERT_NE(pDialog, nullptr);
        CXTPReportControl* pEntries = pDialog->GetReport();
        ASSERT_EQ(pEntries->GetRecords()->GetCount(), 1) << "the entry that sold 2882.TW short";
        EXPECT_EQ(Caption(pEntries, 0, RAVQCD_DATE).GetLength(), 10) << "yyyy/mm/dd";
        EXPECT_EQ(Caption(pEntries, 0, RAVQCD_DATE)[4], '/');
        EXPECT_EQ(Caption(pEntries, 0, RAVQCD_QTY), "2,000");
        EXPECT_EQ(Caption(pEntries, 0, RAVQCD_TYPE), CStrUtil::LoadResourceString(48002));
        CString strTitle;
        ::GetWindowText(hDlg, strTitle.GetBuffer(256), 256);
        // ReleaseBuffer sets the string's length again from the text written into the buffer; Find
        // must not be called before it.
        strTitle.ReleaseBuffer();
        EXPECT_NE(strTitle.Find("2882"), -1) << strTitle.GetString();
        CRect rcDialog;
        ::GetWindowRect(hDlg, &rcDialog);
        // A dialog belongs to the window its parent stands in, and centres on it.
        CRect rcOwner;
        ::GetWindowRect(::GetWindow(hDlg, GW_OWNER), &rcOwner);
        EXPECT_EQ(::GetWindow(hDlg, GW_OWNER), ::GetAncestor(pView->GetSafeHwnd(), GA_ROOT));
        // A centre comes from whole-number halving, so an odd width or height can shift it by one
        // pixel.
        EXPECT_LE(std::abs(rcDialog.CenterPoint().x - rcOwner.CenterPoint().x), 1) << "centred on its owner";
        EXPECT_LE(std::abs(rcDialog.CenterPoint().y - rcOwner.CenterPoint().y), 1);
        ::RedrawWindow(hDlg, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        // The picture is taken after the forced repaint and before OK is posted. Posting lets this
        // function return first, and the dialog closes afterwards from its own message loop.
        SaveWindowPng(hDlg, "trade/credit-detail");
        ::PostMessage(hDlg, WM_COMMAND, IDOK, 0);
    });
    // The checks in the second function run only if a dialog came up. Without this count, a click
    // that opened nothing would pass unnoticed.
    EXPECT_EQ(run.m_nDialogs, 1);

    SelectHistoryAccount(pView, -1);
    EXPECT_EQ(pReport->GetRecords()->GetCount(), 0) << "not the account asked for";
    EXPECT_FALSE(summary.IsWindowVisible());
    // Hiding the summary is not enough: the grid also has to move up to the marker's edge, or an
    // empty band would remain above it.
    EXPECT_EQ(ClientRectOf(pView, pReport).top, rcEdge.top) << "no summary: the grid takes its room";
    SelectHistoryAccount(pView, 0);
    EXPECT_EQ(pReport->GetRecords()->GetCount(), 2) << "the kept answer again, without a query";
    EXPECT_EQ(summary.GetItemCount(), 2);
    pTradeView->DestroyWindow();
}
