// Page 3 of the signal sheet: two conditions a market (Taiwan, Hong Kong,
// the mainland) of the built-in volume alerts, each switched on by its box
// and carrying one number; a market the login is not entitled to is greyed.
#pragma once

#include "modesettings/ConditionControls.h"
#include "modesettings/ModePropertyPage.h"

#include <array>

class CSignalModeData;

class CSignalConditionPage : public CModePropertyPage {
public:
    CSignalConditionPage();

    CSignalModeData* GetSheetData() const;

    BOOL OnInitDialog() override;
    void LoadData() override;
    BOOL SaveData() override;
    BOOL OnApply() override { return SaveData(); }
    void OnOK() override {}

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    std::array<CButton, 6> m_checks;
    std::array<CDeltaSpinBox, 6> m_spins;
    CConditionControls m_controls;
};
