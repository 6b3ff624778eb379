// The wizard's first quote-table page: the symbol list the table shows,
// chosen and edited in the list manager's dialogs, and whether the pane
// keeps its symbol and its group.
#pragma once

#include "modesettings/wizard/WizardSettingsPage.h"

namespace wizpages {

class CQuoteListPage : public CWizardSettingsPage {
public:
    CQuoteListPage();

    BOOL OnInitDialog() override;
    void StoreData() override;
    void LoadData() override;
    BOOL ReadModeData(CModeData* pModeData) override;
    void WriteModeData(CModeData* pModeData) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnLockSymbolClick();
    afx_msg void OnLockGroupClick();
    afx_msg void OnChooseList();
    afx_msg void OnEditGroupList();
    DECLARE_MESSAGE_MAP()

private:
    void UpdateListControls();

    CEdit m_editListName;
    CButton m_btnLockSymbol;
    CButton m_btnLockGroup;
    CButton m_btnEditGroups;
    int m_nListType = 0;
    CString m_strListName;
    int m_bLockSymbol = 0;
    BYTE m_bLockGroup = 0;
};

} // namespace wizpages
