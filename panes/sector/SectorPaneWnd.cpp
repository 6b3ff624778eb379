/*
 * Creates the pane's child windows, lays them out, draws and prints them, and passes notifications
 * between them and the mode data. OnCreate makes the children with empty rectangles; InitialUpdate
 * then loads data, restores the saved sort, scroll position and selection, and runs the first
 * layout. Later size changes go through OnSize to RecalcLayout once the pane is ready. Repaints
 * asked for during splitter tracking are held back by a dirty flag that RedrawIfDirty clears.
 * Nearly everything reads its settings from GetSectorModeData, which may return NULL.
 */
#include "panes/sector/SectorPaneWnd.h"

#include "base/KeyPoolName.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "frame/MainFrame.h"
#include "pages/views/muView.h"
#include "panes/ModeData.h"
#include "panes/PaneFrame.h"
#include "panes/PaneItem.h"
#include "panes/sector/SectorFontMetrics.h"
#include "panes/sector/SectorModeData.h"
#include "quotedata/StockList.h"
#include "quotedata/StockMgr.h"

#include <algorithm>

// Lets MFC create the pane from its runtime class, which needs the default constructor.
IMPLEMENT_DYNCREATE(CSectorPaneWnd, CPaneWnd)

namespace {

const UINT kCmdFontLarger = 6105;
// The end of the range handled by OnFontSize, so 6106 arrives there too.
const UINT kCmdFontReset = 6107;
const UINT kCmdSettings = 6115;
const UINT kCmdMainFrame = 6121;
// Posted to the main frame when the pane itself receives kCmdMainFrame.
const UINT kMainFrameCommand = 6122;
const UINT kCmdTitle = 7502;
const UINT kCmdHeader = 7503;
const UINT kCmdUpDown = 7505;
const UINT kCmdSuttle = 7506;
const COLORREF kDefaultBack = RGB(0, 0, 0);
const COLORREF kDefaultText = RGB(192, 192, 192);

} // namespace

// One value for the class, not per pane: a header click in one sector pane changes the direction
// the others read, without sorting their rows.
int CSectorPaneWnd::s_nSortDirection = 0;

// The two ON_CONTROL entries match on the tab strip's child ID, so the strip has to be created
// with SECTOR_TAB_ID.
BEGIN_MESSAGE_MAP(CSectorPaneWnd, CPaneWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_CONTEXTMENU()
    ON_WM_LBUTTONUP()
    ON_WM_KEYDOWN()
    ON_WM_MOUSEWHEEL()
    ON_WM_TIMER()
    ON_COMMAND(kCmdSettings, OnSettings)
    ON_COMMAND(kCmdTitle, OnToggleTitle)
    ON_UPDATE_COMMAND_UI(kCmdTitle, OnUpdateToggleTitle)
    ON_COMMAND_RANGE(kCmdFontLarger, kCmdFontReset, OnFontSize)
    ON_MESSAGE(WM_ZUL_QUOTEDATA, OnZNDataNotify)
    ON_MESSAGE(WM_ZUL_LOGINNOTIFY, OnLoginNotify)
    ON_MESSAGE(WM_MU_REFRESH, OnRefresh)
    ON_CONTROL(MUUI_TCN_SELCHANGE, SECTOR_TAB_ID, OnTabSelChange)
    ON_MESSAGE(WM_COLORSET_CHANGED, OnColorSetChange)
    ON_COMMAND(kCmdHeader, OnToggleHeader)
    ON_UPDATE_COMMAND_UI(kCmdHeader, OnUpdateToggleHeader)
    ON_COMMAND(kCmdUpDown, OnToggleUpDown)
    ON_UPDATE_COMMAND_UI(kCmdUpDown, OnUpdateToggleUpDown)
    ON_COMMAND(kCmdSuttle, OnToggleSuttle)
    ON_UPDATE_COMMAND_UI(kCmdSuttle, OnUpdateToggleSuttle)
    ON_CONTROL(MUUI_TCN_ROTATE, SECTOR_TAB_ID, OnTabRotateClick)
    ON_COMMAND(kCmdMainFrame, OnMainFrameCommand)
    ON_COMMAND(SECTOR_CMD_ADDTOLIST, OnAddToSymbolList)
END_MESSAGE_MAP()

CSectorPaneWnd::CSectorPaneWnd() = default;

// Gives back the pane's own reference to the sector list; the keys in m_listKeys are not released
// here.
CSectorPaneWnd::~CSectorPaneWnd()
{
    if (m_pSectorList != NULL)
        m_pSectorList->Release();
    m_pSectorList = NULL;
    FreeRows();
}

// The cast also yields NULL when the mode data is of another type, so callers test the result
// before use.
CSectorModeData* CSectorPaneWnd::GetSectorModeData()
{
    return dynamic_cast<CSectorModeData*>(GetModeData(CSectorModeData::MODE));
}

BOOL CSectorPaneWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // DrawPane fills the whole client area; clipping the children keeps that fill from painting
    // over them.
    cs.style |= WS_CLIPCHILDREN;
    return CPaneWnd::PreCreateWindow(cs);
}

// The children start with empty rectangles and get their places from RecalcLayout. A result of -1
// makes window creation fail.
int CSectorPaneWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CPaneWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    const CRect rcEmpty;
    const DWORD dwChild = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;
    if (!m_summary.Create(NULL, NULL, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, rcEmpty, this, SECTOR_SUMMARY_ID))
        return -1;
    if (!m_tab.Create(WS_CHILD | WS_VISIBLE, rcEmpty, this, SECTOR_TAB_ID))
        return -1;
    if (!m_idxInfoFI.Create(NULL, NULL, dwChild, rcEmpty, this, SECTOR_IDXINFO_FI_ID)
        || !m_idxInfo.Create(NULL, NULL, dwChild, rcEmpty, this, SECTOR_IDXINFO_ID)
        || !m_dynamic.Create(NULL, NULL, dwChild, rcEmpty, this, SECTOR_DYNAMIC_ID))
        return -1;
    // The grid's own result becomes the answer to WM_CREATE, so a -1 from it also ends the
    // creation.
    return m_grid.Create(this, rcEmpty, SECTOR_GRID_ID);
}

// Builds the content in dependent steps: data, rows, grid, saved sort, selection, layout. Without
// mode data it stops before the base class is called.
void CSectorPaneWnd::InitialUpdate()
{
    CSectorModeData* pData = GetSectorModeData();
    if (pData == NULL)
        return;
    // Kept for later, as SetupGrid puts the grid at row 0; the saved top row is set again once the
    // rows exist.
    const UINT nScreenStart = pData->GetScreenStart(0);
    // A call on a pane that is already ready keeps its group data and key pools and only rebuilds
    // what depends on them.
    if (!IsReady()) {
        InitInfoGroupData();
        m_basePool.Init(ZUL_KEYPOOL_NAME);
        m_memberPool.Init(ZUL_KEYPOOL_NAME);
    }
    StartAndBuild();
    BuildRows();
    SetupGrid();
    m_summary.Recalc();
    m_tab.FillTabs(pData->GetNationalIndex());
    m_tab.SetBKColor(GetColorSetOf(this) != NULL ? GetColorSetOf(this)->GetStyle() : 0,
        GetPaneColor(20, kDefaultBack));
    m_grid.SetupFixedColumns();
    m_grid.UpdateRowHeight();
    m_grid.SetTopRow(static_cast<int>(nScreenStart));
    m_dynamic.Init();
    if (pData->GetShowScatter() == 0)
        m_dynamic.Refresh(FALSE);
    m_tab.SetTabFont(pData->GetFont(0), FALSE);
    // Has to follow BuildRows, which sets the direction to 0 and would wipe out the saved one.
    s_nSortDirection = pData->GetSortType();
    m_nSortColumn = pData->GetSortColumn();
    if (s_nSortDirection != 0) {
        m_grid.SetSortColumn(m_nSortColumn);
        SortRows(m_nSortColumn);
        // Refreshes the grid's records, which were filled in list order before the sort.
        m_grid.UpdateAll(TRUE);
    }
    // Comes after the sort, because the row of the active symbol is settled only then.
    ApplyActiveSymbol();
    ConfigureIndexInfo();
    // OnSize skips the layout until the pane is ready, so the first one is run here by hand.
    RecalcLayoutToClient();
    m_grid.Invalidate();
    m_summary.Invalidate();
    Invalidate();
    m_tab.SetTabRotate(pData->GetChartRotate());
    CPaneWnd::InitialUpdate();
}

void CSectorPaneWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // A minimised or empty window keeps its last layout, and sizes that arrive before the data is
    // loaded are ignored.
    if (nType != SIZE_MINIMIZED && cx != 0 && cy != 0 && IsReady())
        RecalcLayout(cx, cy);
}

void CSectorPaneWnd::RecalcLayoutToClient()
{
    CRect rcClient;
    GetClientRect(rcClient);
    RecalcLayout(rcClient.Width(), rcClient.Height());
}

// Returns one and a half text heights, in whole pixels: a height of 15 gives 15 + 7 = 22. A hidden
// title gives 0, so the layout can subtract the result without a special case.
int CSectorPaneWnd::GetTitleHeight()
{
    CSectorModeData* pData = GetSectorModeData();
    if (pData == NULL || pData->GetShowTitle() == 0)
        return 0;
    CFont* pFont = pData->GetLargerFont(0);
    if (pFont == NULL)
        return 0;
    const int h = SectorFont::TextSize(NULL, pFont, "國").cy;
    return h + h / 2;
}

// Stacks title, grid, chart and tab strip from top to bottom. T is the title height, F the text
// height, G and Gmin the grid's full and minimum heights.
void CSectorPaneWnd::RecalcLayout(int cx, int cy)
{
    CSectorModeData* pData = GetSectorModeData();
    if (pData == NULL)
        return;
    const CRect rcEmpty;
    const int T = GetTitleHeight();
    const int F = SectorFont::Height(pData->GetFont(0));
    const int G = m_grid.GetFullHeight();
    const int Gmin = m_grid.GetMinHeight();
    // These three are hidden on each layout, and no branch below shows them again.
    for (CWnd* pHidden : {static_cast<CWnd*>(&m_idxInfoFI), static_cast<CWnd*>(&m_idxInfo),
             static_cast<CWnd*>(&m_dynamic)})
        pHidden->ShowWindow(SW_HIDE);
    // Small panes can make a size negative, for instance cy 20 with a title of 24; it is then cut
    // to 0.
    const auto place = [](CWnd& wnd, int x, int y, int w, int h, BOOL bShow) {
        wnd.MoveWindow(x, y, std::max(0, w), std::max(0, h), TRUE);
        wnd.ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    };
    const auto hide = [&rcEmpty](CWnd& wnd) {
        wnd.ShowWindow(SW_HIDE);
        wnd.MoveWindow(rcEmpty, FALSE);
    };
    // The strip takes its height off the bottom first: with cy 400 it sits at 382, and the rest is
    // laid out in 382. It needs the chart, and it is left out in borderless full screen.
    if (pData->GetShowChart() != 0 && pData->GetShowTab() != 0 && !IsBorderlessFullScreenOf(this)) {
        place(m_tab, 0, cy - SECTOR_TAB_HEIGHT, cx, SECTOR_TAB_HEIGHT, TRUE);
        cy -= SECTOR_TAB_HEIGHT;
    } else {
        m_tab.ShowWindow(SW_HIDE);
    }
    const BOOL bTable = pData->GetShowTable() != 0;
    const BOOL bChart = pData->GetShowChart() != 0;
    const int nLayout = pData->GetLayout();
    if (bTable && bChart) {
        // In layout 1 the grid takes the whole area and the summary shrinks to nothing.
        if (nLayout == 1) {
            place(m_grid, 0, T, cx, cy - T, TRUE);
            m_summary.MoveWindow(rcEmpty, FALSE);
        } else if (nLayout == 2) {
            // S is the y position where the chart starts. With T 24, G 300, F 12 and cy 600, S is
            // 348, which leaves the chart 252 and the grid 324.
            int S = G + 2 * T;
            // Without a usable grid height the chart starts at about two thirds: cy 600 gives 400.
            if (S <= 0)
                S = (cy / 6) * 4;
            // Keeps 12 text lines for the chart if the grid can spare them. In the same example
            // with cy 450 only 102 would be left, so S becomes 306 and the chart gets 144, as long
            // as Gmin plus the title is not more than 306.
            if (cy - S < 12 * F)
                S = std::max(cy - 12 * F, Gmin + T);
            // Six text lines or fewer are too little for the chart, so the grid then takes
            // everything below the title.
            if (cy - S > 6 * F) {
                place(m_grid, 0, T, cx, S - T, TRUE);
                place(m_summary, 0, S, cx, cy - S, TRUE);
            } else {
                place(m_grid, 0, T, cx, cy - T, TRUE);
                hide(m_summary);
                hide(m_tab);
            }
        }
    } else if (bChart) {
        // With the table off, layout 1 still shows the grid in place of the summary, while layout
        // 2 shows the summary alone.
        if (nLayout == 1) {
            place(m_grid, 0, T, cx, cy - T, TRUE);
            hide(m_summary);
        } else if (nLayout == 2) {
            place(m_summary, 0, T, cx, cy - T, TRUE);
            hide(m_grid);
        }
    } else if (bTable) {
        hide(m_summary);
        hide(m_tab);
        place(m_grid, 0, T, cx, cy - T, TRUE);
    }
    // Follows the placing above, so that columns and scroll bar are worked out for the grid's new
    // size.
    RebuildGridColumns();
    m_grid.LayoutScrollBar();
    m_grid.RecalcColumns();
}

void CSectorPaneWnd::RebuildGridColumns()
{
    m_grid.RemoveAllColumns();
    m_grid.BuildColumns();
}

void CSectorPaneWnd::DrawPane(CDC* pDC)
{
    CSectorModeData* pData = GetSectorModeData();
    CRect rcClient;
    GetClientRect(rcClient);
    // The background is filled even without mode data, so the pane does not keep stale pixels.
    pDC->FillSolidRect(rcClient, GetPaneColor(20, kDefaultBack));
    if (pData == NULL)
        return;
    // The first selection returns the font the device context came with. It is kept through the
    // change to the title font and put back at the end.
    CFont* pOld = pDC->SelectObject(pData->GetFont(0));
    if (pData->GetShowTitle() != 0) {
        pDC->SelectObject(pData->GetLargerFont(0));
        pDC->SetTextColor(GetPaneColor(21, kDefaultText));
        pDC->SetBkMode(TRANSPARENT);
        CRect rcTitle(rcClient.left + 2, rcClient.top, rcClient.right, GetTitleHeight());
        pDC->DrawText(m_strTitle, rcTitle, DT_SINGLELINE | DT_VCENTER);
    }
    if (pOld != NULL)
        pDC->SelectObject(pOld);
    m_tab.SelectTypeTab();
}

// Puts group and subgroup names before the base title. If the group has no name, the base title
// stands alone and the subgroup is not looked up.
CString CSectorPaneWnd::GetPaneTitle(BOOL bFull)
{
    const CString strMode = CPaneWnd::GetPaneTitle(bFull);
    CSectorModeData* pData = GetSectorModeData();
    if (pData == NULL)
        return strMode;
    const CString strGroup = m_groups.GetGroupName(pData->GetGroupIdx());
    if (strGroup.IsEmpty())
        return strMode;
    return strGroup + m_groups.GetSubgroupName(pData->GetGroupSubIdx()) + " " + strMode;
}

// Ignores the page rectangle and offsets; Print places the parts by their positions on screen.
void CSectorPaneWnd::PrintAt(CDC* pDC, int nScale, int, CRect, int, int)
{
    Print(pDC, nScale);
}

// Returns 0 if there is nothing to print to or from, otherwise 1. The pane's background is printed
// only along with the title, since DrawPane does both.
int CSectorPaneWnd::Print(CDC* pDC, int nScale)
{
    CSectorModeData* pData = GetSectorModeData();
    if (pDC == NULL || pData == NULL)
        return 0;
    if (pData->GetShowTitle() != 0)
        DrawPane(pDC);
    // Moves the viewport origin to the child's place in the pane, times the scale, so the child
    // can draw from its own 0,0. A child at y 24 with scale 3 starts at 72.
    const auto at = [this, pDC, nScale](CWnd& child, const auto& draw) {
        CRect rc;
        // GetWindowRect gives screen coordinates, which have to be turned into the pane's before
        // scaling.
        child.GetWindowRect(rc);
        ScreenToClient(rc);
        CPoint ptOld;
        ::OffsetViewportOrgEx(pDC->GetSafeHdc(), nScale * rc.left, nScale * rc.top, &ptOld);
        draw();
        // Without this the offset of one child would add to that of the next.
        pDC->SetViewportOrg(ptOld.x, ptOld.y);
    };
    // In layout 1 the summary is not printed, and the grid is printed even if the table is
    // switched off, as in RecalcLayout.
    if (pData->GetShowChart() != 0 && pData->GetLayout() == 1) {
        at(m_grid, [&] { m_grid.PrintControls(pDC, nScale); });
    } else {
        if (pData->GetShowTable() != 0)
            at(m_grid, [&] { m_grid.PrintControls(pDC, nScale); });
        if (pData->GetShowChart() != 0)
            at(m_summary, [&] { m_summary.DrawToDC(pDC); });
    }
    if (pData->GetShowTab() != 0 && pData->GetShowChart() != 0)
        at(m_tab, [&] { m_tab.Print(pDC, nScale); });
    return 1;
}

// Claims only the space character; other keys are left to the usual handling.
BOOL CSectorPaneWnd::WantKeyMessage(MSG* pMsg)
{
    return pMsg != NULL && pMsg->message == WM_CHAR && pMsg->wParam == VK_SPACE;
}

// The second half of RedrawChildren: does the repaint that was put off, once the caller no longer
// defers. The flag is cleared so that the next call does nothing.
void CSectorPaneWnd::RedrawIfDirty(BOOL bDefer)
{
    if (bDefer || !IsDirty())
        return;
    m_grid.Invalidate();
    m_summary.Invalidate();
    Invalidate();
    SetDirty(FALSE);
}

BOOL CSectorPaneWnd::PreTranslateMessage(MSG* pMsg)
{
    return CPaneWnd::PreTranslateMessage(pMsg);
}

BOOL CSectorPaneWnd::IsRedrawDeferred()
{
    return IsPageSplitterTracking();
}

void CSectorPaneWnd::SetPageModified(int nLevel)
{
    CPaneWnd::SetPageModified(nLevel);
}

// During splitter tracking it only marks the pane dirty, so a drag does not cause a repaint for
// each update.
void CSectorPaneWnd::RedrawChildren()
{
    if (IsRedrawDeferred()) {
        SetDirty(TRUE);
        return;
    }
    m_grid.Invalidate();
    m_summary.Invalidate();
}

BOOL CSectorPaneWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* pInfo = reinterpret_cast<const NMTABLECELL*>(lParam);
    // The sender's ID is tested before the cell fields are read, because other controls may send a
    // shorter structure that has only the header in common.
    if (pInfo != NULL && pInfo->hdr.idFrom == SECTOR_GRID_ID) {
        if (pInfo->hdr.code == TABLE_NOTIFY_HEADERCLICK) {
            OnHeaderClick(pInfo->nCol);
            // The sort moved the rows, so the selection has to be placed again.
            m_grid.RelocateSelection();
        } else if (pInfo->hdr.code == TABLE_NOTIFY_COLUMNDRAG) {
            m_nColumnResize = pInfo->nWidth;
            m_grid.SetResizing(m_nColumnResize);
        } else if (pInfo->hdr.code == TABLE_NOTIFY_CELLCLICK) {
            m_grid.SelectVisibleRow(pInfo->nRow);
        }
    }
    // Grid notifications are passed on to MFC as well, so handling them here does not stop the
    // normal routing.
    return CWnd::OnNotify(wParam, lParam, pResult);
}

void CSectorPaneWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    // Releases the capture only if this window holds it, so that a capture held by a child is left
    // alone.
    if (GetCapture() == this)
        ReleaseCapture();
    CWnd::OnLButtonUp(nFlags, point);
}

LRESULT CSectorPaneWnd::OnColorSetChange(WPARAM wParam, LPARAM lParam)
{
    if (!IsReady())
        return 0;
    Invalidate();
    m_grid.OnColorSetChange();
    m_grid.Invalidate();
    m_summary.Invalidate();
    // m_dynamic gets the message itself, while the grid, summary and tab strip are updated by
    // direct calls.
    m_dynamic.SendMessage(WM_COLORSET_CHANGED, wParam, lParam);
    CColorSet* pColors = GetColorSetOf(this);
    // The same fallback as in InitialUpdate: style 0 when the window has no colour set.
    m_tab.SetBKColor(pColors != NULL ? pColors->GetStyle() : 0, GetPaneColor(20, kDefaultBack));
    m_tab.Invalidate();
    return 0;
}

LRESULT CSectorPaneWnd::OnLoginNotify(WPARAM wParam, LPARAM lParam)
{
    CSectorModeData* pData = GetSectorModeData();
    // The code is read through lParam as a pointer to an int, so a zero lParam is turned away
    // first, as is any wParam other than 3.
    if (!IsReady() || pData == NULL || wParam != 3 || lParam == 0)
        return 0;
    const int nCode = *reinterpret_cast<const int*>(lParam);
    if (nCode == 27 || nCode == 28)
        m_grid.Invalidate();
    // Code 18 goes on to the two index windows, and only while index info is switched on; codes 27
    // and 28 just repaint the grid.
    if (nCode == 18 && pData->GetShowIdxInfo() != 0) {
        m_idxInfo.SendMessage(WM_ZUL_LOGINNOTIFY, wParam, lParam);
        m_idxInfoFI.SendMessage(WM_ZUL_LOGINNOTIFY, wParam, lParam);
    }
    return 0;
}

void CSectorPaneWnd::OnMainFrameCommand()
{
    // Posted rather than sent, so this handler returns before the main frame acts on the command.
    if (CMainFrame* pMain = GetMainFrameOf(this))
        pMain->PostMessage(WM_COMMAND, kMainFrameCommand, 0);
}

BOOL CSectorPaneWnd::IsInPrintPreview(CWnd* pWnd)
{
    CMainFrame* pMain = GetMainFrameOf(pWnd);
    // Without a main frame, or with an active page view of another class, the pointer is NULL and
    // the answer is FALSE.
    CmuView* pView = pMain != NULL ? dynamic_cast<CmuView*>(pMain->GetActivePageView()) : NULL;
    return pView != NULL && pView->IsPrintPreview();
}
