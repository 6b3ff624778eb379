/*
 * Shows the symbols related to the pane's symbol as a scrollable, sortable quote grid. A reload
 * reads the list from the symbol's database table, sets up the grid, subscribes to quotes and fits
 * the columns. Only rows around the view are normally subscribed, so scrolling moves the
 * subscription and sorting first has to fetch the remaining symbols. A quote notification updates
 * the key pool, then recomputes and redraws the one row it concerns. m_nTopRow and m_nSelected are
 * positions in display order, which after a sort differ from the indexes into m_symbols, so they
 * are translated through the grid.
 */
#include "panes/tick/TickQuoteListWnd.h"

#include "base/KeyPoolName.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muStock/StockKey.h"
#include "panes/ModeData.h"
#include "panes/option/calc/QuoteCellFormat.h"
#include "panes/quote/BackProcProgressDlg.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickNotifyRecord.h"
#include "panes/tick/TickPaneWnd.h"
#include "quotedata/StockMgr.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <numeric>

IMPLEMENT_DYNAMIC(CTickQuoteListWnd, CTickChildWnd)

BEGIN_MESSAGE_MAP(CTickQuoteListWnd, CTickChildWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_KEYDOWN()
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_WM_TIMER()
    ON_MESSAGE(WM_BACKPROC_REPLY, OnBackProcReply)
    ON_MESSAGE(WM_ZUL_LOGINNOTIFY, OnLoginCommand)
END_MESSAGE_MAP()

namespace {

constexpr int kRelatedTable = 35;
constexpr int kScrollWidth = 16;
constexpr int kBackColor = 20;
constexpr int kLeastSubscribed = 20;
constexpr short kWheelNotch = 120;
// Timer 1 refits the columns to new texts; timer 11 follows a scroll with
// the subscription once the scrolling rests.
constexpr UINT_PTR kLayoutTimer = 1;
constexpr UINT kLayoutPeriod = 3000;
// The columns are refitted on every third tick of timer 1, thus at most once in 9 seconds. Setting
// m_nTickCount to 2 makes the very next tick, 3 seconds later, the first such one.
constexpr int kLayoutTicks = 3;
constexpr UINT_PTR kScrollTimer = 11;
constexpr UINT kScrollDelay = 50;

} // namespace

CTickQuoteListWnd::CTickQuoteListWnd() = default;

// The server job and the quote list are given up here, while m_pool and the progress dialog still
// exist; members are destroyed only after this body.
CTickQuoteListWnd::~CTickQuoteListWnd()
{
    AbortBackProc();
    Unsubscribe();
}

BOOL CTickQuoteListWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_CLIPCHILDREN;
    return CTickChildWnd::PreCreateWindow(cs);
}

int CTickQuoteListWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CTickChildWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The grid's Create reports success with 0, unlike the scroll bar's, which returns nonzero.
    // Returning -1 makes Windows destroy the new window.
    if (m_grid.Create(this, CRect(), TICK_QUOTE_GRID_ID, static_cast<int>(GetFields().size())) != 0)
        return -1;
    if (!m_wndScrollBar.Create(NULL, NULL, WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(), this, TICK_QUOTE_SCROLL_ID))
        return -1;
    if (CColorSet* pColors = GetColorSetOf(this))
        m_wndScrollBar.ColorSetChange(pColors->GetStyle());
    m_wndScrollBar.ShowWindow(SW_HIDE);
    // The allocation may yield null instead of throwing, so every use of the dialog tests the
    // pointer and a sort works without it.
    m_pProgressDlg.reset(new (std::nothrow) CBackProcProgressDlg(this));
    m_bRefreshWanted = TRUE;
    m_nTickCount = 2;
    SetTimer(kLayoutTimer, kLayoutPeriod, NULL);
    return 0;
}

// Gives the positions to subscribe, with the end exclusive: the page in view and, where there is
// one, a page on either side. With 100 rows and 10 in view, top 0 gives 0 to 30, top 40 gives 30
// to 60 and top 90 gives 70 to 100. If three pages hold fewer than 20 rows, 20 are taken from the
// start: 5 in view at top 40 give 35 to 55. The end never passes the row count.
void CTickQuoteListWnd::CalcSubscribedRange(int nCount, int nInView, int nTop, int* pStart, int* pEnd)
{
    int nStart = 0;
    if (nTop != 0 && nTop >= nInView)
        nStart = nTop + nInView < nCount ? nTop - nInView : std::max(nTop - 2 * nInView, 0);
    int nEnd = 0;
    if (nInView != 0 && 3 * nInView >= kLeastSubscribed) {
        if (nTop + 2 * nInView >= nCount)
            nEnd = nCount;
        else
            nEnd = nStart == 0 ? 3 * nInView : nTop + 2 * nInView;
    } else {
        nEnd = nCount >= kLeastSubscribed ? nStart + kLeastSubscribed : nCount;
    }
    *pStart = nStart;
    *pEnd = std::min(nEnd, nCount);
}

// Drops columns in the given order, by setting their width to 0, until the rest fit, then shares
// the spare room. Widths 50, 60, 40 in 120 pixels with column 2 first to go become 50, 60, 0 and
// then 55, 65, 0. If the order runs out before they fit, the remaining widths stay too wide in
// sum.
void CTickQuoteListWnd::FitColumnWidths(std::vector<int>& widths, int nAvailable, const std::vector<int>& dropOrder)
{
    int nSum = std::accumulate(widths.begin(), widths.end(), 0);
    for (size_t i = 0; i < dropOrder.size() && nSum > nAvailable; ++i) {
        const size_t nAt = static_cast<size_t>(dropOrder[i]);
        if (nAt < widths.size()) {
            nSum -= widths[nAt];
            widths[nAt] = 0;
        }
    }
    const int nShown = static_cast<int>(std::count_if(widths.begin(), widths.end(), [](int w) { return w > 0; }));
    if (nShown == 0 || nSum >= nAvailable)
        return;
    const int nEach = (nAvailable - nSum) / nShown;
    int nLast = -1;
    for (size_t i = 0; i < widths.size(); ++i) {
        if (widths[i] > 0) {
            widths[i] += nEach;
            nLast = static_cast<int>(i);
        }
    }
    // The last shown column takes what the division left over, so the grid is filled exactly.
    // Widths 50, 60, 40 in 160 pixels each gain 3, and the last one gets 1 more to reach 44.
    widths[static_cast<size_t>(nLast)] += nAvailable - std::accumulate(widths.begin(), widths.end(), 0);
}

void CTickQuoteListWnd::LoadList()
{
    m_symbols.clear();
    m_mapRows.clear();
    CStockKey* pKey = GetStockKey();
    if (pKey != NULL) {
        pKey->UpdateDBData(kRelatedTable, "");
        const int nItems = pKey->GetDBItemCount(kRelatedTable, "");
        for (int i = 0; i < nItems; ++i) {
            const CStringArray* pItem = pKey->GetDBItemStringArrayAt(kRelatedTable, i, "");
            // An item is recognised by its first string, without case, and its last string holds
            // the symbols. If several items match, the last one wins, as each replaces the list.
            if (pItem != NULL && pItem->GetSize() > 0 && pItem->GetAt(0).CompareNoCase(GetItemTag()) == 0)
                m_symbols = ReadSymbols(pItem->GetAt(pItem->GetSize() - 1));
        }
    }
    // m_mapRows leads from a symbol to its index in m_symbols and must be rebuilt with it, since
    // notifications find their row this way. A symbol listed twice keeps only its later row here.
    for (int i = 0; i < Count(); ++i)
        m_mapRows[m_symbols[static_cast<size_t>(i)]] = i;
}

void CTickQuoteListWnd::SetUpGrid()
{
    // The columns are added once; later calls, for a new list or font, keep them and only set
    // their fields and the row height again.
    if (m_grid.GetColumnCount() == 0) {
        CUIntArray widths;
        widths.SetSize(static_cast<INT_PTR>(GetFields().size()));
        m_grid.AddColumns(widths, GetTitleSet());
    }
    for (size_t i = 0; i < GetFields().size(); ++i)
        m_grid.SetColumnField(static_cast<int>(i), GetFields()[i]);
    if (CModeData* pData = GetModeData()) {
        CClientDC dc(this);
        CFont* pOld = dc.SelectObject(pData->GetFont(0));
        m_grid.SetRowHeight(dc.GetTextExtent("國").cy);
        dc.SelectObject(pOld);
    }
    m_grid.ResetSortStates();
    m_grid.SetSortState(-1, 0);
    m_grid.SetSymbols(m_symbols);
    m_grid.SetRowCount(Count());
    m_grid.SetStockKeyPool(&m_pool);
    m_grid.SetCurSel(0);
    m_nTopRow = 0;
    m_nSelected = 0;
    m_grid.SetTopRow(0);
    // The quotes are requested from the pool before BuildRows computes the rows from that same
    // pool. The top row is already 0 at this point, so the first pages are subscribed.
    Subscribe(FALSE);
    CStringArray symbols;
    CUIntArray rows;
    for (int i = 0; i < Count(); ++i) {
        symbols.Add(m_symbols[static_cast<size_t>(i)]);
        rows.Add(static_cast<UINT>(i));
    }
    const std::vector<int>& fields = GetFields();
    m_service.BuildRows(&m_pool, &symbols, fields.data(), static_cast<int>(fields.size()), &rows);
    m_grid.SetDataSource(Count() > 0 ? &m_service : NULL, GetGridKind(), TRUE);
}

// The order matters: the old rows are cleared before the list changes, and the layout comes last
// because the scroll bar and column widths depend on the new row count and texts.
void CTickQuoteListWnd::Reload()
{
    m_service.Clear();
    LoadList();
    SetUpGrid();
    CRect rc;
    GetClientRect(&rc);
    Layout(rc.Width(), rc.Height());
    Invalidate();
}

// With bAll the whole list is taken; otherwise the positions near the view are translated to list
// indexes, so after a sort the symbols really on screen are subscribed. If that leaves no codes,
// an existing subscription is removed.
void CTickQuoteListWnd::Subscribe(BOOL bAll)
{
    int nStart = 0;
    int nEnd = Count();
    if (!bAll)
        CalcSubscribedRange(Count(), RowsInView(), m_nTopRow, &nStart, &nEnd);
    CString strCodes;
    for (int p = nStart; p < nEnd; ++p) {
        const int nRow = bAll ? p : m_grid.GetRowDataIndex(p);
        if (nRow < 0 || nRow >= Count())
            continue;
        if (!strCodes.IsEmpty())
            strCodes += ',';
        strCodes += m_symbols[static_cast<size_t>(nRow)];
    }
    if (strCodes.IsEmpty()) {
        Unsubscribe();
        return;
    }
    // The same codes in the same order with a live list need no new request. After a sort the same
    // symbols may form a different string and are sent again.
    if (strCodes == m_strSubscribed && m_dwQuoteList != 0)
        return;
    m_strSubscribed = strCodes;
    if (m_dwQuoteList == 0)
        m_dwQuoteList = m_pool.AddQuoteListWithData(strCodes, TRUE, TRUE, TRUE);
    else
        m_pool.UpdateQuoteListWithData(m_dwQuoteList, strCodes, TRUE, TRUE);
    m_grid.SetStockKeyPool(&m_pool);
    BOOL bChanged = FALSE;
    for (int i = 0; i < Count(); ++i)
        bChanged = CalcRow(i) || bChanged;
    if (bChanged)
        m_grid.ClearViewHighlights();
}

// The row must be a valid index of m_symbols. The result is FALSE if the pool has no key for the
// symbol. The computation also passes its texts through m_textCache, from which the layout timer
// later learns whether a column has become too narrow.
BOOL CTickQuoteListWnd::CalcRow(int nRow, BOOL bQuoteChanged)
{
    CStockKey* pKey = m_pool.GetPoolStockKey(m_symbols[static_cast<size_t>(nRow)]);
    return pKey != NULL
        && m_service.CalcSymbolFields(pKey, pKey->GetRelatedStockKey(), NULL, kNoValueDouble, NULL, nRow,
            &m_textCache, bQuoteChanged, 0);
}

// May be called repeatedly. The handle 0 stands for no list, and the stored codes are emptied with
// it because IsAllSubscribed counts them.
void CTickQuoteListWnd::Unsubscribe()
{
    if (m_dwQuoteList != 0)
        m_pool.RemoveQuoteListWithData(m_dwQuoteList);
    m_dwQuoteList = 0;
    m_strSubscribed.Empty();
}

void CTickQuoteListWnd::Layout(int cx, int cy)
{
    PlaceGrid(cx, cy, FALSE);
}

void CTickQuoteListWnd::LayoutInModule(int cx, int cy)
{
    PlaceGrid(cx, cy, TRUE);
}

void CTickQuoteListWnd::DrawModuleBackground(CDC* pDC)
{
    CColorSet* pColors = GetColorSet();
    // Only a real paint inside a tick pane is served. The clip area is filled in the buffer first
    // and then copied over in one go.
    if (pColors == NULL || GetTickPaneOf(NULL) == NULL || dynamic_cast<CPaintDC*>(pDC) == NULL)
        return;
    CRect rcClip;
    ::GetClipBox(pDC->GetSafeHdc(), &rcClip);
    CDC* pBuffer = NULL;
    GetPaintTarget(pDC, &pBuffer)->FillSolidRect(&rcClip, pColors->GetColor(kBackColor));
    CopyFromBuffer(pDC, pBuffer, rcClip);
}

LRESULT CTickQuoteListWnd::OnModuleMouse(WPARAM, LPARAM)
{
    return Default();
}

LRESULT CTickQuoteListWnd::OnModuleMouseMove(WPARAM, LPARAM)
{
    ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
    return 0;
}

LRESULT CTickQuoteListWnd::OnModuleToolData(WPARAM, LPARAM)
{
    return 0;
}

CWnd* CTickQuoteListWnd::GetModuleOwnerPane()
{
    // Walks up the parents from the stored owner to the first window that is a pane, the owner
    // itself included; null if there is none.
    for (CWnd* pWnd = m_pOwnerPane; pWnd != NULL; pWnd = pWnd->GetParent()) {
        if (dynamic_cast<CPaneWnd*>(pWnd) != NULL)
            return pWnd;
    }
    return NULL;
}

void CTickQuoteListWnd::PlaceGrid(int cx, int cy, BOOL bInModule)
{
    if (m_grid.GetSafeHwnd() == NULL || cx <= 0 || cy <= 0)
        return;
    m_textCache.Reset();
    const int nTopBefore = m_nTopRow;
    const int y = bInModule ? 1 : 0;
    // The grid first gets its full size without a repaint, because RowsInView, on which the top
    // row and the need for a scroll bar depend, has to reflect the new height.
    m_grid.MoveWindow(0, y, cx, cy, FALSE);
    const int nInView = RowsInView();
    // Keeps the last page full: with 50 rows and 20 in view, a top row of 40 becomes 30. If all
    // rows fit, the difference is negative and the result is 0.
    m_nTopRow = std::max(std::min(m_nTopRow, Count() - nInView), 0);
    m_bScrollNeeded = Count() > 0 && nInView > 0 && nInView < Count();
    if (m_bScrollNeeded) {
        if (bInModule && GetModeData() == NULL)
            return;
        // Normally the grid gives up 16 pixels for the bar: a width of 200 leaves 184. In
        // borderless full screen it keeps all 200, and the bar lies over its right edge, or in a
        // module just beyond it.
        const int nGrid = IsBorderlessFullScreenOf(this) ? cx : cx - kScrollWidth;
        m_grid.MoveWindow(0, y, nGrid, cy, TRUE);
        m_wndScrollBar.MoveWindow(bInModule ? nGrid : cx - kScrollWidth, 0, kScrollWidth, cy, TRUE);
        m_wndScrollBar.ShowWindow(SW_SHOWNA);
        // With the last row as maximum and the view as page size, a Windows scroll range ends at
        // Count() - nInView: 49 - 20 + 1 = 30 for 50 rows with 20 in view, the same limit as for
        // m_nTopRow.
        SCROLLINFO info = {sizeof(SCROLLINFO), SIF_ALL, 0, Count() - 1, static_cast<UINT>(nInView), m_nTopRow, 0};
        m_wndScrollBar.SetScrollInfo(&info, TRUE);
    } else {
        m_nTopRow = 0;
        m_grid.MoveWindow(0, y, cx, cy, TRUE);
        m_wndScrollBar.ShowWindow(SW_HIDE);
    }
    FitColumns();
    if (!bInModule && (m_nTopRow != nTopBefore || m_dwQuoteList != 0))
        Subscribe(FALSE);
    SyncGrid();
}

// Measures each column by its title, by two digits and by the text of every row, takes the
// largest, and lets FitColumnWidths adapt the result to the grid. The title gets 0.8 of a Chinese
// character as margin, so a 40 pixel title with a 20 pixel character needs 56. Field 2 is measured
// in font 0 and the others in font 1, as the widths differ.
void CTickQuoteListWnd::FitColumns()
{
    CModeData* pData = GetModeData();
    if (pData == NULL || m_grid.GetColumnCount() == 0)
        return;
    CClientDC dc(&m_grid);
    CFont* pOld = dc.SelectObject(pData->GetFont(0));
    const int nWide = dc.GetTextExtent("國").cx;
    std::vector<int> widths;
    for (int c = 0; c < m_grid.GetColumnCount(); ++c) {
        const CTableColumn* pColumn = m_grid.GetColumn(c);
        const int nField = m_grid.GetColumnField(c);
        dc.SelectObject(pData->GetFont(0));
        int nWidth = dc.GetTextExtent(pColumn->strTitle).cx + nWide * 8 / 10;
        dc.SelectObject(pData->GetFont(nField == 2 ? 0 : 1));
        nWidth = std::max(nWidth, 2 * dc.GetTextExtent("0").cx);
        for (int r = 0; r < Count(); ++r) {
            CString strText;
            if (m_service.GetFieldText(r, nField, strText) != CCalcFieldCell::kNoValue)
                nWidth = std::max({nWidth, static_cast<int>(dc.GetTextExtent(strText).cx) + 2 * CTableWndBase::kCellMargin,
                    m_grid.CalcColumnWidth(nField, strText)});
        }
        // The first column needs extra room for the marker of the selected row, which could be on
        // any row.
        if (c == 0)
            nWidth += dc.GetTextExtent(m_grid.GetSelectionMarker()).cx;
        widths.push_back(nWidth);
    }
    dc.SelectObject(pOld);
    CRect rcGrid;
    m_grid.GetClientRect(&rcGrid);
    FitColumnWidths(widths, rcGrid.Width(), GetDropOrder());
    for (size_t c = 0; c < widths.size(); ++c)
        m_grid.StoreColumnWidth(static_cast<int>(c), widths[c]);
    m_grid.RecalcLayout();
    m_grid.Invalidate();
}

// Brings the grid to the window's scroll and selection state. The grid counts its selection from
// the top row, so position 25 with top row 20 is its row 5. With an empty list m_nSelected becomes
// 0.
void CTickQuoteListWnd::SyncGrid()
{
    if (m_grid.GetTopRow() != m_nTopRow)
        m_grid.SetTopRow(m_nTopRow);
    m_nSelected = std::max(std::min(m_nSelected, Count() - 1), 0);
    if (m_grid.GetCurSel() != m_nSelected - m_nTopRow)
        m_grid.SetCurSel(m_nSelected - m_nTopRow);
}

void CTickQuoteListWnd::ScrollTo(int nTop)
{
    // A negative row comes from a step up when the list already stands at the top; there is then
    // nothing to redraw and no subscription to move.
    if (nTop < 0) {
        m_nTopRow = 0;
        return;
    }
    m_nTopRow = std::min(nTop, std::max(Count() - RowsInView(), 0));
    SyncGrid();
    m_wndScrollBar.SetScrollPos(m_nTopRow, TRUE);
    // Setting a timer that is already running restarts it, so while the thumb is dragged the
    // subscription waits until 50 ms after the last move.
    SetTimer(kScrollTimer, kScrollDelay, NULL);
}

void CTickQuoteListWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    if (Count() == 0)
        return;
    const int nInView = RowsInView();
    const int nLast = std::max(Count() - nInView, 0);
    switch (nSBCode) {
    case SB_LINEUP:
        ScrollTo(m_nTopRow - 1);
        break;
    case SB_LINEDOWN:
        ScrollTo(std::min(m_nTopRow + 1, nLast));
        break;
    case SB_PAGEUP:
        ScrollTo(std::max(m_nTopRow - nInView, 0));
        break;
    case SB_PAGEDOWN:
        ScrollTo(std::min(m_nTopRow + nInView, nLast));
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        ScrollTo(static_cast<int>(nPos));
        break;
    default:
        break;
    }
}

BOOL CTickQuoteListWnd::OnMouseWheel(UINT, short zDelta, CPoint)
{
    // Each wheel message moves one page whatever its size, so a delta of 240 also moves one.
    // Deltas that are not whole notches, such as 40 from a fine wheel, are ignored.
    if (m_bScrollNeeded && zDelta != 0 && zDelta % kWheelNotch == 0)
        OnVScroll(zDelta > 0 ? SB_PAGEUP : SB_PAGEDOWN, 0, NULL);
    return TRUE;
}

// Paging moves the selection and makes it the top row as far as the last page allows. With 50
// rows, 20 in view and row 35 selected, page down selects 49, sets the top row to 30 and marks
// grid row 19. Up and down scroll one row only when the grid cannot move its own selection any
// further. Keys not handled here go to the base class and return early, so they do not hand on a
// symbol.
void CTickQuoteListWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (GetModeData() == NULL || Count() == 0) {
        CTickChildWnd::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    const int nInView = std::max(RowsInView(), 1);
    switch (nChar) {
    case VK_PRIOR:
    case VK_NEXT:
        m_nSelected = std::clamp(m_nSelected + (nChar == VK_NEXT ? nInView : -nInView), 0, Count() - 1);
        ScrollTo(m_nSelected);
        break;
    case VK_UP:
        if (!m_grid.SelectPrevRow())
            ScrollTo(m_nTopRow - 1);
        m_nSelected = std::max(m_nSelected - 1, 0);
        break;
    case VK_DOWN:
        if (!m_grid.SelectNextRow())
            ScrollTo(m_nTopRow + 1);
        m_nSelected = std::min(m_nSelected + 1, Count() - 1);
        break;
    case VK_RETURN:
        break;
    default:
        CTickChildWnd::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    SyncGrid();
    HandSelectedSymbol(nChar == VK_RETURN);
}

// Passes the selected symbol to the tick pane. The position is translated first, as the grid may
// be sorted. Nothing happens in borderless full screen, outside a tick pane or for a position
// without a row.
void CTickQuoteListWnd::HandSelectedSymbol(BOOL)
{
    const int nDataIndex = m_grid.GetRowDataIndex(m_nSelected);
    CTickPaneWnd* pPane = GetTickPaneOf(NULL);
    if (pPane == NULL || nDataIndex < 0 || nDataIndex >= Count() || IsBorderlessFullScreenOf(this))
        return;
    pPane->SelectChildSymbol(m_symbols[static_cast<size_t>(nDataIndex)], FALSE, TRUE);
}

BOOL CTickQuoteListWnd::IsAllSubscribed() const
{
    // The codes are joined by commas, so their number is the commas plus one: "A,B,C" has 2 commas
    // and 3 codes.
    const int nListed = m_strSubscribed.IsEmpty() ? 0
        : static_cast<int>(std::count(m_strSubscribed.GetString(), m_strSubscribed.GetString() + m_strSubscribed.GetLength(), ',')) + 1;
    return nListed >= Count();
}

// A sort is right only if all rows have values, while normally just the rows near the view do.
// Unless all are subscribed, the server is asked for the rest; a pending job is aborted first, so
// that m_nBackProcJob names the only one. For a job that takes time, OnBackProcStatus completes
// the sort.
void CTickQuoteListWnd::SortAllRows()
{
    if (IsAllSubscribed())
        return;
    AbortBackProc();
    if (Count() == 0)
        return;
    CString strCodes;
    for (const CString& strSymbol : m_symbols)
        strCodes += (strCodes.IsEmpty() ? "" : ",") + strSymbol;
    m_nBackProcJob = ZNBackProcAllItems(strCodes);
    // A server that has every item already answers at once.
    if (m_nBackProcJob == 0) {
        Subscribe(TRUE);
        m_grid.RefreshRows();
        m_nSelected = m_grid.GetSelectedPosition();
    }
}

void CTickQuoteListWnd::AbortBackProc()
{
    if (m_nBackProcJob != 0)
        ZNBackProcAbort(m_nBackProcJob);
    m_nBackProcJob = 0;
    if (m_pProgressDlg != NULL)
        m_pProgressDlg->CloseFinished(TRUE);
}

void CTickQuoteListWnd::OnBackProcStatus(const void* pRecord)
{
    const auto* pStatus = static_cast<const ZNBackProcStatus*>(pRecord);
    // Reports of an aborted or foreign job are ignored by their ID, so they cannot move the
    // progress or end the current sort.
    if (pStatus == NULL || m_nBackProcJob == 0 || pStatus->m_nJobID != m_nBackProcJob)
        return;
    if (!pStatus->m_bFinished) {
        if (m_pProgressDlg != NULL) {
            m_pProgressDlg->SetTotal(pStatus->m_nTotal);
            // The dialog appears with the first unfinished report, so a job whose first report is
            // already the final one never shows it.
            if (!m_pProgressDlg->IsShown())
                m_pProgressDlg->Show();
            m_pProgressDlg->UpdateProgress(pStatus->m_nDone);
        }
        return;
    }
    // The job is forgotten before the rows are sorted again, so that a later AbortBackProc does
    // not abort a finished job. The refresh can move the selected row, hence its position is read
    // back.
    m_nBackProcJob = 0;
    if (m_pProgressDlg != NULL)
        m_pProgressDlg->CloseFinished(TRUE);
    Subscribe(TRUE);
    m_grid.RefreshRows();
    m_nSelected = m_grid.GetSelectedPosition();
}

LRESULT CTickQuoteListWnd::OnBackProcReply(WPARAM wParam, LPARAM)
{
    if (wParam == BACKPROC_REPLY_CANCELLED)
        AbortBackProc();
    return 0;
}

// Does its work only on a counted tick and only if a refresh is wanted. A full refresh sets up the
// grid again; otherwise columns are widened to the new texts, and if they then no longer fit the
// grid, FitColumns measures all of them and may drop some.
void CTickQuoteListWnd::OnLayoutTick()
{
    if (++m_nTickCount % kLayoutTicks != 0 || !m_bRefreshWanted)
        return;
    CFieldTextCache* pProbe = &m_textCache;
    if (pProbe->GetFullRefresh()) {
        OnChangeFontSize();
        pProbe->SetFullRefresh(FALSE);
    } else if (!WidenToComputedTexts()) {
        FitColumns();
    } else {
        m_grid.RecalcLayout();
        m_grid.Invalidate();
    }
    pProbe->SetTextGrown(FALSE);
    m_bRefreshWanted = FALSE;
}

// Returns FALSE when the widened columns exceed the grid. Columns of 80 and 60 in a 150 pixel
// grid, where the second now needs 75, make 155 and so FALSE. Columns are never narrowed here.
// Without fonts or a grid it returns TRUE.
BOOL CTickQuoteListWnd::WidenToComputedTexts()
{
    CModeData* pData = GetModeData();
    if (pData == NULL || m_grid.GetSafeHwnd() == NULL)
        return TRUE;
    const CFieldTextCache* pProbe = &m_textCache;
    CClientDC dc(&m_grid);
    CFont* pOld = dc.SelectObject(pData->GetFont(0));
    int nTotal = 0;
    for (int c = 0; c < m_grid.GetColumnCount(); ++c) {
        const int nField = m_grid.GetColumnField(c);
        int nWidth = m_grid.GetColumn(c)->nWidth;
        CString strText;
        // A dropped column stays dropped until the next full layout.
        if (nWidth > 0 && pProbe->LookupText(nField, strText)) {
            dc.SelectObject(pData->GetFont(nField == 2 ? 0 : 1));
            const int nNeeded = std::max(static_cast<int>(dc.GetTextExtent(strText).cx) + 2 * CTableWndBase::kCellMargin,
                m_grid.CalcColumnWidth(nField, strText));
            if (nNeeded > nWidth) {
                nWidth = nNeeded;
                m_grid.StoreColumnWidth(c, nWidth);
            }
        }
        nTotal += nWidth;
    }
    dc.SelectObject(pOld);
    CRect rcGrid;
    m_grid.GetClientRect(&rcGrid);
    return nTotal <= rcGrid.Width();
}

LRESULT CTickQuoteListWnd::OnLoginCommand(WPARAM wParam, LPARAM lParam)
{
    if (wParam != MUS_NOTIFY_COMMAND || lParam == 0)
        return 0;
    int nCode = 0;
    // The code lies at a byte offset in a raw record, so it is copied out rather than read through
    // an int pointer that might be misaligned.
    memcpy(&nCode, reinterpret_cast<const BYTE*>(lParam) + MUS_NOTIFY_CMD_CODE_OFFSET, sizeof(nCode));
    // Code 18 only leaves a request; the layout timer carries it out at its next counted tick.
    if (nCode == 18) {
        m_bRefreshWanted = TRUE;
        m_textCache.SetFullRefresh(TRUE);
    } else if (nCode == 27 || nCode == 28) {
        m_grid.Invalidate();
    }
    return 0;
}

void CTickQuoteListWnd::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kLayoutTimer) {
        OnLayoutTick();
    } else if (nIDEvent == kScrollTimer) {
        // Windows timers repeat, so this one is stopped at once to fire a single time after a
        // scroll.
        KillTimer(kScrollTimer);
        if (m_dwQuoteList != 0)
            Subscribe(FALSE);
        m_grid.Invalidate();
    }
    CTickChildWnd::OnTimer(nIDEvent);
}

BOOL CTickQuoteListWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* pInfo = reinterpret_cast<const NMTABLECELL*>(lParam);
    if (pInfo != NULL && pInfo->hdr.hwndFrom == m_grid.GetSafeHwnd()) {
        switch (pInfo->hdr.code) {
        case QUOTEGRID_NOTIFY_SCROLL:
            m_nSelected = pInfo->nRow;
            break;
        case TABLE_NOTIFY_HEADERCLICK:
            // The grid sorts at once by the values it has, and SortAllRows then fetches the
            // missing ones and repeats the sort if needed.
            m_grid.SortByHeaderClick();
            m_nSelected = m_grid.GetSelectedPosition();
            SortAllRows();
            break;
        case TABLE_NOTIFY_CELLCLICK:
            // The clicked row counts from the top of the view: row 3 with top row 20 is position
            // 23. Clicks below the last row are left out.
            if (pInfo->nRow >= 0 && m_nTopRow + pInfo->nRow < Count()) {
                m_nSelected = m_nTopRow + pInfo->nRow;
                SyncGrid();
            }
            break;
        default:
            break;
        }
    }
    return CTickChildWnd::OnNotify(wParam, lParam, pResult);
}

void CTickQuoteListWnd::OnSize(UINT nType, int cx, int cy)
{
    CTickChildWnd::OnSize(nType, cx, cy);
    Layout(cx, cy);
}

void CTickQuoteListWnd::OnSymbolChange()
{
    // The old symbol's quotes are dropped even while the window is hidden. The new list is loaded
    // only if it is shown; otherwise OnWindowStatus loads it on the next showing.
    Unsubscribe();
    if (!m_bShown)
        return;
    Reload();
    m_bRefreshWanted = TRUE;
    m_nTickCount = 2;
}

// Job reports are handled even while hidden; any other nonzero kind then just marks the list
// dirty. Kinds 1, 2, 8, 13 and 14, and a flagged kind 3, reload the whole list. The remaining
// records of kinds 3 to 6 concern one symbol and touch only its row.
void CTickQuoteListWnd::OnZNDataNotify(int nKind, void* pData, BOOL bRedraw)
{
    if (nKind == ZNS_BackProcStatus) {
        OnBackProcStatus(pData);
        return;
    }
    if (!m_bShown) {
        if (nKind != 0)
            m_bDirty = TRUE;
        return;
    }
    if (nKind == 1 || nKind == 2 || nKind == 8 || nKind == 13 || nKind == 14) {
        Reload();
        return;
    }
    if (nKind < 3 || nKind > 6 || pData == NULL)
        return;
    if (nKind == 3 && bRedraw) {
        Reload();
        return;
    }
    // The pool must take in the record first, since CalcRow computes the row from the pool's key.
    m_pool.DoZNSDataNotify(nKind, pData);
    const CTickNotifyRecord record(nKind, pData);
    const auto found = m_mapRows.find(record.GetSymbol());
    if (found == m_mapRows.end() || !CalcRow(found->second))
        return;
    if (m_textCache.IsTextGrown())
        m_bRefreshWanted = TRUE;
    if (IsRedrawDeferred())
        SetOwnerPaneDirty(TRUE);
    else
        m_grid.RedrawChangedRow(found->second);
}

// SetUpGrid renews the row height and Layout the column widths for the new font. SetUpGrid also
// puts the top row and the selection back to 0.
void CTickQuoteListWnd::OnChangeFontSize()
{
    SetUpGrid();
    CRect rc;
    GetClientRect(&rc);
    Layout(rc.Width(), rc.Height());
    m_grid.Invalidate();
}

void CTickQuoteListWnd::OnColorSetChange()
{
    CTickChildWnd::OnColorSetChange();
    if (CColorSet* pColors = GetColorSetOf(this))
        m_wndScrollBar.ColorSetChange(pColors->GetStyle());
    m_grid.Invalidate();
    Invalidate();
}

void CTickQuoteListWnd::OnWindowStatus(BOOL bShown)
{
    m_bShown = bShown;
    // Hiding frees everything that costs work or traffic: both timers, a running job and the
    // subscription. Killing the timers needs a window, hence the check.
    if (!bShown) {
        if (m_hWnd != NULL) {
            KillTimer(kScrollTimer);
            KillTimer(kLayoutTimer);
        }
        AbortBackProc();
        Unsubscribe();
        m_nTopRow = 0;
        m_nSelected = 0;
        return;
    }
    // The pool has to be initialised before Reload, which subscribes through it. The layout timer
    // is started again because hiding stopped it.
    m_pool.Init(ZUL_KEYPOOL_NAME);
    m_bDirty = FALSE;
    Reload();
    m_bRefreshWanted = TRUE;
    m_nTickCount = 2;
    SetTimer(kLayoutTimer, kLayoutPeriod, NULL);
}

void CTickQuoteListWnd::SetWindowStatus(BOOL bShown)
{
    CTickChildWnd::SetWindowStatus(bShown);
    // m_bDirty notes data that came while hidden. OnWindowStatus clears it too, so a list reloaded
    // there is not loaded again here.
    if (bShown && m_bDirty) {
        m_bDirty = FALSE;
        Reload();
    } else if (!bShown) {
        Unsubscribe();
    }
}

void CTickQuoteListWnd::OnRefresh()
{
    if (m_bShown)
        Reload();
}

void CTickQuoteListWnd::Print(CDC* pDC, int nScale)
{
    if (pDC == NULL || m_grid.GetSafeHwnd() == NULL)
        return;
    CRect rc;
    m_grid.GetWindowRect(&rc);
    ScreenToClient(&rc);
    CPoint ptOld;
    ::GetViewportOrgEx(pDC->GetSafeHdc(), &ptOld);
    // Moves the origin to the grid's place in the window, scaled for the printer, as DrawTable
    // draws from the grid's own corner. For a grid at (0, 1), scale 4 and origin (100, 200) it
    // becomes (100, 204). The old origin is restored for whatever is printed next.
    pDC->SetViewportOrg(ptOld.x + rc.left * nScale, ptOld.y + rc.top * nScale);
    m_grid.DrawTable(pDC);
    pDC->SetViewportOrg(ptOld.x, ptOld.y);
}
