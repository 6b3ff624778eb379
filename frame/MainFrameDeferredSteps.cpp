// The window's deferred steps (0x5B1), the page layout restored, and the address the navigator asks
// the window to open (0x5F4).
#include "frame/MainFrame.h"

#include "base/SysParam.h"
#include "frame/KWPaneManager.h"
#include "pages/document/muDoc.h"
#include "servers/MgrZK2.h"
#include "html/NoticeBar.h"
#include "servers/ServerModules.h"

namespace {
const int kPageTabKind = 1;
}

LRESULT CMainFrame::OnDeferredStep(WPARAM wParam, LPARAM)
{
    switch (wParam) {
    case 0:
        ShowLoginNotice();
        break;
    case 1:
        ReopenHelpPane();
        break;
    case 2:
        RestorePageLayout();
        break;
    case 3: {
        CSysParam* pParam = GetSysParam();
        if (pParam != NULL && pParam->GetLastTVMode())
            RestoreDispMode();
        else
            SetDispMode(0);
        break;
    }
    default:
        break;
    }
    return 0;
}

// The trade login's notice, unless the user asked not to see it again.
void CMainFrame::ShowLoginNotice()
{
    CMgrZK2* pTrade = GetMgrZK();
    CNoticeInfo info;
    if (pTrade == NULL || !pTrade->GetLoginValue("Notice", info.m_strUrl)
        || !pTrade->GetLoginValue("NoticeCookie", info.m_strCookie))
        return;
    if (CNoticeBar* pBar = GetNoticeBar())
        pBar->ShowNotice(&info);
}

// The version type changed: the window's settings key follows it, and a page
// workspace takes the bars and settings saved under it.
void CMainFrame::RestorePageLayout()
{
    SetWindowIndex(m_nFrameIndex);
    if (GetTabKindByID(GetActiveChildID()) != kPageTabKind)
        return;
    SetRedraw(FALSE);
    LoadPageBarLayout();
    SetRedraw(TRUE);
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_FRAME);
    RecalcLayout();
}

// Once, while the help pane was shown when the settings were saved and a
// page tab is current: a page of the kind the pane last served shows there.
void CMainFrame::ReopenHelpPane()
{
    if (!m_bHelpDockShown || m_wndStatusBar.GetSafeHwnd() == NULL || m_wndStatusBar.GetCurTabKind() != kPageTabKind)
        return;
    m_bHelpDockShown = FALSE;
    CmuDoc* pDoc = GetActivePageDocument();
    if (m_pPaneManager == nullptr || pDoc == NULL)
        return;
    const CString strAddress = pDoc->GetAddress();
    if (CKWPaneManager::PageKind(strAddress) != m_config.LoadInt("Setting", "szKWHelpDocType", 0))
        return;
    m_pPaneManager->SetPaneWanted(TRUE);
    m_pPaneManager->ShowPageInPane(strAddress);
}

LRESULT CMainFrame::OnOpenAddressMessage(WPARAM wParam, LPARAM)
{
    const auto* pszAddress = reinterpret_cast<LPCTSTR>(wParam);
    if (pszAddress != NULL && *pszAddress != '\0')
        OpenUrl(pszAddress, 0);
    return 0;
}

LRESULT CMainFrame::OnNothingMessage(WPARAM, LPARAM)
{
    return 0;
}
