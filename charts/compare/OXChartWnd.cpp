// Layout, loading, scrolling and the data flow of the O/X chart.
#include "charts/compare/OXChartWnd.h"

#include "charts/ChartBadge.h"
#include "charts/KChartPaneWnd.h"
#include "charts/TAObj.h"
#include "charts/TitleMouse.h"
#include "charts/settings/KChartModeData.h"
#include "charts/tools/ToolMgr.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muKWSymbolAlertMgr/muKWSymbolAlertMgr.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "pages/windows/PageViewWnd.h"

#include <algorithm>
#include <array>

IMPLEMENT_DYNCREATE(COXChartWnd, CTABaseWnd)

BEGIN_MESSAGE_MAP(COXChartWnd, CTABaseWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_TIMER()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_LBUTTONUP()
    ON_WM_DESTROY()
    ON_COMMAND(8555, OnIgnoredCommand)
    ON_COMMAND_RANGE(KCHART_ID_NARROW, KCHART_ID_ZOOM_RESET, OnZoom)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, OnToolTipNeedText)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnToolTipNeedText)
END_MESSAGE_MAP()

namespace {

constexpr int VALUE_LABEL_ID = 9000;
constexpr int INSPECTOR_TOOL = 13;
constexpr int REGRESSION_TOOL = 11;
constexpr UINT WM_KCHART_LOADFAILED = 0x60C;

// What a reset scroll bar shows: nothing to scroll.
const SCROLLINFO RESET_SCROLL = ChartScrollInfo(3, 4, 0);

} // namespace

COXChartWnd::COXChartWnd() : m_pTitleObj(std::make_unique<CTAObj>()) {}

COXChartWnd::~COXChartWnd() = default;

// The zoom level indexes the pixel size of a cell, so level 2 gives 4. ZOOM_LEVELS has to equal
// the count of sizes: a higher value would leave zeros at the end of the array, and RecalcRects
// divides by the cell size.
int COXChartWnd::CellSizeOf(int nZoom)
{
    static constexpr std::array<int, ZOOM_LEVELS> sizes = {1, 2, 4, 8, 12};
    return sizes[static_cast<size_t>(std::clamp(nZoom, 0, ZOOM_LEVELS - 1))];
}

int COXChartWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CTABaseWnd::OnCreate(lpCreateStruct) == -1 || !m_wndValue.Create(this, VALUE_LABEL_ID))
        return -1;
    m_pToolTip = std::make_unique<CToolTipCtrl>();
    if (!m_pToolTip->Create(this))
        return -1;
    EnableToolTips(TRUE);
    m_pTitleObj->SetModeData(GetModeData());
    return 0;
}

// The badge is the one tool here. -1 tells MFC that the point is over none, which also holds while
// the badge rectangle is empty.
INT_PTR COXChartWnd::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    if (pTI == NULL || m_rcBadge.IsRectEmpty() || !m_rcBadge.PtInRect(point))
        return -1;
    pTI->hwnd = GetSafeHwnd();
    pTI->uId = 1;
    // Makes the tooltip ask for its text when shown; the request arrives in OnToolTipNeedText, as
    // the ANSI or the wide notification.
    pTI->lpszText = LPSTR_TEXTCALLBACK;
    pTI->rect = m_rcBadge;
    return 1;
}

BOOL COXChartWnd::PreTranslateMessage(MSG* pMsg)
{
    // The tooltip control does not see the window's mouse messages by itself, so they are passed
    // on here before dispatch.
    if (pMsg->message == WM_MOUSEMOVE && m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != NULL)
        m_pToolTip->RelayEvent(pMsg);
    return CTABaseWnd::PreTranslateMessage(pMsg);
}

BOOL COXChartWnd::OnToolTipNeedText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    return AnswerChartBadgeTip(pNMHDR, pResult, ChartBadgeTip(GetStockKey()));
}

// The order matters: RecalcRects sets the column count, and Reload fails while that is 0.
void COXChartWnd::InitChart()
{
    CTABaseWnd::InitChart();
    m_pTitleObj->SetModeData(GetModeData());
    m_pTitleObj->SetColorSet(GetChartColorSet());
    CRect rcClient;
    GetClientRect(&rcClient);
    RecalcRects(rcClient);
    Reload();
}

void COXChartWnd::OnSize(UINT nType, int cx, int cy)
{
    CTABaseWnd::OnSize(nType, cx, cy);
    if (cx == 0 || cy == 0 || !IsInitialized())
        return;
    RecalcRects(CRect(0, 0, cx, cy));
    // Scrolling by 0 columns asks the model to fit its window to the new column count and keeps
    // the vertical view, without the fresh load that Reload does.
    if (m_model.IsValid())
        ScrollBack(0, FALSE);
    else
        Reload();
}

void COXChartWnd::RecalcRects(CRect rcClient)
{
    // The counts stay 0 when the layout cannot be done; Reload and MoveColumns then fail without
    // calling the model.
    m_nRows = 0;
    m_nColumns = 0;
    CKChartModeData* pData = const_cast<COXChartWnd*>(this)->GetModeData();
    if (rcClient.IsRectEmpty() || pData == NULL || GetSafeHwnd() == NULL) {
        Invalidate(FALSE);
        return;
    }
    CClientDC dc(this);
    CFont* pOld = dc.SelectObject(pData->GetLargerFont(0));
    const int nCJK = dc.GetTextExtent(CString("\xB0\xEA")).cy;
    dc.SelectObject(pData->GetFont(1));
    int nBoxParam = 0;
    pData->GetOXParam(1, &nBoxParam);
    // This sample sets the width of the price axis: a box parameter that is a multiple of 10000, 0
    // included, takes the short one.
    const CSize szLabel = dc.GetTextExtent(FormatPrice(nBoxParam % 10000 == 0 ? 9999 : 999999999, 4));
    m_nLabelHeight = szLabel.cy;
    dc.SelectObject(pOld);
    const int nAxisWidth = pData->IsPriceAxisShown() ? szLabel.cx : 0;
    m_rcTitleLine.SetRectEmpty();
    int nTitleBottom = 0;
    if (pData->GetShowTitle()) {
        // With text 15 pixels high, 15 * 108 / 100 + 2 gives a line of 18 pixels, from 4 to 22.
        m_rcTitleLine = CRect(4, 4, rcClient.Width() - 4, 4 + std::max(szLabel.cy, nCJK) * 108 / 100 + 2);
        nTitleBottom = m_rcTitleLine.bottom;
    }
    m_rcAxis = CRect(rcClient.right - 4 - nAxisWidth, nTitleBottom + 4, rcClient.right - 4, rcClient.bottom - 4);
    m_rcPlot = CRect(4, m_rcAxis.top, m_rcAxis.left - (pData->IsPriceAxisShown() ? 4 : 0), m_rcAxis.bottom);
    const int nCell = GetCellSize();
    if (m_rcPlot.Width() > 0 && m_rcPlot.Height() > 0) {
        m_nRows = m_rcPlot.Height() / nCell;
        m_nColumns = m_rcPlot.Width() / nCell;
        // Whole cells fill the plot from the bottom and from the left.
        const int nSpare = std::max(m_rcPlot.Height() % nCell - 1, 0);
        // One pixel beyond the whole rows is kept. A plot 403 high with cells of 8 has 50 rows and
        // 3 pixels over, so the top moves down by 2 and 401 remain.
        m_rcPlot.top += nSpare;
        m_rcAxis.top += nSpare;
        // With the axis shown, the spare width goes to the axis, which keeps its right edge;
        // without it the plot keeps its full width.
        if (pData->IsPriceAxisShown()) {
            const int nSpareX = m_rcPlot.Width() % nCell;
            m_rcPlot.right -= nSpareX;
            m_rcAxis.left -= nSpareX;
        }
    }
    SetTitleRect(m_rcTitleLine);
    m_rcFrame = m_rcPlot;
    m_rcFrame.InflateRect(2, 2);
    Invalidate(FALSE);
}

void COXChartWnd::Relayout()
{
    CRect rcClient;
    GetClientRect(&rcClient);
    RecalcRects(rcClient);
}

// Returns TRUE even when the load brought no column; the scroll ranges then come from the pseudo
// column.
BOOL COXChartWnd::Reload()
{
    // The range updates only widen these two once they are set, so they are cleared here to let
    // the range shrink to the new data.
    m_nTopValue = 0;
    m_nBottomValue = 0;
    CKChartModeData* pData = GetModeData();
    CStockKey* pKey = GetStockKey();
    if (m_nColumns > 0 && m_model.Load(pData, pKey, m_nColumns)) {
        if (m_model.IsValid())
            UpdateScrollRanges(0, 0);
        else
            UpdateScrollRangesNoColumns();
        return TRUE;
    }
    // A failed load, or a layout without columns, ends here: the bars are reset and the pane is
    // told at once, as SendMessage returns after the message was handled.
    ResetScrollBars();
    if (CKChartPaneWnd* pPane = GetKChartPane()) {
        pPane->SendMessage(WM_KCHART_LOADFAILED);
        pPane->Invalidate(FALSE);
    }
    return FALSE;
}

void COXChartWnd::ResetChart()
{
    m_model.Reset();
    ResetScrollBars();
}

void COXChartWnd::ResetScrollBars()
{
    CKChartPaneWnd* pPane = GetKChartPane();
    if (pPane == NULL)
        return;
    pPane->SetHScrollInfo(RESET_SCROLL);
    pPane->SetVScrollInfo(RESET_SCROLL);
}

void COXChartWnd::SetVScroll(int nPos, int nPage, int nMax)
{
    if (CKChartPaneWnd* pPane = GetKChartPane())
        pPane->SetVScrollInfo(ChartScrollInfo(nMax, nPage, nPos));
}

// Works out both scroll bars and the rows in view. A hint of 0 means none: the view then settles
// on the newest visible column. With a bottom hint the view is anchored at that price instead. Row
// 0 is the top value, and the price falls by one box from row to row.
void COXChartWnd::UpdateScrollRanges(int nTopHint, int nBottomHint)
{
    const int b = m_model.GetBoxSize();
    const int n = m_model.GetVisibleCount();
    const int nPage = std::min(n, m_nColumns);
    int nBefore = 0;
    int nAfter = 0;
    // When the number of older or newer columns is not known yet, SPARE_SCROLL columns are put in
    // its place, so the bar can still be moved that way.
    const int nLeft = m_model.GetOlderInfo(&nBefore) ? nBefore : SPARE_SCROLL;
    const int nRight = m_model.GetNewerInfo(&nAfter) ? nAfter : SPARE_SCROLL;
    // With 30 columns before, 50 visible, none after and a page of 50, the last position is 79,
    // the first 30 and the bar's maximum 79.
    m_nScrollLast = nLeft + n - 1;
    m_nScrollPos = m_nScrollLast - nPage + 1;
    if (CKChartPaneWnd* pPane = GetKChartPane())
        pPane->SetHScrollInfo(ChartScrollInfo(nLeft + n + nRight - 1, nPage, m_nScrollPos));
    // One box above the highest: the plot's top row carries no label and no box.
    if (m_nTopValue == 0 || m_model.GetMaxTop() + b > m_nTopValue)
        m_nTopValue = m_model.GetMaxTop() + b;
    // The hints hold the old view inside the range even where the columns no longer reach it.
    if (nTopHint > 0 && nTopHint > m_nTopValue)
        m_nTopValue = nTopHint;
    if (m_nBottomValue == 0 || m_model.GetMinBottom() < m_nBottomValue)
        m_nBottomValue = m_model.GetMinBottom();
    if (nBottomHint > 0 && nBottomHint < m_nBottomValue)
        m_nBottomValue = nBottomHint;
    // Both ends count: a top of 120, a bottom of 100 and a box of 2 give 11 rows.
    int nRowsTotal = (m_nTopValue - m_nBottomValue) / b + 1;
    int nVPage = std::min(nRowsTotal, m_nRows);
    int nAnchor = nBottomHint;
    int nSpareRows = 0;
    // Without a hint the anchor is the low box of the newest visible column, of the pseudo column
    // when there is none, or else the bottom of the range.
    if (nAnchor <= 0) {
        const COXColumn* pLast = m_model.GetVisibleColumn(n - 1);
        COXColumn pseudo;
        if (pLast == NULL && m_model.GetPseudoColumn(&pseudo, GetStockKey()))
            pLast = &pseudo;
        nAnchor = pLast != NULL ? pLast->nLowBox : m_nBottomValue;
        // Room under the newest column's bottom box for the lower half of its price label.
        nSpareRows = std::max((m_nLabelHeight / 2 + GetCellSize() - 1) / GetCellSize() - 1, 0);
        // Keeps the added rows above price 0: an anchor of 6 with a box of 2 allows (6 - 1) / 2 =
        // 2 rows, down to 2.
        nSpareRows = std::min(nSpareRows, std::max((nAnchor - 1) / b, 0));
        if (nSpareRows > 0 && nAnchor - nSpareRows * b < m_nBottomValue) {
            m_nBottomValue = nAnchor - nSpareRows * b;
            nRowsTotal = (m_nTopValue - m_nBottomValue) / b + 1;
            nVPage = std::min(nRowsTotal, m_nRows);
        }
    }
    // The anchor's row becomes the last in view, but not before the first page is full and not
    // past the final row. With a top of 120, a box of 2, 11 rows, 5 in view, an anchor of 110 and
    // no spare rows, the last row is 5 and the first 1.
    m_nLastRow = std::min(std::max((m_nTopValue - nAnchor) / b + nSpareRows, nVPage - 1), std::max(nRowsTotal - 1, 0));
    m_nFirstRow = std::max(m_nLastRow - nVPage + 1, 0);
    SetVScroll(m_nFirstRow, nVPage, nRowsTotal - 1);
}

// Without columns there is nothing to scroll sideways; the pseudo column alone gives the vertical
// range, with the same free box on top.
void COXChartWnd::UpdateScrollRangesNoColumns()
{
    if (CKChartPaneWnd* pPane = GetKChartPane())
        pPane->SetHScrollInfo(RESET_SCROLL);
    COXColumn pseudo;
    if (!m_model.GetPseudoColumn(&pseudo, GetStockKey()))
        return;
    const int b = m_model.GetBoxSize();
    if (m_nTopValue == 0 || pseudo.nHighBox + b > m_nTopValue)
        m_nTopValue = pseudo.nHighBox + b;
    if (m_nBottomValue == 0 || pseudo.nLowBox < m_nBottomValue)
        m_nBottomValue = pseudo.nLowBox;
    const int nRowsTotal = (m_nTopValue - m_nBottomValue) / b + 1;
    const int nVPage = std::min(nRowsTotal, m_nRows);
    m_nLastRow = std::max((m_nTopValue - pseudo.nLowBox) / b, nVPage - 1);
    m_nFirstRow = std::max(m_nLastRow - nVPage + 1, 0);
    SetVScroll(m_nFirstRow, nVPage, nRowsTotal - 1);
}

int COXChartWnd::GetViewTop() const
{
    return TopValue() - m_nFirstRow * m_model.GetBoxSize();
}

// Both prices are inclusive: for a top value of 120, a box of 2 and rows 1 to 5 they are 118 and
// 110.
void COXChartWnd::GetVisibleRange(int* pTop, int* pBottom) const
{
    const int b = m_model.GetBoxSize();
    *pTop = TopValue() - m_nFirstRow * b;
    *pBottom = TopValue() - m_nLastRow * b;
}

BOOL COXChartWnd::ScrollBack(int nCols, BOOL)
{
    return MoveColumns(nCols, TRUE);
}

BOOL COXChartWnd::ScrollForward(int nCols)
{
    return MoveColumns(nCols, FALSE);
}

// The vertical view stays where it was.
BOOL COXChartWnd::MoveColumns(int nCols, BOOL bBack)
{
    int nTop = 0;
    int nBottom = 0;
    // Read before the model moves. Prices are saved rather than rows, since a higher top value
    // after the move shifts the row numbers.
    GetVisibleRange(&nTop, &nBottom);
    CKChartModeData* pData = GetModeData();
    CStockKey* pKey = GetStockKey();
    const BOOL bMoved = m_nColumns > 0
        && (bBack ? m_model.ScrollBack(pData, pKey, nCols, m_nColumns)
                  : m_model.ScrollForward(pData, pKey, nCols, m_nColumns));
    if (!bMoved) {
        ResetScrollBars();
        return FALSE;
    }
    UpdateScrollRanges(nTop, nBottom);
    InvalidateRect(&m_rcFrame, FALSE);
    InvalidateRect(&m_rcAxis, FALSE);
    return TRUE;
}

void COXChartWnd::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    if (!m_model.IsValid())
        return;
    int nDelta = 0;
    switch (nSBCode) {
    case SB_LINELEFT: nDelta = -1; break;
    case SB_LINERIGHT: nDelta = 1; break;
    case SB_PAGELEFT:
    case SB_LEFT: nDelta = -4; break;
    case SB_PAGERIGHT:
    case SB_RIGHT: nDelta = 4; break;
    case SB_THUMBPOSITION:
    // The bar's position becomes a distance: position 25 with m_nScrollPos at 30 scrolls back by
    // 5.
    case SB_THUMBTRACK: nDelta = static_cast<int>(nPos) - m_nScrollPos; break;
    default: return;
    }
    int nMin = 0;
    int nMax = 0;
    if (CKChartPaneWnd* pPane = GetKChartPane())
        pPane->GetHScrollRange(&nMin, &nMax);
    if (nDelta < 0 && m_nScrollPos > nMin)
        ScrollBack(-nDelta, TRUE);
    else if (nDelta > 0 && m_nScrollLast < nMax)
        ScrollForward(nDelta);
}

// Moves the view over the rows of the present range; the model is not asked for data.
void COXChartWnd::OnVScroll(UINT nSBCode, UINT, CScrollBar*)
{
    if (!m_model.IsValid())
        return;
    const int b = m_model.GetBoxSize();
    const int nRowsTotal = (m_nTopValue - m_nBottomValue) / b + 1;
    const int nPage = std::min(nRowsTotal, m_nRows);
    int nFirst = m_nFirstRow;
    switch (nSBCode) {
    case SB_LINEUP:
        if (nFirst > 0)
            --nFirst;
        break;
    case SB_LINEDOWN:
        if (m_nLastRow + 1 < nRowsTotal)
            ++nFirst;
        break;
    case SB_PAGEUP: nFirst = std::max(nFirst - 4, 0); break;
    case SB_TOP: nFirst = 0; break;
    case SB_PAGEDOWN: nFirst = std::min(nFirst + 4, nRowsTotal - nPage); break;
    case SB_BOTTOM: nFirst = nRowsTotal - nPage; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: {
        SCROLLINFO info = {};
        info.cbSize = sizeof(info);
        // The scroll message carries a 16-bit position; nTrackPos gives the full one.
        info.fMask = SIF_TRACKPOS;
        if (CKChartPaneWnd* pPane = GetKChartPane())
            pPane->GetVScrollInfo(&info);
        nFirst = std::clamp(info.nTrackPos, 0, std::max(nRowsTotal - nPage, 0));
        break;
    }
    default: return;
    }
    nFirst = std::max(nFirst, 0);
    if (nFirst == m_nFirstRow)
        return;
    InvalidateRect(&m_rcFrame, FALSE);
    InvalidateRect(&m_rcAxis, FALSE);
    m_nFirstRow = nFirst;
    // First and last row move together, so the view keeps its page of rows.
    m_nLastRow = nFirst + nPage - 1;
    if (CKChartPaneWnd* pPane = GetKChartPane())
        pPane->SetVScrollPos(m_nFirstRow);
}

void COXChartWnd::OnZoomCommand(UINT nID)
{
    int nZoom = m_nZoom;
    if (nID == KCHART_ID_NARROW)
        --nZoom;
    else if (nID == KCHART_ID_WIDEN)
        ++nZoom;
    else if (nID == KCHART_ID_ZOOM_RESET)
        nZoom = DEFAULT_ZOOM;
    else
        return;
    nZoom = std::clamp(nZoom, 0, ZOOM_LEVELS - 1);
    // Reset goes on even at the default zoom, so it lays out and loads the chart again.
    if (nZoom == m_nZoom && nID != KCHART_ID_ZOOM_RESET)
        return;
    m_nZoom = nZoom;
    // The layout comes first because the cell size sets the column count that Reload loads for.
    Relayout();
    Reload();
    if (CKChartPaneWnd* pPane = GetKChartPane())
        pPane->SetFocus();
}

BOOL COXChartWnd::OnHotKey(UINT nChar, UINT, UINT)
{
    CKChartPaneWnd* pPane = GetKChartPane();
    if (pPane == NULL)
        return FALSE;
    switch (nChar) {
    case VK_ADD:
    case VK_SUBTRACT:
        pPane->PostMessage(WM_COMMAND, nChar == VK_ADD ? KCHART_ID_WIDEN : KCHART_ID_NARROW);
        return TRUE;
    case VK_LEFT:
    case VK_RIGHT:
        // Arrow keys go through the scroll handlers and thereby obey the same limits as the bars.
        OnHScroll(nChar == VK_LEFT ? SB_LINELEFT : SB_LINERIGHT, 0, NULL);
        return TRUE;
    case VK_UP:
    case VK_DOWN:
        OnVScroll(nChar == VK_UP ? SB_LINEUP : SB_LINEDOWN, 0, NULL);
        return TRUE;
    default:
        return FALSE;
    }
}

// Claims a space, and a plus or minus while its numpad key is down, which GetKeyState reports as a
// negative value. The same characters from the main keys are not claimed.
BOOL COXChartWnd::WantKeyMessage(MSG* pMsg)
{
    if (pMsg == NULL || pMsg->message != WM_CHAR)
        return FALSE;
    // The characters numpad plus and minus type stay with the chart.
    return pMsg->wParam == ' ' || (pMsg->wParam == '+' && ::GetKeyState(VK_ADD) < 0)
        || (pMsg->wParam == '-' && ::GetKeyState(VK_SUBTRACT) < 0);
}

void COXChartWnd::OnZNSDataNotify(WPARAM nKind, LPARAM lParam, LRESULT nKeyResult)
{
    if (GetStockKey() == NULL)
        return;
    const auto* pNotify = reinterpret_cast<const ZNSymbolNotify*>(lParam);
    switch (nKind) {
    case ZNS_SymbolDayStart:
        if (pNotify == NULL || !IsKeyOf(pNotify->m_szCode))
            return;
        if (m_model.IsValid()) {
            ApplyLiveAndFit();
            InvalidateRect(&m_rcFrame, FALSE);
            InvalidateRect(&m_rcAxis, FALSE);
        } else {
            Reload();
            Invalidate(FALSE);
        }
        return;
    case ZNS_SymbolTick:
    case ZNS_SymbolTickListChange:
        if (pNotify != NULL && IsKeyOf(pNotify->m_szCode))
            OnRealtimeUpdate();
        return;
    case ZNS_HistDataChange:
        if (nKeyResult == 0)
            return;
        Reload();
        Invalidate(FALSE);
        // The reload has replaced the columns, so a tool attached and anchored here is moved to
        // the newest visible one.
        if (GetToolMgr() != NULL && GetToolMgr()->IsToolWnd(this) && HasToolAnchor()) {
            MoveToolToLastColumn(FALSE);
            if (GetToolMgr()->GetCurrentToolID() == INSPECTOR_TOOL)
                FinishToolOperation(TRUE, 0);
        }
        return;
    default:
        return;
    }
}

// Takes the end at which the column grows: the high box of a rising one, the low box of a falling
// one.
void COXChartWnd::MoveToolToLastColumn(BOOL bSecond)
{
    const COXColumn* pLast = m_model.GetVisibleColumn(m_model.GetVisibleCount() - 1);
    if (pLast == NULL)
        return;
    RepositionTool(TRUE, bSecond, pLast->nRising ? pLast->nHighBox : pLast->nLowBox, pLast->nDate,
        pLast->nSequence);
}

void COXChartWnd::OnRealtimeUpdate()
{
    if (m_model.IsValid()) {
        RefreshLive();
        // Repainted here because RefreshLive can return without painting when the view and the
        // newest visible column are unchanged.
        InvalidateRect(&m_rcTitleLine, FALSE);
    } else {
        Reload();
        Invalidate(FALSE);
    }
    CToolMgr* pMgr = GetToolMgr();
    if (pMgr == NULL)
        return;
    if (m_model.IsValid() && pMgr->IsToolWnd(this) && HasToolAnchor()) {
        MoveToolToLastColumn(FALSE);
        if (pMgr->GetCurrentToolID() == INSPECTOR_TOOL)
            FinishToolOperation(TRUE, 0);
    }
    if (pMgr->GetCurrentToolID() == REGRESSION_TOOL && IsToolCapturing())
        Invalidate(FALSE);
}

void COXChartWnd::RefreshLive()
{
    if (!m_model.IsValid())
        return;
    if (m_nColumns <= 0) {
        ResetScrollBars();
        return;
    }
    int nTop = 0;
    int nBottom = 0;
    GetVisibleRange(&nTop, &nBottom);
    const int nCount = m_model.GetVisibleCount();
    const COXColumn* pBefore = m_model.GetVisibleColumn(nCount - 1);
    // A copy, because the model may rebuild its columns and leave pBefore dangling.
    const COXColumn before = pBefore != NULL ? *pBefore : COXColumn();
    const BOOL bUpdate = m_model.IsLiveApplied();
    const BOOL bDone = bUpdate ? m_model.UpdateLive(GetModeData(), GetStockKey(), m_nColumns)
                               : m_model.ApplyLive(GetModeData(), GetStockKey(), m_nColumns);
    if (!bDone) {
        ResetScrollBars();
        return;
    }
    if (!m_model.IsValid())
        return;
    int nTopHint = nTop;
    int nBottomHint = nBottom;
    const COXColumn* pLast = m_model.GetVisibleColumn(m_model.GetVisibleCount() - 1);
    // With a tool anchor set, the view follows a newest column that leaves it. In a view of 100 to
    // 120, a rising column of 116 to 122 gives the hints 122 and 116, so the view is anchored at
    // the column's low box.
    if (bUpdate && m_model.IsAtEnd() && HasToolAnchor() && pLast != NULL) {
        if (pLast->nRising && pLast->nHighBox > nTop) {
            nTopHint = pLast->nHighBox;
            nBottomHint = pLast->nLowBox;
        } else if (!pLast->nRising && pLast->nLowBox < nBottom) {
            nTopHint = std::max(nTop, pLast->nHighBox);
            nBottomHint = pLast->nLowBox;
        }
    }
    UpdateScrollRanges(nTopHint, nBottomHint);
    int nNewTop = 0;
    int nNewBottom = 0;
    GetVisibleRange(&nNewTop, &nNewBottom);
    const BOOL bSameColumn = pLast != NULL && pLast->nRising == before.nRising && pLast->nDate == before.nDate
        && pLast->nTime == before.nTime && pLast->nLowBox == before.nLowBox && pLast->nHighBox == before.nHighBox;
    if (nNewTop == nTop && nNewBottom == nBottom && m_model.GetVisibleCount() == nCount && bSameColumn)
        return;
    InvalidateRect(&m_rcFrame, FALSE);
    InvalidateRect(&m_rcAxis, FALSE);
}

// Passes no hints, so unlike RefreshLive the view moves to the newest visible column.
void COXChartWnd::ApplyLiveAndFit()
{
    if (!m_model.ApplyLive(GetModeData(), GetStockKey(), m_nColumns)) {
        ResetScrollBars();
        return;
    }
    UpdateScrollRanges(0, 0);
}

void COXChartWnd::OnRefresh()
{
    m_model.Reset();
    ResetScrollBars();
    // Ends a mouse capture this window holds, since the columns it worked on are gone.
    if (GetCapture() == this)
        ReleaseCapture();
    Invalidate(FALSE);
}

// The label size sets the axis width, and with it the number of columns that fit.
void COXChartWnd::OnFontSizeChange()
{
    Relayout();
    if (m_model.IsValid())
        ScrollBack(0, FALSE);
    else
        Reload();
}

void COXChartWnd::OnChangeFontSize()
{
    OnFontSizeChange();
}

void COXChartWnd::OnShowTitleChange()
{
    Relayout();
}

// The tool is taken off before the layout and data change and put back on the newest visible
// column, if there are columns. The anchor is set in any case, with or without a tool.
void COXChartWnd::ReattachToLastColumn(BOOL bFinish)
{
    CToolMgr* pMgr = GetToolMgr();
    const BOOL bAttached = pMgr != NULL && pMgr->IsToolWnd(this);
    if (bAttached)
        ReleaseTool();
    Relayout();
    Reload();
    if (bAttached && m_model.IsValid()) {
        AttachTool();
        MoveToolToLastColumn(FALSE);
        if (bFinish)
            FinishToolOperation(TRUE, 0);
    }
    SetToolAnchor(TRUE);
}

void COXChartWnd::ReloadChart()
{
    if (GetToolMgr() == NULL) {
        Relayout();
        Reload();
        return;
    }
    ReattachToLastColumn(FALSE);
}

void COXChartWnd::OnFrequencyChange()
{
    ReloadChart();
    Invalidate(FALSE);
}

void COXChartWnd::ApplyModeData(CKChartModeData*, CKChartModeData* pNew, BOOL bChanged)
{
    CKChartModeData* pData = GetModeData();
    if (pData == NULL || pNew == NULL)
        return;
    BOOL bReload = bChanged;
    CStockKey* pKey = GetStockKey();
    // The comparisons with the old settings stand before CopyFrom, which overwrites them.
    if (GetEffectiveFrequency(pKey, pData) != GetEffectiveFrequency(pKey, pNew))
        bReload = TRUE;
    const MainChartParam* pOldMain = pData->LookupMainChartParam(pData->GetFreq());
    const MainChartParam* pNewMain = pNew->LookupMainChartParam(pNew->GetFreq());
    for (int i = 0; i < 3; ++i) {
        if (pOldMain == NULL || pNewMain == NULL || pOldMain->GetOXParam(i) != pNewMain->GetOXParam(i))
            bReload = TRUE;
    }
    if (pNew != pData)
        pData->CopyFrom(pNew);
    if (bReload)
        ReattachToLastColumn(TRUE);
    RepositionTool(FALSE, 0, 0.0, 0, 0);
    Relayout();
    // Without a reload the loaded columns are still fitted to the new layout, by a scroll of 0.
    if (m_model.IsValid())
        ScrollBack(0, FALSE);
    else
        Reload();
    FinishToolOperation(FALSE, 0);
}

CRect COXChartWnd::GetTitleHitRect() const
{
    return GetTitleRect();
}

void COXChartWnd::OnHover(int x, int y)
{
    const BOOL bHover = GetStockKey() != NULL && GetTitleHitRect().PtInRect(CPoint(x, y));
    // No mouse move arrives once the pointer has left the window, so a timer checks for that while
    // the title is hovered.
    if (bHover)
        SetTimer(HOVER_TIMER, HOVER_PERIOD, NULL);
    else
        KillTimer(HOVER_TIMER);
    if (bHover == m_bTitleHover)
        return;
    m_bTitleHover = bHover;
    const CRect rc = GetTitleHitRect();
    InvalidateRect(&rc, FALSE);
    UpdateWindow();
}

void COXChartWnd::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == HOVER_TIMER && m_bTitleHover) {
        CPoint pt;
        ::GetCursorPos(&pt);
        // The point -1, -1 lies outside the title, so this ends the hover and stops the timer.
        if (::WindowFromPoint(pt) != GetSafeHwnd())
            OnHover(-1, -1);
    }
    CTABaseWnd::OnTimer(nIDEvent);
}

void COXChartWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    if (TrackTitleMouse(this, point))
        CTABaseWnd::OnMouseMove(nFlags, point);
}

void COXChartWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (GetToolMgr() == NULL)
        return;
    CKChartModeData* pData = GetModeData();
    CKChartPaneWnd* pPane = GetKChartPane();
    // A title click broadcasts the symbol and still goes on to the alert mark and the base class;
    // an empty symbol ends the handling.
    if (pData != NULL && pPane != NULL && GetTitleHitRect().PtInRect(point)) {
        const CString strSymbol = pData->GetSymbol();
        if (strSymbol.IsEmpty())
            return;
        pPane->BroadcastSymbol(&strSymbol, 0, TRUE, CString(), TRUE, 0);
    }
    IKWSymbolAlertMgr* pAlerts = GetIKWSymbolAlertMgr();
    if (pAlerts != NULL && m_alertMark.m_rect.PtInRect(point)) {
        pAlerts->OnMarkMouse(1, GetSafeHwnd(), point, 0);
        InvalidateRect(&m_alertMark.m_rect, FALSE);
    }
    CTABaseWnd::OnLButtonDown(nFlags, point);
}

void COXChartWnd::OnDestroy()
{
    // Done before the base class, while the window handle that names the marks is still valid.
    if (IKWSymbolAlertMgr* pMgr = GetIKWSymbolAlertMgr())
        pMgr->RemoveMarks(GetSafeHwnd(), "");
    CTABaseWnd::OnDestroy();
}

void COXChartWnd::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (!IsFrequencyAllowed())
        return;
    CKChartModeData* pData = GetModeData();
    CKChartPaneWnd* pPane = GetKChartPane();
    // A double click on the title does not reach the base class; the symbol link is posted when
    // the page view has more than one pane frame.
    if (pData != NULL && pPane != NULL && GetStockKey() != NULL && !pData->GetSymbol().IsEmpty()
        && GetTitleHitRect().PtInRect(point)) {
        const CString strSymbol = pData->GetSymbol();
        pPane->BroadcastSymbol(&strSymbol, 1, TRUE, CString(), TRUE, 0);
        CPageViewWnd* pView = CPaneWnd::GetPageViewOf(pPane);
        if (pView != NULL && pView->GetPaneFrameCount() > 1)
            pPane->PostSymbolLink(GetStockKey(), pPane->GetActiveSymbolList());
        return;
    }
    CTABaseWnd::OnLButtonDblClk(nFlags, point);
}

void COXChartWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_rcPlot.PtInRect(point))
        InvalidateRect(&m_rcPlot, FALSE);
    CTABaseWnd::OnLButtonUp(nFlags, point);
}
