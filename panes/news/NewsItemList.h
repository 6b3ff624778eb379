// A window's headline list under the names the chart's news list reads: its
// 156-byte items copied out and found again, filled for a stock's news codes
// between two dates and merged with announced headlines.
#pragma once

#include "panes/news/NewsList.h"

class CStockAttr;

class CNewsItemList : public CNewsList {
public:
    // Copies item i into pItem (a NewsHeadline); FALSE outside the range.
    BOOL GetAt(int i, void* pItem) const;
    // The first item alike, -1 for none.
    int Find(const void* pItem) const;
    // Without a group list: the stock's ID and the codes related to it,
    // sorted; FALSE when the stock gives no ID.
    BOOL CollectSymbolFilter(const CStringArray* pGroups, CStockAttr* pKey, CStringArray* pIDs);
    // The cage's headlines of the entitled providers tagged with one of the
    // IDs and dated strFrom to strTo, at most nMax (-1: no limit).
    BOOL Fill(CNewsProviderList* pProviders, CStringArray* pIDs, CStringArray* pWork, const CString& strFrom,
        const CString& strTo, int nMax);
    // The announced headline when it passes the same filters; TRUE when added.
    BOOL Merge(const void* pNotify, CNewsProviderList* pProviders, CStringArray* pIDs, CStringArray* pWork,
        const CString& strFrom, const CString& strTo, int nMax);
    // Asks the server to refresh its news (of the IDs, or all) and empties the list.
    void Reset(CStringArray* pIDs) { UpdateNews(pIDs); }

private:
    // The symbol and date switches on, so only the IDs' news of the range passes.
    static void PrepareFilter(CNewsProviderList* pProviders);
};
