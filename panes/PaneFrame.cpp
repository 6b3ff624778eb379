/*
 * Hosts the tabs of one pane: each CPaneItem has a child CPaneWnd at the same index, and the
 * active one is shown below an optional tab bar and maximize button. What belongs to the pane as a
 * whole, such as the active tab, rotation and multi-sync, lives in the CPaneLayout entry that is
 * looked up through the page view. SelectTab changes the tab and SetActiveMode changes the kind of
 * window in it; both lay out again, hand over the timer state and refresh the tab texts. Commands
 * the frame does not handle go on to the active pane window.
 */
#include "panes/PaneFrame.h"
#include "panes/PaneFrameToolCommands.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "charts/tools/ToolMgr.h"
#include "charts/tools/ToolPaneBase.h"
#include "frame/MainFrame.h"
#include "outside/MULog/MULog.h"
#include "outside/muSymbol/ListID.h"
#include "pages/layout/PageLayout.h"
#include "pages/layout/PageSet.h"
#include "pages/windows/ChildFrame.h"
#include "pages/windows/PageSplitWnd.h"
#include "pages/windows/PageViewWnd.h"
#include "pages/windows/TabBarWnd.h"
#include "panes/ModeData.h"
#include "panes/PaneItem.h"
#include "panes/PaneWnd.h"
#include "servers/MsgWnd.h"

#include <functional>

IMPLEMENT_DYNCREATE(CPaneFrame, CWnd)

BEGIN_MESSAGE_MAP(CPaneFrame, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_MESSAGE(WM_PANE_SYMBOL, OnPaneSymbol)
    ON_MESSAGE(WM_TABBAR_PANE_SELECTED, OnTabChosen)
    ON_MESSAGE(WM_PANE_TAB_CLOSE, OnTabClose)
    ON_MESSAGE(WM_PANE_TAB_ACTIVATE, OnTabActivate)
    ON_MESSAGE(WM_COLORSET_CHANGED, OnColorSetChanged)
    ON_COMMAND_RANGE(PANE_MODE_COMMAND_FIRST, PANE_MODE_COMMAND_LAST, OnSelectModeCommand)
    ON_UPDATE_COMMAND_UI_RANGE(PANE_MODE_COMMAND_FIRST, PANE_MODE_COMMAND_LAST, OnUpdateSelectModeCommand)
    ON_COMMAND(PANE_RECALC_COMMAND, OnRecalcCommand)
    ON_WM_TIMER()
    ON_COMMAND(PANE_ROTATE_NEXT_COMMAND, OnRotateNextCommand)
    ON_COMMAND(PANE_ADD_TAB_COMMAND, OnAddTab)
    ON_UPDATE_COMMAND_UI(PANE_ADD_TAB_COMMAND, OnUpdateAddTab)
    ON_COMMAND(PANE_CLOSE_TAB_COMMAND, OnCloseTab)
    ON_UPDATE_COMMAND_UI(PANE_CLOSE_TAB_COMMAND, OnUpdateCloseTab)
    ON_COMMAND(PANE_SHOW_TABBAR_COMMAND, OnShowTabBar)
    ON_UPDATE_COMMAND_UI(PANE_SHOW_TABBAR_COMMAND, OnUpdateShowTabBar)
    ON_COMMAND(PANE_RENAME_TAB_COMMAND, OnRenameTab)
    ON_UPDATE_COMMAND_UI(PANE_RENAME_TAB_COMMAND, OnUpdateRenameTab)
    ON_COMMAND(PANE_ORDER_TABS_COMMAND, OnOrderTabs)
    ON_UPDATE_COMMAND_UI(PANE_ORDER_TABS_COMMAND, OnUpdateOrderTabs)
    ON_COMMAND(PANE_MULTISYNC_COMMAND, OnMultiSync)
    ON_UPDATE_COMMAND_UI(PANE_MULTISYNC_COMMAND, OnUpdateMultiSync)
    ON_COMMAND(PANE_ROTATION_COMMAND, OnRotation)
    ON_UPDATE_COMMAND_UI(PANE_ROTATION_COMMAND, OnUpdateRotation)
    ON_COMMAND(PANE_CHOOSE_MODE_COMMAND, OnChooseMode)
    ON_UPDATE_COMMAND_UI(PANE_CHOOSE_MODE_COMMAND, OnUpdateChooseMode)
    ON_COMMAND_RANGE(PANE_SETTINGS_WIZARD_FIRST, PANE_SETTINGS_WIZARD_LAST, OnModeSettingsWizard)
    ON_UPDATE_COMMAND_UI_RANGE(PANE_LIST_FIRST_COMMAND, PANE_LIST_LAST_COMMAND, OnUpdateSymbolListCommand)
    ON_UPDATE_COMMAND_UI(PANE_MODE_LABEL_COMMAND, OnUpdateModeLabel)
    ON_NOTIFY(CBN_XTP_EXECUTE, PANE_MODE_COMBO_COMMAND, OnModeComboExecute)
    ON_UPDATE_COMMAND_UI(PANE_MODE_COMBO_COMMAND, OnUpdateModeCombo)
    ON_UPDATE_COMMAND_UI(PANE_FONT_MENU_COMMAND, OnUpdateFontMenu)
    ON_UPDATE_COMMAND_UI_RANGE(PANE_LARGER_FONT_COMMAND, PANE_SMALLER_FONT_COMMAND, OnUpdateFontSizeCommand)
    ON_COMMAND(PANE_CROSS_LINE_COMMAND, OnCrossLine)
    ON_UPDATE_COMMAND_UI(PANE_CROSS_LINE_COMMAND, OnUpdateCrossLine)
    ON_COMMAND(PANE_MAXIMIZE_ID, OnMaximizeButton)
    ON_UPDATE_COMMAND_UI(PANE_SETTINGS_COMMAND, OnUpdatePaneSettings)
    ON_COMMAND(PANE_DELETE_TOOLS_COMMAND, OnDeleteTools)
    ON_UPDATE_COMMAND_UI(PANE_DELETE_TOOLS_COMMAND, OnUpdateDeleteTools)
    ON_COMMAND_RANGE(PANE_FORWARD_SETTINGS_COMMAND, PANE_MODE_SETTINGS_LAST, OnModeSettingsCommand)
    ON_UPDATE_COMMAND_UI_RANGE(PANE_MODE_SETTINGS_FIRST, PANE_MODE_SETTINGS_LAST, OnUpdateModeSettingsCommand)
    ON_COMMAND_RANGE(PANE_COLUMN_COUNT_FIRST, PANE_COLUMN_COUNT_LAST, OnColumnCount)
    ON_UPDATE_COMMAND_UI_RANGE(PANE_COLUMN_COUNT_FIRST, PANE_COLUMN_COUNT_LAST, OnUpdateColumnCount)
END_MESSAGE_MAP()

namespace {

const CMULog s_log;
// Room for the two one-pixel rectangles that DrawBorder draws, one inside the other.
const int kBorder = 2;
const int kFillColor = 20;
const int kSyncColorBase = 3;
const int kModeLogLevel = 64;

} // namespace

CPaneFrame::CPaneFrame() = default;

CPaneFrame::~CPaneFrame() = default;

CPageViewWnd* CPaneFrame::GetPageViewWnd() const
{
    // The parent chain runs frame, split window, page view. The handle is tested first because
    // GetParent needs a live window, so the lookups built on this one give NULL before creation.
    CWnd* pSplit = m_hWnd != NULL ? GetParent() : NULL;
    return pSplit != NULL ? dynamic_cast<CPageViewWnd*>(pSplit->GetParent()) : NULL;
}

CPageSet* CPaneFrame::GetPageDocument() const
{
    CPageViewWnd* pView = GetPageViewWnd();
    return pView != NULL ? pView->GetPageSet() : NULL;
}

CPageLayout* CPaneFrame::GetPageLayout() const
{
    CPageSet* pSet = GetPageDocument();
    CPageViewWnd* pView = GetPageViewWnd();
    if (pSet == NULL || pView == NULL)
        return NULL;
    // The split window holding this frame decides the page, so a frame on a page in the background
    // still finds its own. The active page serves only when the view gives no index for the split.
    const int nPage = pView->GetSplitIndex(GetParent());
    return pSet->GetPage(nPage >= 0 ? nPage : pSet->GetActive());
}

// Matches an entry by its frame pointer or, failing that, by its holding this frame's first item,
// which works before the pointer is set. The result is NULL without a page or without items, so
// callers need a fallback.
CPaneLayout* CPaneFrame::GetEntry() const
{
    CPageLayout* pPage = GetPageLayout();
    if (pPage == NULL || m_items.empty())
        return NULL;
    for (int i = 0; i < pPage->GetPaneNo(); ++i) {
        CPaneLayout* pEntry = pPage->GetEntry(i);
        if (pEntry == NULL || pEntry->m_pItems == NULL)
            continue;
        if (pEntry->m_pFrameWnd == this)
            return pEntry;
        for (INT_PTR j = 0; j < pEntry->m_pItems->GetSize(); ++j) {
            if (pEntry->m_pItems->GetAt(j) == m_items.front())
                return pEntry;
        }
    }
    return NULL;
}

CToolMgr* CPaneFrame::GetToolMgr() const
{
    CMainFrame* pMain = GetMainFrameOf(const_cast<CPaneFrame*>(this));
    return pMain != NULL ? pMain->GetToolMgr() : NULL;
}

BOOL CPaneFrame::IsActivePaneFrame() const
{
    CPageViewWnd* pView = GetPageViewWnd();
    return pView != NULL && pView->GetActivePaneFrame() == this;
}

// An index out of range gives NULL, so the -1 that GetActiveIndex returns for a frame without tabs
// can be passed straight in.
CPaneWnd* CPaneFrame::GetPaneWnd(int i) const
{
    return i >= 0 && i < GetPaneCount() ? m_wnds[static_cast<size_t>(i)] : NULL;
}

CPaneItem* CPaneFrame::GetItem(int i) const
{
    return i >= 0 && i < static_cast<int>(m_items.size()) ? m_items[static_cast<size_t>(i)] : NULL;
}

// The entry's index wins; m_nActiveTab serves only while no entry can be found, and -1 means there
// are no tabs.
int CPaneFrame::GetActiveIndex() const
{
    if (CPaneLayout* pEntry = GetEntry())
        return pEntry->m_nActive;
    return m_items.empty() ? -1 : m_nActiveTab;
}

void CPaneFrame::SetActiveIndex(int i)
{
    // Written to both places, so that GetActiveIndex gives the same answer whether or not the
    // entry can be found.
    m_nActiveTab = i;
    if (CPaneLayout* pEntry = GetEntry())
        pEntry->m_nActive = i;
}

CPaneItem* CPaneFrame::GetItemOfWnd(const CPaneWnd* pWnd) const
{
    // m_wnds and m_items run in parallel, so a window's index is also the index of its item. Code
    // that adds or removes a tab must change both.
    for (size_t i = 0; i < m_wnds.size(); ++i) {
        if (m_wnds[i] == pWnd)
            return GetItem(static_cast<int>(i));
    }
    return NULL;
}

// Reads one setting through a member pointer and gives the default while the frame has no entry;
// GetRotateTime, for example, then returns 3.
template <class T>
T CPaneFrame::EntryField(T CPaneLayout::*pField, T defaultValue) const
{
    CPaneLayout* pEntry = GetEntry();
    return pEntry != NULL ? pEntry->*pField : defaultValue;
}

// A value set while the frame has no entry is dropped without notice.
template <class T>
void CPaneFrame::SetEntryField(T CPaneLayout::*pField, T value)
{
    if (CPaneLayout* pEntry = GetEntry())
        pEntry->*pField = value;
}

BOOL CPaneFrame::IsMultiSync() const
{
    return EntryField(&CPaneLayout::m_bMultiSync, FALSE);
}

void CPaneFrame::SetMultiSync(BOOL bMultiSync)
{
    SetEntryField(&CPaneLayout::m_bMultiSync, bMultiSync);
}

BOOL CPaneFrame::IsTabShown() const
{
    if (GetPageLayout() == NULL)
        return FALSE;
    // Two or more tabs show the bar whatever m_bShowTab says; the flag matters only for a single
    // tab.
    return GetPaneCount() >= 2 || EntryField(&CPaneLayout::m_bShowTab, FALSE);
}

void CPaneFrame::SetShowTab(BOOL bShow)
{
    SetEntryField(&CPaneLayout::m_bShowTab, bShow);
}

BOOL CPaneFrame::IsRotating() const
{
    return EntryField(&CPaneLayout::m_bRotate, FALSE);
}

void CPaneFrame::SetRotate(BOOL bRotate)
{
    SetEntryField(&CPaneLayout::m_bRotate, bRotate);
}

int CPaneFrame::GetRotateTime() const
{
    return EntryField(&CPaneLayout::m_nRotateTime, 3);
}

void CPaneFrame::SetRotateTime(int nSeconds)
{
    SetEntryField(&CPaneLayout::m_nRotateTime, nSeconds);
}

void CPaneFrame::SetShowModeTB(BOOL bShow)
{
    SetEntryField(&CPaneLayout::m_bShowModeTB, bShow);
}

CString CPaneFrame::GetPaneSyncSymbol() const
{
    return EntryField(&CPaneLayout::m_strText, CString());
}

void CPaneFrame::SetPaneSyncSymbol(const CString& strSymbol)
{
    SetEntryField(&CPaneLayout::m_strText, strSymbol);
}

int CPaneFrame::GetPRIndex() const
{
    return EntryField(&CPaneLayout::m_nPRIndex, -1);
}

BOOL CPaneFrame::IsWarrantPage() const
{
    CPageLayout* pPage = GetPageLayout();
    return pPage != NULL && pPage->HasWarrantRule();
}

BOOL CPaneFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    // Keeps the fill in DrawBorder, which covers the whole client area, from painting over the
    // pane windows.
    cs.style |= WS_CLIPCHILDREN;
    if (cs.lpszClass == NULL)
        cs.lpszClass = AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW), NULL, NULL);
    return CWnd::PreCreateWindow(cs);
}

// Makes the pane window from the mode's runtime class; a mode without a class, or with one that is
// no CPaneWnd, gives NULL. The child ID is PANE_WND_ID_BASE plus the mode, so two tabs of the same
// mode share an ID and have to be told apart by pointer or index.
CPaneWnd* CPaneFrame::CreateModeWnd(int nMode, const CRect& rect)
{
    CRuntimeClass* pClass = CPaneWnd::GetPaneWndClass(nMode);
    CObject* pObject = pClass != NULL ? pClass->CreateObject() : NULL;
    auto* pWnd = dynamic_cast<CPaneWnd*>(pObject);
    if (pWnd == NULL) {
        delete pObject;
        return NULL;
    }
    // A pane window goes with its window, so one that fails to create has
    // gone already.
    if (!pWnd->Create(NULL, NULL, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, rect, this,
            PANE_WND_ID_BASE + static_cast<UINT>(nMode)))
        return NULL;
    return pWnd;
}

int CPaneFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1 || lpCreateStruct->lpCreateParams == NULL)
        return -1;
    // The item array arrives through the creation parameter, and the frame refuses to exist
    // without it. Only the pointers are copied into m_items.
    auto* pItems = static_cast<CPaneItemArray*>(lpCreateStruct->lpCreateParams);
    m_pTabBar = std::make_unique<CTabBarWnd>(FALSE);
    if (!m_pTabBar->Create(this, CRect(0, 0, 0, 0), PANE_TABBAR_ID))
        return -1;
    for (INT_PTR i = 0; i < pItems->GetSize(); ++i) {
        CPaneItem* pItem = pItems->GetAt(i);
        m_items.push_back(pItem);
        // The slot is added before the window exists, which keeps both arrays the same length;
        // that is why the clean-up loop below has to skip NULL.
        m_wnds.push_back(NULL);
        CPaneWnd* pWnd = pItem != NULL ? CreateModeWnd(pItem->GetMode(), CRect(0, 0, 0, 0)) : NULL;
        if (pWnd == NULL) {
            for (CPaneWnd* pCreated : m_wnds) {
                if (pCreated != NULL)
                    pCreated->DestroyWindow();
            }
            // Returning -1 has the frame's window destroyed, and OnDestroy walks these arrays.
            // Windows already destroyed above must therefore be out of them first.
            m_wnds.clear();
            m_items.clear();
            return -1;
        }
        m_wnds.back() = pWnd;
        pWnd->ShowWindow(SW_HIDE);
        m_pTabBar->InsertTab(static_cast<int>(i), pWnd->GetDisplayTitle(TRUE));
    }
    // One remembered symbol per tab, empty until CarrySymbolAndList stores one.
    m_tabSymbols.resize(m_items.size());
    if (IsWarrantPage() && m_pMsgWnd == NULL) {
        m_pMsgWnd = std::make_unique<CMsgWnd>();
        if (!m_pMsgWnd->Create(this, PANE_MESSAGE_WND_ID))
            return -1;
        m_pMsgWnd->SetOwner(this);
        m_pMsgWnd->Show(FALSE);
    }
    m_maximizeBtn.Create("", WS_CHILD | BS_PUSHBUTTON | BS_CENTER, CRect(0, 0, 0, 0), this, PANE_MAXIMIZE_ID);
    m_maximizeBtn.InitBitmap(93, CSize(16, 16), 0);
    if (m_maximizeTip.Create(this))
        m_maximizeTip.AddTool(&m_maximizeBtn, PANE_MAXIMIZE_TIP);
    StartRotation(TRUE);
    return 0;
}

void CPaneFrame::RecalcLayout()
{
    if (m_hWnd == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    const BOOL bFullScreen = IsBorderlessFullScreenOf(this);
    // A borderless full screen gives the whole client area to the content, while DrawBorder's
    // lines need their margin otherwise.
    if (!bFullScreen)
        rc.DeflateRect(kBorder, kBorder);
    if (m_pMsgWnd != NULL)
        m_pMsgWnd->MoveWindow(&rc);
    if (!IsTabShown() || bFullScreen) {
        m_pTabBar->MoveWindow(CRect(0, 0, 0, 0));
        m_pTabBar->ShowWindow(SW_HIDE);
        m_maximizeBtn.ShowWindow(SW_HIDE);
    } else {
        CPageLayout* pPage = GetPageLayout();
        if (GetPageViewWnd() == NULL || pPage == NULL)
            return;
        const BOOL bButton = pPage->GetPaneNo() > 1 && !IsWarrantPage();
        const int nButton = bButton ? PANE_TABBAR_HEIGHT : 0;
        // The bar ends one tab bar height before the right edge, and one more when the button is
        // there. If that height were 20 and rc.right 400, the bar would end at 360 and the button
        // would take 380 to 400.
        m_pTabBar->MoveWindow(
            CRect(rc.left, rc.top, rc.right - nButton - PANE_TABBAR_HEIGHT, rc.top + PANE_TABBAR_HEIGHT));
        m_pTabBar->ShowWindow(m_bContentHidden ? SW_HIDE : SW_SHOW);
        if (bButton)
            m_maximizeBtn.MoveWindow(CRect(rc.right - PANE_TABBAR_HEIGHT, rc.top, rc.right, rc.top + PANE_TABBAR_HEIGHT));
        m_maximizeBtn.ShowWindow(bButton && !m_bContentHidden ? SW_SHOW : SW_HIDE);
        rc.top += PANE_TABBAR_HEIGHT + 1;
    }
    const int nActive = GetActiveIndex();
    for (int i = 0; i < GetPaneCount(); ++i) {
        CPaneWnd* pWnd = GetPaneWnd(i);
        if (pWnd == NULL)
            continue;
        // Hidden tabs are sized as well, so choosing one later only has to show it. Visibility is
        // changed for the active tab alone; SelectTab hides the former one.
        pWnd->SetWindowPos(NULL, rc.left, rc.top, rc.Width(), rc.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        if (i == nActive)
            pWnd->ShowWindow(m_bContentHidden ? SW_HIDE : SW_SHOW);
    }
}

CRect CPaneFrame::GetMaximizeButtonRect() const
{
    // Stays empty while the button is hidden or not yet created; otherwise the result is in the
    // frame's client coordinates.
    CRect rc;
    if (m_maximizeBtn.m_hWnd != NULL && m_maximizeBtn.IsWindowVisible()) {
        m_maximizeBtn.GetWindowRect(&rc);
        ScreenToClient(&rc);
    }
    return rc;
}

void CPaneFrame::GetBorderColors(int nSyncID, BOOL bShowSync, BOOL bActive, BOOL bWarrant, int* pOuter, int* pInner)
{
    if (nSyncID != -1 && bShowSync) {
        *pInner = nSyncID + kSyncColorBase;
        *pOuter = bActive ? 1 : nSyncID + kSyncColorBase;
        return;
    }
    *pOuter = bActive && !bWarrant ? 1 : 2;
    *pInner = 0;
}

void CPaneFrame::DrawBorder(CDC* pDC, const CRect& rc)
{
    CColorSet* pColors = GetColorSetOf(this);
    if (pColors == NULL)
        return;
    // Filled before the item is looked up, so a frame without an active item still gets its
    // background.
    pDC->FillSolidRect(&rc, pColors->GetColor(kFillColor));
    CPaneItem* pItem = GetActiveItem();
    if (pItem == NULL)
        return;
    CMainFrame* pMain = GetMainFrameOf(this);
    CPageViewWnd* pView = GetPageViewWnd();
    CPageSplitWnd* pSplit = pView != NULL ? pView->GetCurrentSplit() : NULL;
    const BOOL bWarrant = IsWarrantPage();
    // Sync colours need the main window's setting and are left out while the split is zoomed and
    // on a warrant page. Without a split window the zoom test does not stand in the way.
    const BOOL bShowSync = pMain != NULL && pMain->IsShowSync() && (pSplit == NULL || !pSplit->IsZoomed()) && !bWarrant;
    int nOuter = 0;
    int nInner = 0;
    GetBorderColors(pItem->GetSyncID(), bShowSync, IsActivePaneFrame() && !bWarrant, bWarrant, &nOuter, &nInner);
    CRect rcLine = rc;
    pDC->Draw3dRect(&rcLine, pColors->GetColor(nOuter), pColors->GetColor(nOuter));
    rcLine.DeflateRect(1, 1);
    pDC->Draw3dRect(&rcLine, pColors->GetColor(nInner), pColors->GetColor(nInner));
}

void CPaneFrame::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    DrawBorder(&dc, rc);
}

BOOL CPaneFrame::OnEraseBkgnd(CDC*)
{
    // Reported as erased because OnPaint fills the whole client area; erasing here as well would
    // only cause flicker.
    return TRUE;
}

void CPaneFrame::PrintFrame(CDC* pDC, int nScale, int x, int y)
{
    CRect rc;
    GetClientRect(&rc);
    // The origin found on entry is kept and put back after the border and after each part, because
    // every position is worked out from it and not from the part before.
    const CPoint ptOld = pDC->SetViewportOrg(0, 0);
    pDC->SetViewportOrg(ptOld.x + x, ptOld.y + y);
    DrawBorder(pDC, rc);
    pDC->SetViewportOrg(ptOld.x, ptOld.y);
    // Each part prints at its place in the page view, times the scale.
    auto printAt = [&](CWnd* pPart, const std::function<void()>& print) {
        // A part at 30, 40 in the page view prints at 120, 160 from the old origin when the scale
        // is 4.
        CRect rcPart;
        pPart->GetWindowRect(&rcPart);
        if (CWnd* pView = GetPageViewWnd())
            pView->ScreenToClient(&rcPart);
        pDC->SetViewportOrg(ptOld.x + rcPart.left * nScale, ptOld.y + rcPart.top * nScale);
        print();
        pDC->SetViewportOrg(ptOld.x, ptOld.y);
    };
    // The message window covers the whole area inside the border, so while it has text the tab bar
    // and the button are not printed.
    if (m_pMsgWnd != NULL && !m_pMsgWnd->IsTextEmpty()) {
        printAt(m_pMsgWnd.get(), [&]() { m_pMsgWnd->Print(pDC, nScale); });
        return;
    }
    if (m_pTabBar != NULL && m_pTabBar->GetSafeHwnd() != NULL && m_pTabBar->IsWindowVisible())
        printAt(m_pTabBar.get(), [&]() { m_pTabBar->Print(pDC, nScale); });
    CRect rcButton;
    // The button is created with an empty rectangle, so one that RecalcLayout has never placed is
    // left out.
    m_maximizeBtn.GetWindowRect(&rcButton);
    if (GetPageLayout() != NULL && !rcButton.IsRectEmpty() && !IsWarrantPage())
        printAt(&m_maximizeBtn, [&]() { m_maximizeBtn.Printing(pDC); });
}

void CPaneFrame::SetFrameActive(BOOL bActive)
{
    CPaneWnd* pWnd = GetActivePaneWnd();
    if (pWnd != NULL) {
        if (bActive)
            NotifyActiveListID();
        pWnd->EnableDrawTool(bActive);
    }
    if (m_hWnd != NULL) {
        Invalidate();
        // Paints at once, so the border shows the new active state without waiting for the message
        // queue.
        UpdateWindow();
    }
}

// Switches to tab i; bForce runs the whole sequence again for the tab already active, and an index
// without a window changes nothing. The new index is stored before all else because RecalcLayout,
// UpdateTab and NotifyActiveListID ask for the active tab themselves.
void CPaneFrame::SelectTab(int i, BOOL bForce)
{
    const int nOld = GetActiveIndex();
    if ((i == nOld && !bForce) || GetPaneWnd(i) == NULL)
        return;
    SetActiveIndex(i);
    RecalcLayout();
    // The page view runs the timers of the panes it shows: the chosen tab's
    // as the former one's ran, the hidden tabs' not.
    CPaneWnd* pFormer = nOld != i ? GetPaneWnd(nOld) : NULL;
    // Read before the loop overwrites it. A forced choice of the same tab has no former window, so
    // the tab keeps its own state.
    const BOOL bPaused = (pFormer != NULL ? pFormer : GetPaneWnd(i))->IsTimerPaused();
    for (int t = 0; t < GetPaneCount(); ++t) {
        if (CPaneWnd* pTab = GetPaneWnd(t))
            pTab->SetTimerPaused(t == i ? bPaused : TRUE);
    }
    for (int t = 0; t < GetPaneCount(); ++t) {
        CPaneWnd* pWnd = GetPaneWnd(t);
        if (t == i) {
            if (!m_bContentHidden)
                pWnd->ShowWindow(SW_SHOW);
            // A window that is not ready gets its first update here, in place of the plain
            // activation.
            if (pWnd->IsReady())
                pWnd->SetPaneActive(TRUE);
            else
                pWnd->InitialUpdate();
            UpdateTab(t, TRUE);
            // Only the active and visible frame takes the focus, so a tab changed in another pane
            // does not pull the keyboard away.
            if (IsActivePaneFrame() && IsWindowVisible())
                pWnd->SetFocus();
            continue;
        }
        if (t == nOld) {
            pWnd->SetPaneActive(FALSE);
            pWnd->ShowWindow(SW_HIDE);
        }
        UpdateTab(t, !IsMultiSync());
    }
    SelectTabBarItem(i);
    RedrawTabBar();
    // Drawing tools go off in the former window before they go on in the new one; a forced choice
    // of the same tab has nothing to switch off.
    if (CPaneWnd* pOld = nOld != i ? GetPaneWnd(nOld) : NULL)
        pOld->EnableDrawTool(FALSE);
    GetPaneWnd(i)->EnableDrawTool(TRUE);
    NotifyActiveListID();
}

// Returns the item's settings for nMode with the init flag set, or NULL when they cannot be
// created. Settings whose flag is already set come back untouched, so what the user had in that
// mode survives a change away and back.
CModeData* CPaneFrame::PrepareModeData(CPaneItem* pItem, int nMode)
{
    CModeData* pData = pItem->GetModeData(nMode);
    if (pData == NULL) {
        s_log(kModeLogLevel).Write("CPaneFrame::SetActiveMode - pModeDataNew == NULL");
        pData = pItem->CreateModeData(nMode);
        if (pData == NULL)
            return NULL;
        pData->Validate();
        pData->SetInitFlag(1);
        return pData;
    }
    if (pData->GetInitFlag() == 0) {
        CPaneItem* pDefault = GetDefaultPaneItem();
        CModeData* pDefaultData = pDefault != NULL ? pDefault->GetModeData(nMode) : NULL;
        // The default item's settings are copied only if they were initialised themselves;
        // otherwise the pane's own are validated as they stand.
        if (pDefaultData != NULL && pDefaultData->GetInitFlag() != 0) {
            pData->CopyFrom(pDefaultData);
            pData->SetDefaults();
        }
        pData->Validate();
        pData->SetInitFlag(1);
    }
    return pData;
}

// Takes the symbol from the first source that applies: the former settings, the page set's sync
// symbol, then the pane's own under multi-sync. Former settings shut out the other two even when
// they yield no symbol, and bKeepSymbol bars only the last. An empty result leaves the new
// settings' symbol as it is.
BOOL CPaneFrame::CarrySymbolAndList(CModeData* pOld, CModeData* pNew, BOOL bKeepSymbol)
{
    CString strSymbol;
    CPageSet* pSet = GetPageDocument();
    if (pOld != NULL)
        pOld->QuerySymbolID(&strSymbol);
    else if (pSet != NULL && pSet->IsSyncSymbol() && !pSet->GetSyncSymbolText().IsEmpty())
        strSymbol = pSet->GetSyncSymbolText();
    else if (pSet != NULL && !GetPaneSyncSymbol().IsEmpty() && IsMultiSync() && !bKeepSymbol)
        strSymbol = GetPaneSyncSymbol();
    if (!strSymbol.IsEmpty()) {
        pNew->CheckSymbol(strSymbol, TRUE, FALSE);
        // Brought to the tab count first, so that the active index is within the array.
        m_tabSymbols.resize(static_cast<size_t>(GetTabCount()));
        m_tabSymbols[static_cast<size_t>(GetActiveIndex())] = strSymbol;
    }
    CListID* pOldList = pOld != NULL ? pOld->GetListID(1) : NULL;
    CListID* pNewList = pNew->GetListID(1);
    // The list goes over only if the new mode accepts its type; otherwise the new settings keep
    // the list they have.
    if (pOldList != NULL && pNewList != NULL && pNew->AcceptListType(pOldList->GetType()))
        pNewList->SetData(pOldList->GetType(), pOldList->GetID(), pOldList->GetFlag());
    // A tab that had no settings cannot learn the page's symbol without a page.
    return pOld != NULL || pSet != NULL;
}

// Runs after ReplaceWnd and after the item's mode is set, because UpdateTab reads that mode and
// its settings for the tab's text and prefix.
void CPaneFrame::ActivateNewWnd(CPaneWnd* pWnd)
{
    pWnd->InitialUpdate();
    UpdateTab(GetActiveIndex(), TRUE);
    RedrawTabBar();
    if (IsWindowVisible())
        pWnd->SetFocus();
    if (CToolMgr* pMgr = GetToolMgr())
        pMgr->SelectTool(0);
}

// Index i is not checked, so callers pass one that has an item. The new window takes the slot, is
// laid out and shown before the old one is destroyed, so the pane is not empty in between. The old
// window's object goes with its window, so its timer state is read before that.
void CPaneFrame::ReplaceWnd(int i, CPaneWnd* pWnd)
{
    CPaneWnd* pOldWnd = m_wnds[static_cast<size_t>(i)];
    m_wnds[static_cast<size_t>(i)] = pWnd;
    // The new window is shown where the old one was, so its timers run as its did.
    if (pOldWnd != NULL)
        pWnd->SetTimerPaused(pOldWnd->IsTimerPaused());
    ::SetWindowPos(pWnd->m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    RecalcLayout();
    if (pOldWnd != NULL)
        pOldWnd->DestroyWindow();
}

BOOL CPaneFrame::SetActiveMode(int nMode, BOOL bKeepSymbol)
{
    CPaneItem* pItem = GetActiveItem();
    const int nActive = GetActiveIndex();
    if (pItem == NULL || nMode < 0 || nMode > 16)
        return FALSE;
    // Nothing is rebuilt for the mode already set, and the caller still sees success.
    if (pItem->GetMode() == nMode)
        return TRUE;
    SetShowModeTB(nMode != 0);
    s_log(kModeLogLevel).Write("CPaneFrame::SetActiveMode - %d", nMode);
    CModeData* pNew = nMode != 0 ? PrepareModeData(pItem, nMode) : NULL;
    if (nMode != 0 && pNew == NULL)
        return FALSE;
    // Settings and window are both made before anything is replaced, so a failure in either leaves
    // the old window and the item's mode in place.
    CPaneWnd* pWnd = CreateModeWnd(nMode, CRect(0, 0, 0, 0));
    if (pWnd == NULL)
        return FALSE;
    ReplaceWnd(nActive, pWnd);
    // Fetched before SetMode, after which the item would give the new mode's settings as the
    // active ones.
    CModeData* pOld = pItem->GetActiveModeData();
    pItem->SetMode(nMode);
    BOOL bCarried = TRUE;
    if (pNew != NULL)
        bCarried = CarrySymbolAndList(pOld, pNew, bKeepSymbol);
    // Comes after the symbol and list have been carried over, so the window's first update already
    // works with them.
    ActivateNewWnd(pWnd);
    pWnd->OnModeActivated();
    // FALSE here does not mean that the mode stayed: the window is in place, but there were
    // neither former settings nor a page set to take a symbol from.
    return bCarried;
}

BOOL CPaneFrame::SelectMode(int nMode, BOOL bKeepSymbol)
{
    CPageSet* pSet = GetPageDocument();
    // Mode 0 is refused here although SetActiveMode accepts it, and a locked page set blocks every
    // change. Choosing the mode already set passes and still raises the modified level.
    if (nMode < 1 || nMode > 16 || (pSet != NULL && pSet->IsLock()))
        return FALSE;
    if (!SetActiveMode(nMode, bKeepSymbol))
        return FALSE;
    NotifyActiveListID();
    if (CPageViewWnd* pView = GetPageViewWnd())
        pView->RaiseModifiedLevel(2);
    return TRUE;
}

// Goes to mode 0 without SetActiveMode's other steps: no symbol is carried, the mode toolbar flag
// stays as it is and OnModeActivated is not called. It also builds a new window when the mode is 0
// already.
void CPaneFrame::ResetToUnassigned()
{
    CPaneItem* pItem = GetActiveItem();
    const int nActive = GetActiveIndex();
    CPaneWnd* pWnd = pItem != NULL ? CreateModeWnd(0, CRect(0, 0, 0, 0)) : NULL;
    if (pWnd == NULL)
        return;
    ReplaceWnd(nActive, pWnd);
    pItem->SetMode(0);
    ActivateNewWnd(pWnd);
}

int CPaneFrame::NotifyActiveListID()
{
    CPaneItem* pItem = GetActiveItem();
    CModeData* pData = pItem != NULL ? pItem->GetActiveModeData() : NULL;
    if (pData != NULL)
        pData->UpdateListID(pData->GetListID(1), 1);
    // The main window's mode menus follow the active pane's mode.
    CMainFrame* pMain = GetMainFrameOf(this);
    // Only the active frame reports its mode, so a change in another pane does not switch the
    // menus; a frame without an item reports 0.
    if (pMain != NULL && IsActivePaneFrame())
        pMain->SetActivePaneMode(pItem != NULL ? pItem->GetMode() : 0);
    return 0;
}

void CPaneFrame::UpdateTab(int i, BOOL bFull)
{
    CPaneWnd* pWnd = GetPaneWnd(i);
    if (pWnd == NULL || m_pTabBar == NULL)
        return;
    m_pTabBar->SetTabText(i, pWnd->GetDisplayTitle(bFull));
    // The prefix comes from the active item, whichever tab i is, and is rebuilt on each call. It
    // stays empty without multi-sync, without settings, in mode 6 and when the settings give no
    // symbol.
    m_strTabPrefix.Empty();
    CPaneItem* pItem = GetActiveItem();
    CModeData* pData = pItem != NULL ? pItem->GetActiveModeData() : NULL;
    if (!IsMultiSync() || pData == NULL || pItem->GetMode() == 6)
        return;
    CString strSymbol;
    if (pData->GetSymbolID(&strSymbol))
        m_strTabPrefix = strSymbol;
}

// Under multi-sync bFull is ignored: the active tab gets the full title and the others the short
// one.
void CPaneFrame::UpdateTabTexts(BOOL bFull)
{
    const int nActive = GetActiveIndex();
    for (int i = 0; i < GetPaneCount(); ++i)
        UpdateTab(i, IsMultiSync() ? i == nActive : bFull);
    RedrawTabBar();
}

void CPaneFrame::RefreshModeTabs(CWnd* pSender)
{
    // The sender serves only as a condition and is not used further. Unlike UpdateTabTexts, the
    // active tab alone gets the full title here, with or without multi-sync.
    if (pSender == NULL)
        return;
    const int nActive = GetActiveIndex();
    for (int i = 0; i < GetPaneCount(); ++i)
        UpdateTab(i, i == nActive);
    RedrawTabBar();
}

BOOL CPaneFrame::OnDocumentClose()
{
    for (CPaneWnd* pWnd : m_wnds) {
        if (pWnd != NULL)
            pWnd->OnDocumentClose();
    }
    return TRUE;
}

void CPaneFrame::RedrawTabBar()
{
    if (m_pTabBar != NULL && m_pTabBar->m_hWnd != NULL)
        m_pTabBar->Invalidate();
}

void CPaneFrame::HideContent(BOOL bHide)
{
    // The flag stays set, so a later RecalcLayout or SelectTab does not bring the content back
    // while it is meant to be hidden.
    m_bContentHidden = bHide;
    RecalcLayout();
    if (CPaneWnd* pWnd = GetActivePaneWnd())
        pWnd->ShowWindow(bHide ? SW_HIDE : SW_SHOW);
}

void CPaneFrame::SelectTabBarItem(int i)
{
    if (m_pTabBar != NULL)
        m_pTabBar->SetActiveTab(i, FALSE);
}

BOOL CPaneFrame::PreTranslateMessage(MSG* pMsg)
{
    const UINT nMsg = pMsg->message;
    // The tooltip control learns of the mouse only through the messages relayed to it.
    if (m_maximizeTip.GetSafeHwnd() != NULL && nMsg >= WM_MOUSEFIRST && nMsg <= WM_MOUSELAST)
        m_maximizeTip.RelayEvent(pMsg);
    // Messages for child windows pass through here before they are dispatched, so a click anywhere
    // in the pane activates the frame before the child handles it. In a pane of mode 0 a left
    // click does not activate, while a right click does.
    if (nMsg == WM_LBUTTONDOWN || nMsg == WM_LBUTTONDBLCLK || nMsg == WM_RBUTTONDOWN || nMsg == WM_RBUTTONDBLCLK) {
        CPaneItem* pItem = GetActiveItem();
        CPageViewWnd* pView = GetPageViewWnd();
        const BOOL bLeft = nMsg == WM_LBUTTONDOWN || nMsg == WM_LBUTTONDBLCLK;
        if (pView != NULL && GetPageLayout() != NULL && pItem != NULL && !(bLeft && pItem->GetMode() == 0))
            pView->ActivatePaneFrame(this);
    }
    return CWnd::PreTranslateMessage(pMsg);
}

BOOL CPaneFrame::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The frame's own message map comes first, then the special cases, and the active pane window
    // gets what is left. A command added to the frame's map therefore no longer reaches the panes.
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // Without a page layout the font commands have no settings to change.
    if (nCode == CN_COMMAND && (nID == PANE_LARGER_FONT_COMMAND || nID == PANE_SMALLER_FONT_COMMAND)
        && GetPageLayout() == NULL)
        return TRUE;
    // A refused settings command counts as handled, so neither the pane window nor a later target
    // on the route sees it.
    if (nCode == CN_COMMAND && nID == PANE_SETTINGS_COMMAND && !PassesPaneSettings())
        return TRUE;
    if (IsDrawToolCommand(nID))
        return RouteDrawToolCommand(this, nID, nCode, pExtra, pHandlerInfo);
    CPaneWnd* pWnd = GetActivePaneWnd();
    return pWnd != NULL && pWnd->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CPaneFrame::OnSize(UINT nType, int cx, int cy)
{
    // A minimised or empty frame is not laid out, so the panes keep their last size until it has
    // room again.
    CWnd::OnSize(nType, cx, cy);
    // Laid out at once rather than through a posted 6291: a frame being
    // sized leaves nothing in its parents' queues.
    if (nType != SIZE_MINIMIZED && cx != 0 && cy != 0 && GetPaneCount() > 0)
        OnRecalcCommand();
}

void CPaneFrame::OnSetFocus(CWnd* pOldWnd)
{
    CWnd::OnSetFocus(pOldWnd);
    CPaneWnd* pWnd = GetActivePaneWnd();
    // The frame does not keep the focus; the active pane window gets the keyboard.
    if (pWnd != NULL && pWnd->m_hWnd != NULL)
        pWnd->SetFocus();
}

LRESULT CPaneFrame::OnTabChosen(WPARAM, LPARAM)
{
    // The frame is activated before the tab changes, because SelectTab sets the focus and reports
    // the mode only in the active frame.
    CPageViewWnd* pView = GetPageViewWnd();
    if (pView != NULL)
        pView->ActivatePaneFrame(this);
    // Compared after SelectTab, which does nothing for the current tab or one without a window, so
    // the modified level rises only for a real change.
    const int nOld = GetActiveIndex();
    SelectTab(m_pTabBar->GetActiveTab(), FALSE);
    if (pView != NULL && nOld != GetActiveIndex())
        pView->RaiseModifiedLevel(2);
    RefreshChildCaption();
    return 0;
}

void CPaneFrame::RefreshChildCaption()
{
    CMainFrame* pMain = GetMainFrameOf(this);
    CPageViewWnd* pView = GetPageViewWnd();
    // The cast gives NULL when no child is active or it is of another class, and the caption is
    // then left alone.
    auto* pChild = pMain != NULL ? dynamic_cast<CChildFrame*>(pMain->MDIGetActive()) : NULL;
    if (pChild != NULL && pView != NULL)
        pChild->UpdateTitle(pView->IsZoomed());
}

LRESULT CPaneFrame::OnTabClose(WPARAM, LPARAM)
{
    // Takes the command route, so this message and the menu command end in the same OnCloseTab;
    // SendMessage returns only after it has run.
    SendMessage(WM_COMMAND, PANE_CLOSE_TAB_COMMAND, 0);
    return 1;
}

LRESULT CPaneFrame::OnTabActivate(WPARAM, LPARAM)
{
    if (CPageViewWnd* pView = GetPageViewWnd())
        pView->ActivatePaneFrame(this);
    return 1;
}

LRESULT CPaneFrame::OnColorSetChanged(WPARAM, LPARAM)
{
    // Built again with the same arguments as in OnCreate, now under the changed colour set.
    m_maximizeBtn.InitBitmap(93, CSize(16, 16), 0);
    m_maximizeBtn.Invalidate();
    return 0;
}

// The order matters: rotation is switched off first, drawing tools are ended while their windows
// still exist, and the page view is told while the parent chain can still be followed. Only then
// do the tab bar and the pane windows go.
void CPaneFrame::OnDestroy()
{
    StartRotation(FALSE);
    for (CPaneWnd* pWnd : m_wnds) {
        CWnd* pDrawWnd = pWnd != NULL ? pWnd->GetDrawToolWnd() : NULL;
        if (pDrawWnd == NULL || !::IsWindow(pDrawWnd->GetSafeHwnd()))
            continue;
        // Ends a mouse capture or drag in progress before the tool window is switched off.
        pDrawWnd->SendMessage(WM_CANCELMODE);
        if (auto* pHost = dynamic_cast<CToolPaneBase*>(pDrawWnd))
            pHost->EnableToolWnd(FALSE);
    }
    if (CMainFrame* pMain = GetMainFrameOf(this))
        pMain->HideInspectFrame(1);
    if (CPageViewWnd* pView = GetPageViewWnd())
        pView->OnPaneFrameDestroyed(this);
    if (m_pTabBar != NULL && m_pTabBar->m_hWnd != NULL)
        m_pTabBar->DestroyWindow();
    for (CPaneWnd*& pWnd : m_wnds) {
        if (pWnd != NULL)
            pWnd->DestroyWindow();
        // The object goes with its window, so the pointer is cleared at once; a lookup made while
        // the next windows are being destroyed then finds NULL and not a dead object.
        pWnd = NULL;
    }
    m_wnds.clear();
    // The items are dropped from the list but not deleted, since the frame only borrowed them from
    // the array given at creation.
    m_items.clear();
    CWnd::OnDestroy();
}
