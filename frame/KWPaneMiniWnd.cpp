#include "frame/KWPaneMiniWnd.h"

namespace {
// A top this close to the work area's bottom leaves the window out of reach.
const int kBottomSlack = 2;
}

IMPLEMENT_DYNCREATE(CKWPaneMiniWnd, CXTPDockingPaneMiniWnd)

BOOL CKWPaneMiniWnd::Create(CWnd* pOwner, const CRect& rect)
{
    if (!CXTPDockingPaneMiniWnd::Create(pOwner, rect))
        return FALSE;
    ModifyStyle(WS_THICKFRAME, 0, SWP_FRAMECHANGED);
    return TRUE;
}

void CKWPaneMiniWnd::OnCaptionButtonClick(CXTPDockingPaneCaptionButton* pButton)
{
    if (pButton != NULL && pButton->GetID() == XTP_IDS_DOCKINGPANE_CLOSE)
        ToggleShown();
    else
        CXTPDockingPaneMiniWnd::OnCaptionButtonClick(pButton);
}

void CKWPaneMiniWnd::ToggleShown()
{
    if (m_hWnd == NULL)
        return;
    if ((GetStyle() & WS_VISIBLE) != 0) {
        ShowWindow(SW_HIDE);
        return;
    }
    // Expanded first, so its whole height is kept on the work area.
    Expand();
    CRect rcWork;
    CRect rcWindow;
    GetWindowRect(&rcWindow);
    if (::SystemParametersInfo(SPI_GETWORKAREA, 0, &rcWork, 0) && rcWindow.top >= rcWork.bottom - kBottomSlack)
        SetWindowPos(NULL, rcWindow.left, rcWork.bottom - rcWindow.Height(), 0, 0,
            SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(SW_SHOWNA);
    RecalcLayout();
}
