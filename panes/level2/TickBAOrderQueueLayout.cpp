/*
 * Splits the pane into a bid and an ask rectangle, weighs the rows each side needs against the
 * rows that fit, and sets up the scroll strips from that. CalcLayout has to run before
 * UpdateScrollRanges, which measures the rectangles it stored. Stacked, each side scrolls in its
 * own container; side by side, m_containerA serves both and m_containerB stays empty and
 * collapsed. Scroll events then move the position held in a container and repaint.
 */
#include "panes/level2/TickBAOrderQueueWnd.h"

#include "base/FontRef.h"
#include "outside/muStock/StockKey.h"
#include "panes/ModeData.h"
#include "panes/tick/TickModeData.h"

#include <algorithm>

namespace {

// A zero fMask marks a container without a range: NextPos then starts at 0 and OnVScroll ignores
// the event.
SCROLLINFO EmptyInfo()
{
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    return info;
}

// The position after new rows: back to the top for a new symbol or a
// refresh, kept at the end when it was there, else kept within the range.
int NextPos(const SCROLLINFO& info, int nReason, int nRows, int nVisible)
{
    switch (nReason) {
    case 1:
    case 5:
        return 0;
    case 2:
    case 3:
    case 4: {
        if (info.fMask == 0)
            return 0;
        // The range runs from 0 to nRows inclusive, so the last position is nRows - nVisible + 1.
        // With 20 rows and 8 visible that is 13, and 13 + 8 - 1 = 20 passes the test for standing
        // at the end; growing to 25 rows moves such a position to 18.
        const int nLast = nRows - nVisible + 1;
        if (info.nPos + static_cast<int>(info.nPage) - 1 == info.nMax)
            return nLast;
        // Compared as unsigned, a negative position becomes a huge value and also ends up at
        // nLast.
        return static_cast<UINT>(info.nPos) < static_cast<UINT>(nLast) ? info.nPos : nLast;
    }
    default:
        return info.nPos;
    }
}

// Both callers have seen NeedScroll succeed, so nVisible is below nRows and the last position
// stays above 0.
SCROLLINFO RangeInfo(const SCROLLINFO& current, int nReason, int nRows, int nVisible)
{
    SCROLLINFO info = EmptyInfo();
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    info.nMax = std::max(0, nRows);
    info.nPage = static_cast<UINT>(nVisible);
    info.nPos = NextPos(current, nReason, nRows, nVisible);
    return info;
}

} // namespace

// Layouts 3 and 4 give up a strip at the bottom of one and a half text heights plus 3 pixels: a
// height of 12 takes 12 * 3 / 2 + 3 = 21. For other layouts, a null argument or an empty rectangle
// the bottom comes back unchanged.
int CTickBAOrderQueueWnd::TimeStripBottom(CTickModeData* pData, CDC* pDC, const CRect& rc)
{
    if (pData == NULL || pDC == NULL || rc.IsRectEmpty())
        return rc.bottom;
    const int nLayout = pData->GetCurrentLayout();
    if (nLayout != 3 && nLayout != 4)
        return rc.bottom;
    CFontRef* pFont = CFontRef::FromFont(pData->GetSmallerFont(1));
    const int h = pFont != NULL ? pFont->CalcTextSizeCached(pDC, "00:00").cy : 0;
    int nBottom = rc.bottom - (h * 3 / 2 + 3);
    if (pData->GetShowTab() != 0 && pData->GetTabAlignType() == 2)
        nBottom += 20;
    return std::max<int>(nBottom, rc.top);
}

void CTickBAOrderQueueWnd::CalcLayout(const CRect& rc)
{
    // The halves are stored before the early returns, so the sides follow rc even without mode
    // data or a window. Halving an odd size leaves one pixel between them: a width of 101 gives
    // bid 0 to 50 and ask 51 to 101.
    m_rcBid = m_rcAsk = rc;
    if (!m_nStacked) {
        m_rcBid.right = rc.left + rc.Width() / 2;
        m_rcAsk.left = rc.right - rc.Width() / 2;
    } else {
        m_rcBid.bottom = rc.top + rc.Height() / 2;
        m_rcAsk.top = rc.bottom - rc.Height() / 2;
    }
    CTickModeData* pData = GetModeData();
    if (rc.IsRectEmpty() || pData == NULL || m_hWnd == NULL)
        return;
    const int nLayout = pData->GetCurrentLayout();
    if (nLayout != 3 && nLayout != 4)
        return;
    CClientDC dc(this);
    const int nBottom = TimeStripBottom(pData, &dc, rc);
    if (!m_nStacked) {
        m_rcBid.bottom = m_rcAsk.bottom = nBottom;
    } else {
        m_rcBid.bottom = rc.top + (nBottom - rc.top) / 2;
        m_rcAsk.top = m_rcBid.bottom;
        m_rcAsk.bottom = nBottom;
    }
}

void CTickBAOrderQueueWnd::OnSize(UINT nType, int cx, int cy)
{
    CTickChildWnd::OnSize(nType, cx, cy);
    if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0) {
        // With no area to lay out, both strips collapse and the side rectangles keep their last
        // values.
        PlaceAskContainer(FALSE);
        PlaceBidContainer(FALSE);
        return;
    }
    CRect rc;
    GetClientRect(&rc);
    // The buttons move before the ranges are updated, because PlaceContainer reads the book
    // button's position.
    if (::IsWindow(m_btnVertical.GetSafeHwnd())) {
        m_btnVertical.MoveWindow(rc.right - 16, rc.top, 16, 16, TRUE);
        m_btnVertical.ShowWindow(SW_SHOW);
    }
    if (::IsWindow(m_btnBook.GetSafeHwnd())) {
        m_btnBook.MoveWindow(rc.right - 16, rc.top + 18, 16, 16, TRUE);
        m_btnBook.ShowWindow(SW_SHOW);
    }
    CalcLayout(rc);
    UpdateScrollRanges(4);
    Invalidate();
}

CRect CTickBAOrderQueueWnd::GetScrollStripRect()
{
    CRect rc;
    GetClientRect(&rc);
    rc.top += 16;
    rc.DeflateRect(0, 1, 1, 1);
    rc.left = rc.right - kStripWidth;
    if (GetModeData() != NULL && IsBorderlessFullScreenOf(this))
        rc.OffsetRect(17, 0);
    return rc;
}

void CTickBAOrderQueueWnd::PlaceAskContainer(BOOL bShow)
{
    PlaceContainer(m_containerA, m_rcAsk, bShow);
}

void CTickBAOrderQueueWnd::PlaceBidContainer(BOOL bShow)
{
    // Side by side, a request to show the bid strip collapses it instead, as the ask strip serves
    // both sides.
    PlaceContainer(m_containerB, m_rcBid, bShow && m_nStacked);
}

// Hiding is done with a zero size; HasExtent relies on that to leave the container out of hit
// testing and printing.
void CTickBAOrderQueueWnd::PlaceContainer(CVSContainer& container, const CRect& side, BOOL bShow)
{
    if (!::IsWindow(container.GetSafeHwnd()))
        return;
    if (!bShow) {
        container.MoveWindow(0, 0, 0, 0, FALSE);
        return;
    }
    CRect rc = side;
    rc.left = rc.right - kStripWidth;
    rc.top += GetTitleRowHeight(0);
    // Never under the book button.
    CRect rcButton;
    if (::IsWindow(m_btnBook.GetSafeHwnd())) {
        m_btnBook.GetWindowRect(&rcButton);
        ScreenToClient(&rcButton);
    }
    // OnSize puts the button at 18 to 34, so a strip due to start at 21 starts at 36.
    if (rc.top <= rcButton.bottom)
        rc.top = rcButton.bottom + 2;
    container.MoveWindow(&rc, TRUE);
}

// Returns 0 without a font or window. The three callers below turn that into minimums of 22, 21
// and 27, so GetVisibleRowCount never divides by 0.
int CTickBAOrderQueueWnd::GetBaseRowHeight(int nFontType)
{
    CTickModeData* pData = GetModeData();
    CFontRef* pFont = pData != NULL ? CFontRef::FromFont(pData->GetFont(nFontType)) : NULL;
    if (pFont == NULL || m_hWnd == NULL)
        return 0;
    CClientDC dc(this);
    return static_cast<int>(pFont->DoCalcTextSize(&dc, "國").cy) + 6;
}

int CTickBAOrderQueueWnd::GetCellRowHeight(int nFontType)
{
    const int h = GetBaseRowHeight(nFontType);
    return h >= 23 ? h : 22;
}

int CTickBAOrderQueueWnd::GetTitleRowHeight(int nFontType)
{
    const int h = GetBaseRowHeight(nFontType);
    return h >= 22 ? h : 21;
}

int CTickBAOrderQueueWnd::GetInfoRowHeight(int nFontType)
{
    const int h = GetBaseRowHeight(nFontType);
    return h >= 28 ? h : 27;
}

int CTickBAOrderQueueWnd::GetMaxVolWidth(const COrderQueueCells& cells)
{
    if (cells.empty() || m_hWnd == NULL)
        return 0;
    CClientDC dc(this);
    int nWidth = 0;
    for (const COrderQueueCell& cell : cells) {
        CString strVol;
        strVol.Format("%ld", static_cast<long>(cell.nVol));
        nWidth = std::max<int>(nWidth, dc.GetTextExtent(strVol).cx);
    }
    return nWidth;
}

// Spreads the cells over the columns that fit, rounding up: 26 cells of width 40 in 200 pixels
// make 5 columns and 6 rows. From kMaxCells on, the count stops there and one extra cell is added.
int CTickBAOrderQueueWnd::GetRowsNeeded(const COrderQueueCells& cells, int nWidth)
{
    const int nCells = static_cast<int>(cells.size());
    const int n = std::min(nCells, kMaxCells) + (nCells >= kMaxCells ? 1 : 0);
    const int w = cells.empty() ? 0 : GetMaxVolWidth(cells) + 10;
    int nRows = 0;
    if (w != 0) {
        const int nCols = nWidth / w;
        nRows = nCols < 1 ? 0 : (n + nCols - 1) / nCols;
    }
    return nRows + (m_nShowBook ? kBookRows : 0);
}

int CTickBAOrderQueueWnd::GetVisibleRowCount(CDC* pDC, int nHeight)
{
    if (pDC == NULL)
        return 0;
    const int r = GetCellRowHeight(0);
    int h = nHeight;
    int c = 0;
    if (h >= 0) {
        h -= GetTitleRowHeight(0);
        c = 1;
    }
    if (h >= 0) {
        h -= GetInfoRowHeight(0);
        ++c;
    }
    // Title and info rows count as rows too. A height of 200 with rows of 21, 27 and 22 leaves
    // 152, giving 2 + (152 - 44) / 22 = 6.
    const int nRows = c + (h - 2 * r) / r;
    return nRows > 0 ? nRows : 0;
}

BOOL CTickBAOrderQueueWnd::NeedScroll(CDC* pDC, int nRows, int nHeight)
{
    return GetStockKey() != NULL && GetVisibleRowCount(pDC, nHeight) < nRows;
}

BOOL CTickBAOrderQueueWnd::UpdateScrollRanges(int nReason)
{
    // The ask side goes first: side by side, the bid side compares its rows with the range just
    // set in the shared container.
    return UpdateBidScroll(nReason, UpdateAskScroll(nReason));
}

BOOL CTickBAOrderQueueWnd::UpdateAskScroll(int nReason)
{
    if (m_hWnd == NULL)
        return FALSE;
    CClientDC dc(this);
    const int nRows = GetRowsNeeded(m_askCells, m_rcAsk.Width() - kStripWidth);
    const int nVisible = GetVisibleRowCount(&dc, m_rcAsk.Height());
    if (!NeedScroll(&dc, nRows, m_rcAsk.Height())) {
        // Side by side the shared strip is left alone here, since the bid side may still need it;
        // UpdateBidScroll decides.
        if (m_nStacked) {
            m_containerA.SetScrollInfo(EmptyInfo());
            PlaceAskContainer(FALSE);
        }
        return FALSE;
    }
    m_containerA.SetScrollInfo(nVisible == 0 ? EmptyInfo()
                                             : RangeInfo(m_containerA.GetScrollInfo(), nReason, nRows, nVisible));
    PlaceAskContainer(TRUE);
    return TRUE;
}

BOOL CTickBAOrderQueueWnd::UpdateBidScroll(int nReason, BOOL bAskNeeds)
{
    if (m_hWnd == NULL)
        return FALSE;
    CClientDC dc(this);
    CVSContainer& target = m_nStacked ? m_containerB : m_containerA;
    const int nRows = GetRowsNeeded(m_bidCells, m_rcBid.Width() - kStripWidth);
    if (!m_nStacked) {
        m_containerB.SetScrollInfo(EmptyInfo());
        PlaceBidContainer(FALSE);
    }
    const int nVisible = GetVisibleRowCount(&dc, m_rcBid.Height());
    const auto place = [this](BOOL bShow) {
        if (m_nStacked)
            PlaceBidContainer(bShow);
        else
            PlaceAskContainer(bShow);
    };
    if (!NeedScroll(&dc, nRows, m_rcBid.Height())) {
        // The shared strip is cleared when neither side needs it; if the ask side does, its range
        // stays.
        if (m_nStacked || !bAskNeeds) {
            target.SetScrollInfo(EmptyInfo());
            place(FALSE);
        }
        return FALSE;
    }
    if (nVisible == 0) {
        target.SetScrollInfo(EmptyInfo());
        place(TRUE);
        return TRUE;
    }
    // Side by side the ask side's range stands unless the bid side needs more.
    if (!m_nStacked && nRows <= m_containerA.GetScrollInfo().nMax) {
        // The strip must still follow a resize when its range stands, and UpdateAskScroll places
        // it only if the ask side scrolls.
        if (nReason == 4)
            PlaceAskContainer(TRUE);
        return TRUE;
    }
    target.SetScrollInfo(RangeInfo(target.GetScrollInfo(), nReason, nRows, nVisible));
    place(TRUE);
    return TRUE;
}

// Stacked, the mouse position picks the side, not the focus; over a side whose strip is collapsed
// the result is NULL and the input is dropped.
CVSContainer* CTickBAOrderQueueWnd::ContainerAtCursor()
{
    if (!m_nStacked)
        return &m_containerA;
    CPoint pt;
    ::GetCursorPos(&pt);
    ScreenToClient(&pt);
    if (HasExtent(m_containerA) && m_rcAsk.PtInRect(pt))
        return &m_containerA;
    if (HasExtent(m_containerB) && m_rcBid.PtInRect(pt))
        return &m_containerB;
    return NULL;
}

void CTickBAOrderQueueWnd::OnVScroll(UINT nSBCode, UINT, CScrollBar*)
{
    CVSContainer* pTarget = ContainerAtCursor();
    if (pTarget == NULL)
        return;
    SCROLLINFO info = pTarget->GetScrollInfo();
    if (info.fMask == 0)
        return;
    const int nPos = CVSContainer::ScrolledPos(info, nSBCode);
    if (nPos == info.nPos)
        return;
    info.nPos = nPos;
    pTarget->SetScrollInfo(info);
    Invalidate();
}

void CTickBAOrderQueueWnd::OnKeyDown(UINT nChar, UINT, UINT)
{
    UINT nCode = 0;
    switch (nChar) {
    case VK_PRIOR: nCode = SB_PAGEUP; break;
    case VK_NEXT: nCode = SB_PAGEDOWN; break;
    case VK_UP: nCode = SB_LINEUP; break;
    case VK_DOWN: nCode = SB_LINEDOWN; break;
    default: return;
    }
    // Line and page codes carry no thumb position, so the high word can stay 0.
    if (CVSContainer* pTarget = ContainerAtCursor())
        pTarget->SendMessage(WM_VSCROLL, nCode, 0);
}
