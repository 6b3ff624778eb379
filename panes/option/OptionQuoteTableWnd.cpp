/*
 * Paints a quote table, keeps its column widths and turns mouse input into highlights, trades and
 * scrolling, with the pane as the source of series, colours, fonts and sort state. The pane maps a
 * row and column to a series and a field, so the same drawing code serves the normal and the
 * transposed layout. Row painting goes through DrawRowCells, which shares one CLineDraw with its
 * cells through m_pLine; a tick goes through RedrawCell, which fills and draws a single cell. Both
 * paths meet in DrawCellBody. Many methods do nothing, or fall back to plain values, when no pane
 * is found.
 */
#include "panes/option/OptionQuoteTableWnd.h"

#include "base/ColorSet.h"
#include "base/FontRef.h"
#include "base/SysParam.h"
#include "panes/option/OptionPaneWnd.h"
#include "panes/option/calc/CalcFieldService.h"
#include "quotedata/QuoteCellDraw.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(COptionQuoteTableWnd, CTableWndBase)
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
    ON_WM_MOUSEWHEEL()
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()

namespace {

// Apart from kNoArbitrageValue, these are indexes passed to CColorSet::GetColor, not colour
// values.
const int kBackColor = 20;
const int kTextColor = 21;
const int kUpdateFrame = 60;
const int kUpdateBack = 35;
// A power of two, so a double holds it exactly and DrawArbitrageCell can compare with ==. A pair
// that holds it shows "--", while a pair absent from the map leaves its cell blank.
const double kNoArbitrageValue = -2147483648.0;
const int kHeaderText = 56;
const int kHeaderBack = 211;
const int kHotHeaderBack = 51;
const int kHotFrameLight = 54;
const int kHotFrameDark = 55;
const int kEvenLine = 58;
const int kGridColor = 52;

} // namespace

// Only a successful cast is kept: after a NULL the next call asks for the parent again. Callers
// must test the result.
COptionPaneWnd* COptionQuoteTableWnd::GetPane() const
{
    // The pane owns its tables, so their parent never changes.
    if (m_pPane == NULL)
        m_pPane = dynamic_cast<COptionPaneWnd*>(GetParent());
    return m_pPane;
}

// Before the window exists the ID stays -1, so the answer is FALSE, the same as for the put table.
BOOL COptionQuoteTableWnd::IsCallTable() const
{
    // The ID never changes once the window exists; reading it is a window look-up.
    if (m_nCtrlID < 0 && GetSafeHwnd() != NULL)
        m_nCtrlID = GetDlgCtrlID();
    return m_nCtrlID == kCallTableID;
}

void COptionQuoteTableWnd::ResetColumnLayout()
{
    SetFixedColumnCount(0);
    ScrollToColumn(0);
}

void COptionQuoteTableWnd::ClearColumns()
{
    RemoveAllColumns();
    m_arrDefaultWidths.RemoveAll();
    m_arrColumnWidths.RemoveAll();
    // The index refers to a column that is now gone; left in place it would highlight whichever
    // new column took that number.
    m_nHotHeaderColumn = -1;
}

// Pass keptWidths as an array of its own, such as the copy GetColumnWidths makes: the member
// arrays are emptied before the parameters are read.
void COptionQuoteTableWnd::SetColumns(
    const CStringArray& titles, const CUIntArray& defaultWidths, const CUIntArray& keptWidths)
{
    ClearColumns();
    const INT_PTR nCount = titles.GetSize();
    if (defaultWidths.GetSize() != nCount || keptWidths.GetSize() != nCount)
        return;
    m_arrDefaultWidths.Copy(defaultWidths);
    // Sized before the loop, because RememberColumnWidth drops a width whose index lies past the
    // end of this array.
    m_arrColumnWidths.SetSize(nCount);
    for (INT_PTR i = 0; i < nCount; ++i) {
        const int nWidth = static_cast<int>(m_bUseDefaultWidths ? defaultWidths[i] : keptWidths[i]);
        AddColumn(titles[i], nWidth, TRUE);
        SetColumnWidthEx(static_cast<int>(i), nWidth, FALSE);
    }
    RecalcLayout();
}

void COptionQuoteTableWnd::SetColumnWidthEx(int nCol, int nWidth, BOOL bRedraw)
{
    SetColumnWidth(nCol, nWidth, bRedraw);
    RememberColumnWidth(nCol);
}

// Reads the width back from the column instead of taking the one asked for, so a width the base
// table has limited is stored as it really stands. The pane is told at once, on each call.
void COptionQuoteTableWnd::RememberColumnWidth(int nCol)
{
    const CTableColumn* pColumn = GetColumn(nCol);
    if (pColumn == NULL || nCol >= m_arrColumnWidths.GetSize())
        return;
    m_arrColumnWidths[nCol] = static_cast<UINT>(pColumn->nWidth);
    if (COptionPaneWnd* pPane = GetPane())
        pPane->SaveColumnWidths();
}

// Both outputs are written only on TRUE; on FALSE the caller's values stay as they were. The
// control ID tells the pane which of its tables was hit.
BOOL COptionQuoteTableWnd::HitTestHeaderColumn(POINT ptScreen, int* pnCol, int* pnCtrlID)
{
    if (GetSafeHwnd() == NULL)
        return FALSE;
    CPoint pt = ptScreen;
    ScreenToClient(&pt);
    int nCol = -1;
    if (!PtInHeader(pt.x, pt.y) || !HitTestHeader(pt.x, pt.y, &nCol, NULL))
        return FALSE;
    *pnCol = nCol;
    *pnCtrlID = GetDlgCtrlID();
    return TRUE;
}

void COptionQuoteTableWnd::SetHotHeaderColumn(int nCol)
{
    if (nCol == m_nHotHeaderColumn)
        return;
    // Both the column losing the highlight and the one gaining it need a repaint. Going from 2 to
    // 5 invalidates both; going from 2 to -1 invalidates just column 2. InvalidateRect only marks
    // the area, so the paint that follows already sees the new index.
    for (int nOld : {m_nHotHeaderColumn, nCol}) {
        CRect rc;
        if (nOld >= 0 && GetHeaderCellRect(nOld, &rc))
            InvalidateRect(&rc, TRUE);
    }
    m_nHotHeaderColumn = nCol;
}

void COptionQuoteTableWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    // Windows drops a leave request once it has delivered WM_MOUSELEAVE, so the request is renewed
    // on every move. Without it the highlight would stay on after the pointer left the window.
    TRACKMOUSEEVENT tme {};
    tme.cbSize = sizeof(tme);
    tme.dwFlags = TME_LEAVE;
    tme.hwndTrack = GetSafeHwnd();
    tme.dwHoverTime = 1;
    ::TrackMouseEvent(&tme);
    // Stays -1 over the cells, during a column resize or with the sort mark off, and so clears an
    // earlier highlight.
    int nCol = -1;
    if (m_bShowSortMark && !IsResizing() && PtInHeader(point.x, point.y))
        HitTestHeader(point.x, point.y, &nCol, NULL);
    SetHotHeaderColumn(nCol);
    CTableWndBase::OnMouseMove(nFlags, point);
}

LRESULT COptionQuoteTableWnd::OnMouseLeave(WPARAM, LPARAM)
{
    SetHotHeaderColumn(-1);
    return TRUE;
}

int COptionQuoteTableWnd::RecalcColumns()
{
    // The base has to place the columns first: PushColumnsRight only shifts the rectangles and
    // reads the visibility flags it finds.
    const int nResult = CTableWndBase::RecalcColumns();
    if (!m_bLeftAligned && GetSafeHwnd() != NULL)
        PushColumnsRight();
    return nResult;
}

// The call table's columns meet the middle column while they all fit; in the
// anchored modes only when the columns before the first scrolled one fit too.
void COptionQuoteTableWnd::PushColumnsRight()
{
    CRect rcHeader;
    GetHeaderRect(&rcHeader);
    const int nCount = GetColumnCount();
    // Capped so that a first scrolled column beyond the end gives an empty sum, which ends the
    // method below.
    const int nFirst = std::min(GetFirstScrolledColumn(), nCount);
    auto width = [&](int i) {
        const CTableColumn& column = m_columns[static_cast<size_t>(i)];
        return column.bShown ? column.nWidth : 0;
    };
    int nSum = 0;
    for (int i = nFirst; i < nCount; ++i)
        nSum += width(i);
    if (nSum <= 0 || nSum >= rcHeader.Width())
        return;
    // Adds the columns before the first scrolled one, nearest first, until the header is full.
    // With a header 400 wide, scrolled columns of 300 and two earlier ones of 60, the sum goes
    // 360, then 420, and nothing is moved; with a single earlier one it ends at 360 and the push
    // goes on.
    if (GetLayoutMode() != 1) {
        for (int i = nFirst - 1; i >= 0 && nSum < rcHeader.Width(); --i)
            nSum += width(i);
        if (nSum >= rcHeader.Width())
            return;
    }
    int nRight = rcHeader.left;
    for (const CTableColumn& column : m_columns) {
        if (column.bPartVisible)
            nRight = std::max(nRight, static_cast<int>(column.rect.right));
    }
    // The gap right of the last visible column: a header ending at 400 with columns ending at 360
    // moves them all by 40. Once moved, the gap is 0, so a second pass over the same rectangles
    // changes nothing.
    const int nShift = rcHeader.right - nRight;
    if (nShift <= 0)
        return;
    for (CTableColumn& column : m_columns) {
        if (column.bPartVisible)
            column.rect.OffsetRect(nShift, 0);
    }
}

int COptionQuoteTableWnd::GetTextHeight()
{
    COptionPaneWnd* pPane = GetPane();
    CFont* pFont = pPane != NULL ? pPane->GetPaneFont(0) : NULL;
    CFontRef* pRef = CFontRef::FromFont(pFont);
    // Four pixels more than the font, so a font 14 high gives 18; 16 when there is no font
    // reference.
    return pRef != NULL ? pRef->GetHeight() + 4 : 16;
}

void COptionQuoteTableWnd::DrawBackground(CDC* pDC, const RECT* pRect)
{
    COptionPaneWnd* pPane = GetPane();
    CColorSet* pColors = pPane != NULL ? pPane->GetColorSet() : NULL;
    const COLORREF crBack = pColors != NULL ? pColors->GetColor(kBackColor) : RGB(0, 0, 0);
    const CHAINGROUP* pGroup = pPane != NULL ? pPane->GetCurGroup() : NULL;
    // In the normal layout the call list gives the line count for the put table too, so both
    // halves carry the same number of stripes.
    const int nChainLines = pPane == NULL || !pPane->IsTransposed()
        ? (pGroup != NULL ? static_cast<int>(pGroup->calls.size()) : 0)
        : pPane->GetLineCount();
    // Stripes end with the chain: with 12 rows in view, 20 lines and a first line of 15, only
    // min(12, 5) = 5 are drawn. The test of pColors also guards the use of pPane, since colours
    // are only ever found through a pane.
    const int nRows = pColors == NULL || pGroup == NULL ? 0
                                                        : std::min(RowFromY(0), nChainLines - std::max(pPane->GetFirstLine(), 0));
    // Each pixel filled once: the stripes, the lines between and what is left.
    // The lines lie one row height apart from the first.
    CRect rcFirst;
    const int nLines = nRows > 0 && GetRowRect(0, &rcFirst) ? nRows : 0;
    // The bottom of what is filled so far. For an area from 0 with a first row at 20 to 38, the
    // strip 0 to 20 gets the back colour, the row its stripe, and y moves on to 38.
    int y = pRect->top;
    for (int nRow = 0; nRow < nLines; ++nRow) {
        CRect rcRow = rcFirst;
        rcRow.OffsetRect(0, nRow * GetRowHeight());
        if (!rcRow.IntersectRect(&rcRow, pRect))
            continue;
        if (rcRow.top > y)
            pDC->FillSolidRect(pRect->left, y, pRect->right - pRect->left, rcRow.top - y, crBack);
        // The parity is that of the visible row, not of the line in the chain. RedrawCell picks
        // its colour by the same rule; if the two differed, a tick would leave a cell in the wrong
        // stripe.
        pDC->FillSolidRect(&rcRow, nRow % 2 == 0 ? pColors->GetColor(kEvenLine) : crBack);
        y = std::max(y, static_cast<int>(rcRow.bottom));
    }
    if (pRect->bottom > y)
        pDC->FillSolidRect(pRect->left, y, pRect->right - pRect->left, pRect->bottom - y, crBack);
}

void COptionQuoteTableWnd::DrawHeaderCell(int nCol, CRect* pRect, CDC* pDC)
{
    COptionPaneWnd* pPane = GetPane();
    CColorSet* pColors = pPane != NULL ? pPane->GetColorSet() : NULL;
    if (pColors == NULL)
        return;
    const BOOL bHot = m_bShowSortMark && nCol == m_nHotHeaderColumn;
    pDC->FillSolidRect(pRect, pColors->GetColor(bHot ? kHotHeaderBack : kHeaderBack));
    pDC->FillSolidRect(pRect->right - 1, pRect->top + 2, 1, pRect->Height() - 4, pColors->GetColor(kGridColor));
    if (bHot)
        pDC->Draw3dRect(pRect, pColors->GetColor(kHotFrameLight), pColors->GetColor(kHotFrameDark));
    CFont* pFont = pPane->GetPaneFont(0);
    CFont* pOld = pFont != NULL ? pDC->SelectObject(pFont) : NULL;
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(pColors->GetColor(kHeaderText));
    CString strTitle = m_columns[static_cast<size_t>(nCol)].strTitle;
    CRect rcText = *pRect;
    rcText.DeflateRect(CTableWndBase::kCellMargin, 0);
    // A title too narrow for one character shows only that it is cut.
    if (rcText.Width() < pDC->GetTextExtent(CString("國...")).cx)
        strTitle = "...";
    // The sorted column: ▼ descending, ▲ ascending.
    int nOrder = 0;
    // The sort state belongs to the pane and names one table, so the ID keeps the mark off the
    // same column of the other half. GetSortState fills nTableID, which is why the ID is compared
    // after the call.
    int nTableID = -1;
    if (m_bShowSortMark && pPane->GetSortState(&nOrder, &nTableID) == nCol && nTableID == GetDlgCtrlID())
        strTitle += nOrder == 2 ? "▼" : "▲";
    pDC->DrawText(strTitle, &rcText, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
    if (pOld != NULL)
        pDC->SelectObject(pOld);
}

SERIESREC* COptionQuoteTableWnd::SeriesOf(int nSeries) const
{
    COptionPaneWnd* pPane = GetPane();
    const CHAINGROUP* pGroup = pPane != NULL ? pPane->GetCurGroup() : NULL;
    if (pGroup == NULL || nSeries < 0)
        return NULL;
    const std::vector<SERIESREC*>& list = IsCallTable() ? pGroup->calls : pGroup->puts;
    const size_t nAt = static_cast<size_t>(nSeries);
    // The index is checked against the list before the entry is read; an index past the end gives
    // NULL just as a placeholder does.
    return nAt < list.size() && !list[nAt]->IsPlaceholder() ? list[nAt] : NULL;
}

// Stops at the first thing not found and returns what it has. A cell without an address leaves
// nSeries at -1, while a placeholder leaves nSeries set and pSeries NULL; DrawRowCells tells the
// two apart. The pointers are borrowed for one drawing pass and should not be kept.
COptionQuoteTableWnd::CLineDraw COptionQuoteTableWnd::LineDrawOf(int nRow, int nCol, CDC* pDC) const
{
    CLineDraw line;
    line.nRow = nRow;
    line.pPane = GetPane();
    int nSeries = -1;
    int nPos = -1;
    if (line.pPane == NULL || !line.pPane->GetCellAddress(nRow, nCol, &nSeries, &nPos))
        return line;
    line.nSeries = nSeries;
    line.pSeries = SeriesOf(line.nSeries);
    if (line.pSeries == NULL)
        return line;
    line.pKey = line.pPane->GetSeriesPool()->GetPoolStockKey(line.pSeries->szSymbol);
    line.pColors = line.pPane->GetColorSet();
    line.pFont = line.pPane->GetPaneFont(2);
    // Without the pane's font the cells take the one the DC holds.
    line.pFontRef = CFontRef::FromFont(line.pFont != NULL ? line.pFont : pDC->GetCurrentFont());
    line.pCalc = line.pPane->GetSideCalcService(this);
    // TRUE marks a changed value with a frame, FALSE with a back colour. Without system parameters
    // it is FALSE.
    line.bFrameMark = GetSysParam() != NULL && !GetSysParam()->GetShowDataUpdateBkClr();
    return line;
}

void COptionQuoteTableWnd::DrawRowCells(int nRow, CRect* pRowRect, CDC* pDC)
{
    // Transposed, each cell of a line is another series: the cells look
    // theirs up; a line past the fields draws none.
    const CLineDraw line = LineDrawOf(nRow, 0, pDC);
    if (line.pPane == NULL || (m_bTransposed ? line.nSeries < 0 : line.pSeries == NULL))
        return;
    // The line's font stays selected for all its cells.
    CFontRef* pFontRef = CFontRef::FromFont(line.pPane->GetPaneFont(2));
    const HGDIOBJ hOld = pFontRef != NULL ? ::SelectObject(pDC->GetSafeHdc(), pFontRef->GetHandle()) : NULL;
    // Points at a local variable, so it must be NULL again before this method returns. Transposed
    // it stays NULL, and DrawCell then looks each cell up for itself.
    m_pLine = m_bTransposed ? NULL : &line;
    CTableWndBase::DrawRowCells(nRow, pRowRect, pDC);
    m_pLine = NULL;
    if (hOld != NULL)
        ::SelectObject(pDC->GetSafeHdc(), hOld);
}

void COptionQuoteTableWnd::DrawCell(int nRow, int nCol, CRect* pRect, CDC* pDC)
{
    if (m_pLine != NULL && m_pLine->nRow == nRow)
        DrawCellBody(*m_pLine, nCol, *pRect, pDC);
    else
        DrawCellBody(LineDrawOf(nRow, nCol, pDC), nCol, *pRect, pDC);
}

void COptionQuoteTableWnd::DrawCellBody(const CLineDraw& line, int nCol, const CRect& rcCell, CDC* pDC)
{
    // The shared line holds the series but not the field, so each cell asks for its own address. A
    // cell without a series draws nothing and leaves the background already painted there.
    int nSeries = -1;
    int nPos = -1;
    if (line.pPane == NULL || line.pSeries == NULL || rcCell.Width() <= 1
        || !line.pPane->GetCellAddress(line.nRow, nCol, &nSeries, &nPos))
        return;
    CRect rcText = rcCell;
    rcText.DeflateRect(1, 1);
    const int nField = line.pPane->GetColumnField(nPos);
    if (nField >= OPTION_ARB_FIRST_FIELD) {
        DrawArbitrageCell(line, nPos, nField, rcText, pDC);
        return;
    }
    CQuoteCellArgs args;
    args.pWnd = this;
    args.pDC = pDC;
    args.pColorSet = line.pColors;
    args.nField = nField;
    args.nItem = nSeries;
    args.nCol = nCol;
    args.nRow = line.nRow;
    args.pKey = line.pKey;
    args.pFont = line.pFont;
    args.pFontRef = line.pFontRef;
    args.rcText = rcText;
    // Only the text keeps clear of the right margin; the fill takes the whole inner cell. A cell
    // from 100 to 160 fills 101 to 159, with its text ending kCellMargin before 159.
    args.rcText.right -= CTableWndBase::kCellMargin;
    args.rcFill = rcText;
    args.pCalc = line.pCalc;
    args.bFrameMark = line.bFrameMark;
    pDC->SetBkMode(TRANSPARENT);
    DrawOptionCell(args);
}

void COptionQuoteTableWnd::DrawArbitrageCell(
    const CLineDraw& line, int nFieldPos, int nField, const CRect& rcText, CDC* pDC)
{
    const COptionPaneWnd::CArbValueMap* pValues = line.pPane->GetArbitrageValueMap();
    // These values appear in the put table alone, so the call table leaves such cells empty.
    if (IsCallTable() || line.pSeries->IsPlaceholder() || pValues == NULL || line.pColors == NULL)
        return;
    auto found = pValues->find({line.nSeries, nField});
    if (found == pValues->end())
        return;
    CString strText = "--";
    if (found->second != kNoArbitrageValue)
        strText.Format("%.1f", found->second);
    CRect rcValue = rcText;
    rcValue.right -= CTableWndBase::kCellMargin;
    // Selected before the text is measured, since the frame below takes its size from this font.
    CFont* pOld = line.pFont != NULL ? pDC->SelectObject(line.pFont) : NULL;
    // A changed value is marked by its back colour or by a frame round it,
    // as the quote cells are.
    const BOOL bFlash = nFieldPos < SERIESREC::kArbColumns && line.pSeries->nArbFlash[nFieldPos] != 0;
    if (bFlash && !line.bFrameMark) {
        pDC->FillSolidRect(&rcText, line.pColors->GetColor(kUpdateBack));
    } else if (bFlash) {
        const CSize size = pDC->GetTextExtent(strText);
        // The frame hugs the text but never grows wider than the cell. With a right edge of 155
        // and text 30 wide, nWidth is 32 and the frame runs from 123 to 156; text 12 high in a
        // cell 16 high starts 2 pixels down.
        const int nWidth = std::min(size.cx + 2, rcValue.Width());
        const int nTop = rcValue.top + (rcValue.Height() - size.cy) / 2;
        CRect rcFrame(rcValue.right - nWidth, nTop, rcValue.right + 1, nTop + size.cy);
        CBrush brush(line.pColors->GetColor(kUpdateFrame));
        pDC->FrameRect(&rcFrame, static_cast<HBRUSH>(brush.GetSafeHandle()));
    }
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(line.pColors->GetColor(kTextColor));
    pDC->DrawText(strText, &rcValue, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
    if (pOld != NULL)
        pDC->SelectObject(pOld);
}

int COptionQuoteTableWnd::GetFirstShownColumn(BOOL* pbWhole) const
{
    *pbWhole = FALSE;
    // Hidden columns and those scrolled out of view are skipped, so the result is a table column
    // index, not a count of visible ones.
    for (int nCol = 0; nCol < GetColumnCount(); ++nCol) {
        const CTableColumn* pColumn = GetColumn(nCol);
        if (pColumn->bShown && pColumn->bPartVisible) {
            *pbWhole = pColumn->bFullyVisible;
            return nCol;
        }
    }
    return -1;
}

int COptionQuoteTableWnd::GetLastShownColumn(BOOL* pbWhole) const
{
    *pbWhole = FALSE;
    for (int nCol = GetColumnCount() - 1; nCol >= 0; --nCol) {
        const CTableColumn* pColumn = GetColumn(nCol);
        if (pColumn->bShown && pColumn->bPartVisible) {
            *pbWhole = pColumn->bFullyVisible;
            return nCol;
        }
    }
    return -1;
}

void COptionQuoteTableWnd::RedrawChangedCells(CCalcFieldService* pService, int nSeries)
{
    COptionPaneWnd* pPane = GetPane();
    if (pService == NULL || pPane == NULL)
        return;
    // Runs over the pane's fields, not this table's columns, and lets the pane turn series and
    // field into a cell. That keeps it right in the transposed layout, where the columns are
    // series.
    for (int nPos = 0; nPos < pPane->GetColumnCount(); ++nPos) {
        int nLine = -1;
        int nCol = -1;
        if (pService->GetFieldChanged(nSeries, pPane->GetColumnField(nPos)) == 1
            && pPane->GetSeriesCell(nSeries, nPos, &nLine, &nCol))
            RedrawCell(nLine, nCol);
    }
}

void COptionQuoteTableWnd::RedrawRow(int nRow)
{
    for (int nCol = 0; nCol < GetColumnCount(); ++nCol)
        RedrawCell(nRow, nCol);
}

void COptionQuoteTableWnd::InvalidateRowArea(int nRow)
{
    CRect rc;
    if (GetSafeHwnd() != NULL && GetRowRect(nRow, &rc))
        InvalidateRect(&rc, TRUE);
}

void COptionQuoteTableWnd::InvalidateCellArea(int nRow, int nCol)
{
    CRect rc;
    if (GetSafeHwnd() != NULL && GetCellRect(nRow, nCol, &rc))
        InvalidateRect(&rc, TRUE);
}

// Draws outside the paint cycle, so it checks for itself that the window is visible and the row in
// view. It also fills the background, because DrawCellBody may draw nothing and old text would
// then remain.
void COptionQuoteTableWnd::RedrawCell(int nRow, int nCol)
{
    CRect rcCell;
    if (GetSafeHwnd() == NULL || !IsWindowVisible() || nRow < 0 || nRow >= RowFromY(0)
        || !GetCellRect(nRow, nCol, &rcCell))
        return;
    COptionPaneWnd* pPane = GetPane();
    CColorSet* pColors = pPane != NULL ? pPane->GetColorSet() : NULL;
    CClientDC dc(this);
    // All drawing goes to the DC passed in, not to dc, so that DrawBuffered can choose where it
    // lands.
    auto draw = [&](CDC* pDC) {
        const COLORREF crBack = pColors == NULL ? RGB(0, 0, 0) : pColors->GetColor(nRow % 2 == 0 ? kEvenLine : kBackColor);
        pDC->FillSolidRect(&rcCell, crBack);
        DrawCellBody(LineDrawOf(nRow, nCol, pDC), nCol, rcCell, pDC);
    };
    DrawBuffered(&dc, rcCell, draw);
}

void COptionQuoteTableWnd::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    int nRow = -1;
    int nCol = -1;
    CRect rcCell;
    COptionPaneWnd* pPane = GetPane();
    // Only a single price handed over moves the page to the series.
    if (pPane != NULL && !PtInHeader(point.x, point.y) && HitTestCell(point.x, point.y, &nRow, &nCol, &rcCell)
        && nRow >= 0 && SendCellToTrade(nRow, nCol, FALSE)) {
        int nSeries = -1;
        int nPos = -1;
        // The hit test gives a table cell; the pane turns it into a series, which is the row in
        // one layout and the column in the other.
        pPane->GetCellAddress(nRow, nCol, &nSeries, &nPos);
        const CString strSymbol = GetSeriesSymbol(nSeries);
        pPane->BroadcastSymbol(&strSymbol, 0, TRUE, CString(), TRUE, 0);
    }
    CTableWndBase::OnLButtonDblClk(nFlags, point);
}

BOOL COptionQuoteTableWnd::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    COptionPaneWnd* pPane = GetPane();
    // The first line in view is held by the pane, so the wheel is left to it. The cast to WORD
    // keeps the bits of a negative delta: -120 travels as 0xFF88. The point is in screen
    // coordinates and needs no conversion for the pane.
    return pPane != NULL && pPane->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(nFlags, static_cast<WORD>(zDelta)),
        MAKELPARAM(pt.x, pt.y)) != 0;
}
