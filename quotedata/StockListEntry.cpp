/*
 * Keeps one row's symbol record together with the key it owns, and compares two such records.
 */
#include "quotedata/StockListEntry.h"

#include "outside/muStock/StockKey.h"

#include <cstring>

namespace {

BOOL SameText(const char* a, const char* b, size_t nSize)
{
    // strncmp stops at the first NUL, so leftover bytes behind a terminator don't make two records
    // differ.
    return strncmp(a, b, nSize) == 0;
}

}

CStockListEntry::CStockListEntry() : m_nTag(0), m_pKey(NULL)
{
    memset(&m_info, 0, sizeof(m_info));
}

CStockListEntry::~CStockListEntry()
{
    delete m_pKey;
}

void CStockListEntry::ResetKey(CStockKey* pKey)
{
    // The old key goes first, so pKey must not be the one already held.
    delete m_pKey;
    m_pKey = pKey;
}

CString CStockListEntry::GetCode() const
{
    CString strCode(m_info.m_szCode, static_cast<int>(strnlen(m_info.m_szCode, 19)));
    strCode.TrimRight(' ');
    return strCode;
}

BOOL CStockListEntry::IsSameInfo(const SymbolInfo& a, const SymbolInfo& b)
{
    return a.m_nExchID == b.m_nExchID && SameText(a.m_szCode, b.m_szCode, sizeof(a.m_szCode))
        && SameText(a.m_szCode2, b.m_szCode2, sizeof(a.m_szCode2))
        && SameText(a.m_szName, b.m_szName, sizeof(a.m_szName)) && a.m_nType == b.m_nType;
}
