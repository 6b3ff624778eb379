/*
 * Paints the two ranked tables to the screen and to a printer. DrawContent and Print both go
 * through DrawTables, which turns the row height, column pad, widths and scroll offsets into
 * title, header and body rectangles and hands each to an overridable step; the body steps draw
 * nothing here. Those layout values are only read while drawing, so RecalcLayout has to run first.
 * The body rectangles are kept in m_rcBody, where GetBody reads them after a paint.
 */
#include "panes/level2/RankBase.h"

#include "base/ColorSet.h"
#include "base/FontSelectGuard.h"
#include "panes/tick/TickModeData.h"

#include <algorithm>

// The sign of nSize picks the larger, the smaller or, at 0, the plain font of the type. Without
// mode data the result is NULL, which DrawTables rules out before it asks.
CFont* CRankBase::ModeFont(int nType, int nSize)
{
    CTickModeData* pData = GetModeData();
    if (pData == NULL)
        return NULL;
    return nSize > 0 ? pData->GetLargerFont(nType) : nSize < 0 ? pData->GetSmallerFont(nType) : pData->GetFont(nType);
}

// A bar counts only when its flag is set, its window exists and its rectangle is not empty.
// PlaceBars shrinks an unused bar to nothing, so a position left over in it cannot shift the
// tables.
CPoint CRankBase::GetScrollOffset()
{
    CPoint pt(0, 0);
    CRect rcBar;
    if (m_bHScroll && m_wndHScroll.GetSafeHwnd() != NULL) {
        m_wndHScroll.GetWindowRect(&rcBar);
        if (!rcBar.IsRectEmpty())
            pt.x = m_wndHScroll.GetScrollPos();
    }
    if (m_bVScroll && m_wndVScroll.GetSafeHwnd() != NULL) {
        m_wndVScroll.GetWindowRect(&rcBar);
        if (!rcBar.IsRectEmpty())
            pt.y = m_wndVScroll.GetScrollPos();
    }
    return pt;
}

CRankBase::CTableOrigin CRankBase::GetTableOrigin()
{
    CTableOrigin at;
    GetContentRect(&at.rcContent);
    const CPoint offset = GetScrollOffset();
    at.h = m_nRowHeight;
    // The width of one table. Both tables share it, so it is worked out from part 0's column count
    // even for part 1.
    at.w = m_nColumnPad * m_nColumnCount[0] + GetWidthSum();
    at.l = at.rcContent.left - offset.x;
    // The vertical offset is in whole rows: with the content top at 30, a row height of 20 and
    // position 3, the tables start at 30 - 60 = -30.
    at.t = at.rcContent.top - offset.y * at.h;
    return at;
}

int CRankBase::GetBottomLimit(const CRect& rcContent)
{
    return rcContent.bottom - (m_bHScroll ? RANK_SCROLL_SIZE : 0);
}

// A partly hidden row still passes sideways, so tables scrolled horizontally keep their titles. At
// the bottom the row must fit whole.
BOOL CRankBase::IsRowVisible(const CRect& rc, const CRect& rcContent)
{
    CRect rcMeet;
    return rcMeet.IntersectRect(&rc, &rcContent) && rc.bottom <= GetBottomLimit(rcContent);
}

void CRankBase::DrawCellText(CDC* pDC, CFont* pFont, CRect rect, const CString* pText, UINT nFormat)
{
    CFontSelectGuard guard(pDC, pFont);
    // Transparent text keeps the fill the caller has already painted in the cell.
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    pDC->DrawText(*pText, &rect, nFormat | DT_END_ELLIPSIS);
    pDC->SetBkMode(nOldMode);
}

void CRankBase::DrawCellFrame(CDC* pDC, CRect* pRect)
{
    if (pDC == NULL || GetColorSet() == NULL)
        return;
    CPen pen(PS_SOLID, 1, GetColorSet()->GetColor(388));
    CPen* pOldPen = pDC->SelectObject(&pen);
    // The null brush keeps the frame from painting over the cell's fill.
    CGdiObject* pOldBrush = pDC->SelectStockObject(NULL_BRUSH);
    // One pixel wider and higher: neighbouring cells share their borders.
    pDC->Rectangle(pRect->left, pRect->top, pRect->right + 1, pRect->bottom + 1);
    // Both old objects go back before the local pen is destroyed, as GDI must not delete a pen
    // still selected.
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
}

void CRankBase::DrawUnderline(CDC* pDC, CFont* pFont, CRect* pRect, const CString* pText, COLORREF cr)
{
    CSize sz;
    {
        CFontSelectGuard guard(pDC, pFont);
        sz = pDC->GetTextExtent(*pText);
    }
    // Assumes text centred vertically in the rectangle: for a height of 20 and text 14 high the
    // line lies 3 above the bottom, right under the text. Its length is the text's, capped at the
    // rectangle's width.
    const int y = pRect->bottom - (pRect->Height() - sz.cy) / 2;
    pDC->FillSolidRect(pRect->left, y, std::min<int>(sz.cx, pRect->Width()), 1, cr);
}

void CRankBase::DrawTitleExtra(CDC*, int, CRect*) {}

void CRankBase::DrawPart0Body(CDC*, CFont*, CFont*, CRect*, const CRect*) {}

void CRankBase::DrawPart1Body(CDC*, CFont*, CFont*, CRect*, const CRect*) {}

void CRankBase::DrawPart0Title(CDC* pDC, CFont* pFont, CRect* pRect, const CRect* pContent)
{
    DrawTitle(pDC, pFont, pRect, 0, pContent);
}

void CRankBase::DrawPart1Title(CDC* pDC, CFont* pFont, CRect* pRect, const CRect* pContent)
{
    DrawTitle(pDC, pFont, pRect, 1, pContent);
}

// Uses the colour set unchecked, since DrawTables returns early without one. The old text colour
// is back before DrawTitleExtra runs, so an override sets its own.
void CRankBase::DrawTitle(CDC* pDC, CFont* pFont, CRect* pRect, int nPart, const CRect* pContent)
{
    if (!IsRowVisible(*pRect, *pContent))
        return;
    CColorSet* pColors = GetColorSet();
    pDC->FillSolidRect(pRect, pColors->GetColor(399));
    DrawCellFrame(pDC, pRect);
    const COLORREF crOld = pDC->SetTextColor(pColors->GetColor(nPart == 0 ? 428 : 429));
    const CString strTitle = GetTitleText(nPart);
    DrawCellText(pDC, pFont, *pRect, &strTitle, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    pDC->SetTextColor(crOld);
    DrawTitleExtra(pDC, nPart, pRect);
}

void CRankBase::DrawPart0Header(CDC* pDC, CFont* pFont, CRect rect, const CRect* pContent, COLORREF* pBack,
    COLORREF* pText)
{
    DrawHeader(pDC, pFont, &rect, pContent, 0, pBack, pText);
}

void CRankBase::DrawPart1Header(CDC* pDC, CFont* pFont, CRect rect, const CRect* pContent, COLORREF* pBack,
    COLORREF* pText)
{
    DrawHeader(pDC, pFont, &rect, pContent, 1, pBack, pText);
}

// Each cell is the pad plus its column's width and starts where the last one ended: pad 4 and
// widths 30 and 50 give 0-34 and 34-88. A body must step its columns the same way to line up under
// the header.
void CRankBase::DrawHeader(CDC* pDC, CFont* pFont, CRect* pRect, const CRect* pContent, int nPart, COLORREF* pBack,
    COLORREF* pText)
{
    if (!IsRowVisible(*pRect, *pContent))
        return;
    const COLORREF crOld = pDC->SetTextColor(*pText);
    int x = pRect->left;
    for (int i = 0; i < m_nColumnCount[nPart] && i < RANK_COLUMNS; ++i) {
        CRect rcCell(x, pRect->top, x + m_nColumnPad + m_arrColumnWidth[static_cast<size_t>(i)], pRect->bottom);
        x = rcCell.right;
        pDC->FillSolidRect(&rcCell, *pBack);
        DrawCellFrame(pDC, &rcCell);
        const CString strTitle = GetColumnTitle(m_nColumnID[nPart][i], nPart);
        DrawCellText(pDC, pFont, rcCell, &strTitle, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    pDC->SetTextColor(crOld);
}

void CRankBase::DrawTables(CDC* pDC)
{
    CColorSet* pColors = GetColorSet();
    if (pColors == NULL || GetModeData() == NULL)
        return;
    const auto [rcContent, l, t, w, h] = GetTableOrigin();
    CRect rcTitle[2];
    CRect rcHeader[2];
    rcTitle[0].SetRect(l, t, l + w, t + h);
    rcHeader[0].SetRect(l, t + h, l + w, t + 2 * h);
    // The rectangles are not cut to the content and may start above it or end below it. That is
    // why each step also gets rcContent to test against.
    m_rcBody[0].SetRect(l, t + 2 * h, l + w, t + 2 * h + m_nRowCount[0] * h);
    if (m_nLayout == 0) {
        rcTitle[1].SetRect(l + w, t, l + 2 * w, t + h);
        rcHeader[1].SetRect(l + w, t + h, l + 2 * w, t + 2 * h);
        m_rcBody[1].SetRect(l + w, t + 2 * h, l + 2 * w, t + 2 * h + m_nRowCount[1] * h);
    } else {
        // Stacked, part 1 starts below part 0's title, header and rows: with 10 rows of 20 that is
        // 240 below the top.
        const int y = t + (m_nRowCount[0] + 2) * h;
        rcTitle[1].SetRect(l, y, l + w, y + h);
        rcHeader[1].SetRect(l, y + h, l + w, y + 2 * h);
        m_rcBody[1].SetRect(l, y + 2 * h, l + w, y + 2 * h + m_nRowCount[1] * h);
    }
    // Both headers get the addresses of the same two colours, so a value an override writes for
    // part 0 carries over to part 1.
    COLORREF crBack = pColors->GetColor(50);
    COLORREF crText = pColors->GetColor(56);
    CFont* pTitle = ModeFont(2, 1);
    CFont* pHeader = ModeFont(0, 0);
    CFont* pBodyText = ModeFont(0, -1);
    CFont* pBodyDigit = ModeFont(1, -1);
    DrawPart0Title(pDC, pTitle, &rcTitle[0], &rcContent);
    DrawPart0Header(pDC, pHeader, rcHeader[0], &rcContent, &crBack, &crText);
    DrawPart0Body(pDC, pBodyText, pBodyDigit, &m_rcBody[0], &rcContent);
    DrawPart1Title(pDC, pTitle, &rcTitle[1], &rcContent);
    DrawPart1Header(pDC, pHeader, rcHeader[1], &rcContent, &crBack, &crText);
    DrawPart1Body(pDC, pBodyText, pBodyDigit, &m_rcBody[1], &rcContent);
}

void CRankBase::DrawContent(CDC* pDC)
{
    CColorSet* pColors = GetColorSet();
    if (pDC == NULL || pColors == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    CDC* pMem = GetBufferDC(rc.Width(), rc.Height(), FALSE);
    // Without a buffer the drawing goes straight to the target and the copy at the end is skipped.
    CDC* pDraw = pMem != NULL ? pMem : pDC;
    CRect rcClip;
    ::GetClipBox(pDC->GetSafeHdc(), &rcClip);
    // The background is filled even when the pane is not ready, so the area is never left
    // unpainted.
    pDraw->FillSolidRect(&rcClip, pColors->GetColor(20));
    CRect rcMeet;
    if (IsPaneReady() && rcMeet.IntersectRect(&rc, &rcClip))
        DrawTables(pDraw);
    if (pMem != NULL)
        pDC->BitBlt(rcClip.left, rcClip.top, rcClip.Width(), rcClip.Height(), pMem, rcClip.left, rcClip.top, SRCCOPY);
}

void CRankBase::Print(CDC* pDC, int nScale)
{
    CColorSet* pColors = GetColorSet();
    if (pDC == NULL || pColors == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    pDC->FillSolidRect(&rc, pColors->GetColor(20));
    if (IsPaneReady()) {
        CDC dcMem;
        CBitmap bitmap;
        // The tables are drawn into a bitmap of the whole client area, not just a clip box, and
        // then copied to the printer's context.
        if (dcMem.CreateCompatibleDC(pDC) && bitmap.CreateCompatibleBitmap(pDC, rc.Width(), rc.Height())) {
            CBitmap* pOld = dcMem.SelectObject(&bitmap);
            dcMem.FillSolidRect(&rc, pColors->GetColor(20));
            DrawTables(&dcMem);
            pDC->BitBlt(rc.left, rc.top, rc.Width(), rc.Height(), &dcMem, 0, 0, SRCCOPY);
            // The bitmap is declared after dcMem and so destroyed before it; it has to be
            // deselected first to be freed.
            dcMem.SelectObject(pOld);
        }
    }
    // Prints a child window at its place by moving the viewport origin, then puts the origin back.
    // The offset is in device units, hence the scale: a child 10 from the left at scale 4 moves it
    // by 40. Children with an empty rectangle are skipped.
    auto printAt = [&](CWnd& child, auto&& print) {
        CRect rcChild;
        child.GetWindowRect(&rcChild);
        if (rcChild.IsRectEmpty())
            return;
        ScreenToClient(&rcChild);
        POINT ptOld = {};
        ::OffsetViewportOrgEx(pDC->GetSafeHdc(), rcChild.left * nScale, rcChild.top * nScale, &ptOld);
        print();
        ::SetViewportOrgEx(pDC->GetSafeHdc(), ptOld.x, ptOld.y, NULL);
    };
    printAt(m_wndExchSel, [&] { m_wndExchSel.Print(pDC, nScale); });
    if (m_bHScroll)
        printAt(m_wndHScroll, [&] { m_wndHScroll.Printing(pDC); });
    if (m_bVScroll)
        printAt(m_wndVScroll, [&] { m_wndVScroll.Printing(pDC); });
}
