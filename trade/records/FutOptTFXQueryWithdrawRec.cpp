/*
 * Builds the nine cells of one withdrawal from a general order record, whose fields carry other
 * meanings here, then hands that record to the row. The cells must keep the order of the FXWD_COL_
 * constants.
 */
#include "trade/records/FutOptTFXQueryWithdrawRec.h"

#include "outside/muTrade/Order.h"
#include "outside/muTrade/TradeColor.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/records/RecordCells.h"
#include "trade/viewbase/ReportRecordItemNumber.h"

IMPLEMENT_DYNAMIC(CFutOptTFXQueryWithdrawRec, CStockTradeRec)

CFutOptTFXQueryWithdrawRec::CFutOptTFXQueryWithdrawRec(std::unique_ptr<COrder> pOrder)
{
    const COrder& order = *pOrder;
    AddItem(RecordCells::DateTimeOrEmpty(order.m_tOrderDate, "%Y/%m/%d"));
    AddItem(RecordCells::DateTimeOrEmpty(order.m_tOrderTime, "%Y/%m/%d %H:%M:%S"));
    // The kind code travels in m_nQty, which is no quantity in this row.
    AddItem(new CXTPReportRecordItemText(GetKindText(order.m_nQty)));
    AddItem(new CReportRecordItemNumber(order.m_dPrice, "%.2f", -1, "", "", 0));
    AddItem(new CXTPReportRecordItemText(order.m_strCurrencyName));
    CString strBank = order.m_strSymbol;
    // Code "A" with a second part "B" shows "A-B"; without a second part it shows "A".
    if (!order.m_strSymbolDisp2.IsEmpty())
        strBank.Format("%s-%s", order.m_strSymbol.GetString(), order.m_strSymbolDisp2.GetString());
    AddItem(new CXTPReportRecordItemText(strBank));
    AddItem(new CXTPReportRecordItemText(order.m_strSymbolDisp));
    AddItem(new CXTPReportRecordItemText(order.m_strMessage));
    AddItem(new CXTPReportRecordItemText(order.m_strSourceText));
    // Released last, so the unique_ptr still frees the record if building a cell throws.
    SetOrder(pOrder.release());
}

COLORREF CFutOptTFXQueryWithdrawRec::GetSideColor()
{
    return GetColor(14);
}

CString CFutOptTFXQueryWithdrawRec::GetKindText(int nKind)
{
    return nKind == 1 ? CStrUtil::LoadResourceString(37270)
        : nKind == 2  ? CStrUtil::LoadResourceString(37271)
                      : CString();
}
