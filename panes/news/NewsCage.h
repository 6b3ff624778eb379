// The one place the terminal keeps its news: the data server's categories,
// one entry per provider (which subscribes it and loads its days), and every
// headline received so far in one ordered store. The quote hub owns it and
// hands it the news notifications.
#pragma once

#include "panes/news/NewsHeadlineStore.h"
#include "panes/news/NewsRecords.h"
#include "platform/afx.h"

#include <map>
#include <vector>

class CmuNewsProviderInfo;
class CNewsProviderList;

class CNewsCage : public CObject {
    DECLARE_DYNCREATE(CNewsCage)
public:
    CNewsCage();
    CNewsCage(const CNewsCage&) = delete;
    CNewsCage& operator=(const CNewsCage&) = delete;
    ~CNewsCage() override;

    // FALSE: the hub passes the notification no further.
    virtual BOOL OnNewsNotify(UINT nKind, void* pData);

    // pszProvider names the one provider to rebuild when the server's list is
    // as before; NULL rebuilds all.
    void ReloadProviders(LPCSTR pszProvider);
    BOOL ReloadCategories();
    void FreeCategories();
    // NULL: every provider and the whole store.
    void RemoveProviders(LPCSTR pszProvider);

    int GetCategoryCount() const { return static_cast<int>(m_categories.size()); }
    BOOL GetCategory(int i, NewsCategoryRecord* p) const;
    int GetProviderCount() const { return static_cast<int>(m_providers.size()); }
    BOOL GetProvider(int i, NewsProviderRecord* p) const;
    BOOL GetProviderAt(int i, CmuNewsProviderInfo** pp) const;
    CmuNewsProviderInfo* FindProvider(LPCSTR pszCode) const;
    // The providers the user is entitled to (all when none is) and every category.
    BOOL FillProviderList(CNewsProviderList* pList) const;
    BOOL GetNewsDetail(const NewsHeadline* p, char** ppText, int* pnLength) const;

    int GetHeadlineCount() const { return m_store.GetCount(); }
    CNewsItem* GetHeadline(int i) const { return m_store.GetAt(i); }
    int FindHeadline(LPCSTR pszProvider, LPCSTR pszDate, int nSerial) const;
    BOOL GetLatestNewsDate(CString& str) const;
    BOOL GetEarliestNewsDate(CString& str) const;
    void ClearHeadlines() { m_store.RemoveAll(); }
    // The store itself, for feeding it a recorded day.
    CNewsHeadlineStore& GetStore() { return m_store; }
    void RemoveProviderHeadlines(LPCSTR pszCode) { m_store.RemoveProvider(pszCode); }

    // One more or one fewer subscription a window holds of a provider, or of
    // every provider for NULL or empty. Counted apart from the entries' own,
    // so a window can never drop a subscription it did not add; those still
    // held when the cage goes are dropped with it.
    void AddNews(LPCSTR pszProvider);
    void RemoveNews(LPCSTR pszProvider);
    int GetNewsRefCount(LPCSTR pszProvider) const;

private:
    // nCount -1: the notification's own count.
    BOOL FetchNotified(const NewsNotifyRecord* pNotify, int nCount);
    // The chosen provider's earliest and latest day (0 when none).
    void ChooseNewsDates(long& nEarliest, long& nLatest) const;

    std::vector<NewsCategoryRecord> m_categories;
    std::vector<CmuNewsProviderInfo*> m_providers;
    CNewsHeadlineStore m_store;
    std::map<CString, int> m_newsRefs;
};
