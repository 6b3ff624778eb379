/*
 * Maps screen lines and columns to series and fields, and keeps the scroll bar, the group's top
 * row and the kept position in step. Normally a line is a series and nTopRow holds the top;
 * transposed, a line is a field and the bar itself holds the position. The up, down and page keys
 * become scroll messages, so OnVScroll works out the new first line for keys and bar alike. Other
 * methods measure column widths, split the area between the tables and centre the at-the-money
 * row. For clicks, the press stores what was hit and the release acts on it.
 */
#include "panes/option/OptionPaneWnd.h"

#include "base/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "outside/muTitle/MUTitleMgr.h"
#include "panes/option/OptionModeData.h"
#include "quotedata/StockMgr.h"

#include <algorithm>
#include <utility>

// Sets the scroll range: spreads in show type 4, fields when transposed, otherwise the longer of
// the two series lists.
int COptionPaneWnd::GetLineCount() const
{
    if (m_pCurGroup == NULL)
        return 0;
    if (m_nShowType == 4)
        return static_cast<int>(m_arrSpreadRows.size());
    if (m_bTransposed)
        return static_cast<int>(m_nShowType == 1 ? m_arrColumnFields.GetSize() : m_arrTitleIDs.GetSize());
    return static_cast<int>(std::max(m_pCurGroup->calls.size(), m_pCurGroup->puts.size()));
}

// Returns -1 without a group. Otherwise nTopRow is passed on unclamped, so GetCellAddress and
// GetSeriesCell fail on a negative top row, while OnVScroll takes it as 0.
int COptionPaneWnd::GetFirstLine() const
{
    if (m_pCurGroup == NULL)
        return -1;
    // The group's top row stands for its series: the field lines' first is the bar's.
    if (m_bTransposed && m_nShowType != 4)
        return m_scrollV.GetSafeHwnd() != NULL ? std::max(m_scrollV.GetScrollPos(), 0) : 0;
    return m_pCurGroup->nTopRow;
}

BOOL COptionPaneWnd::GetCellAddress(int nLine, int nCol, int* pnSeries, int* pnFieldPos) const
{
    const int nFirst = GetFirstLine();
    if (nFirst < 0 || nLine < 0 || nCol < 0)
        return FALSE;
    if (m_bTransposed) {
        *pnSeries = SeriesOfColumn(nCol);
        *pnFieldPos = nFirst + nLine;
        return *pnFieldPos < GetLineCount();
    }
    *pnSeries = std::max(m_pCurGroup->nTopRow, 0) + nLine;
    *pnFieldPos = nCol;
    return TRUE;
}

// The inverse of GetCellAddress. A cell above the first line gives FALSE, for example field 1 with
// the bar at 3, but one below the last visible line still gives TRUE.
BOOL COptionPaneWnd::GetSeriesCell(int nSeries, int nFieldPos, int* pnLine, int* pnCol) const
{
    const int nFirst = GetFirstLine();
    if (nFirst < 0 || nSeries < 0 || nFieldPos < 0)
        return FALSE;
    if (m_bTransposed) {
        *pnLine = nFieldPos - nFirst;
        *pnCol = ColumnOfSeries(nSeries);
        if (*pnCol < 0)
            return FALSE;
    } else {
        *pnLine = nSeries - std::max(m_pCurGroup->nTopRow, 0);
        *pnCol = nFieldPos;
    }
    return *pnLine >= 0;
}

// Gives the series in view as a half-open range, with the end excluded. Without a group it is 0 to
// 0.
void COptionPaneWnd::GetShownSeries(int* pnBegin, int* pnEnd) const
{
    *pnBegin = 0;
    *pnEnd = 0;
    if (m_pCurGroup == NULL)
        return;
    const int nCount = static_cast<int>(std::max(m_pCurGroup->calls.size(), m_pCurGroup->puts.size()));
    if (!m_bTransposed) {
        *pnBegin = std::max(m_pCurGroup->nTopRow, 0);
        *pnEnd = std::max(std::min(*pnBegin + m_nVisibleRows, static_cast<int>(m_pCurGroup->calls.size())), *pnBegin);
        return;
    }
    // The columns in view of the tables shown; every series before a layout.
    int nBegin = nCount;
    // With nBegin at nCount and the end at 0 the range starts inverted, so the first visible table
    // replaces both ends. If no table adds to it, it stays inverted and the test after the loop
    // takes all the series.
    int nEnd = 0;
    for (const COptionQuoteTableWnd* pTable : {&m_tblCall, &m_tblPut}) {
        BOOL bWhole = FALSE;
        const int nFirst = pTable->GetSafeHwnd() != NULL && pTable->IsWindowVisible() ? pTable->GetFirstShownColumn(&bWhole) : -1;
        const int nFrom = SeriesOfColumn(nFirst);
        if (nFrom < 0)
            continue;
        const int nTo = SeriesOfColumn(pTable->GetLastShownColumn(&bWhole));
        nBegin = std::min(nBegin, nFrom);
        // A last column that maps to no series counts as reaching the list's end: with 20 series
        // the end becomes 20.
        nEnd = std::max(nEnd, (nTo >= 0 ? nTo : nCount - 1) + 1);
    }
    if (nEnd <= nBegin) {
        nBegin = 0;
        nEnd = nCount;
    }
    *pnBegin = nBegin;
    *pnEnd = std::min(nEnd, nCount);
}

// Reads the position back from the bar, so the bar must be set first; SetScrollPosition calls this
// as its last step.
void COptionPaneWnd::SaveScrollPosition()
{
    COptionModeData* pData = GetOptionModeData();
    // The kept position names a row of the selected month or strike.
    if (pData == NULL || m_scrollV.GetSafeHwnd() == NULL || m_bTransposed)
        return;
    CString strInfo;
    // The item stands before the comma and the position after it: item X at position 7 is kept as
    // "X,7".
    strInfo.Format("%s,%d", static_cast<LPCSTR>(NormaliseActiveItem(pData)), m_scrollV.GetScrollPos());
    pData->SetScrollPosInfo(strInfo);
}

void COptionPaneWnd::PlaceScrollBar()
{
    if (m_scrollV.GetSafeHwnd() == NULL || GetOptionModeData() == NULL)
        return;
    // The inset client area serves until a layout has given the body a rectangle.
    CRect rcArea;
    GetClientRect(&rcArea);
    rcArea.DeflateRect(2, 2);
    if (!m_rcBody.IsRectEmpty())
        rcArea = m_rcBody;
    // The body leaves the bar's room at its right.
    const int x = rcArea.right;
    int nTop = rcArea.top;
    // The call table is tried first; the put table sets the bar's top only when the call table is
    // hidden or empty.
    for (CWnd* pWnd : {static_cast<CWnd*>(&m_tblCall), static_cast<CWnd*>(&m_tblPut)}) {
        CRect rc;
        pWnd->GetWindowRect(&rc);
        if (!rc.IsRectEmpty() && pWnd->IsWindowVisible()) {
            ScreenToClient(&rc);
            nTop = rc.top;
            break;
        }
    }
    m_btnPage.MoveWindow(x, rcArea.bottom - kScrollBarWidth, kScrollBarWidth, kScrollBarWidth, TRUE);
    // The bar ends where the paging button begins: with top 40, bottom 400 and a bar width of,
    // say, 16, it is 344 high.
    m_scrollV.MoveWindow(x, nTop, kScrollBarWidth, std::max(static_cast<int>(rcArea.bottom) - kScrollBarWidth - nTop, 0), TRUE);
    m_scrollV.ShowWindow(SW_SHOWNA);
    m_btnPage.ShowWindow(SW_SHOWNA);
}

void COptionPaneWnd::SetScrollPosition(int nLines, int nPos)
{
    SCROLLINFO info {};
    info.cbSize = sizeof(info);
    // SIF_DISABLENOSCROLL greys the bar instead of removing it when all lines fit. A negative nPos
    // leaves SIF_POS out, so the bar keeps its position.
    info.fMask = SIF_DISABLENOSCROLL | SIF_RANGE | (nPos >= 0 ? SIF_POS : 0) | (m_nVisibleRows > 0 ? SIF_PAGE : 0);
    info.nMin = 0;
    // The maximum is inclusive: 50 lines run from 0 to 49, and with a page of 10 Windows stops the
    // thumb at 40, the same end that OnVScroll computes.
    info.nMax = std::max(nLines - 1, 0);
    info.nPage = static_cast<UINT>(std::max(m_nVisibleRows, 0));
    info.nPos = nPos;
    info.nTrackPos = nPos;
    m_scrollV.SetScrollInfo(&info, TRUE);
    SaveScrollPosition();
}

// Brings the bar, the paging button and the paging timer in line with the current group. bForce
// lets it run while the bar is still hidden.
void COptionPaneWnd::UpdateScrollBar(BOOL bForce)
{
    if (m_scrollV.GetSafeHwnd() == NULL || (!m_scrollV.IsWindowVisible() && !bForce) || m_pCurGroup == NULL
        || m_pCurGroup->calls.empty())
        return;
    const int nLines = GetLineCount();
    int nPos = GetFirstLine();
    // Lines below the top that no longer fill the page move it up.
    if (nPos != 0 && m_nVisibleRows >= nLines - nPos) {
        // With 50 lines, 10 visible and the top at 45, only 5 lines are left, so the top moves
        // back by 5 to 40. When all lines fit it ends at 0.
        nPos = std::max(nPos - (m_nVisibleRows - (nLines - nPos)), 0);
        // Transposed, the position belongs to the field lines, so the group's top row must keep
        // its series.
        if (!m_bTransposed)
            m_pCurGroup->nTopRow = nPos;
    }
    SetScrollPosition(nLines, nPos);
    if (NeedsVerticalScroll()) {
        m_btnPage.EnableWindow(TRUE);
        m_btnPage.SetCheck(m_bCycle ? 1 : 0);
        // Stopped before the test, so that the timer also ends when cycling has just been turned
        // off.
        KillTimer(kPagingTimer);
        if (m_bCycle) {
            // Paging moves the rows by itself, so centring is marked as done and will not pull
            // them back.
            m_bCentred = 1;
            // An interval of 0 or less still gives one second.
            SetTimer(kPagingTimer, static_cast<UINT>(std::max(m_nCycleSec, 1)) * 1000, NULL);
        }
    } else {
        m_btnPage.EnableWindow(FALSE);
        m_btnPage.SetCheck(0);
        KillTimer(kPagingTimer);
    }
    m_btnPage.Invalidate(FALSE);
}

void COptionPaneWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    if (m_pCurGroup == NULL)
        return;
    // Rows the user placed stay: no centring until the next selection.
    m_bCentred = 1;
    const int nLines = GetLineCount();
    const int nFirst = std::max(GetFirstLine(), 0);
    const int nLast = std::min(nFirst + m_nVisibleRows, nLines) - 1;
    // The highest first line that still fills the page: 40 for 50 lines with 10 visible, and 0
    // when the lines do not fill a page.
    const int nEnd = std::max(nLines - m_nVisibleRows, 0);
    int nNew = nFirst;
    switch (nSBCode) {
    case SB_LINEUP:
        nNew = nFirst > 0 ? nFirst - 1 : nFirst;
        break;
    case SB_LINEDOWN:
        nNew = nLast + 1 < nLines ? nFirst + 1 : nFirst;
        break;
    case SB_PAGEUP:
        nNew = std::max(nFirst - m_nVisibleRows, 0);
        break;
    case SB_PAGEDOWN:
        nNew = nFirst + m_nVisibleRows < nEnd ? nFirst + m_nVisibleRows : nEnd;
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        nNew = std::clamp(static_cast<int>(nPos), 0, nEnd);
        break;
    // Other codes, such as the one that ends a scroll, leave the rows where they are.
    default:
        return;
    }
    if (nNew != nFirst)
        ScrollRows(nNew - nFirst);
}

void COptionPaneWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_SCROLL) {
        if (COptionModeData* pData = GetOptionModeData()) {
            // Scroll Lock toggles the automatic paging, and UpdateScrollBar then starts or stops
            // its timer.
            m_bCycle = m_bCycle ? 0 : 1;
            pData->SetCycleMode(m_bCycle);
            UpdateScrollBar(FALSE);
        }
    } else if (nChar == VK_LEFT || nChar == VK_RIGHT) {
        BOOL bWhole = FALSE;
        // An edge column that is only partly in view does not count as the end, so the key still
        // scrolls.
        const BOOL bAtEnd = nChar == VK_LEFT
            ? m_tblCall.GetFirstShownColumn(&bWhole) == 0 && bWhole
            : m_tblCall.GetLastShownColumn(&bWhole) == m_tblCall.GetColumnCount() - 1 && bWhole;
        if (!bAtEnd) {
            if (nChar == VK_LEFT)
                ScrollGridsLeft(TRUE);
            else
                ScrollGridsRight(TRUE);
            RefreshAfterColumnChange();
        }
    } else if (m_scrollV.GetSafeHwnd() != NULL && m_scrollV.IsWindowVisible() && m_pCurGroup != NULL
        && m_nVisibleRows < GetLineCount()) {
        const struct {
            UINT nKey;
            UINT nCode;
        } keys[] = {{VK_UP, SB_LINEUP}, {VK_DOWN, SB_LINEDOWN}, {VK_PRIOR, SB_PAGEUP}, {VK_NEXT, SB_PAGEDOWN}};
        // SendMessage returns only after OnVScroll has run, so the rows have moved before the base
        // class gets the key.
        for (const auto& key : keys) {
            if (key.nKey == nChar)
                SendMessage(WM_VSCROLL, key.nCode, reinterpret_cast<LPARAM>(m_scrollV.GetSafeHwnd()));
        }
    }
    CPaneWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

void COptionPaneWnd::OnPageButton()
{
    // While every line fits there is nothing to page through, so the click leaves the cycle state
    // alone.
    if (m_pCurGroup == NULL || m_nVisibleRows >= GetLineCount())
        return;
    m_bCycle = m_bCycle ? 0 : 1;
    if (COptionModeData* pData = GetOptionModeData()) {
        pData->SetCycleMode(m_bCycle);
        SetPageModified(2);
    }
    UpdateScrollBar(TRUE);
}

namespace {

// The widest text a field is expected to show.
const char* SampleOfField(int nField)
{
    // The ranges include both ends and the first match wins: field 140 lies in 137 to 142 and
    // takes "99.9999". A field in no range takes the default after the loop.
    static const struct {
        int nFirst;
        int nLast;
        const char* pszSample;
    } kSamples[] = {
        {37, 37, "999999"}, {52, 52, "999999"}, {272, 273, "999999"}, {51, 51, "999"}, {78, 78, "999.999"},
        {79, 79, "+99.99"}, {114, 114, "9999.99"}, {137, 142, "99.9999"}, {145, 148, "99.9999"}, {143, 143, "999.99"},
        {144, 144, "9.9999"}, {151, 151, "+9999.99"}, {OPTION_ARB_FIRST_FIELD, OPTION_ARB_LAST_FIELD, "9999999"},
    };
    for (const auto& sample : kSamples) {
        if (nField >= sample.nFirst && nField <= sample.nLast)
            return sample.pszSample;
    }
    return "999.99";
}

} // namespace

int COptionPaneWnd::GetTitleWidth(CDC* pDC, int nField)
{
    CMUTitleMgr* pTitles = g_pStockMgr != NULL ? g_pStockMgr->GetTitleMgr() : NULL;
    if (pDC == NULL || GetOptionModeData() == NULL)
        return 0;
    CString strTitle;
    if (nField >= OPTION_ARB_FIRST_FIELD)
        strTitle = GetArbitrageTitle(nField);
    else if (pTitles != NULL)
        strTitle = pTitles->GetFieldName(nField);
    if (nField == 79)
        strTitle += "%";
    CFont* pText = GetPaneFont(0);
    // Four fifths of a full-width character serve as margin: if it is 15 wide, 12 is added.
    return MeasureTextWidth(pDC, pText, strTitle) + MeasureTextWidth(pDC, pText, "國") * 4 / 5;
}

// Starts from the field's sample text, so short or missing values do not make the column narrow,
// then widens to the widest cell in view on the sides that are shown.
int COptionPaneWnd::GetDataColumnWidth(CDC* pDC, int nField)
{
    if (pDC == NULL || GetOptionModeData() == NULL)
        return 0;
    CFont* pDigit = GetPaneFont(2);
    int m = MeasureTextWidth(pDC, pDigit, SampleOfField(nField));
    int nTop = 0;
    int nShownEnd = 0;
    GetShownSeries(&nTop, &nShownEnd);
    for (int nSide = 0; m_pCurGroup != NULL && nSide < 2; ++nSide) {
        // Show type 3 leaves out the calls and show type 2 the puts.
        if ((nSide == 0 && m_nShowType == 3) || (nSide == 1 && m_nShowType == 2))
            continue;
        const std::vector<SERIESREC*>& list = nSide == 0 ? m_pCurGroup->calls : m_pCurGroup->puts;
        const int nEnd = std::min(nShownEnd, static_cast<int>(list.size()));
        for (int i = nTop; i < nEnd; ++i) {
            const SERIESREC* pSeries = list[static_cast<size_t>(i)];
            // A series whose key is not in the pool is skipped like a placeholder, so the sample
            // text alone may set the width.
            CStockKey* pKey = pSeries->IsPlaceholder() ? NULL : m_poolSeries.GetPoolStockKey(pSeries->szSymbol);
            if (pKey != NULL)
                m = std::max(m, MeasureSeriesCell(pDC, pDigit, pSeries, pKey, nField));
        }
    }
    // The same margin as nMargin in WidenColumnsFor, half a digit plus 4. Change both together, or
    // a quote could widen a column that was just measured.
    return m + MeasureTextWidth(pDC, pDigit, "0") / 2 + 4;
}

// The symbol and the name come from the series itself. Arbitrage fields are measured by a fixed
// five-digit text, not by their value.
int COptionPaneWnd::MeasureSeriesCell(CDC* pDC, CFont* pDigit, const SERIESREC* pSeries, CStockKey* pKey, int nField)
{
    CString strText;
    if (nField == 1) {
        strText = pSeries->szSymbol;
    } else if (nField == 2) {
        strText = pKey->GetName();
    } else if (nField >= OPTION_ARB_FIRST_FIELD && nField <= OPTION_ARB_LAST_FIELD) {
        strText = "99999";
    } else {
        pKey->GetFieldString(nField, strText, nField == 79 ? 2 : 0);
        // Room for the price's tick mark and the change's arrow.
        if (nField == 48)
            strText += "s";
        else if (nField == 78)
            strText += "8";
    }
    return MeasureTextWidth(pDC, pDigit, strText);
}

// Widths only grow here, so a value that gets shorter leaves the layout alone. The layout is
// redone once, after all columns have been tried.
void COptionPaneWnd::WidenColumnsFor(const SERIESREC* pSeries, CStockKey* pKey)
{
    if (m_bTransposed || m_tblCall.GetSafeHwnd() == NULL || GetOptionModeData() == NULL)
        return;
    CClientDC dc(this);
    CFont* pDigit = GetPaneFont(2);
    const int nMargin = MeasureTextWidth(&dc, pDigit, "0") / 2 + 4;
    BOOL bWidened = FALSE;
    // The call table leaves out the arbitrage columns that the put table holds.
    int nCallCol = 0;
    for (int nCol = 0; nCol < static_cast<int>(m_arrColumnFields.GetSize()); ++nCol) {
        const int nField = static_cast<int>(m_arrColumnFields[nCol]);
        if (nField >= OPTION_ARB_FIRST_FIELD)
            continue;
        const int nWidth = MeasureSeriesCell(&dc, pDigit, pSeries, pKey, nField) + nMargin;
        // The tables count columns differently. With an arbitrage field at position 2, the field
        // at position 3 is column 3 of the put table but column 2 of the call table.
        for (const auto& [pTable, nTableCol] : {std::pair {&m_tblCall, nCallCol}, std::pair {&m_tblPut, nCol}}) {
            const CTableColumn* pColumn = pTable->GetColumn(nTableCol);
            if (pColumn != NULL && pColumn->nWidth < nWidth) {
                pTable->SetColumnWidthEx(nTableCol, nWidth, TRUE);
                bWidened = TRUE;
            }
        }
        ++nCallCol;
    }
    if (bWidened)
        RecalcLayout();
}

// All three rectangles are emptied first, so a side that the show type leaves out stays empty.
// Show types 2 and 3 put the strike column at the left edge instead of between two tables.
void COptionPaneWnd::SplitGridArea(CRect rcArea, int nMiddleWidth, CRect out[2])
{
    out[0].SetRectEmpty();
    out[1].SetRectEmpty();
    m_rcStrikeCol.SetRectEmpty();
    switch (m_nShowType) {
    case 1:
        SplitGridRect(rcArea, nMiddleWidth, out);
        break;
    case 2:
    case 3:
        m_rcStrikeCol.SetRect(rcArea.left, rcArea.top, rcArea.left + nMiddleWidth, rcArea.bottom);
        out[m_nShowType == 2 ? 0 : 1].SetRect(m_rcStrikeCol.right, rcArea.top, rcArea.right, rcArea.bottom);
        break;
    default:
        out[0] = rcArea;
        break;
    }
}

void COptionPaneWnd::SplitGridRect(CRect rcArea, int nMiddleWidth, CRect out[2])
{
    const int w = rcArea.Width();
    const BOOL bThirds = m_bShowArbitrage && !m_bTransposed;
    // With the arbitrage columns shown, the calls get a third and the puts the rest, as only the
    // put table holds those columns: 700 wide with a middle of 100 gives 200 and 400.
    const int nSide = std::max((w - nMiddleWidth) / (bThirds ? 3 : 2), 0);
    // The odd pixel goes to the middle: 701 wide with a middle of 100 gives sides of 300 and a
    // middle of 101.
    const int nExtra = bThirds ? 0 : std::max(w - 2 * nSide - nMiddleWidth, 0);
    out[0].SetRect(rcArea.left, rcArea.top, rcArea.left + nSide, rcArea.bottom);
    m_rcStrikeCol.SetRect(out[0].right, rcArea.top, out[0].right + nMiddleWidth + nExtra, rcArea.bottom);
    out[1].SetRect(m_rcStrikeCol.right, rcArea.top, rcArea.right, rcArea.bottom);
}

// Puts the row half a page below the top and keeps the page full. With 50 lines and 10 visible,
// row 48 would start at 43 and is pulled back to 40; row 2 would start at -3 and is raised to 0.
int COptionPaneWnd::CentredTopRow(int nAtm, int nLines, int nVisible)
{
    int nFirst = nAtm - nVisible / 2;
    if (nLines - nFirst < nVisible)
        nFirst = nLines - nVisible;
    return std::max(nFirst, 0);
}

// Runs once per selection, since m_bCentred stops it and is set at its end. Without an
// at-the-money row the flag stays clear, so a later call tries again.
void COptionPaneWnd::CentreAtTheMoney()
{
    // Transposed, the lines are fields: no row of a strike to centre.
    if (m_bCycle || m_scrollV.GetSafeHwnd() == NULL || !m_scrollV.IsWindowVisible() || m_pCurGroup == NULL
        || m_bCentred || m_bTransposed)
        return;
    const int nLines = GetLineCount();
    const int nAtm = FindAtTheMoneyRow();
    if (nAtm < 0)
        return;
    m_pCurGroup->nTopRow = CentredTopRow(nAtm, nLines, m_nVisibleRows);
    UpdateRowToolTips();
    SetScrollPosition(nLines, m_pCurGroup->nTopRow);
    PlaceScrollBar();
    RefreshSeriesQuoteList();
    SubscribeSeriesSpots();
    RegisterComputedFields();
    RedrawAll();
    m_bCentred = 1;
}

// Also records the index of the hit in m_nHitMiddleCell, which OnMiddleCellClick reads. A miss
// leaves the former index in place.
BOOL COptionPaneWnd::HitTestMiddleCell(int x, int y, CRect* pOut)
{
    for (size_t i = 0; i < m_arrMiddleCells.size(); ++i) {
        if (m_arrMiddleCells[i].PtInRect(CPoint(x, y))) {
            if (pOut != NULL)
                *pOut = m_arrMiddleCells[i];
            m_nHitMiddleCell = static_cast<int>(i);
            return TRUE;
        }
    }
    return FALSE;
}

void COptionPaneWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (CStockKey* pKey = GetHotQuoteKey(point)) {
        m_nMenuItemID = OPTION_MENU_QUOTE_LINE;
        CString strID;
        pKey->GetID(strID, 0);
        BroadcastSymbol(&strID, 0, TRUE, CString(), TRUE, 0);
    }
    CRect rcCell;
    m_bDownMiddle = HitTestMiddleCell(point.x, point.y, &rcCell) ? 1 : 0;
    if (m_bDownMiddle) {
        m_rcDownMiddle = rcCell;
        InvalidateRect(&rcCell, FALSE);
    }
    m_bHitPressed = HitTestHitRecords(point.x, point.y, &m_hitDown) ? 1 : 0;
    if (m_bHitPressed)
        InvalidateRect(&m_hitDown.rect, FALSE);
    if (m_bShowQuote && m_rcSplitter.PtInRect(point)) {
        CClientDC dc(this);
        // The bar is drawn by inversion, so OnLButtonUp draws it once more to remove it when no
        // drag followed.
        DrawSplitterTrack(&dc);
        m_bSplitterDown = 1;
    }
    SetSplitterCursor(point.x, point.y);
    // With the mouse captured, a release outside the window still reaches OnLButtonUp, which
    // clears the pressed states.
    SetCapture();
    CWnd::OnLButtonDown(nFlags, point);
}

void COptionPaneWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (GetCapture() == this)
        ReleaseCapture();
    // The hit test runs again at the release point, so releasing over another middle cell picks
    // that one, and releasing outside them picks none.
    if (m_bDownMiddle && !m_rcDownMiddle.IsRectEmpty()) {
        // The click picks the quote band's products, which only a shown band takes.
        if (m_bShowQuote && HitTestMiddleCell(point.x, point.y, NULL))
            OnMiddleCellClick();
        m_bDownMiddle = 0;
        InvalidateRect(&m_rcDownMiddle, FALSE);
    }
    if (m_bHitPressed && !m_hitDown.rect.IsRectEmpty()) {
        // The button answers only where it was pressed.
        HITRECT hitUp;
        if (HitTestHitRecords(point.x, point.y, &hitUp) && hitUp.nID == m_hitDown.nID)
            SendHitCommand();
        m_bHitPressed = 0;
        InvalidateRect(&m_hitDown.rect, FALSE);
    }
    if (m_bShowQuote && m_bSplitterDown) {
        if (!m_bSplitterDrag) {
            CClientDC dc(this);
            DrawSplitterTrack(&dc);
        } else {
            // Clears what DragSplitter set, before the layout is rebuilt around the new splitter.
            m_bBusy = FALSE;
            if (COptionModeData* pData = GetOptionModeData())
                pData->SetSeparator(m_rcSplitter.left, m_rcSplitter.top, m_rcSplitter.right, m_rcSplitter.bottom);
            RecalcLayout();
            RefreshSeriesQuoteList();
            SubscribeSeriesSpots();
            RegisterComputedFields();
            RedrawAll();
        }
    }
    m_bSplitterDown = 0;
    m_bSplitterDrag = 0;
    CWnd::OnLButtonUp(nFlags, point);
}

void COptionPaneWnd::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (CStockKey* pKey = GetHotQuoteKey(point))
        PostQuoteLineLink(pKey);
    if (HitTestHitRecords(point.x, point.y, &m_hitDown)) {
        SendHitLink();
        InvalidateRect(&m_hitDown.rect, FALSE);
    }
    CWnd::OnLButtonDblClk(nFlags, point);
}

void COptionPaneWnd::OnMiddleCellClick()
{
    if (m_pCurGroup == NULL)
        return;
    const int nRow = std::max(m_pCurGroup->nTopRow, 0) + std::max(m_nHitMiddleCell, 0);
    auto seriesAt = [nRow](const std::vector<SERIESREC*>& list) -> CString {
        if (list.empty())
            return CString();
        // A row past the end takes the list's last series: row 12 of a list of 10 gives index 9.
        const SERIESREC* pSeries = list[static_cast<size_t>(std::min(nRow, static_cast<int>(list.size()) - 1))];
        return pSeries->IsPlaceholder() ? CString() : CString(pSeries->szSymbol);
    };
    const CString strCall = m_nShowType != 3 ? seriesAt(m_pCurGroup->calls) : CString();
    const CString strPut = m_nShowType != 2 ? seriesAt(m_pCurGroup->puts) : CString();
    // Shown alone, a side's series is the page's symbol too.
    const CString& strAlone = m_nShowType == 2 ? strCall : strPut;
    if ((m_nShowType == 2 || m_nShowType == 3) && !strAlone.IsEmpty())
        BroadcastSymbol(&strAlone, 0, TRUE, CString(), TRUE, 0);
    if (COptionModeData* pData = GetOptionModeData()) {
        pData->SetCallProdID(strCall);
        pData->SetPutProdID(strPut);
        SetProducts(strCall, strPut);
    }
    SetFocus();
}
