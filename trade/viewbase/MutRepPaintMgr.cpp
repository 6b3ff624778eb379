/*
 * Paints the report grids' column headers, group header cells and cell text, and holds one shared
 * instance of itself. Column and group headers use the same gradient and divider colours, which
 * the setters can replace at run time. Captions are centred when they fit and otherwise start at
 * the left and end in an ellipsis. Cell text enters through DrawItemCaption, which wraps it itself
 * or passes a single line on to DrawTextLine.
 */
#include "trade/viewbase/MutRepPaintMgr.h"

#include "outside/muTrade/TradeColor.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/viewbase/MutRepImgMgr.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CMutRepPaintMgr, CXTPReportPaintManager)

namespace {

CMutRepPaintMgr* s_pPaintManager = NULL;

void Line(CDC* pDC, int x1, int y1, int x2, int y2, COLORREF clr)
{
    CPen pen(PS_SOLID, 1, clr);
    CPen* pOld = pDC->SelectObject(&pen);
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
    // The pen has to leave the DC before its destructor deletes it.
    pDC->SelectObject(pOld);
}

const UINT kGlyphBitmap = 75;

}

CMutRepPaintMgr::CMutRepPaintMgr()
    : m_clrHeaderFrom(GetColor(21)), m_clrHeaderTo(GetColor(31)), m_clrPressedFrom(GetColor(32)),
      m_clrPressedTo(GetColor(33)), m_clrHeaderLine(GetColor(34)), m_clrDivider(GetColor(35))
{
    CBitmap bmpGlyphs;
    if (bmpGlyphs.LoadBitmap(kGlyphBitmap)) {
        // The list already exists from the base class, and Create needs an empty one. If the
        // bitmap fails to load, the base's glyphs stay in place.
        m_pGlyphs->DeleteImageList();
        if (m_pGlyphs->Create(12, 12, ILC_COLOR24 | ILC_MASK, 0, 1))
            m_pGlyphs->Add(&bmpGlyphs, RGB(255, 0, 255));
    }
    m_strNoItems = "";
    m_strNoGroupBy = CStrUtil::LoadResourceString(37474);
    m_bColumnCaptionCenter = TRUE;
    m_bSortTriangleFollowsCaption = TRUE;
    // A flat grid: no vertical lines, solid row lines, no shading or focus mark.
    m_nVerticalGrid = xtpReportGridSolid;
    m_nHorizontalGrid = xtpReportGridSolid;
    m_bShadeSortColumn = FALSE;
    m_bDrawFocusRect = FALSE;
    m_nTreeIndent = 16;
    m_nTextIndent = 4;
    m_nMaxPreviewLines = 4;
    m_clrHotDivider.SetStandardValue(RGB(255, 0, 0));
}

int CMutRepPaintMgr::GetHeaderHeight()
{
    return CXTPReportPaintManager::GetHeaderHeight();
}

void CMutRepPaintMgr::FillHeaderControl(CDC* pDC, CRect rcHeader)
{
    CXTPDrawHelpers::GradientFill(pDC, &rcHeader, m_clrHeaderFrom, m_clrHeaderTo, FALSE);
    // The line lies on the last pixel row inside the rectangle, over the gradient.
    Line(pDC, rcHeader.left, rcHeader.bottom - 1, rcHeader.right, rcHeader.bottom - 1, m_clrHeaderLine);
}

void CMutRepPaintMgr::DrawCentredCaption(CDC* pDC, CRect rc, const CString& strCaption, int nExtra)
{
    CFont* pOldFont = pDC->SelectObject(&m_fontCaption);
    int cx = pDC->GetTextExtent(strCaption).cx;
    // The 6 pixels are the 3-pixel margins that DeflateRect takes off each side below. A 40-pixel
    // caption in a rectangle from 0 to 100 needs 46, so it starts at (0 + 100 - 46) / 2 = 27.
    int nLength = cx + 6 + nExtra;
    if (rc.Width() > nLength)
        rc.left = (rc.left + rc.right - nLength) / 2;
    pDC->SetBkMode(TRANSPARENT);
    rc.DeflateRect(3, 0);
    if (!strCaption.IsEmpty() && rc.right > rc.left) {
        pDC->SetTextColor(m_clrCaptionText);
        pDC->DrawText(strCaption, &rc, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    }
    pDC->SelectObject(pOldFont);
}

// Works in two passes: it first adds up the widths of caption, icon and sort triangle to find the
// common left edge, then draws the parts from left to right, moving rcText along.
void CMutRepPaintMgr::DrawColumn(
    CDC* pDC, CXTPReportColumn* pColumn, CXTPReportHeader* pHeader, CRect rcColumn, BOOL bDrawExternal)
{
    if (pDC == NULL || pColumn == NULL)
        return;
    // The pressed colours apply to the column being dragged in its own header, not to a copy drawn
    // outside it.
    BOOL bPressed = !bDrawExternal && pHeader != NULL && pHeader->GetDraggingColumn() == pColumn;
    CRect rcFill(rcColumn.left, rcColumn.top, rcColumn.right, rcColumn.bottom - 1);
    CXTPDrawHelpers::GradientFill(pDC, &rcFill, bPressed ? m_clrPressedFrom : m_clrHeaderFrom,
        bPressed ? m_clrPressedTo : m_clrHeaderTo, FALSE);
    // LineTo leaves out its end point, so the divider stops short of both the top and the bottom
    // edge of the cell.
    Line(pDC, rcColumn.right - 1, rcColumn.top + 1, rcColumn.right - 1, rcColumn.top + 1 + rcColumn.Height() - 3,
        m_clrDivider);

    CRect rcText(rcColumn.left + pColumn->GetIndent(), rcColumn.top, rcColumn.right, rcColumn.bottom - 2);
    // The triangle is left out on paper, and so is the room reserved for it.
    BOOL bTriangle = pColumn->HasSortTriangle() && !pDC->IsPrinting();
    CString strCaption = pColumn->GetCaption();
    CFont* pOldFont = pDC->SelectObject(&m_fontCaption);
    int cx = pDC->GetTextExtent(strCaption).cx;
    int nIconWidth = 0;
    if (pColumn->GetIconID() != -1 && pHeader != NULL)
        nIconWidth = DrawBitmap(NULL, pHeader->GetControl(), rcText, pColumn->GetIconID()).cx;
    // Caption 40, icon 16 and a triangle make 40 + 6 + 18 + 27 = 91, so in a text area from 0 to
    // 120 the group starts at 14.
    int nLength = cx + 6 + (nIconWidth > 0 ? nIconWidth + 2 : 0) + (bTriangle ? 27 : 0);
    if (rcText.Width() > nLength)
        rcText.left = (rcText.left + rcText.right - nLength) / 2;
    if (nIconWidth > 0) {
        DrawBitmap(pDC, pHeader->GetControl(), rcText, pColumn->GetIconID());
        rcText.left += nIconWidth + 2;
    }
    pDC->SetBkMode(TRANSPARENT);
    rcText.DeflateRect(3, 0);
    // Copied before the caption narrows rcText, so with an empty caption the triangle is placed
    // from the start of the text area.
    CRect rcTriangle = rcText;
    if (!strCaption.IsEmpty() && rcText.right > rcText.left) {
        pDC->SetTextColor(m_clrCaptionText);
        if (bTriangle) {
            // Caps the caption so that 27 pixels remain for the triangle: in a 50-pixel area a
            // 40-pixel caption is cut to 23 and the triangle spans 33 to 42. In a very narrow
            // column the floor of -5 keeps the triangle 5 pixels right of the text's left edge.
            cx = std::max(std::min(cx, rcText.Width() - 27), -5);
            rcText.right = std::min(rcText.right, rcText.left + cx + 8);
        }
        pDC->DrawText(strCaption, &rcText, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
        rcTriangle.left += cx;
    }
    pDC->SelectObject(pOldFont);
    if (bTriangle) {
        rcTriangle.left += 10;
        rcTriangle.right = rcTriangle.left + 9;
        DrawTriangle(pDC, rcTriangle, pColumn->IsSortedDecreasing());
    }
}

void CMutRepPaintMgr::DrawGroupHeaderCell(CDC* pDC, CRect rc, LPCTSTR lpszCaption)
{
    if (pDC == NULL)
        return;
    CXTPDrawHelpers::GradientFill(pDC, &rc, m_clrHeaderFrom, m_clrHeaderTo, FALSE);
    Line(pDC, rc.right - 1, rc.top + 2, rc.right - 1, rc.bottom, m_clrDivider);
    // This line falls one pixel row below the rectangle, since rc.bottom is exclusive; the
    // caller's layout must leave room for it.
    Line(pDC, rc.left, rc.bottom, rc.right, rc.bottom, m_clrDivider);
    rc.bottom -= 1;
    DrawCentredCaption(pDC, rc, lpszCaption != NULL ? lpszCaption : "", 0);
}

// The empty override suppresses the kit's own drawing for the focused row.
void CMutRepPaintMgr::DrawFocusedRow(CDC*, CRect) { }

void CMutRepPaintMgr::DrawItemCaption(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pMetrics)
{
    if (pDrawArgs == NULL || pMetrics == NULL || pDrawArgs->pDC == NULL)
        return;
    CRect rcItem = pDrawArgs->rcItem;
    rcItem.DeflateRect(2, 0);
    const CString& strText = pMetrics->strText;
    if (strText.IsEmpty())
        return;
    CDC* pDC = pDrawArgs->pDC;
    // DT_VCENTER has no effect on wrapped text, so the height is measured first and the top moved
    // by hand. In a 40-pixel cell, text 24 high leaves 16 and moves down 6, which is 2 pixels
    // above the exact middle. With less than 4 pixels to spare it stays at the top.
    if ((pDrawArgs->nTextAlign & DT_WORDBREAK) != 0) {
        CRect rcCalc = rcItem;
        int nHeight = pDC->DrawText(strText, &rcCalc, static_cast<UINT>(pDrawArgs->nTextAlign) | DT_CALCRECT | DT_NOPREFIX);
        int dy = rcItem.Height() - nHeight;
        if (dy >= 4)
            rcItem.top += dy / 2 - 2;
        pDC->DrawText(strText, &rcItem, static_cast<UINT>(pDrawArgs->nTextAlign) | DT_NOPREFIX);
        return;
    }
    int nChar = 0;
    int nLink = 0;
    DrawTextLine(pDrawArgs, strText, rcItem, DT_END_ELLIPSIS, nChar, nLink);
}

void CMutRepPaintMgr::DrawTextLine(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, const CString& strText, CRect rcItem,
    int nFlag, int& nCharCounter, int& nHyperlinkCounter)
{
    CXTPReportRecordItem* pItem = pDrawArgs->pItem;
    // Only these alignment bits are kept, so other flags in nTextAlign cannot disturb the
    // single-line drawing.
    UINT nAlign = static_cast<UINT>(pDrawArgs->nTextAlign) & (DT_CENTER | DT_RIGHT | DT_VCENTER);
    // Text without hyperlinks needs no position tracking and is drawn in one call, leaving both
    // counters untouched. Items with links go to the base class, which gets the counters.
    if ((pItem == NULL || pItem->GetHyperlinksCount() == 0) && (nFlag & DT_END_ELLIPSIS) != 0) {
        pDrawArgs->pDC->DrawText(strText, &rcItem, nAlign | DT_END_ELLIPSIS | DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER);
        return;
    }
    CXTPReportPaintManager::DrawTextLine(pDrawArgs, strText, rcItem, nFlag, nCharCounter, nHyperlinkCounter);
}

// Returns the previous pair so that a caller can put it back later; the other colour setters do
// the same.
std::pair<COLORREF, COLORREF> CMutRepPaintMgr::SetHeaderColors(COLORREF clrFrom, COLORREF clrTo)
{
    std::pair<COLORREF, COLORREF> old(m_clrHeaderFrom, m_clrHeaderTo);
    m_clrHeaderFrom = clrFrom;
    m_clrHeaderTo = clrTo;
    return old;
}

std::pair<COLORREF, COLORREF> CMutRepPaintMgr::SetPressedHeaderColors(COLORREF clrFrom, COLORREF clrTo)
{
    std::pair<COLORREF, COLORREF> old(m_clrPressedFrom, m_clrPressedTo);
    m_clrPressedFrom = clrFrom;
    m_clrPressedTo = clrTo;
    return old;
}

COLORREF CMutRepPaintMgr::SetHeaderLineColor(COLORREF clr)
{
    return std::exchange(m_clrHeaderLine, clr);
}

COLORREF CMutRepPaintMgr::SetDividerColor(COLORREF clr)
{
    return std::exchange(m_clrDivider, clr);
}

void CMutRepPaintMgr::ResetColors()
{
    // The header gradient, pressed, header line and divider colours kept by this class are not in
    // the list, so whatever their setters stored survives a reset.
    CXTPPaintManagerColor* colors[] = {&m_clrControlBack, &m_clrWindowText, &m_clrHighlight, &m_clrHighlightText,
        &m_clrSelectedRow, &m_clrSelectedRowText, &m_clrHeaderControl, &m_clrCaptionText, &m_clrControlDark,
        &m_clrControlLightLight, &m_clrGridLine, &m_clrGroupRowText, &m_clrGroupShadeBack, &m_clrGroupShadeBorder,
        &m_clrGroupBoxBack, &m_clrHyper, &m_clrIndentControl, &m_clrItemShade, &m_clrHotDivider, &m_clrBtnFace,
        &m_clrBtnText, &m_grcGradientColumnLight, &m_grcGradientColumnDark};
    for (CXTPPaintManagerColor* pColor : colors)
        pColor->SetDefaultValue();
}

CMutRepPaintMgr* GetSharedPaintManager()
{
    if (s_pPaintManager == NULL)
        s_pPaintManager = new CMutRepPaintMgr;
    // The static pointer keeps the reference that came with new, and each caller must release the
    // one added here. The object therefore outlives ReleaseSharedPaintManager for as long as a
    // caller still holds it.
    s_pPaintManager->InternalAddRef();
    return s_pPaintManager;
}

void ReleaseSharedPaintManager()
{
    if (s_pPaintManager != NULL)
        std::exchange(s_pPaintManager, nullptr)->InternalRelease();
}
