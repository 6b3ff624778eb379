/*
 * Turns the ticks of list 39 into table rows and paints, scrolls and sizes them. RebuildRows
 * filters tick indices into m_aryDisplayRows, held in tick order whichever end is shown first;
 * direction is applied when GetVisibleRowRange turns the scroll position into a first and last
 * row. Width measuring and drawing both go through that range and GetCellText, so columns are
 * sized from the rows on screen. Painting goes through PaintList into DrawList. After new data,
 * RebuildRows has to run before OnTicksAdded, which compares the new row count with m_nLastRow as
 * the last UpdateScrollBar left it.
 */
#include "panes/tick/TickHTSTableWnd.h"

#include "base/QuoteFieldUtil.h"
#include "base/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "panes/ModeData.h"
#include "panes/tick/TickModeData.h"
#include "quotedata/QuoteFieldFormat.h"

#include <algorithm>

// The tick list view: the trades of list 39 one a row, oldest or newest first.

namespace {

// Accepts 1 to 86400, a time of day in seconds. Zero is refused, so a tick without a time gets no
// row, and neither does one read while there is no symbol, since GetRowField then gives 0.
BOOL IsValidDaySeconds(long nSeconds)
{
    return nSeconds != MU_NOVALUE && nSeconds > 0 && nSeconds <= 86400;
}

} // namespace

int CTickHTSTableWnd::GetLayoutIndex(int nSymbolType)
{
    return CTickTSColumns::GetLayoutOfSymbolType(nSymbolType);
}

CString CTickHTSTableWnd::GetColumnTitle(int nColumnId)
{
    return CTickTSColumns::GetColumnTitle(nColumnId, GetStockKey());
}

void CTickHTSTableWnd::RequestTickData()
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return;
    pKey->UpdateQuote();
    // The statistics list is requested here too, although the rows come from the other list,
    // because the book view draws from it.
    pKey->UpdateTick(HTS_STAT_SERIES, 0, 0);
    pKey->UpdateTick(HTS_TICK_SERIES, 0, 0);
}

long CTickHTSTableWnd::GetRowField(int nTick, int nField)
{
    CStockKey* pKey = GetStockKey();
    return pKey != NULL ? pKey->GetTickField(HTS_TICK_SERIES, nTick, nField) : 0;
}

long CTickHTSTableWnd::GetRowFieldString(int nTick, int nField, CString& strText, int nOption)
{
    CStockKey* pKey = GetStockKey();
    return pKey != NULL ? pKey->GetTickFieldString(HTS_TICK_SERIES, nTick, nField, strText, nOption) : 0;
}

// Brings the rows up to date by testing just the ticks not scanned before. With bReset the three
// lists start empty and every tick is tested again. Without a symbol the lists stay as they are,
// even on a reset.
void CTickHTSTableWnd::RebuildRows(BOOL bReset)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return;
    if (bReset)
        m_aryOriTickIndex.clear();
    // The current index serves as a count: 5 yields tick indices 0 to 4, and a negative value
    // yields none.
    const int n = std::max(0, pKey->GetTickCurrentIndex(HTS_TICK_SERIES));
    if (n < static_cast<int>(m_aryOriTickIndex.size())) {
        m_aryOriTickIndex.resize(static_cast<size_t>(n));
    } else {
        for (int i = static_cast<int>(m_aryOriTickIndex.size()); i < n; ++i)
            m_aryOriTickIndex.push_back(i);
    }
    const std::vector<int> copy = m_aryOriTickIndex;
    if (bReset) {
        m_aryScannedTickIndex.clear();
        m_aryDisplayRows.clear();
    }
    // The scanned list also counts ticks that were refused, so its size tells where to resume.
    // With 100 scanned and 103 present, ticks 100 to 102 are tested, however many rows are
    // displayed.
    if (m_aryScannedTickIndex.size() < copy.size()) {
        AppendDisplayRows(static_cast<int>(m_aryScannedTickIndex.size()), static_cast<int>(copy.size()), copy);
        m_aryScannedTickIndex = copy;
    }
}

void CTickHTSTableWnd::AppendDisplayRows(int nFrom, int nTo, const std::vector<int>& ticks)
{
    nTo = std::min(nTo, static_cast<int>(ticks.size()));
    for (int i = std::max(0, nFrom); i < nTo; ++i) {
        const int nTick = ticks[static_cast<size_t>(i)];
        if (IsValidDaySeconds(GetRowField(nTick, MU_FIELD_TIME)))
            m_aryDisplayRows.push_back(nTick);
    }
}

// Counts whole rows only; a partial row at the bottom is left out. A row height of 0, before fonts
// are measured, gives 0, and then a single row is enough for NeedsScrollBar to say yes.
int CTickHTSTableWnd::GetVisibleRowCount()
{
    return m_nRowHeight > 0 ? std::max(0, m_rcBody.Height() / m_nRowHeight) : 0;
}

BOOL CTickHTSTableWnd::NeedsScrollBar()
{
    return GetVisibleRowCount() < GetRowCount();
}

// Gives the display rows at the top and bottom of the body, so nFirst is the larger one when
// newest is first. Both stay -1 when there are no rows or the scroll bar holds no range. With
// bScroll FALSE the whole list is the range.
void CTickHTSTableWnd::GetVisibleRowRange(BOOL bScroll, int& nFirst, int& nLast)
{
    nFirst = nLast = -1;
    if (GetRowCount() == 0)
        return;
    const int n = GetRowCount() - 1;
    if (!bScroll) {
        nFirst = m_bNewestFirst ? n : 0;
        nLast = m_bNewestFirst ? 0 : n;
        return;
    }
    SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
    m_wndScrollBar.GetScrollInfo(&si, SIF_ALL);
    // UpdateScrollBar stores a structure with a zero mask when no bar is needed, so a zero mask
    // read back means there is no position to use.
    if (si.fMask == 0)
        return;
    const int nPage = static_cast<int>(si.nPage);
    if (!m_bNewestFirst) {
        nFirst = std::min(n, std::max(0, si.nPos));
        nLast = std::min(n, si.nPos + nPage - 1);
    } else {
        // Position 0 is the newest row here. With 100 rows and a page of 20, position 0 gives rows
        // 99 down to 80, and position 80 gives 19 down to 0. The lower bound of nPage - 1 keeps
        // the last page full.
        nFirst = std::min(n, std::max(n - si.nPos, nPage <= 1 ? 0 : nPage - 1));
        nLast = std::max(nFirst - nPage + 1, 0);
    }
}

void CTickHTSTableWnd::UpdateScrollBar(int nReason)
{
    // Recorded before the early returns, so the row count is remembered even without a bar window.
    // A caller that needs the former last row must read it before calling this.
    m_nLastRow = GetRowCount() - 1;
    const int nPage = GetVisibleRowCount();
    const BOOL bShow = NeedsScrollBar();
    if (m_wndScrollBar.GetSafeHwnd() == NULL)
        return;
    if (!bShow) {
        SCROLLINFO zero = {sizeof(zero), 0, 0, 0, 0, 0, 0};
        m_wndScrollBar.SetScrollInfo(&zero, TRUE);
        if (m_bListActive)
            m_wndScrollBar.ShowWindow(SW_HIDE);
        return;
    }
    // The body has no room for a whole row, so the bar is shown but its range is left as it was.
    if (nPage == 0) {
        if (m_bListActive)
            m_wndScrollBar.ShowWindow(SW_SHOWNA);
        return;
    }
    CTickTSColumns::SetFollowingRange(&m_wndScrollBar, nReason, m_nLastRow, nPage, m_bNewestFirst);
    if (m_bListActive)
        m_wndScrollBar.ShowWindow(SW_SHOWNA);
}

// The position is worked out from the bar's stored state and the scroll code, not from the
// position argument. Newly visible rows may hold wider texts; then the columns move and the header
// must be repainted too, otherwise the body is enough.
void CTickHTSTableWnd::OnVScroll(UINT nSBCode, UINT, CScrollBar*)
{
    SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
    if (!m_bListActive || !m_wndScrollBar.GetScrollInfo(&si, SIF_ALL) || si.fMask == 0)
        return;
    const int nPos = CTickTSColumns::ScrolledPos(si, nSBCode);
    if (nPos == si.nPos)
        return;
    m_wndScrollBar.SetScrollPos(nPos, TRUE);
    if (UpdateColumnWidths(TRUE, TRUE)) {
        Invalidate(FALSE);
    } else {
        CClientDC dc(this);
        PaintList(&dc, m_rcBody);
    }
}

void CTickHTSTableWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    UINT nCode = 0;
    if (CTickTSColumns::ScrollCodeOfKey(nChar, &nCode)) {
        // Sent as a scroll message to this window, so keys follow the same path as the bar,
        // including its checks and the width update.
        SendMessage(WM_VSCROLL, MAKEWPARAM(nCode, 0), reinterpret_cast<LPARAM>(m_wndScrollBar.GetSafeHwnd()));
        return;
    }
    CTickChildWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

// Takes a tick index, not a row number; a tick that was filtered out has no row and leaves the
// view alone.
void CTickHTSTableWnd::ScrollToTick(int nTick)
{
    SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
    m_wndScrollBar.GetScrollInfo(&si, SIF_ALL);
    if (si.fMask == 0)
        return;
    const auto it = std::find(m_aryDisplayRows.begin(), m_aryDisplayRows.end(), nTick);
    if (it == m_aryDisplayRows.end())
        return;
    const int k = static_cast<int>(it - m_aryDisplayRows.begin());
    const int nPage = static_cast<int>(si.nPage);
    // Both orders put the tick at the oldest end of the page. With nMax 99, a page of 20 and row
    // 50, oldest first gives position 50 and rows 50 to 69; newest first gives 30 and rows 69 down
    // to 50. Near the newest end the position is clamped, so the page stays full.
    const int nPos = m_bNewestFirst ? std::max(si.nMax - k - nPage + 1, 0) : std::max(0, std::min(k, si.nMax - nPage + 1));
    if (nPos == si.nPos)
        return;
    m_wndScrollBar.SetScrollPos(nPos, TRUE);
    CClientDC dc(this);
    if (UpdateColumnWidths(TRUE, TRUE)) {
        CRect rc;
        GetClientRect(&rc);
        PaintList(&dc, rc);
    } else {
        PaintList(&dc, m_rcBody);
    }
}

// Repaints as little as possible after rows were appended. The old last row and the old scroll
// state must both be read before UpdateScrollBar replaces them, as they tell how many rows came in
// and whether the newest was in view.
void CTickHTSTableWnd::OnTicksAdded()
{
    const int nOld = m_nLastRow;
    CClientDC dc(this);
    const int h = GetTextHeight(&dc, 1, TRUE, TRUE);
    if (!NeedsScrollBar()) {
        UpdateScrollBar(3);
        if (UpdateColumnWidths(TRUE, TRUE)) {
            Invalidate(FALSE);
            return;
        }
        CRect rc = m_rcBody;
        // Oldest first, rows above the old last one have not moved, so painting starts there: an
        // old last row of 4 skips four row heights. Newest first, every row shifts down and the
        // whole body is painted.
        if (!m_bNewestFirst)
            rc.top += std::max(0, nOld) * m_nRowHeight;
        PaintList(&dc, rc);
        return;
    }
    RelayoutToClient();
    SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
    m_wndScrollBar.GetScrollInfo(&si, SIF_ALL);
    const int nOldPage = static_cast<int>(si.nPage);
    // Oldest first, the end is in view when page plus position equals the old row count, such as
    // 20 + 80 = 100. Newest first, it is in view at position 0.
    const BOOL bAtTail = nOldPage + si.nPos == nOld + 1 || (m_bNewestFirst && si.nPos == 0);
    // No page and no position means the rows have just outgrown the body and the bar had no range
    // yet, so everything is painted below.
    const BOOL bNoInfo = !bAtTail && si.nPos == 0 && si.nPage == 0;
    UpdateScrollBar(3);
    CRect rcClient;
    GetClientRect(&rcClient);
    if (UpdateColumnWidths(TRUE, TRUE) || bNoInfo) {
        PaintList(&dc, rcClient);
        return;
    }
    if (!bAtTail)
        return;
    const int nAdded = m_nLastRow - nOld;
    // With so many new rows hardly anything on screen could be reused, so the body is invalidated
    // instead of scrolled.
    if (nAdded >= nOldPage - 1) {
        InvalidateRect(&m_rcBody, TRUE);
        return;
    }
    if (nAdded * h <= 0)
        return;
    CRect rcBand = m_rcBody;
    rcBand.bottom = rcBand.top + nOldPage * h;
    // Three new rows of 16 pixels move the picture by 48: up when oldest is first, down when
    // newest is first. The clip rectangle keeps what lies outside the band of rows in place.
    ScrollWindow(0, m_bNewestFirst ? nAdded * h : -nAdded * h, &rcClient, &rcBand);
    CRect rcPaint = rcBand;
    if (!m_bNewestFirst)
        rcPaint.top = rcBand.bottom - nAdded * h;
    PaintList(&dc, rcPaint);
}

// UpdateColumnWidths often only widens columns, so zeroing is what lets them start afresh. It also
// clears entries beyond the current layout's columns, which GetTableWidth would add in.
void CTickHTSTableWnd::ClearColumnWidths()
{
    std::fill(m_anColumnWidth.begin(), m_anColumnWidth.end(), 0);
}

std::pair<std::vector<int>, BOOL> CTickHTSTableWnd::CalcHeaderWidths()
{
    std::vector<int> widths(TS_MAX_COLUMNS, 0);
    if (GetStockKey() == NULL)
        return {widths, FALSE};
    CClientDC dc(this);
    for (int c = 0; c < m_anColumnCount[m_nLayout]; ++c)
        widths[static_cast<size_t>(c)] = GetTextWidthCached(&dc, 0, GetColumnTitle(m_aColumnIds[m_nLayout][c]), FALSE);
    return {widths, widths != m_anColumnWidth};
}

// Measures the rows in view, or all rows when no bar is needed. With nothing to measure it reports
// no change, so the zero widths it returns are not applied.
std::pair<std::vector<int>, BOOL> CTickHTSTableWnd::CalcRowWidths()
{
    std::vector<int> widths(TS_MAX_COLUMNS, 0);
    int nFirst = -1;
    int nLast = -1;
    GetVisibleRowRange(NeedsScrollBar(), nFirst, nLast);
    if (GetStockKey() == NULL || nFirst < 0 || nLast < 0)
        return {widths, FALSE};
    CClientDC dc(this);
    for (int c = 0; c < m_anColumnCount[m_nLayout]; ++c) {
        const int nId = m_aColumnIds[m_nLayout][c];
        for (int r = std::min(nFirst, nLast); r <= std::max(nFirst, nLast); ++r) {
            int nText = 0;
            int nBack = 0;
            CString strText = GetCellText(r, nId, &nText, &nBack);
            // Symbol type 6 is measured on the volumes' own texts.
            if ((nId == 51 || nId == 52) && GetStockKey()->GetSymbolType() == 6)
                GetRowFieldString(m_aryDisplayRows[static_cast<size_t>(r)], nId, strText, 0);
            widths[static_cast<size_t>(c)] = std::max(widths[static_cast<size_t>(c)],
                GetTextWidthCached(&dc, nId == 99 ? 0 : 1, strText, TRUE));
        }
    }
    return {widths, widths != m_anColumnWidth};
}

// Returns TRUE when the caller should repaint header and body together. The width vectors compared
// here have TS_MAX_COLUMNS entries, so m_anColumnWidth must not be longer.
BOOL CTickHTSTableWnd::UpdateColumnWidths(BOOL bHeader, BOOL bRows)
{
    const auto header = bHeader ? CalcHeaderWidths() : std::make_pair(std::vector<int>(), FALSE);
    const auto rows = bRows ? CalcRowWidths() : std::make_pair(std::vector<int>(), FALSE);
    // When both measurements differ from the stored widths, the larger of each pair replaces them,
    // so a column can also shrink: header 40 and rows 55 turn a stored 60 into 55.
    if (header.second && rows.second) {
        for (size_t c = 0; c < m_anColumnWidth.size(); ++c)
            m_anColumnWidth[c] = std::max(header.first[c], rows.first[c]);
        return TRUE;
    }
    // When just one measurement differs, columns may only grow; shrinking to it could cut off the
    // texts of the other.
    const std::vector<int>* pGrown = header.second ? &header.first : rows.second ? &rows.first : NULL;
    if (pGrown == NULL)
        return FALSE;
    BOOL bGrew = FALSE;
    for (size_t c = 0; c < m_anColumnWidth.size(); ++c) {
        if ((*pGrown)[c] > m_anColumnWidth[c]) {
            m_anColumnWidth[c] = (*pGrown)[c];
            bGrew = TRUE;
        }
    }
    return bGrew;
}

int CTickHTSTableWnd::GetColumnGap()
{
    return CTickTSColumns::GetColumnGap(m_rcBody.Width(), m_anColumnWidth.data(), m_anColumnCount[m_nLayout]);
}

int CTickHTSTableWnd::GetTableWidth()
{
    int nTotal = std::max(0, m_anColumnCount[m_nLayout] - 1) * GetColumnGap();
    for (int w : m_anColumnWidth)
        nTotal += w;
    return nTotal;
}

// Centres the table in the header band: 400 wide with a table of 300 starts 50 in. A table wider
// than the band starts at its left edge and runs over on the right, where drawing cuts it off.
CRect CTickHTSTableWnd::GetHeaderCellRect(int nCol)
{
    if (nCol < 0 || nCol >= m_anColumnCount[m_nLayout])
        return CRect();
    CRect rcBand = m_rcHeader;
    const int nSlack = rcBand.Width() - GetTableWidth();
    if (nSlack > 0)
        rcBand.DeflateRect(nSlack / 2, 0);
    int x = rcBand.left;
    for (int c = 0; c < nCol; ++c)
        x += m_anColumnWidth[static_cast<size_t>(c)] + GetColumnGap();
    return CRect(x, rcBand.top, x + m_anColumnWidth[static_cast<size_t>(nCol)], rcBand.top + m_nHeaderHeight);
}

// Takes its left and right from the header cell, which keeps values under their titles. nScreenRow
// counts from the top of the body, whatever the row order; one outside the visible rows gives an
// empty rectangle, which DrawList then skips.
CRect CTickHTSTableWnd::GetBodyCellRect(int nCol, int nScreenRow)
{
    if (nCol < 0 || nCol >= m_anColumnCount[m_nLayout] || nScreenRow < 0 || nScreenRow >= GetVisibleRowCount())
        return CRect();
    CRect rc = GetHeaderCellRect(nCol);
    const int nTop = m_rcBody.top + nScreenRow * m_nRowHeight;
    return CRect(rc.left, nTop, rc.right, nTop + m_nRowHeight);
}

void CTickHTSTableWnd::PaintList(CDC* pDC, CRect rect)
{
    CTickTSColumns::PaintBuffered(this, pDC, rect, [&](CDC* pDraw) { DrawList(pDraw, rect); });
}

void CTickHTSTableWnd::DrawList(CDC* pDC, CRect rect)
{
    CTickModeData* pData = GetModeData();
    CColorSet* pColors = GetColorSet();
    if (pDC == NULL || pData == NULL || pColors == NULL)
        return;
    pDC->FillSolidRect(&rect, pColors->GetColor(TS_COLOR_BACK));
    int nFirst = -1;
    int nLast = -1;
    GetVisibleRowRange(NeedsScrollBar(), nFirst, nLast);
    const int nCount = m_anColumnCount[m_nLayout];
    const int* pnIds = m_aColumnIds[m_nLayout];
    for (int c = 0; c < nCount; ++c) {
        CRect rcCell = GetHeaderCellRect(c);
        if (rcCell.left > m_rcHeader.right)
            continue;
        rcCell.right = std::min(rcCell.right, m_rcHeader.right);
        CTickTSColumns::DrawCellText(pDC, pData->GetFont(0), rcCell, m_rcHeader.right, GetColumnTitle(pnIds[c]),
            pColors->GetColor(TS_COLOR_TITLE), pColors->GetColor(TS_COLOR_BACK), FALSE, FALSE);
    }
    CRect rcMeet;
    // Titles are already drawn by now, so an empty list still shows its header. Rows are skipped
    // when the area to paint does not touch the body.
    if (nFirst < 0 || nLast < 0 || GetStockKey() == NULL || !rcMeet.IntersectRect(&rect, &m_rcBody))
        return;
    const int nStep = m_bNewestFirst ? -1 : 1;
    // k is the place on screen and nRow the display row, walking towards nLast in either
    // direction: newest first from 99 to 80, k runs 0 to 19.
    for (int k = 0;; ++k) {
        const int nRow = nFirst + k * nStep;
        if (nRow < 0 || nRow >= GetRowCount())
            break;
        for (int c = 0; c < nCount; ++c) {
            const CRect rcCell = GetBodyCellRect(c, k);
            if (rcMeet.IntersectRect(&rcCell, &rect))
                DrawCell(pDC, pData->GetSmallerFont(1), pData->GetSmallerFont(0), rcCell, nRow, pnIds[c], m_rcBody.right);
        }
        if (nRow == nLast)
            break;
    }
}

// Used for both measuring and drawing. The colour slots are set before the first return, so
// callers can use them even for an invalid row or an unknown column, whose text is empty.
CString CTickHTSTableWnd::GetCellText(int nRow, int nColumnId, int* pnText, int* pnBack)
{
    *pnText = TS_COLOR_EVEN;
    *pnBack = TS_COLOR_BACK;
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || nRow < 0 || nRow >= GetRowCount())
        return CString();
    const int t = m_aryDisplayRows[static_cast<size_t>(nRow)];
    CString strText;
    const long v = GetRowFieldString(t, nColumnId, strText, 0);
    switch (nColumnId) {
    case 48:
    case 49:
    case 50:
        CTickTSColumns::GetPriceColors(pKey, static_cast<int>(v), FALSE, &strText, pnText, pnBack);
        return strText;
    case 51:
    case 52: {
        if (nColumnId == 51) {
            // The side field holds a character code, hence the comparison with '1' and '2' rather
            // than with numbers. Column 52 keeps the neutral colour.
            const long nSide = GetRowField(t, MU_FIELD_SIDE);
            *pnText = nSide == '1' ? TS_COLOR_DOWN : nSide == '2' ? TS_COLOR_UP : TS_COLOR_EVEN;
        }
        // Without a value the text from the tick list stays; formatting would treat the marker as
        // a real number.
        if (v == MU_NOVALUE)
            return strText;
        CString strID;
        pKey->GetID(strID, 0);
        FormatQuoteFieldValue(strID, pKey->GetSymbolType(), pKey->GetSubType(), &strText, static_cast<double>(v),
            nColumnId, pKey->GetField(MU_FIELD_UNIT), pKey->GetField(MU_FIELD_MULTIPLIER), NULL, FALSE);
        return strText;
    }
    case 47:
    case 99: return strText;
    default: return CString();
    }
}

void CTickHTSTableWnd::DrawCell(CDC* pDC, CFont* pDigitFont, CFont* pTextFont, CRect rcCell, int nRow, int nColumnId,
    int nRight)
{
    CColorSet* pColors = GetColorSet();
    // Column 99 is drawn in the text font and the others in the digit font, matching the font
    // choice in CalcRowWidths.
    CFont* pFont = nColumnId == 99 ? pTextFont : pDigitFont;
    if (nRight < rcCell.left || pDC == NULL || pFont == NULL || pColors == NULL)
        return;
    int nText = TS_COLOR_EVEN;
    int nBack = TS_COLOR_BACK;
    const CString strText = GetCellText(nRow, nColumnId, &nText, &nBack);
    CTickTSColumns::DrawCellText(pDC, pFont, rcCell, nRight, strText, pColors->GetColor(nText),
        pColors->GetColor(nBack), nBack != TS_COLOR_BACK, TRUE);
}
