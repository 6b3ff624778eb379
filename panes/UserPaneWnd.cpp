/*
 * Hosts one HTML child window inside a pane and keeps it filled, loaded and repainted. OnCreate
 * builds the child, InitialUpdate then sets its scroll bars, size and key pools before it loads
 * the address from the mode data, and OnSettings repeats part of that after an accepted edit. The
 * handlers share m_pHtml, a pointer the pane does not own, so they test it, and mostly its window
 * handle too, before they use it. Colour, refresh, login and print requests are passed on to the
 * child.
 */
#include "panes/UserPaneWnd.h"

#include "base/AppContext.h"
#include "base/ModalGuard.h"
#include "panes/PaneActivateGuard.h"
#include "frame/MainFrame.h"
#include "html/user/UserHtmlSinkEx.h"
#include "html/user/UserPaneModeData.h"
#include "panes/PaneSettingsDispatch.h"
#include "pages/layout/PageSet.h"
#include "pages/layout/PageLayout.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/PaneFrame.h"
#include "panes/PaneItem.h"
#include "platform/kit.h"
#include "quotedata/StockMgr.h"

#include <new>

IMPLEMENT_DYNCREATE(CUserPaneWnd, CPaneWnd)

BEGIN_MESSAGE_MAP(CUserPaneWnd, CPaneWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_MESSAGE(WM_PANE_LIST, OnListMessage)
    ON_MESSAGE(WM_COLORSET_CHANGED, OnColorSetChange)
    ON_MESSAGE(WM_MU_REFRESH, OnRefresh)
    ON_MESSAGE(WM_ZUL_LOGINNOTIFY, OnLoginNotify)
    ON_WM_CONTEXTMENU()
    ON_COMMAND(kSettingsCommand, OnSettings)
    ON_COMMAND(kResetSystemPagesCommand, OnResetSystemPages)
END_MESSAGE_MAP()

namespace {

// The pane's mode is added to this base to get the string id of its title: mode 13 reads string
// 36014.
constexpr int kCaptionBase = 36001;
constexpr UINT kPaneMenu = 9651;
constexpr UINT kMainResetSystemPages = 6122;

} // namespace

CUserPaneModeData* CUserPaneWnd::GetUserModeData()
{
    // Yields NULL when the mode has no data or data of another class, so callers test the result.
    return dynamic_cast<CUserPaneModeData*>(GetModeData(CUserPaneModeData::MODE));
}

void CUserPaneWnd::OnDestroy()
{
    // The HTML window goes with the pane's and deletes itself then.
    m_pHtml = nullptr;
    // Windows sends WM_DESTROY to a parent before its children, so a handler that runs from here
    // on finds a null pointer and leaves the child alone.
    CPaneWnd::OnDestroy();
}

int CUserPaneWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Returning -1 makes Windows give up the pane's creation, so a pane without an active page
    // layout cannot come into being.
    if (CPaneWnd::OnCreate(lpCreateStruct) == -1 || !CreateHtml())
        return -1;
    return 0;
}

BOOL CUserPaneWnd::CreateHtml()
{
    // The HTML window goes with its window, as every content window does:
    // the pane never frees it, not even after a failed creation.
    if (m_pHtml != nullptr && m_pHtml->GetSafeHwnd() != NULL)
        m_pHtml->DestroyWindow();
    m_pHtml = nullptr;
    CPageViewWnd* pView = GetPageViewOf(this);
    CPageLayout* pLayout = pView != NULL ? pView->GetActivePageLayout() : NULL;
    if (pLayout == NULL)
        return FALSE;
    CUserHtmlSink* pHtml = pLayout->HasWarrantRule() ? new (std::nothrow) CUserHtmlSinkEx
                                                     : new (std::nothrow) CUserHtmlSink;
    if (pHtml == nullptr)
        return FALSE;
    // Created with an empty rectangle; OnSize or PlaceHtml gives it its real size. The member is
    // set after this succeeds, so it never points to a child whose creation failed.
    if (!pHtml->Create(NULL, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), this, ID_HTML))
        return FALSE;
    m_pHtml = pHtml;
    return TRUE;
}

void CUserPaneWnd::PlaceHtml()
{
    if (m_pHtml == nullptr || m_pHtml->GetSafeHwnd() == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    m_pHtml->MoveWindow(&rc);
}

void CUserPaneWnd::OnSize(UINT nType, int cx, int cy)
{
    CPaneWnd::OnSize(nType, cx, cy);
    // A minimized or empty size is skipped, and the child keeps its last real size.
    if (nType != SIZE_MINIMIZED && cx > 0 && cy > 0 && m_pHtml != nullptr && m_pHtml->GetSafeHwnd() != NULL)
        m_pHtml->MoveWindow(0, 0, cx, cy);
}

void CUserPaneWnd::InitialUpdate()
{
    CPageViewWnd* pView = GetPageViewOf(this);
    CUserPaneModeData* pData = GetUserModeData();
    if (pView == NULL || pView->GetActivePageLayout() == NULL || pData == NULL || m_pHtml == nullptr)
        return;
    m_pHtml->SetScroll(pData->GetShowScroll());
    PlaceHtml();
    m_pHtml->InitKeyPools();
    LoadLink();
}

void CUserPaneWnd::LoadLink()
{
    CUserPaneModeData* pData = GetUserModeData();
    if (pData == NULL || m_pHtml == nullptr)
        return;
    IAppContext* pApp = GetAppContext();
    // Macros are expanded at each load and never stored, so the settings keep the address as it
    // was entered. Without an application context the raw address is loaded.
    const CString strAddress = pApp != NULL ? pApp->ExpandMacros(pData->GetLinkAddr()) : pData->GetLinkAddr();
    m_pHtml->NavigateWithUserKey(strAddress);
}

void CUserPaneWnd::SetPaneActive(BOOL bActive)
{
    // Showing the pane again runs InitialUpdate, which loads the page anew.
    if (m_pHtml != nullptr && !bActive)
        m_pHtml->ClearPagePool(FALSE);
}

BOOL CUserPaneWnd::PreTranslateMessage(MSG* pMsg)
{
    if (CPaneWnd::PreTranslateMessage(pMsg))
        return TRUE;
    // A message for the HTML window has been through it on its way here.
    if (m_pHtml == nullptr || m_pHtml->GetSafeHwnd() == NULL || pMsg->hwnd == m_pHtml->m_hWnd
        || ::IsChild(m_pHtml->m_hWnd, pMsg->hwnd))
        return FALSE;
    return m_pHtml->PreTranslateMessage(pMsg);
}

void CUserPaneWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    ActivateFrame();
    CPaneWnd::OnLButtonDown(nFlags, point);
}

LRESULT CUserPaneWnd::OnListMessage(WPARAM, LPARAM)
{
    // Taking the message here ends the message map search, so no handler of the base class sees
    // it.
    return 0;
}

LRESULT CUserPaneWnd::OnColorSetChange(WPARAM, LPARAM)
{
    if (m_pHtml != nullptr && m_pHtml->GetSafeHwnd() != NULL)
        m_pHtml->Invalidate();
    return 0;
}

LRESULT CUserPaneWnd::OnRefresh(WPARAM, LPARAM)
{
    if (m_pHtml != nullptr && m_pHtml->GetSafeHwnd() != NULL)
        m_pHtml->SendMessage(WM_MU_REFRESH, 0, 0);
    return 0;
}

LRESULT CUserPaneWnd::OnLoginNotify(WPARAM, LPARAM)
{
    if (m_pHtml != nullptr) {
        CStringArray args;
        m_pHtml->FireScriptEvent("OnUserListChange", args);
    }
    return 0;
}

void CUserPaneWnd::OnSettings()
{
    CUserPaneModeData* pData = GetUserModeData();
    if (pData == NULL || IsPageLocked() || !CModalGuard::CanShowModal(this))
        return;
    const int nOldScroll = pData->GetShowScroll();
    CUserPaneModeData copy;
    // The dialog edits a copy, so a cancelled edit leaves the pane's data as it was. The old
    // scroll setting is read beforehand because the copy back overwrites it.
    copy.CopyFrom(pData);
    if (!CPaneSettingsDispatch::EditModeSettings(CUserPaneModeData::MODE, this, copy))
        return;
    pData->CopyFrom(&copy);
    if (pData->GetShowScroll() != nOldScroll && m_pHtml != nullptr) {
        m_pHtml->SetScroll(pData->GetShowScroll());
        PlaceHtml();
    }
    // Loaded after each accepted edit, even when the address is unchanged.
    LoadLink();
    SetPageModified(2);
}

void CUserPaneWnd::OnResetSystemPages()
{
    if (CMainFrame* pMain = GetMainFrameOf(this))
        pMain->PostMessage(WM_COMMAND, kMainResetSystemPages, 0);
}

// No menu while the frame's tabs or the page's pages rotate.
void CUserPaneWnd::OnContextMenu(CWnd*, CPoint point)
{
    CPaneFrame* pFrame = GetPaneFrameOf(this);
    CPageViewWnd* pView = GetPageViewOf(this);
    CPageSet* pSet = GetPageSet();
    if (pFrame == NULL || pFrame->IsRotating() || pView == NULL || (pSet != NULL && pSet->IsRotate()))
        return;
    // Lives until the function returns, so it spans the whole time the menu is tracked.
    CPaneActivateGuard guard(this);
    CMenu menu;
    if (!menu.LoadMenu(kPaneMenu))
        return;
    CMenu* pPopup = menu.GetSubMenu(0);
    if (pPopup == NULL)
        return;
    pView->FilterPaneMenu(pPopup);
    CustomizeContextMenu(pPopup);
    if (CMainFrame* pMain = GetMainFrameOf(this))
        CXTPCommandBars::TrackPopupMenu(pPopup, TPM_RIGHTBUTTON, point.x, point.y, pMain);
}

void CUserPaneWnd::PrintAt(CDC* pDC, int nScale, int, CRect, int, int)
{
    // The page rectangle and the offsets are ignored; the child prints by scale alone.
    Print(pDC, nScale);
}

int CUserPaneWnd::Print(CDC* pDC, int nScale)
{
    if (pDC != NULL && m_pHtml != nullptr && m_pHtml->GetSafeHwnd() != NULL)
        m_pHtml->PrintContent(pDC, nScale);
    return 0;
}

CString CUserPaneWnd::GetPaneTitle(BOOL)
{
    CPaneItem* pItem = GetPaneItem();
    CString strCaption;
    if (pItem != NULL)
        strCaption.LoadString(kCaptionBase + pItem->GetMode());
    return strCaption;
}
