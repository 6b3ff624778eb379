#include "frame/KWPaneMiniWnd.h"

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
