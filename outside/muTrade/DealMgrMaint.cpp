// The account maintenance of the active trade service.
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/DealMgrMaintDlg.h"

BOOL CDealMgr::SetMaintAcct(CWnd* pFrame)
{
    const CString strTSID = GetActServiceTSID();
    CTradeServiceMut* pService = strTSID.IsEmpty() ? NULL : GetTradeService(strTSID);
    if (pService == NULL || pService->GetAccounts().empty())
        return FALSE;
    CDealMgrMaintDlg dlg(strTSID, pService->GetAccounts(), pFrame);
    dlg.DoModal();
    return TRUE;
}
