// The sector pane's first wizard page: the sector group and its subgroup,
// from the quote library's group table. A group without subgroups is a
// national-index group; choosing one tells the display page at once.
#pragma once

#include "modesettings/wizard/WizardSettingsPage.h"
#include "panes/sector/SectorGroupTables.h"
#include "platform/mfc/ComboBox.h"

class CSectorModeData;

namespace wizpages {

class CSectorGroupPage : public CWizardSettingsPage {
public:
    CSectorGroupPage();

    BOOL OnInitDialog() override;
    void StoreData() override;
    void LoadData() override;
    BOOL ReadModeData(CModeData* pModeData) override;
    void WriteModeData(CModeData* pModeData) override;
    CSectorModeData* GetSheetModeData() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnGroupChange();
    afx_msg void OnSubGroupChange();
    DECLARE_MESSAGE_MAP()

private:
    void BuildGroupTables();
    // The stored group chosen, else the first; its national-index flag
    // goes to the copy.
    void FillGroups();
    // The chosen group's subgroups, the stored one chosen, else the first.
    void FillSubGroups();
    void SetNational(const CString& strGroup);
    const std::vector<CString>* ChosenGroupKeys() const;

    CComboBox m_cbSubGroup;
    CComboBox m_cbGroup;
    CSectorGroupTables m_groups;
    CString m_strGroupID;
    CString m_strGroupIdx;
    CString m_strGroupSubIdx;
    BOOL m_bNational = FALSE;
};

} // namespace wizpages
