#include "outside/muTrade/DealMgr.h"

#include "outside/MULog/MULog.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/ZKProxy2/ZKRecordText.h"

#include <atomic>
#include <cstring>

namespace {

const CMULog s_log;

std::atomic<HINSTANCE> s_hRcInstance { NULL };

CString ServiceID(int nIndex)
{
    ZKP_TSINFO info;
    if (!ZKPGetTSInfo(nIndex, &info))
        return CString();
    return CString(info.szTSID);
}

}

BOOL CDealMgr::SetActService(int nIndex)
{
    if (ServiceID(nIndex).IsEmpty())
        return FALSE;
    m_nActService = nIndex;
    return TRUE;
}

CString CDealMgr::GetActServiceTSID() const
{
    return m_nActService < 0 ? CString() : ServiceID(m_nActService);
}

int CDealMgr::TradeConnState(int nIndex) const
{
    auto it = m_states.find(ServiceID(nIndex));
    return it == m_states.end() ? 0 : it->second;
}

void CDealMgr::SetConnState(int nState, LPCTSTR lpszTSID)
{
    if (lpszTSID != NULL && ZKPFindTS(lpszTSID) >= 0)
        m_states[CString(lpszTSID)] = nState;
}

BOOL CDealMgr::UpdateAccount(LPCTSTR lpszTSID)
{
    return lpszTSID != NULL && ZKPFindTS(lpszTSID) >= 0;
}

BOOL CDealMgr::UpdateAccount(const void* pRecord, int)
{
    return pRecord != NULL && m_nActService >= 0;
}

BOOL CDealMgr::LoadSetting(LPCTSTR lpszDataFolder)
{
    if (lpszDataFolder == NULL || *lpszDataFolder == '\0')
        return FALSE;
    m_strSettingFolder = lpszDataFolder;
    return TRUE;
}

TradeDefaultSetting::TradeDefaultSetting()
    : m_nValues { 'N', 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 1, 0 }
{
}

void CDealMgr::SetTradeSimType(int nType)
{
    m_nSimType = nType >= 0 && nType <= 2 ? nType : 0;
}

BOOL CDealMgr::IsTradeSimType(int nType) const
{
    return m_nSimType != 0 && m_nSimType == nType;
}

CTSPtr<ITSObject> CDealMgr::GetTSObject(LPCTSTR lpszTSID) const
{
    CString tsid = lpszTSID != NULL && *lpszTSID != '\0' ? CString(lpszTSID) : GetActServiceTSID();
    CTSPtr<ITSObject> object;
    if (!tsid.IsEmpty() && ZKPGetTSObject(tsid, &object, NULL) == 0)
        s_log(MULOG_LEVEL_ERROR).Write("CDealMgr::GetTSObject() %s has no trading-system object", tsid);
    return object;
}

BOOL CDealMgr::HandleRequest(ITSRequest* pRequest, ITSResult** ppResult, int, int) const
{
    if (pRequest == NULL || ppResult == NULL)
        return FALSE;
    *ppResult = NULL;
    if (pRequest->CallSync() < 0) {
        s_log(MULOG_LEVEL_ERROR).Write("CDealMgr::HandleRequest() request %d not sent", pRequest->GetKind());
        return FALSE;
    }
    if (!pRequest->GetResult(ppResult)) {
        s_log(MULOG_LEVEL_ERROR).Write("CDealMgr::HandleRequest() request %d has no answer", pRequest->GetKind());
        return FALSE;
    }
    return TRUE;
}

BOOL CDealMgr::BuildRequestAccInfo(
    ITSObject* pObject, ZKP_ACCOUNT_INFO* pInfo, LPCTSTR lpszTradeID, LPCTSTR lpszTradeKey, char cKind) const
{
    if (pObject == NULL || pInfo == NULL)
        return FALSE;
    memset(pInfo, 0, sizeof *pInfo);
    CString tradeID = lpszTradeID != NULL ? lpszTradeID : "";
    for (int i = 0; i < pObject->GetAccountCount(); ++i) {
        ZKP_ACCOUNT_INFO account;
        if (pObject->GetAccount(i, &account)
            && ZKPGetText(account.data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE) == tradeID) {
            *pInfo = account;
            break;
        }
    }
    ZKPPutText(pInfo->data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE, tradeID);
    ZKPPutText(pInfo->data, ZKP_ACC_TRADEKEY_OFFSET, ZKP_ACC_TRADEKEY_SIZE, lpszTradeKey);
    char szKind[2] = { cKind, '\0' };
    ZKPPutText(pInfo->data, ZKP_ACC_REQKIND_OFFSET, sizeof szKind, szKind);
    return TRUE;
}

BOOL CDealMgr::GetTradeDefaultSetting(LPCTSTR lpszTSID, TradeDefaultSetting&) const
{
    return lpszTSID != NULL && ZKPFindTS(lpszTSID) >= 0;
}

BOOL CDealMgr::GetHtmlTextMessage(LPCTSTR, int, CString& strText) const
{
    strText.Empty();
    return FALSE;
}

BOOL CDealMgr::GetMsgSpecialRefSetting(LPCTSTR, CString& strSpecialID, int& nKeyLength) const
{
    strSpecialID.Empty();
    nKeyLength = 0;
    return FALSE;
}

BOOL CDealMgr::XferErrorCode(LPCTSTR, CString& strText) const
{
    strText.Empty();
    return FALSE;
}

BOOL CDealMgr::GetCASetting(LPCTSTR, int& nValue) const
{
    nValue = 0;
    return FALSE;
}

CDealMgr* DealMgr()
{
    static CDealMgr s_mgr;
    return &s_mgr;
}

void TradeSetRcPatchInstance(HINSTANCE hInstance)
{
    s_hRcInstance = hInstance;
}

HINSTANCE TradeGetRcPatchInstance()
{
    return s_hRcInstance;
}
