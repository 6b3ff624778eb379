/*
 * Supplies the grid's own row class and measures columns whose cells stack several lines.
 * CalcItemWidth hands plain cells to the base grid and measures stacked ones itself, line by line.
 */
#include "trade/viewbase/ZulVariantReportCtrl.h"

#include "outside/muTrade/OrderUtil.h"
#include "trade/viewbase/VariantReportRow.h"
#include "trade/viewbase/ZulReportRecordItemVariant.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CZulVariantReportCtrl, CMutReportCtrl)

CXTPReportRow* CZulVariantReportCtrl::CreateRow()
{
    return new CVariantReportRow;
}

void CZulVariantReportCtrl::CalcItemWidth(CXTPReportColumn* pColumn, CXTPReportRecord* pRecord, int* pWidth)
{
    if (pColumn == nullptr || pRecord == nullptr || pWidth == nullptr || GetPaintManager() == nullptr)
        return;
    auto* pVariant = dynamic_cast<CZulReportRecordItemVariant*>(pRecord->GetItem(pColumn));
    if (pVariant == nullptr) {
        CMutReportCtrl::CalcItemWidth(pColumn, pRecord, pWidth);
        return;
    }
    CClientDC dc(this);
    CFont* pOldFont = dc.SelectObject(GetPaintManager()->GetTextFont());
    for (int i = 0; i < pVariant->GetLineCount(); ++i) {
        CXTPReportRecordItem* pLine = pVariant->GetSubItem(i);
        const CString caption = pLine != nullptr ? pLine->GetCaption(nullptr) : CString();
        // The width is only ever raised, so the caller's starting value is a minimum and a cell
        // with no text leaves it unchanged.
        if (!caption.IsEmpty())
            *pWidth = std::max(*pWidth, static_cast<int>(dc.GetTextExtent(COrderUtil::ConvertNumber(caption, -1)).cx));
    }
    // The old font goes back before the DC is released, as GDI requires.
    dc.SelectObject(pOldFont);
}
