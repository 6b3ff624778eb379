// The frame manager's trade-service dialog and its switch of a trade
// service's identity.
#include "frame/FrameMgr.h"

#include "app/GlobalServices.h"
#include "app/util/ModalGuard.h"
#include "frame/MainFrame.h"
#include "servers/MgrZK2.h"
#include "trade/RUVUidList.h"
#include "trade/TradeMessages.h"
#include "trade/TradeServiceDlg.h"

void CFrameMgr::SwitchTradeIdentity(LPCTSTR pszTSID, LPCTSTR pszIdentity, CWnd* pParent)
{
    RUVUidInfo* pInfo = pszTSID != NULL ? GetRUVUidList()->Find(pszTSID) : NULL;
    if (pInfo == NULL || pszIdentity == NULL || !pInfo->HasUID(pszIdentity)
        || pInfo->m_strCurUID.CompareNoCase(pszIdentity) == 0)
        return;
    // The windows may rebuild the list while they hear of the change: keep
    // copies, and look the entry up again afterwards.
    const CString strTSID = pszTSID;
    const CString strIdentity = pszIdentity;
    const LPARAM lTSID = reinterpret_cast<LPARAM>(strTSID.GetString());
    for (int i = 0; i < GetMainFrameCount(); ++i)
        GetMainFrameAt(i)->SendMessage(WM_ZUL_TRADELOGGEDOUT, 0, lTSID);
    pInfo = GetRUVUidList()->Find(strTSID);
    if (pInfo != NULL)
        pInfo->m_strCurUID = strIdentity;
    if (CMgrZK2* pTrade = GetMgrZK()) {
        int nIndex = pTrade->FindServiceIndex(strTSID);
        if (nIndex >= 0) {
            pTrade->GetSetTradeUID(nIndex, strIdentity);
            // The login type the service's login method gives.
            pTrade->ReloginService(strTSID, nIndex, pParent, -1);
        }
    }
    for (int i = 0; i < GetMainFrameCount(); ++i)
        GetMainFrameAt(i)->SendMessage(WM_ZUL_TRADELOGGEDIN, 0, lTSID);
}

BOOL CFrameMgr::ShowTradeServiceDlg(LPCTSTR pszTSID, CWnd* pParent)
{
    const RUVUidInfo* pInfo = pszTSID != NULL ? GetRUVUidList()->Find(pszTSID) : NULL;
    if (pInfo == NULL || pInfo->m_nMultiUID == 0)
        return FALSE;
    const CString strTSID = pszTSID;
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(pParent))
        return FALSE;
    CTradeServiceDlg dlg(*pInfo, pParent);
    if (RunModal(&dlg) != IDOK)
        return FALSE;
    const CString strChosen = dlg.GetChosenUID();
    if (!strChosen.IsEmpty())
        SwitchTradeIdentity(strTSID, strChosen, pParent);
    return TRUE;
}
