#include "outside/KWSymbolAlertData/KWSymbolAlertStore.h"

void CKWSymbolAlertStore::Logout()
{
    m_nMessages = 0;
    m_records.clear();
}

BOOL CKWSymbolAlertStore::AddAlertRecord(std::shared_ptr<CStrategyAlertRec> pRecord)
{
    if (pRecord == nullptr)
        return FALSE;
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
    return FALSE;
}

BOOL CKWSymbolAlertStore::OnAlertMessage(const CString& text)
{
    if (text.IsEmpty())
        return FALSE;
    ++m_nMessages;
    return TRUE;
}
