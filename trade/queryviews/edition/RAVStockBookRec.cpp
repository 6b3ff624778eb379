/*
 * Builds the rows of a settlement list, either from one deal's raw record, read by byte offset, or
 * from a set of column totals. Both constructors add one item per column in the order of the
 * RAVSB_ enum, because a cell is known only by its position. Figure reads the numeric columns and
 * IsSummed tells which of them have a total, so the totals row shows values only where IsSummed
 * agrees. Neither kind of row holds an order; the cells carry their own values.
 */
#include "trade/queryviews/edition/RAVStockBookRec.h"

#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muTrade/TradeColor.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/queryviews/edition/RAVStockRtTransRec.h"
#include "trade/viewbase/MutBaseRecItem.h"
#include "trade/viewbase/ReportRecordItemNumber.h"
#include "trade/viewbase/ReportRecordItemProdID.h"

IMPLEMENT_DYNCREATE(CRAVStockBookRec, CStockTradeRec)

namespace {

const UINT kListedText = 61237;
const UINT kCounterText = 61238;
const UINT kEmergingText = 61258;
const UINT kOddLotText = 37146;
const UINT kCashText = 37203;
const UINT kTotalCaption = 61116;
// Colour 0 of the colour table: what a payment is shown in.
const int kNegativeColor = 0;

// The record's amount of each item from RAVSB_AMOUNT; -1 for the price.
const int kAmountOf[] = { RTT_AMOUNT, RTT_FEE, RTT_TAX, RTT_LOAN, RTT_DEPOSIT, RTT_MARGIN, RTT_INTEREST,
    RTT_COLLATERAL, RTT_FEES, RTT_OTHER, RTT_NET };

CString Whole(double dValue)
{
    CString strText;
    strText.Format("%.0f", dValue);
    return COrderUtil::ConvertNumber(strText, -1);
}

// Only a net below zero is coloured; zero and above keep the item's own colour.
void ColourNet(CXTPReportRecordItem* pItem, double dNet)
{
    if (dNet < 0)
        pItem->SetTextColor(GetColor(kNegativeColor));
}

}

BOOL CRAVStockBookRec::IsSummed(int nItem)
{
    // The range test leans on the enum's order: a column inserted between RAVSB_AMOUNT and
    // RAVSB_COLLATERAL would become a summed one.
    return nItem == RAVSB_QTY || (nItem >= RAVSB_AMOUNT && nItem <= RAVSB_COLLATERAL) || nItem == RAVSB_NET;
}

double CRAVStockBookRec::Figure(const ZKP_QUERYTRANS_RECORD& record, int nItem)
{
    if (nItem == RAVSB_QTY)
        return ZKPGetInt(record.data, ZKP_RTT_QTY_OFFSET);
    // The price lies before RAVSB_AMOUNT and outside the amounts block, so it needs its own branch
    // ahead of the range check, which would return 0 for it.
    if (nItem == RAVSB_PRICE)
        return ZKPGetDouble(record.data, ZKP_RTT_PRICE_OFFSET);
    if (nItem < RAVSB_AMOUNT || nItem >= RAVSB_COLUMNS)
        return 0;
    // The amounts are consecutive 8-byte doubles. RAVSB_FEE is one past RAVSB_AMOUNT, so it takes
    // kAmountOf[1], RTT_FEE, and reads 8 * RTT_FEE bytes into the block. A column added from
    // RAVSB_AMOUNT on needs its entry in the table at the same place.
    return ZKPGetDouble(record.data, ZKP_RTT_AMOUNTS_OFFSET + 8 * kAmountOf[nItem - RAVSB_AMOUNT]);
}

CString CRAVStockBookRec::CategoryText(const CString& strCode)
{
    if (strCode == "T")
        return CStrUtil::LoadResourceString(kListedText);
    if (strCode == "O")
        return CStrUtil::LoadResourceString(kCounterText);
    if (strCode == "E")
        return CStrUtil::LoadResourceString(kEmergingText);
    // A code not listed above is shown as it came.
    return strCode;
}

CRAVStockBookRec::CRAVStockBookRec(const ZKP_QUERYTRANS_RECORD* pRecord)
{
    SetOrder(nullptr);
    if (pRecord == nullptr)
        return;
    const BYTE* p = pRecord->data;
    AddItem(new CMutBaseRecItemNumber(0));
    const int nDate = ZKPGetInt(p, ZKP_RTT_DATE_OFFSET);
    if (nDate > 0) {
        // The date is a yyyymmdd number: 20240315 splits into 2024, 3 and 15.
        auto* pDate = new CMutBaseRecItemDateTime(COleDateTime(nDate / 10000, nDate / 100 % 100, nDate % 100, 0, 0, 0));
        pDate->SetFormatString("%Y/%m/%d");
        AddItem(pDate);
    } else {
        // A deal without a date still adds a blank item, or every later cell would move one column
        // to the left.
        AddItem(new CMutBaseRecItemText(CString()));
    }
    AddItem(new CMutBaseRecItemText(CategoryText(ZKPGetText(p, ZKP_RTT_CATEGORY_OFFSET, ZKP_RTT_CATEGORY_SIZE))));
    COrder kind;
    // The record's order type is converted to the code COrder works with before it is formatted; a
    // kind that formats to nothing takes the kCashText caption instead.
    kind.SetOrderType(COrderUtil::ConvertZKP_OT(ZKPGetInt(p, ZKP_RTT_ORDERTYPE_OFFSET)));
    const CString strKind = kind.FormatOTString(DealMgr()->GetCreditType(), 0, 0);
    AddItem(new CMutBaseRecItemText(strKind.IsEmpty() ? CStrUtil::LoadResourceString(kCashText) : strKind));
    // Side 1 is a buy and any other value is shown as a sell.
    const char cSide = ZKPGetInt(p, ZKP_RTT_SIDE_OFFSET) == 1 ? 'B' : 'S';
    auto* pSide = new CMutBaseRecItemText(COrderUtil::FormatBSString(cSide));
    SetSideTextColorByTSID(pSide, DealMgr()->GetActServiceTSID(), cSide);
    AddItem(pSide);
    const int nTradeType = ZKPGetInt(p, ZKP_RTT_TRADETYPE_OFFSET);
    AddItem(new CMutBaseRecItemText(nTradeType == 1 || nTradeType == 11 ? CStrUtil::LoadResourceString(kOddLotText)
                                                                        : COrderUtil::FormatTTString(nTradeType)));
    CString strSymbol = ZKPGetText(p, ZKP_RTT_SYMBOL_OFFSET, ZKP_RTT_SYMBOL_SIZE);
    CString strName;
    // ConvertSymbol writes its result into strSymbol, so the input is passed as a separate copy.
    COrderUtil::ConvertSymbol(CString(strSymbol), 0, strSymbol, strName);
    COrder named;
    named.SetSymbol(strSymbol);
    named.SetName(strName);
    AddItem(new CReportRecordItemProdID(named.FormatSymbolString(1), strSymbol));
    // From the quantity on, the column number alone drives the cell: the price gets two decimals
    // and the rest share one form.
    for (int nItem = RAVSB_QTY; nItem < RAVSB_COLUMNS; ++nItem) {
        auto* pItem = nItem == RAVSB_PRICE ? new CReportRecordItemNumber(Figure(*pRecord, nItem), "%.2f", -1, CString(), CString(), 0)
                                           : new CReportRecordItemNumber(Figure(*pRecord, nItem), 0, CString(), CString(), 0);
        if (nItem == RAVSB_NET)
            ColourNet(pItem, Figure(*pRecord, nItem));
        AddItem(pItem);
    }
}

CRAVStockBookRec::CRAVStockBookRec(const CStockBookTotals& totals) : m_bTotals(TRUE)
{
    SetOrder(nullptr);
    for (int nItem = 0; nItem < RAVSB_COLUMNS; ++nItem) {
        // Unsummed columns get an empty item, which keeps the totals row aligned with the deal
        // rows.
        auto* pItem = new CMutBaseRecItem;
        if (nItem == RAVSB_SYMBOL)
            pItem->SetCaption(CStrUtil::LoadResourceString(kTotalCaption));
        else if (nItem >= RAVSB_QTY && IsSummed(nItem)) {
            // The array starts at the quantity: RAVSB_QTY is item 7 and RAVSB_NET item 19, so the
            // net total is at index 12.
            const double dTotal = totals[static_cast<size_t>(nItem - RAVSB_QTY)];
            pItem->SetCaption(Whole(dTotal));
            if (nItem == RAVSB_NET)
                ColourNet(pItem, dTotal);
        }
        AddItem(pItem);
    }
}
