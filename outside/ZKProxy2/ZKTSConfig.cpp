#include "outside/ZKProxy2/ZKTSConfig.h"

#include "outside/ZKProxy2/ZKRecordText.h"

#include <cstdlib>
#include <cstring>

CZKTSConfig::CZKTSConfig(const CZKTradeService& service)
    : m_service(service)
{
}

int CZKTSConfig::GetLoginKinds()
{
    CString kinds = m_service.GetValue("LoginKinds");
    int nKinds = kinds.IsEmpty() ? 1 : atoi(kinds) & 0x0F;
    return nKinds != 0 ? nKinds : 1;
}

BOOL CZKTSConfig::GetValue(LPCTSTR lpszName, CString& strValue)
{
    strValue = lpszName != NULL ? m_service.GetValue(lpszName) : CString();
    return !strValue.IsEmpty();
}

BOOL CZKTSConfig::GetLastServer(ZKP_LAST_SERVER* pRecord)
{
    if (pRecord == NULL)
        return FALSE;
    memset(pRecord, 0, sizeof *pRecord);
    ZKPPutText(pRecord->szServer, sizeof pRecord->szServer, m_service.GetValue("Server"));
    ZKPPutText(pRecord->szPath, sizeof pRecord->szPath, m_service.GetValue("Path"));
    return pRecord->szServer[0] != '\0' || pRecord->szPath[0] != '\0';
}

BOOL CZKTSConfig::QueryText(ZKP_TEXT_RECORD* pRecord)
{
    if (pRecord == NULL)
        return FALSE;
    memset(pRecord->szText, 0, sizeof pRecord->szText);
    if (pRecord->nKind != ZKP_TEXT_DISPLAYNAME)
        return FALSE;
    ZKPPutText(pRecord->szText, sizeof pRecord->szText, m_service.m_strName);
    return TRUE;
}
