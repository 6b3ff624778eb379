#include "outside/KWSymbolAlertData/KWSymbolAlertStore.h"

#include "outside/MuAlert/MuAlertMgr.h"

#include <algorithm>
#include <iterator>

void CKWSymbolAlertStore::Logout()
{
    m_nMessages = 0;
    RemoveAllAlerts();
    m_worker.Reset();
}

void CKWSymbolAlertStore::ResetDaily()
{
    ++m_nResets;
    m_priceAlerts.clear();
    m_worker.Reset();
}

void CKWSymbolAlertStore::RemoveAllAlerts()
{
    m_records.clear();
    m_priceAlertSymbols.clear();
    m_priceAlerts.clear();
}

BOOL CKWSymbolAlertStore::AddPriceAlert(const CMuAlertHistEntry& entry)
{
    if (entry.strSymbol.IsEmpty())
        return FALSE;
    m_priceAlertSymbols.push_back(entry.strSymbol);
    auto pRecord = std::make_shared<SymbolAlertRecord>();
    pRecord->m_nTime = entry.nTime / 3600 * 10000 + entry.nTime / 60 % 60 * 100 + entry.nTime % 60;
    pRecord->m_strSymbol = entry.strSymbol;
    pRecord->m_nCount = 1;
    pRecord->m_strAlertName = entry.strName;
    pRecord->m_strText = entry.strText;
    pRecord->m_strText2 = entry.strName;
    m_priceAlerts.push_back(std::move(pRecord));
    return TRUE;
}

int CKWSymbolAlertStore::GetSymbolAlerts(LPCTSTR lpszSymbol, SymbolAlertRecordList& records)
{
    m_worker.AlertsOf(lpszSymbol, records);
    if (lpszSymbol == NULL || *lpszSymbol == '\0')
        return 0;
    std::copy_if(m_priceAlerts.begin(), m_priceAlerts.end(), std::back_inserter(records),
        [lpszSymbol](const SymbolAlertRecordPtr& p) { return p->m_strSymbol.CompareNoCase(lpszSymbol) == 0; });
    // The quote server's and the price alerts in the order of their times.
    std::stable_sort(records.begin(), records.end(),
        [](const SymbolAlertRecordPtr& a, const SymbolAlertRecordPtr& b) { return a->m_nTime < b->m_nTime; });
    return static_cast<int>(records.size());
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
