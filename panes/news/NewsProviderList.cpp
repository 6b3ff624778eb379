/*
 * Keeps provider and category records together with one selection flag per record, held in vectors
 * that run parallel to the records. SetData fills both pairs and leaves everything unselected;
 * flags are then set and read by index. The code lookups walk the same indexes, so an index is
 * good only until the next SetData or Clear.
 */
#include "panes/news/NewsProviderList.h"

#include "panes/news/NewsItem.h"

#include <algorithm>
#include <cstring>

CNewsProviderList::~CNewsProviderList()
{
    Clear();
}

void CNewsProviderList::Release()
{
    Clear();
    // The object frees itself, so it must have been made with new, and no pointer to it may be
    // used afterwards.
    delete this;
}

void CNewsProviderList::Clear()
{
    m_providers.clear();
    m_categories.clear();
    m_providerFlags.clear();
    m_categoryFlags.clear();
    m_bFilterProvider = 0;
    m_bFilterCat = 0;
    m_bFilterDayTag = 0;
    m_bFilterSymbol = 0;
    m_bFilterDate = 0;
}

void CNewsProviderList::SetData(
    const std::vector<NewsProviderRecord>& providers, const std::vector<NewsCategoryRecord>& categories)
{
    // Clear also zeroes the five filter switches, so switches and selections have to be set after
    // this call, not before.
    Clear();
    m_providers = providers;
    m_categories = categories;
    m_providerFlags.assign(providers.size(), 0);
    m_categoryFlags.assign(categories.size(), 0);
}

BOOL CNewsProviderList::GetProvider(int i, NewsProviderRecord* p) const
{
    if (p == NULL || i < 0 || i >= GetProviderCount())
        return FALSE;
    *p = m_providers[static_cast<size_t>(i)];
    return TRUE;
}

int CNewsProviderList::IsProviderSelected(int i) const
{
    // An index out of range reads as 0, the same as an unselected provider.
    return i >= 0 && i < GetProviderCount() ? m_providerFlags[static_cast<size_t>(i)] : 0;
}

void CNewsProviderList::SelectProvider(int i, int nFlag)
{
    if (i >= 0 && i < GetProviderCount())
        m_providerFlags[static_cast<size_t>(i)] = nFlag;
}

BOOL CNewsProviderList::GetCategory(int i, NewsCategoryRecord* p) const
{
    if (p == NULL || i < 0 || i >= GetCategoryCount())
        return FALSE;
    *p = m_categories[static_cast<size_t>(i)];
    return TRUE;
}

int CNewsProviderList::IsCategorySelected(int i) const
{
    return i >= 0 && i < GetCategoryCount() ? m_categoryFlags[static_cast<size_t>(i)] : 0;
}

void CNewsProviderList::SelectCategory(int i, int nFlag)
{
    if (i >= 0 && i < GetCategoryCount())
        m_categoryFlags[static_cast<size_t>(i)] = nFlag;
}

CString CNewsProviderList::GetProviderCode(int i) const
{
    if (i < 0 || i >= GetProviderCount())
        return CString();
    return NewsFieldText(m_providers[static_cast<size_t>(i)].m_szCode, sizeof(NewsProviderRecord::m_szCode));
}

CString CNewsProviderList::GetProviderName(int i) const
{
    if (i < 0 || i >= GetProviderCount())
        return CString();
    return NewsFieldText(m_providers[static_cast<size_t>(i)].m_szName, sizeof(NewsProviderRecord::m_szName));
}

CString CNewsProviderList::GetCategoryCode(int i) const
{
    if (i < 0 || i >= GetCategoryCount())
        return CString();
    CString strCode = NewsFieldText(m_categories[static_cast<size_t>(i)].m_szCode, sizeof(NewsCategoryRecord::m_szCode));
    strCode.TrimRight();
    return strCode;
}

int CNewsProviderList::FindProvider(LPCSTR pszCode) const
{
    // A null code fails the loop condition at once and gives -1; with duplicate codes the lowest
    // index wins.
    for (int i = 0; pszCode != NULL && i < GetProviderCount(); ++i)
        if (GetProviderCode(i) == pszCode)
            return i;
    return -1;
}

BOOL CNewsProviderList::IsProviderCodeSelected(const char* pszCode, size_t nSize) const
{
    // The comparison stops at a terminator or at the smaller of the two field sizes, so pszCode
    // may be a fixed-width field without a terminator, but not null.
    for (size_t i = 0; i < m_providers.size(); ++i)
        if (m_providerFlags[i] != 0 && strncmp(m_providers[i].m_szCode, pszCode, std::min(nSize, sizeof(NewsProviderRecord::m_szCode))) == 0)
            return TRUE;
    return FALSE;
}
