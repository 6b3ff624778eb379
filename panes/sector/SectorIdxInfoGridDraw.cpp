/*
 * Paints the header, rows and cells of the member table and measures the column widths. A row lays
 * down its background and horizontal lines first, then the base class has its cells drawn over
 * them. Cells turn the display position into a member index, because keys and cell marks are held
 * by member. Ratio cells are drawn here from the cached texts, while the other fields go to
 * DrawQuoteCell. Fonts come from the pane's mode data, and without them headers and cells are
 * skipped.
 */
#include "panes/sector/SectorIdxInfoGrid.h"

#include "base/ColorSet.h"
#include "base/SysParam.h"
#include "outside/muStock/StockKey.h"
#include "panes/option/calc/CalcFieldService.h"
#include "panes/sector/SectorModeData.h"
#include "quotedata/DrawPrimitives.h"
#include "quotedata/QuoteCellDraw.h"
#include "quotedata/SymbolTextUtil.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr COLORREF kGridLineColor = RGB(0x77, 0x78, 0x7B);

// Type 1 draws row and column lines and type 2 column lines only. Without system parameters the
// result is 0, which draws neither.
int GridLineType()
{
    CSysParam* pParam = GetSysParam();
    return pParam != NULL ? pParam->GetGridLineType() : 0;
}

void GridLine(CDC* pDC, const CRect& rc)
{
    pDC->FillSolidRect(rc, kGridLineColor);
}

int TextWidth(CDC* pDC, const CString& str)
{
    return str.IsEmpty() ? 0 : static_cast<int>(pDC->GetTextExtent(str).cx);
}

} // namespace

int CSectorIdxInfoGrid::GetTextHeight()
{
    CSectorModeData* pData = GetModeData();
    CFont* pFont = pData != NULL ? pData->GetFont(0) : NULL;
    LOGFONT lf = {};
    if (pFont == NULL || !pFont->GetLogFont(&lf))
        return 0;
    // A LOGFONT height is negative when it gives the character height, so a font of -12 counts as
    // 12.
    return std::abs(static_cast<int>(lf.lfHeight));
}

void CSectorIdxInfoGrid::DrawBackground(CDC* pDC, const RECT* pRect)
{
    pDC->FillSolidRect(pRect, GetGridColor(20));
}

// The width a column needs for this text, in the digit font, with room in units of a "0". For a
// text of 40 and a "0" of 7 pixels the default is 47. Returns 0 when there is no font or window to
// measure with.
int CSectorIdxInfoGrid::MeasureColumn(int nField, const CString& strText)
{
    CSectorModeData* pData = GetModeData();
    CFont* pFont = pData != NULL ? pData->GetFont(1) : NULL;
    if (pFont == NULL || m_hWnd == NULL)
        return 0;
    CClientDC dc(this);
    CFont* pOld = dc.SelectObject(pFont);
    const int z = TextWidth(&dc, "0");
    const int t = TextWidth(&dc, strText);
    int nWidth = t + z;
    switch (nField) {
    case 2:
        // The name needs room for the row marker, because DrawCell indents the first column by the
        // marker's width.
        nWidth = t + TextWidth(&dc, GetMarkerText());
        break;
    case 47:
        // Fixed by a sample, so the width does not change with the text passed in.
        nWidth = TextWidth(&dc, "00:00:000");
        break;
    case 48:
        nWidth = t + 2 * z;
        break;
    case 78:
        // With the up and down signs shown, one more digit width is added: 54 instead of 47 in the
        // example above.
        nWidth = t + (m_bShowUpDown ? 2 * z : z);
        break;
    case 79:
    case 199:
    case 200:
    case 201:
    case 225:
        // The product is cut to whole pixels, so a digit width of 7 adds 5.
        nWidth = t + static_cast<int>(z * 0.8);
        break;
    default:
        break;
    }
    dc.SelectObject(pOld);
    return nWidth;
}

void CSectorIdxInfoGrid::DrawHeaderCell(int nCol, CRect* pRect, CDC* pDC)
{
    const CTableColumn* pColumn = GetColumn(nCol);
    CSectorModeData* pData = GetModeData();
    CFont* pFont = pData != NULL ? pData->GetFont(0) : NULL;
    if (pColumn == NULL || pFont == NULL)
        return;
    CFont* pOld = pDC->SelectObject(pFont);
    // The narrowest useful title: one full-width character and the dots. A title area smaller than
    // this shows the dots alone.
    const int nEllipsis = TextWidth(pDC, "國...");
    CRect rcArea = *pRect;
    rcArea.InflateRect(1, 0);
    pDC->FillSolidRect(rcArea, GetGridColor(50));
    const COLORREF crLight = GetGridColor(52);
    const COLORREF crDark = GetGridColor(53);
    CRect rcTitle = rcArea;
    const BOOL bSorted = nCol == m_nSortColumn && m_nSortState != 0;
    const int nDigit = TextWidth(pDC, "0");
    if (pColumn->bPressed) {
        // Light and dark edges are swapped against the raised state below, which makes the pressed
        // header look sunken.
        pDC->Draw3dRect(pRect, crDark, crLight);
        if (bSorted) {
            CRect rcMark = rcArea;
            rcMark.DeflateRect(0, 2, 3, 5);
            rcMark.left = rcMark.right - nDigit;
            DrawSortMark(pDC, m_nSortState == 1 ? 0 : 1, rcMark);
            rcTitle.DeflateRect(0, 0, rcMark.Width() + 6, -1);
        }
    } else {
        pDC->Draw3dRect(pRect, crLight, crDark);
        if (bSorted) {
            CRect rcMark = rcArea;
            rcMark.DeflateRect(0, 2, 3, 7);
            rcMark.left = rcMark.right - nDigit;
            // In a column too narrow for it the mark would start left of the cell, so it is left
            // out.
            if (rcArea.left < rcMark.left)
                DrawSortMark(pDC, m_nSortState == 1 ? 0 : 1, rcMark);
            // Keeps the title clear of the sort mark. With a mark 7 pixels wide the title ends 15
            // pixels before the right edge.
            rcTitle.DeflateRect(0, 2, rcMark.Width() + 8, 1);
        }
    }
    CString strTitle = pColumn->strTitle;
    if (rcTitle.Width() < nEllipsis)
        strTitle = "...";
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(GetGridColor(56));
    const UINT nAlign = IsTextField(GetColumnFieldId(nCol)) ? DT_LEFT : DT_RIGHT;
    pDC->DrawText(strTitle, rcTitle, DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER | nAlign);
    pDC->SetTextColor(GetGridColor(20));
    pDC->SetBkMode(OPAQUE);
    pDC->SelectObject(pOld);
}

void CSectorIdxInfoGrid::DrawRowCells(int nRow, CRect* pRowRect, CDC* pDC)
{
    // The position has to lie within both the row map and the member list, as either may be the
    // shorter one. Rows beyond the visible count are skipped as well.
    const int nPos = GetTopRow() + nRow;
    if (m_symbols.empty() || nRow < 0 || nRow >= RowFromY(0) || GetTopRow() < 0
        || nPos >= std::min(GetRowCount(), static_cast<int>(m_symbols.size())))
        return;
    // The stripes follow the visible row and not the member, so they stay in place while the table
    // scrolls or is sorted.
    pDC->FillSolidRect(pRowRect, GetGridColor(nRow % 2 == 0 ? 58 : 59));
    if (GridLineType() == 1) {
        // Only the top row draws a line above itself; the others use the bottom line of the row
        // before.
        if (nRow == 0)
            GridLine(pDC, CRect(pRowRect->left, pRowRect->top, pRowRect->right, pRowRect->top + 1));
        GridLine(pDC, CRect(pRowRect->left, std::max<LONG>(pRowRect->bottom - 1, 0), pRowRect->right, pRowRect->bottom));
    }
    CTableWndBase::DrawRowCells(nRow, pRowRect, pDC);
}

void CSectorIdxInfoGrid::DrawCell(int nRow, int nCol, CRect* pRect, CDC* pDC)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    CSectorModeData* pData = GetModeData();
    const int nField = GetColumnFieldId(nCol);
    CFont* pFont = pData != NULL ? pData->GetFont(nField == 1 || nField == 2 ? 0 : 1) : NULL;
    // A cell reaching past the client area is left out entirely rather than drawn in part.
    if (pRect->right > rcClient.right || pFont == NULL || (pRect->left == 0 && pRect->right <= 1))
        return;
    const int nLineType = GridLineType();
    const BOOL bLast = nCol >= GetColumnCount() - 1;
    if (nLineType == 1 || nLineType == 2) {
        if (nCol == 0)
            GridLine(pDC, CRect(pRect->left, pRect->top, pRect->left + 1, pRect->bottom));
        // The last column draws its line inside its own rectangle; the others draw it one pixel
        // outside, on the left edge of the next cell.
        if (bLast)
            GridLine(pDC, CRect(pRect->right - 1, pRect->top, pRect->right, pRect->bottom));
        else
            GridLine(pDC, CRect(pRect->right, pRect->top, pRect->right + 1, pRect->bottom));
    }
    CRect rcText = *pRect;
    rcText.DeflateRect(1, 1);
    pDC->SetBkMode(TRANSPARENT);
    const int nPos = GetTopRow() + nRow;
    if (m_symbols.empty() || nPos < 0 || nPos >= static_cast<int>(m_symbols.size()) || m_pPool == NULL)
        return;
    const int nMember = MemberOfRow(nPos);
    CStockKey* pKey = GetMemberKey(nMember);
    CFont* pOld = pDC->SelectObject(pFont);
    const CString strMarker = GetMarkerText();
    CRect rcMarker = rcText;
    rcMarker.right = rcText.left + TextWidth(pDC, strMarker);
    // GetSelectedPosition treats no selection as row 0, so the second test is needed to keep the
    // top row from being marked when nothing is selected.
    const BOOL bSelected = MemberOfRow(GetSelectedPosition()) == nMember && GetSelectedRow() >= 0;
    if (bSelected && nCol == 0 && !strMarker.IsEmpty()) {
        pDC->SetTextColor(GetGridColor(57));
        pDC->DrawText(strMarker, rcMarker, DT_VCENTER | DT_SINGLELINE);
    }
    CRect rcFill = *pRect;
    // Under line type 1 the line above a later row belongs to the previous row, so the fill may
    // start at the top edge. Row 0 holds its own top line and starts one pixel lower.
    rcFill.DeflateRect(1, nLineType == 1 && nRow > 0 ? 0 : 1, 0, 1);
    if (bLast)
        rcFill.right -= 1;
    const CRect rcFrame = rcText;
    // The indent applies whether or not the row is selected, so the text does not shift when the
    // marker appears.
    if (nCol == 0)
        rcText.left += rcMarker.Width();
    CString strDrawn;
    CSysParam* pParam = GetSysParam();
    const BOOL bFillMark = pParam != NULL && pParam->GetShowDataUpdateBkClr();
    if (nField == 159 || nField == SECTOR_RATIO_FIELD) {
        const BOOL bMarked = m_pCalc != NULL && IsMarkedCell(m_pCalc, nMember, nField);
        // The fill must come before the text, which it would otherwise cover. The frame further
        // down comes after it, because its width depends on the text actually drawn.
        if (bFillMark && bMarked)
            pDC->FillSolidRect(rcFill, GetGridColor(35));
        DrawRatioCell(pDC, pFont, pKey, rcText, nField, &strDrawn);
        if (!bFillMark && bMarked) {
            CBrush brush(GetGridColor(60));
            const int nWidth = TextWidth(pDC, strDrawn);
            // The frame hugs the right-aligned text: with a right edge of 100 and a text of 30
            // pixels it starts at 68.
            pDC->FrameRect(CRect(rcFrame.right - nWidth - 2, rcFrame.top, rcFrame.right, rcFrame.bottom), static_cast<HBRUSH>(brush.GetSafeHandle()));
        }
    } else {
        CQuoteCellArgs args;
        args.pWnd = this;
        args.pDC = pDC;
        args.pColorSet = GetGridColorSet();
        args.nField = nField;
        args.nItem = nMember;
        args.pKey = pKey;
        args.rcText = rcText;
        args.pFont = pFont;
        args.rcFill = rcFill;
        args.nCol = nCol;
        args.nRow = nRow;
        args.pDrawn = &strDrawn;
        args.pCells = m_pCalc;
        args.pCalc = m_pCalc;
        args.bShowArrows = m_bShowUpDown;
        args.bFrameMark = !bFillMark;
        DrawQuoteCell(args);
    }
    if (nPos == m_nHoverPos && nField == 2 && pKey != NULL) {
        CString strID;
        pKey->GetID(strID, 0);
        pDC->FillSolidRect(rcText.left, rcText.bottom - 1, TextWidth(pDC, strDrawn), 1,
            GetSymbolColor(strID, GetGridColorSet()));
    }
    pDC->SelectObject(pOld);
}

COLORREF CSectorIdxInfoGrid::GetRatioColor(int nField, const CString& strText, CString* pShown) const
{
    *pShown = strText;
    // "2.50" becomes "+2.50" in colour 28, while "-1.20" keeps its own sign and takes colour 29. A
    // "--" reads as 0 in atof, so it stays unsigned in the neutral colour 21, as do the texts of
    // field 159.
    CColorSet* pColors = const_cast<CSectorIdxInfoGrid*>(this)->GetGridColorSet();
    int nColor = 21;
    if (nField == SECTOR_RATIO_FIELD) {
        const double d = atof(strText);
        if (d > 0) {
            nColor = 28;
            *pShown = "+" + strText;
        } else if (d < 0) {
            nColor = 29;
        }
    }
    return pColors != NULL ? pColors->GetColor(nColor) : 0;
}

// Reads the cache and not the key, so a value shows up only after UpdateRatioCache has stored it;
// until then the cell shows "--". The caller gets back the text as drawn, sign included, to size
// the frame around it.
void CSectorIdxInfoGrid::DrawRatioCell(CDC* pDC, CFont* pFont, CStockKey* pKey, CRect rcText, int nField,
    CString* pDrawn)
{
    if (pDC == NULL || pFont == NULL || pKey == NULL || GetGridColorSet() == NULL)
        return;
    CFont* pOld = pDC->SelectObject(pFont);
    CString strShown;
    pDC->SetTextColor(GetRatioColor(nField, GetCachedRatioText(nField, pKey), &strShown));
    if (rcText.Width() < TextWidth(pDC, "8..."))
        strShown = "...";
    pDC->DrawText(strShown, rcText, DT_RIGHT | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    *pDrawn = strShown;
    pDC->SelectObject(pOld);
}
