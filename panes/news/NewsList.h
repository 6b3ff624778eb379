// A window's headline list: copies of the cage's headlines that pass the
// window's filter, in the cage's order, with their symbol and category
// strings filled and their stripes alternating.
#pragma once

#include "panes/news/INewsList.h"
#include "panes/news/NewsItem.h"

#include <vector>

class CNewsCage;

class CNewsList : public INewsList {
public:
    CNewsList() = default;
    CNewsList(const CNewsList&) = delete;
    CNewsList& operator=(const CNewsList&) = delete;
    virtual ~CNewsList();

    void Release() override;
    BOOL Load(CNewsProviderList* pFilter, const CStringArray& symbols, const CStringArray& categories,
        const CString& strFrom, const CString& strTo, int nMax) override;
    int InsertNew(const NewsNotifyRecord* pNotify, CNewsProviderList* pFilter, const CStringArray& symbols,
        const CStringArray& categories, const CString& strFrom, const CString& strTo, int nMax) override;
    // Appends (out is not emptied) and sorts.
    BOOL GetSelectedCategoryCodes(CNewsProviderList* p, CStringArray& out) override;
    // The hub's related codes of the symbol (relation 5), then the symbol.
    BOOL GetSymbolCodes(CString strSymbol, CStringArray* pOut) override;
    int GetCount() const override { return static_cast<int>(m_items.size()); }
    BOOL GetHeadline(int i, NewsHeadline* p) const override;
    int FindHeadline(const NewsHeadline* p) const override;
    BOOL IsHeadlineAt(int i, const NewsNotifyRecord* p) const override;
    // Provider, date, time and title alike.
    BOOL IsSameHeadlineAt(int i, const NewsHeadline* p) const;
    void UpdateNews(CStringArray* pSymbols) override;

    void Attach(CNewsCage* pCage);
    CNewsCage* GetCage() const { return m_pCage; }
    void RemoveAll();
    CNewsItem* GetItem(int i) const;
    // The article of item i; the caller frees the text with ZNFreeBuffer.
    BOOL GetDetail(int i, char** ppText, int* pnLength) const;

    // The filter test of one of the cage's items.
    static BOOL MatchFilter(const CNewsItem& item, const CNewsProviderList* pFilter, const CStringArray& symbols,
        const CStringArray& categories);
    static BOOL IsInDateRange(
        const CNewsItem& item, const CNewsProviderList* pFilter, const CString& strFrom, const CString& strTo);
    // Fills the item's symbol and category strings from all its tags, each
    // whole tag once, whatever the symbol filter.
    static void CollectTags(CNewsItem& item);

private:
    CNewsCage* m_pCage = NULL;
    std::vector<CNewsItem*> m_items;
};

// Binary search of a sorted array.
BOOL IsInSortedArray(const CStringArray& sorted, const CString& str);
void SortStringArray(CStringArray& values);
