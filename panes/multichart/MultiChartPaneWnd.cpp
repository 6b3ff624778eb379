/*
 * Hosts one chart child window that fills the pane, and connects it with the settings and the
 * surrounding frame. Window messages, commands and quote notifications arrive here, are checked
 * for readiness, visibility or a page lock, and are passed on to m_chart. The settings live in the
 * CMultiChartModeData of this pane's mode, which GetMultiChartData fetches anew for each use.
 * Whoever changes the list must set the ID, bind it and then reload the chart, in that order.
 * Edited settings come back as a copy, and ApplyEditedSettings carries over the differences.
 */
#include "panes/multichart/MultiChartPaneWnd.h"

#include "base/KeyPoolName.h"
#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/ModalGuard.h"
#include "panes/PaneActivateGuard.h"
#include "frame/MainFrame.h"
#include "panes/PaneSettingsDispatch.h"
#include "outside/muStock/StockKey.h"
#include "outside/muSymbol/ListID.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/PaneFrame.h"
#include "panes/PaneItem.h"
#include "panes/multichart/MultiChartModeData.h"
#include "quotedata/StockList.h"
#include "quotedata/StockMgr.h"

#include <memory>

IMPLEMENT_DYNCREATE(CMultiChartPaneWnd, CPaneWnd)

namespace {

constexpr int kFillColor = 20;
constexpr UINT kCaptionBase = 36001;
constexpr UINT kPaneMenu = 7800;
constexpr UINT kSettingsCommand = 6115;
constexpr UINT kSettingsText = 40034;
constexpr UINT kAddSymbolCommand = 6120;
constexpr UINT kResetSystemPagesCommand = 6121;
constexpr UINT kMainResetSystemPages = 6122;
constexpr int kReloadKind = 14;
constexpr int kAlertsChangedCode = 29;

} // namespace

BEGIN_MESSAGE_MAP(CMultiChartPaneWnd, CPaneWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_KEYDOWN()
    ON_WM_CONTEXTMENU()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_MOUSEWHEEL()
    ON_COMMAND_RANGE(6105, 6107, OnFontSize)
    ON_COMMAND(kSettingsCommand, OnSettings)
    ON_COMMAND(kAddSymbolCommand, OnAddSymbol)
    ON_COMMAND(kResetSystemPagesCommand, OnResetSystemPages)
    ON_MESSAGE(WM_ZUL_QUOTEDATA, OnDataNotify)
    ON_MESSAGE(WM_PANE_SYMBOL, OnSymbolChange)
    ON_MESSAGE(WM_PANE_LIST, OnListChange)
    ON_MESSAGE(WM_COLORSET_CHANGED, OnColorSetChange)
    ON_MESSAGE(WM_MU_REFRESH, OnRefresh)
    ON_MESSAGE(WM_ZUL_LOGINNOTIFY, OnLoginNotify)
END_MESSAGE_MAP()

CMultiChartPaneWnd::CMultiChartPaneWnd()
{
    // A starting width only; InitialUpdate replaces it with the stored one.
    m_chart.SetLineWidth(1);
}

CMultiChartModeData* CMultiChartPaneWnd::GetMultiChartData()
{
    // Gives NULL when the data is absent or of another type, so callers test the result before
    // using it.
    return dynamic_cast<CMultiChartModeData*>(GetModeData(CMultiChartModeData::MODE));
}

void CMultiChartPaneWnd::RefreshModeTabs()
{
    if (CPaneFrame* pFrame = GetPaneFrameOf(this))
        pFrame->RefreshModeTabs(this);
}

BOOL CMultiChartPaneWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // Keeps the pane from painting over the chart child, which covers its whole client area.
    cs.style |= WS_CLIPCHILDREN;
    if (cs.lpszClass == NULL)
        cs.lpszClass = AfxRegisterWndClass(0);
    return CPaneWnd::PreCreateWindow(cs);
}

int CMultiChartPaneWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Returning -1 makes the creation of the window fail, so a pane without its chart never comes
    // up.
    if (CPaneWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Created with an empty rectangle; OnSize or InitialUpdate gives it its real size.
    if (!m_chart.Create(NULL, NULL, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, CRect(), this,
            CMultiChartBase::ID_WINDOW))
        return -1;
    return 0;
}

void CMultiChartPaneWnd::OnDestroy()
{
    // Done before the base class handles the message, while the chart window still exists: Windows
    // sends WM_DESTROY to a parent before its children are destroyed.
    m_chart.UnregisterAlertMarks();
    CPaneWnd::OnDestroy();
}

void CMultiChartPaneWnd::InitialUpdate()
{
    CMultiChartModeData* pData = GetMultiChartData();
    if (pData == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    // Key pool, placement and chart setup run only while the pane is not yet ready. Binding the
    // list and setting the line width are repeated on each call.
    if (!IsReady()) {
        m_keyPool.Init(ZUL_KEYPOOL_NAME);
        // The chart gets its size before Initialize, so that the grid is laid out in the real
        // area.
        if (m_chart.GetSafeHwnd() != NULL)
            m_chart.MoveWindow(&rc);
        m_chart.Initialize();
    }
    pData->BindList();
    m_chart.SetLineWidth(pData->GetLineWidth());
    CPaneWnd::InitialUpdate();
}

// Deactivation clears the stock keys from the pool. Activation sets the chart up afresh whether or
// not a reload was pending, which is why the flag can simply be cleared.
void CMultiChartPaneWnd::SetPaneActive(BOOL bActive)
{
    if (!bActive) {
        m_keyPool.ClearPoolStockKey();
        return;
    }
    m_bReloadPending = FALSE;
    m_chart.Initialize();
    m_chart.Invalidate();
}

void CMultiChartPaneWnd::OnSize(UINT nType, int cx, int cy)
{
    CPaneWnd::OnSize(nType, cx, cy);
    // A minimised window reports a size of 0 by 0, and the chart then keeps its last size. The
    // first WM_SIZE can also come before the chart window exists.
    if (cx <= 0 || cy <= 0 || m_chart.GetSafeHwnd() == NULL)
        return;
    // Moved even before the first update, which lays the grid out in it.
    m_chart.MoveWindow(0, 0, cx, cy, TRUE);
    if (IsReady())
        m_chart.OnPaneSized();
}

void CMultiChartPaneWnd::PrintAt(CDC* pDC, int nScale, int, CRect, int, int)
{
    Print(pDC, nScale);
}

int CMultiChartPaneWnd::Print(CDC* pDC, int nScale)
{
    if (pDC == NULL)
        return 0;
    CRect rc;
    GetClientRect(&rc);
    // The background is filled even if the pane is not ready; only the charts wait for that.
    if (CColorSet* pColors = GetColorSetOf(this))
        pDC->FillSolidRect(&rc, pColors->GetColor(kFillColor));
    if (IsReady())
        m_chart.Print(pDC, nScale);
    return 0;
}

BOOL CMultiChartPaneWnd::AcceptSymbol(CString* pSymbol)
{
    if (pSymbol == NULL || pSymbol->IsEmpty())
        return FALSE;
    // Only whether the symbol is found matters here; the index is thrown away.
    int i = -1;
    return m_chart.FindSymbol(*pSymbol, &i);
}

BOOL CMultiChartPaneWnd::GetActiveSymbolID(CString* pID)
{
    CMultiChartModeData* pData = GetMultiChartData();
    return pData != NULL && pData->GetSymbolID(pID);
}

CObject* CMultiChartPaneWnd::GetActiveSymbolList()
{
    return m_chart.GetList();
}

CString CMultiChartPaneWnd::GetPaneTitle(BOOL)
{
    CPaneItem* pItem = GetPaneItem();
    if (pItem == NULL)
        return CString();
    CString strMode;
    // The caption's resource ID is the base plus the mode, so mode 12 loads string 36013.
    strMode.LoadString(kCaptionBase + static_cast<UINT>(pItem->GetMode()));
    CString strList;
    if (CStockList* pList = m_chart.GetList())
        strList = pList->GetName();
    // With a list named "A" and a mode caption "B" the title is "A B"; without a list name it is
    // just "B".
    return strList.IsEmpty() ? strMode : strList + " " + strMode;
}

void CMultiChartPaneWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    switch (nChar) {
    case VK_PRIOR:
    case VK_NEXT:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        // Packs the count and flags back into one lParam, count in the low word and flags in the
        // high word, as WM_KEYDOWN carries them.
        m_chart.SendMessage(WM_KEYDOWN, nChar, MAKELPARAM(nRepCnt, nFlags));
        break;
    case VK_SCROLL:
        // Only the active pane frame reacts, so one key press does not switch the cycling in
        // several panes.
        if (CPaneFrame* pFrame = GetPaneFrameOf(this); pFrame != NULL && pFrame->IsActivePaneFrame())
            m_chart.OnCycleButton();
        break;
    default:
        break;
    }
}

BOOL CMultiChartPaneWnd::OnMouseWheel(UINT, short zDelta, CPoint)
{
    // Only whole notches count: a delta of 60 from a fine-grained wheel returns FALSE. A delta of
    // -240 is accepted but sends a single VK_NEXT, so a message turns into one key press at most.
    if (zDelta == 0 || zDelta % WHEEL_DELTA != 0)
        return FALSE;
    m_chart.SendMessage(WM_KEYDOWN, zDelta < 0 ? VK_NEXT : VK_PRIOR, 0);
    return TRUE;
}

void CMultiChartPaneWnd::OnSysColorChange()
{
    m_chart.Invalidate();
}

void CMultiChartPaneWnd::OnContextMenu(CWnd*, CPoint point)
{
    if (GetMultiChartData() == NULL)
        return;
    CPaneActivateGuard guard(this);
    // The chart may supply its own menu, which the pointer then owns. Otherwise the first submenu
    // of the resource is used, and it belongs to "menu", so both objects must live until tracking
    // is done.
    std::unique_ptr<CMenu> pOwn(m_chart.CreateContextMenu(&point));
    CMenu menu;
    CMenu* pPopup = pOwn.get();
    if (pPopup == NULL && menu.LoadMenu(kPaneMenu))
        pPopup = menu.GetSubMenu(0);
    // Off the charts the menu still offers the settings.
    if (pPopup == NULL && menu.CreatePopupMenu())
        pPopup = &menu;
    if (pPopup == NULL)
        return;
    // Filtering comes before the settings and options items are added, so it cannot remove those.
    if (CPageViewWnd* pView = GetPageViewOf(this))
        pView->FilterPaneMenu(pPopup);
    // An empty menu gets no separator, which would otherwise stand at its top.
    if (pPopup->GetMenuItemCount() > 0)
        pPopup->AppendMenu(MF_SEPARATOR);
    pPopup->AppendMenu(MF_STRING | (IsPageLocked() ? MF_GRAYED : 0), kSettingsCommand, LoadResString(kSettingsText));
    AppendOptionsMenuItem(pPopup);
    CustomizeContextMenu(pPopup);
    // Tracked with the main frame as the owner window; without a main frame no menu appears.
    if (CMainFrame* pMain = GetMainFrameOf(this))
        CXTPCommandBars::TrackPopupMenu(pPopup, TPM_RIGHTBUTTON, point.x, point.y, pMain);
}

void CMultiChartPaneWnd::OnFontSize(UINT nID)
{
    CMultiChartModeData* pData = GetMultiChartData();
    if (pData == NULL || !IsReady())
        return;
    // The message map lets in 6105 to 6107, so the last branch stands for 6107. A call that
    // reports no change leaves the page unmodified and the chart alone.
    const BOOL bChanged = nID == 6105 ? pData->EnlargeFont() : nID == 6106 ? pData->ShrinkFont() : pData->ResetFontSize();
    if (!bChanged)
        return;
    SetPageModified(2);
    m_chart.OnFontChanged();
}

// The settings sheet of this mode is not in the program yet.
void CMultiChartPaneWnd::OnSettings()
{
    CMultiChartModeData* pData = GetMultiChartData();
    // The menu item is greyed on a locked page, but the command can also arrive by another way, so
    // the lock is tested again.
    if (pData == NULL || IsPageLocked())
        return;
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(this))
        return;
    // Editing works on a copy, so a cancelled edit leaves the live settings untouched and the
    // differences can be found afterwards.
    CMultiChartModeData copy;
    copy.CopyFrom(pData);
    if (CPaneSettingsDispatch::EditModeSettings(CMultiChartModeData::MODE, this, copy)
        && ApplyEditedSettings(pData, &copy))
        Invalidate(TRUE);
}

void CMultiChartPaneWnd::OnAddSymbol()
{
    m_chart.OnAddSymbolToList();
}

void CMultiChartPaneWnd::OnResetSystemPages()
{
    // Posted and not sent, so the main frame acts on it only after this handler has returned.
    if (CMainFrame* pMain = GetMainFrameOf(this))
        pMain->PostMessage(WM_COMMAND, kMainResetSystemPages, 0);
}

LRESULT CMultiChartPaneWnd::OnDataNotify(WPARAM wParam, LPARAM lParam)
{
    if (!IsReady())
        return 0;
    const int nKind = static_cast<int>(wParam);
    const void* pRecord = reinterpret_cast<const void*>(lParam);
    // A list change is applied and bound even in a hidden pane, since the visibility tests come
    // later. Only the chart's part of the work is then put off.
    if (nKind == kReloadKind) {
        CPaneFrame* pFrame = GetPaneFrameOf(this);
        CMultiChartModeData* pData = GetMultiChartData();
        if (pFrame != NULL && pData != NULL && pFrame->ApplyListChange(pRecord))
            pData->BindList();
    }
    const BOOL bVisible = IsWindowVisible();
    if (nKind == 1 || nKind == 2) {
        // A hidden pane skips both the key pool and the chart for kinds 1 and 2, and just notes
        // that a reload is due.
        if (!bVisible) {
            m_bReloadPending = TRUE;
            return 0;
        }
        m_keyPool.DoZNSDataNotify(nKind, pRecord);
    }
    // Kinds 13 and 14 are put off in the same way. Any other kind reaches the chart even while the
    // pane is hidden.
    if ((nKind == 13 || nKind == 14) && !bVisible) {
        m_bReloadPending = TRUE;
        return 0;
    }
    return m_chart.OnDataNotify(nKind, pRecord);
}

LRESULT CMultiChartPaneWnd::OnSymbolChange(WPARAM wParam, LPARAM)
{
    // The message carries a bare pointer to the text, which has to stay valid until the handler
    // returns.
    const auto* pszSymbol = reinterpret_cast<LPCTSTR>(wParam);
    if (pszSymbol == NULL || *pszSymbol == 0 || GetMultiChartData() == NULL)
        return 0;
    return m_chart.ShowSymbol(pszSymbol);
}

LRESULT CMultiChartPaneWnd::OnListChange(WPARAM wParam, LPARAM)
{
    auto* pID = reinterpret_cast<CListID*>(wParam);
    CMultiChartModeData* pData = GetMultiChartData();
    // A locked pane refuses the new list and answers 0; a list that is accepted, even the same
    // one, answers 1.
    if (pID == NULL || pData == NULL || pData->GetLockSymbol())
        return 0;
    CListID* pOld = pData->GetListID(1);
    // String and type must both match for the list to count as unchanged. An equal list causes no
    // reload and does not mark the page as modified.
    if (pOld == NULL || pOld->GetString() != pID->GetString() || pOld->GetType() != pID->GetType()) {
        pData->SetListID(*pID);
        pData->BindList();
        m_chart.ReloadList(FALSE);
        m_chart.Invalidate();
        SetPageModified(1);
    }
    if (CMainFrame* pMain = GetMainFrameOf(this))
        pMain->HideAlertInspector();
    return 1;
}

LRESULT CMultiChartPaneWnd::OnColorSetChange(WPARAM, LPARAM)
{
    if (IsReady())
        m_chart.OnColorSetChange();
    return 0;
}

LRESULT CMultiChartPaneWnd::OnRefresh(WPARAM, LPARAM)
{
    if (IsReady())
        m_chart.OnRefresh();
    return 0;
}

LRESULT CMultiChartPaneWnd::OnLoginNotify(WPARAM wParam, LPARAM lParam)
{
    if (!IsReady())
        return 0;
    return m_chart.OnAccountNotify(wParam, reinterpret_cast<const void*>(lParam));
}

// Compares old and new setting by setting, so that only the chart work a change calls for is done.
// Each value is stored in pOld before the chart is told, because the chart may read the live
// settings in its handlers. With both pointers valid, the page is marked modified and the result
// is TRUE even if nothing differs.
BOOL CMultiChartPaneWnd::ApplyEditedSettings(CMultiChartModeData* pOld, const CMultiChartModeData* pNew)
{
    if (pOld == NULL || pNew == NULL)
        return FALSE;
    SetPageModified(2);
    // Settings can be applied before the chart window exists; this flag then holds back the
    // repaints and layout updates.
    const BOOL bWindow = m_chart.GetSafeHwnd() != NULL;
    // GetListID is not const, hence the cast; the ID is copied so that it no longer depends on the
    // edited object.
    CListID newID = *const_cast<CMultiChartModeData*>(pNew)->GetListID(0);
    if (pOld->GetListID(0)->GetString() != newID.GetString()) {
        pOld->SetListID(newID);
        pOld->BindList();
        m_chart.ReloadList(FALSE);
        if (bWindow)
            m_chart.Invalidate();
        if (CPageViewWnd* pView = GetPageViewOf(this))
            pView->SyncActiveFrame();
    }
    // Columns and rows share one flag, so changing 3 by 3 to 4 by 5 rebuilds the grid once, not
    // twice. The font flag does the same for size and both faces.
    BOOL bGrid = FALSE;
    if (pOld->GetCol() != pNew->GetCol()) {
        pOld->SetCol(pNew->GetCol());
        bGrid = TRUE;
    }
    if (pOld->GetRow() != pNew->GetRow()) {
        pOld->SetRow(pNew->GetRow());
        bGrid = TRUE;
    }
    BOOL bFont = FALSE;
    if (pOld->GetFontSize() != pNew->GetFontSize()) {
        pOld->SetFontSize(pNew->GetFontSize());
        bFont = TRUE;
    }
    if (pOld->GetTextFontFace() != pNew->GetTextFontFace()) {
        pOld->SetTextFontFace(pNew->GetTextFontFace());
        bFont = TRUE;
    }
    if (pOld->GetDigitFontFace() != pNew->GetDigitFontFace()) {
        pOld->SetDigitFontFace(pNew->GetDigitFontFace());
        bFont = TRUE;
    }
    if (bFont && bWindow)
        m_chart.OnFontChanged();
    if (bGrid && bWindow)
        m_chart.OnGridChanged();
    // A new grid also needs the volume setting applied again: going from 3 to 4 columns calls
    // OnVolChartChanged even if the setting itself is the same.
    if (pOld->GetVolChart() != pNew->GetVolChart() || bGrid) {
        pOld->SetVolChart(pNew->GetVolChart());
        if (bWindow)
            m_chart.OnVolChartChanged();
    }
    // Three cases: switched on, the new benchmark is set up; switched off, the mark item is reset
    // and the mark removed; left on with another ID, only the benchmark is exchanged.
    if (pOld->GetMark() != pNew->GetMark()) {
        pOld->SetMark(pNew->GetMark());
        pOld->SetMarkID(pNew->GetMarkID());
        if (bWindow && pNew->GetMark())
            m_chart.OnMarkChanged();
        else if (bWindow) {
            m_chart.ResetMarkItem();
            m_chart.OnMarkRemoved();
        }
    } else if (pNew->GetMark() && pOld->GetMarkID() != pNew->GetMarkID()) {
        pOld->SetMarkID(pNew->GetMarkID());
        if (bWindow)
            m_chart.OnMarkChanged();
    }
    if (pOld->GetLockSymbol() != pNew->GetLockSymbol())
        pOld->SetLockSymbol(pNew->GetLockSymbol());
    // Mode and time go over together, so the cycling is restarted once with both new values.
    if (pOld->GetCycleMode() != pNew->GetCycleMode() || pOld->GetCycleTime() != pNew->GetCycleTime()) {
        pOld->SetCycleMode(pNew->GetCycleMode());
        pOld->SetCycleTime(pNew->GetCycleTime());
        m_chart.ApplyCycleMode();
    }
    // The width is kept twice, in the settings and in the chart, and both must be updated.
    if (pOld->GetLineWidth() != pNew->GetLineWidth()) {
        pOld->SetLineWidth(pNew->GetLineWidth());
        m_chart.SetLineWidth(pNew->GetLineWidth());
        if (bWindow)
            m_chart.Invalidate();
    }
    if (pOld->GetShowSymbolID() != pNew->GetShowSymbolID()) {
        pOld->SetShowSymbolID(pNew->GetShowSymbolID());
        if (bWindow)
            m_chart.Invalidate();
    }
    if (CPaneFrame* pFrame = GetPaneFrameOf(this))
        pFrame->NotifyActiveListID();
    return TRUE;
}
