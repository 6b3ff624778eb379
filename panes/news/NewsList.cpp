/*
 * Builds a window's filtered copy of the headlines in the cage. Load rebuilds the whole list, and
 * InsertNew adds one announced headline at its sorted place. Both test the cage's item, because
 * only that item has the tags; they collect its tags into text and then copy it, so the copy keeps
 * the text without owning blocks. Symbol and category arrays must be sorted by SortStringArray
 * before they are passed in. Attach must have supplied a cage, or nothing is loaded.
 */
#include "panes/news/NewsList.h"

#include "outside/ZNProxy/ZNProxy.h"
#include "panes/news/NewsCage.h"
#include "panes/news/NewsHeadlineStore.h"
#include "panes/news/NewsProviderList.h"
#include "outside/muStock/StockKey.h"
#include "quotedata/StockList.h"
#include "quotedata/StockMgr.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace {

// The hub's relation of a symbol to the codes its news may carry.
const int kRelatedCodes = 5;

CString TagText(const char* pTags, int i)
{
    // An entry has a fixed width and may lack a terminator, so the full width is copied first and
    // then cut at the first zero byte.
    CString strTag(pTags + static_cast<size_t>(i) * NEWS_TAG_WIDTH, NEWS_TAG_WIDTH);
    const int nEnd = strTag.Find('\0');
    if (nEnd >= 0)
        strTag = strTag.Left(nEnd);
    strTag.Trim();
    return strTag;
}

// Compares whole items between commas. A plain search would find "B" in "AB,ABC", while this does
// not.
BOOL HasItem(const CString& strList, const CString& strItem)
{
    int nStart = 0;
    while (nStart <= strList.GetLength()) {
        int nEnd = strList.Find(',', nStart);
        if (nEnd < 0)
            nEnd = strList.GetLength();
        if (strList.Mid(nStart, nEnd - nStart) == strItem)
            return TRUE;
        nStart = nEnd + 1;
    }
    return FALSE;
}

void AppendItem(CString& strList, const CString& strItem)
{
    // Tags are collected again at each load, so without this test the stored item's text would
    // grow every time.
    if (HasItem(strList, strItem))
        return;
    if (!strList.IsEmpty())
        strList += ',';
    strList += strItem;
}

BOOL AnyTagIn(const CNewsItem& item, const CStringArray& sorted)
{
    // A copied item has no tags and fails here, so only the cage's own items can be matched.
    const char* pTags = item.GetTags();
    if (item.GetTagCount() <= 0 || pTags == NULL)
        return FALSE;
    for (int i = 0; i < item.GetTagCount(); ++i) {
        if (pTags[static_cast<size_t>(i) * NEWS_TAG_WIDTH] == ' ')
            continue;
        if (IsInSortedArray(sorted, TagText(pTags, i)))
            return TRUE;
    }
    return FALSE;
}

} // namespace

// The array must be in strcmp order. For "B" in A, C, E the middle is first C, then A, after which
// the bounds cross and the result is FALSE.
BOOL IsInSortedArray(const CStringArray& sorted, const CString& str)
{
    INT_PTR nLow = 0;
    // The index is signed, so an empty array gives -1 and the loop is skipped.
    INT_PTR nHigh = sorted.GetSize() - 1;
    while (nLow <= nHigh) {
        const INT_PTR nMiddle = (nLow + nHigh) / 2;
        const int nOrder = strcmp(str, sorted[nMiddle]);
        if (nOrder == 0)
            return TRUE;
        if (nOrder < 0)
            nHigh = nMiddle - 1;
        else
            nLow = nMiddle + 1;
    }
    return FALSE;
}

// Sorts a copy with the same byte comparison that IsInSortedArray uses. Another order, such as one
// ignoring case, would make that search miss entries. Duplicates are kept.
void SortStringArray(CStringArray& values)
{
    std::vector<CString> sorted(values.GetData(), values.GetData() + values.GetSize());
    std::sort(sorted.begin(), sorted.end(), [](const CString& a, const CString& b) { return strcmp(a, b) < 0; });
    for (size_t i = 0; i < sorted.size(); ++i)
        values[static_cast<INT_PTR>(i)] = sorted[i];
}

CNewsList::~CNewsList()
{
    RemoveAll();
}

void CNewsList::Release()
{
    RemoveAll();
    // The list must have been created with new, and the pointer is dead after this call.
    delete this;
}

void CNewsList::Attach(CNewsCage* pCage)
{
    // The items were copied from the previous cage, so they are dropped with it.
    RemoveAll();
    m_pCage = pCage;
}

void CNewsList::RemoveAll()
{
    for (CNewsItem* pItem : m_items)
        delete pItem;
    m_items.clear();
}

CNewsItem* CNewsList::GetItem(int i) const
{
    return i >= 0 && i < GetCount() ? m_items[static_cast<size_t>(i)] : NULL;
}

// Every switch that is on must pass, and one that is off is not looked at. With the category or
// symbol switch on, an empty array lets nothing through.
BOOL CNewsList::MatchFilter(const CNewsItem& item, const CNewsProviderList* pFilter, const CStringArray& symbols,
    const CStringArray& categories)
{
    if (pFilter == NULL)
        return TRUE;
    if (pFilter->GetFilterDayTag() && item.m_dwDayTag == 0)
        return FALSE;
    if (pFilter->GetFilterProvider()
        && !pFilter->IsProviderCodeSelected(item.m_headline.m_szProvider, sizeof(item.m_headline.m_szProvider)))
        return FALSE;
    if (pFilter->GetFilterCat() && !AnyTagIn(item, categories))
        return FALSE;
    if (pFilter->GetFilterSymbol() && !AnyTagIn(item, symbols))
        return FALSE;
    return TRUE;
}

BOOL CNewsList::IsInDateRange(
    const CNewsItem& item, const CNewsProviderList* pFilter, const CString& strFrom, const CString& strTo)
{
    // One missing bound turns the whole date test off; it does not leave the range open on that
    // side.
    if (pFilter == NULL || !pFilter->GetFilterDate() || strFrom.IsEmpty() || strTo.IsEmpty())
        return TRUE;
    const CString strDate = item.GetDate();
    // Both ends belong to the range. Comparing as text follows the calendar only if the dates
    // share one fixed layout with the year first.
    return strcmp(strFrom, strDate) <= 0 && strcmp(strDate, strTo) <= 0;
}

void CNewsList::CollectTags(CNewsItem& item)
{
    const char* pTags = item.GetTags();
    for (int i = 0; pTags != NULL && i < item.GetTagCount(); ++i) {
        if (pTags[static_cast<size_t>(i) * NEWS_TAG_WIDTH] == ' ')
            continue;
        const CString strTag = TagText(pTags, i);
        if (strTag.IsEmpty())
            continue;
        // A dot tells a symbol from a category code: "ABC.X" goes to the symbols, "ABC" to the
        // codes.
        AppendItem(strTag.Find('.') >= 0 ? item.m_strSymbols : item.m_strCodes, strTag);
    }
}

BOOL CNewsList::Load(CNewsProviderList* pFilter, const CStringArray& symbols, const CStringArray& categories,
    const CString& strFrom, const CString& strTo, int nMax)
{
    RemoveAll();
    if (m_pCage == NULL)
        return FALSE;
    const int nCount = m_pCage->GetHeadlineCount();
    // A negative nMax means no limit. With 0 the loop does not run, and the result is an empty
    // list and TRUE.
    const int nLimit = nMax < 0 ? nCount : nMax;
    try {
        for (int i = 0; i < nCount && GetCount() < nLimit; ++i) {
            CNewsItem* pStored = m_pCage->GetHeadline(i);
            if (pFilter != NULL
                && (!MatchFilter(*pStored, pFilter, symbols, categories)
                    || !IsInDateRange(*pStored, pFilter, strFrom, strTo)))
                continue;
            // Must come before the copy, which cannot reach the tags itself. It writes into the
            // cage's item as well.
            CollectTags(*pStored);
            auto pCopy = std::make_unique<CNewsItem>(*pStored);
            if (!m_items.empty())
                pCopy->m_nStripe = m_items.back()->m_nStripe ? 0 : 1;
            // The smart pointer lets go only after the vector has the item, so a failed push_back
            // still frees the copy.
            m_items.push_back(pCopy.get());
            pCopy.release();
        }
    } catch (const std::bad_alloc&) {
        // A list that ran out of memory is emptied, so callers never see a partial one.
        RemoveAll();
        return FALSE;
    }
    return TRUE;
}

int CNewsList::InsertNew(const NewsNotifyRecord* pNotify, CNewsProviderList* pFilter, const CStringArray& symbols,
    const CStringArray& categories, const CString& strFrom, const CString& strTo, int nMax)
{
    if (m_pCage == NULL || pNotify == NULL)
        return 0;
    // The announcement only identifies the headline. Its content comes from the cage, so it must
    // be stored there before this call, or 0 is returned.
    const int nAt = m_pCage->FindHeadline(NewsFieldText(pNotify->m_szProvider, sizeof(pNotify->m_szProvider)),
        NewsFieldText(pNotify->m_szDate, sizeof(pNotify->m_szDate)), pNotify->m_nStart);
    CNewsItem* pStored = m_pCage->GetHeadline(nAt);
    if (pStored == NULL)
        return 0;
    if (pFilter != NULL
        && (!MatchFilter(*pStored, pFilter, symbols, categories) || !IsInDateRange(*pStored, pFilter, strFrom, strTo)))
        return 0;
    CollectTags(*pStored);
    try {
        size_t nPlace = 0;
        for (; nPlace < m_items.size(); ++nPlace) {
            const CNewsItem* pItem = m_items[nPlace];
            const int nOrder = CompareNewsOrder(pItem->m_tTime, pItem->m_headline.m_szProvider, pItem->GetSerial(),
                pStored->m_tTime, pStored->m_headline.m_szProvider, pStored->GetSerial());
            // The headline is already listed, so announcing it twice does not show it twice.
            if (nOrder == 0)
                return 0;
            if (nOrder > 0)
                break;
        }
        auto pCopy = std::make_unique<CNewsItem>(*pStored);
        if (nPlace < m_items.size())
            pCopy->m_nStripe = m_items[nPlace]->m_nStripe ? 0 : 1;
        else if (!m_items.empty())
            pCopy->m_nStripe = m_items.back()->m_nStripe ? 0 : 1;
        m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(nPlace), pCopy.get());
        pCopy.release();
    } catch (const std::bad_alloc&) {
        return 0;
    }
    // The oldest headlines stand at the end and go first. With nMax 100 and a full list, the
    // insertion makes 101 and one is removed.
    while (nMax >= 0 && GetCount() > nMax) {
        delete m_items.back();
        m_items.pop_back();
    }
    return 1;
}

// Adds to the array without emptying it, then sorts the whole of it, so a caller that wants only
// these codes must clear it first. The category switch is not consulted here.
BOOL CNewsList::GetSelectedCategoryCodes(CNewsProviderList* p, CStringArray& out)
{
    if (p == NULL)
        return FALSE;
    for (int i = 0; i < p->GetCategoryCount(); ++i)
        if (p->IsCategorySelected(i))
            out.Add(p->GetCategoryCode(i));
    SortStringArray(out);
    return TRUE;
}

// The symbol is taken by value, so it survives the RemoveAll below even when the caller passes an
// element of the same array. The result is unsorted and must be sorted before it is used for
// matching.
BOOL CNewsList::GetSymbolCodes(CString strSymbol, CStringArray* pOut)
{
    if (pOut == NULL)
        return FALSE;
    pOut->RemoveAll();
    CStockKey* pKey = NULL;
    if (g_pStockMgr != NULL && g_pStockMgr->CreateStockKey(strSymbol, &pKey, 0) && pKey != NULL) {
        // The key is now owned here and is freed on every way out of this block.
        std::unique_ptr<CStockKey> key(pKey);
        CStockList* pRelated = NULL;
        if (g_pStockMgr->CreateRelatedList(pKey, kRelatedCodes, &pRelated) && pRelated != NULL) {
            for (int i = 0; i < pRelated->GetCount(); ++i) {
                CString strCode;
                pRelated->GetSymbolStr(i, strCode, FALSE);
                pOut->Add(strCode);
            }
            pRelated->Release();
        }
    }
    // The symbol itself is added even when the hub gives no related codes, so the array is never
    // empty on success.
    pOut->Add(strSymbol);
    return TRUE;
}

// The list's items are copies with zeroed handles, so the record handed out owns no blocks and the
// caller has none to free.
BOOL CNewsList::GetHeadline(int i, NewsHeadline* p) const
{
    const CNewsItem* pItem = GetItem(i);
    if (p == NULL || pItem == NULL)
        return FALSE;
    *p = pItem->m_headline;
    return TRUE;
}

int CNewsList::FindHeadline(const NewsHeadline* p) const
{
    if (p == NULL)
        return -1;
    for (size_t i = 0; i < m_items.size(); ++i)
        if (IsSameHeadlineAt(static_cast<int>(i), p))
            return static_cast<int>(i);
    return -1;
}

// Compares the visible fields one by one. A comparison of the whole record would also see the
// handles and any bytes after a terminator. The serial is not part of this test.
BOOL CNewsList::IsSameHeadlineAt(int i, const NewsHeadline* p) const
{
    const CNewsItem* pItem = GetItem(i);
    if (p == NULL || pItem == NULL)
        return FALSE;
    const NewsHeadline& h = pItem->m_headline;
    return strncmp(h.m_szProvider, p->m_szProvider, sizeof(h.m_szProvider)) == 0
        && strncmp(h.m_szDate, p->m_szDate, sizeof(h.m_szDate)) == 0
        && strncmp(h.m_szTime, p->m_szTime, sizeof(h.m_szTime)) == 0
        && strncmp(h.m_szTitle, p->m_szTitle, sizeof(h.m_szTitle)) == 0;
}

// Uses provider, date and serial, the same three values by which InsertNew finds an announced
// headline in the cage.
BOOL CNewsList::IsHeadlineAt(int i, const NewsNotifyRecord* p) const
{
    const CNewsItem* pItem = GetItem(i);
    return p != NULL && pItem != NULL
        && strncmp(pItem->m_headline.m_szProvider, p->m_szProvider, sizeof(p->m_szProvider)) == 0
        && strncmp(pItem->m_headline.m_szDate, p->m_szDate, sizeof(p->m_szDate)) == 0
        && pItem->GetSerial() == p->m_nStart;
}

void CNewsList::UpdateNews(CStringArray* pSymbols)
{
    if (pSymbols == NULL) {
        ZNUpdateNews("");
    } else {
        // An empty array sends no request, unlike NULL, but the list is emptied in both cases.
        for (INT_PTR i = 0; i < pSymbols->GetSize(); ++i)
            ZNUpdateNews(pSymbols->GetAt(i));
    }
    RemoveAll();
}

BOOL CNewsList::GetDetail(int i, char** ppText, int* pnLength) const
{
    const CNewsItem* pItem = GetItem(i);
    // The copied record is enough to ask with, since the cage supplies the text. Without a cage or
    // an item, the outputs are left untouched.
    return m_pCage != NULL && pItem != NULL && m_pCage->GetNewsDetail(&pItem->m_headline, ppText, pnLength);
}
