#include "trade/RUVUidList.h"

void RUVUidInfo::AddUID(LPCTSTR pszUID)
{
    if (!HasUID(pszUID))
        m_arUIDs.Add(pszUID);
}

BOOL RUVUidInfo::HasUID(LPCTSTR pszUID) const
{
    for (INT_PTR i = 0; i < m_arUIDs.GetSize(); ++i) {
        if (m_arUIDs[i] == pszUID)
            return TRUE;
    }
    return FALSE;
}

RUVUidInfo* RUVUidList::AddIfMissing(LPCTSTR pszTSID)
{
    std::unique_ptr<RUVUidInfo>& pInfo = m_identities[CString(pszTSID)];
    if (!pInfo) {
        pInfo = std::make_unique<RUVUidInfo>();
        pInfo->m_strTSID = pszTSID;
    }
    return pInfo.get();
}

BOOL RUVUidList::SetDispName(LPCTSTR pszTSID, LPCTSTR pszName)
{
    RUVUidInfo* pInfo = Find(pszTSID);
    if (pInfo == NULL)
        return FALSE;
    pInfo->m_strDispName = pszName;
    return TRUE;
}

RUVUidInfo* RUVUidList::Find(LPCTSTR pszTSID)
{
    auto it = m_identities.find(CString(pszTSID));
    return it == m_identities.end() ? NULL : it->second.get();
}

RUVUidList* GetRUVUidList()
{
    static RUVUidList s_list;
    return &s_list;
}
