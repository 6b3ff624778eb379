/*
 * Keeps a frame's tool bars and menu bar: makes and docks them, routes keys to menus and
 * shortcuts, runs popup menus, and stores bar places in the registry. Bars enter through Add,
 * which lists them in m_bars, and leave through Remove or RemoveAll, which destroy and delete
 * them; most other methods walk that list. The frame passes its messages to
 * PreTranslateFrameMessage and OnFrameWndMsg. Both the keyboard path (TrackMenuBar) and the popup
 * path (TrackPopupMenu) run the tracker's modal loop and hand the chosen control to
 * ExecuteControl. SetSite must come before Add, which needs a frame that has its window.
 */
#include "platform/kit/XTPCommandBars.h"

#include "platform/kit/XTPCommandBarsOptions.h"
#include "platform/kit/XTPCommandBarsTracker.h"
#include "platform/kit/XTPControlNotify.h"
#include "platform/kit/XTPControls.h"
#include "platform/kit/XTPEdit.h"
#include "platform/kit/XTPFrameWnd.h"
#include "platform/kit/XTPImageManager.h"
#include "platform/kit/XTPMDIFrameWnd.h"
#include "platform/kit/XTPMenuBar.h"
#include "platform/kit/XTPPaintManager.h"
#include "platform/kit/XTPPopupBar.h"
#include "platform/kit/XTPRibbonTheme.h"
#include "platform/kit/XTPShortcutManager.h"
#include "platform/kit/XTRegistryManager.h"
#include "platform/mfc/DockBar.h"
#include "platform/mfc/Menu.h"
#include "platform/user/Input.h"
#include "platform/user/Monitor.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNCREATE(CXTPCommandBars, CCmdTarget)

namespace {

// The ids the bars' windows take, apart from the class library's own bars.
constexpr UINT kFirstBarWindowID = 0xE880;

// One bar's stored place: a versioned record under "Bar-<id>".
constexpr DWORD kBarStateVersion = 1;
// Copied byte for byte into the registry: ten 4-byte fields, 40 bytes without padding.
// LoadBarState refuses a value of another size or version, so a change of the fields' order or
// meaning needs a new kBarStateVersion even when the size stays the same.
struct CBarStateRecord {
    DWORD dwVersion;
    DWORD nBarID;
    DWORD nPosition;
    // The row within the dock bar; stays 0 for a floating bar.
    DWORD nRow;
    // The distance along the row in the dock bar's client coordinates: the left edge of a
    // horizontal bar, the top edge of a vertical one. Loading uses it for ordering only.
    LONG nOffset;
    DWORD bVisible;
    // Left, top, right and bottom of the floating frame on the screen; all 0 for a docked bar.
    LONG rcFloat[4];
};

// Any position but bottom, left and right gives the top dock bar, floating too, so callers deal
// with floating bars before they ask.
UINT DockBarIDOf(XTPBarPosition barPosition)
{
    switch (barPosition) {
    case xtpBarBottom:
        return AFX_IDW_DOCKBAR_BOTTOM;
    case xtpBarLeft:
        return AFX_IDW_DOCKBAR_LEFT;
    case xtpBarRight:
        return AFX_IDW_DOCKBAR_RIGHT;
    default:
        return AFX_IDW_DOCKBAR_TOP;
    }
}

DWORD AlignOf(XTPBarPosition barPosition)
{
    switch (barPosition) {
    case xtpBarBottom:
        return CBRS_ALIGN_BOTTOM;
    case xtpBarLeft:
        return CBRS_ALIGN_LEFT;
    case xtpBarRight:
        return CBRS_ALIGN_RIGHT;
    default:
        return CBRS_ALIGN_TOP;
    }
}

// Where a bar stands now, from the dock bar that holds it.
XTPBarPosition PositionNow(CXTPToolBar* pBar)
{
    CDockBar* pDockBar = pBar->m_pDockBar;
    // A bar that no dock bar holds can only report the position it was last given.
    if (pDockBar == nullptr)
        return pBar->GetPosition();
    // Tested before the id, because the switch below has no floating case and would report such a
    // bar as docked at the top.
    if (pDockBar->m_bFloating)
        return xtpBarFloating;
    switch (pDockBar->GetDlgCtrlID()) {
    case AFX_IDW_DOCKBAR_BOTTOM:
        return xtpBarBottom;
    case AFX_IDW_DOCKBAR_LEFT:
        return xtpBarLeft;
    case AFX_IDW_DOCKBAR_RIGHT:
        return xtpBarRight;
    default:
        return xtpBarTop;
    }
}

// The bar id is the whole key: id 12 is stored under "Bar-12". Bars need different ids to have
// places of their own, as equal ids share one value.
CString BarValueName(UINT nBarID)
{
    CString strName;
    strName.Format("Bar-%u", nBarID);
    return strName;
}

// Asks twice: first without a buffer, for the type and size, then for the bytes. A missing value
// or one that is not binary returns FALSE and leaves data as it was.
BOOL ReadBinary(HKEY hKey, LPCTSTR lpszName, std::vector<BYTE>& data)
{
    DWORD dwType = 0;
    DWORD cbData = 0;
    if (::RegQueryValueEx(hKey, lpszName, nullptr, &dwType, nullptr, &cbData) != ERROR_SUCCESS || dwType != REG_BINARY)
        return FALSE;
    data.resize(cbData);
    return ::RegQueryValueEx(hKey, lpszName, nullptr, &dwType, data.data(), &cbData) == ERROR_SUCCESS;
}

void WriteBinary(HKEY hKey, LPCTSTR lpszName, const std::vector<BYTE>& data)
{
    ::RegSetValueEx(hKey, lpszName, 0, REG_BINARY, data.data(), static_cast<DWORD>(data.size()));
}

// A floating rectangle off every screen comes back into the nearest work area.
CRect IntoWorkArea(CRect rc)
{
    MONITORINFO info = {};
    info.cbSize = sizeof(info);
    if (!::GetMonitorInfo(::MonitorFromRect(&rc, MONITOR_DEFAULTTONEAREST), &info))
        return rc;
    CRect rcWork(info.rcWork);
    if (rc.right > rcWork.right)
        rc.OffsetRect(rcWork.right - rc.right, 0);
    if (rc.bottom > rcWork.bottom)
        rc.OffsetRect(0, rcWork.bottom - rc.bottom);
    // Left and top are corrected last, so they win when the rectangle is larger than the work
    // area. With a work area from 0 to 1000, a rectangle from 900 to 2100 first moves to
    // -200..1000, then to 0..1200: its left edge, with the start of the caption, stays within
    // reach.
    if (rc.left < rcWork.left)
        rc.OffsetRect(rcWork.left - rc.left, 0);
    if (rc.top < rcWork.top)
        rc.OffsetRect(0, rcWork.top - rc.top);
    return rc;
}

// An object of pClass when it is a T, else NULL; a plain T without a class.
template <class T>
T* CreateOfClass(CRuntimeClass* pClass)
{
    // CreateObject may make something that is not a T. The cast then gives NULL, and the object is
    // deleted here because the caller never sees it.
    CObject* pObject = pClass != nullptr ? pClass->CreateObject() : new T;
    auto* pTyped = dynamic_cast<T*>(pObject);
    if (pTyped == nullptr)
        delete pObject;
    return pTyped;
}

} // namespace

// The options and shortcut manager are made at once and owned. The image and paint managers start
// as NULL, which the getters answer with the shared ones.
CXTPCommandBars::CXTPCommandBars()
    : m_pFrame(nullptr), m_pMenuBar(nullptr), m_pOptions(new CXTPCommandBarsOptions),
      m_pShortcutManager(new CXTPShortcutManager), m_pImageManager(nullptr), m_pPaintManager(nullptr),
      m_bPreviewMode(FALSE), m_bAltAlone(FALSE)
{
}

CXTPCommandBars::~CXTPCommandBars()
{
    // The bars go first: they point back to this object and may still reach its managers while
    // their windows are destroyed.
    RemoveAll();
    delete m_pOptions;
    delete m_pShortcutManager;
    // The image manager is reference counted, so only this object's reference is given up; the
    // paint manager is owned outright and deleted.
    if (m_pImageManager != nullptr)
        m_pImageManager->InternalRelease();
    delete m_pPaintManager;
}

// The frame is not owned, and nothing is created here; the methods that need its window test for
// it themselves.
void CXTPCommandBars::SetSite(CFrameWnd* pFrame)
{
    m_pFrame = pFrame;
}

void CXTPCommandBars::EnableDocking()
{
    // The top dock bar stands for all four: once it exists, docking is already enabled and a
    // further call does nothing. Add relies on this, calling here for each new bar.
    if (m_pFrame != nullptr && m_pFrame->m_hWnd != nullptr && m_pFrame->GetDlgItem(AFX_IDW_DOCKBAR_TOP) == nullptr)
        m_pFrame->EnableDocking(CBRS_ALIGN_ANY);
}

// Returns NULL without a frame window, when pToolbarClass does not make a CXTPToolBar, or when the
// bar's window cannot be created. The bar stays owned by this object; callers give it back through
// Remove.
CXTPToolBar* CXTPCommandBars::Add(LPCTSTR lpszName, XTPBarPosition barPosition, CRuntimeClass* pToolbarClass)
{
    if (m_pFrame == nullptr || m_pFrame->m_hWnd == nullptr)
        return nullptr;
    EnableDocking();
    auto* pBar = CreateOfClass<CXTPToolBar>(pToolbarClass);
    if (pBar == nullptr)
        return nullptr;
    pBar->SetCommandBars(this);
    pBar->SetTitle(lpszName);
    UINT nID = kFirstBarWindowID + static_cast<UINT>(m_bars.size());
    if (!pBar->CreateToolBar(WS_VISIBLE | AlignOf(barPosition), m_pFrame, nID)) {
        delete pBar;
        return nullptr;
    }
    // The bar itself must accept docking before the frame can be asked to dock it.
    pBar->EnableDocking(xtpFlagAlignAny | xtpFlagFloating);
    m_bars.push_back(pBar);
    DockCommandBar(pBar, barPosition);
    return pBar;
}

// The first call makes the bar and takes it away again if the menu does not load. Later calls load
// the new menu into the same bar, which stays in place even when loading fails and NULL is
// returned.
CXTPMenuBar* CXTPCommandBars::SetMenu(LPCTSTR lpszName, UINT nID)
{
    if (m_pMenuBar != nullptr) {
        m_pMenuBar->SetTitle(lpszName);
        return m_pMenuBar->LoadMenuBar(nID) ? m_pMenuBar : nullptr;
    }
    // The cast holds because Add was given the menu bar's own class and returns either such an
    // object or NULL.
    auto* pMenuBar = static_cast<CXTPMenuBar*>(Add(lpszName, xtpBarTop, RUNTIME_CLASS(CXTPMenuBar)));
    if (pMenuBar == nullptr)
        return nullptr;
    m_pMenuBar = pMenuBar;
    if (!pMenuBar->LoadMenuBar(nID)) {
        // Also sets m_pMenuBar back to NULL, since it was assigned before loading.
        Remove(pMenuBar);
        return nullptr;
    }
    // The bar takes the place of the frame's Win32 menu.
    ::SetMenu(m_pFrame->m_hWnd, nullptr);
    RecalcFrameLayout();
    return pMenuBar;
}

CXTPMenuBar* CXTPCommandBars::GetMenuBar() const
{
    return m_pMenuBar;
}

CXTPToolBar* CXTPCommandBars::GetAt(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_bars[static_cast<size_t>(nIndex)] : nullptr;
}

CXTPToolBar* CXTPCommandBars::GetToolBar(UINT nBarID) const
{
    for (CXTPToolBar* pBar : m_bars)
        if (pBar->GetBarID() == nBarID)
            return pBar;
    return nullptr;
}

// A bar that is not in the list is ignored and not deleted. A listed one leaves m_bars before its
// window goes, so messages sent during the destruction cannot find it there.
void CXTPCommandBars::Remove(CXTPToolBar* pToolBar)
{
    auto it = std::find(m_bars.begin(), m_bars.end(), pToolBar);
    if (it == m_bars.end())
        return;
    m_bars.erase(it);
    if (pToolBar == m_pMenuBar)
        m_pMenuBar = nullptr;
    if (pToolBar->m_hWnd != nullptr)
        pToolBar->DestroyWindow();
    delete pToolBar;
    RecalcFrameLayout(TRUE);
}

// Takes each bar off the list before destroying it, as Remove does, but asks for no new layout,
// since the destructor runs it too.
void CXTPCommandBars::RemoveAll()
{
    while (!m_bars.empty()) {
        CXTPToolBar* pBar = m_bars.back();
        m_bars.pop_back();
        if (pBar->m_hWnd != nullptr)
            pBar->DestroyWindow();
        delete pBar;
    }
    m_pMenuBar = nullptr;
}

// Returns FALSE and moves nothing when the bar's CanDock refuses the position.
BOOL CXTPCommandBars::DockCommandBar(CXTPToolBar* pBar, XTPBarPosition barPosition)
{
    if (pBar == nullptr || m_pFrame == nullptr || !pBar->CanDock(barPosition))
        return FALSE;
    // A floating bar has no dock bar to go to, so it gets a place near the frame's corner: with
    // the frame at 200, 150 the bar goes to 300, 250.
    if (barPosition == xtpBarFloating) {
        CRect rc;
        m_pFrame->GetWindowRect(&rc);
        return FloatCommandBar(pBar, CPoint(rc.left + 100, rc.top + 100));
    }
    pBar->SetPosition(barPosition);
    m_pFrame->DockControlBar(pBar, DockBarIDOf(barPosition));
    return TRUE;
}

BOOL CXTPCommandBars::FloatCommandBar(CXTPToolBar* pBar, CPoint ptScreen)
{
    if (pBar == nullptr || m_pFrame == nullptr || !pBar->CanDock(xtpBarFloating))
        return FALSE;
    pBar->SetPosition(xtpBarFloating);
    m_pFrame->FloatControlBar(pBar, ptScreen);
    return TRUE;
}

// Takes over the caller's reference: none is added here, and the former manager's is released.
// NULL goes back to the shared manager.
void CXTPCommandBars::SetImageManager(CXTPImageManager* pImageManager)
{
    if (m_pImageManager != nullptr)
        m_pImageManager->InternalRelease();
    m_pImageManager = pImageManager;
}

CXTPImageManager* CXTPCommandBars::GetImageManager() const
{
    return m_pImageManager != nullptr ? m_pImageManager : XTPImageManager();
}

// Takes ownership; NULL goes back to the shared manager. The test for the same pointer keeps the
// manager in use from being deleted and then stored again.
void CXTPCommandBars::SetPaintManager(CXTPPaintManager* pPaintManager)
{
    if (pPaintManager == m_pPaintManager)
        return;
    delete m_pPaintManager;
    m_pPaintManager = pPaintManager;
    // The metrics must be ready before the layout asked for below measures the controls with them.
    if (m_pPaintManager != nullptr)
        m_pPaintManager->RefreshMetrics();
    RecalcFrameLayout(TRUE);
}

CXTPPaintManager* CXTPCommandBars::GetPaintManager() const
{
    return m_pPaintManager != nullptr ? m_pPaintManager : XTPPaintManager();
}

// Any value other than the two named themes gives the plain paint manager. Each call makes a new
// manager, so earlier changes to the old one are lost.
void CXTPCommandBars::SetTheme(int nTheme)
{
    if (nTheme == xtpThemeRibbon)
        SetPaintManager(new CXTPRibbonTheme);
    else if (nTheme == xtpThemeOffice2007)
        SetPaintManager(new CXTPOffice2007Theme);
    else
        SetPaintManager(new CXTPPaintManager);
    RedrawCommandBars();
}

void CXTPCommandBars::UpdateCommandBars() const
{
    if (m_pFrame == nullptr)
        return;
    // FALSE asks that commands without a handler not be disabled. Hidden bars are passed over.
    for (CXTPToolBar* pBar : m_bars)
        if (pBar->IsVisible())
            pBar->OnUpdateCmdUI(m_pFrame, FALSE);
}

void CXTPCommandBars::UpdateDocTemplateControls() const
{
    for (CXTPToolBar* pBar : m_bars)
        pBar->UpdateDocTemplateControls(m_pFrame);
    // A menu bar that is in the list was served by the loop; only one kept outside it needs this
    // call.
    if (m_pMenuBar != nullptr && std::find(m_bars.begin(), m_bars.end(), m_pMenuBar) == m_bars.end())
        m_pMenuBar->UpdateDocTemplateControls(m_pFrame);
}

void CXTPCommandBars::RedrawCommandBars() const
{
    for (CXTPToolBar* pBar : m_bars)
        pBar->Redraw();
}

void CXTPCommandBars::RecalcFrameLayout(BOOL bDelay) const
{
    // Without a window there is nothing to lay out, so the other methods may call this before the
    // frame has one and after it is gone.
    if (m_pFrame == nullptr || m_pFrame->m_hWnd == nullptr)
        return;
    if (bDelay)
        m_pFrame->DelayRecalcLayout();
    else
        m_pFrame->RecalcLayout();
}

void CXTPCommandBars::OnSetPreviewMode(BOOL bPreview)
{
    // A second TRUE must not get through: the bars are hidden by then, so the list would be
    // cleared and filled with nothing, and leaving the preview would bring none back.
    if (bPreview == m_bPreviewMode)
        return;
    m_bPreviewMode = bPreview;
    ClosePopups();
    if (bPreview) {
        m_hiddenForPreview.clear();
        for (CXTPToolBar* pBar : m_bars)
            if (pBar->IsVisible()) {
                m_hiddenForPreview.push_back(pBar);
                pBar->SetVisible(FALSE);
            }
    } else {
        // A bar may have been removed during the preview. Its pointer is only compared with those
        // in m_bars, and used only if found there.
        for (CXTPToolBar* pBar : m_hiddenForPreview)
            if (std::find(m_bars.begin(), m_bars.end(), pBar) != m_bars.end())
                pBar->SetVisible(TRUE);
        m_hiddenForPreview.clear();
    }
    RecalcFrameLayout();
}

// Only reacts to the messages; each path returns FALSE, so the frame goes on handling them.
BOOL CXTPCommandBars::OnFrameWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    (void)wParam;
    (void)lParam;
    (void)pResult;
    switch (message) {
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
        GetPaintManager()->RefreshMetrics();
        RecalcFrameLayout(TRUE);
        return FALSE;
    case WM_ACTIVATEAPP:
        // FALSE means the application is losing the activation; an open popup must not stay above
        // the other one's windows.
        if (wParam == FALSE)
            ClosePopups();
        return FALSE;
    case WM_CANCELMODE:
        ClosePopups();
        return FALSE;
    default:
        return FALSE;
    }
}

// TRUE means the message was used up here. A key is tried in this order: F10, the menu bar's
// mnemonics, then the shortcuts.
BOOL CXTPCommandBars::PreTranslateFrameMessage(MSG* pMsg)
{
    // While a menu loop runs, the keys belong to it; a second loop must not start inside.
    if (m_pFrame == nullptr || CXTPCommandBarsTracker::Get()->IsTracking())
        return FALSE;
    UINT message = pMsg->message;
    UINT nChar = static_cast<UINT>(pMsg->wParam);
    BOOL bAlt = (HIWORD(pMsg->lParam) & KF_ALTDOWN) != 0;
    // A hidden menu bar still answers the keys when it carries xtpFlagIgnoreSetMenuMessage.
    BOOL bMenuUsable = m_pMenuBar != nullptr && m_pMenuBar->m_hWnd != nullptr
        && (m_pMenuBar->IsVisible() || (m_pMenuBar->GetFlags() & xtpFlagIgnoreSetMenuMessage) != 0);
    switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        if (nChar == VK_MENU) {
            // A key held down repeats. If Alt is held during a click, the click clears
            // m_bAltAlone, and the repeats that follow must not set it again.
            if ((HIWORD(pMsg->lParam) & KF_REPEAT) == 0)
                m_bAltAlone = TRUE;
            return FALSE;
        }
        m_bAltAlone = FALSE;
        // Only plain F10 enters the menu bar, selecting the first control without opening it. With
        // Shift or Ctrl the key goes on to the shortcuts.
        if (nChar == VK_F10 && bMenuUsable && (::GetKeyState(VK_SHIFT) & 0x8000) == 0
            && (::GetKeyState(VK_CONTROL) & 0x8000) == 0) {
            TrackMenuBar(0, FALSE);
            return TRUE;
        }
        // The key codes of letters and digits equal the characters themselves, so Alt+F arrives as
        // 'F' and is compared with the mnemonic directly. The first visible and enabled control
        // that matches is opened.
        if (bAlt && bMenuUsable && ((nChar >= 'A' && nChar <= 'Z') || (nChar >= '0' && nChar <= '9'))) {
            for (int i = 0; i < m_pMenuBar->GetControlCount(); ++i) {
                CXTPControl* pControl = m_pMenuBar->GetControl(i);
                if (pControl->IsVisible() && pControl->GetEnabled() && pControl->GetMnemonic() == static_cast<char>(nChar)) {
                    // The command may close the frame: nothing after the menu.
                    TrackMenuBar(i, TRUE);
                    return TRUE;
                }
            }
        }
        return m_pShortcutManager->TranslateAccelerator(m_pFrame->m_hWnd, pMsg);
    case WM_KEYUP:
    case WM_SYSKEYUP:
        // Alt was pressed and released with nothing in between: the bar enters keyboard mode with
        // no popup open. TRUE keeps the release from Windows, which would otherwise activate the
        // window's own menu.
        if (nChar == VK_MENU && m_bAltAlone) {
            m_bAltAlone = FALSE;
            if (bMenuUsable) {
                TrackMenuBar(-1, FALSE);
                return TRUE;
            }
        }
        return FALSE;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        // A click while Alt is down makes the later release mean nothing.
        m_bAltAlone = FALSE;
        return FALSE;
    default:
        return FALSE;
    }
}

BOOL CXTPCommandBars::IsKeyForFocusedEdit(const MSG* pMsg)
{
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST)
        return FALSE;
    // Enter, Tab and Escape are left to the caller even while an edit has the focus.
    if (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_TAB || pMsg->wParam == VK_ESCAPE)
        return FALSE;
    // An edit has no use for the function keys nor for Alt with a key: those
    // are the frame's (its accelerators, F10 and the menus' mnemonics).
    if ((pMsg->wParam >= VK_F1 && pMsg->wParam <= VK_F24) || pMsg->message == WM_SYSKEYDOWN
        || pMsg->message == WM_SYSKEYUP || pMsg->message == WM_SYSCHAR)
        return FALSE;
    HWND hwndFocus = ::GetFocus();
    // Only windows with a lasting C++ object are looked up, so a plain Windows edit control gives
    // FALSE.
    return hwndFocus != nullptr && DYNAMIC_DOWNCAST(CXTPEdit, CWnd::FromHandlePermanent(hwndFocus)) != nullptr;
}

// The caller owns the result, which is NULL when the class is not a CXTPCommandBars. A frame
// without a window yet is accepted: enabling docking then does nothing, and Add does it later.
CXTPCommandBars* CXTPCommandBars::CreateForFrame(CFrameWnd* pFrame, CRuntimeClass* pCommandBarsClass)
{
    auto* pCommandBars = CreateOfClass<CXTPCommandBars>(pCommandBarsClass);
    if (pCommandBars == nullptr)
        return nullptr;
    pCommandBars->SetSite(pFrame);
    pCommandBars->EnableDocking();
    return pCommandBars;
}

void CXTPCommandBars::ClosePopups() const
{
    CXTPCommandBarsTracker::Get()->CancelAll();
}

BOOL CXTPCommandBars::IsTracking() const
{
    return CXTPCommandBarsTracker::Get()->IsTracking();
}

// Needs a menu bar with a window, which PreTranslateFrameMessage checks. An nIndex of -1 lets the
// bar select its first control; from 0 on, that control is selected, and bOpen opens its popup
// before the loop starts.
void CXTPCommandBars::TrackMenuBar(int nIndex, BOOL bOpen)
{
    CXTPMenuBar* pMenuBar = m_pMenuBar;
    pMenuBar->SetTrackingMode(TRUE, nIndex < 0, TRUE);
    if (nIndex >= 0)
        pMenuBar->SetSelected(nIndex, TRUE);
    if (bOpen)
        pMenuBar->ProcessSpecialKey(xtpKeyPopup);
    // Read before the loop, so that no member of this object is needed once the loop has ended.
    CFrameWnd* pFrame = m_pFrame;
    CXTPControl* pChosen = nullptr;
    UINT nID = CXTPCommandBarsTracker::Get()->Run(pMenuBar, pFrame->m_hWnd, 0, &pChosen);
    // 0 means the menu was left without a choice.
    if (nID == 0)
        return;
    if (pChosen != nullptr)
        ExecuteControl(pChosen, pFrame);
    else
        pFrame->SendMessage(WM_COMMAND, nID);
}

void CXTPCommandBars::ContextMenu(CXTPToolBar* pToolBar, CPoint point)
{
    if (m_pFrame == nullptr)
        return;
    CXTPPopupBar* pPopup = CXTPPopupBar::CreatePopupBar(this);
    int nItems = 0;
    for (CXTPToolBar* pBar : m_bars) {
        // Counts the skipped bars too, so an item's id is always the first id plus the bar's
        // index. With the menu bar at 0 and two closeable bars after it, the items get 0xE881 and
        // 0xE882, and choosing 0xE882 leads back to GetAt(2).
        ++nItems;
        if (pBar->GetType() == xtpBarTypeMenuBar || !pBar->IsCloseable())
            continue;
        CXTPControl* pControl = pPopup->GetControls()->Add(xtpControlButton, static_cast<int>(kFirstBarWindowID) + nItems - 1);
        pControl->SetCaption(pBar->GetTitle());
        pControl->SetChecked(pBar->IsVisible());
        pControl->SetFlags(xtpFlagManualUpdate);
    }
    // The frame sees the finished menu before it opens, and an answer other than 0 calls it off.
    if (m_pFrame->SendMessage(WM_XTP_TOOLBARCONTEXTMENU, reinterpret_cast<WPARAM>(pToolBar),
            reinterpret_cast<LPARAM>(pPopup))
        != 0) {
        pPopup->InternalRelease();
        return;
    }
    UINT nID = TrackPopupMenu(pPopup, TPM_RETURNCMD | TPM_NONOTIFY, point.x, point.y, m_pFrame);
    pPopup->InternalRelease();
    // Without a choice nID is 0 and the index is negative, for which GetAt returns NULL.
    int nIndex = static_cast<int>(nID) - static_cast<int>(kFirstBarWindowID);
    if (CXTPToolBar* pBar = GetAt(nIndex))
        pBar->SetVisible(!pBar->IsVisible());
}

void CXTPCommandBars::GetHiddenControls(CXTPToolBar* pToolBar, CXTPPopupBar* pExpandBar)
{
    if (pToolBar == nullptr || pExpandBar == nullptr)
        return;
    for (int i = 0; i < pToolBar->GetControlCount(); ++i) {
        CXTPControl* pControl = pToolBar->GetControl(i);
        // An exact comparison, not a bit test: a control that is also hidden for another reason
        // must not turn up in the expand popup.
        if (pControl->GetHideFlags() != xtpHideWrap)
            continue;
        CXTPControl* pClone = pExpandBar->GetControls()->AddClone(pControl);
        // The clone has room in the popup, so it must not be hidden there.
        pClone->SetHideFlags(0);
        pClone->SetBeginGroup(FALSE);
        pClone->SetTemporary(TRUE);
    }
}

void CXTPCommandBars::SaveOptions(LPCTSTR lpszProfileName) const
{
    CXTRegistryManager registry;
    registry.LoadAppNames();
    HKEY hKey = registry.GetSectionKey(lpszProfileName, KEY_WRITE);
    if (hKey == nullptr)
        return;
    std::vector<BYTE> data;
    m_pOptions->Save(data);
    WriteBinary(hKey, "Options", data);
    m_pShortcutManager->Save(data);
    WriteBinary(hKey, "Shortcuts", data);
    ::RegCloseKey(hKey);
}

// A missing key or value leaves the present options or shortcuts as they are.
void CXTPCommandBars::LoadOptions(LPCTSTR lpszProfileName)
{
    CXTRegistryManager registry;
    registry.LoadAppNames();
    HKEY hKey = registry.GetSectionKey(lpszProfileName, KEY_READ);
    if (hKey == nullptr)
        return;
    std::vector<BYTE> data;
    if (ReadBinary(hKey, "Options", data))
        m_pOptions->Load(data);
    if (ReadBinary(hKey, "Shortcuts", data))
        m_pShortcutManager->Load(data);
    ::RegCloseKey(hKey);
}

void CXTPCommandBars::SaveBarState(LPCTSTR lpszProfileName, BOOL bOnlyCustomized) const
{
    (void)bOnlyCustomized;
    SaveOptions(lpszProfileName);
    CXTRegistryManager registry;
    registry.LoadAppNames();
    HKEY hKey = registry.GetSectionKey(lpszProfileName, KEY_WRITE);
    if (hKey == nullptr)
        return;
    for (CXTPToolBar* pBar : m_bars) {
        // A bar without a window has no place to measure; what was stored for it earlier stays.
        if (pBar->m_hWnd == nullptr)
            continue;
        CBarStateRecord record = {};
        record.dwVersion = kBarStateVersion;
        record.nBarID = pBar->GetBarID();
        // Taken from the dock bar rather than the bar's own field, since the user may have dragged
        // the bar elsewhere.
        XTPBarPosition position = PositionNow(pBar);
        record.nPosition = static_cast<DWORD>(position);
        record.bVisible = pBar->IsVisible();
        CRect rc;
        if (position == xtpBarFloating) {
            pBar->GetDockingFrame()->GetWindowRect(&rc);
        } else if (pBar->m_pDockBar != nullptr) {
            // A negative row, for a bar not found in the dock bar, is stored as 0.
            record.nRow = static_cast<DWORD>(std::max(0, pBar->m_pDockBar->GetRowOf(pBar)));
            pBar->GetWindowRect(&rc);
            // Relative to the dock bar, the offset does not depend on where the frame stands on
            // the screen.
            pBar->m_pDockBar->ScreenToClient(&rc);
            record.nOffset = pBar->IsHorizontal() ? rc.left : rc.top;
            // The rectangle only served for measuring; emptied, it stores zeros as the floating
            // place.
            rc.SetRectEmpty();
        }
        record.rcFloat[0] = rc.left;
        record.rcFloat[1] = rc.top;
        record.rcFloat[2] = rc.right;
        record.rcFloat[3] = rc.bottom;
        std::vector<BYTE> data(sizeof(record));
        std::memcpy(data.data(), &record, sizeof(record));
        WriteBinary(hKey, BarValueName(record.nBarID), data);
    }
    ::RegCloseKey(hKey);
}

// Works in three steps: reads and checks the records of all bars, sorts them, then docks or floats
// the bars in that order. Bars are moved only after the reading is done, as each placement depends
// on the one before.
void CXTPCommandBars::LoadBarState(LPCTSTR lpszProfileName, BOOL bSilent)
{
    (void)bSilent;
    if (m_pFrame == nullptr)
        return;
    LoadOptions(lpszProfileName);
    CXTRegistryManager registry;
    registry.LoadAppNames();
    HKEY hKey = registry.GetSectionKey(lpszProfileName, KEY_READ);
    if (hKey == nullptr)
        return;
    struct CEntry {
        CXTPToolBar* pBar;
        CBarStateRecord record;
    };
    std::vector<CEntry> entries;
    for (CXTPToolBar* pBar : m_bars) {
        std::vector<BYTE> data;
        if (pBar->m_hWnd == nullptr || !ReadBinary(hKey, BarValueName(pBar->GetBarID()), data))
            continue;
        CEntry entry = {pBar, {}};
        // A damaged or foreign value leaves the bar where it is.
        if (data.size() != sizeof(CBarStateRecord))
            continue;
        std::memcpy(&entry.record, data.data(), sizeof(CBarStateRecord));
        // The position is checked before it is cast to the enumeration below.
        if (entry.record.dwVersion != kBarStateVersion || entry.record.nBarID != pBar->GetBarID()
            || entry.record.nPosition > xtpBarFloating)
            continue;
        entries.push_back(entry);
    }
    ::RegCloseKey(hKey);
    // Puts the bars of one side together, row by row and along each row. Stored as row 0 at 200,
    // row 1 at 0 and row 0 at 0, they come out as row 0 at 0, row 0 at 200, row 1 at 0: the second
    // is docked beside the first, and the third starts a new row.
    std::stable_sort(entries.begin(), entries.end(), [](const CEntry& a, const CEntry& b) {
        if (a.record.nPosition != b.record.nPosition)
            return a.record.nPosition < b.record.nPosition;
        if (a.record.nRow != b.record.nRow)
            return a.record.nRow < b.record.nRow;
        return a.record.nOffset < b.record.nOffset;
    });
    // The bar docked last, beside which the next one of the same row goes. It points into entries,
    // which must not grow or be sorted again during the loop.
    const CEntry* pPrevious = nullptr;
    for (const CEntry& entry : entries) {
        CXTPToolBar* pBar = entry.pBar;
        auto position = static_cast<XTPBarPosition>(entry.record.nPosition);
        if (position == xtpBarFloating) {
            CRect rc(entry.record.rcFloat[0], entry.record.rcFloat[1], entry.record.rcFloat[2], entry.record.rcFloat[3]);
            FloatCommandBar(pBar, IntoWorkArea(rc).TopLeft());
            // The frame takes the bar's size, which may reach off the screen again.
            if (CFrameWnd* pMiniFrame = pBar->GetDockingFrame(); pMiniFrame != nullptr && pMiniFrame != m_pFrame) {
                CRect rcFrame;
                pMiniFrame->GetWindowRect(&rcFrame);
                CRect rcInside = IntoWorkArea(rcFrame);
                if (rcInside != rcFrame)
                    pMiniFrame->SetWindowPos(nullptr, rcInside.left, rcInside.top, 0, 0,
                        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            }
            pPrevious = nullptr;
        } else {
            pBar->SetPosition(position);
            BOOL bSameRow = pPrevious != nullptr && pPrevious->record.nPosition == entry.record.nPosition
                && pPrevious->record.nRow == entry.record.nRow;
            if (bSameRow) {
                CRect rcPrevious;
                pPrevious->pBar->GetWindowRect(&rcPrevious);
                // A strip one pixel thick just past the end of the previous bar tells the frame to
                // dock there. After a horizontal bar from 0 to 300, it covers 300 to 301 at the
                // same height.
                CRect rcBeside = pBar->IsHorizontal()
                    ? CRect(rcPrevious.right, rcPrevious.top, rcPrevious.right + 1, rcPrevious.bottom)
                    : CRect(rcPrevious.left, rcPrevious.bottom, rcPrevious.right, rcPrevious.bottom + 1);
                m_pFrame->DockControlBar(pBar, DockBarIDOf(position), &rcBeside);
            } else {
                m_pFrame->DockControlBar(pBar, DockBarIDOf(position));
            }
            pPrevious = &entry;
        }
        m_pFrame->ShowControlBar(pBar, entry.record.bVisible != 0, FALSE);
    }
    // Bars without a stored place keep their order, in rows after the restored ones.
    for (CXTPToolBar* pBar : m_bars) {
        BOOL bRestored = std::any_of(entries.begin(), entries.end(), [pBar](const CEntry& e) { return e.pBar == pBar; });
        // Docking such a bar again where it already is moves it behind the restored ones. Floating
        // bars stay where they are.
        if (!bRestored && pBar->m_hWnd != nullptr && pBar->m_pDockBar != nullptr && !pBar->m_pDockBar->m_bFloating)
            m_pFrame->DockControlBar(pBar, pBar->m_pDockBar);
    }
    RecalcFrameLayout();
}

// Offers the control to the target as a CBN_XTP_EXECUTE notification first, and sends a plain
// WM_COMMAND only if no handler takes that. Controls with an id of 0 or less run nothing.
void CXTPCommandBars::ExecuteControl(CXTPControl* pControl, CWnd* pTarget)
{
    if (pControl == nullptr || pTarget == nullptr || pTarget->m_hWnd == nullptr || pControl->GetID() <= 0)
        return;
    // Kept apart from pTarget, because a handler may destroy the window; the handle can still be
    // tested afterwards.
    HWND hwndTarget = pTarget->m_hWnd;
    UINT nID = static_cast<UINT>(pControl->GetID());
    // The caller may pass a temporary object for the handle. The lasting one has the window's real
    // class, and so its own command routing.
    if (CWnd* pPermanent = CWnd::FromHandlePermanent(hwndTarget))
        pTarget = pPermanent;
    NMXTPCONTROL nm = {};
    nm.hdr.hwndFrom = pControl->GetParent() != nullptr ? pControl->GetParent()->m_hWnd : nullptr;
    nm.hdr.idFrom = nID;
    nm.hdr.code = CBN_XTP_EXECUTE;
    nm.pControl = pControl;
    LRESULT lResult = 0;
    AFX_NOTIFY notify = {&lResult, &nm.hdr};
    // The class library routes notifications as the code and WM_NOTIFY packed into one value, with
    // the AFX_NOTIFY as the extra data.
    if (pTarget->OnCmdMsg(nID, MAKELONG(CBN_XTP_EXECUTE, WM_NOTIFY), &notify, nullptr))
        return;
    if (::IsWindow(hwndTarget))
        ::SendMessage(hwndTarget, WM_COMMAND, MAKEWPARAM(nID, 0), 0);
}

// Builds a popup bar from the menu and tracks it through the overload below, whose result it
// returns. Without pCommandBars, the bars are those of the nearest frame above pWnd.
UINT CXTPCommandBars::TrackPopupMenu(CMenu* pMenu, UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT rcExclude,
    CWnd* pWndOwner, CXTPCommandBars* pCommandBars)
{
    if (pMenu == nullptr || pMenu->GetSafeHmenu() == nullptr)
        return 0;
    if (pCommandBars == nullptr)
        pCommandBars = FromWnd(pWnd);
    CXTPPopupBar* pPopup = CXTPPopupBar::CreatePopupBar(pCommandBars);
    CWnd* pOwner = pWndOwner != nullptr ? pWndOwner : pWnd;
    pPopup->SetOwnerWnd(pOwner != nullptr ? pOwner->m_hWnd : nullptr);
    pPopup->SetTrackFlags(nFlags);
    pPopup->LoadMenu(pMenu);
    UINT nResult = TrackPopupMenu(pPopup, nFlags, x, y, pWnd, rcExclude, pWndOwner);
    pPopup->InternalRelease();
    return nResult;
}

// Returns the chosen id with TPM_RETURNCMD, else TRUE once the command has been sent. 0 means that
// the popup did not open or nothing was chosen. Each way out after InternalAddRef must release
// that reference.
UINT CXTPCommandBars::TrackPopupMenu(CXTPPopupBar* pPopup, UINT nFlags, int x, int y, CWnd* pWnd,
    LPCRECT rcExclude, CWnd* pWndOwner)
{
    if (pPopup == nullptr)
        return 0;
    CWnd* pOwner = pWndOwner != nullptr ? pWndOwner : pWnd;
    HWND hwndOwner = pOwner != nullptr ? pOwner->m_hWnd : nullptr;
    // The popup may belong to bars the command takes away: it stays until the end.
    pPopup->InternalAddRef();
    pPopup->SetOwnerWnd(hwndOwner);
    pPopup->SetTrackFlags(nFlags);
    if (!pPopup->Popup(x, y, rcExclude)) {
        pPopup->SetOwnerWnd(nullptr);
        pPopup->InternalRelease();
        return 0;
    }
    CXTPControl* pChosen = nullptr;
    UINT nID = CXTPCommandBarsTracker::Get()->Run(pPopup, hwndOwner, nFlags, &pChosen);
    // The popup may outlive this call and be tracked again for another window, so it keeps neither
    // owner nor flags.
    pPopup->SetOwnerWnd(nullptr);
    pPopup->SetTrackFlags(0);
    // With TPM_RETURNCMD the caller acts on the id itself, so no command is sent.
    if ((nFlags & TPM_RETURNCMD) != 0 || nID == 0) {
        pPopup->InternalRelease();
        return nID;
    }
    if (pChosen != nullptr)
        ExecuteControl(pChosen, CWnd::FromHandle(hwndOwner));
    else if (::IsWindow(hwndOwner))
        ::SendMessage(hwndOwner, WM_COMMAND, MAKEWPARAM(nID, 0), 0);
    pPopup->InternalRelease();
    return TRUE;
}

// Climbs from the window through its parents to the first frame of either kind, and returns NULL
// if there is none. For a popup window the parent is its owner, so a dialog owned by a frame finds
// that frame's bars.
CXTPCommandBars* CXTPCommandBars::FromWnd(CWnd* pWnd)
{
    for (HWND hwnd = pWnd != nullptr ? pWnd->m_hWnd : nullptr; hwnd != nullptr; hwnd = ::GetParent(hwnd)) {
        CWnd* pCandidate = CWnd::FromHandlePermanent(hwnd);
        if (auto* pFrame = DYNAMIC_DOWNCAST(CXTPMDIFrameWnd, pCandidate))
            return pFrame->GetCommandBars();
        if (auto* pFrame = DYNAMIC_DOWNCAST(CXTPFrameWnd, pCandidate))
            return pFrame->GetCommandBars();
    }
    return nullptr;
}
