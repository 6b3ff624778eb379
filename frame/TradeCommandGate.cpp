#include "base/TradeCommandGate.h"

#include "frame/FrameMgr.h"
#include "frame/MainFrame.h"
#include "frame/MainStatusBar.h"

BOOL IsTradeCommandEnabled(UINT nID, IMainWindow* pMain, IFrameServices* pMgr)
{
    CMainStatusBar* pStatus = pMain != NULL ? pMain->GetStatusBar() : NULL;
    if (pStatus == NULL)
        return TRUE;
    const int nKind = pStatus->GetCurTabKind();
    if ((nID == 6001 || nID == 6002) && (nKind == STATUSTAB_KIND_OWNCOLOR || nKind == STATUSTAB_KIND_TRADE))
        return FALSE;
    if (pMgr == NULL)
        return TRUE;
    switch (nID) {
    case 6001:
    case 6002:
    case 6003:
    case 6113:
    case 6114:
    case 6132:
        return pMgr->GetVerType() == 0;
    default:
        return TRUE;
    }
}
