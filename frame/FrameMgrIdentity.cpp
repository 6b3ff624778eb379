// The frame manager's switch of a trade service's identity.
#include "frame/FrameMgr.h"

#include "app/GlobalServices.h"
#include "frame/MainFrame.h"
#include "servers/MgrZK2.h"
#include "trade/RUVUidList.h"
#include "trade/TradeMessages.h"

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
            pTrade->GetSetLoginID(nIndex, strIdentity);
            // The login type the service's login method gives.
            pTrade->ReloginService(strTSID, nIndex, pParent, -1);
        }
    }
    for (int i = 0; i < GetMainFrameCount(); ++i)
        GetMainFrameAt(i)->SendMessage(WM_ZUL_TRADELOGGEDIN, 0, lTSID);
}
