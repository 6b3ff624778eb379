/*
 * Keeps headlines in one sorted vector that owns its items. AddHeadline walks it with
 * CompareNewsOrder and either refreshes the equal item or inserts a new one before the first older
 * one. The lists use the same comparison, so both agree on order and on what counts as a
 * duplicate.
 */
#include "panes/news/NewsHeadlineStore.h"

#include <cstring>
#include <new>

int CompareNewsOrder(long tA, const char* pszProviderA, int nSerialA, long tB, const char* pszProviderB, int nSerialB)
{
    if (tA != tB)
        return tA > tB ? -1 : 1;
    // The code is compared within the width of its field, since it may fill the field without a
    // terminator. The result is turned round for descending order: with equal times, provider B
    // sorts before A.
    const int nProvider = strncmp(pszProviderA, pszProviderB, sizeof(NewsHeadline::m_szProvider));
    if (nProvider != 0)
        return nProvider > 0 ? -1 : 1;
    if (nSerialA != nSerialB)
        return nSerialA > nSerialB ? -1 : 1;
    return 0;
}

CNewsHeadlineStore::~CNewsHeadlineStore()
{
    RemoveAll();
}

void CNewsHeadlineStore::AddHeadline(DWORD dwDayTag, long tTime, const CString& strKey, NewsHeadline* p)
{
    if (p == NULL)
        return;
    size_t nAt = 0;
    for (; nAt < m_items.size(); ++nAt) {
        const CNewsItem* pItem = m_items[nAt];
        const int nOrder = CompareNewsOrder(pItem->m_tTime, pItem->m_headline.m_szProvider, pItem->GetSerial(), tTime,
            p->m_szProvider, p->m_nSerial);
        if (nOrder == 0) {
            CNewsItem* pSame = m_items[nAt];
            pSame->ClearHeadline();
            // The lists only ever add to these two strings, so the old headline's tags would stay
            // beside the new ones if they were not emptied.
            pSame->m_strSymbols.Empty();
            pSame->m_strCodes.Empty();
            pSame->m_dwDayTag = dwDayTag;
            pSame->m_tTime = tTime;
            pSame->m_strKey = strKey;
            pSame->TakeHeadline(p);
            return;
        }
        if (nOrder > 0)
            break;
    }
    CNewsItem* pNew = new (std::nothrow) CNewsItem;
    if (pNew == NULL)
        return;
    try {
        // The item is inserted before it takes the record. If the insertion fails, deleting the
        // item leaves the record's blocks with the caller.
        m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(nAt), pNew);
    } catch (const std::bad_alloc&) {
        delete pNew;
        return;
    }
    if (nAt + 1 < m_items.size())
        pNew->m_nStripe = m_items[nAt + 1]->m_nStripe ? 0 : 1;
    else if (nAt > 0)
        pNew->m_nStripe = m_items[nAt - 1]->m_nStripe ? 0 : 1;
    pNew->m_dwDayTag = dwDayTag;
    pNew->m_tTime = tTime;
    pNew->m_strKey = strKey;
    pNew->TakeHeadline(p);
}

CNewsItem* CNewsHeadlineStore::GetAt(int i) const
{
    return i >= 0 && i < GetCount() ? m_items[static_cast<size_t>(i)] : NULL;
}

void CNewsHeadlineStore::RemoveProvider(LPCSTR pszCode)
{
    if (pszCode == NULL)
        return;
    size_t nKept = 0;
    // Kept items move down over slots already visited, so the loop never reads a slot it has
    // overwritten. Removing A from A, B, A, C writes B to slot 0 and C to slot 1, then cuts the
    // size to 2.
    for (CNewsItem* pItem : m_items) {
        if (strncmp(pItem->m_headline.m_szProvider, pszCode, sizeof(pItem->m_headline.m_szProvider)) == 0)
            delete pItem;
        else
            m_items[nKept++] = pItem;
    }
    m_items.resize(nKept);
}

void CNewsHeadlineStore::RemoveAll()
{
    for (CNewsItem* pItem : m_items)
        delete pItem;
    m_items.clear();
}
