// CNewsBarSetDlg: the news bar's settings: lines shown, font, and the
// providers and categories it shows, each list with its filter switch.
#pragma once

#include "panes/news/NewsFilterTrees.h"
#include "panes/news/CheckTreeCtrl.h"
#include "panes/news/NewsBarModeData.h"
#include "panes/news/NewsRecords.h"
#include "platform/mfc.h"
#include "platform/mfc/Button.h"
#include "platform/mfc/ComboBox.h"

#include <vector>

// Lets the user edit a copy of the news bar's settings and gives the copy back on request. A
// caller sets the settings, and its own provider and category lists if it has any, before the
// dialog opens, and fetches the result with GetSettings once it was closed with OK. The trees can
// be reached from outside, and FindItem looks up an item in them by its code.
#define NEWSBARSETDLG_IDD 334

class CNewsBarSetDlg : public CDialog {
public:
    explicit CNewsBarSetDlg(CWnd* pParent);

    void SetSettings(const CNewsBarModeData& settings);
    void GetSettings(CNewsBarModeData& settings) const;
    // The lists shown; without them the quote hub's are taken.
    void SetSources(const std::vector<NewsProviderRecord>& providers, const std::vector<NewsCategoryRecord>& categories);

    static NewsProviderRecord MakeProvider(LPCSTR pszCode, LPCSTR pszName);
    static NewsCategoryRecord MakeCategory(LPCSTR pszParent, LPCSTR pszCode, LPCSTR pszName);

    CCheckTreeCtrl& GetProviderTree() { return m_providerTree; }
    CCheckTreeCtrl& GetCategoryTree() { return m_categoryTree; }
    HTREEITEM FindItem(CCheckTreeCtrl& tree, LPCSTR pszCode) { return m_trees.FindItem(tree, pszCode); }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnProviderFilter();
    afx_msg void OnCategoryFilter();
    afx_msg LRESULT OnTreeReport(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void ReadHubSources();

    CNewsBarModeData m_settings;
    // Tells OnInitDialog whether SetSources was called or the quote hub has to be read.
    BOOL m_bSourcesGiven = FALSE;
    CComboBox m_lines;
    CComboBox m_sizes;
    CComboBox m_faces;
    CButton m_providerFilter;
    CButton m_categoryFilter;
    CCheckTreeCtrl m_providerTree;
    CCheckTreeCtrl m_categoryTree;
    // Declared after the two trees because it is given their addresses: members are destroyed in
    // reverse order, so it goes before them.
    CNewsFilterTrees m_trees;
};
