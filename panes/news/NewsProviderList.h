// A snapshot of the providers the user is entitled to and of every news
// category, with a selected flag for each and the filter's five switches.
#pragma once

#include "panes/news/INewsProviderList.h"

#include <vector>

class CNewsProviderList : public INewsProviderList {
public:
    CNewsProviderList() = default;
    virtual ~CNewsProviderList();

    void Release() override;
    int GetProviderCount() const override { return static_cast<int>(m_providers.size()); }
    BOOL GetProvider(int i, NewsProviderRecord* p) const override;
    int GetFilterProvider() const override { return m_bFilterProvider; }
    int IsProviderSelected(int i) const override;
    void SetFilterProvider(int bFilter) override { m_bFilterProvider = bFilter; }
    void SelectProvider(int i, int nFlag) override;
    int GetCategoryCount() const override { return static_cast<int>(m_categories.size()); }
    BOOL GetCategory(int i, NewsCategoryRecord* p) const override;
    int GetFilterCat() const override { return m_bFilterCat; }
    int IsCategorySelected(int i) const override;
    void SetFilterCat(int bFilter) override { m_bFilterCat = bFilter; }
    void SelectCategory(int i, int nFlag) override;
    int GetFilterDayTag() const override { return m_bFilterDayTag; }
    void SetFilterDayTag(int bFilter) override { m_bFilterDayTag = bFilter; }
    int GetFilterSymbol() const override { return m_bFilterSymbol; }
    void SetFilterSymbol(int bFilter) override { m_bFilterSymbol = bFilter; }
    int GetFilterDate() const override { return m_bFilterDate; }
    void SetFilterDate(int bFilter) override { m_bFilterDate = bFilter; }

    // Clears, then takes the records with nothing selected and every switch off.
    void SetData(const std::vector<NewsProviderRecord>& providers, const std::vector<NewsCategoryRecord>& categories);
    void Clear();

    CString GetProviderCode(int i) const;
    CString GetProviderName(int i) const;
    CString GetCategoryCode(int i) const;
    // The index of the provider with that code, -1 when none.
    int FindProvider(LPCSTR pszCode) const;
    // TRUE when the code is a provider whose flag is set.
    BOOL IsProviderCodeSelected(const char* pszCode, size_t nSize) const;

private:
    std::vector<NewsProviderRecord> m_providers;
    std::vector<NewsCategoryRecord> m_categories;
    std::vector<int> m_providerFlags;
    std::vector<int> m_categoryFlags;
    int m_bFilterProvider = 0;
    int m_bFilterCat = 0;
    int m_bFilterDayTag = 0;
    int m_bFilterSymbol = 0;
    int m_bFilterDate = 0;
};
