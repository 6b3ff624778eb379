// The news filter's two check trees, for every host that sets the filter
// (the news sheet's filter page, the settings wizard's, the news bar's
// dialog): providers as top items, categories as top items with their
// sub-categories, the saved codes checked, a parent partly checked when not
// all its children are, and the filter boxes 1181 and 1182 kept with them.
// The trees' items point into the records held here, which live as long as
// the items do.
#pragma once

#include "panes/news/CheckTreeCtrl.h"
#include "panes/news/NewsRecords.h"
#include "platform/mfc.h"

#include <vector>

class CNewsProviderList;

class CNewsFilterTrees {
public:
    static constexpr int PROVIDER_TREE = 1202;
    static constexpr int CATEGORY_TREE = 1203;
    static constexpr int PROVIDER_FILTER = 1181;
    static constexpr int CATEGORY_FILTER = 1182;

    // The host's two trees, their font and check images set.
    void Attach(CWnd* pHost, CCheckTreeCtrl* pProviders, CCheckTreeCtrl* pCategories);
    void SetSources(const std::vector<NewsProviderRecord>& providers, const std::vector<NewsCategoryRecord>& categories);
    void ReadSources(const CNewsProviderList& list);
    void FillProviders(const CStringArray& saved);
    // A sub-category goes under the first parent at or after the previous
    // one's; once none is left, it and every later one go to the top.
    void FillCategories(const CStringArray& saved);
    // The providers checked, and the categories checked or partly checked.
    void GetCheckedProviders(CStringArray& codes) const;
    void GetCheckedCategories(CStringArray& codes) const;
    // The message that refuses a filter box checked over an empty tree; 0
    // when both pass.
    UINT GetRefusal() const;
    // An unchecked filter box clears its tree. FALSE for another control.
    BOOL OnFilterBox(int nID);
    // The trees' report of their checks sets their filter boxes. FALSE for
    // another sender.
    BOOL OnTreeReport(WPARAM wParam, LPARAM lParam);
    // The trees emptied and the records let go.
    void Release();

    CCheckTreeCtrl* GetProviderTree() const { return m_pProviders; }
    CCheckTreeCtrl* GetCategoryTree() const { return m_pCategories; }
    HTREEITEM FindItem(CCheckTreeCtrl& tree, const CString& strCode) const;

private:
    CString CodeOf(const CCheckTreeCtrl& tree, HTREEITEM hItem) const;
    static void ShowFromTop(CCheckTreeCtrl& tree);
    void CheckSaved(CCheckTreeCtrl& tree, const CStringArray& codes);
    void Collect(const CCheckTreeCtrl& tree, BOOL bPartly, CStringArray& codes) const;
    HTREEITEM AddItem(CCheckTreeCtrl& tree, LPCTSTR pszName, size_t nRecord, HTREEITEM hParent);

    CWnd* m_pHost = NULL;
    CCheckTreeCtrl* m_pProviders = NULL;
    CCheckTreeCtrl* m_pCategories = NULL;
    std::vector<NewsProviderRecord> m_providers;
    std::vector<NewsCategoryRecord> m_categories;
};
