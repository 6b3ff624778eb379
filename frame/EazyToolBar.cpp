#include "frame/EazyToolBar.h"

#include "frame/FrameMgr.h"

IMPLEMENT_SERIAL(CEazyToolBar, CMUToolBar, VERSIONABLE_SCHEMA | 18)

BOOL CEazyToolBar::OnControlsLoaded()
{
    BOOL bResult = CMUToolBar::OnControlsLoaded();
    if (CFrameMgr* pFrameMgr = GetFrameMgr())
        ApplyVersionType(pFrameMgr->GetVerType());
    return bResult;
}

void CEazyToolBar::ApplyVersionType(int nVerType)
{
    BOOL bShow = nVerType != 1;
    for (int nID : {6001, 6002, 6003})
        if (CXTPControl* pControl = GetControls()->FindControl(xtpControlButton, nID, FALSE, FALSE))
            pControl->SetVisible(bShow);
    if (CXTPControl* pControl = GetControls()->FindControl(xtpControlSplitButtonPopup, 6260, FALSE, FALSE))
        pControl->SetVisible(bShow);
}
