#include "trade/workspace/TabEntry.h"

#include <algorithm>

CTabEntry::CTabEntry(LPCTSTR lpszKey, int nKey1, int nKey2)
    : m_strKey(lpszKey != NULL ? lpszKey : "")
    , m_nKey1(nKey1)
    , m_nKey2(nKey2)
{
    Reset();
}

void CTabEntry::Reset()
{
    m_strText1.Empty();
    m_strText2.Empty();
    m_nValue = 999;
    std::fill(std::begin(m_anBlock1), std::end(m_anBlock1), 0);
    std::fill(std::begin(m_anBlock2), std::end(m_anBlock2), 0);
}

BOOL CTabEntry::HasKey(LPCTSTR lpszKey, int nKey1, int nKey2) const
{
    return m_nKey1 == nKey1 && m_nKey2 == nKey2 && m_strKey == (lpszKey != NULL ? lpszKey : "");
}

CTabEntry* CTabEntryList::Add(std::unique_ptr<CTabEntry> pEntry)
{
    if (pEntry == nullptr)
        return NULL;
    if (CTabEntry* pKept = Find(pEntry->m_strKey, pEntry->m_nKey1, pEntry->m_nKey2))
        return pKept;
    m_entries.push_back(std::move(pEntry));
    return m_entries.back().get();
}

CTabEntry* CTabEntryList::Find(LPCTSTR lpszKey, int nKey1, int nKey2) const
{
    for (const auto& pEntry : m_entries)
        if (pEntry->HasKey(lpszKey, nKey1, nKey2))
            return pEntry.get();
    return NULL;
}

std::vector<CTabEntry*> CTabEntryList::FindAll(LPCTSTR lpszKey) const
{
    const CString strKey = lpszKey != NULL ? lpszKey : "";
    std::vector<CTabEntry*> found;
    for (const auto& pEntry : m_entries)
        if (pEntry->m_strKey == strKey)
            found.push_back(pEntry.get());
    return found;
}
