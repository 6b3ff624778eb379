#include "pages/windows/MenuCmdPool.h"

#include <new>

CMenuCmdPool::CMenuCmdPool() : m_map(10), m_nFirst(0), m_nLimit(0), m_nLast(0) {}

CMenuCmdPool::~CMenuCmdPool()
{
    Clear();
}

void CMenuCmdPool::SetRange(WORD nFirst, WORD nLimit)
{
    Clear();
    m_nFirst = nFirst;
    m_nLast = nFirst;
    m_nLimit = nLimit;
}

void CMenuCmdPool::Clear()
{
    POSITION pos = m_map.GetStartPosition();
    while (pos != NULL) {
        WORD nID = 0;
        void* pValue = NULL;
        m_map.GetNextAssoc(pos, nID, pValue);
        delete static_cast<CEntry*>(pValue);
    }
    m_map.RemoveAll();
    m_nLast = m_nFirst;
}

WORD CMenuCmdPool::GetFreeID() const
{
    void* pValue = NULL;
    for (unsigned n = m_nLast + 1u; n < m_nLimit; ++n)
        if (!m_map.Lookup(static_cast<WORD>(n), pValue))
            return static_cast<WORD>(n);
    for (unsigned n = m_nFirst; n < m_nLast + 1u && n < m_nLimit; ++n)
        if (!m_map.Lookup(static_cast<WORD>(n), pValue))
            return static_cast<WORD>(n);
    return 0xFFFF;
}

// The search start moves by one per entry, wherever the id was found.
WORD CMenuCmdPool::Add(const CString& str1, const CString& str2, const CString& str3)
{
    WORD nID = GetFreeID();
    if (nID == 0xFFFF)
        return 0;
    auto* pEntry = new (std::nothrow) CEntry {nID, str1, str2, str3};
    if (pEntry == NULL)
        return 0;
    m_map.SetAt(nID, pEntry);
    ++m_nLast;
    return nID;
}

BOOL CMenuCmdPool::Lookup(WORD nID, CString& str1, CString& str2, CString& str3) const
{
    void* pValue = NULL;
    if (!m_map.Lookup(nID, pValue))
        return FALSE;
    const auto* pEntry = static_cast<const CEntry*>(pValue);
    str1 = pEntry->str1;
    str2 = pEntry->str2;
    str3 = pEntry->str3;
    return TRUE;
}
