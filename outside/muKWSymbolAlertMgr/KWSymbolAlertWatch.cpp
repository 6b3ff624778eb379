#include "outside/muKWSymbolAlertMgr/KWSymbolAlertWatch.h"

BOOL CKWSymbolAlertWatch::SetConnectInfo(const CStringArray& info, LPCTSTR lpszExchAuth)
{
    if (info.GetSize() != KWSAM_CONN_COUNT)
        return FALSE;
    m_connectInfo.Copy(info);
    m_strExchAuth = lpszExchAuth != NULL ? lpszExchAuth : "";
    return TRUE;
}

BOOL CKWSymbolAlertWatch::GetConnectInfo(CStringArray& info, CString& strExchAuth)
{
    info.Copy(m_connectInfo);
    strExchAuth = m_strExchAuth;
    return !m_connectInfo.IsEmpty();
}

BOOL CKWSymbolAlertWatch::Enable(int nOn)
{
    if (nOn != 0 && m_connectInfo.IsEmpty())
        return FALSE;
    m_bEnabled = nOn != 0;
    return TRUE;
}
