/*
 * Draws a group's caption line: Draw records the row and glyph rectangles, then leaves the
 * painting to the paint manager.
 */
#include "platform/kit/XTPReportGroupRow.h"

#include "platform/kit/XTPReportControl.h"
#include "platform/kit/XTPReportPaintManager.h"

IMPLEMENT_DYNAMIC(CXTPReportGroupRow, CXTPReportRow)

CXTPReportGroupRow::CXTPReportGroupRow(LPCTSTR lpszCaption) : m_strGroupText(lpszCaption != nullptr ? lpszCaption : "")
{
    m_bExpanded = TRUE;
}

void CXTPReportGroupRow::Draw(CDC* pDC, CRect rcRow, int)
{
    m_rcRow = rcRow;
    CXTPReportPaintManager* pPaintManager = m_pControl->GetPaintManager();
    int nIndent = m_nRowLevel * pPaintManager->m_nTreeIndent;
    // The glyph cell is one indent wide: at level 2 with an indent of 16 it runs from 32 to 48. It
    // must be set before DrawGroupRow, which reads it.
    m_rcCollapse = CRect(rcRow.left + nIndent, rcRow.top, rcRow.left + nIndent + pPaintManager->m_nTreeIndent, rcRow.bottom);
    pPaintManager->DrawGroupRow(pDC, this, rcRow);
    if (IsFocused() && m_pControl->HasFocusRect())
        pPaintManager->DrawFocusedRow(pDC, rcRow);
}

// A group row has no cells, so the out parameters stay untouched.
CXTPReportRecordItem* CXTPReportGroupRow::HitTest(CPoint, CRect*, CXTPReportColumn**)
{
    return nullptr;
}
