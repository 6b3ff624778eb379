/*
 * Turns one closed-position record into nine cells, in the order of the FXHISOPEN_COL values,
 * reading the fields from the record's bytes by offset. One constructor serves both legs:
 * bSecondLeg picks the symbol field and blanks the time, price and gain, while the order number,
 * side, quantity and currency come from the same fields either way. The row keeps a pointer to the
 * record, not a copy, so the record must outlive the use of GetRecord.
 */
#include "trade/records/RAVFutOptFXHisOpenRec.h"

#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muUtil/StrUtil.h"
#include "platform/kit/XTPReportRecordItemDateTime.h"
#include "trade/records/RecordCells.h"
#include "trade/viewbase/ReportRecordItemNumber.h"
#include "trade/viewbase/ReportRecordItemProdID.h"

IMPLEMENT_DYNAMIC(CRAVFutOptFXHisOpenRec, CStockTradeRec)

namespace {

const UINT kBuy = 37143;
const UINT kSell = 37144;
// The proxy's codes of the options kinds.
const int kOptions = 6;
const int kOptionCombination = 7;

// A contract as the lists show it, the raw symbol when it shows nothing.
CString SymbolText(const CString& strSymbol, int nCode)
{
    // The formatting belongs to COrder, so a scratch order carries the symbol and a deal kind: 2
    // for codes 6 and 7, 1 for the rest.
    COrder order;
    order.SetSymbol(strSymbol);
    order.m_nDeal = nCode == kOptions || nCode == kOptionCombination ? 2 : 1;
    const CString strText = order.FormatSymbolString(1);
    return strText.IsEmpty() ? strSymbol : strText;
}

}

BOOL CRAVFutOptFXHisOpenRec::ClosingTime(int nDate, int nTime, COleDateTime& time)
{
    if (nDate <= 0)
        return FALSE;
    // Division and remainder split the digits: a time of 93005 gives 9, 30 and 5. Impossible parts
    // don't throw; they leave a status other than valid, which the return tests.
    time = COleDateTime(nDate / 10000, nDate / 100 % 100, nDate % 100, nTime / 10000, nTime / 100 % 100, nTime % 100);
    return time.GetStatus() == COleDateTime::valid;
}

CRAVFutOptFXHisOpenRec::CRAVFutOptFXHisOpenRec(const ZKP_TFX_QUERYCLOSEDOI_REC& record, BOOL bSecondLeg)
    : m_pRecord(&record)
{
    const BYTE* p = record.data;
    const int nCode = ZKPGetInt(p, ZKP_CLOSEDOI_TRADETYPE_OFFSET);
    // A side value other than 1 counts as a sell.
    const char cSide = ZKPGetInt(p, ZKP_CLOSEDOI_SIDE_OFFSET) == 1 ? 'B' : 'S';
    const CString strSymbol = ZKPGetText(p, bSecondLeg ? ZKP_CLOSEDOI_SYMBOL2_OFFSET : ZKP_CLOSEDOI_SYMBOL_OFFSET,
        bSecondLeg ? ZKP_CLOSEDOI_SYMBOL2_SIZE : ZKP_CLOSEDOI_SYMBOL_SIZE);
    COleDateTime closed;
    AddItem(new CReportRecordItemNumber(0, -1, CString(), CString(), 0));
    // When the leg test or ClosingTime fails, the else branch still adds a cell, so the later
    // columns keep their places.
    if (!bSecondLeg && ClosingTime(ZKPGetInt(p, ZKP_CLOSEDOI_DATE_OFFSET), ZKPGetInt(p, ZKP_CLOSEDOI_TIME_OFFSET), closed)) {
        auto* pTime = new CXTPReportRecordItemDateTime(closed);
        pTime->SetFormatString("%Y/%m/%d %H:%M:%S");
        AddItem(pTime);
    } else {
        AddItem(new CXTPReportRecordItemText(""));
    }
    AddItem(new CXTPReportRecordItemText(ZKPGetText(p, ZKP_CLOSEDOI_ORDERNO_OFFSET, ZKP_CLOSEDOI_ORDERNO_SIZE)));
    CXTPReportRecordItem* pSide = AddItem(new CXTPReportRecordItemText(CStrUtil::LoadResourceString(cSide == 'B' ? kBuy : kSell)));
    SetSideTextColorByTSID(pSide, DealMgr()->GetActServiceTSID(), cSide);
    AddItem(new CReportRecordItemProdID(SymbolText(strSymbol, nCode), CString()));
    AddItem(new CReportRecordItemNumber(ZKPGetInt(p, ZKP_CLOSEDOI_QTY_OFFSET), -1, CString(), CString(), 0));
    AddItem(bSecondLeg ? new CXTPReportRecordItemText("")
                       : RecordCells::Amount(ZKPGetDouble(p, ZKP_CLOSEDOI_PRICE_OFFSET), "%.3f"));
    AddItem(new CXTPReportRecordItemText(ZKPGetText(p, ZKP_CLOSEDOI_CURRENCY_OFFSET, ZKP_CLOSEDOI_CURRENCY_SIZE)));
    AddItem(bSecondLeg ? new CXTPReportRecordItemText("")
                       : RecordCells::Amount(ZKPGetDouble(p, ZKP_CLOSEDOI_GAIN_OFFSET), "%.0f"));
}
