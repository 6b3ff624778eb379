/*
 * Builds the ten cells of one withdrawal application and hands the record to the row. MakeButtons
 * prepares the command cell's links beforehand, and the constructor takes them with the record.
 */
#include "trade/records/FutOptFXPanApplyWithdrawRec.h"

#include "outside/muTrade/Order.h"
#include "trade/records/RecordCells.h"
#include "trade/viewbase/MutRecItemButtons.h"
#include "trade/viewbase/ReportRecordItemNumber.h"

IMPLEMENT_DYNAMIC(CFutOptFXPanApplyWithdrawRec, CStockTradeRec)

namespace {

const int kCancelImage = 6;

}

CFutOptFXPanApplyWithdrawRec::CFutOptFXPanApplyWithdrawRec(CRowCmdLinkArray* pButtons, std::unique_ptr<COrder> pOrder)
{
    const COrder& order = *pOrder;
    // The cell gets an empty array in place of null, so it is built with a real array either way.
    AddItem(new CMutRecItemButtons(pButtons != nullptr ? pButtons : new CRowCmdLinkArray));
    AddItem(new CXTPReportRecordItemText(order.m_strAccountText3));
    AddItem(new CXTPReportRecordItemText(order.m_strSymbolDisp2));
    // Each time gives a date cell and a clock cell, filling columns 3 to 6; the amount then falls
    // on FXAPPLY_COL_AMOUNT, 7.
    for (time_t tTime : {order.m_tOrderTime, order.m_tTime2}) {
        AddItem(RecordCells::DateTimeOrEmpty(tTime, "%Y/%m/%d"));
        AddItem(RecordCells::DateTimeOrEmpty(tTime, "%H:%M:%S"));
    }
    AddItem(new CReportRecordItemNumber(order.m_dPrice2, "%.2f", -1, "", "", 0));
    AddItem(new CXTPReportRecordItemText(order.m_strMarket));
    AddItem(new CXTPReportRecordItemText(order.m_strCurrencyName));
    SetOrder(pOrder.release());
}

// Returns a new array, empty when m_dwFlags2 is 0, for the caller to pass on to the constructor.
CRowCmdLinkArray* CFutOptFXPanApplyWithdrawRec::MakeButtons(const COrder& order)
{
    auto* pLinks = new CRowCmdLinkArray;
    if (order.m_dwFlags2 != 0)
        pLinks->Add(new CRowCmdLink(FXAPPLY_CMD_CANCEL, kCancelImage, TRUE));
    return pLinks;
}
