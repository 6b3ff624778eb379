/*
 * Runs a pane that shows trading signals either as a tabbed grid or, for mode type 2, as a
 * scrolling marquee, both fed by one data manager. The settings live in the pane's mode data.
 * ApplySettings pushes them into the manager, the tabs, the grid and the marquee, and then layout
 * places the children. Data notices, list changes and refreshes come in as window messages and end
 * in a grid reload, a marquee reset or a new layout. InitialUpdate has to run after the children
 * exist, since it wires the manager and the alert tables to them. The queue of changed lists is
 * guarded by a mutex and drained through posted messages.
 */
#include "panes/signal/SignalPaneWnd.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/ModalGuard.h"
#include "frame/MainFrame.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/StockKey.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "outside/muUI/MUTabCtrl.h"
#include "platform/kit/XTPCommandBars.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/PaneItem.h"
#include "panes/PaneSettingsDispatch.h"
#include "panes/PrintOriginShift.h"
#include "panes/signal/SignalModeData.h"
#include "quotedata/StockList.h"
#include "quotedata/StockMgr.h"

#include <algorithm>
#include <cstring>
#include <memory>

// The speed and font handlers work from a command's distance to the first id of its range, so the
// order of the ids inside those ranges matters as much as their limits.
IMPLEMENT_DYNCREATE(CSignalPaneWnd, CPaneWnd)

BEGIN_MESSAGE_MAP(CSignalPaneWnd, CPaneWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_WM_TIMER()
    ON_WM_ERASEBKGND()
    ON_WM_CHAR()
    ON_MESSAGE(WM_MU_REFRESH, OnRefresh)
    ON_COMMAND(SIGNAL_SETTINGS_COMMAND, OnSettings)
    ON_CONTROL(MUUI_TCN_SELCHANGE, SIGNAL_TAB_ID, OnTabSelChange)
    ON_CONTROL(MUUI_TCN_ROTATE, SIGNAL_TAB_ID, OnTabRotate)
    ON_MESSAGE(WM_SIGNAL_REDRAW, OnRedrawSignals)
    ON_MESSAGE(WM_SIGNAL_LIST_CHANGED, OnChangedList)
    ON_MESSAGE(WM_ZUL_QUOTEDATA, OnZNDataNotify)
    ON_WM_CONTEXTMENU()
    ON_COMMAND_RANGE(SIGNAL_FONT_FIRST, SIGNAL_FONT_LAST, OnFontCommand)
    ON_COMMAND_RANGE(SIGNAL_SPEED_FIRST, SIGNAL_SPEED_LAST, OnSpeedCommand)
    ON_UPDATE_COMMAND_UI_RANGE(SIGNAL_SPEED_FIRST, SIGNAL_SPEED_LAST, OnUpdateSpeedCommand)
    ON_COMMAND(SIGNAL_DEFAULT_WIDTHS, OnDefaultWidths)
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_COMMAND(SIGNAL_TOP_ID, OnTop)
    ON_MESSAGE(WM_ZUL_LOGINNOTIFY, OnLoginNotify)
    ON_MESSAGE(WM_PANE_LIST, OnSymbolListChange)
    ON_MESSAGE(WM_PAGE_COLORSET, OnColorSetChange)
    ON_COMMAND(SIGNAL_ADD_TO_LIST, OnAddToList)
    ON_COMMAND(SIGNAL_EDIT_LISTS, OnEditLists)
    ON_COMMAND_RANGE(SIGNAL_ARROW_LEFT, SIGNAL_ARROW_RIGHT, OnColumnScroll)
END_MESSAGE_MAP()

namespace {

const int kTabHeight = 18;
// One width serves the scroll bar, the top button and the column arrows, and RecalcLayout takes
// the same amount off the grid, so the side controls fill the strip that is left free.
const int kSideWidth = 16;
// The top button's picture: image 9 of bitmap 57, 16 by 16, grey transparent.
const UINT kTopBitmap = 57;
const int kTopImage = 9;
const UINT kTopTip = 47332;
const UINT kLeftTip = 40033;
const UINT kRightTip = 40032;
const UINT kAddToListText = 40031;
// The login server's notice that the alert lists changed (kind at byte 72).
const int kAlertsChangedCommand = 25;
// The main window's link that opens a symbol's own page.
const int kSymbolPageLink = 51;
// Symbol-menu commands after which the marquee stays held.
const UINT kHoldingCommands[] = {SIGNAL_ADD_TO_LIST, 6729, 6730};

} // namespace

CSignalPaneWnd::CSignalPaneWnd() = default;

CSignalPaneWnd::~CSignalPaneWnd()
{
    // Gives back the reference CreateAlertSymbolList took.
    ReleaseAlertList();
}

CSignalModeData* CSignalPaneWnd::GetSignalModeData()
{
    // The result is NULL when the pane holds no data or data of another class, so callers test it
    // before use.
    return dynamic_cast<CSignalModeData*>(GetModeData(CSignalModeData::MODE));
}

// Children are created with empty rectangles and get their places later from RecalcLayout. A child
// that can't be created fails the whole window with -1; the tooltips are the exception.
int CSignalPaneWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CPaneWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    const CRect rcEmpty(0, 0, 0, 0);
    if (!m_grid.Create(this, rcEmpty, SIGNAL_GRID_ID))
        return -1;
    m_grid.SetDataManager(&m_manager);
    if (!m_marquee.Create(this, SIGNAL_MARQUEE_ID))
        return -1;
    m_marquee.SetDataManager(&m_manager);
    // The marquee stands still until ShowModeWindows finds type 2 and lets it run.
    m_marquee.SuspendScrolling(TRUE);
    if (!m_tabs.Create(WS_CHILD | WS_VISIBLE, rcEmpty, this, SIGNAL_TAB_ID))
        return -1;
    CColorSet* pColors = GetColorSetOf(this);
    if (!m_scroll.Create(NULL, NULL, WS_CHILD | SBS_VERT, rcEmpty, this, SIGNAL_SCROLL_ID, 0,
            pColors != NULL ? pColors->GetStyle() : 0))
        return -1;
    if (!m_top.Create("", WS_CHILD | BS_CENTER, rcEmpty, this, SIGNAL_TOP_ID))
        return -1;
    m_top.SetBitmap(kTopBitmap, 16, 16, kTopImage, RGB(0xC0, 0xC0, 0xC0));
    m_top.SetStyle(MUUI_ICONBUTTON_FLAT, TRUE);
    if (!m_left.Create(rcEmpty, this, SIGNAL_ARROW_LEFT) || !m_right.Create(rcEmpty, this, SIGNAL_ARROW_RIGHT))
        return -1;
    // Tooltips are optional: without them the pane still opens, and PreTranslateMessage checks for
    // their window before relaying.
    if (m_tips.Create(this)) {
        m_tips.AddTool(&m_top, kTopTip);
        m_tips.AddTool(&m_left, kLeftTip);
        m_tips.AddTool(&m_right, kRightTip);
    }
    // The grid reports its own scrolling through this callback, so the pane's bar follows whether
    // the move came from the bar, the wheel or the top button.
    m_grid.SetScrolledHandler([this] { UpdateScrollBar(); });
    m_tabs.SetBKColor(pColors != NULL ? pColors->GetStyle() : 0, GetPaneColor(20, RGB(0, 0, 0)));
    return 0;
}

// Runs at the start and again from SetPaneActive after a reload was put off, so its steps must
// bear repeating. The settings are validated and the alert IDs normalized first, because the
// symbol list, the tabs and the manager are built from them.
void CSignalPaneWnd::InitialUpdate()
{
    CPaneWnd::InitialUpdate();
    CSignalModeData* pData = GetSignalModeData();
    if (pData == NULL)
        return;
    pData->Validate();
    pData->NormalizeAlertIDs();
    // The pane keeps a shared reference to the adapter as well as handing it to the manager; a
    // second run replaces the earlier adapter.
    m_pEvents = std::make_shared<CSigalUIEventAdapter>(this);
    m_manager.SetEventAdapter(m_pEvents);
    CreateAlertSymbolList();
    ApplySettings();
    m_alertTables.Load(g_pStockMgr != NULL ? g_pStockMgr->GetSymbolListMgr() : NULL);
    m_grid.SetAlertTables(&m_alertTables);
    m_grid.InitialLoad();
}

// Carries the mode data over to the children. The manager and the grid get the data before the
// tabs are rebuilt and tab 0 is loaded, and ShowModeWindows comes near the end so that the chosen
// view appears with its layout done.
void CSignalPaneWnd::ApplySettings()
{
    CSignalModeData* pData = GetSignalModeData();
    if (pData == NULL)
        return;
    m_manager.ApplyModeData(pData);
    m_grid.SetSettings(pData);
    m_tabs.Rebuild(this, pData->GetAlertID()->GetSize());
    m_tabs.SetTabFont(pData->GetFont(0), FALSE);
    m_tabs.SetTabRotate(pData->GetRotate());
    // The old timer goes first, so turning rotation off or leaving type 1 really stops it, and a
    // new cycle time starts afresh.
    KillTimer(SIGNAL_ROTATE_TIMER);
    // The cycle time is in seconds with a floor of one: 5 gives 5000 ms, while 0 gives 1000 ms
    // instead of a timer that fires without pause.
    if (pData->GetType() == 1 && pData->GetRotate())
        SetTimer(SIGNAL_ROTATE_TIMER, static_cast<UINT>(std::max(pData->GetCycleTime(), 1) * 1000), NULL);
    CRect rc;
    GetClientRect(&rc);
    m_grid.OnTabChanged(0);
    m_marquee.ApplySpeed(pData->GetSpeed());
    // Layout comes before the start column, because ApplyStartColumn asks the grid whether its
    // columns overflow and the answer should be for the new size.
    RecalcLayout(rc.Width(), rc.Height());
    ApplyStartColumn();
    UpdateColumnArrows();
    ShowModeWindows();
    Invalidate(FALSE);
}

// Swaps between the two views. Type 2 shows the marquee and hides the grid and tabs; other types
// show the grid, while the tabs are left to RecalcLayout, which knows whether they are wanted.
void CSignalPaneWnd::ShowModeWindows()
{
    CSignalModeData* pData = GetSignalModeData();
    if (pData == NULL || m_marquee.GetSafeHwnd() == NULL)
        return;
    if (pData->GetType() != 2) {
        m_marquee.ShowWindow(SW_HIDE);
        m_marquee.SuspendScrolling(TRUE);
        m_grid.ShowWindow(SW_SHOW);
        return;
    }
    // The run state is set on the first switch to the marquee and not again, so later calls don't
    // override a state it has taken since.
    if (!m_marquee.IsStarted()) {
        m_marquee.SetStarted(TRUE);
        m_marquee.SetRunState(1);
    }
    m_grid.ShowWindow(SW_HIDE);
    m_tabs.ShowWindow(SW_HIDE);
    // The marquee is reset before it is shown, so it starts from current data and not from what it
    // held when it was hidden.
    m_marquee.ResetAll();
    m_marquee.ShowWindow(SW_SHOW);
    m_marquee.SuspendScrolling(FALSE);
}

// Scrolling stops while the view is hidden and resumes with it. Other types are left out because
// their marquee is already suspended and must not be woken here.
void CSignalPaneWnd::OnShowView(BOOL bShow)
{
    CSignalModeData* pData = GetSignalModeData();
    if (pData != NULL && pData->GetType() == 2)
        m_marquee.SuspendScrolling(!bShow);
}

// Places the children for a client area of cx by cy. With the marquee it takes the whole area;
// otherwise the title is on top, the grid in the middle and the tabs at the bottom.
void CSignalPaneWnd::RecalcLayout(int cx, int cy)
{
    CSignalModeData* pData = GetSignalModeData();
    if (pData == NULL || m_grid.GetSafeHwnd() == NULL)
        return;
    if (pData->GetType() == 2) {
        m_marquee.MoveWindow(0, 0, cx, cy);
        LayoutSideControls(cx);
        return;
    }
    const int t = GetTitleHeight();
    // A tab strip needs the setting, at least two tabs and a window that isn't borderless full
    // screen.
    const BOOL bTabs = pData->GetShowTab() && m_tabs.GetTabCount() >= 2 && !IsBorderlessFullScreenOf(this);
    // With cy 200, a title of 24 and tabs shown, the grid gets 200 - 18 - 24 = 158. The floor of 0
    // covers a pane lower than its title and tabs.
    const int nGridHeight = std::max((bTabs ? cy - kTabHeight : cy) - t, 0);
    // The grid gets the full width first, because whether its columns overflow has to be asked at
    // that width. If anything overflows it is narrowed, for example from 300 to 284.
    m_grid.MoveWindow(0, t, cx, nGridHeight);
    // Room at the right for the scroll bar or the column buttons once either is needed.
    if (m_grid.RowsOverflow() || m_grid.ColumnsOverflow())
        m_grid.MoveWindow(0, t, std::max(cx - kSideWidth, 0), nGridHeight);
    if (bTabs)
        m_tabs.MoveWindow(0, cy - kTabHeight, cx, kTabHeight);
    else
        m_tabs.MoveWindow(0, 0, 0, 0);
    m_tabs.ShowWindow(bTabs ? SW_SHOW : SW_HIDE);
    LayoutSideControls(cx);
}

void CSignalPaneWnd::RelayoutClient()
{
    CRect rc;
    GetClientRect(&rc);
    RecalcLayout(rc.Width(), rc.Height());
}

// Fills the strip at the right of the grid from the top: column arrows, top button, scroll bar. It
// reads the grid's window rectangle, so the grid must have been moved before this is called.
void CSignalPaneWnd::LayoutSideControls(int cx)
{
    CSignalModeData* pData = GetSignalModeData();
    if (m_scroll.GetSafeHwnd() == NULL || m_top.GetSafeHwnd() == NULL || m_left.GetSafeHwnd() == NULL)
        return;
    auto hide = [](CWnd& wnd) {
        wnd.ShowWindow(SW_HIDE);
        wnd.MoveWindow(0, 0, 0, 0);
    };
    if (pData == NULL || pData->GetType() == 2) {
        for (CWnd* pWnd : {static_cast<CWnd*>(&m_left), static_cast<CWnd*>(&m_right), static_cast<CWnd*>(&m_top),
                 static_cast<CWnd*>(&m_scroll)})
            hide(*pWnd);
        return;
    }
    CRect rcGrid;
    m_grid.GetWindowRect(&rcGrid);
    ScreenToClient(&rcGrid);
    // The header height h is the unit for the strip. With h 21 and overflowing columns the arrows
    // take 10 and 11, the top button starts at 21 and the scroll bar at 42; in a grid 200 high the
    // bar is then 158 high.
    const int h = m_grid.GetHeaderHeight();
    const int x = cx - kSideWidth;
    // Height already taken by the arrows. It stays 0 when they are hidden, which moves the top
    // button up into their place.
    int a = 0;
    if (m_grid.ColumnsOverflow()) {
        m_left.MoveWindow(x, rcGrid.top, kSideWidth, h / 2);
        m_right.MoveWindow(x, rcGrid.top + h / 2, kSideWidth, h - h / 2);
        m_left.ShowWindow(SW_SHOW);
        m_right.ShowWindow(SW_SHOW);
        a = h;
    } else {
        hide(m_left);
        hide(m_right);
    }
    // The arrows depend on the columns and are settled above; this concerns just the row controls,
    // which also give way in borderless full screen.
    if (!m_grid.RowsOverflow() || IsBorderlessFullScreenOf(this)) {
        hide(m_top);
        hide(m_scroll);
        return;
    }
    m_top.MoveWindow(x, rcGrid.top + a, kSideWidth, h);
    m_scroll.MoveWindow(x, rcGrid.top + h + a, kSideWidth, std::max(rcGrid.Height() - h - a, 0));
    m_top.ShowWindow(SW_SHOW);
    m_scroll.ShowWindow(SW_SHOW);
    UpdateScrollBar();
}

void CSignalPaneWnd::UpdateScrollBar()
{
    if (m_scroll.GetSafeHwnd() == NULL)
        return;
    SCROLLINFO info = m_grid.GetScrollState();
    m_scroll.SetScrollInfo(&info, TRUE);
}

// Turns the bar's requests into the grid's row scroll codes, 7 and 8 for a line up and down, 5 and
// 6 for a page, 9 for a thumb position. The bar isn't moved here; the grid's scrolled handler does
// that.
void CSignalPaneWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    if (!m_grid.RowsOverflow())
        return;
    switch (nSBCode) {
    case SB_LINEUP:
        m_grid.ScrollRows(7);
        break;
    case SB_LINEDOWN:
        m_grid.ScrollRows(8);
        break;
    case SB_PAGEUP:
        m_grid.ScrollRows(5);
        break;
    case SB_PAGEDOWN:
        m_grid.ScrollRows(6);
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        m_grid.ScrollRows(9, static_cast<int>(nPos));
        break;
    default:
        // Other codes, such as the end of a drag, put the bar back to the grid's actual state.
        UpdateScrollBar();
        break;
    }
}

BOOL CSignalPaneWnd::OnMouseWheel(UINT, short zDelta, CPoint)
{
    // Integer division drops movements under one notch: a delta of 60 gives 0 and does nothing. A
    // larger one scrolls a single page whatever its size, so 240 moves as far as 120.
    if (m_grid.RowsOverflow() && zDelta / 120 != 0)
        m_grid.ScrollRows(zDelta > 0 ? 5 : 6);
    return TRUE;
}

void CSignalPaneWnd::OnTop()
{
    m_grid.ScrollRows(11);
}

// Sizes that arrive while the pane is minimized, empty or not ready are ignored, since the
// children have no useful layout then.
void CSignalPaneWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0 || !IsReady() || GetSignalModeData() == NULL)
        return;
    RecalcLayout(cx, cy);
    // Once the columns fit, the layout mode is set again and the start column goes back to the
    // tab's default. While they overflow, the user's scroll position is left alone.
    if (!m_grid.ColumnsOverflow()) {
        m_grid.SetLayoutMode(1);
        ApplyStartColumn();
    }
    UpdateColumnArrows();
}

void CSignalPaneWnd::OnDestroy()
{
    KillTimer(SIGNAL_ROTATE_TIMER);
    m_manager.Detach();
    CPaneWnd::OnDestroy();
}

// Ignores an index outside the tabs. The change handler is called directly, so the grid is brought
// up to date even when the tab was already the current one.
void CSignalPaneWnd::SelectTab(int nTab)
{
    if (nTab < 0 || nTab >= m_tabs.GetTabCount())
        return;
    if (m_tabs.GetCurSel() != nTab)
        m_tabs.SetCurSel(nTab, FALSE);
    OnTabSelChange();
}

void CSignalPaneWnd::RotateTab()
{
    const int nCount = m_tabs.GetTabCount();
    if (nCount < 2)
        return;
    int nNext = m_tabs.GetCurSel() + 1;
    // Rotation wraps to tab 1 and not to 0. With four tabs the sequence from the first is 0, 1, 2,
    // 3, 1, 2, 3.
    if (nNext >= nCount)
        nNext = 1;
    SelectTab(nNext);
}

void CSignalPaneWnd::OnTimer(UINT_PTR nIDEvent)
{
    // A tick that comes during a pause is dropped; the timer itself runs on, so rotation resumes
    // with the first tick after the pause.
    if (nIDEvent == SIGNAL_ROTATE_TIMER && !IsTimerPaused())
        RotateTab();
}

BOOL CSignalPaneWnd::OnEraseBkgnd(CDC*)
{
    // DrawPane fills the background itself, so erasing here as well would only add flicker.
    return TRUE;
}

// Unlike rotation, the keys also reach tab 0. Adding nCount before the modulo keeps the step back
// from going negative: from tab 0 of four, (0 + 4 - 1) % 4 is 3.
void CSignalPaneWnd::OnChar(UINT nChar, UINT, UINT)
{
    const int nCount = m_tabs.GetTabCount();
    if (nCount < 2)
        return;
    // Backspace steps back a tab, space forward, both wrapping.
    if (nChar == VK_BACK)
        SelectTab((m_tabs.GetCurSel() + nCount - 1) % nCount);
    else if (nChar == ' ')
        SelectTab((m_tabs.GetCurSel() + 1) % nCount);
}

// Names the same two characters OnChar handles; a key added there has to be added here too.
BOOL CSignalPaneWnd::WantKeyMessage(MSG* pMsg)
{
    return pMsg != NULL && pMsg->message == WM_CHAR && (pMsg->wParam == VK_BACK || pMsg->wParam == ' ');
}

// The grid switches first, because the steps after it read its shown tab: the start column is kept
// per tab, and the title may appear or vanish with the tab, which changes the grid's height.
void CSignalPaneWnd::OnTabSelChange()
{
    m_grid.OnTabChanged(m_tabs.GetCurSel());
    m_grid.SetLayoutMode(1);
    ApplyStartColumn();
    RelayoutClient();
    UpdateColumnArrows();
    Invalidate(FALSE);
}

// The tab control holds the new rotate state and this copies it into the mode data. The timer is
// then restarted from the stored cycle time, or left off.
void CSignalPaneWnd::OnTabRotate()
{
    CSignalModeData* pData = GetSignalModeData();
    if (pData == NULL)
        return;
    pData->SetRotate(m_tabs.GetTabRotate());
    KillTimer(SIGNAL_ROTATE_TIMER);
    if (pData->GetRotate())
        SetTimer(SIGNAL_ROTATE_TIMER, static_cast<UINT>(std::max(pData->GetCycleTime(), 1) * 1000), NULL);
}

// Notes a changed list and posts one message for it, so the reload happens in the window's own
// message loop and not in the caller. Without a window the ID just stays queued.
void CSignalPaneWnd::QueueChangedList(const CString& strAlertID)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_pending.push_back(strAlertID);
    }
    if (::IsWindow(GetSafeHwnd()))
        ::PostMessage(GetSafeHwnd(), WM_SIGNAL_LIST_CHANGED, 0, 0);
}

LRESULT CSignalPaneWnd::OnRedrawSignals(WPARAM, LPARAM)
{
    Invalidate(FALSE);
    m_grid.Invalidate(FALSE);
    m_marquee.Invalidate(FALSE);
    return 0;
}

LRESULT CSignalPaneWnd::OnZNDataNotify(WPARAM wParam, LPARAM lParam)
{
    if (!IsReady())
        return 0;
    if (static_cast<int>(wParam) == ZNS_ExchChange) {
        // A symbol table was rebuilt: a hidden pane redoes this when it is shown again.
        if (!IsWindowVisible()) {
            m_bReloadPending = TRUE;
            return 0;
        }
        ReloadAll();
        return 0;
    }
    const auto* pMessage = reinterpret_cast<const ZNMsgData*>(lParam);
    // An alert notice matters here when it carries signal data and the pane has its alert list;
    // anything else is ignored.
    if (static_cast<int>(wParam) != ZNS_ExchAlert || pMessage == NULL || pMessage->m_nKind != ZN_MSGDATA_SIGNAL
        || m_pAlertList == NULL)
        return 0;
    // Rows went in at the top: a scrolled view keeps showing the same signals.
    if (m_manager.IsRowInserted()) {
        // The flag is cleared so that the next notice doesn't anchor the view again for the same
        // rows. The new layout follows because added rows may call for a scroll bar.
        m_manager.SetRowInserted(FALSE);
        m_grid.AnchorAfterInsert();
        RelayoutClient();
    }
    return 0;
}

void CSignalPaneWnd::ReloadAll()
{
    CSignalModeData* pData = GetSignalModeData();
    if (pData == NULL)
        return;
    RebuildTabs(TRUE);
    RelayoutClient();
    ShowModeWindows();
    Invalidate(FALSE);
    m_manager.ApplyModeData(pData);
}

LRESULT CSignalPaneWnd::OnLoginNotify(WPARAM wParam, LPARAM lParam)
{
    CSignalModeData* pData = GetSignalModeData();
    if (!IsReady() || pData == NULL || wParam != MUS_NOTIFY_COMMAND || lParam == 0)
        return 0;
    int nCommand = 0;
    // lParam points to a raw message, so the code is copied out byte by byte, which avoids relying
    // on the alignment of that address.
    memcpy(&nCommand, reinterpret_cast<const BYTE*>(lParam) + MUS_NOTIFY_CMD_CODE_OFFSET, sizeof(nCommand));
    if (nCommand != kAlertsChangedCommand)
        return 0;
    m_grid.Reload();
    m_marquee.ResetAll();
    m_manager.ApplyModeData(pData);
    return 0;
}

// Takes over a symbol list chosen elsewhere, with wParam pointing to its ID. The pane must be set
// to follow symbol lists, and an ID of type 3 is passed over.
LRESULT CSignalPaneWnd::OnSymbolListChange(WPARAM wParam, LPARAM)
{
    CSignalModeData* pData = GetSignalModeData();
    auto* pID = reinterpret_cast<CListID*>(wParam);
    if (pData == NULL || !pData->GetSymbolList() || pID == NULL || pID->GetType() == 3)
        return 0;
    // Choosing the list already in use ends here, without a reload and without marking the page as
    // modified.
    if (*pID == *pData->GetListID(1))
        return 0;
    pData->SetListID(*pID);
    pData->BindWatchListID();
    RebuildTabs(TRUE);
    RelayoutClient();
    ShowModeWindows();
    Invalidate(FALSE);
    SetPageModified(1);
    m_manager.ApplyModeData(pData);
    return 0;
}

LRESULT CSignalPaneWnd::OnColorSetChange(WPARAM, LPARAM)
{
    if (!IsReady())
        return 0;
    CColorSet* pColors = GetColorSetOf(this);
    const int nStyle = pColors != NULL ? pColors->GetStyle() : 0;
    Invalidate(FALSE);
    m_grid.Invalidate(FALSE);
    m_marquee.Invalidate(FALSE);
    m_scroll.ColorSetChange(nStyle);
    if (m_tabs.GetSafeHwnd() != NULL) {
        m_tabs.SetBKColor(nStyle, GetPaneColor(20, RGB(0, 0, 0)));
        m_tabs.Invalidate(FALSE);
    }
    m_left.Invalidate(FALSE);
    m_right.Invalidate(FALSE);
    return 0;
}

// TRUE holds the marquee and nothing is redrawn; FALSE releases it and repaints it.
void CSignalPaneWnd::RedrawIfDirty(BOOL bForce)
{
    m_marquee.SetHold(bForce);
    if (!bForce)
        m_marquee.Invalidate(FALSE);
}

void CSignalPaneWnd::SetPaneActive(BOOL bActive)
{
    CPaneWnd::SetPaneActive(bActive);
    // Catches up on the reload OnZNDataNotify put off while the pane was hidden. One flag stands
    // for any number of notices, so several table rebuilds cost one InitialUpdate.
    if (bActive && m_bReloadPending) {
        m_bReloadPending = FALSE;
        InitialUpdate();
        return;
    }
    if (!bActive) {
        // Clearing the queue makes the messages already posted for it harmless: OnChangedList
        // finds it empty and returns without reloading.
        std::lock_guard<std::mutex> lock(m_lock);
        m_pending.clear();
    }
    m_manager.SetActive(bActive);
    Invalidate(FALSE);
    m_grid.Invalidate(FALSE);
    m_marquee.Invalidate(FALSE);
}

BOOL CSignalPaneWnd::PreTranslateMessage(MSG* pMsg)
{
    // The tooltip control must see mouse messages meant for the buttons, which are child windows,
    // so they are relayed before dispatch. The message still goes on to the base class.
    if (m_tips.GetSafeHwnd() != NULL && pMsg != NULL && pMsg->message >= WM_MOUSEFIRST
        && pMsg->message <= WM_MOUSELAST)
        m_tips.RelayEvent(pMsg);
    return CPaneWnd::PreTranslateMessage(pMsg);
}

CString CSignalPaneWnd::GetAlertIDText()
{
    std::vector<CString> ids;
    if (CSignalModeData* pData = GetSignalModeData())
        for (int i = 0; i < pData->GetAlertID()->GetSize(); ++i)
            ids.push_back((*pData->GetAlertID())[i]);
    return JoinSignalAlertIDs(ids);
}

void CSignalPaneWnd::ReleaseAlertList()
{
    if (m_pAlertList != NULL)
        m_pAlertList->Release();
    // Nulling the pointer lets a second call pass without releasing the list twice.
    m_pAlertList = NULL;
}

// Replaces the list built from the joined alert IDs. The old one is released first, so if creation
// fails the pointer stays NULL, and OnRefresh and the alert notices then do nothing.
void CSignalPaneWnd::CreateAlertSymbolList()
{
    ReleaseAlertList();
    CListID id;
    id.SetData(5, GetAlertIDText(), 0);
    CStockList* pList = NULL;
    if (g_pStockMgr == NULL || !g_pStockMgr->CreateStockList(&id, &pList, 1) || pList == NULL)
        return;
    m_pAlertList = pList;
    m_pAlertList->BuildTable();
}

void CSignalPaneWnd::RebuildTabs(BOOL bReload)
{
    CSignalModeData* pData = GetSignalModeData();
    if (pData == NULL)
        return;
    CreateAlertSymbolList();
    // The selection is read before the rebuild and restored if that tab still exists. With tab 3
    // selected and three tabs left, 3 is out of range and the rebuilt control keeps its own
    // selection.
    const int nSelected = m_tabs.GetCurSel();
    m_tabs.Rebuild(this, pData->GetAlertID()->GetSize());
    if (nSelected > 0 && nSelected < m_tabs.GetTabCount())
        m_tabs.SetCurSel(nSelected, FALSE);
    m_tabs.UpdateWindow();
    // A control with nothing selected reports a negative index; the grid gets tab 0 then.
    m_grid.OnTabChanged(std::max(m_tabs.GetCurSel(), 0));
    if (bReload) {
        m_grid.Reload();
        m_marquee.ResetAll();
    }
}

void CSignalPaneWnd::SetStartColumn(int nColumn)
{
    CSignalModeData* pData = GetSignalModeData();
    const int nTab = m_grid.GetShownTab();
    if (pData == NULL || nTab < 0)
        return;
    // Start columns are stored by tab, and gaps are filled with 2. With one entry and tab 3 shown,
    // three entries are added before the fourth is overwritten.
    while (pData->GetStartColumns()->GetSize() <= nTab)
        pData->GetStartColumns()->Add(2);
    (*pData->GetStartColumns())[nTab] = static_cast<UINT>(nColumn);
}

// While columns overflow, the tab's stored start column is used, and a tab without one keeps its
// position. When they fit, the default is applied and also stored, replacing an earlier scroll
// position.
void CSignalPaneWnd::ApplyStartColumn()
{
    CSignalModeData* pData = GetSignalModeData();
    if (pData == NULL)
        return;
    const int nTab = m_grid.GetShownTab();
    if (m_grid.ColumnsOverflow()) {
        if (nTab >= 0 && nTab < pData->GetStartColumns()->GetSize())
            m_grid.ScrollToColumn(static_cast<int>((*pData->GetStartColumns())[nTab]));
        return;
    }
    const std::vector<UINT> defaults = pData->GetDefaultStartColumns();
    if (defaults.empty())
        return;
    // A tab beyond the defaults falls back on the first entry, so tab 5 with three defaults uses
    // entry 0.
    const size_t nEntry = nTab > 0 && static_cast<size_t>(nTab) < defaults.size() ? static_cast<size_t>(nTab) : 0;
    m_grid.ScrollToColumn(static_cast<int>(defaults[nEntry]));
    SetStartColumn(static_cast<int>(defaults[nEntry]));
}

// Enables an arrow when there is something to reach on its side. Every change of start column, tab
// or width that should show on the arrows needs this call after it.
void CSignalPaneWnd::UpdateColumnArrows()
{
    CSignalModeData* pData = GetSignalModeData();
    if (m_left.GetSafeHwnd() == NULL || pData == NULL)
        return;
    if (pData->GetType() == 2) {
        for (CSignalArrowButton* pButton : {&m_left, &m_right}) {
            pButton->ShowWindow(SW_HIDE);
            pButton->MoveWindow(0, 0, 0, 0);
        }
        return;
    }
    const int nCount = m_grid.GetColumnCount();
    const int f = m_grid.GetFixedColumnCount();
    const int c = m_grid.GetFirstScrolledColumn();
    CRect rcClient;
    m_grid.GetClientRect(&rcClient);
    const int W = rcClient.Width();
    const CTableColumn* pFirst = m_grid.GetColumn(c);
    const CTableColumn* pLastFixed = f > 0 ? m_grid.GetColumn(f - 1) : NULL;
    const int R = pLastFixed != NULL ? pLastFixed->rect.right : 0;
    int S = 0;
    // S sums the shown columns after the first scrolled one.
    for (int nCol = c + 1; nCol < nCount && nCol < SIGNAL_GRID_FIELDS; ++nCol)
        if (const CTableColumn* pColumn = m_grid.GetColumn(nCol); pColumn != NULL && pColumn->bShown)
            S += pColumn->nWidth;
    // If the first scrolled column ends at 180 and the rest add 130, a grid 284 wide is short of
    // 310 and the right arrow is enabled; at 320 it is not. The last column has nothing after it,
    // so the arrow stays off there.
    const BOOL bRight = pFirst != NULL && W < pFirst->rect.right + S && c + 1 < nCount;
    BOOL bLeft = FALSE;
    for (int nCol = f; nCol < c; ++nCol)
        if (const CTableColumn* pColumn = m_grid.GetColumn(nCol); pColumn != NULL && pColumn->bShown)
            bLeft = TRUE;
    // Also enables the left arrow when the first scrolled column is partly under the fixed ones
    // but would fit beside them. With R 100, width 80 and right edge 150, it starts at 70, and 100
    // + 80 is within 284.
    if (pFirst != NULL && pFirst->rect.right - pFirst->nWidth < R && R + pFirst->nWidth < W)
        bLeft = TRUE;
    m_left.EnableWindow(bLeft);
    m_right.EnableWindow(bRight);
    m_left.Invalidate(FALSE);
    m_right.Invalidate(FALSE);
}

void CSignalPaneWnd::OnColumnScroll(UINT nID)
{
    if (GetSignalModeData() == NULL || !m_grid.ColumnsOverflow())
        return;
    if (nID == SIGNAL_ARROW_RIGHT) {
        // One shown column on, where a page to the right could leave a wide column cut for good.
        for (int nCol = m_grid.GetFirstScrolledColumn() + 1; nCol < m_grid.GetColumnCount(); ++nCol) {
            const CTableColumn* pColumn = m_grid.GetColumn(nCol);
            if (pColumn != NULL && pColumn->bShown) {
                m_grid.ScrollToColumn(nCol);
                break;
            }
        }
    } else {
        // Hidden columns take no step: back until a shown one or the fixed columns.
        while (m_grid.ScrollColumns(TABLE_SCROLL_LEFT)) {
            const CTableColumn* pColumn = m_grid.GetColumn(m_grid.GetFirstScrolledColumn());
            if (pColumn == NULL || pColumn->bShown || m_grid.GetFirstScrolledColumn() <= m_grid.GetFixedColumnCount())
                break;
        }
    }
    // The position the grid really reached is stored for the shown tab, so ApplyStartColumn can
    // bring it back later.
    SetStartColumn(m_grid.GetFirstScrolledColumn());
    UpdateColumnArrows();
    SetPageModified(2);
    Invalidate(FALSE);
    m_grid.Invalidate(FALSE);
}

void CSignalPaneWnd::ShowSymbolMenu(const CString& strSymbol, CPoint point)
{
    CMainFrame* pMain = GetMainFrameOf(this);
    CStockKey* pKey = NULL;
    if (pMain == NULL || g_pStockMgr == NULL || strSymbol.IsEmpty()
        || !g_pStockMgr->CreateStockKey(strSymbol, &pKey, 0) || pKey == NULL)
        return;
    // The key and the menu are owned here and are freed on each way out; the menu and SelectStock
    // just borrow the key.
    std::unique_ptr<CStockKey> key(pKey);
    std::unique_ptr<CMenu> pMenu(pMain->CreateSymbolPopupMenu(pKey));
    if (pMenu != NULL) {
        CString text;
        text.LoadString(kAddToListText);
        pMenu->AppendMenu(MF_STRING, SIGNAL_ADD_TO_LIST, text);
        SelectStock(pKey, NULL, 0, CString());
    }
    // Set before the menu opens, because OnAddToList takes its symbol from this member and not
    // from a parameter.
    m_strMenuSymbol = strSymbol;
    // The earlier hold state is kept, so a marquee that was already held isn't set running when
    // the menu closes.
    const BOOL bHold = m_marquee.SetHold(TRUE);
    if (pMenu == NULL) {
        m_marquee.SetHold(bHold);
        return;
    }
    m_bBusy = TRUE;
    // TPM_RETURNCMD hands the choice back as the result instead of sending a command; 0 means the
    // menu was dismissed.
    const UINT nCommand = CXTPCommandBars::TrackPopupMenu(pMenu.get(), TPM_RETURNCMD, point.x, point.y, pMain);
    m_bBusy = FALSE;
    if (nCommand == SIGNAL_ADD_TO_LIST)
        OnAddToList();
    else if (nCommand != 0)
        HandleMenuCommand(nCommand, strSymbol);
    // The hold is undone unless the command is one of the holding ones. A dismissed menu returns
    // 0, which isn't among them, so scrolling goes on.
    if (std::find(std::begin(kHoldingCommands), std::end(kHoldingCommands), nCommand) == std::end(kHoldingCommands))
        m_marquee.SetHold(bHold);
    pMenu->DestroyMenu();
}

// Works on the symbol of the last symbol menu and offers the pane's current list as the target. It
// gives up quietly if a modal dialog can't be shown now.
void CSignalPaneWnd::OnAddToList()
{
    CModalGuard guard;
    CSignalModeData* pData = GetSignalModeData();
    if (pData == NULL || g_pStockMgr == NULL || !CModalGuard::CanShowModal(this))
        return;
    CMUSymbolListMgr* pLists = g_pStockMgr->GetSymbolListMgr();
    if (pLists == NULL)
        return;
    pLists->DoSymbolAddUI(pLists, g_pStockMgr->GetSymbolTableMgr(), GetSafeHwnd(), m_strMenuSymbol,
        pData->GetListID(1)->GetID());
}

void CSignalPaneWnd::OpenSymbolLink(const CString& strSymbol)
{
    if (CMainFrame* pMain = GetMainFrameOf(this))
        pMain->PostLinkCommand(kSymbolPageLink, strSymbol);
}

void CSignalPaneWnd::OnEditLists()
{
    if (CMainFrame* pMain = GetMainFrameOf(this))
        pMain->PostMessage(WM_COMMAND, SIGNAL_MAIN_EDIT_LISTS, 0);
}

// Takes one entry per message, matching the one message QueueChangedList posts. The entry's text
// isn't used; the whole grid is reloaded whichever list changed, and the lock is released before
// that work.
LRESULT CSignalPaneWnd::OnChangedList(WPARAM, LPARAM)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_pending.empty())
            return 0;
        m_pending.pop_front();
    }
    m_grid.Reload();
    RelayoutClient();
    // A hidden marquee can be skipped, since ShowModeWindows resets it before showing it.
    if (m_marquee.IsWindowVisible())
        m_marquee.ResetAll();
    return 0;
}

void CSignalPaneWnd::OnSettings()
{
    CSignalModeData* pData = GetSignalModeData();
    if (pData == NULL || !pData->GetShowDB() || IsPageLocked())
        return;
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(this))
        return;
    // The dialog edits a copy, so the pane's own settings stay as they were unless the edit is
    // confirmed.
    CSignalModeData copy;
    copy.CopyFrom(pData);
    if (CPaneSettingsDispatch::EditModeSettings(CSignalModeData::MODE, this, copy))
        ApplyModeData(&copy);
}

LRESULT CSignalPaneWnd::OnRefresh(WPARAM, LPARAM)
{
    if (!IsReady() || m_pAlertList == NULL)
        return 0;
    m_grid.OnTabChanged(std::max(m_tabs.GetCurSel(), 0));
    m_grid.Reload();
    m_marquee.ResetAll();
    m_manager.Refresh();
    return 0;
}

// Tab 0 has a fixed text, while other tabs use the caption the manager builds.
BOOL CSignalPaneWnd::GetTabTip(int nTab, CString& strTip)
{
    if (nTab == 0)
        return strTip.LoadString(47331);
    m_manager.GetTabCaption(strTip, nTab);
    return TRUE;
}

void CSignalPaneWnd::DrawPane(CDC* pDC)
{
    CRect rc;
    GetClientRect(&rc);
    pDC->FillSolidRect(&rc, GetPaneColor(20, RGB(0, 0, 0)));
    CSignalModeData* pData = GetSignalModeData();
    if (pData != NULL && pData->GetType() != 2 && !IsTitleHidden())
        DrawTitle(pDC);
}

// The title is hidden on tab 0 when there are two or more alerts. With a single alert tab 0 does
// show it, and so do the tabs from 1 up.
BOOL CSignalPaneWnd::IsTitleHidden()
{
    CSignalModeData* pData = GetSignalModeData();
    return pData == NULL || (m_grid.GetShownTab() == 0 && pData->GetAlertID()->GetSize() >= 2);
}

// Gives one and a half text lines in the larger font, so a line of 16 makes a title of 24. A
// hidden title gives 0, which lets RecalcLayout start the grid at the top.
int CSignalPaneWnd::GetTitleHeight()
{
    CSignalModeData* pData = GetSignalModeData();
    CFont* pFont = pData != NULL ? pData->GetLargerFont(0) : NULL;
    if (IsTitleHidden() || pFont == NULL || GetSafeHwnd() == NULL)
        return 0;
    CClientDC dc(this);
    CFont* pOld = dc.SelectObject(pFont);
    const int h = dc.GetTextExtent("國").cy;
    dc.SelectObject(pOld);
    return h / 2 + h;
}

CString CSignalPaneWnd::GetTitleText()
{
    CString caption;
    CSignalModeData* pData = GetSignalModeData();
    if (pData == NULL || pData->GetAlertID()->GetSize() == 0 || IsTitleHidden())
        return caption;
    const int nTab = m_grid.GetShownTab();
    // Tab 0 with a single alert borrows the caption of tab 1, which is that alert's own.
    m_manager.GetTabCaption(caption, nTab == 0 && pData->GetAlertID()->GetSize() == 1 ? 1 : nTab);
    return caption;
}

void CSignalPaneWnd::DrawTitle(CDC* pDC)
{
    CSignalModeData* pData = GetSignalModeData();
    const CString caption = GetTitleText();
    if (pDC == NULL || pData == NULL || caption.IsEmpty())
        return;
    CRect rc;
    GetClientRect(&rc);
    rc.left += 2;
    rc.bottom = rc.top + GetTitleHeight();
    CFont* pFont = pData->GetLargerFont(0);
    // The font, background mode and text colour are put back afterwards, because Print goes on to
    // draw the children with the same device context.
    CFont* pOld = pFont != NULL ? pDC->SelectObject(pFont) : NULL;
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF crOld = pDC->SetTextColor(GetPaneColor(21, RGB(220, 220, 220)));
    pDC->DrawText(caption, &rc, DT_SINGLELINE | DT_VCENTER);
    pDC->SetTextColor(crOld);
    pDC->SetBkMode(nOldMode);
    if (pOld != NULL)
        pDC->SelectObject(pOld);
}

BOOL CSignalPaneWnd::CanOpenSettings(BOOL bHasModeData)
{
    CSignalModeData* pData = GetSignalModeData();
    return bHasModeData && pData != NULL && pData->GetShowDB() != 0;
}

// Accepts data from outside or the pane's own. Data of another class is ignored, and own data
// skips the copy but is still validated and applied.
void CSignalPaneWnd::ApplyModeData(CModeData* pData)
{
    auto* pSignal = dynamic_cast<CSignalModeData*>(pData);
    CSignalModeData* pOwn = GetSignalModeData();
    if (pSignal == NULL || pOwn == NULL)
        return;
    if (pSignal != pOwn)
        pOwn->CopyFrom(pSignal);
    pOwn->Validate();
    ApplySettings();
}

CString CSignalPaneWnd::GetPaneTitle(BOOL)
{
    CPaneItem* pItem = GetPaneItem();
    CString title;
    if (pItem != NULL)
        title.LoadString(static_cast<UINT>(PANE_MODE_TEXT_BASE + pItem->GetMode()));
    return title;
}

void CSignalPaneWnd::OnContextMenu(CWnd* pWnd, CPoint point)
{
    // On a row's name in the grid: the symbol's menu at the name's lower left corner.
    if (pWnd != NULL && pWnd->GetSafeHwnd() == m_grid.GetSafeHwnd()) {
        CPoint ptGrid = point;
        m_grid.ScreenToClient(&ptGrid);
        int nRow = -1;
        CRect cell;
        if (m_grid.HitName(ptGrid, nRow, cell)) {
            // A hit on a row without an item falls through to the pane menu.
            if (SignalItemPtr pItem = m_grid.ItemAt(nRow)) {
                CPoint corner(cell.left, cell.bottom);
                m_grid.ClientToScreen(&corner);
                ShowSymbolMenu(pItem->m_strSymbol, corner);
                return;
            }
        }
    }
    ShowPaneMenu(point);
}

// Opens the pane's own menu. Without TPM_RETURNCMD the chosen command goes to the main frame as a
// message, unlike in ShowSymbolMenu, which handles the result itself.
void CSignalPaneWnd::ShowPaneMenu(CPoint point)
{
    CMainFrame* pMain = GetMainFrameOf(this);
    if (GetSignalModeData() == NULL || pMain == NULL || !IsInteractive())
        return;
    ActivateFrame();
    CMenu menu;
    if (!menu.LoadMenu(SIGNAL_PANE_MENU))
        return;
    CMenu* pPopup = menu.GetSubMenu(0);
    if (pPopup == NULL)
        return;
    const BOOL bHold = m_marquee.SetHold(TRUE);
    m_bBusy = TRUE;
    if (CPageViewWnd* pView = GetPageViewOf(this))
        pView->FilterPaneMenu(pPopup);
    AppendOptionsMenuItem(pPopup);
    CustomizeContextMenu(pPopup);
    CXTPCommandBars::TrackPopupMenu(pPopup, 0, point.x, point.y, pMain);
    m_bBusy = FALSE;
    // Restores the hold state from before the menu, which may itself have been a hold.
    m_marquee.SetHold(bHold);
}

void CSignalPaneWnd::OnFontCommand(UINT nID)
{
    CSignalModeData* pData = GetSignalModeData();
    if (pData == NULL)
        return;
    // The first id enlarges, the second shrinks and the others reset. If the size doesn't change,
    // the page isn't marked as modified and nothing is laid out again.
    const BOOL bChanged = nID == SIGNAL_FONT_FIRST ? pData->EnlargeFont()
        : nID == SIGNAL_FONT_FIRST + 1            ? pData->ShrinkFont()
                                                  : pData->ResetFontSize();
    if (!bChanged)
        return;
    SetPageModified(2);
    RelayoutForFont();
}

void CSignalPaneWnd::RelayoutForFont()
{
    CSignalModeData* pData = GetSignalModeData();
    if (pData == NULL)
        return;
    // Stored widths were measured for the old font, so they are emptied for the tabs before
    // ReloadColumns. Text metrics and row height are renewed ahead of it too, and the layout comes
    // last because overflow depends on them.
    pData->GetColumnWidths()->assign(static_cast<size_t>(pData->GetTabCount()), std::vector<UINT>());
    m_tabs.SetTabFont(pData->GetFont(0), TRUE);
    m_grid.ResetTextMetrics();
    m_grid.SetRowHeightFromFont();
    m_grid.ReloadColumns();
    m_marquee.RemeasureAll();
    RelayoutClient();
    Invalidate(FALSE);
}

void CSignalPaneWnd::OnSpeedCommand(UINT nID)
{
    CSignalModeData* pData = GetSignalModeData();
    // Speeds count from 1: the first id gives 1 and the third gives 3. OnUpdateSpeedCommand uses
    // the same sum for its check mark, so the two must change together.
    const int nSpeed = static_cast<int>(nID - SIGNAL_SPEED_FIRST) + 1;
    if (pData == NULL || pData->GetSpeed() == nSpeed)
        return;
    pData->SetSpeed(nSpeed);
    m_marquee.ApplySpeed(nSpeed);
    SetPageModified(2);
}

void CSignalPaneWnd::OnUpdateSpeedCommand(CCmdUI* pCmdUI)
{
    CSignalModeData* pData = GetSignalModeData();
    // The speed items are greyed for type 1, and the check mark is dropped with them.
    const BOOL bMarquee = pData != NULL && pData->GetType() != 1;
    pCmdUI->Enable(bMarquee);
    pCmdUI->SetCheck(bMarquee && pData->GetSpeed() == static_cast<int>(pCmdUI->m_nID - SIGNAL_SPEED_FIRST) + 1);
}

void CSignalPaneWnd::OnDefaultWidths()
{
    CSignalModeData* pData = GetSignalModeData();
    if (pData == NULL)
        return;
    // An empty list replaces the stored widths of the shown tab; those of other tabs are kept.
    pData->SetColumnWidths(m_grid.GetShownTab(), {});
    m_grid.ReloadColumns();
    RelayoutClient();
    Invalidate(FALSE);
    SetPageModified(2);
}

void CSignalPaneWnd::StoreColumnWidths()
{
    if (CSignalModeData* pData = GetSignalModeData())
        pData->SetColumnWidths(m_grid.GetShownTab(), m_grid.GetPositionWidths());
}

// Shared ending for a width change: columns are reloaded first, since the layout then decides from
// them whether the side strip is needed.
void CSignalPaneWnd::AfterColumnWidths()
{
    m_grid.ReloadColumns();
    RelayoutClient();
    Invalidate(FALSE);
    m_grid.Invalidate(FALSE);
    SetPageModified(2);
}

BOOL CSignalPaneWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* pInfo = reinterpret_cast<const NMTABLECELL*>(lParam);
    // The sender's id is tested before the cell fields are read, because notices from other
    // controls carry other structures behind the common header.
    if (pInfo != NULL && pInfo->hdr.idFrom == SIGNAL_GRID_ID && GetSignalModeData() != NULL) {
        switch (pInfo->hdr.code) {
        // A drag in progress just updates the grid's resize state; the width is stored when the
        // separate width notice arrives.
        case TABLE_NOTIFY_COLUMNDRAG:
            m_grid.SetResizing(pInfo->nWidth);
            return TRUE;
        case TABLE_NOTIFY_COLUMNWIDTH:
            m_grid.SetColumnWidth(pInfo->nCol, pInfo->nWidth, FALSE);
            StoreColumnWidths();
            AfterColumnWidths();
            return TRUE;
        case TABLE_NOTIFY_HEADERDBLCLK:
            m_grid.FitColumn(pInfo->nCol);
            AfterColumnWidths();
            return TRUE;
        default:
            break;
        }
    }
    return CPaneWnd::OnNotify(wParam, lParam, pResult);
}

// Draws the background and title first and the children over them. Children that are hidden on
// screen are left out, so the printout matches the current view.
int CSignalPaneWnd::Print(CDC* pDC, int nScale)
{
    CSignalModeData* pData = GetSignalModeData();
    if (pDC == NULL || pData == NULL)
        return 0;
    DrawPane(pDC);
    // Each child draws at its place in the pane, the viewport moved there and back.
    auto printAt = [&](CWnd& child, const std::function<void()>& draw) {
        if (child.GetSafeHwnd() == NULL || !child.IsWindowVisible())
            return;
        // The shift lasts for this scope, so it has to be created before the draw call and stay
        // alive through it.
        CPrintOriginShift shift(pDC, this, &child, nScale);
        draw();
    };
    if (pData->GetType() == 2) {
        printAt(m_marquee, [&] { m_marquee.Print(pDC); });
        return 0;
    }
    for (CSignalArrowButton* pButton : {&m_left, &m_right}) {
        CRect rc;
        pButton->GetClientRect(&rc);
        printAt(*pButton, [&] { pButton->Draw(pDC, rc, pButton->IsWindowEnabled(), FALSE); });
    }
    printAt(m_top, [&] { m_top.Printing(pDC, kTopBitmap, 16, 16, kTopImage); });
    printAt(m_scroll, [&] { m_scroll.Printing(pDC); });
    printAt(m_grid, [&] { m_grid.DrawTable(pDC); });
    if (pData->GetShowTab())
        printAt(m_tabs, [&] { m_tabs.Print(pDC, nScale); });
    return 0;
}

void CSignalPaneWnd::PrintAt(CDC* pDC, int nScale, int, CRect, int, int)
{
    // Position and size arguments are ignored; the pane prints at its own place.
    Print(pDC, nScale);
}
