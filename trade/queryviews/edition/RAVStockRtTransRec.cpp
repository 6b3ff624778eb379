/*
 * Turns one deal record into the row's twelve cells, all in the constructor: values are read at
 * fixed offsets in the raw bytes, converted and added as items. Cells are found by position, so
 * the AddItem calls have to follow the RAVRT_ enum.
 */
#include "trade/queryviews/edition/RAVStockRtTransRec.h"

#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "trade/viewbase/MutBaseRecItem.h"
#include "trade/viewbase/ReportRecordItemNumber.h"
#include "trade/viewbase/ReportRecordItemProdID.h"

IMPLEMENT_DYNCREATE(CRAVStockRtTransRec, CStockTradeRec)

double CRAVStockRtTransRec::Amount(const ZKP_RTTRANS_RECORD& record, int nIndex)
{
    // Amounts are 8-byte doubles side by side: RTT_FEE is 2, so the fee lies 16 bytes past the
    // first amount.
    return ZKPGetDouble(record.data, ZKP_RTT_AMOUNTS_OFFSET + 8 * nIndex);
}

CRAVStockRtTransRec::CRAVStockRtTransRec(const ZKP_RTTRANS_RECORD* pRecord)
{
    SetOrder(nullptr);
    if (pRecord == nullptr)
        return;
    const BYTE* p = pRecord->data;
    CString strSymbol = ZKPGetText(p, ZKP_RTT_SYMBOL_OFFSET, ZKP_RTT_SYMBOL_SIZE);
    CString strName = ZKPGetText(p, ZKP_RTT_NAME_OFFSET, ZKP_RTT_NAME_SIZE);
    // When the record has no name, the lookup supplies symbol and name; the copy keeps its input
    // apart from the strSymbol it writes to.
    if (strName.IsEmpty())
        COrderUtil::ConvertSymbol(CString(strSymbol), 0, strSymbol, strName);
    COrder named;
    named.SetSymbol(strSymbol);
    named.SetName(strName);
    AddItem(new CReportRecordItemProdID(named.FormatSymbolString(1), strSymbol));

    // A code of 1 is a buy; any other value, 0 included, counts as a sell.
    const char cSide = ZKPGetInt(p, ZKP_RTT_SIDE_OFFSET) == 1 ? 'B' : 'S';
    COrder kind;
    kind.SetOrderType(COrderUtil::ConvertZKP_OT(ZKPGetInt(p, ZKP_RTT_ORDERTYPE_OFFSET)));
    auto* pKind = new CXTPReportRecordItemText(
        kind.FormatOTString(DealMgr()->GetCreditType(), 0, 0) + COrderUtil::FormatBSString(cSide));
    SetSideTextColorByTSID(pKind, DealMgr()->GetActServiceTSID(), cSide);
    AddItem(pKind);

    AddItem(new CReportRecordItemNumber(ZKPGetInt(p, ZKP_RTT_QTY_OFFSET), 0, CString(), CString(), 0));
    AddItem(new CMutBaseRecItemNumber(ZKPGetDouble(p, ZKP_RTT_PRICE_OFFSET), "%.2f"));
    for (int nAmount : { RTT_AMOUNT, RTT_FEE, RTT_TAX, RTT_DEPOSIT, RTT_LOAN, RTT_MARGIN })
        AddItem(new CReportRecordItemNumber(Amount(*pRecord, nAmount), 0, CString(), CString(), 0));
    // Three amounts share the one RAVRT_SHORT cell: 90000, 20 and 89500 show as 179520.
    const double dShort = Amount(*pRecord, RTT_COLLATERAL) + Amount(*pRecord, RTT_FEES) + Amount(*pRecord, RTT_PROCEEDS);
    AddItem(new CReportRecordItemNumber(dShort, 0, CString(), CString(), 0));
    AddItem(new CReportRecordItemNumber(Amount(*pRecord, RTT_NET), 0, CString(), CString(), 0));
}
