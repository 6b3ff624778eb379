#include "outside/ZKProxy2/ZKTSResultLogin.h"

#include "outside/muUtil/SecretWipe.h"

#include <cstring>

CZKTSResultLogin::~CZKTSResultLogin()
{
    for (auto& entry : m_caInfos)
        SecretWipe(&entry.second, sizeof entry.second);
    SecretWipe(m_strAuthKey);
}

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

BOOL CZKTSResultLogin::GetCAInfo(int nTradeType, ZKP_CA_INFO* pInfo)
{
    auto it = m_caInfos.find(nTradeType);
    if (pInfo == NULL || it == m_caInfos.end())
        return FALSE;
    *pInfo = it->second;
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

void CZKTSResultLogin::SetQuoteAccount(const ZKP_QUOTE_ACCOUNT& account)
{
    m_quoteAccount = std::make_unique<ZKP_QUOTE_ACCOUNT>(account);
}

BOOL CZKTSResultLogin::GetQuoteAccount(void* pRecord, int nSize)
{
    if (!m_quoteAccount || pRecord == NULL || nSize < static_cast<int>(sizeof(ZKP_QUOTE_ACCOUNT)))
        return FALSE;
    memcpy(pRecord, m_quoteAccount.get(), sizeof(ZKP_QUOTE_ACCOUNT));
    return TRUE;
}

BOOL CZKTSResultLogin::GetTDate(int nIndex, ZKP_TDATE_RECORD* pRecord)
{
    if (pRecord == NULL || nIndex < 0 || nIndex >= GetTDateCount())
        return FALSE;
    *pRecord = m_tdates[nIndex];
    return TRUE;
}

BOOL CZKTSResultLogin::GetAccTDate(int nIndex, ZKP_ACCTDATE_RECORD* pRecord)
{
    if (pRecord == NULL || nIndex < 0 || nIndex >= GetAccTDateCount())
        return FALSE;
    *pRecord = m_accTDates[nIndex];
    return TRUE;
}
