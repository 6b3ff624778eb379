/*
 * Paints the header cells and row backgrounds of report grids. FillRow picks a colour from the
 * pair set through SetRowColors and also stores it in the shade members, so that cells drawn
 * afterwards match their row. DrawColumn narrows one rectangle step by step for indent, icon and
 * margins before it places the caption and the sort triangle.
 */
#include "trade/reports/ZulReportPaintManager.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CZulReportPaintManager, CMutRepPaintMgr)

namespace {

void Line(CDC* pDC, int x1, int y1, int x2, int y2, COLORREF clr)
{
    CPen pen(PS_SOLID, 1, clr);
    CPen* pOld = pDC->SelectObject(&pen);
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
    pDC->SelectObject(pOld);
}

const int kTriangleWidth = 27;

}

CZulReportPaintManager::CZulReportPaintManager()
{
    m_clrHeaderFrom = RGB(241, 242, 242);
    m_clrHeaderTo = RGB(244, 247, 222);
    m_clrPressedFrom = RGB(255, 204, 0);
    m_clrPressedTo = RGB(244, 255, 255);
    m_clrHeaderLine = 0;
    m_clrDivider = m_clrGridLine;
    // The row fill's colour, for cells drawn over it.
    m_clrItemShade.SetCustomValue(GetControlBackColor(NULL));
    m_clrIndentControl.SetCustomValue(GetControlBackColor(NULL));
}

// Both colours start as 0, which is black, so set them before the first paint.
std::pair<COLORREF, COLORREF> CZulReportPaintManager::SetRowColors(COLORREF clrEven, COLORREF clrOdd)
{
    std::pair<COLORREF, COLORREF> previous { m_clrEvenRow, m_clrOddRow };
    m_clrEvenRow = clrEven;
    m_clrOddRow = clrOdd;
    return previous;
}

void CZulReportPaintManager::FillRow(CDC* pDC, CXTPReportRow* pRow, CRect rcRow)
{
    if (pDC == NULL || pRow == NULL)
        return;
    COLORREF clr = GetControlBackColor(NULL);
    // An index of -1 leaves a remainder of -1: such a row gets the control's background, and the
    // shades keep their last values.
    const int nParity = pRow->GetIndex() % 2;
    if (nParity == 0 || nParity == 1) {
        clr = nParity == 0 ? m_clrEvenRow : m_clrOddRow;
        m_clrItemShade.SetCustomValue(clr);
        m_clrIndentControl.SetCustomValue(clr);
    }
    pDC->FillSolidRect(&rcRow, clr);
}

void CZulReportPaintManager::DrawColumn(
    CDC* pDC, CXTPReportColumn* pColumn, CXTPReportHeader* pHeader, CRect rcColumn, BOOL)
{
    if (pDC == NULL || pColumn == NULL)
        return;
    CRect rcFill(rcColumn.left, rcColumn.top, rcColumn.right, rcColumn.bottom - 1);
    CXTPDrawHelpers::GradientFill(pDC, &rcFill, m_clrHeaderFrom, m_clrHeaderTo, FALSE);
    Line(pDC, rcColumn.right - 1, rcColumn.top + 1, rcColumn.right - 1, rcColumn.top + 1 + rcColumn.Height() - 3,
        m_clrDivider);

    CRect rcText(rcColumn.left + pColumn->GetIndent(), rcColumn.top, rcColumn.right, rcColumn.bottom);
    const BOOL bTriangle = pColumn->HasSortTriangle() && !pDC->IsPrinting();
    const CString strCaption = pColumn->GetCaption();
    CFont* pOldFont = pDC->SelectObject(&m_fontCaption);
    int cx = pDC->GetTextExtent(strCaption).cx;
    int nIconWidth = 0;
    // Without a DC, this call serves for the returned size; the icon is drawn below, once its
    // place is known.
    if (pColumn->GetIconID() != -1 && pHeader != NULL)
        nIconWidth = DrawBitmap(NULL, pHeader->GetControl(), rcText, pColumn->GetIconID()).cx;
    const int nAlignment = pColumn->GetAlignment();
    if (m_bColumnCaptionCenter && (nAlignment & (DT_RIGHT | DT_CENTER)) != 0) {
        // The 6 is the 3-pixel margin on both sides. A caption 40 wide with a triangle needs 40 +
        // 6 + 27 = 73, so in an area 100 wide it starts at 27 when right-aligned and at 13 when
        // centred.
        const int nNeed = cx + 6 + (nIconWidth > 0 ? nIconWidth + 2 : 0) + (bTriangle ? kTriangleWidth : 0);
        if (nNeed < rcText.Width())
            rcText.left = (nAlignment & DT_RIGHT) != 0 ? rcText.right - nNeed : (rcText.left + rcText.right - nNeed) / 2;
    }
    if (nIconWidth > 0) {
        DrawBitmap(pDC, pHeader->GetControl(), rcText, pColumn->GetIconID());
        rcText.left += nIconWidth + 2;
    }
    pDC->SetBkMode(TRANSPARENT);
    rcText.DeflateRect(3, 0);
    const int nStart = rcText.left;
    int t = cx;
    if (!strCaption.IsEmpty() && rcText.left < rcText.right) {
        pDC->SetTextColor(m_clrCaptionText);
        if (bTriangle && m_bSortTriangleFollowsCaption) {
            // Leaves room for the triangle in a narrow cell: with a width of 94 and a caption of
            // 80, t is 67, the text ends at 75 and the triangle spans 77 to 86.
            t = std::max(std::min(cx, rcText.Width() - kTriangleWidth), -5);
            rcText.right = std::min(rcText.right, nStart + t + 8);
        }
        pDC->DrawText(strCaption, &rcText, DT_END_ELLIPSIS | DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER);
    }
    pDC->SelectObject(pOldFont);
    if (bTriangle) {
        CRect rcTriangle(nStart + t + 10, rcColumn.top, nStart + t + 19, rcColumn.bottom);
        DrawTriangle(pDC, rcTriangle, pColumn->IsSortedDecreasing());
    }
}
