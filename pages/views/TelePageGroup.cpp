/*
 * Owns one group's symbol block, released through ZNFreeBuffer when replaced or destroyed, and
 * searches it and the sub-groups depth first.
 */
#include "pages/views/TelePageGroup.h"

#include "outside/ZNProxy/ZNProxy.h"

#include <cstring>

CTelePageGroup::~CTelePageGroup()
{
    ZNFreeBuffer(m_pSymbols);
}

void CTelePageGroup::SetSymbols(ZNGroupSymbol* pSymbols, int nCount)
{
    ZNFreeBuffer(m_pSymbols);
    m_pSymbols = pSymbols;
    // A null block counts as empty, so the search does not index it.
    m_nSymbols = pSymbols != nullptr ? nCount : 0;
}

const ZNGroupSymbol* CTelePageGroup::FindPageSymbol(const char* pszSymbol) const
{
    for (int i = 0; i < m_nSymbols; ++i)
        if (strncmp(m_pSymbols[i].m_szSymbol, pszSymbol, ZN_PAGE_SYMBOL_SIZE) == 0)
            return &m_pSymbols[i];
    for (const auto& pGroup : m_subGroups)
        if (const ZNGroupSymbol* pFound = pGroup->FindPageSymbol(pszSymbol))
            return pFound;
    return nullptr;
}
