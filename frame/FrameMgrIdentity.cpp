// The frame manager's trade account manager and its switches of a trade
// service's identity and account.
#include "frame/FrameMgr.h"

#include "base/ModalGuard.h"
#include "frame/MainFrame.h"
#include "servers/MgrZK2.h"
#include "servers/ServerModules.h"
#include "trade/RUVUidList.h"
#include "trade/TradeMessages.h"
#include "trade/TradeAccountLoginDlg.h"
#include "trade/TradeAccountMgrDlg.h"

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

void CFrameMgr::SwitchTradeAccount(LPCTSTR pszTSID, LPCTSTR pszUID, CWnd* pParent)
{
    RUVUidInfo* pInfo = pszTSID != NULL ? GetRUVUidList()->Find(pszTSID) : NULL;
    const RUVUidAssoc* pEntry = pInfo != NULL && pszUID != NULL ? pInfo->FindAssoc(pszUID) : NULL;
    if (pEntry == NULL)
        return;
    const CString strTSID = pszTSID;
    const CString strUID = pszUID;
    if (pEntry->GetLoginState() == 0) {
        CTradeAccountLoginDlg dlg(strUID, pParent);
        dlg.SetUidInfo(pInfo);
        dlg.DoModal();
        // The identity may have changed while the dialog ran.
        pInfo = GetRUVUidList()->Find(strTSID);
        pEntry = pInfo != NULL ? pInfo->FindAssoc(strUID) : NULL;
        if (pEntry == NULL || pEntry->GetLoginState() == 0)
            return;
    }
    if (pInfo->GetUID().CompareNoCase(strUID) == 0)
        return;
    // The windows read the service as they do at an identity switch.
    const LPARAM lTSID = reinterpret_cast<LPARAM>(strTSID.GetString());
    for (int i = 0; i < GetMainFrameCount(); ++i)
        GetMainFrameAt(i)->SendMessage(WM_ZUL_TRADELOGGEDOUT, 0, lTSID);
    if (CMgrZK2* pTrade = GetMgrZK())
        pTrade->SwitchUID(strTSID, strUID);
    for (int i = 0; i < GetMainFrameCount(); ++i)
        GetMainFrameAt(i)->SendMessage(WM_ZUL_TRADELOGGEDIN, 0, lTSID);
}

BOOL CFrameMgr::ShowTradeAccountMgr(LPCTSTR pszTSID, CWnd* pParent)
{
    RUVUidInfo* pInfo = pszTSID != NULL ? GetRUVUidList()->Find(pszTSID) : NULL;
    if (pInfo == NULL || pInfo->GetMultiUID() == 0)
        return FALSE;
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(pParent))
        return FALSE;
    CTradeAccountMgrDlg dlg(pParent);
    dlg.SetUidInfo(pInfo);
    RunModal(&dlg);
    return TRUE;
}
