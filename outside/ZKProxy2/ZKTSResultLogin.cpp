#include "outside/ZKProxy2/ZKTSResultLogin.h"

void CZKTSResultLogin::SetRefused(int nCode, LPCTSTR lpszErrorCode, LPCTSTR lpszErrorDesc)
{
    m_nLoginCode = nCode;
    m_strErrorCode = lpszErrorCode;
    m_strErrorDesc = lpszErrorDesc;
}

void CZKTSResultLogin::SetIdentity(LPCTSTR lpszTradeID, LPCTSTR lpszAuthKey, long long nServerTime)
{
    m_nLoginCode = ZKP_LOGIN_OK;
    m_strTradeID = lpszTradeID;
    m_strAuthKey = lpszAuthKey;
    m_nServerTime = nServerTime;
}

BOOL CZKTSResultLogin::GetAccount(int nIndex, ZKP_ACCOUNT_INFO* pAccount)
{
    if (pAccount == NULL || nIndex < 0 || nIndex >= GetAccountCount())
        return FALSE;
    *pAccount = m_accounts[nIndex];
    return TRUE;
}

CString CZKTSResultLogin::GetExtraText(int nKind)
{
    auto it = m_extras.find(nKind);
    return it == m_extras.end() ? CString() : it->second;
}

BOOL CZKTSResultLogin::GetAuthBlock(int, const BYTE** ppBlock, int* pnLength)
{
    if (ppBlock != NULL)
        *ppBlock = NULL;
    if (pnLength != NULL)
        *pnLength = 0;
    return FALSE;
}
