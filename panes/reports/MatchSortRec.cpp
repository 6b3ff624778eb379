#include "panes/reports/MatchSortRec.h"

#include "outside/muStock/StockKey.h"
#include "platform/kit/XTPReportRecordItemNumber.h"
#include "platform/kit/XTPReportRecordItemText.h"
#include "platform/kit/XTPReportRecords.h"
#include "trade/reports/ReportFormat.h"
#include "trade/viewbase/ReportRecordItemNumber.h"

IMPLEMENT_DYNAMIC(CMatchSortRec, CAuthMatchReportRec)

namespace {

CString OpenCloseText(int nOpenClose)
{
    CString str;
    if (nOpenClose == 1)
        str.LoadString(50354);
    else if (nOpenClose == 2)
        str.LoadString(50353);
    return str;
}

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
    AddPlainCells(8);
    auto* pPrice = new CXTPReportRecordItemNumber(fill.m_dMatchPrice);
    pPrice->SetCaption(FormatReportPrice(fill.m_dMatchPrice, m_pStockKey, "%.2f"));
    AddItem(pPrice);
    AddQuantityCell(m_order, fill.m_nMatchQty, FALSE);
    AddPlainCells(3);
}

COLORREF CMatchSortRec::GetItemBackColor(CXTPReportRecordItem*, COLORREF clrDefault)
{
    return clrDefault;
}

COLORREF CMatchSortRec::GetItemTextColor(CXTPReportRecordItem*, CXTPReportRow*, COLORREF clrDefault)
{
    return clrDefault;
}

COLORREF CMatchSortRec::GetRowBackColor(BOOL bEven)
{
    return Color(bEven ? 56 : 57);
}
