// The time-and-sales pane's last wizard page: the table's fields in column
// order with their ticks, for the layout kind the display page set (the
// alert layout's own lists with its alert fields), and the symbol id and
// name columns with the name's form. Finish needs one of the two columns.
#pragma once

#include "modesettings/RUVFieldLists.h"
#include "modesettings/wizard/WizardSettingsPage.h"
#include "outside/muUI/MUIconButton.h"
#include "platform/mfc/ComboBox.h"
#include "platform/mfc/ToolTipCtrl.h"

class RUVModeData;

namespace wizpages {

class RUVFieldPage : public CWizardSettingsPage {
public:
    RUVFieldPage();

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL SaveData() override;
    void LoadData() override;
    BOOL ReadModeData(CModeData* pModeData) override;
    void WriteModeData(CModeData* pModeData) override;
    // NULL outside the wizard.
    RUVModeData* GetSheetModeData() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()

private:
    void FillNameFieldCombo();

    CButton m_btnAdd;
    CButton m_btnRemove;
    CMUIconButton m_btnUp;
    CMUIconButton m_btnDown;
    CListBox m_lbAvailable;
    CCheckListBox m_lbSelected;
    CComboBox m_cbNameField;
    CToolTipCtrl m_toolTip;
    RUVFieldLists m_fields;
    int m_nNameField = 0;
    int m_bShowSymbolID = 0;
    int m_bShowSymbolName = 0;
};

} // namespace wizpages
