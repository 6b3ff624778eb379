#include "outside/KWSymbolAlertData/KWSymbolAlertStore.h"

#include <algorithm>

void CKWSymbolAlertStore::Logout()
{
    m_nMessages = 0;
    RemoveAllAlerts();
    m_worker.Reset();
}

void CKWSymbolAlertStore::ResetDaily()
{
    ++m_nResets;
    m_worker.Reset();
}

void CKWSymbolAlertStore::RemoveAllAlerts()
{
    m_records.clear();
    m_priceAlertSymbols.clear();
}

BOOL CKWSymbolAlertStore::AddPriceAlert(LPCTSTR lpszSymbol)
{
    if (lpszSymbol == NULL || *lpszSymbol == '\0')
        return FALSE;
    m_priceAlertSymbols.push_back(lpszSymbol);
    return TRUE;
}

BOOL CKWSymbolAlertStore::AddAlertRecord(std::shared_ptr<CStrategyAlertRec> pRecord)
{
    if (pRecord == nullptr)
        return FALSE;
    if (m_converter)
        m_worker.Push(m_converter(*pRecord));
    m_records.push_back(std::move(pRecord));
    return TRUE;
}

CString CKWSymbolAlertStore::GetAlertName(LPCTSTR)
{
    return CString();
}

BOOL CKWSymbolAlertStore::GetStrategyStoreClient(CKWStrategyStoreHandle& handle)
{
    handle.Reset();
    if (m_storeClient.IsEmpty())
        return FALSE;
    handle.Attach(m_storeClient.operator->());
    return TRUE;
}

BOOL CKWSymbolAlertStore::OnAlertMessage(const CString& text)
{
    if (text.IsEmpty())
        return FALSE;
    ++m_nMessages;
    return TRUE;
}

BOOL CKWSymbolAlertStore::HasSymbolAlert(LPCTSTR lpszSymbol)
{
    if (lpszSymbol == NULL || *lpszSymbol == '\0')
        return FALSE;
    return std::any_of(m_priceAlertSymbols.begin(), m_priceAlertSymbols.end(),
        [lpszSymbol](const CString& strSymbol) { return strSymbol.CompareNoCase(lpszSymbol) == 0; });
}
