// The news provider registry the quote hub owns: the providers and news
// categories of the quote server and the news subscriptions. It decides which
// news notifications the hub passes on.
#pragma once

#include "platform/afx.h"

#include <map>
#include <string>
#include <vector>

struct ZNNewsProvider;
struct ZNNewsCategory;
class CNewsProviderList;

class CNewsCage {
public:
    CNewsCage();
    ~CNewsCage();
    CNewsCage(const CNewsCage&) = delete;
    CNewsCage& operator=(const CNewsCage&) = delete;

    BOOL LoadCategories();
    void FreeCategories();
    // pszName NULL: every provider.
    BOOL LoadProviders(LPCSTR pszName);
    // pszName NULL: every provider and the article cache.
    void RemoveProviders(LPCSTR pszName);
    // TRUE when the hub is to pass the notification on.
    BOOL OnDataNotify(int nKind, const void* pRecord);

    BOOL GetNewsProviders(CNewsProviderList* pList) const;
    BOOL GetNewsDetail(const void* pHeader, char** ppBuffer, int* pnLength);
    void AddNews(LPCSTR pszProvider);
    void RemoveNews(LPCSTR pszProvider);
    // Articles are fetched on every request, so no cache holds them yet.
    void ClearDetailCache() {}
    void RemoveDetailCache(LPCSTR pszKey) {}

    int GetProviderCount() const { return static_cast<int>(m_providers.size()); }
    int GetCategoryCount() const { return static_cast<int>(m_categories.size()); }
    int GetNewsRef(LPCSTR pszProvider) const;

private:
    BOOL HasProvider(const char* pszCode) const;

    std::vector<std::string> m_providers;
    std::vector<std::string> m_providerNames;
    std::vector<std::string> m_categories;
    std::map<std::string, int> m_refs;
};
