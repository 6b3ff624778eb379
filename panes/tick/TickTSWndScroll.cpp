/*
 * Keeps the scroll bar, the deal count and the painted rows in step. The bar itself holds the
 * position; painting and measuring read it back through GetVisibleRange, so a handler must move
 * the bar before it recalculates widths or paints. m_nLastTick is the last deal as of the latest
 * bar update, which lets OnTicksAdded tell new deals from old. For symbols of series 52 a deal's
 * number is not its row, so ScrollToDeal goes through a table of block times and then follows the
 * links stored in the rows.
 */
#include "panes/tick/TickTSWnd.h"

#include "base/QuoteFieldUtil.h"
#include "outside/muStock/StockKey.h"
#include "panes/ModeData.h"

#include <algorithm>

// The scroll model: the bar's range is every deal, its page the rows that
// fit, its position the first deal shown. A bar at the end follows new deals.

namespace {

// One time is kept for each 2000 rows, which narrows a lookup to one block before single rows are
// read.
const int kBlock = 2000;
const int kSeries52 = 52;

BOOL AtEnd(const SCROLLINFO& si)
{
    // With 100 deals nMax is 99; a page of 20 at position 80 ends at 80 + 20 - 1 = 99 and counts
    // as the end.
    return si.nPos + static_cast<int>(si.nPage) - 1 == si.nMax;
}

} // namespace

int CTickTSWnd::GetRowsPerPage()
{
    if (m_nRowHeight <= 0)
        return 0;
    return std::max(0, m_rcList.Height() / m_nRowHeight);
}

BOOL CTickTSWnd::NeedScrollBar()
{
    const int nRows = GetRowsPerPage();
    return nRows != 0 && nRows < GetTickCount();
}

CRect CTickTSWnd::GetScrollBarRect()
{
    CRect rc;
    if (m_wndScrollBar.GetSafeHwnd() == NULL)
        return rc;
    m_wndScrollBar.GetWindowRect(&rc);
    ScreenToClient(&rc);
    return rc;
}

// Both ends stay -1 when there are no deals or the bar has no state, and callers test for that.
// The last deal is cut to the count: position 90, page 20 and 100 deals give 90 to 99.
void CTickTSWnd::GetVisibleRange(BOOL bScroll, int* pnFirst, int* pnLast)
{
    *pnFirst = *pnLast = -1;
    const int nCount = GetTickCount();
    if (nCount <= 0)
        return;
    if (bScroll) {
        SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
        m_wndScrollBar.GetScrollInfo(&si, SIF_ALL);
        if (si.fMask == 0)
            return;
        *pnFirst = std::max(si.nPos, 0);
        *pnLast = std::min(nCount - 1, si.nPos + static_cast<int>(si.nPage) - 1);
        return;
    }
    *pnLast = nCount - 1;
    *pnFirst = std::max(nCount - 1 - GetRowsPerPage(), 0);
}

void CTickTSWnd::UpdateScrollBar(int nReason)
{
    // This overwrites the old last deal, so a caller that needs it must save it first.
    m_nLastTick = GetTickCount() - 1;
    if (!NeedScrollBar()) {
        SCROLLINFO clear = {sizeof(clear), 0, 0, 0, 0, 0, 0};
        m_wndScrollBar.SetScrollInfo(&clear, TRUE);
        if (m_wndScrollBar.GetSafeHwnd() != NULL)
            m_wndScrollBar.ShowWindow(SW_HIDE);
        return;
    }
    SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
    m_wndScrollBar.GetScrollInfo(&si, SIF_ALL);
    const int nRows = GetRowsPerPage();
    const int nEnd = m_nLastTick - nRows + 1;
    int nPos = si.nPos;
    // si still holds the range from before the update, which is what AtEnd needs. With 20 rows and
    // deals growing from 100 to 103, nEnd is 102 - 20 + 1 = 83: for reasons 2 to 4 a bar at 80
    // moves to 83 and one at 50 stays. Reasons 1 and 5 go to the end from anywhere.
    if (nReason == 1 || nReason == 5)
        nPos = nEnd;
    else if (nReason >= 2 && nReason <= 4)
        nPos = si.fMask == 0 || AtEnd(si) ? nEnd : std::min(si.nPos, nEnd);
    SCROLLINFO set = {sizeof(set), SIF_RANGE | SIF_PAGE | SIF_POS, 0, std::max(m_nLastTick, 0),
        static_cast<UINT>(nRows), std::max(nPos, 0), 0};
    m_wndScrollBar.SetScrollInfo(&set, TRUE);
    // In borderless full screen just the bar's window is hidden. Its model is set all the same,
    // since GetVisibleRange reads the position from it.
    const BOOL bHidden = GetModeData() != NULL && IsBorderlessFullScreenOf(this);
    if (m_wndScrollBar.GetSafeHwnd() != NULL)
        m_wndScrollBar.ShowWindow(bHidden ? SW_HIDE : SW_SHOWNA);
}

void CTickTSWnd::OnTicksAdded(BOOL)
{
    const int nOldLast = m_nLastTick;
    if (NeedScrollBar()) {
        SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
        m_wndScrollBar.GetScrollInfo(&si, SIF_ALL);
        const BOOL bAtEnd = nOldLast == si.nPos + static_cast<int>(si.nPage) - 1;
        const BOOL bWasEmpty = si.nPos == 0 && si.nPage == 0;
        UpdateScrollBar(3);
        RelayoutToClient();
        // Scrolled back, the rows shown are the same; at the end only the new
        // deals can widen a column.
        if (IsRedrawDeferred()) {
            SetOwnerPaneDirty(TRUE);
        } else if (bWasEmpty) {
            RecalcColumnWidths(TRUE, TRUE);
            Invalidate(TRUE);
        } else if (bAtEnd) {
            // A changed width shifts columns, titles included, so moving the old pixels would not
            // do and the whole window is repainted.
            const std::vector<int> widths = m_anColumnWidth;
            GrowColumnWidths(nOldLast + 1, m_nLastTick);
            if (widths != m_anColumnWidth || !ScrollInNewRows(si, nOldLast))
                Invalidate(TRUE);
        }
        return;
    }
    UpdateScrollBar(3);
    if (IsRedrawDeferred()) {
        SetOwnerPaneDirty(TRUE);
        return;
    }
    RecalcColumnWidths(TRUE, TRUE);
    Invalidate(TRUE);
}

// Moves the rows already on the screen up and paints just the new ones. FALSE means that nothing
// was moved and the caller has to repaint. The bar must already stand at its new position, because
// PaintNow takes its deals from there.
BOOL CTickTSWnd::ScrollInNewRows(const SCROLLINFO& siOld, int nOldLast)
{
    const int nAdded = m_nLastTick - nOldLast;
    const int nPage = static_cast<int>(siOld.nPage);
    if (nAdded <= 0 || nAdded >= nPage - 1 || GetRowsPerPage() != nPage || m_nRowHeight <= 0)
        return FALSE;
    // A deal without a valid time takes no row, so the rows would not move
    // by one a deal.
    for (int i = std::max(siOld.nPos, 0); i <= m_nLastTick; ++i) {
        if (!IsValidDaySeconds(GetTickField(i, MU_FIELD_TIME)))
            return FALSE;
    }
    CRect rcClient;
    GetClientRect(&rcClient);
    const int h = m_nRowHeight;
    // The band serves as the clip, so nothing outside the list's whole rows moves. With 3 new
    // deals and a row height of 18 the rows go up 54 pixels, and the bottom 54 form the strip.
    const CRect rcBand(m_rcList.left, m_rcList.top, m_rcList.right, m_rcList.top + nPage * h);
    ScrollWindow(0, -nAdded * h, &rcClient, &rcBand);
    // The strip the move uncovered is painted now, not again at the next paint.
    const CRect rcStrip(rcBand.left, rcBand.bottom - nAdded * h, rcBand.right, rcBand.bottom);
    PaintNow(rcStrip);
    ValidateRect(&rcStrip);
    return TRUE;
}

void CTickTSWnd::OnVScroll(UINT nSBCode, UINT, CScrollBar*)
{
    SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
    m_wndScrollBar.GetScrollInfo(&si, SIF_ALL);
    if (si.fMask == 0)
        return;
    const int nPos = CTickTSColumns::ScrolledPos(si, nSBCode);
    if (nPos == si.nPos)
        return;
    // The position is set first, since the width pass measures the deals now in view. Wider
    // columns need the titles redrawn as well; otherwise painting the list area is enough.
    m_wndScrollBar.SetScrollPos(nPos, TRUE);
    if (RecalcColumnWidths(TRUE, TRUE))
        Invalidate(TRUE);
    else
        PaintNow(m_rcList);
}

void CTickTSWnd::OnKeyDown(UINT nChar, UINT, UINT)
{
    UINT nCode = 0;
    // Keys take the same path as the bar, so OnVScroll handles both.
    if (CTickTSColumns::ScrollCodeOfKey(nChar, &nCode))
        SendMessage(WM_VSCROLL, MAKEWPARAM(nCode, 0), reinterpret_cast<LPARAM>(m_wndScrollBar.GetSafeHwnd()));
}

void CTickTSWnd::SyncToDeal(int nDeal)
{
    ScrollToDeal(nDeal);
}

void CTickTSWnd::ScrollToDeal(int nDeal)
{
    SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
    m_wndScrollBar.GetScrollInfo(&si, SIF_ALL);
    if (si.fMask == 0)
        return;
    const int nRow = DealToRow(nDeal);
    const int nLast = GetTickCount() - 1;
    // A deal without a row goes to the top. Others are held to the last full page: with nMax 99
    // and a page of 20, row 95 gives 80.
    const int nPos = nRow > nLast || nRow < 0 ? 0 : std::min(nRow, si.nMax - static_cast<int>(si.nPage) + 1);
    if (nPos == si.nPos)
        return;
    m_wndScrollBar.SetScrollPos(nPos, TRUE);
    if (RecalcColumnWidths(TRUE, TRUE)) {
        CRect rc;
        GetClientRect(&rc);
        PaintNow(rc);
    } else {
        PaintNow(m_rcList);
    }
}

void CTickTSWnd::RebuildBlockTimes(BOOL bReset)
{
    CStockKey* pKey = GetStockKey();
    if (!IsSeries52Symbol(pKey))
        return;
    if (bReset)
        m_anBlockTime.clear();
    const int nCount = GetTickCount();
    if (nCount < 2)
        return;
    m_anBlockTime.reserve(static_cast<size_t>((nCount - 1) / kBlock + 1));
    // Goes on from the blocks already stored, so a call without a reset reads just the new ones.
    // With 4500 deals it stores the times of rows 0, 2000 and 4000; at 6100 it adds row 6000.
    for (int j = static_cast<int>(m_anBlockTime.size()) * kBlock; j < nCount - 1; j += kBlock)
        m_anBlockTime.push_back(pKey->GetTickField(kSeries52, j, MU_FIELD_TIME));
}

int CTickTSWnd::DealToRow(int nDeal)
{
    CStockKey* pKey = GetStockKey();
    if (!IsSeries52Symbol(pKey))
        return nDeal;
    const int nEntries = static_cast<int>(m_anBlockTime.size());
    if (nEntries == 0)
        return -1;
    const int t = pKey->GetTickField(MU_TICKLIST_TRADES, nDeal, MU_FIELD_TIME);
    const int m = pKey->GetTickCurrentIndex(kSeries52);
    auto timeOf = [&](int j) { return pKey->GetTickField(kSeries52, j, MU_FIELD_TIME); };
    // A binary search of t over entries lo to hi; the match or the last entry probed.
    auto search = [&](int lo, int hi) {
        int nHint = -1;
        while (lo <= hi) {
            const int mid = lo + (hi - lo) / 2;
            nHint = mid;
            const int v = timeOf(mid);
            if (v == t)
                break;
            if (v < t)
                lo = mid + 1;
            else
                hi = mid - 1;
        }
        return nHint;
    };
    int nHint = -1;
    const auto hit = std::lower_bound(m_anBlockTime.begin(), m_anBlockTime.end(), t);
    if (hit != m_anBlockTime.end() && *hit == t) {
        nHint = static_cast<int>(hit - m_anBlockTime.begin()) * kBlock;
    } else if (t > m_anBlockTime.back()) {
        nHint = search((nEntries - 1) * kBlock + 1, m - 1);
    } else {
        // Finds the two blocks around t, whose own rows need no second look. With block times
        // 32400, 36000 and 39600, t = 37000 ends at lo 1 and hi 2, and rows 2001 to 3999 are
        // searched.
        int lo = 0;
        int hi = nEntries - 1;
        while (lo + 1 < hi) {
            const int mid = (lo + hi) / 2;
            if (t < m_anBlockTime[static_cast<size_t>(mid)])
                hi = mid;
            else
                lo = mid;
        }
        nHint = search(lo * kBlock + 1, hi * kBlock - 1);
    }
    return FindRowOfDeal(nHint, nDeal);
}

// Several rows can share one time, so the time just leads to the neighbourhood and the link picks
// the row. Links count deals from 1, hence the target of nDeal + 1.
int CTickTSWnd::FindRowOfDeal(int nHint, int nDeal)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return -1;
    const int t = pKey->GetTickField(MU_TICKLIST_TRADES, nDeal, MU_FIELD_TIME);
    const int nEntries = pKey->GetTickCurrentIndex(kSeries52);
    const int nTarget = nDeal + 1;
    int nStep = 1;
    int n = nHint;
    BOOL bReversed = FALSE;
    // The direction the links last set; a link that turns it back means the target is missing.
    int nLinkDir = 0;
    while (true) {
        // Leaving the rows of time t turns the walk around once, starting again beside the hint;
        // leaving them a second time gives up.
        if (n < 0 || n >= nEntries || pKey->GetTickField(kSeries52, n, MU_FIELD_TIME) != t) {
            if (bReversed)
                return -1;
            bReversed = TRUE;
            nStep = -nStep;
            n = nHint + nStep;
            continue;
        }
        if (nHint == 0)
            nStep = 1;
        const int nLink = pKey->GetTickField(kSeries52, n, MU_FIELD_TICKLINK);
        // A row without a link is stepped over in the current direction. For deal 41 the target is
        // 42: from a hint linked to 40 the walk goes forward, passes a link of 0 and returns the
        // row linked to 42. Meeting 43 there instead gives -1.
        if (nLink == 0 || nLink == MU_NOVALUE) {
            n += nStep;
        } else if (nLink == nTarget) {
            return n;
        } else if (nLink > nTarget) {
            if (nLinkDir == 1)
                return -1;
            nLinkDir = -1;
            nStep = -1;
            if (--n < 0)
                return -1;
        } else {
            if (nLinkDir == -1)
                return -1;
            nLinkDir = 1;
            nStep = 1;
            ++n;
        }
    }
}
