// The account maintenance of the active trade service.
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/DealMgrMaintDlg.h"

#include <cstring>

BOOL CDealMgr::SetMaintAcct(CWnd* pFrame)
{
    const CString strTSID = GetActServiceTSID();
    // The empty id is stopped here because further down an empty id means the active service. The
    // accounts are read anew by this call, and the dialog keeps its own copy of them while it is
    // open.
    CTradeServiceMut* pService = strTSID.IsEmpty() ? NULL : GetTradeService(strTSID);
    if (pService == NULL || pService->GetAccounts().empty())
        return FALSE;
    CDealMgrMaintDlg dlg(GetServiceDisplayName(strTSID), pService->GetAccounts(), pFrame);
    dlg.DoModal();
    return TRUE;
}

CString CDealMgr::GetServiceDisplayName(LPCTSTR lpszTSID) const
{
    CTSPtr<ITSConfig> config = GetConfigObject(lpszTSID);
    ZKP_TEXT_RECORD record {};
    record.nKind = ZKP_TEXT_DISPLAYNAME;
    if (!config || !config->QueryText(&record) || record.szText[0] == '\0')
        return lpszTSID;
    // The length is bounded by the field, so a name that fills it without a terminating zero is
    // not read past its end.
    return CString(record.szText, static_cast<int>(strnlen(record.szText, sizeof record.szText)));
}
