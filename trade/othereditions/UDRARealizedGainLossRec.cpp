/*
 * Builds one grid row from a realised trade. The constructor adds the cells in the order of the
 * UDRAGL_ items, so a new cell needs its item at the same position. Dates and texts go through the
 * shared named-query cells, while the numbers are already numeric and get their cells directly.
 */
#include "trade/othereditions/UDRARealizedGainLossRec.h"

#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/othereditions/NamedQueryRow.h"
#include "trade/viewbase/MutBaseRecItem.h"
#include "trade/viewbase/ReportRecordItemNumber.h"
#include "trade/viewbase/ReportRecordItemProdID.h"

IMPLEMENT_DYNCREATE(CUDRARealizedGainLossRec, CStockTradeRec)

namespace {

const UINT kCashText = 37203;

}

CUDRARealizedGainLossRec::CUDRARealizedGainLossRec(const UDRAGainLossEntry& entry)
{
    SetOrder(nullptr);
    CString strDate;
    // Passed on as text so that the shared date cell checks it; a date of 0 becomes an empty cell.
    strDate.Format("%d", entry.nTradeDate);
    AddItem(NamedQueryDateCell(strDate));
    AddItem(NamedQueryTextCell(entry.strOrderNo));
    CString strSymbol;
    CString strName;
    // Only the name is used from this call; the cell is built from the entry's own symbol.
    COrderUtil::ConvertSymbol(entry.strSymbol.GetString(), 0, strSymbol, strName);
    COrder named;
    named.SetSymbol(entry.strSymbol);
    named.SetName(strName);
    AddItem(new CReportRecordItemProdID(named.FormatSymbolString(1), entry.strSymbol));
    COrder kind;
    // Used without subtracting 1, unlike the service's text codes, so nTradeType must already
    // count from 0.
    kind.SetOrderType(COrderUtil::ConvertZKP_OT(entry.nTradeType));
    const CString strCredit = kind.FormatOTString(DealMgr()->GetCreditType(), 0, 0);
    auto* pKind = NamedQueryTextCell((strCredit.IsEmpty() ? CStrUtil::LoadResourceString(kCashText) : strCredit)
        + COrderUtil::FormatBSString(entry.cSide));
    SetSideTextColorByTSID(pKind, DealMgr()->GetActServiceTSID(), entry.cSide);
    AddItem(pKind);
    AddItem(new CReportRecordItemNumber(static_cast<double>(entry.nQty), 0, CString(), CString(), 0));
    AddItem(new CReportRecordItemNumber(entry.dPrice, "%.2f", -1, CString(), CString(), 0));
    AddItem(new CReportRecordItemNumber(entry.dCost, 0, CString(), CString(), 0));
    AddItem(new CReportRecordItemNumber(entry.dGainLoss, 0, CString(), CString(), 0));
    AddItem(new CReportRecordItemNumber(entry.dRate, "%.2f", -1, CString(), CString(), 0));
}
