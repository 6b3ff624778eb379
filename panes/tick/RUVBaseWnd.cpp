/*
 * Runs a scrolling tick list: it rebuilds the display rows when data arrives, sets the scroll bar,
 * measures the columns and repaints as little as the change allows. Notifications enter at
 * OnZNDataNotify, which either resets the list or passes to OnTicksAdded or OnLastTickChanged.
 * m_nLastRow holds the last row as UpdateScrollBar last counted it, and its difference from the
 * new count tells how many rows were added. So the rows are rebuilt first, and the old last row
 * and scroll position are read before UpdateScrollBar replaces them. An fMask of 0 read back from
 * the bar is taken as no scrolling.
 */
#include "panes/tick/RUVBaseWnd.h"

#include "base/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "panes/ModeData.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickNotifyRecord.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(RUVBaseWnd, CTickChildWnd)

BEGIN_MESSAGE_MAP(RUVBaseWnd, CTickChildWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_VSCROLL()
    ON_WM_KEYDOWN()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace {

const int kBarWidth = 16;

// True when the page ends on the last row: position 10 with a page of 5 ends on row 14. The row
// passed must belong to the same moment as the scroll info.
BOOL AtTail(int nLastRow, const SCROLLINFO& si)
{
    return nLastRow == si.nPos + static_cast<int>(si.nPage) - 1;
}

} // namespace

// The limits start at MU_NOVALUE, so the first real pair counts as a change and repaints the
// window.
RUVBaseWnd::RUVBaseWnd() : m_anColumnWidth(RUV_MAX_COLUMNS, 0), m_lastLimits(MU_NOVALUE, MU_NOVALUE)
{
    int anLayouts[TS_LAYOUT_COUNT][TS_MAX_COLUMNS];
    CTickTSColumns::CopyLayouts(anLayouts, m_anColumnCount);
    SetColumnLayouts(anLayouts);
}

void RUVBaseWnd::SetColumnLayouts(const int anLayouts[TS_LAYOUT_COUNT][TS_MAX_COLUMNS])
{
    for (int r = 0; r < TS_LAYOUT_COUNT; ++r) {
        // A layout here has more places than the one copied in, and the array has no initial
        // values, so the extra places need the zeros.
        std::fill(std::begin(m_aColumnIds[r]), std::end(m_aColumnIds[r]), 0);
        std::copy(anLayouts[r], anLayouts[r] + TS_MAX_COLUMNS, m_aColumnIds[r]);
    }
}

RUVBaseWnd::~RUVBaseWnd() = default;

BOOL RUVBaseWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // Keeps the list's painting off the scroll bar, which is a child window.
    cs.style |= WS_CLIPCHILDREN;
    return CTickChildWnd::PreCreateWindow(cs);
}

int RUVBaseWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CTickChildWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    CColorSet* pColors = GetColorSet();
    if (!m_wndScrollBar.Create(NULL, NULL, WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(0, 0, 0, 0), this,
            RUV_SCROLLBAR_ID, 0, pColors != NULL ? pColors->GetStyle() : 0))
        return -1;
    MeasureHeights();
    return 0;
}

// Reports the background as erased, so nothing is wiped before the buffered paint covers it, which
// would flicker.
BOOL RUVBaseWnd::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void RUVBaseWnd::MeasureHeights()
{
    CClientDC dc(this);
    m_nHeaderHeight = GetTextHeight(&dc, 0, FALSE, TRUE);
    // Takes the taller of the two faces, so that neither is cut off in a row.
    m_nRowHeight = std::max(GetTextHeight(&dc, 0, TRUE, TRUE), GetTextHeight(&dc, 1, TRUE, TRUE));
}

BOOL RUVBaseWnd::IsBorderless()
{
    return GetModeData() != NULL && IsBorderlessFullScreenOf(this);
}

CRect RUVBaseWnd::GetHeaderRect(CDC*, BOOL bReserve)
{
    CRect rc;
    GetClientRect(&rc);
    rc.DeflateRect(1, 1, 1, 0);
    rc.bottom = rc.top + m_nHeaderHeight;
    // In borderless full screen the bar takes no room, so the titles get the full width. Otherwise
    // a client 200 wide gives a header from 1 to 183.
    if (bReserve && GetModeData() != NULL && !IsBorderlessFullScreenOf(this))
        rc.right -= kBarWidth;
    return rc;
}

CRect RUVBaseWnd::GetBodyRect(CDC* pDC, BOOL bReserve)
{
    CRect rc;
    GetClientRect(&rc);
    rc.DeflateRect(1, 1);
    rc.top = GetHeaderRect(pDC, bReserve).bottom;
    if (bReserve && GetModeData() != NULL && !IsBorderlessFullScreenOf(this))
        rc.right -= kBarWidth;
    return rc;
}

CRect RUVBaseWnd::GetScrollBarRect()
{
    CRect rc;
    GetClientRect(&rc);
    rc.DeflateRect(0, 1, 1, 1);
    rc.left = rc.right - kBarWidth;
    // Moves the bar just past the client's right edge: with a client 200 wide, 183 to 199 becomes
    // 200 to 216.
    if (IsBorderless())
        rc.OffsetRect(kBarWidth + 1, 0);
    return rc;
}

int RUVBaseWnd::GetVisibleRowCount(CDC* pDC)
{
    if (pDC == NULL || m_nRowHeight <= 0)
        return 0;
    // Counts whole rows only: a body of 205 with rows of 20 shows 10.
    return std::max(0, GetBodyRect(pDC, TRUE).Height() / m_nRowHeight);
}

BOOL RUVBaseWnd::NeedsScrollBar(CDC* pDC)
{
    return GetStockKey() != NULL && GetRowCount() > GetVisibleRowCount(pDC);
}

void RUVBaseWnd::GetVisibleRowRange(BOOL bScroll, int& nFirst, int& nLast)
{
    nFirst = nLast = -1;
    const int nRows = GetRowCount();
    if (!bScroll) {
        if (nRows > 0) {
            nFirst = 0;
            nLast = nRows - 1;
        }
        return;
    }
    SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
    m_wndScrollBar.GetScrollInfo(&si, SIF_ALL);
    // No rows, or a position the rows no longer reach: nothing shown.
    if (si.fMask == 0 || nRows == 0)
        return;
    // The page may reach past the end: position 10, page 5 and 12 rows give rows 10 to 11.
    nFirst = std::max(si.nPos, 0);
    nLast = std::min(si.nPos + static_cast<int>(si.nPage) - 1, nRows - 1);
    if (nFirst > nLast)
        nFirst = nLast = -1;
}

// Call after the rows are rebuilt, since it records the new last row. Code that needs the old one
// must copy it first.
void RUVBaseWnd::UpdateScrollBar(int nReason)
{
    m_nLastRow = GetRowCount() - 1;
    CClientDC dc(this);
    const int nVisible = GetVisibleRowCount(&dc);
    if (!NeedsScrollBar(&dc)) {
        SCROLLINFO clear = {sizeof(clear), 0, 0, 0, 0, 0, 0};
        m_wndScrollBar.SetScrollInfo(&clear, TRUE);
        if (m_wndScrollBar.GetSafeHwnd() != NULL)
            m_wndScrollBar.ShowWindow(SW_HIDE);
        return;
    }
    const CRect rcBar = GetScrollBarRect();
    // The body is too short for a single row, so the range and position are kept for when it grows
    // again.
    if (nVisible == 0) {
        m_wndScrollBar.MoveWindow(&rcBar, TRUE);
        m_wndScrollBar.ShowWindow(IsBorderless() ? SW_HIDE : SW_SHOWNA);
        return;
    }
    SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
    m_wndScrollBar.GetScrollInfo(&si, SIF_ALL);
    // The position that puts the last row at the bottom: 100 rows with 20 visible give 80.
    const int nTail = m_nLastRow - nVisible + 1;
    int nPos = si.nPos;
    // A symbol change or refresh goes to the end. For the other reasons a bar that stood at its
    // old end follows the new one, and a bar scrolled back keeps its place: with 3 rows added to
    // 100 and 20 visible, position 80 becomes 83 while 50 stays 50.
    if (nReason == 1 || nReason == 5)
        nPos = nTail;
    else if (nReason >= 2 && nReason <= 4)
        nPos = si.fMask == 0 || si.nPos + static_cast<int>(si.nPage) - 1 == si.nMax ? nTail : std::min(si.nPos, nTail);
    SCROLLINFO set = {sizeof(set), SIF_RANGE | SIF_PAGE | SIF_POS, 0, std::max(m_nLastRow, 0),
        static_cast<UINT>(nVisible), std::max(nPos, 0), 0};
    m_wndScrollBar.SetScrollInfo(&set, TRUE);
    m_wndScrollBar.MoveWindow(&rcBar, TRUE);
    m_wndScrollBar.ShowWindow(IsBorderless() ? SW_HIDE : SW_SHOWNA);
}

// FALSE also covers a bar already at its limit, which spares the caller a repaint.
BOOL RUVBaseWnd::MoveScrollPos(UINT nSBCode)
{
    SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
    m_wndScrollBar.GetScrollInfo(&si, SIF_ALL);
    if (si.fMask == 0)
        return FALSE;
    const int nPos = CTickTSColumns::ScrolledPos(si, nSBCode);
    if (nPos == si.nPos)
        return FALSE;
    m_wndScrollBar.SetScrollPos(nPos, TRUE);
    return TRUE;
}

void RUVBaseWnd::OnVScroll(UINT nSBCode, UINT, CScrollBar*)
{
    if (!MoveScrollPos(nSBCode))
        return;
    // Other rows in view may need other column widths. Then the titles move too and the whole
    // window is redrawn; otherwise the body is enough.
    if (UpdateColumnWidths(0, TRUE)) {
        Invalidate(FALSE);
        return;
    }
    CClientDC dc(this);
    PaintNow(GetBodyRect(&dc, TRUE));
}

void RUVBaseWnd::OnKeyDown(UINT nChar, UINT, UINT)
{
    UINT nCode = 0;
    // Keys are sent as scroll messages, so they take the same path as the bar itself.
    if (CTickTSColumns::ScrollCodeOfKey(nChar, &nCode))
        SendMessage(WM_VSCROLL, MAKEWPARAM(nCode, 0), reinterpret_cast<LPARAM>(m_wndScrollBar.GetSafeHwnd()));
}

void RUVBaseWnd::OnSize(UINT nType, int cx, int cy)
{
    CTickChildWnd::OnSize(nType, cx, cy);
    // A minimized or empty window only hides the bar and leaves its range and position for the
    // next real size.
    if (nType != SIZE_MINIMIZED && cx != 0 && cy != 0) {
        // Must precede the width update, which measures the visible rows and so depends on the
        // bar's page and position.
        UpdateScrollBar(4);
        UpdateColumnWidths(0, TRUE);
        LayoutRects(cx, cy);
    } else if (m_wndScrollBar.GetSafeHwnd() != NULL) {
        m_wndScrollBar.ShowWindow(SW_HIDE);
    }
}

void RUVBaseWnd::LayoutRects(int cx, int cy)
{
    if (m_wndScrollBar.GetSafeHwnd() == NULL)
        return;
    CRect rc(0, 0, cx, cy);
    rc.DeflateRect(1, 1);
    rc.left = rc.right - kBarWidth;
    m_wndScrollBar.MoveWindow(&rc, TRUE);
    CClientDC dc(this);
    // Shown only when the rows overflow and the window is not in borderless full screen.
    m_wndScrollBar.ShowWindow(NeedsScrollBar(&dc) && !IsBorderless() ? SW_SHOWNA : SW_HIDE);
}

void RUVBaseWnd::DrawContent(CDC* pDC)
{
    if (pDC == NULL)
        return;
    CRect rcClip;
    ::GetClipBox(pDC->GetSafeHdc(), &rcClip);
    PaintArea(pDC, rcClip);
}

// Paints at once through a client DC instead of waiting for WM_PAINT.
void RUVBaseWnd::PaintNow(const CRect& rc)
{
    CClientDC dc(this);
    PaintArea(&dc, rc);
}

void RUVBaseWnd::PaintArea(CDC* pDC, const RECT& rect)
{
    const CRect rc(rect);
    CTickTSColumns::PaintBuffered(this, pDC, rc, [&](CDC* pDraw) {
        if (!IsPaneReady())
            return;
        CRect rcClient;
        GetClientRect(&rcClient);
        rcClient.DeflateRect(1, 1);
        CRect rcDraw;
        // Drawing stays inside the one-pixel border and the area asked for.
        if (rcDraw.IntersectRect(&rc, &rcClient))
            DrawRegion(pDraw, rcDraw.left, rcDraw.top, rcDraw.right, rcDraw.bottom);
    });
}

// TRUE means the change is already dealt with and the caller must not paint further. The call
// itself marks the pane dirty or invalidates the window.
BOOL RUVBaseWnd::RepaintedWhole()
{
    if (IsRedrawDeferred()) {
        SetOwnerPaneDirty(TRUE);
        return TRUE;
    }
    if (UpdateColumnWidths(0, TRUE)) {
        Invalidate(FALSE);
        return TRUE;
    }
    return FALSE;
}

// The rows must be rebuilt already. Without a scroll bar it paints from the first new row down;
// with one, it moves the visible rows up and paints the strip uncovered, provided the list was at
// its end.
void RUVBaseWnd::OnTicksAdded(BOOL)
{
    CClientDC dc(this);
    // The rows' own pitch: a taller text face spaces them wider than the digits.
    const int h = m_nRowHeight;
    if (!NeedsScrollBar(&dc)) {
        // From the first new row: every row added since the last update.
        const int nFirstNew = m_nLastRow + 1;
        UpdateScrollBar(3);
        if (RepaintedWhole())
            return;
        CRect rcBody = GetBodyRect(&dc, FALSE);
        // With last row 4 growing to 7, painting starts at row 5. When no row was added, min()
        // falls back to the last row, which is then repainted.
        rcBody.top += std::min(nFirstNew, std::max(m_nLastRow, 0)) * h;
        PaintNow(rcBody);
        return;
    }
    SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
    m_wndScrollBar.GetScrollInfo(&si, SIF_ALL);
    // Both the old last row and the scroll info read above have to be taken before UpdateScrollBar
    // changes them.
    const int nOldLast = m_nLastRow;
    const int nOldPage = static_cast<int>(si.nPage);
    const BOOL bAtTail = si.fMask != 0 && AtTail(nOldLast, si);
    UpdateScrollBar(3);
    if (si.fMask == 0) {
        // The list has just come to need its bar: every row moves.
        if (!RepaintedWhole())
            Invalidate(FALSE);
        return;
    }
    // Scrolled back, the rows in view have not moved, so the bar's new range is all that changes.
    if (RepaintedWhole() || !bAtTail)
        return;
    const CRect rcBody = GetBodyRect(&dc, TRUE);
    const int nAdded = m_nLastRow - nOldLast;
    // With a page of 20, adding 19 or more would leave at most one old row to move, so the whole
    // body is redrawn.
    if (nAdded >= nOldPage - 1) {
        InvalidateRect(&rcBody, TRUE);
        return;
    }
    // The same number of rows means the last one may have new values, so only the bottom row of
    // the page is painted.
    if (nAdded == 0) {
        PaintNow(CRect(rcBody.left, rcBody.top + (nOldPage - 1) * h, rcBody.right, rcBody.top + nOldPage * h));
        return;
    }
    CRect rcClient;
    GetClientRect(&rcClient);
    const CRect rcBand(rcBody.left, rcBody.top, rcBody.right, rcBody.top + nOldPage * h);
    // Three new rows of height 20 move the picture up 60 pixels. Clipping to the band keeps the
    // titles and any partial row below the page out of the move.
    ScrollWindow(0, -nAdded * h, &rcClient, &rcBand);
    // The strip the move uncovered is painted now, not again at the next paint.
    const CRect rcStrip(rcBand.left, rcBand.bottom - nAdded * h, rcBand.right, rcBand.bottom);
    PaintNow(rcStrip);
    ValidateRect(&rcStrip);
}

void RUVBaseWnd::OnLastTickChanged()
{
    CClientDC dc(this);
    const BOOL bScroll = NeedsScrollBar(&dc);
    if (RepaintedWhole())
        return;
    const int h = m_nRowHeight;
    if (!bScroll) {
        const CRect rcBody = GetBodyRect(&dc, FALSE);
        PaintNow(CRect(rcBody.left, rcBody.top + m_nLastRow * h, rcBody.right, rcBody.top + (m_nLastRow + 1) * h));
        return;
    }
    SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
    m_wndScrollBar.GetScrollInfo(&si, SIF_ALL);
    // When scrolled back, the last row is not at the foot of the page and needs no paint.
    if (si.fMask == 0 || !AtTail(m_nLastRow, si))
        return;
    const CRect rcBody = GetBodyRect(&dc, bScroll);
    // At the end of the list the last row fills the page's last place: with a page of 20 it starts
    // 19 rows down.
    const int nTop = rcBody.top + (static_cast<int>(si.nPage) - 1) * h;
    const CRect rcRow(rcBody.left, nTop, rcBody.right, nTop + h);
    InvalidateRect(&rcRow, TRUE);
}

void RUVBaseWnd::DirtyOrInvalidate()
{
    if (IsRedrawDeferred())
        SetOwnerPaneDirty(TRUE);
    else
        Invalidate(FALSE);
}

// Reads everything anew for the same symbol. Reason 3 lets a reader who has scrolled back keep the
// position, unlike OnSymbolChange, which goes to the end.
void RUVBaseWnd::FullReset(CStockKey* pKey)
{
    UpdateExtraTicks(pKey, HasExtraTicks(pKey));
    RebuildRows(TRUE);
    m_nLastRow = -1;
    UpdateScrollBar(3);
    // The same row numbers may now hold other texts, so the widths kept for them no longer count.
    ForgetRowWidths();
    UpdateColumnWidths(1, TRUE);
    DirtyOrInvalidate();
}

void RUVBaseWnd::OnZNDataNotify(int nKind, void* pData, BOOL bRedraw)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL) {
        DirtyOrInvalidate();
        return;
    }
    const CTickNotifyRecord record(nKind, pData);
    switch (nKind) {
    case 1:
    case 2:
        if (bRedraw)
            FullReset(pKey);
        break;
    case 3:
        if (pData != NULL && record.IsForKey(pKey))
            FullReset(pKey);
        break;
    case 4: {
        if (pData == NULL)
            break;
        if (record.IsForKey(pKey)) {
            RebuildRows(TRUE);
            // For symbol type 2 the notice is handled as a change to the last row; for other types
            // it is handled as added rows.
            if (pKey->GetSymbolType() == 2)
                OnLastTickChanged();
            else
                OnTicksAdded(FALSE);
        }
        // Compared whether or not the record is for this key, and a changed pair redraws all the
        // rows.
        const std::pair<int, int> limits(pKey->GetField(MU_FIELD_LIMITUP), pKey->GetField(MU_FIELD_LIMITDOWN));
        if (limits != m_lastLimits) {
            m_lastLimits = limits;
            Invalidate(FALSE);
        }
        break;
    }
    case 5: {
        if (pData == NULL || !record.IsForKey(pKey))
            break;
        // A record that lists no series counts as a change.
        BOOL bChanged = record.GetCount() == 0;
        for (int i = 0; i < record.GetCount(); ++i) {
            const int nId = record.GetID(i);
            // UpdateExtraTicks stands first in the condition so that it runs for each series. For
            // the same reason the loop does not stop at the first change.
            if (UpdateExtraTicks(pKey, nId == RUV_EXTRA_SERIES) || nId == MU_TICKLIST_TRADES)
                bChanged = TRUE;
        }
        if (bChanged) {
            RebuildRows(FALSE);
            OnTicksAdded(pKey->GetSymbolType() == 2);
        }
        break;
    }
    case 6: {
        if (pData == NULL || !record.IsForKey(pKey))
            break;
        const int nId = record.GetID(0);
        // Rows anywhere may differ here, not just at the end, so the kept widths are dropped and
        // the window is redrawn whole.
        if (UpdateExtraTicks(pKey, nId == RUV_EXTRA_SERIES) || nId == MU_TICKLIST_TRADES) {
            RebuildRows(TRUE);
            UpdateScrollBar(3);
            ForgetRowWidths();
            UpdateColumnWidths(0, TRUE);
            DirtyOrInvalidate();
        }
        break;
    }
    default:
        break;
    }
}

void RUVBaseWnd::OnSymbolChange()
{
    if (CStockKey* pKey = GetStockKey())
        UpdateExtraTicks(pKey, HasExtraTicks(pKey));
    // Clears the widths so that those of the previous symbol do not carry over.
    std::fill(m_anColumnWidth.begin(), m_anColumnWidth.end(), 0);
    RebuildRows(TRUE);
    m_nLastRow = -1;
    UpdateScrollBar(1);
    ForgetRowWidths();
    UpdateColumnWidths(1, TRUE);
    if (CColorSet* pColors = GetColorSet())
        m_wndScrollBar.ColorSetChange(pColors->GetStyle());
    Invalidate(FALSE);
}

// Showing the window loads the list afresh and scrolls it to the end; hiding it does nothing.
void RUVBaseWnd::OnWindowStatus(BOOL bShown)
{
    if (bShown)
        OnSymbolChange();
}

void RUVBaseWnd::OnChangeFontSize()
{
    // Comes first because the row height decides how many rows fit, and the bar's page follows
    // from that.
    MeasureHeights();
    UpdateScrollBar(2);
    ForgetRowWidths();
    UpdateColumnWidths(1, TRUE);
    Invalidate(FALSE);
}

void RUVBaseWnd::OnColorSetChange()
{
    if (CColorSet* pColors = GetColorSet()) {
        m_wndScrollBar.ColorSetChange(pColors->GetStyle());
        Invalidate(FALSE);
    }
}

// Works on the display rows as they stand, moves to their end and paints immediately.
void RUVBaseWnd::OnRefresh()
{
    if (CStockKey* pKey = GetStockKey())
        UpdateExtraTicks(pKey, HasExtraTicks(pKey));
    UpdateScrollBar(5);
    ForgetRowWidths();
    UpdateColumnWidths(1, TRUE);
    CRect rc;
    GetClientRect(&rc);
    PaintNow(rc);
}

void RUVBaseWnd::SyncToDeal(int nDeal)
{
    ScrollToTick(nDeal);
}

void RUVBaseWnd::ScrollToTick(int nTick)
{
    SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
    m_wndScrollBar.GetScrollInfo(&si, SIF_ALL);
    if (si.fMask == 0 || nTick < 0)
        return;
    // The display rows hold tick numbers, so the place where nTick is found is its row. A tick
    // without a row leaves the list where it is.
    const auto it = std::find(m_aryDisplayRows.begin(), m_aryDisplayRows.end(), nTick);
    if (it == m_aryDisplayRows.end())
        return;
    // Stops at the last full page: row 95 with a maximum of 99 and a page of 20 gives position 80,
    // so that tick appears below the top.
    const int nPos =
        std::max(0, std::min(static_cast<int>(it - m_aryDisplayRows.begin()), si.nMax - static_cast<int>(si.nPage) + 1));
    if (nPos == si.nPos)
        return;
    m_wndScrollBar.SetScrollPos(nPos, TRUE);
    CClientDC dc(this);
    if (UpdateColumnWidths(0, TRUE)) {
        CRect rc;
        GetClientRect(&rc);
        PaintNow(rc);
    } else {
        PaintNow(GetBodyRect(&dc, TRUE));
    }
}

void RUVBaseWnd::Print(CDC* pDC, int nScale)
{
    if (pDC == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    // Filled before the ready test, so a pane that is not ready still prints its background.
    if (CColorSet* pColors = GetColorSet())
        pDC->FillSolidRect(&rc, pColors->GetColor(TS_COLOR_BACK));
    if (!IsPaneReady())
        return;
    DrawRegion(pDC, rc.left, rc.top, rc.right, rc.bottom);
    PrintScrollBar(pDC, nScale, m_nRowHeight);
}

void RUVBaseWnd::PrintScrollBar(CDC* pDC, int nScale, int h)
{
    if (h <= 0 || GetBodyRect(pDC, FALSE).Height() / h < 1 || !NeedsScrollBar(pDC))
        return;
    CRect rcBar = GetScrollBarRect();
    rcBar.left = std::max(rcBar.left, rcBar.right - kBarWidth);
    // The bar prints from its own origin, so the viewport is moved to it in scaled units: a left
    // edge of 183 at scale 4 shifts by 732. The old origin is put back afterwards for whatever is
    // printed next.
    POINT ptOld = {0, 0};
    ::OffsetViewportOrgEx(pDC->GetSafeHdc(), rcBar.left * nScale, rcBar.top * nScale, &ptOld);
    m_wndScrollBar.Printing(pDC);
    pDC->SetViewportOrg(ptOld.x, ptOld.y);
}

BOOL RUVBaseWnd::IsTickUpdated(int nSeries)
{
    CStockKey* pKey = GetStockKey();
    return pKey != NULL && pKey->IsTickUpdated(nSeries);
}
