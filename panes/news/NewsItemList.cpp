/*
 * Adapts the news list to callers that pass untyped pointers and optional arrays.
 * CollectSymbolFilter prepares the sorted IDs that Fill and Merge then match against the
 * headlines' tags.
 */
#include "panes/news/NewsItemList.h"

#include "outside/muStock/StockAttr.h"
#include "panes/news/NewsProviderList.h"

// Changes the caller's own filter, and the switches stay on afterwards. The provider and category
// switches keep the caller's setting.
void CNewsItemList::PrepareFilter(CNewsProviderList* pProviders)
{
    pProviders->SetFilterSymbol(TRUE);
    pProviders->SetFilterDate(TRUE);
}

BOOL CNewsItemList::GetAt(int i, void* pItem) const
{
    return GetHeadline(i, static_cast<NewsHeadline*>(pItem));
}

int CNewsItemList::Find(const void* pItem) const
{
    return FindHeadline(static_cast<const NewsHeadline*>(pItem));
}

BOOL CNewsItemList::CollectSymbolFilter(const CStringArray* pGroups, CStockAttr* pKey, CStringArray* pIDs)
{
    if (pGroups != NULL || pKey == NULL || pIDs == NULL)
        return FALSE;
    CString strID;
    pKey->GetID(strID, 0);
    if (strID.IsEmpty() || !GetSymbolCodes(strID, pIDs))
        return FALSE;
    // The tag matching searches the IDs by halves, so they must be sorted here.
    SortStringArray(*pIDs);
    return pIDs->GetSize() > 0;
}

BOOL CNewsItemList::Fill(CNewsProviderList* pProviders, CStringArray* pIDs, CStringArray* pWork,
    const CString& strFrom, const CString& strTo, int nMax)
{
    // The list is emptied even when the arguments are then refused, whereas Merge leaves it as it
    // was.
    RemoveAll();
    if (pProviders == NULL || pIDs == NULL)
        return FALSE;
    PrepareFilter(pProviders);
    const CStringArray none;
    // TRUE means that the load ran, not that a headline passed. The work array serves as the
    // category codes.
    return Load(pProviders, *pIDs, pWork != NULL ? *pWork : none, strFrom, strTo, nMax);
}

BOOL CNewsItemList::Merge(const void* pNotify, CNewsProviderList* pProviders, CStringArray* pIDs,
    CStringArray* pWork, const CString& strFrom, const CString& strTo, int nMax)
{
    if (pNotify == NULL || pProviders == NULL || pIDs == NULL)
        return FALSE;
    PrepareFilter(pProviders);
    const CStringArray none;
    return InsertNew(static_cast<const NewsNotifyRecord*>(pNotify), pProviders, *pIDs,
               pWork != NULL ? *pWork : none, strFrom, strTo, nMax)
        > 0;
}
