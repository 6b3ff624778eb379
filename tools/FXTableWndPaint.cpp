/*
 * Paints the grid through an off-screen bitmap. OnPaint narrows the update area to the part left
 * of and above the scroll bars, DrawTable draws into the cached memory DC, and the result is
 * copied to the window. DrawTable lays down background, title and grid lines first, then fills the
 * cells inside those lines, reading positions from GetCellRect and texts and change marks from
 * m_pTable.
 */
#include "tools/FXTableWnd.h"

#include "base/TextUtil.h"
#include "base/MemDCCache.h"
#include "outside/muStock/StockKey.h"

#include <algorithm>

namespace {
const UINT kTitleText = 40561;
const UINT kBaseCurrencyText = 40562;
const int kColorBack = 20;
const int kColorTitle = 21;
const int kColorGrid = 338;
const int kColorHeaderText = 339;
const int kColorHeader = 340;
const int kColorEvenRow = 342;
const int kColorOddRow = 343;
const int kColorCellText = 344;
const int kColorCorner = 345;
const int kColorChanged = 346;
const UINT kCellFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX;
} // namespace

// One cache serves the windows of this class, so a paint must leave the DC as it found it.
CMemDCCache* CFXTableWnd::GetMemDCCache()
{
    static CMemDCCache s_cache;
    return &s_cache;
}

BOOL CFXTableWnd::OnEraseBkgnd(CDC*)
{
    // Claims the erase as done: DrawTable fills the background itself, and a separate erase would
    // flicker.
    return TRUE;
}

CRect CFXTableWnd::GetDrawLimit() const
{
    return CRect(0, 0, m_sizeLast.cx - kBarSize, m_sizeLast.cy - kBarSize);
}

void CFXTableWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rcClip;
    const int nRegion = ::GetClipBox(dc.GetSafeHdc(), &rcClip);
    CRect rcLimit = GetDrawLimit();
    rcClip.right = std::min(rcClip.right, rcLimit.right);
    rcClip.bottom = std::min(rcClip.bottom, rcLimit.bottom);
    if (rcClip.IsRectEmpty() || nRegion == NULLREGION)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    // Sized to the whole client area, so both DCs share the same coordinates and the copy needs no
    // offset. Without a memory DC the table is drawn straight to the window.
    CDC* pMemDC = GetMemDCCache()->GetMemDC(rcClient.Width(), rcClient.Height(), FALSE);
    if (pMemDC == NULL) {
        DrawTable(&dc, rcClip);
        return;
    }
    DrawTable(pMemDC, rcClip);
    dc.BitBlt(rcClip.left, rcClip.top, rcClip.Width(), rcClip.Height(), pMemDC, rcClip.left, rcClip.top, SRCCOPY);
}

CString CFXTableWnd::GetHeaderText(int h) const
{
    if (h == 1)
        return LoadResString(kBaseCurrencyText);
    const int i = h - 2;
    if (i < 0 || i >= m_symbols.GetSize())
        return CString();
    // The key array can be shorter than the symbols, being empty after ReleaseKeys.
    auto* pKey = i < m_keys.GetSize() ? static_cast<CStockKey*>(m_keys.GetAt(i)) : NULL;
    return pKey != NULL ? pKey->GetName() : m_symbols[i];
}

void CFXTableWnd::DrawTable(CDC* pDC, const CRect& rcUpdate)
{
    pDC->FillSolidRect(&rcUpdate, GetSetColor(kColorBack));
    const CRect rcLimit = GetDrawLimit();
    CFont* pOldFont = pDC->GetCurrentFont();
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);

    CRect rcTitle(m_rcGrid.left, m_rcGrid.top, m_rcGrid.right, m_rcGrid.top + m_nRowHeight);
    CRect rcMeet;
    if (rcMeet.IntersectRect(&rcTitle, &rcUpdate)) {
        if (CFont* pTitleFont = m_font.GetLargerFont(0))
            pDC->SelectObject(pTitleFont);
        pDC->SetTextColor(GetSetColor(kColorTitle));
        pDC->DrawText(LoadResString(kTitleText), &rcTitle, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }

    const int nRight = std::min(static_cast<int>(m_rcGrid.right), static_cast<int>(rcLimit.right));
    const int nBottom = std::min(static_cast<int>(m_rcGrid.bottom), static_cast<int>(rcLimit.bottom));
    CRect rcFrame(m_rcGrid.left, rcTitle.bottom, m_rcGrid.right, m_rcGrid.bottom);
    CBrush brushGrid(GetSetColor(kColorGrid));
    pDC->FrameRect(&rcFrame, static_cast<HBRUSH>(brushGrid.GetSafeHandle()));
    CPen penGrid(PS_SOLID, 1, GetSetColor(kColorGrid));
    CPen* pOldPen = pDC->SelectObject(&penGrid);
    // Lines stand at the left and top edges of the cells; the frame closes the right and bottom.
    // Lines at or beyond the grid's edge or the scroll bars are skipped.
    for (int i = 0; i <= m_nCount + 1; ++i) {
        const int x = m_rcGrid.left + m_nColumnWidth * i;
        if (x < rcLimit.right && x < m_rcGrid.right) {
            pDC->MoveTo(x, rcTitle.bottom);
            pDC->LineTo(x, nBottom);
        }
        const int y = rcTitle.bottom + m_nRowHeight * i;
        if (y < rcLimit.bottom && y < m_rcGrid.bottom) {
            pDC->MoveTo(m_rcGrid.left, y);
            pDC->LineTo(nRight, y);
        }
    }
    // The pen must be out of the DC before penGrid is destroyed.
    pDC->SelectObject(pOldPen);

    if (CFont* pDigits = m_font.GetFont(2))
        pDC->SelectObject(pDigits);
    const int nHeaderMin = pDC->GetTextExtent("國...").cx;
    const int nCellMin = pDC->GetTextExtent("0...").cx;
    auto drawText = [&](const CString& strText, CRect rc, int nMinWidth, int nColor) {
        pDC->SetTextColor(GetSetColor(nColor));
        // A cell cut too narrow for one character and the dots shows just the dots, so that a
        // fragment of a rate is not taken for the rate.
        pDC->DrawText(rc.Width() < nMinWidth ? CString("...") : strText, &rc, kCellFormat);
    };
    // A cell shrunk inside its grid lines and cut at the scroll bars; FALSE
    // once it starts past them.
    auto cellRect = [&](int nRowPos, int nColPos, CRect& rc) {
        rc = GetCellRect(nRowPos, nColPos);
        // Left and top alone give way, because the right and bottom lines belong to the
        // neighbouring cells.
        rc.DeflateRect(1, 1, 0, 0);
        if (rc.left > rcLimit.right || rc.top > rcLimit.bottom)
            return FALSE;
        rc.right = std::min(rc.right, rcLimit.right);
        rc.bottom = std::min(rc.bottom, rcLimit.bottom);
        return TRUE;
    };
    CRect rc;
    // Position 0 is the corner and takes no text. Further on, the header index is the table index
    // plus 1: with first column 2, position 1 asks for header 3, which is currency 1 of the list
    // and table index 2.
    for (int i = 0; m_nFirstColumn + i <= m_nCount + 1 && cellRect(0, i, rc); ++i) {
        if (!rcMeet.IntersectRect(&rc, &rcUpdate))
            continue;
        pDC->FillSolidRect(&rc, GetSetColor(i == 0 ? kColorCorner : kColorHeader));
        if (i >= 1)
            drawText(GetHeaderText(m_nFirstColumn + i), rc, nHeaderMin, kColorHeaderText);
    }
    for (int i = 1; m_nFirstRow + i <= m_nCount + 1 && cellRect(i, 0, rc); ++i) {
        if (!rcMeet.IntersectRect(&rc, &rcUpdate))
            continue;
        pDC->FillSolidRect(&rc, GetSetColor(kColorHeader));
        drawText(GetHeaderText(m_nFirstRow + i), rc, nHeaderMin, kColorHeaderText);
    }
    // Bounded by both the count and the table's size, since LoadSymbols changes the first and
    // RebuildTable the second. The body starts at position 1, so table offset i is drawn at i + 1.
    for (int i = 0; m_pTable != NULL && m_nFirstRow + i <= m_nCount && m_nFirstRow + i < m_pTable->GetSize(); ++i) {
        const int r = m_nFirstRow + i;
        if (!cellRect(i + 1, 0, rc))
            break;
        for (int j = 0; m_nFirstColumn + j <= m_nCount && m_nFirstColumn + j < m_pTable->GetSize(); ++j) {
            const int c = m_nFirstColumn + j;
            if (!cellRect(i + 1, j + 1, rc))
                break;
            if (!rcMeet.IntersectRect(&rc, &rcUpdate))
                continue;
            // Striped by table index, not by position, so a row keeps its colour while scrolling.
            int nColor = r % 2 == 1 ? kColorOddRow : kColorEvenRow;
            // The diagonal is a currency against itself: it shows "1" in the corner colour,
            // whatever its cell holds, and takes no change highlight.
            if (r == c)
                nColor = kColorCorner;
            else if (m_pTable->IsCellChanged(r, c))
                nColor = kColorChanged;
            pDC->FillSolidRect(&rc, GetSetColor(nColor));
            CString strText = "1";
            if (r != c)
                m_pTable->GetCellText(r, c, strText);
            drawText(strText, rc, nCellMin, kColorCellText);
        }
    }
    pDC->SetBkMode(nOldMode);
    // The fonts belong to m_font and must not stay selected in the shared memory DC.
    pDC->SelectObject(pOldFont);
}
