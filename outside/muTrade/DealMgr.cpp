#include "outside/muTrade/DealMgr.h"

#include "outside/ZKProxy2/ZKProxy2.h"

#include <atomic>

namespace {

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

BOOL CDealMgr::IsTradeSimType(int) const
{
    return FALSE;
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
