/*
 * Builds a report row for an order, with a child row for each of its fills, and picks the colours
 * of the cells. The constructor adds the cells in column order, then AddFillRows hangs the
 * children below. The colour methods know a cell only by its index, so the order of the Add calls,
 * the column constants, the padding in the fill rows and the colour table must change together.
 */
#include "panes/reports/MatchSortRec.h"

#include "outside/muStock/StockKey.h"
#include "platform/kit/XTPReportRecordItemNumber.h"
#include "platform/kit/XTPReportRecordItemText.h"
#include "platform/kit/XTPReportRecords.h"
#include "trade/reports/ReportFormat.h"
#include "trade/viewbase/ReportRecordItemNumber.h"

#include <iterator>

IMPLEMENT_DYNAMIC(CMatchSortRec, CAuthMatchReportRec)

namespace {

// Codes other than 1 and 2 give an empty text; the cell is still added, so the later columns keep
// their index.
CString OpenCloseText(int nOpenClose)
{
    CString str;
    if (nOpenClose == 1)
        str.LoadString(50354);
    else if (nOpenClose == 2)
        str.LoadString(50353);
    return str;
}

const int kAskPriceColumn = 5;
const int kFillPriceColumn = 8;
const int kPriceColumn = 11;

} // namespace

CMatchSortRec::CMatchSortRec(const COrder* pOrder, CStockKey* pKey, ColorSchemePtr pColors)
    : CAuthMatchReportRec(pOrder, pKey, std::move(pColors))
{
    AddTimeCell(m_order.m_tOrderTime, "--");
    AddItem(new CXTPReportRecordItemText(m_order.GetOrderNo()));
    AddSymbolCell();
    AddTypeSideCell();
    AddItem(new CXTPReportRecordItemText(OpenCloseText(m_order.m_nOpenClose)));
    AddPriceCell(m_order.GetPrice());
    AddQuantityCell(m_order, m_order.GetQuantity(), FALSE);
    AddStateCell();
    auto* pFillPrice = new CReportRecordItemNumber(m_order.m_dMatchPrice, -1, CString(), CString(), 0);
    pFillPrice->SetCaption(FormatReportPrice(m_order.m_dMatchPrice, m_pStockKey, "%.2f"));
    pFillPrice->SetBlankWhenZero(TRUE);
    AddItem(pFillPrice);
    AddQuantityCell(m_order, m_order.m_nMatchQty, TRUE);
    AddLotsCell(CalcRemainVolume(&m_order), FALSE);
    AddCurrentPriceCell();
    AddSourceCell();
    AddFillRows();
}

BOOL CMatchSortRec::AddFillRows()
{
    const std::vector<COrder>& fills = m_order.m_arFills;
    CXTPReportRecords* pChildren = GetChilds();
    if (fills.empty() || pChildren == NULL)
        return FALSE;
    for (const COrder& fill : fills) {
        auto* pChild = new CMatchSortRec();
        // The child gets the parent's whole order, not the fill, so its side and state are the
        // parent's; only the price and quantity shown come from the fill.
        pChild->SetOrder(m_order);
        pChild->SetStockKey(m_pStockKey);
        pChild->SetColorScheme(m_spColorScheme);
        pChild->AddFillCells(fill);
        pChildren->Add(pChild);
    }
    return TRUE;
}

void CMatchSortRec::AddFillCells(const COrder& fill)
{
    // Eight plain cells put the price at index 8 and the quantity at 9, under the parent's own
    // fill columns; three more bring the row to 13 cells.
    AddPlainCells(8);
    auto* pPrice = new CXTPReportRecordItemNumber(fill.m_dMatchPrice);
    pPrice->SetCaption(FormatReportPrice(fill.m_dMatchPrice, m_pStockKey, "%.2f"));
    AddItem(pPrice);
    AddQuantityCell(m_order, fill.m_nMatchQty, FALSE);
    AddPlainCells(3);
}

COLORREF CMatchSortRec::GetSideStateColor(int nSide, int nState, ColorSchemePtr pColors)
{
    return SideStateColorOf(nSide, nState, { 29, 31 }, { 30, 32 }, pColors);
}

COLORREF CMatchSortRec::GetStateColor(int nState, ColorSchemePtr pColors)
{
    if (nState == 501 || nState == 502)
        return SchemeColor(pColors, 35);
    return SchemeColor(pColors, nState == 500 || nState == 0 ? 34 : 1);
}

COLORREF CMatchSortRec::GetSideColor(int nSide, ColorSchemePtr pColors)
{
    return SideColorOf(nSide, 36, 37, pColors);
}

COLORREF CMatchSortRec::GetPriceChangeColor(CStockKey* pKey, ColorSchemePtr pColors)
{
    return PriceChangeColorOf(pKey, 39, 40, 41, pColors);
}

// 0 means no limit colour. The background and text methods both ask here, so a price cell's two
// colours switch together.
int CMatchSortRec::PriceLimitColorID(CXTPReportRecordItem* pItem) const
{
    const int nColumn = pItem->GetIndex();
    return nColumn == kAskPriceColumn || nColumn == kFillPriceColumn || nColumn == kPriceColumn ? LimitColorID(pItem) : 0;
}

COLORREF CMatchSortRec::GetItemBackColor(CXTPReportRecordItem* pItem, COLORREF clrDefault)
{
    if (pItem == NULL)
        return clrDefault;
    const int nLimit = PriceLimitColorID(pItem);
    return nLimit != 0 ? Color(nLimit) : clrDefault;
}

COLORREF CMatchSortRec::GetItemTextColor(CXTPReportRecordItem* pItem, CXTPReportRow* pRow, COLORREF clrDefault)
{
    if (pItem == NULL || pRow == NULL)
        return clrDefault;
    // One entry per column: the zeros at 3, 5, 7, 8 and 11 are fillers, since the branches below
    // take those columns first. Index 9 gets colour 38, and an index past 12 keeps clrDefault.
    static const int s_anColumnColors[] = { 21, 22, 23, 0, 28, 0, 33, 0, 0, 38, 33, 0, 1 };
    const int nColumn = pItem->GetIndex();
    const int nSide = m_order.GetSide();
    const int nState = m_order.m_nStateCode;
    COLORREF clr = clrDefault;
    if (nColumn == 3 || nColumn == kAskPriceColumn)
        clr = GetSideStateColor(nSide, nState, m_spColorScheme);
    else if (nColumn == 7)
        clr = GetStateColor(nState, m_spColorScheme);
    else if (nColumn == kFillPriceColumn)
        clr = GetSideColor(nSide, m_spColorScheme);
    else if (nColumn == kPriceColumn)
        clr = GetPriceChangeColor(m_pStockKey, m_spColorScheme);
    else if (nColumn >= 0 && nColumn < static_cast<int>(std::size(s_anColumnColors)))
        clr = Color(s_anColumnColors[nColumn]);
    // The limit test comes last because it overrides the column's colour: on a limit background
    // the text takes colour 1.
    return PriceLimitColorID(pItem) != 0 ? Color(1) : clr;
}

COLORREF CMatchSortRec::GetRowBackColor(BOOL bEven)
{
    return Color(bEven ? 19 : 20);
}
