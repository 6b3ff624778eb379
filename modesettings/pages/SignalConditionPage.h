// The signal pane's condition wizard page: two conditions a market
// (Taiwan, Hong Kong, the mainland), each switched on by its box and
// carrying one number; a market the login is not entitled to is greyed.
// "Condition" is saved as six records in the table's order.
#pragma once

#include "modesettings/ConditionControls.h"
#include "modesettings/wizard/WizardSettingsPage.h"

#include <array>
#include <vector>

class CSignalModeData;

namespace wizpages {

class CSignalConditionPage : public CWizardSettingsPage {
public:
    CSignalConditionPage();

    BOOL OnInitDialog() override;
    BOOL SaveData() override { return UpdateData(TRUE); }
    void LoadData() override;
    BOOL ReadModeData(CModeData* pModeData) override;
    void WriteModeData(CModeData* pModeData) override;
    CSignalModeData* GetSheetModeData() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    std::array<CButton, 6> m_aCondBtn;
    std::array<CDeltaSpinBox, 6> m_aCondSpin;
    CConditionControls m_controls;
    std::vector<AlertCondItem> m_aCondition;
};

} // namespace wizpages
