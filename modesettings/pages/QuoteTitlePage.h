// The wizard's second quote-table page: the title (column set) with its
// field names, the header switches, the sub-titles with their sort scope,
// and the blocks of rows and columns the table is split into.
#pragma once

#include "modesettings/wizard/WizardSettingsPage.h"
#include "outside/muUI/MUIconButton.h"
#include "outside/muUI/MUSpinBox.h"

namespace wizpages {

class CQuoteTitlePage : public CWizardSettingsPage {
public:
    CQuoteTitlePage();

    BOOL OnInitDialog() override;
    BOOL OnWizardFinish() override;
    BOOL SaveData() override;
    void StoreData() override;
    void LoadData() override;
    BOOL ReadModeData(CModeData* pModeData) override;
    void WriteModeData(CModeData* pModeData) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnSwitchClick(UINT nID);
    afx_msg void OnNewTitle();
    afx_msg void OnEditTitle();
    afx_msg void OnTitleChange();
    afx_msg void OnShowSubTitleClick();
    afx_msg void OnSortScopeClick();
    DECLARE_MESSAGE_MAP()

private:
    void FillTitleCombo();
    void UpdateSubTitleCheck();
    void UpdateSortScope();
    void StoreRowColumn(CModeData* pModeData);

    CMUIconButton m_btnNewTitle;
    CMUIconButton m_btnEditTitle;
    CComboBox m_cbTitle;
    CButton m_btnShowHeader;
    CButton m_btnShowUpDown;
    CButton m_btnShowSuttle;
    CEdit m_editFieldList;
    CButton m_btnShowCursor;
    int m_bShowCursor = 0;
    CButton m_btnShowSubTitle;
    int m_bShowSubTitle = 1;
    CButton m_btnSortAll;
    CButton m_btnSortPartial;
    BYTE m_bPartialSort = 1;
    CString m_strTitleID;
    int m_bShowHeader = 1;
    int m_bShowUpDownSymbol = 1;
    int m_bShowSuttle = 1;
    CMUSpinBox m_spinRow;
    CMUSpinBox m_spinColumn;
    int m_nRow = 1;
    int m_nColumn = 1;
};

} // namespace wizpages
