#include "app/TradeCommandGate.h"

#include "frame/FrameMgr.h"
#include "frame/MainFrame.h"

BOOL IsTradeCommandEnabled(UINT nID, CMainFrame* pMain, CFrameMgr* pMgr)
{
    if (pMain == NULL || pMain->GetStatusBar() == NULL || pMgr == NULL)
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
