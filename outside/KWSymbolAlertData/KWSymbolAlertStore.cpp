#include "outside/KWSymbolAlertData/KWSymbolAlertStore.h"

void CKWSymbolAlertStore::Logout()
{
    m_nMessages = 0;
}

BOOL CKWSymbolAlertStore::AddAlertRecord(std::shared_ptr<CStrategyAlertRec>)
{
    return FALSE;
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
