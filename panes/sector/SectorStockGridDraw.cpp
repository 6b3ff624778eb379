/*
 * Paints the sector stock grid: header, striped rows, cell values, the bar column and the
 * short-lived marks on updated cells. A row paint lays down stripe, grid lines and font before the
 * base class handles the cells, while DrawCellNow supplies stripe and font itself for a single
 * cell. FlashCells sets marks with an expiry time, DrawCell shows them as a filled background or a
 * frame, and ExpireMarks clears them and repaints. Two row numberings are in use: a visible row
 * counts from the top of the window, and adding m_nTopRow gives the index into m_rows.
 */
#include "panes/sector/SectorStockGrid.h"

#include "base/TextUtil.h"
#include "base/ColorSet.h"
#include "base/QuoteFieldColors.h"
#include "base/SysParam.h"
#include "outside/muStock/StockKey.h"
#include "panes/ModeData.h"
#include "panes/PaneWnd.h"
#include "panes/sector/SectorFontMetrics.h"
#include "panes/sector/SectorModeData.h"
#include "panes/sector/SectorPaneWnd.h"
#include "quotedata/DrawPrimitives.h"
#include "quotedata/QuoteCellDraw.h"
#include "quotedata/SymbolTextUtil.h"

#include <algorithm>
#include <cmath>

namespace {

const COLORREF kGridLine = RGB(119, 120, 123);
// Lowest change still treated as a number: -100000 is shown, -100001 counts as missing. There is
// no upper limit.
const int kChangeFloor = -100000;
const int kRatioLimit = 1000;
// First of three consecutive string ids for the title of the bar column; DrawHeaderCell adds 0 to
// 2.
const UINT kBarTitleBase = 40311;
const UINT kNameFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS | DT_LEFT;
const UINT kValueFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_RIGHT;

// The colours a grid without a main window's colour set paints in.
COLORREF DefaultColor(int nIndex)
{
    // Index 20, used for the grid background, has no case here and so comes out black through the
    // default branch.
    switch (nIndex) {
    case 21: return RGB(192, 192, 192);
    case 27: return RGB(255, 255, 255);
    case 28: return RGB(255, 64, 64);
    case 29: return RGB(0, 224, 0);
    case 34: return RGB(255, 200, 0);
    case 35: return RGB(64, 64, 128);
    case 50: return RGB(32, 32, 48);
    case 52: return RGB(96, 96, 112);
    case 53: return RGB(16, 16, 16);
    case 56: return RGB(224, 224, 224);
    case 57: return RGB(255, 255, 0);
    case 58: return RGB(0, 0, 0);
    case 59: return RGB(16, 16, 24);
    case 60: return RGB(255, 255, 255);
    case 73: return RGB(128, 128, 128);
    case 78: return RGB(192, 192, 192);
    default: return RGB(0, 0, 0);
    }
}

BOOL IsMissingChange(int nValue)
{
    return nValue == INT_MIN || nValue < kChangeFloor;
}

// Unlike a change, a ratio is bounded on both sides: 1000 and -1000 are shown, 1001 and -1001
// count as missing.
BOOL IsMissingRatio(int nValue)
{
    return nValue == INT_MIN || nValue < -kRatioLimit || nValue > kRatioLimit;
}

} // namespace

COLORREF CSectorStockGrid::Color(int nIndex) const
{
    CColorSet* pColors = GetColorSet();
    return pColors != NULL ? pColors->GetColor(nIndex) : DefaultColor(nIndex);
}

void CSectorStockGrid::DrawBackground(CDC* pDC, const RECT* pRect)
{
    pDC->FillSolidRect(pRect, Color(20));
}

void CSectorStockGrid::DrawHeader(CRect*, CDC* pDC, CRect)
{
    for (int nCol = 0; nCol < GetColumnCount(); ++nCol) {
        CRect rect;
        if (GetHeaderCellRect(nCol, &rect))
            DrawHeaderCell(nCol, &rect, pDC);
    }
}

void CSectorStockGrid::DrawHeaderCell(int nCol, CRect* pRect, CDC* pDC)
{
    CSectorModeData* pData = GetModeData();
    const CTableColumn* pColumn = GetColumn(nCol);
    if (pData == NULL || pColumn == NULL)
        return;
    CFont* pFont = pData->GetFont(0);
    CRect R = *pRect;
    R.DeflateRect(1, 1);
    // The title of the bar column follows the data type, so it is set before strTitle is read
    // further down. The clamp keeps the id within the three strings: type 2 loads 40312, and type
    // 0 loads the same string as type 1.
    if (nCol == 9 && pData->GetShowChart() != 0 && pData->GetLayout() == 1)
        SetColumnTitle(9, LoadResString(kBarTitleBase + static_cast<UINT>(std::clamp(pData->GetType(), 1, 3) - 1)));
    pDC->FillSolidRect(R, Color(50));
    pDC->SetTextColor(Color(56));
    pDC->SetBkMode(TRANSPARENT);
    CFont* pOld = pDC->SelectObject(pFont);
    const int nDigit = SectorFont::DigitWidth(pDC, pFont);
    const BOOL bPressed = pColumn->bPressed;
    BOOL bEdge = FALSE;
    // A pressed header swaps the two edge colours to look sunken. Columns too narrow for an edge
    // also lose the sort mark, because bEdge stays FALSE.
    if (bPressed && R.Width() > 2 * nDigit) {
        pDC->Draw3dRect(pRect, Color(53), Color(52));
        bEdge = TRUE;
    } else if (!bPressed && R.Width() > nDigit) {
        pDC->Draw3dRect(pRect, Color(52), Color(53));
        bEdge = TRUE;
    }
    // The mark is one digit wide and ends 3 pixels before the right edge. With a 7-pixel digit the
    // title area loses 7 + 6 = 13 pixels here and regains 3 from InflateRect below, so the title
    // ends exactly where the mark begins.
    if (bEdge && nCol == m_nSortColumn && pData->GetSortType() > 0) {
        CRect rcMark(R.left, R.top + 2, R.right - 3, R.bottom - 5);
        rcMark.left = rcMark.right - nDigit;
        DrawSortMark(pDC, pData->GetSortType() == 1 ? 0 : 1, rcMark);
        R.right -= rcMark.Width() + 6;
        if (bPressed)
            R.OffsetRect(0, 1);
    }
    R.InflateRect(3, 0);
    CString strTitle = pColumn->strTitle;
    // If not even one full-width character plus dots fits, the title is reduced to bare dots
    // instead of a clipped fragment.
    if (R.Width() < SectorFont::TextSize(pDC, pFont, "國...").cx)
        strTitle = "...";
    // DT_LEFT is zero, so OR-ing it in cannot undo DT_RIGHT; the right-align bit has to be masked
    // out of the shared format first.
    const UINT nAlign = nCol == 0 ? DT_LEFT : nCol == 9 ? DT_CENTER : DT_RIGHT;
    pDC->DrawText(strTitle, R, (kValueFormat & ~DT_RIGHT) | nAlign);
    pDC->SelectObject(pOld);
    pDC->SetTextColor(Color(20));
    pDC->SetBkMode(OPAQUE);
}

// Takes a visible row. Rows past the end of the data or of the window are left untouched,
// background included.
void CSectorStockGrid::DrawRowCells(int nRow, CRect* pRowRect, CDC* pDC)
{
    if (nRow < 0 || nRow >= RowsThatFit() || m_nTopRow + nRow >= m_nRowCount || m_nTopRow < 0)
        return;
    // The stripe depends on the visible row, not the data row, so the pattern stays still while
    // the contents scroll.
    pDC->FillSolidRect(pRowRect, Color(nRow % 2 == 0 ? 58 : 59));
    CSysParam* pParam = GetSysParam();
    if (pParam != NULL && pParam->GetGridLineType() == 1) {
        pDC->FillSolidRect(pRowRect->left, pRowRect->bottom - 1, pRowRect->Width(), 1, kGridLine);
        // Each row draws only its bottom line, which also serves as the top line of the next; the
        // first row has no predecessor and draws its own.
        if (nRow == 0)
            pDC->FillSolidRect(pRowRect->left, pRowRect->top, pRowRect->Width(), 1, kGridLine);
    }
    CSectorModeData* pData = GetModeData();
    if (pData == NULL || pData->GetFont(0) == NULL)
        return;
    CFont* pOld = pDC->SelectObject(pData->GetFont(0));
    CTableWndBase::DrawRowCells(nRow, pRowRect, pDC);
    pDC->SelectObject(pOld);
}

// Paints one cell's contents over a background that the caller has already filled. Each column's
// case also decides what an update frame would enclose, by adjusting or emptying F.
void CSectorStockGrid::DrawCell(int nVisibleRow, int nCol, CRect* pRect, CDC* pDC)
{
    const int nRow = m_nTopRow + nVisibleRow;
    CSectorModeData* pData = GetModeData();
    if (nRow >= m_nRowCount || nRow < 0 || pData == NULL || (pRect->left == 0 && pRect->right <= 1)
        || nRow >= static_cast<int>(m_rows.size()) || nRow >= static_cast<int>(m_diff.size()))
        return;
    const CSectorGridRow& row = m_rows[static_cast<size_t>(nRow)];
    CFont* pText = pData->GetFont(0);
    CFont* pDigit = pData->GetFont(1);
    CSysParam* pParam = GetSysParam();
    const int nLineType = pParam != NULL ? pParam->GetGridLineType() : 0;
    const BOOL bUpdateBack = pParam != NULL && pParam->GetShowDataUpdateBkClr() != 0;
    const BOOL bLast = nCol == GetColumnCount() - 1;
    // T holds the text, F is the area for an update frame and H the area for an update background.
    // The one-pixel inset keeps text and frame off the grid lines.
    CRect T = *pRect;
    T.left += 1;
    T.top += 1;
    T.bottom -= 1;
    CRect F = T;
    if (nLineType == 1 || nLineType == 2) {
        if (nCol == 0)
            pDC->FillSolidRect(pRect->left, pRect->top, 1, pRect->Height(), kGridLine);
        // Separators sit on the pixel just past the cell, except in the last column, where that
        // pixel would lie outside the table and the line moves inside.
        pDC->FillSolidRect(bLast ? pRect->right - 1 : pRect->right, pRect->top, 1, pRect->Height(), kGridLine);
    }
    CRect H = *pRect;
    H.left += 1;
    // With line type 1 the rows below the first have no line of their own at the top, so the
    // highlight may start at the very edge there.
    if (!(nLineType == 1 && nVisibleRow != 0))
        H.top += 1;
    H.bottom -= 1;
    if (bLast)
        H.right -= 1;
    const BOOL bMarked = row.marks[static_cast<size_t>(nCol)].bActive;
    // Columns 0, 1 and 9 never show an update; their cases below empty F as well, so the frame
    // style skips the same columns.
    if (bUpdateBack && nCol != 0 && nCol != 1 && nCol != 9 && bMarked)
        pDC->FillSolidRect(H, Color(35));
    pDC->SetBkMode(TRANSPARENT);
    const auto narrow = [&](const CString& strSample) {
        return T.Width() < SectorFont::TextSize(pDC, pText, strSample).cx;
    };
    // Draws right-aligned in the digit font and returns the x position 2 pixels left of the text,
    // which becomes the left side of the frame. With T.right at 200 and a text 40 pixels wide the
    // result is 158. Whether the cell is too narrow is judged by the sample string, not by the
    // text, so all rows of a column switch to dots together.
    const auto drawValue = [&](const CString& strText, COLORREF cr, const CString& strSample) {
        pDC->SelectObject(pDigit);
        pDC->SetTextColor(cr);
        const CString strShown = narrow(strSample) ? CString("...") : strText;
        pDC->DrawText(strShown, T, kValueFormat);
        CRect rcCalc = T;
        pDC->DrawText(strShown, rcCalc, kValueFormat | DT_CALCRECT);
        pDC->SelectObject(pText);
        return T.right - rcCalc.Width() - 2;
    };
    const COLORREF crNeutral = Color(21);
    // A zero change has its own colour, distinct from the neutral one used for missing values.
    const auto changeColor = [&](int nValue) {
        if (IsMissingChange(nValue))
            return crNeutral;
        return nValue > 0 ? Color(28) : nValue < 0 ? Color(29) : Color(27);
    };
    switch (nCol) {
    case 0: {
        CStockKey* pKey = GetRowStockKey(nRow);
        COLORREF crName = crNeutral;
        CColorSet* pColors = GetColorSet();
        if (pKey != NULL && pColors != NULL) {
            CString strID;
            pKey->GetID(strID, 0);
            crName = GetSymbolColor2(strID, pColors);
        }
        const CString strMarker = GetRowMarkText(const_cast<CSectorStockGrid*>(this));
        // The marker's width is reserved in every row although only the selected row draws it, so
        // the names stay aligned when the selection moves.
        const int nMarker = SectorFont::TextSize(pDC, pText, strMarker).cx;
        const int nSelRow = m_nTopRow + m_nSelVisibleRow;
        if (!strMarker.IsEmpty() && GetRowListIndex(nRow) == GetRowListIndex(nSelRow)) {
            pDC->SetTextColor(Color(57));
            CRect rcMarker(T.left, T.top, T.left + nMarker, T.bottom);
            pDC->DrawText(strMarker, rcMarker, DT_VCENTER | DT_SINGLELINE);
        }
        CRect rcName(T.left + nMarker, T.top, T.right, T.bottom);
        pDC->SetTextColor(crName);
        pDC->DrawText(narrow("國...") ? CString("...") : row.strName, rcName, kNameFormat);
        if (m_bHovering && nVisibleRow == m_nHoverRow) {
            // The hover underline is as long as the name but is cut at the cell edge when the name
            // is truncated.
            const int nWidth = std::min(SectorFont::TextSize(pDC, pText, row.strName).cx, rcName.Width());
            pDC->FillSolidRect(rcName.left, T.bottom - 1, nWidth, 1, crName);
        }
        F.SetRectEmpty();
        break;
    }
    case 1:
        drawValue(row.strText47, crNeutral, "8...");
        F.SetRectEmpty();
        break;
    case 2:
        // Coloured by the change in nValue78, so this column always agrees with the sign shown in
        // column 3.
        F.left = drawValue(row.strText48, changeColor(row.nValue78), "8...");
        break;
    case 3: {
        if (IsMissingChange(row.nValue78)) {
            F.left = drawValue("--", crNeutral, "國8...");
            break;
        }
        const int nWide = SectorFont::WideCharWidth(pDC, pText);
        const int nHeight = SectorFont::Height(pText);
        // The arrow's place is computed from the longest change text in the grid, not from this
        // row's, so arrows line up vertically. With T.right 300, a longest text of 6 characters,
        // 7-pixel digits and a 14-pixel wide character, the arrow starts at 300 - 42 - 14 = 244.
        CRect M(T.right - m_nMaxChangeLength * SectorFont::DigitWidth(pDC, pDigit) - nWide, 0, 0, 0);
        M.right = M.left + nWide;
        M.top = T.top + (T.Height() - nHeight) / 2;
        M.bottom = M.top + nHeight;
        if (row.nValue78 == 0) {
            drawValue("0.00", Color(27), "國8...");
        } else {
            const BOOL bUp = row.nValue78 > 0;
            const COLORREF cr = bUp ? Color(28) : Color(29);
            if (pData->GetShowUpDownSymbol() != 0)
                DrawUpDownArrow(pDC, bUp, cr, M.left, M.top, M.Width(), M.Height() - 1, M.Height() - 1);
            drawValue(row.strText78, cr, "國8...");
        }
        // The frame starts at the arrow's column even when no arrow is drawn, giving all valid
        // rows an equally wide frame.
        F.left = M.left;
        break;
    }
    case 4: {
        CStockKey* pKey = GetRowStockKey(nRow);
        CColorSet* pColors = GetColorSet();
        // The missing test comes first because the colour taken from the stock key does not depend
        // on this row's value.
        if (IsMissingRatio(row.nValue79))
            F.left = drawValue("--", crNeutral, "8...");
        else
            F.left = drawValue(row.strText79, pKey != NULL && pColors != NULL ? GetChangeColor2(pKey, pColors)
                                                                            : changeColor(row.nValue79), "8...");
        break;
    }
    case 5: {
        CString strText = "--";
        // Rounds in integers to hundredths before formatting: 12345 gives 12395 / 100 = 123 and
        // prints 1.23, while 12350 gives 124 and prints 1.24.
        if (row.nValue52 != INT_MIN)
            strText.Format("%.2f", ((row.nValue52 + 50) / 100) / 100.0);
        F.left = drawValue(strText, crNeutral, "8...");
        break;
    }
    case 6:
    case 7: {
        const double d = nCol == 6 ? m_value159[static_cast<size_t>(nRow)] : m_value177[static_cast<size_t>(nRow)];
        CString strText = "--";
        if (d != SECTOR_NO_VALUE)
            strText.Format("%.2f", d);
        F.left = drawValue(strText, crNeutral, "8...");
        break;
    }
    case 8: {
        const double d = m_diff[static_cast<size_t>(nRow)];
        CString strText = "--";
        COLORREF cr = crNeutral;
        // The sign is written by hand so that gains carry a plus; exactly zero gets no sign and
        // keeps the neutral colour.
        if (d != SECTOR_NO_VALUE) {
            if (d > 0) {
                strText.Format("+%.2f", std::fabs(d));
                cr = Color(28);
            } else if (d < 0) {
                strText.Format("-%.2f", std::fabs(d));
                cr = Color(29);
            } else {
                strText.Format("%.2f", d);
            }
        }
        // Dots shown in place of a number stay neutral, so a narrow column does not hint at a
        // direction.
        F.left = drawValue(strText, narrow("8...") ? crNeutral : cr, "8...");
        break;
    }
    case 9:
        DrawBar(pDC, T, GetBarValue(nRow), m_dBarMax);
        F.SetRectEmpty();
        break;
    default:
        F.SetRectEmpty();
        break;
    }
    // Frame and filled background are alternative ways to show the same mark; the setting picks
    // one.
    if (!bUpdateBack)
        DrawUpdateFrame(pDC, nCol, nVisibleRow, F);
    pDC->SetTextColor(Color(20));
    pDC->SetBkMode(OPAQUE);
}

// Draws the axis and a bar scaled so that dMax spans half the cell width. A missing value draws
// nothing, while zero, or a dMax that is not positive, leaves just the axis.
void CSectorStockGrid::DrawBar(CDC* pDC, const CRect& rect, double dValue, double dMax)
{
    CSectorModeData* pData = GetModeData();
    if (pData == NULL || dValue == SECTOR_NO_VALUE)
        return;
    const BOOL bShare = pData->GetType() == 2;
    // Type 2 starts its axis near the left edge; the other types centre it so that negative bars
    // can run to the left.
    const int nAxis = bShare ? rect.left + 5 : rect.left + rect.Width() / 2;
    const CTableColumn* pFirst = GetColumn(0);
    const int nHeaderBottom = pFirst != NULL ? GetHeaderHeight() + 1 : 0;
    // Reaching 4 pixels above the cell joins the axis with the row above into one unbroken line;
    // the limit keeps it from running into the header.
    const int nTop = std::max(rect.top - 4, nHeaderBottom);
    pDC->FillSolidRect(nAxis, nTop, 1, rect.bottom - nTop, Color(73));
    const int h = rect.Height();
    CRect rcBar(nAxis, rect.top + h / 4, nAxis, rect.bottom - h / 4);
    const int nHalf = rect.Width() / 2;
    if (dMax > 0 && dValue > 0) {
        rcBar.left = nAxis + 1;
        // In a cell 100 wide, a value of 30 with dMax 60 gives 50 * 30 / 60 = 25, so the bar ends
        // at nAxis + 25. Starting one pixel right of the axis leaves the line visible, and a
        // length below 2 pixels draws no bar.
        rcBar.right = nAxis + static_cast<int>(nHalf * dValue / dMax);
        if (rcBar.right <= rcBar.left)
            return;
    } else if (dMax > 0 && dValue < 0) {
        rcBar.left = nAxis + static_cast<int>(nHalf * dValue / dMax);
        rcBar.right = nAxis;
    } else {
        return;
    }
    const COLORREF cr = bShare ? Color(34) : dValue > 0 ? Color(28) : dValue < 0 ? Color(29) : Color(78);
    pDC->FillSolidRect(rcBar, cr);
}

void CSectorStockGrid::DrawUpdateFrame(CDC* pDC, int nCol, int nVisibleRow, const CRect& rcFrame)
{
    const int nRow = m_nTopRow + nVisibleRow;
    if (rcFrame.IsRectEmpty() || nRow < 0 || nRow >= static_cast<int>(m_rows.size()) || nCol < 0
        || nCol >= SECTOR_GRID_COLUMNS || !m_rows[static_cast<size_t>(nRow)].marks[static_cast<size_t>(nCol)].bActive)
        return;
    CBrush brush(Color(60));
    pDC->FrameRect(rcFrame, static_cast<HBRUSH>(brush.GetSafeHandle()));
}

// Paints at once through a client DC instead of waiting for WM_PAINT. A row without a rectangle is
// ignored.
void CSectorStockGrid::DrawRowNow(int nVisibleRow)
{
    CRect rcRow;
    if (!GetRowRect(nVisibleRow, &rcRow))
        return;
    CClientDC dc(this);
    const auto draw = [&](CDC* pDC) { DrawRowCells(nVisibleRow, &rcRow, pDC); };
    if (IsDoubleBuffered())
        DrawBuffered(&dc, rcRow, draw);
    else
        draw(&dc);
}

void CSectorStockGrid::DrawCellNow(int nVisibleRow, int nCol)
{
    CRect rcCell;
    if (!GetCellRect(nVisibleRow, nCol, &rcCell))
        return;
    CClientDC dc(this);
    CSectorModeData* pData = GetModeData();
    const auto draw = [&](CDC* pDC) {
        // DrawCell writes its text transparently, so the old text must be wiped with the row's
        // stripe colour first.
        pDC->FillSolidRect(rcCell, Color(nVisibleRow % 2 == 0 ? 58 : 59));
        CFont* pOld = pData != NULL ? pDC->SelectObject(pData->GetFont(0)) : NULL;
        DrawCell(nVisibleRow, nCol, &rcCell, pDC);
        if (pOld != NULL)
            pDC->SelectObject(pOld);
    };
    if (IsDoubleBuffered())
        DrawBuffered(&dc, rcCell, draw);
    else
        draw(&dc);
}

// Takes a data row, not a visible one, and -1 as nCol for all columns. Rows below the window and
// hidden columns are refused with FALSE and get no mark.
BOOL CSectorStockGrid::FlashCells(int nRow, int nCol)
{
    if (m_rows.empty() || nRow < 0 || nRow >= static_cast<int>(m_rows.size()) || nRow > m_nTopRow + RowsThatFit() - 1
        || nCol < -1 || nCol >= SECTOR_GRID_COLUMNS || (nCol >= 1 && !IsColumnVisible(nCol)))
        return FALSE;
    CTime expiry = CTime::GetCurrentTime();
    expiry += CTimeSpan(0, 0, 0, 1);
    CSectorGridRow& row = m_rows[static_cast<size_t>(nRow)];
    for (int i = 0; i < SECTOR_GRID_COLUMNS; ++i) {
        if (nCol == -1 || nCol == i) {
            row.marks[static_cast<size_t>(i)].expiry = expiry;
            row.marks[static_cast<size_t>(i)].bActive = TRUE;
        }
    }
    const int nVisibleRow = nRow - m_nTopRow;
    // A row scrolled off above the window keeps its mark but has nothing to paint.
    if (nVisibleRow < 0 || GetSafeHwnd() == NULL)
        return TRUE;
    if (nCol == -1)
        DrawRowNow(nVisibleRow);
    else
        DrawCellNow(nVisibleRow, nCol);
    return TRUE;
}

void CSectorStockGrid::ExpireMarks()
{
    const CTime now = CTime::GetCurrentTime();
    CSectorPaneWnd* pPane = GetPane();
    for (int nRow = 0; nRow < static_cast<int>(m_rows.size()); ++nRow) {
        for (int nCol = 0; nCol < SECTOR_GRID_COLUMNS; ++nCol) {
            CSectorUpdateMark& mark = m_rows[static_cast<size_t>(nRow)].marks[static_cast<size_t>(nCol)];
            // CTime counts whole seconds and the comparison is strict. A mark set at second 10
            // expires at 11 and is cleared once the clock reads 12, so it is visible for more than
            // one second.
            if (!mark.bActive || !(mark.expiry < now))
                continue;
            // Cleared before the visibility checks, so marks on rows outside the window expire
            // too.
            mark.bActive = FALSE;
            CRect rcCell;
            if (nRow < m_nTopRow || !GetCellRect(nRow - m_nTopRow, nCol, &rcCell))
                continue;
            // While redraws are deferred the pane is only flagged dirty, leaving the repaint to
            // it.
            if (pPane != NULL && pPane->IsRedrawDeferred()) {
                pPane->SetDirty(TRUE);
                continue;
            }
            InvalidateRect(rcCell, TRUE);
            UpdateWindow();
        }
    }
}

void CSectorStockGrid::OnPaint()
{
    CSectorPaneWnd* pPane = GetPane();
    if (pPane != NULL && pPane->IsSplitterDragging()) {
        // Constructing the CPaintDC validates the update region. Without it Windows would keep
        // sending WM_PAINT throughout the drag.
        CPaintDC dc(this);
        return;
    }
    CTableWndBase::OnPaint();
}

void CSectorStockGrid::PrintControls(CDC* pDC, int nScale)
{
    DrawTable(pDC);
    CRect rcClient;
    GetClientRect(rcClient);
    if (rcClient.Height() == 0 || !NeedsScrolling())
        return;
    // Moves the viewport origin to the control's scaled position so that the control can print as
    // if at 0,0, then restores it. At scale 4 a control 300 pixels from the left prints from 1200.
    const auto at = [&](CWnd& wnd, const auto& print) {
        CRect rc;
        wnd.GetWindowRect(rc);
        ScreenToClient(rc);
        CPoint ptOld;
        ::OffsetViewportOrgEx(pDC->GetSafeHdc(), nScale * rc.left, nScale * rc.top, &ptOld);
        print();
        pDC->SetViewportOrg(ptOld.x, ptOld.y);
        return rc;
    };
    CRect rcButton;
    m_btnCycle.GetWindowRect(rcButton);
    if (rcButton.Height() > 0)
        at(m_btnCycle, [&] { m_btnCycle.Printing(pDC); });
    at(m_scrollBar, [&] { m_scrollBar.Printing(pDC); });
}

void CSectorStockGrid::OnColorSetChange()
{
    if (CColorSet* pColors = GetColorSet())
        m_scrollBar.ColorSetChange(pColors->GetStyle());
}
