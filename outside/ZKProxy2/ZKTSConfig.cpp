#include "outside/ZKProxy2/ZKTSConfig.h"

#include "outside/ZKProxy2/ZKRecordText.h"

#include <cstdlib>
#include <cstring>

CZKTSConfig::CZKTSConfig(const CZKTradeService& service)
    : m_service(service)
{
    CString branches = m_service.GetValue("Branches");
    int nPos = 0;
    for (CString entry = branches.Tokenize(";", nPos); nPos >= 0; entry = branches.Tokenize(";", nPos)) {
        std::vector<CString> fields;
        int nField = 0;
        for (CString field = entry.Tokenize(":", nField); nField >= 0; field = entry.Tokenize(":", nField))
            fields.push_back(field.Trim());
        if (!fields.empty() && !fields[0].IsEmpty())
            m_branches.push_back(fields);
    }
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
    if (pRecord->nKind == ZKP_TEXT_WEBLINK) {
        ZKPPutText(pRecord->szText, sizeof pRecord->szText, m_service.GetValue("WebLink"));
        return TRUE;
    }
    if (pRecord->nKind != ZKP_TEXT_DISPLAYNAME)
        return FALSE;
    ZKPPutText(pRecord->szText, sizeof pRecord->szText, m_service.m_strName);
    return TRUE;
}

BOOL CZKTSConfig::GetBrokerInfo(ZKP_BRANCH_RECORD* pRecord)
{
    if (pRecord == NULL)
        return FALSE;
    memset(pRecord, 0, sizeof *pRecord);
    ZKPPutText(pRecord->szCode, sizeof pRecord->szCode, m_service.m_strTSID);
    ZKPPutText(pRecord->szName, sizeof pRecord->szName, m_service.m_strName);
    return pRecord->szCode[0] != '\0';
}

int CZKTSConfig::GetBranchCount()
{
    return static_cast<int>(m_branches.size());
}

BOOL CZKTSConfig::GetBranch(int nIndex, ZKP_BRANCH_RECORD* pRecord)
{
    if (pRecord == NULL)
        return FALSE;
    memset(pRecord, 0, sizeof *pRecord);
    if (nIndex < 0 || nIndex >= GetBranchCount())
        return FALSE;
    const std::vector<CString>& fields = m_branches[static_cast<size_t>(nIndex)];
    ZKPPutText(pRecord->szCode, sizeof pRecord->szCode, fields[0]);
    if (fields.size() > 1)
        ZKPPutText(pRecord->szName, sizeof pRecord->szName, fields[1]);
    if (fields.size() > 2 && !fields[2].IsEmpty())
        pRecord->cMarket = fields[2][0];
    return TRUE;
}

std::vector<int> CZKTSConfig::ReadNumbers(LPCTSTR lpszName, size_t nCount) const
{
    std::vector<int> values(nCount, 0);
    CString value = m_service.GetValue(lpszName);
    int nPos = 0;
    for (size_t i = 0; i < nCount && nPos >= 0 && !value.IsEmpty(); ++i) {
        CString field = value.Tokenize(":", nPos);
        if (nPos >= 0)
            values[i] = atoi(field.Trim());
    }
    return values;
}

BOOL CZKTSConfig::GetCreditSetting(ZKP_CREDIT_SETTING* pRecord)
{
    const std::vector<int> values = ReadNumbers("CreditSetting", 2);
    if (pRecord != NULL)
        *pRecord = ZKP_CREDIT_SETTING {values[0], values[1]};
    return pRecord != NULL && !m_service.GetValue("CreditSetting").IsEmpty();
}

BOOL CZKTSConfig::GetPriceSetting(ZKP_PRICE_SETTING* pRecord)
{
    const std::vector<int> values = ReadNumbers("PriceSetting", 3);
    if (pRecord != NULL)
        *pRecord = ZKP_PRICE_SETTING {values[0], values[1], values[2]};
    return pRecord != NULL && !m_service.GetValue("PriceSetting").IsEmpty();
}
