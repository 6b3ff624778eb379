// The filter page of the news settings sheet: the symbol filter with its
// watch list, and the provider and category filters with their check
// trees. Written to the working copy only when the sheet applies, and
// refused while a filter box is checked over an empty tree.
#pragma once

#include "modesettings/ModePropertyPage.h"
#include "panes/news/NewsFilterTrees.h"
#include "outside/muSymbol/ListID.h"

class CNewsModeData;

#define NEWS_FILTER_PAGE 323

class CNewsFilterPage : public CModePropertyPage {
public:
    static constexpr int SYMBOL_FILTER_ID = 1183;
    static constexpr int LIST_NAME_ID = 1122;
    static constexpr int CHOOSE_LIST_ID = 1102;

    CNewsFilterPage();

    BOOL OnInitDialog() override;
    void LoadData() override;
    BOOL SaveData() override;
    // The records the trees point into go once the page has applied.
    BOOL OnApply() override;
    void OnOK() override {}
    void OnCancel() override;

    const CNewsFilterTrees& GetTrees() const { return m_trees; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg LRESULT OnTreeReport(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CNewsModeData* GetNewsModeData() const;
    void ShowListName();
    void OnChooseList();

    CCheckTreeCtrl m_providerTree;
    CCheckTreeCtrl m_categoryTree;
    CNewsFilterTrees m_trees;
    CListID m_listID;
};
