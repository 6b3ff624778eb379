// The news pane's last wizard page: the watch-list filter with its list,
// and the provider and category filters over their check trees, which the
// news sheet's filter page fills the same way. A filter box checked over an
// empty tree refuses Finish.
#pragma once

#include "panes/news/NewsFilterTrees.h"
#include "modesettings/wizard/WizardSettingsPage.h"
#include "outside/muSymbol/ListID.h"

namespace wizpages {

class CNewsFilterPage : public CWizardSettingsPage {
public:
    CNewsFilterPage();

    BOOL OnInitDialog() override;
    BOOL SaveData() override;
    void StoreData() override;
    void LoadData() override;
    BOOL ReadModeData(CModeData* pModeData) override;
    void WriteModeData(CModeData* pModeData) override;

    const CNewsFilterTrees& GetTrees() const { return m_trees; }

protected:
    afx_msg void OnSymbolFilterClick();
    afx_msg void OnChooseWatchList();
    afx_msg void OnFilterBox(UINT nID);
    // The trees report their checks as WM_LBUTTONDOWN with their own ids;
    // the step strip's clicks come with 0.
    afx_msg LRESULT OnButtonDown(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void ShowSymbolFilter();
    void ShowListName();
    // The trees' checks into the codes, while the trees are there.
    void CollectCodes();

    CCheckTreeCtrl m_providerTree;
    CCheckTreeCtrl m_categoryTree;
    CNewsFilterTrees m_trees;
    CListID m_listID;
    CStringArray m_arProviders;
    CStringArray m_arCategories;
    int m_bFilterSymbol = 0;
    int m_bFilterProvider = 0;
    int m_bFilterCat = 0;
};

} // namespace wizpages
