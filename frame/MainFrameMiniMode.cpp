// The main window hidden and shown again around mini mode.
#include "frame/MainFrame.h"

#include "pages/views/muView.h"
#include "pages/windows/PageViewWnd.h"

namespace {
const UINT kNewsPopupState = 9593;
}

void CMainFrame::SetWindowsActive(BOOL bActive)
{
    CNewsMessageBar* pNews = GetNewsPopup();
    if (pNews != NULL && pNews->GetSafeHwnd() != NULL)
        pNews->SendMessage(WM_COMMAND, kNewsPopupState);
    if (bActive)
        CancelModalDialog();
    CmuView* pView = GetActivePageView();
    if (CPageViewWnd* pPage = pView != NULL ? pView->GetPageViewWnd() : NULL)
        pPage->SetWindowsActive(bActive);
}

void CMainFrame::EndPageViewDialog()
{
    StopPageRotation();
    CmuView* pView = GetActivePageView();
    if (CPageViewWnd* pPage = pView != NULL ? pView->GetPageViewWnd() : NULL)
        pPage->CloseSyncDialog();
}
