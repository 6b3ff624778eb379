// Page 2 of the time-and-sales sheet: the trade fields shown, in order, and
// which of them are ticked, for the layout chosen on page 1 (the alert
// layout's own lists, with its alert fields); whether the symbol's id and
// name are shown, and which name.
#pragma once

#include "modesettings/RUVFieldLists.h"
#include "modesettings/ModePropertyPage.h"
#include "outside/muUI/MUIconButton.h"
#include "platform/mfc/ComboBox.h"
#include "platform/mfc/ToolTipCtrl.h"

class RUVModeData;

class RUVFieldPage : public CModePropertyPage {
public:
    RUVFieldPage();

    BOOL OnInitDialog() override;
    void LoadData() override;
    BOOL SaveData() override;
    BOOL OnApply() override { return SaveData(); }
    void OnOK() override {}
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    RUVModeData* GetRUVModeData() const;

    CButton m_btnAdd;
    CButton m_btnRemove;
    CMUIconButton m_btnUp;
    CMUIconButton m_btnDown;
    CListBox m_lbAvailable;
    CCheckListBox m_clbSelected;
    CComboBox m_comboName;
    CToolTipCtrl m_toolTip;
    RUVFieldLists m_fields;
};
