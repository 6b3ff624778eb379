// The signal pane's first wizard page: the alerts it follows, chosen from
// the catalogue in order and ticked when on. Each commit empties the tabs'
// column layouts to fit the ticked alerts.
#pragma once

#include "modesettings/pages/AlertPicker.h"
#include "modesettings/wizard/WizardSettingsPage.h"
#include "platform/mfc/ToolTipCtrl.h"

class CSignalModeData;

namespace wizpages {

class CSignalAlertPage : public CWizardSettingsPage {
public:
    CSignalAlertPage();

    BOOL OnInitDialog() override;
    BOOL SaveData() override;
    void StoreData() override;
    void LoadData() override;
    BOOL ReadModeData(CModeData* pModeData) override;
    void WriteModeData(CModeData* pModeData) override;
    CSignalModeData* GetSheetModeData() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    CAlertPicker m_picker;
    CToolTipCtrl m_ToolTip;
    CStringArray m_astrChosenID;
    CStringArray m_astrCheckedID;
};

} // namespace wizpages
