/*
 * Shows stock orders in two ways. A filled row copies its order into cells at construction; a
 * template row is one record serving many drawn rows, its texts produced at draw time.
 * GetItemMetrics finds the pane from the grid's parent window, PaneColumnText asks that pane's
 * order provider for the drawn row's order and copies it to m_pOrder if the stamp is new, and
 * FormatColumnText turns one column into text. That last step also sets colours on the record's
 * cells, so it runs before the metrics are calculated.
 */
#include "trade/records/QuickStockAuthQuery.h"

#include "base/TextUtil.h"
#include "base/OrderKindText.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muTrade/TradeColor.h"
#include "outside/muTrade/TradeUnitConverter.h"
#include "panes/reports/QuickReportPane.h"
#include "panes/reports/QuickReportPaneImpl.h"
#include "panes/reports/QuickReportProvider.h"
#include "panes/reports/TradeReportPane.h"
#include "platform/kit/XTPReportColumn.h"
#include "platform/kit/XTPReportControl.h"
#include "platform/kit/XTPReportRecordItemDateTime.h"
#include "platform/kit/XTPReportRecordItemDrawArgs.h"
#include "platform/kit/XTPReportRecordItemMetrics.h"
#include "platform/kit/XTPReportRow.h"
#include "trade/records/QuickRecCells.h"
#include "trade/viewbase/MutRecItemButtons.h"
#include "trade/viewbase/MutRecItemCheck.h"
#include "trade/viewbase/QuickRecordItemNumber.h"
#include "trade/viewbase/RecordItemVirtualButtons.h"
#include "trade/viewbase/RecordItemVirtualCheck.h"
#include "trade/viewbase/RecordItemVirtualImageButtons.h"
#include "trade/viewbase/RecordItemVirtualText.h"
#include "trade/viewbase/ReportRecordItemNumber.h"
#include "trade/viewbase/ReportRecordItemProdID.h"
#include "trade/viewbase/ReportRecordTypeSortItem.h"

IMPLEMENT_DYNAMIC(CQuickStockAuthQuery, CStockTradeRec)

namespace {

// Positions in the template constructor's cell sequence, which the cases of FormatColumnText
// share. The filled row is laid out without a condition cell.
const int kSideColumn = 5;
const int kStatusColumn = 12;
const UINT kSmallUnit = 37274;
const char kNoValue[] = "--";

CString UnitSuffix(const COrder& order)
{
    // Serves the filled row's cells, which do not ask the unit converter as the template's suffix
    // does.
    return order.GetVolUnitType() == 1 ? LoadResString(kSmallUnit) : CString();
}

// The template's suffix: the product's own small unit where a converter names one.
CString TemplateSuffix(const COrder& order)
{
    if (order.GetVolUnitType() != 1)
        return CString();
    if (const CTradeUnitConverter* pConverter = DealMgr()->GetTradeUnitConverter(order.m_strSymbol))
        return pConverter->GetQuerySmallUnit();
    return LoadResString(kSmallUnit);
}

CString Volume(int nVolume, const COrder& order, const CString& strSuffix)
{
    CString strText;
    // 5000 at a unit of 1000 gives 5 and the suffix; the remainder is dropped, so 5999 gives the
    // same.
    strText.Format("%d%s", nVolume / QuickVolumeUnit(order), (LPCTSTR)strSuffix);
    return strText;
}

CString Price(double dPrice, int nDecimals)
{
    CString strText;
    strText.Format(CStockTradeRec::GetPriceFormat(QuickPriceDecimals(nDecimals)), dPrice);
    return strText;
}

CString TimeText(time_t tTime, LPCTSTR lpszFormat)
{
    // A time of 0 or less gives empty text rather than a date around 1970.
    return tTime > 0 ? CTime(tTime).Format(lpszFormat) : CString();
}

CXTPReportRecordItem* Number(int nVolume, const COrder& order)
{
    return new CReportRecordItemNumber(nVolume / QuickVolumeUnit(order), -1, UnitSuffix(order), CString(), 0);
}

} // namespace

CQuickStockAuthQuery::CQuickStockAuthQuery() = default;

CQuickStockAuthQuery::CQuickStockAuthQuery(
    BOOL bChecked, std::unique_ptr<CRowCmdLinkArray> pButtons, std::unique_ptr<COrder> pOrder)
{
    // The order leaves the smart pointer here and is attached by SetOrder at the end; the row's
    // destructor frees it.
    COrder* p = pOrder.release();
    const COrder& order = *p;
    AddItem(new CXTPReportRecordItemText(order.m_strOrderNo.IsEmpty() ? order.m_strOrderSeq : order.m_strOrderNo));
    AddItem(new CQuickRecordItemType(COrderUtil::FormatTTString(order.m_nTradeType)));
    AddItem(new CMutRecItemCheck(bChecked, CString()))->SetEditable((order.m_dwFlags2 & 0x9) != 0);
    AddItem(new CQuickRecItemButton(pButtons != nullptr ? pButtons.release() : new CRowCmdLinkArray, 19));
    AddItem(new CReportRecordItemProdID(order.FormatSymbolString(0), CString()))->SetTooltip(order.FormatSymbolString(1));
    SetQuickSideColor(AddItem(new CQuickRecordItemType(GetOrderSideText(p, 7))), order.m_nBS);
    // At price 0 the cell names the price type instead of showing a zero.
    if (order.m_dPrice != 0)
        AddItem(new CQuickRecordItemNumber(order.m_dPrice, GetPriceFormat(order.m_nPriceDecimals), TRUE));
    else
        AddItem(new CQuickRecordItemNumber(GetOrderPriceTypeText(p), TRUE));
    AddItem(Number(OrderVolume(order), order));
    // Order volume less the cancelled part: with 1000 ordered and 300 cancelled, 700 before the
    // division by the unit.
    AddItem(Number(OrderVolume(order) - CancelledVolume(order), order));
    AddItem(Number(order.m_nMatchQty, order));
    if (order.m_dMatchPrice > 0)
        AddItem(new CQuickRecordItemNumber(order.m_dMatchPrice, GetPriceFormat(order.m_nMatchDecimals), TRUE));
    else
        AddItem(new CQuickRecordItemNumber(CString(kNoValue), TRUE));
    AddItem(NewQuickMessageCell(order));
    AddItem(NewQuickTimeCell(order.m_tOrderTime, "%H:%M:%S"));
    AddItem(Number(CancelledVolume(order), order));
    AddItem(NewQuickTimeCell(order.m_tTime2, "%H:%M:%S"));
    AddItem(NewQuickTimeCell(order.m_tOrderDate, "%Y/%m/%d"));
    AddItem(new CXTPReportRecordItemText(order.m_strSourceText));
    AddItem(NewQuickDetailCell());
    SetOrder(p);
}

CQuickStockAuthQuery::CQuickStockAuthQuery(std::unique_ptr<COrder> pOrder, HWND hNotifyWnd, BOOL bTradeReport)
    : m_bTradeReport(bTradeReport)
{
    // The order of these AddItem calls fixes the positions that FormatColumnText's cases depend
    // on: 4 is the symbol, 5 the side, 12 the message. The cells start empty because
    // GetItemMetrics supplies the texts at draw time.
    AddItem(new CXTPReportRecordItemText(CString()));
    AddItem(new CQuickRecordItemType(CString()));
    AddItem(new CRecordItemVirtualCheck(FALSE, CString()));
    auto* pLinks = new CRowCmdLinkArray;
    pLinks->Add(new CRowCmdLink(6901, 4, TRUE));
    pLinks->Add(new CRowCmdLink(6902, 5, TRUE));
    pLinks->Add(new CRowCmdLink(6903, 10, TRUE));
    AddItem(new CRecordItemVirtualButtons(pLinks, 19, !bTradeReport));
    AddItem(new CReportRecordItemProdID(CString(), CString()));
    AddItem(new CQuickRecordItemType(CString()));
    AddItem(new CXTPReportRecordItemText(CString()));
    // Five cells: price, order volume, volume less cancelled, filled volume and fill price.
    for (int i = 7; i <= 11; ++i)
        AddItem(new CQuickRecordItemNumber(0, TRUE));
    AddItem(new CRecordItemVirtualText(CString(), hNotifyWnd));
    AddItem(new CXTPReportRecordItemDateTime);
    AddItem(new CQuickRecordItemNumber(0, TRUE));
    AddItem(new CXTPReportRecordItemDateTime);
    AddItem(new CXTPReportRecordItemDateTime);
    AddItem(new CXTPReportRecordItemText(CString()));
    AddItem(new CRecordItemVirtualImageButtons(NewQuickDetailButton(), QUICKREC_DETAIL_BITMAP, CSize(32, 16), 38));
    SetOrder(pOrder.release());
}

CQuickStockAuthQuery::~CQuickStockAuthQuery()
{
    // The row frees its order itself, so code that removes a row must not delete the order as
    // well.
    delete m_pOrder;
}

int CQuickStockAuthQuery::OrderVolume(const COrder& order)
{
    const bool bOddLot = order.m_nTradeType == 1 || order.m_nTradeType == 11;
    // For trade types 1 and 11 a negative m_nCancelQty is added back: quantity 800 with -200 gives
    // 1000. Otherwise m_nQty is returned unchanged.
    return bOddLot && order.m_nCancelQty < 0 ? order.m_nQty - order.m_nCancelQty : order.m_nQty;
}

int CQuickStockAuthQuery::CancelledVolume(const COrder& order)
{
    const bool bOddLot = order.m_nTradeType == 1 || order.m_nTradeType == 11;
    // Counterpart of OrderVolume: the -200 already counted there gives 0 here, so volume less
    // cancelled stays 1000 and nothing is shown as cancelled.
    return bOddLot && order.m_nCancelQty < 0 ? 0 : order.m_nCancelQty;
}

CString CQuickStockAuthQuery::FormatColumnText(COrder* pOrder, int nColumn)
{
    if (pOrder == NULL)
        return CString();
    // Starts from black because the template's cells serve one drawn row after another and keep
    // the colour last set. The side and status cases then put their own colour over it.
    if (m_bTradeReport)
        if (CXTPReportRecordItem* pItem = GetItem(nColumn))
            pItem->SetTextColor(0);
    const COrder& order = *pOrder;
    switch (nColumn) {
    case 0:
        return order.m_strOrderNo.IsEmpty() ? order.m_strOrderSeq : order.m_strOrderNo;
    case 1:
        return COrderUtil::FormatTTString(order.m_nTradeType);
    case 4:
        return order.FormatSymbolString(1);
    case kSideColumn:
        SetQuickSideColor(GetItem(nColumn), order.m_nBS);
        return GetOrderSideText(pOrder, 7);
    case 6:
        return GetConditionName(order.m_nCondition);
    case 7:
        return order.m_dPrice != 0 ? Price(order.m_dPrice, order.m_nPriceDecimals) : GetOrderPriceTypeText(pOrder);
    case 8:
        return Volume(OrderVolume(order), order, TemplateSuffix(order));
    case 9:
        return Volume(OrderVolume(order) - CancelledVolume(order), order, TemplateSuffix(order));
    case 10:
        // With nothing filled the text is the kNoValue dashes, not a 0 with a suffix.
        return order.m_nMatchQty <= 0 ? CString(kNoValue) : Volume(order.m_nMatchQty, order, TemplateSuffix(order));
    case 11:
        return order.m_dMatchPrice > 0 ? Price(order.m_dMatchPrice, order.m_nMatchDecimals) : CString(kNoValue);
    case kStatusColumn:
        // A colour is set for both outcomes, so the red of a failed order does not stay for the
        // next row drawn with this cell.
        if (CXTPReportRecordItem* pItem = GetItem(nColumn))
            pItem->SetTextColor(order.m_nResult != 1 ? RGB(255, 0, 0) : m_bTradeReport ? 0 : m_clrText);
        return order.m_strMessage;
    case 13: {
        // Without a time the cell is empty; otherwise the milliseconds are padded to three digits,
        // as in 09:05:07.042.
        if (order.m_tmTime3.GetTime().GetTime() <= 0)
            return CString();
        CString strText;
        strText.Format("%s.%03d", (LPCTSTR)order.m_tmTime3.GetTime().Format("%H:%M:%S"), order.m_tmTime3.GetMillis());
        return strText;
    }
    case 14:
        return Volume(CancelledVolume(order), order, TemplateSuffix(order));
    case 15:
        return TimeText(order.m_tTime2, "%Y/%m/%d %H:%M:%S");
    case 16:
        return TimeText(order.m_tOrderDate, "%Y/%m/%d");
    case 17:
        return QuickSourceName(order);
    // Also takes -1, which GetItemMetrics passes when no column is given.
    default:
        return CString();
    }
}

CString CQuickStockAuthQuery::PaneColumnText(CReportPaneDlg* pPane, CXTPReportRow* pRow, int nItem)
{
    if (pPane == NULL || pRow == NULL || pPane->GetImpl() == NULL)
        return CString();
    CQuickReportProvider* pOrders = pPane->GetImpl()->GetOrderProvider();
    // Passing NULL yields empty text, so a pane without a provider or a record without an order
    // draws blank.
    if (pOrders == NULL || m_pOrder == NULL)
        return FormatColumnText(NULL, nItem);
    unsigned long long nStamp = 0;
    const COrder& order = pOrders->HeldOrder(pRow->GetIndex(), nStamp);
    // Stamps 7, 7, 8 on successive cells cause two copies, not three. This relies on the provider
    // giving a different stamp whenever the order for the drawn row differs from the one copied
    // last; with an unchanged stamp the old texts would be drawn again.
    if (nStamp != m_nOrderStamp) {
        *m_pOrder = order;
        m_nOrderStamp = nStamp;
    }
    return FormatColumnText(m_pOrder, nItem);
}

CString CQuickStockAuthQuery::GetTradeReportColumnText(CTradeReportPane* pPane, CXTPReportRow* pRow, int nItem)
{
    return PaneColumnText(pPane, pRow, nItem);
}

CString CQuickStockAuthQuery::GetQuickReportColumnText(CQuickReportPane* pPane, CXTPReportRow* pRow, int nItem)
{
    return PaneColumnText(pPane, pRow, nItem);
}

void CQuickStockAuthQuery::GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics)
{
    if (pDrawArgs == NULL || pItemMetrics == NULL)
        return;
    // Needed before the text is formatted, because the status case reads m_clrText.
    TakeQuickTextColor(pDrawArgs, m_clrText);
    CWnd* pParent = pDrawArgs->pControl != NULL ? pDrawArgs->pControl->GetParent() : NULL;
    const int nItem = pDrawArgs->pColumn != NULL ? pDrawArgs->pColumn->GetItemIndex() : -1;
    // The parent window's class picks the pane, not m_bTradeReport; a grid under another kind of
    // window draws empty text.
    if (auto* pTradePane = dynamic_cast<CTradeReportPane*>(pParent))
        pItemMetrics->strText = GetTradeReportColumnText(pTradePane, pDrawArgs->pRow, nItem);
    else if (auto* pQuickPane = dynamic_cast<CQuickReportPane*>(pParent))
        pItemMetrics->strText = GetQuickReportColumnText(pQuickPane, pDrawArgs->pRow, nItem);
    else
        pItemMetrics->strText.Empty();
    if (m_bTradeReport)
        CalcItemMetrics(pDrawArgs, pItemMetrics);
    else
        CalcItemMetricsColorSet(pDrawArgs, pItemMetrics);
}
