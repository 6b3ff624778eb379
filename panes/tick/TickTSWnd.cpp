/*
 * Keeps the trade list in step with its symbol, its data and its size. Notices and symbol changes
 * refresh the key's tick series, then rebuild the block times, scroll bar, column widths and
 * rectangles before a repaint is asked for; added deals take the shorter way through OnTicksAdded.
 * Everything about a deal is read from the key through GetTickSeries, so count, fields and texts
 * come from the same series. Column widths are zeroed before a new symbol, font or refresh is
 * measured.
 */
#include "panes/tick/TickTSWnd.h"

#include "base/QuoteFieldUtil.h"
#include "base/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "panes/ModeData.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickNotifyRecord.h"


IMPLEMENT_DYNCREATE(CTickTSWnd, CTickChildWnd)

BEGIN_MESSAGE_MAP(CTickTSWnd, CTickChildWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_VSCROLL()
    ON_WM_KEYDOWN()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace {

const int kSeries52 = 52;

BOOL IsSeries52SubType(int nSubType)
{
    return nSubType == 2 || (nSubType >= 201 && nSubType <= 205) || (nSubType >= 301 && nSubType <= 304);
}

} // namespace

CTickTSWnd::CTickTSWnd() : m_anColumnWidth(TS_MAX_COLUMNS, 0)
{
    CTickTSColumns::CopyLayouts(m_anColumnField, m_anColumnCount);
}

CTickTSWnd::~CTickTSWnd() = default;

BOOL CTickTSWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // Keeps the pane's own painting from running over the scroll bar, which is a child window.
    cs.style |= WS_CLIPCHILDREN;
    return CTickChildWnd::PreCreateWindow(cs);
}

int CTickTSWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CTickChildWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    CColorSet* pColors = GetColorSet();
    const int nStyle = pColors != NULL ? pColors->GetStyle() : 0;
    if (!m_wndScrollBar.Create(NULL, NULL, WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(0, 0, 0, 0), this,
            TS_SCROLLBAR_ID, 0, nStyle))
        return -1;
    if (CStockKey* pKey = GetStockKey())
        m_nLayout = GetLayoutOfSymbolType(pKey->GetSymbolType());
    MeasureHeights();
    return 0;
}

void CTickTSWnd::MeasureHeights()
{
    CClientDC dc(this);
    m_nHeaderHeight = GetTextHeight(&dc, 0, FALSE, TRUE);
    // The taller of the two fonts sets the row height, so a row has room for either.
    m_nRowHeight = std::max(GetTextHeight(&dc, 0, TRUE, TRUE), GetTextHeight(&dc, 1, TRUE, TRUE));
}

BOOL CTickTSWnd::OnEraseBkgnd(CDC*)
{
    // Reports the background as erased, so the Invalidate(TRUE) calls here cause no separate
    // background fill, and no flicker from it, before the paint.
    return TRUE;
}

void CTickTSWnd::OnSize(UINT nType, int cx, int cy)
{
    CTickChildWnd::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED && cx != 0 && cy != 0) {
        CalcLayout(cx, cy);
        UpdateScrollBar(4);
        RecalcColumnWidths(TRUE, TRUE);
        Invalidate(TRUE);
    } else if (m_wndScrollBar.GetSafeHwnd() != NULL) {
        m_wndScrollBar.ShowWindow(SW_HIDE);
    }
}

void CTickTSWnd::CalcLayout(int cx, int cy)
{
    // One pixel is left free on each side: a window 200 by 100 gives 1 to 199 across, the bar
    // takes 183 to 199, and header and list end at 183 while the bar shows.
    m_rcClient = CRect(0, 0, cx, cy);
    m_rcClient.DeflateRect(1, 1);
    LayoutRects();
}

void CTickTSWnd::RelayoutToClient()
{
    CRect rc;
    GetClientRect(&rc);
    CalcLayout(rc.Width(), rc.Height());
}

void CTickTSWnd::LayoutRects()
{
    if (m_wndScrollBar.GetSafeHwnd() != NULL)
        m_wndScrollBar.MoveWindow(m_rcClient.right - 16, m_rcClient.top, 16, m_rcClient.Height(), TRUE);
    m_rcHeader = m_rcClient;
    m_rcHeader.bottom = m_rcHeader.top + m_nHeaderHeight;
    m_rcList = m_rcClient;
    m_rcList.top = m_rcHeader.bottom;
    // Asked only after m_rcList has its new height. A borderless full screen goes without the bar
    // whatever the row count, and the list then keeps the full width.
    BOOL bShow = NeedScrollBar();
    if (GetModeData() != NULL && IsBorderlessFullScreenOf(this))
        bShow = FALSE;
    if (m_wndScrollBar.GetSafeHwnd() != NULL)
        m_wndScrollBar.ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
    if (bShow) {
        m_rcHeader.right -= 16;
        m_rcList.right -= 16;
    }
}

int CTickTSWnd::GetLayoutOfSymbolType(int nSymbolType)
{
    return CTickTSColumns::GetLayoutOfSymbolType(nSymbolType);
}

CString CTickTSWnd::GetColumnTitle(int nField)
{
    return CTickTSColumns::GetColumnTitle(nField, GetStockKey());
}

BOOL CTickTSWnd::IsSeries52Symbol(CStockKey* pKey)
{
    // Type and sub type must both match: type 16 with sub type 203 reads series 52, type 16 with
    // 206 stays with m_nTickSeries.
    return pKey != NULL && pKey->GetSymbolType() == 16 && IsSeries52SubType(pKey->GetSubType());
}

int CTickTSWnd::GetTickSeries()
{
    return IsSeries52Symbol(GetStockKey()) ? kSeries52 : m_nTickSeries;
}

// The trades are refreshed for every key, series 52 only on request. The result tells whether
// series 52 was refreshed too, not whether new deals came in.
BOOL CTickTSWnd::UpdateTicks(CStockKey* pKey, BOOL bSeries52)
{
    if (pKey == NULL)
        return FALSE;
    pKey->UpdateTick(MU_TICKLIST_TRADES, 0, 0);
    if (!bSeries52)
        return FALSE;
    pKey->UpdateTick(kSeries52, 0, 0);
    return TRUE;
}

long CTickTSWnd::GetTickFieldString(int nIndex, int nField, CString& strText, int nOption)
{
    CStockKey* pKey = GetStockKey();
    return pKey != NULL ? pKey->GetTickFieldString(GetTickSeries(), nIndex, nField, strText, nOption) : 0;
}

long CTickTSWnd::GetTickField(int nIndex, int nField)
{
    CStockKey* pKey = GetStockKey();
    return pKey != NULL ? pKey->GetTickField(GetTickSeries(), nIndex, nField) : 0;
}

int CTickTSWnd::GetTickCount()
{
    CStockKey* pKey = GetStockKey();
    return pKey != NULL ? pKey->GetTickCurrentIndex(GetTickSeries()) : 0;
}

void CTickTSWnd::OnTickIndexReset(BOOL) {}

void CTickTSWnd::DirtyOrInvalidate()
{
    // While redraws are deferred the owner pane is only marked dirty, so a burst of notices does
    // not invalidate this window each time.
    if (IsRedrawDeferred())
        SetOwnerPaneDirty(TRUE);
    else
        Invalidate(TRUE);
}

void CTickTSWnd::OnZNDataNotify(int nKind, void* pData, BOOL bRedraw)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL) {
        DirtyOrInvalidate();
        return;
    }
    const CTickNotifyRecord record(nKind, pData);
    const BOOL bMine = record.IsForKey(pKey);
    // Kinds 1 and 2 reload for whatever symbol they name, but only with bRedraw; kind 3 reloads
    // only for this pane's symbol. Kinds 1 and 2 without bRedraw end at the next test.
    const BOOL bFullReload = ((nKind == 1 || nKind == 2) && bRedraw) || (nKind == 3 && bMine);
    if (bFullReload) {
        UpdateTicks(pKey, IsSeries52Symbol(pKey));
        m_nRefPrice = pKey->GetField(MU_FIELD_REF);
        RebuildBlockTimes(TRUE);
        // Back to its starting value, so no index from the list before the reload is carried over.
        m_nLastTick = -1;
        UpdateScrollBar(3);
        RecalcColumnWidths(TRUE, TRUE);
        RelayoutToClient();
        DirtyOrInvalidate();
        return;
    }
    if ((nKind != 4 && nKind != 5 && nKind != 6) || !bMine)
        return;
    // A notice of kind 4 or 5 that lists no series counts as a change; one of kind 6 must name a
    // series that matters here.
    BOOL bChanged = nKind != 6 && record.GetCount() == 0;
    for (int i = 0; i < record.GetCount(); ++i) {
        const int nSeries = record.GetID(i);
        if (UpdateTicks(pKey, nSeries == kSeries52) || nSeries == GetTickSeries())
            bChanged = TRUE;
    }
    if (nKind == 4) {
        const int nRef = pKey->GetField(MU_FIELD_REF);
        // An invalid reference price is passed over and the last good one stays. The limits below
        // are compared without such a test.
        if (IsValidPrice(nRef, pKey->GetSymbolType(), pKey->GetSubType()) && nRef != m_nRefPrice) {
            m_nRefPrice = nRef;
            Invalidate(TRUE);
        }
        const int nUp = pKey->GetField(MU_FIELD_LIMITUP);
        const int nDown = pKey->GetField(MU_FIELD_LIMITDOWN);
        if (nUp != m_nLimitUp || nDown != m_nLimitDown) {
            m_nLimitUp = nUp;
            m_nLimitDown = nDown;
            Invalidate(TRUE);
        }
    }
    if (!bChanged)
        return;
    // Kind 6 rebuilds the block times from scratch and measures everything again, while kinds 4
    // and 5 extend them and go on to OnTicksAdded.
    if (nKind == 6) {
        RebuildBlockTimes(TRUE);
        RelayoutToClient();
        UpdateScrollBar(3);
        RecalcColumnWidths(TRUE, TRUE);
        DirtyOrInvalidate();
        return;
    }
    RebuildBlockTimes(FALSE);
    OnTicksAdded(pKey->GetSymbolType() == 2);
}

void CTickTSWnd::OnSymbolChange()
{
    // Widths measured for the former symbol must not survive. Layout and ticks are brought up to
    // date before RelayoutToClient, so the rectangles and bar are worked out for the new symbol's
    // columns and deals. Without a key the former layout stays.
    ResetColumnWidths();
    if (CStockKey* pKey = GetStockKey()) {
        m_nLayout = GetLayoutOfSymbolType(pKey->GetSymbolType());
        UpdateTicks(pKey, IsSeries52Symbol(pKey));
    }
    RelayoutToClient();
    RebuildBlockTimes(TRUE);
    m_nLastTick = -1;
    UpdateScrollBar(1);
    RecalcColumnWidths(TRUE, TRUE);
    if (CColorSet* pColors = GetColorSet())
        m_wndScrollBar.ColorSetChange(pColors->GetStyle());
    Invalidate(TRUE);
}

void CTickTSWnd::OnWindowStatus(BOOL bShown)
{
    ResetColumnWidths();
    MeasureHeights();
    // Showing the window runs the whole symbol change, which catches up with data that arrived
    // while it was hidden; hiding it only resets widths and heights.
    if (bShown)
        OnSymbolChange();
}

void CTickTSWnd::OnChangeFontSize()
{
    ResetColumnWidths();
    MeasureHeights();
    // The header height just measured moves the top of the list, so the rectangles come before the
    // bar and the widths.
    RelayoutToClient();
    UpdateScrollBar(2);
    RecalcColumnWidths(TRUE, TRUE);
    Invalidate(TRUE);
}

void CTickTSWnd::OnRefresh()
{
    ResetColumnWidths();
    RelayoutToClient();
    UpdateScrollBar(5);
    RecalcColumnWidths(TRUE, TRUE);
    CRect rc;
    GetClientRect(&rc);
    // Hands the whole client area to PaintNow, where the other handlers leave the painting to a
    // later WM_PAINT.
    PaintNow(rc);
}

void CTickTSWnd::OnColorSetChange()
{
    if (CColorSet* pColors = GetColorSet()) {
        m_wndScrollBar.ColorSetChange(pColors->GetStyle());
        Invalidate(TRUE);
    }
}

void CTickTSWnd::ResetColumnWidths()
{
    // Zeroed rather than cleared: the vector keeps its TS_MAX_COLUMNS entries and can still be
    // indexed by column.
    std::fill(m_anColumnWidth.begin(), m_anColumnWidth.end(), 0);
}
