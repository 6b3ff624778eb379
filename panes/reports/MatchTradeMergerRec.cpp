/*
 * Lays out one order as a report row whose cell index is its column, then hangs a child row of the
 * same class under it for each fill. The constructor adds the parent's cells in column order and
 * calls AddFillRows last; a child gets its cells from AddFillCells and is given the parent's
 * order, stock key and colour scheme. The colour overrides work from the cell index and that
 * context, so parent and child must keep the same 13 positions.
 */
#include "panes/reports/MatchTradeMergerRec.h"

#include "outside/muStock/StockKey.h"
#include "platform/kit/XTPReportRecordItemNumber.h"
#include "platform/kit/XTPReportRecordItemText.h"
#include "platform/kit/XTPReportRecords.h"
#include "trade/reports/ReportFormat.h"
#include "trade/viewbase/ReportRecordItemNumber.h"

#include <algorithm>
#include <iterator>

namespace {

const int kOrderPriceColumn = 4;
const int kFillPriceColumn = 9;

} // namespace

IMPLEMENT_DYNAMIC(CMatchTradeMergerRec, CAuthMatchReportRec)

CMatchTradeMergerRec::CMatchTradeMergerRec(const COrder* pOrder, CStockKey* pKey, ColorSchemePtr pColors)
    : CAuthMatchReportRec(pOrder, pKey, std::move(pColors))
{
    // Stays 0 when the order has no fills; std::max finds the latest one whatever order they are
    // stored in.
    time_t tLastFill = 0;
    for (const COrder& fill : m_order.m_arFills)
        tLastFill = std::max(tLastFill, fill.m_tOrderTime);
    AddItem(new CXTPReportRecordItemText(m_order.GetOrderNo()));
    AddSymbolCell();
    AddTypeSideCell();
    AddQuantityCell(m_order, m_order.GetQuantity(), FALSE);
    AddPriceCell(m_order.GetPrice());
    AddTimeCell(m_order.m_tOrderTime, "--");
    AddQuantityCell(m_order, m_order.m_nMatchQty, TRUE);
    AddLotsCell(CalcRemainVolume(&m_order), FALSE);
    AddQuantityCell(m_order, m_order.m_nMatchQty, TRUE);
    auto* pFillPrice = new CReportRecordItemNumber(m_order.m_dMatchPrice, -1, CString(), CString(), 0);
    pFillPrice->SetCaption(FormatReportPrice(m_order.m_dMatchPrice, m_pStockKey, "%.2f"));
    pFillPrice->SetBlankWhenZero(TRUE);
    AddItem(pFillPrice);
    AddAmountCell(m_order.m_dMatchPrice * m_order.m_nMatchQty, TRUE);
    AddTimeCell(tLastFill, " ");
    AddSourceCell();
    AddFillRows();
}

BOOL CMatchTradeMergerRec::AddFillRows()
{
    const std::vector<COrder>& fills = m_order.m_arFills;
    CXTPReportRecords* pChildren = GetChilds();
    if (fills.empty() || pChildren == NULL)
        return FALSE;
    // Running total in stored order: fills of 2, 3 and 5 give children showing 2, 5 and 10.
    int nAccumulated = 0;
    for (const COrder& fill : fills) {
        nAccumulated += fill.m_nMatchQty;
        // The default constructor adds no cells and no children, so nesting stops at one level.
        // The setters must run before AddFillCells, which reads the order and the stock key.
        auto* pChild = new CMatchTradeMergerRec();
        pChild->SetOrder(m_order);
        pChild->SetStockKey(m_pStockKey);
        pChild->SetColorScheme(m_spColorScheme);
        pChild->AddFillCells(fill, nAccumulated);
        pChildren->Add(pChild);
    }
    return TRUE;
}

void CMatchTradeMergerRec::AddFillCells(const COrder& fill, int nAccumulated)
{
    // Plain cells keep the child aligned with the parent: six fill columns 0 to 5, the fill
    // quantity lands in 6, the total in 8, the price in 9, and the last plain cell in 12.
    AddPlainCells(6);
    AddQuantityCell(m_order, fill.m_nMatchQty, FALSE);
    AddPlainCells(1);
    AddQuantityCell(m_order, nAccumulated, FALSE);
    auto* pPrice = new CXTPReportRecordItemNumber(fill.m_dMatchPrice);
    pPrice->SetCaption(FormatReportPrice(fill.m_dMatchPrice, m_pStockKey, "%.2f"));
    AddItem(pPrice);
    AddAmountCell(fill.m_dMatchPrice * fill.m_nMatchQty, FALSE);
    AddTimeCell(fill.m_tOrderTime, "--");
    AddPlainCells(1);
}

COLORREF CMatchTradeMergerRec::GetSideStateColor(int nSide, int nState, ColorSchemePtr pColors)
{
    return SideStateColorOf(nSide, nState, { 86, 88 }, { 87, 89 }, pColors);
}

COLORREF CMatchTradeMergerRec::GetSideColor(int nSide, ColorSchemePtr pColors)
{
    return SideColorOf(nSide, 94, 95, pColors);
}

int CMatchTradeMergerRec::PriceLimitColorID(CXTPReportRecordItem* pItem) const
{
    const int nColumn = pItem->GetIndex();
    // 0 stands for no limit colour, which both callers test for.
    return nColumn == kOrderPriceColumn || nColumn == kFillPriceColumn ? LimitColorID(pItem) : 0;
}

COLORREF CMatchTradeMergerRec::GetItemBackColor(CXTPReportRecordItem* pItem, COLORREF clrDefault)
{
    if (pItem == NULL)
        return clrDefault;
    const int nLimit = PriceLimitColorID(pItem);
    return nLimit != 0 ? Color(nLimit) : clrDefault;
}

COLORREF CMatchTradeMergerRec::GetItemTextColor(CXTPReportRecordItem* pItem, CXTPReportRow* pRow, COLORREF clrDefault)
{
    if (pItem == NULL || pRow == NULL)
        return clrDefault;
    // The zeros at 2, 4, 8, 9 and 10 are never looked up, since the branches before the table take
    // those columns.
    static const int s_anColumnColors[] = { 79, 80, 0, 85, 0, 90, 91, 85, 0, 0, 0, 98, 1 };
    const int nColumn = pItem->GetIndex();
    COLORREF clr = clrDefault;
    if (nColumn == 2 || nColumn == kOrderPriceColumn)
        clr = GetSideStateColor(m_order.GetSide(), m_order.m_nStateCode, m_spColorScheme);
    else if (nColumn >= 8 && nColumn <= 10)
        clr = GetSideColor(m_order.GetSide(), m_spColorScheme);
    else if (nColumn >= 0 && nColumn < static_cast<int>(std::size(s_anColumnColors)))
        clr = Color(s_anColumnColors[nColumn]);
    // A limit background overrides the column's own text colour.
    return PriceLimitColorID(pItem) != 0 ? Color(1) : clr;
}

COLORREF CMatchTradeMergerRec::GetRowBackColor(BOOL bEven)
{
    return Color(bEven ? 77 : 78);
}
