/*
 * Draws the fill list from a single record whose cells hold no data of their own. For each cell
 * GetCellCaption asks the view to load the row's fill into the scratch order, then CellText turns
 * that order into text through the static helpers. The helpers depend on nothing but the order, so
 * they can be used without a record or a list. The matched quantity and price are what is shown
 * here, not the quantity and price that were ordered.
 */
#include "trade/queryviews/edition/RAVStockQueryMatchRec.h"

#include "base/OrderKindText.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muUtil/StrUtil.h"
#include "platform/kit/XTPReportRecordItemDateTime.h"
#include "trade/queryviews/edition/ViewRAVStockQueryMatch.h"
#include "trade/viewbase/RecordItemVirtualText.h"
#include "trade/viewbase/ReportRecordItemNumber.h"
#include "trade/viewbase/ReportRecordItemProdID.h"

IMPLEMENT_DYNAMIC(CRAVStockQueryMatchRec, CStockTradeRec)

CRAVStockQueryMatchRec::CRAVStockQueryMatchRec(COrder* pOrder)
{
    // Makes 14 items, as RAVQM_ITEMS says, three more than RAVQM_COLUMNS. Their own values stay
    // blank, since the shown text comes from GetCellCaption.
    AddItem(new CReportRecordItemNumber(0, -1, CString(), CString(), 0));
    AddItem(new CXTPReportRecordItemText(CString()));
    AddItem(new CXTPReportRecordItemText(CString()));
    AddItem(new CRecordItemVirtualText(CString(), NULL));
    for (int i = 0; i < 3; ++i)
        AddItem(new CXTPReportRecordItemNumber(0));
    AddItem(new CReportRecordItemProdID(CString(), CString()));
    for (int i = 0; i < 4; ++i)
        AddItem(new CXTPReportRecordItemNumber(0));
    AddItem(new CXTPReportRecordItemDateTime(COleDateTime()));
    AddItem(new CXTPReportRecordItemText(CString()));
    SetOrder(pOrder);
}

void CRAVStockQueryMatchRec::GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics)
{
    CalcCaptionMetrics(pDrawArgs, pItemMetrics);
}

CString CRAVStockQueryMatchRec::GetCellCaption(CViewTitleReport* pView, CXTPReportRow* pRow, int nItem)
{
    auto* pMatches = dynamic_cast<CViewRAVStockQueryMatch*>(pView);
    COrder* pOrder = GetOrder();
    CXTPReportRecordItem* pItem = GetItem(nItem);
    // Items are shared by all rows, so the side colour left by the last row is cleared before
    // anything else, even when the cell turns out blank.
    if (pItem != NULL)
        pItem->SetTextColor(XTP_REPORT_COLOR_DEFAULT);
    // GetRowOrder overwrites *pOrder, so it must succeed before the side or the text is read; on
    // failure the old contents are not shown.
    if (pMatches == NULL || pRow == NULL || pOrder == NULL || !pMatches->GetRowOrder(pRow->GetIndex(), *pOrder))
        return CString();
    if (nItem == RAVQM_KIND)
        SetSideTextColorByTSID(pItem, pOrder->GetTSID(), pOrder->GetSide());
    return CellText(*pOrder, nItem, pRow->GetIndex());
}

CString CRAVStockQueryMatchRec::CellText(const COrder& order, int nColumn, int nRow)
{
    CString strText;
    switch (nColumn) {
    case RAVQM_ROW:
        strText.Format("%d", nRow + 1);
        return strText;
    case RAVQM_ACCOUNT:
        return order.m_strAccountName.IsEmpty() ? order.GetAccount() : order.m_strAccountName;
    case RAVQM_ORDERNO:
        return order.GetOrderNo();
    case RAVQM_TRADETYPE:
        return COrderUtil::FormatTTString(order.GetTradeType());
    case RAVQM_KIND:
        return GetOrderSideText(&order, 3);
    case RAVQM_SYMBOL:
        return order.FormatSymbolString(1);
    case RAVQM_QTY:
        return QuantityText(order);
    case RAVQM_PRICE:
        return PriceText(order);
    case RAVQM_AMOUNT:
        // Written without decimals: 2000 shares at 25.5 give 51000.
        strText.Format("%.0f", Amount(order));
        return COrderUtil::ConvertNumber(strText, -1);
    case RAVQM_TIME:
        return TimeText(order);
    case RAVQM_SOURCE:
        return order.m_strSourceText;
    default:
        return strText;
    }
}

double CRAVStockQueryMatchRec::Amount(const COrder& order)
{
    // The service's amount counts board lots; the list shows what the shares cost.
    return order.m_dMatchPrice * order.m_nMatchQty;
}

CRAVStockQueryMatchRec::~CRAVStockQueryMatchRec()
{
    // The order passed to the constructor is released here, so each record needs its own.
    delete GetOrder();
}

CString CRAVStockQueryMatchRec::QuantityText(const COrder& order)
{
    const CString strUnit = order.GetVolUnitTypeString();
    // A unit of 0 or less counts as 1, which avoids a division by zero. The division is in whole
    // units: 3000 shares with a unit of 1000 show 3 before the unit text.
    const int nUnit = order.GetVolUnit() > 0 ? order.GetVolUnit() : 1;
    CString strText;
    strText.Format("%d%s", order.m_nMatchQty / nUnit, strUnit.GetString());
    return strText;
}

CString CRAVStockQueryMatchRec::PriceText(const COrder& order)
{
    // A group that sums to no quantity keeps price 0: its price type says what it was.
    if (order.m_dMatchPrice == 0)
        return CStrUtil::LoadResourceString(order.GetPriceType() == 4 ? 37229 : 59340);
    // A fill read back from the service carries no decimal count; six
    // decimals of a board price say nothing.
    const int nDecimals = order.GetPriceDecimals() >= 0 ? order.GetPriceDecimals() : 2;
    // nDecimals picks the format: a fill at 25.5 with a count of -1 is written with 2 decimals,
    // while a count of 0 is kept as it is.
    CString strText;
    strText.Format(GetPriceFormat(nDecimals), order.m_dMatchPrice);
    return strText;
}

CString CRAVStockQueryMatchRec::TimeText(const COrder& order)
{
    // A time of 0 or less means none is known and shows blank.
    if (order.m_tOrderTime <= 0)
        return CString();
    CString strText;
    // CTime holds whole seconds, so the milliseconds come from m_tmTime3, padded to three digits:
    // 7 becomes ".007".
    strText.Format("%s.%03d", CTime(order.m_tOrderTime).Format("%Y/%m/%d %H:%M:%S").GetString(),
        order.m_tmTime3.GetMillis());
    return strText;
}
