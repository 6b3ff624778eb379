/*
 * Computes an open position's figures and turns them into cell text. Reprice writes market value,
 * gain and rate into the order's m_adExt, next to the cost that must already be there, and
 * PositionText formats what it finds in those slots, so a changed price shows in them after
 * another Reprice. When a cell is drawn, GetCellCaption hands the row's own order to the view as
 * scratch space and returns the view's text. TotalText does for the sums what PositionText does
 * for one position.
 */
#include "trade/queryviews/edition/RAVStockUnGainRec.h"

#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/queryviews/edition/ViewRAVStockUnGain.h"
#include "trade/viewbase/ReportRecordItemNumber.h"
#include "trade/viewbase/ReportRecordItemProdID.h"

IMPLEMENT_DYNAMIC(CRAVStockUnGainRec, CStockTradeRec)

namespace {

const UINT kTotalCaption = 61116;
const UINT kCashText = 37203;
const UINT kMarginText = 48001;
const UINT kShortText = 48002;
const UINT kDayTradeText = 48009;
const int kCash = 0;
const int kMargin = 5;
const int kShort = 6;
const int kDayTrade = 16;

// The cost index of the imported figures, then market value, gain and rate.
enum { kCostAt = 0, kValueAt, kGainAt, kRateAt };

CString PriceFormatted(double dValue, int nDecimals)
{
    CString strText;
    strText.Format(CStockTradeRec::GetPriceFormat(nDecimals), dValue);
    return strText;
}

CString Whole(double dValue)
{
    // Exactly 0 shows as a dash; a small value such as 0.4 passes this test and is rounded to 0 by
    // the format.
    if (dValue == 0)
        return "--";
    CString strText;
    strText.Format("%.0f", dValue);
    return COrderUtil::ConvertNumber(strText, -1);
}

}

CRAVStockUnGainRec::CRAVStockUnGainRec(COrder* pOrder)
{
    // Items are looked up by column number, so they are added in the order of the RAVUG_ enum:
    // symbol, category, then seven numbers.
    AddItem(new CReportRecordItemProdID(CString(), CString()));
    AddItem(new CXTPReportRecordItemText(CString()));
    for (int i = RAVUG_QTY; i < RAVUG_COLUMNS; ++i)
        AddItem(new CReportRecordItemNumber(0, -1, CString(), CString(), 0));
    SetOrder(pOrder);
}

CRAVStockUnGainRec::~CRAVStockUnGainRec()
{
    delete GetOrder();
}

void CRAVStockUnGainRec::GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics)
{
    CalcCaptionMetrics(pDrawArgs, pItemMetrics);
}

CString CRAVStockUnGainRec::GetCellCaption(CViewTitleReport* pView, CXTPReportRow* pRow, int nItem)
{
    auto* pGains = dynamic_cast<CViewRAVStockUnGain*>(pView);
    // One item draws this column for many rows, so its colour is reset first, even when the text
    // turns out empty.
    if (CXTPReportRecordItem* pItem = GetItem(nItem))
        pItem->SetTextColor(RGB(0, 0, 0));
    if (pGains == nullptr || pRow == nullptr || GetOrder() == nullptr)
        return CString();
    return pGains->CellText(pRow->GetIndex(), nItem, *GetOrder());
}

void CRAVStockUnGainRec::Reprice(COrder& order)
{
    const double q = order.GetQuantity();
    const double p = order.GetCurrentPrice();
    const double a = order.m_dMatchPrice;
    const double c = order.m_adExt[kCostAt];
    // Value comes first and needs no category. For 1000 shares at 52, a cash position that cost
    // 50000 has value 52000, gain 2000 and rate 4. With an average price of 50, a financed one
    // gains 2000 and a short one loses 2000.
    order.m_adExt[kValueAt] = q * p;
    switch (order.GetTradeType()) {
    case kCash: order.m_adExt[kGainAt] = q * p - c; break;
    case kMargin: order.m_adExt[kGainAt] = q * (p - a); break;
    case kShort: order.m_adExt[kGainAt] = q * (a - p); break;
    default: break;
    }
    // Runs for the other categories too, on the gain they brought along; a cost of 0 or less gives
    // rate 0 instead of a division by zero.
    order.m_adExt[kRateAt] = c > 0 ? order.m_adExt[kGainAt] / c * 100 : 0;
}

BOOL CRAVStockUnGainRec::IsPriced(const COrder& order)
{
    return order.GetCurrentPrice() > 0 ? TRUE : FALSE;
}

CString CRAVStockUnGainRec::CategoryText(int nCategory)
{
    // A category with no case of its own reads as cash here, though Reprice does not compute its
    // gain as cash.
    switch (nCategory) {
    case kMargin: return CStrUtil::LoadResourceString(kMarginText);
    case kShort: return CStrUtil::LoadResourceString(kShortText);
    case kDayTrade: return CStrUtil::LoadResourceString(kDayTradeText);
    default: return CStrUtil::LoadResourceString(kCashText);
    }
}

CString CRAVStockUnGainRec::PositionText(const COrder& order, int nColumn)
{
    const int nDecimals = order.GetPriceDecimals();
    const BOOL bPriced = IsPriced(order);
    CString strText;
    switch (nColumn) {
    case RAVUG_SYMBOL:
        return order.FormatSymbolString(1);
    case RAVUG_CATEGORY:
        return CategoryText(order.GetTradeType());
    case RAVUG_QTY:
        if (order.GetQuantity() < 1)
            return "--";
        strText.Format("%d", order.GetQuantity());
        return COrderUtil::ConvertNumber(strText, -1);
    case RAVUG_AVGPRICE:
        return order.m_dMatchPrice == 0 ? CString("--") : PriceFormatted(order.m_dMatchPrice, nDecimals);
    // The price is shown even at 0, while value, gain and rate turn to dashes until there is a
    // quote.
    case RAVUG_PRICE:
        return PriceFormatted(order.GetCurrentPrice(), nDecimals);
    case RAVUG_COST:
        return Whole(order.m_adExt[kCostAt]);
    case RAVUG_VALUE:
        // Without a quote yet the position is not worth nothing: it is
        // not known.
        return bPriced ? Whole(order.m_adExt[kValueAt]) : CString("--");
    case RAVUG_GAIN:
        if (!bPriced || order.m_adExt[kGainAt] == 0)
            return "--";
        return COrderUtil::ConvertNumber(PriceFormatted(order.m_adExt[kGainAt], nDecimals), -1);
    case RAVUG_RATE:
        return !bPriced || order.m_adExt[kRateAt] == 0 ? CString("--") : PriceFormatted(order.m_adExt[kRateAt], nDecimals);
    default:
        return strText;
    }
}

CString CRAVStockUnGainRec::TotalText(const CUnGainTotals& totals, int nColumn)
{
    CString strText;
    if (nColumn == RAVUG_SYMBOL)
        return CStrUtil::LoadResourceString(kTotalCaption);
    // With nothing priced the sums mean nothing, so the columns from cost onward show dashes and
    // those before it stay blank. The comparison relies on the enum keeping the money columns
    // last.
    if (totals.nPriced == 0)
        return nColumn >= RAVUG_COST ? CString("--") : strText;
    switch (nColumn) {
    case RAVUG_COST:
        return Whole(totals.dCost);
    case RAVUG_VALUE:
        return Whole(totals.dValue);
    case RAVUG_GAIN:
        return Whole(totals.dGain);
    case RAVUG_RATE:
        if (totals.dRate == 0)
            return "--";
        // Two decimals are fixed here, because a total has no order to take its price decimals
        // from.
        strText.Format("%.2f", totals.dRate);
        return strText;
    default:
        return strText;
    }
}
