#include "outside/ZKProxy2/ZKTSObject.h"

#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/ZKProxy2/ZKReportWatcher.h"
#include "outside/ZKProxy2/ZKTSConfig.h"

#include <algorithm>
#include <cstring>

namespace {

// The state of an object whose identity logged in.
const int s_nLoggedIn = 2;

CString TradeID(const ZKP_ACCOUNT_INFO& account)
{
    return ZKPGetText(account.data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE);
}

}

CZKTSObject::CZKTSObject(const CZKTradeService& service, ITSGateway* pGateway)
    : m_service(service)
    , m_pGateway(pGateway)
{
}

CString CZKTSObject::GetTSID()
{
    return m_service.m_strTSID;
}

int CZKTSObject::GetConfig(ITSConfig** ppConfig)
{
    if (ppConfig == NULL)
        return -1;
    *ppConfig = new CZKTSConfig(m_service);
    return 0;
}

BOOL CZKTSObject::SetState(int nState)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_nState = nState;
    }
    if (nState == s_nLoggedIn)
        CZKReportWatcher::StartFor(this);
    else
        CZKReportWatcher::StopFor(this);
    return TRUE;
}

BOOL CZKTSObject::GetState(int* pnState)
{
    if (pnState == NULL)
        return FALSE;
    std::lock_guard<std::mutex> guard(m_lock);
    *pnState = m_nState;
    return TRUE;
}

BOOL CZKTSObject::SetLoginInfo(const ZKP_TRADE_LOGININFO* pInfo)
{
    if (pInfo == NULL)
        return FALSE;
    std::lock_guard<std::mutex> guard(m_lock);
    m_loginInfo = *pInfo;
    return TRUE;
}

BOOL CZKTSObject::GetLoginInfo(ZKP_TRADE_LOGININFO* pInfo)
{
    if (pInfo == NULL)
        return FALSE;
    std::lock_guard<std::mutex> guard(m_lock);
    *pInfo = m_loginInfo;
    return m_loginInfo.szTradeID[0] != '\0';
}

BOOL CZKTSObject::GetUserText(char* pszText, int nSize)
{
    if (pszText == NULL || nSize <= 0)
        return FALSE;
    std::lock_guard<std::mutex> guard(m_lock);
    const size_t nLength = strnlen(m_loginInfo.szTradeID, sizeof m_loginInfo.szTradeID);
    const size_t nCopied = std::min(nLength, static_cast<size_t>(nSize - 1));
    memcpy(pszText, m_loginInfo.szTradeID, nCopied);
    pszText[nCopied] = '\0';
    return nCopied > 0;
}

void CZKTSObject::ResetAccounts()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_accounts.clear();
    m_caInfos.clear();
}

BOOL CZKTSObject::AddAccount(const ZKP_ACCOUNT_INFO* pAccount)
{
    if (pAccount == NULL || TradeID(*pAccount).IsEmpty())
        return FALSE;
    std::lock_guard<std::mutex> guard(m_lock);
    for (ZKP_ACCOUNT_INFO& account : m_accounts) {
        if (TradeID(account) == TradeID(*pAccount)) {
            account = *pAccount;
            return TRUE;
        }
    }
    m_accounts.push_back(*pAccount);
    return TRUE;
}

BOOL CZKTSObject::UpdateAccount(const ZKP_ACCOUNT_INFO* pAccount)
{
    if (pAccount == NULL)
        return FALSE;
    std::lock_guard<std::mutex> guard(m_lock);
    for (ZKP_ACCOUNT_INFO& account : m_accounts) {
        if (TradeID(account) == TradeID(*pAccount)) {
            account = *pAccount;
            return TRUE;
        }
    }
    return FALSE;
}

int CZKTSObject::GetAccountCount()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return static_cast<int>(m_accounts.size());
}

BOOL CZKTSObject::GetAccount(int nIndex, ZKP_ACCOUNT_INFO* pAccount)
{
    if (pAccount == NULL)
        return FALSE;
    std::lock_guard<std::mutex> guard(m_lock);
    if (nIndex < 0 || nIndex >= static_cast<int>(m_accounts.size()))
        return FALSE;
    *pAccount = m_accounts[nIndex];
    return TRUE;
}

BOOL CZKTSObject::SetCAInfo(const ZKP_CA_INFO* pInfo)
{
    if (pInfo == NULL || pInfo->nTradeType < 1 || pInfo->nTradeType > 3)
        return FALSE;
    std::lock_guard<std::mutex> guard(m_lock);
    m_caInfos[pInfo->nTradeType] = *pInfo;
    return TRUE;
}

BOOL CZKTSObject::GetCAInfo(int nTradeType, ZKP_CA_INFO* pInfo)
{
    if (pInfo == NULL)
        return FALSE;
    std::lock_guard<std::mutex> guard(m_lock);
    auto it = m_caInfos.find(nTradeType);
    if (it == m_caInfos.end())
        return FALSE;
    *pInfo = it->second;
    return TRUE;
}

CString CZKTSObject::GetAccountPassword(LPCTSTR lpszTradeID)
{
    std::lock_guard<std::mutex> guard(m_lock);
    for (const ZKP_ACCOUNT_INFO& account : m_accounts) {
        if (TradeID(account) == lpszTradeID)
            return ZKPGetText(account.data, ZKP_ACC_PASSWORD_OFFSET, ZKP_ACC_PASSWORD_SIZE);
    }
    return CString();
}

BOOL CZKTSObject::WithGateway(const std::function<void(ITSGateway*)>& call)
{
    std::lock_guard<std::mutex> guard(m_gatewayLock);
    if (m_pGateway == NULL)
        return FALSE;
    call(m_pGateway);
    return TRUE;
}

void CZKTSObject::Detach()
{
    CZKReportWatcher::StopFor(this);
    std::lock_guard<std::mutex> guard(m_gatewayLock);
    m_pGateway = NULL;
}
