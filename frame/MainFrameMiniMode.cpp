// The main window hidden and shown again around mini mode, and what the
// mini-mode window asks of it.
#include "frame/MainFrame.h"

#include "frame/FrameMgr.h"
#include "html/NewsMessageBar.h"
#include "pages/views/muView.h"
#include "pages/windows/PageViewWnd.h"

namespace {
const UINT kNewsPopupState = 9593;
const int kMiniModeLinkKind = 51;
}

// wParam selects the request and lParam may point to a text, which is copied at once; a null
// pointer counts as an empty text. Unknown requests are ignored, and the result is 0 in every
// case.
LRESULT CMainFrame::OnMiniModeRequest(WPARAM wParam, LPARAM lParam)
{
    const auto* pszText = reinterpret_cast<LPCTSTR>(lParam);
    const CString strText = pszText != NULL ? CString(pszText) : CString();
    CFrameMgr* pMgr = GetFrameMgr();
    switch (wParam) {
    case 0:
        // Posted rather than sent, so the request returns to its caller before the window starts
        // to close.
        PostMessage(WM_CLOSE);
        break;
    case 1:
        if (pMgr != NULL)
            pMgr->SetDisplayMode(2);
        break;
    case 2: {
        CNewsMessageBar* pNews = GetNewsPopup();
        if (pNews != NULL && !pNews->IsSaving() && pNews->ShowNewsText(strText))
            ShowBar(pNews, TRUE);
        break;
    }
    case 3:
        if (m_pNewsPopup != NULL)
            m_pNewsPopup->SendMessage(WM_COMMAND, kNewsPopupState);
        break;
    case 4:
    case 10:
        if (pMgr != NULL)
            pMgr->SetDisplayMode(0);
        PostLinkCommand(kMiniModeLinkKind, strText);
        // Request 10 does the same as 4 and in addition marks the link as coming from mini mode.
        if (wParam == 10)
            m_bLinkFromMiniMode = TRUE;
        break;
    case 5:
        if (pMgr != NULL)
            pMgr->SetDisplayMode(0);
        break;
    default:
        break;
    }
    return 0;
}

// The news popup gets its state command in both directions, but an open modal dialog is cancelled
// only on activation.
void CMainFrame::SetWindowsActive(BOOL bActive)
{
    if (m_pNewsPopup != NULL)
        m_pNewsPopup->SendMessage(WM_COMMAND, kNewsPopupState);
    if (bActive)
        CancelModalDialog();
    CmuView* pView = GetActivePageView();
    if (CPageViewWnd* pPage = pView != NULL ? pView->GetPageViewWnd() : NULL)
        pPage->SetWindowsActive(bActive);
}

// Page rotation stops even when no page view is active; only closing the dialog depends on one.
void CMainFrame::EndPageViewDialog()
{
    StopPageRotation();
    CmuView* pView = GetActivePageView();
    if (CPageViewWnd* pPage = pView != NULL ? pView->GetPageViewWnd() : NULL)
        pPage->CloseSyncDialog();
}
