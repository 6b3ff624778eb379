/*
 * Turns news notifications into changes to the provider table, the category list and the shared
 * headline store. Depending on its kind, a notification rebuilds provider entries, has one entry
 * fetch the announced headlines, or reloads the categories. Each entry is set up with the address
 * of the store, so entries must be deleted while the store is alive. The table can hold NULL slots
 * after a partial rebuild, and lookups test for them. Subscriptions held for windows are counted
 * in a map of their own and given back in the destructor.
 */
#include "panes/news/NewsCage.h"

#include "base/AppContext.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "panes/news/NewsProviderList.h"
#include "panes/news/muNewsProviderInfo.h"

#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <new>

#include <strings.h>

IMPLEMENT_DYNCREATE(CNewsCage, CObject)

namespace {

const int kEntitlementKind = 1;

// Pads to eight digits, so 70815 becomes 00070815. Zero or less means no day: the string is left
// empty and the result is FALSE.
BOOL FormatNewsDate(long nDate, CString& str)
{
    str.Empty();
    if (nDate <= 0)
        return FALSE;
    str.Format("%08ld", nDate);
    return TRUE;
}

CString NotifiedText(const char* psz, size_t nSize)
{
    return NewsFieldText(psz, nSize);
}

} // namespace

CNewsCage::CNewsCage() = default;

CNewsCage::~CNewsCage()
{
    // One ZNRemoveNews call balances one successful ZNAddNews, so a provider with a count of 3 is
    // removed three times.
    for (const auto& ref : m_newsRefs)
        for (int i = 0; i < ref.second; ++i)
            ZNRemoveNews(ref.first);
    RemoveProviders(NULL);
    FreeCategories();
}

// The type behind pData depends on the kind: a provider code or NULL for 16, a NewsNotifyRecord
// for 17, 18 and 19. Kinds 12 and 23 ignore it.
BOOL CNewsCage::OnNewsNotify(UINT nKind, void* pData)
{
    switch (nKind) {
    case 12:
        ReloadProviders(NULL);
        return TRUE;
    case 16:
        ReloadProviders(pData != NULL ? static_cast<LPCSTR>(pData) : NULL);
        return TRUE;
    case 17: {
        if (pData == NULL)
            return FALSE;
        const NewsNotifyRecord* pNotify = static_cast<const NewsNotifyRecord*>(pData);
        CmuNewsProviderInfo* pEntry = FindProvider(NotifiedText(pNotify->m_szProvider, sizeof(pNotify->m_szProvider)));
        if (pEntry == NULL) {
            ReloadProviders(NULL);
            return TRUE;
        }
        // Copied first, so that Setup does not read its input from the very record it may be
        // replacing in the entry.
        const NewsProviderRecord record = *pEntry->GetProviderRecord();
        if (!pEntry->Setup(&record, &m_store))
            ReloadProviders(NULL);
        return TRUE;
    }
    case 18:
    case 19:
        if (pData == NULL)
            return FALSE;
        return FetchNotified(static_cast<const NewsNotifyRecord*>(pData), nKind == 18 ? 1 : -1);
    case 23:
        ReloadCategories();
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CNewsCage::FetchNotified(const NewsNotifyRecord* pNotify, int nCount)
{
    CmuNewsProviderInfo* pEntry = FindProvider(NotifiedText(pNotify->m_szProvider, sizeof(pNotify->m_szProvider)));
    // An unknown code means the provider table is out of date, so it is rebuilt instead of
    // fetching for a single entry.
    if (pEntry == NULL) {
        ReloadProviders(NULL);
        return TRUE;
    }
    const int nDay = pEntry->FindDay(NotifiedText(pNotify->m_szDate, sizeof(pNotify->m_szDate)));
    // Kind 18 passes 1 and so asks for one headline at m_nStart. Kind 19 passes -1: with m_nStart
    // 40 and m_nCount 5, five are asked for from 40. A day the entry does not have is skipped.
    if (nDay >= 0)
        pEntry->FetchHeadlines(nDay, pNotify->m_nStart, nCount > 0 ? nCount : pNotify->m_nCount);
    return TRUE;
}

// Asks for the full provider list even when one code is given, since the table must match it slot
// by slot before a single entry can be replaced. A failed or empty answer leaves the present
// entries alone.
void CNewsCage::ReloadProviders(LPCSTR pszProvider)
{
    char* pRecords = NULL;
    int nCount = 0;
    if (!ZNGetNewsProviderInfos(static_cast<LPCSTR>(NULL), &pRecords, &nCount))
        return;
    if (pRecords == NULL || nCount <= 0) {
        ZNFreeBuffer(pRecords);
        return;
    }
    const NewsProviderRecord* pNew = reinterpret_cast<const NewsProviderRecord*>(pRecords);
    // True only for the same count, the same codes in the same order and no NULL slot. Slot i then
    // belongs to record i, which the refill below depends on.
    BOOL bSame = GetProviderCount() == nCount;
    for (int i = 0; bSame && i < nCount; ++i)
        bSame = m_providers[static_cast<size_t>(i)] != NULL
            && m_providers[static_cast<size_t>(i)]->GetCode() == NewsFieldText(pNew[i].m_szCode, sizeof(pNew[i].m_szCode));
    try {
        // With slots A, B, C and B named, only slot 1 becomes NULL and is refilled. In the other
        // branch every slot starts as NULL and the store is emptied too.
        if (bSame && pszProvider != NULL) {
            RemoveProviders(pszProvider);
        } else {
            RemoveProviders(NULL);
            m_providers.assign(static_cast<size_t>(nCount), NULL);
        }
    } catch (const std::bad_alloc&) {
        // The server's buffer has to be freed on this way out as well.
        ZNFreeBuffer(pRecords);
        return;
    }
    for (int i = 0; i < nCount; ++i) {
        if (m_providers[static_cast<size_t>(i)] != NULL)
            continue;
        CmuNewsProviderInfo* pEntry = new (std::nothrow) CmuNewsProviderInfo;
        // The slots from here on stay NULL. That makes bSame false at the next reload, which then
        // rebuilds the whole table.
        if (pEntry == NULL)
            break;
        if (!pEntry->Setup(&pNew[i], &m_store)) {
            delete pEntry;
            break;
        }
        m_providers[static_cast<size_t>(i)] = pEntry;
    }
    ZNFreeBuffer(pRecords);
}

BOOL CNewsCage::ReloadCategories()
{
    char* pRecords = NULL;
    int nCount = 0;
    if (!ZNGetNewsCategoryInfos(&pRecords, &nCount))
        return FALSE;
    try {
        const NewsCategoryRecord* pNew = reinterpret_cast<const NewsCategoryRecord*>(pRecords);
        // An answer with no records gives an empty range and clears the list, while a failed call
        // above keeps the old categories.
        m_categories.assign(pNew, pNew + (pRecords != NULL && nCount > 0 ? nCount : 0));
    } catch (const std::bad_alloc&) {
        ZNFreeBuffer(pRecords);
        return FALSE;
    }
    ZNFreeBuffer(pRecords);
    return TRUE;
}

void CNewsCage::FreeCategories()
{
    m_categories.clear();
}

// Removing one provider leaves a NULL slot so that the other indexes stay valid. pszProvider must
// not point into an entry's own code, because the loop goes on comparing with it after the delete.
void CNewsCage::RemoveProviders(LPCSTR pszProvider)
{
    if (pszProvider == NULL) {
        m_store.RemoveAll();
        for (CmuNewsProviderInfo* pEntry : m_providers)
            delete pEntry;
        m_providers.clear();
        return;
    }
    for (CmuNewsProviderInfo*& pEntry : m_providers)
        if (pEntry != NULL && pEntry->GetCode() == pszProvider) {
            delete pEntry;
            pEntry = NULL;
        }
}

BOOL CNewsCage::GetCategory(int i, NewsCategoryRecord* p) const
{
    if (p == NULL || i < 0 || i >= GetCategoryCount())
        return FALSE;
    *p = m_categories[static_cast<size_t>(i)];
    return TRUE;
}

BOOL CNewsCage::GetProvider(int i, NewsProviderRecord* p) const
{
    CmuNewsProviderInfo* pEntry = NULL;
    if (p == NULL || !GetProviderAt(i, &pEntry))
        return FALSE;
    *p = *pEntry->GetProviderRecord();
    return TRUE;
}

// FALSE for a NULL slot as well as a bad index, so a caller walking by index must test each result
// and not stop at the first failure.
BOOL CNewsCage::GetProviderAt(int i, CmuNewsProviderInfo** pp) const
{
    if (pp == NULL || i < 0 || i >= GetProviderCount() || m_providers[static_cast<size_t>(i)] == NULL)
        return FALSE;
    *pp = m_providers[static_cast<size_t>(i)];
    return TRUE;
}

CmuNewsProviderInfo* CNewsCage::FindProvider(LPCSTR pszCode) const
{
    if (pszCode == NULL || *pszCode == '\0')
        return NULL;
    for (CmuNewsProviderInfo* pEntry : m_providers)
        if (pEntry != NULL && pEntry->GetCode() == pszCode)
            return pEntry;
    return NULL;
}

BOOL CNewsCage::FillProviderList(CNewsProviderList* pList) const
{
    if (pList == NULL)
        return FALSE;
    std::vector<NewsProviderRecord> all;
    for (int i = 0; i < GetProviderCount(); ++i) {
        NewsProviderRecord record;
        if (GetProvider(i, &record))
            all.push_back(record);
    }
    BYTE* pAuth = NULL;
    int nAuth = 0;
    // A failed call counts as no entitlements, which ends in the full provider list below.
    if (!MUSGetLoginInfoAuth(kEntitlementKind, &pAuth, &nAuth))
        nAuth = 0;
    std::vector<NewsProviderRecord> entitled;
    for (const NewsProviderRecord& record : all) {
        const CString strCode = NewsFieldText(record.m_szCode, sizeof(record.m_szCode));
        for (int k = 0; pAuth != NULL && k < nAuth; ++k) {
            const char* pEntry = reinterpret_cast<const char*>(pAuth + static_cast<size_t>(k) * MUS_AUTH_RECORD_SIZE);
            int nValid = 0;
            // Copied bytewise because the field's place in the raw buffer need not be aligned for
            // an int.
            memcpy(&nValid, pEntry + MUS_AUTH_VALID_OFFSET, sizeof(nValid));
            // Codes are matched here without regard to case, unlike in FindProvider.
            if (nValid != 0 && strcasecmp(NewsFieldText(pEntry, MUS_AUTH_ID_SIZE), strCode) == 0) {
                entitled.push_back(record);
                // One match is enough; going on could add the provider twice if the entitlements
                // repeat it.
                break;
            }
        }
    }
    delete[] pAuth;
    pList->SetData(entitled.empty() ? all : entitled, m_categories);
    return TRUE;
}

BOOL CNewsCage::GetNewsDetail(const NewsHeadline* p, char** ppText, int* pnLength) const
{
    if (p == NULL || ppText == NULL || pnLength == NULL)
        return FALSE;
    CmuNewsProviderInfo* pEntry = FindProvider(NewsFieldText(p->m_szProvider, sizeof(p->m_szProvider)));
    if (pEntry == NULL)
        return FALSE;
    // FindDay can answer with a negative index, which goes straight to GetDayHandle; the test for
    // 0 below stops the request when there is no handle.
    const ZNHANDLE hDay = pEntry->GetDayHandle(pEntry->FindDay(NewsFieldText(p->m_szDate, sizeof(p->m_szDate))));
    return hDay != 0 && ZNGetNewsDetail(hDay, p->m_nSerial, ppText, pnLength, GetAppId());
}

// A serial number identifies a headline only together with its provider and day, so all three must
// match. The index returned is a position in the store and holds only until the store changes.
int CNewsCage::FindHeadline(LPCSTR pszProvider, LPCSTR pszDate, int nSerial) const
{
    if (pszProvider == NULL || pszDate == NULL)
        return -1;
    const long nDay = atol(pszDate);
    if (NewsTimeFromText(pszDate, "000000") == 0)
        return -1;
    for (int i = 0; i < m_store.GetCount(); ++i) {
        const CNewsItem* pItem = m_store.GetAt(i);
        const long nItemDay = atol(pItem->GetDate());
        // Relies on the store running from the newest day to the oldest: looking for day 20 among
        // days 22, 21, 20, 19, the walk ends at 19.
        if (nItemDay < nDay)
            break;
        if (nItemDay == nDay && pItem->GetSerial() == nSerial && pItem->GetProvider() == pszProvider)
            return i;
    }
    return -1;
}

// Both results come from one provider, not from the range over all of them. The latest day wins,
// and a tie goes to the later earliest day: for A 5 to 9, B 7 to 9 and C 1 to 8, the result is 7
// and 9.
void CNewsCage::ChooseNewsDates(long& nEarliest, long& nLatest) const
{
    nEarliest = 0;
    nLatest = 0;
    for (CmuNewsProviderInfo* pEntry : m_providers) {
        if (pEntry == NULL || pEntry->GetDayCount() == 0)
            continue;
        long nLow = 0;
        long nHigh = 0;
        for (int d = 0; d < pEntry->GetDayCount(); ++d) {
            const NewsDayRecord* pDay = pEntry->GetDay(d);
            const long nDate = atol(NewsFieldText(pDay->m_szDate, sizeof(pDay->m_szDate)));
            // The first day seeds both bounds; otherwise the starting 0 would always remain the
            // minimum.
            nLow = d == 0 ? nDate : std::min(nLow, nDate);
            nHigh = d == 0 ? nDate : std::max(nHigh, nDate);
        }
        if (nHigh > nLatest || (nHigh == nLatest && nLow > nEarliest)) {
            nLatest = nHigh;
            nEarliest = nLow;
        }
    }
}

BOOL CNewsCage::GetLatestNewsDate(CString& str) const
{
    long nEarliest = 0;
    long nLatest = 0;
    ChooseNewsDates(nEarliest, nLatest);
    return FormatNewsDate(nLatest, str);
}

BOOL CNewsCage::GetEarliestNewsDate(CString& str) const
{
    long nEarliest = 0;
    long nLatest = 0;
    ChooseNewsDates(nEarliest, nLatest);
    return FormatNewsDate(nEarliest, str);
}

void CNewsCage::AddNews(LPCSTR pszProvider)
{
    if (pszProvider != NULL && *pszProvider != '\0') {
        // Only a successful subscription is counted, so RemoveNews never gives back one that was
        // not obtained here.
        if (ZNAddNews(pszProvider))
            ++m_newsRefs[pszProvider];
        return;
    }
    for (CmuNewsProviderInfo* pEntry : m_providers)
        if (pEntry != NULL)
            AddNews(pEntry->GetCode());
}

void CNewsCage::RemoveNews(LPCSTR pszProvider)
{
    if (pszProvider == NULL || *pszProvider == '\0') {
        // Walks the held counts and not the provider table, so codes whose entries are gone are
        // released too. Counts of A 2 and B 1 become A 1, and B is erased.
        for (auto it = m_newsRefs.begin(); it != m_newsRefs.end();) {
            ZNRemoveNews(it->first);
            it = --it->second > 0 ? std::next(it) : m_newsRefs.erase(it);
        }
        return;
    }
    auto it = m_newsRefs.find(pszProvider);
    // A code without a count returns before the server is called, which leaves the subscriptions
    // of others untouched.
    if (it == m_newsRefs.end())
        return;
    ZNRemoveNews(pszProvider);
    if (--it->second == 0)
        m_newsRefs.erase(it);
}

// NULL gives 0, since AddNews never stores an empty code.
int CNewsCage::GetNewsRefCount(LPCSTR pszProvider) const
{
    auto it = m_newsRefs.find(pszProvider != NULL ? pszProvider : "");
    return it != m_newsRefs.end() ? it->second : 0;
}
