// Page 2 of the quote sheet: the symbol groups the quote table shows as its
// tabs and which are ticked, the alert cues it watches and which are active,
// the volume condition of market 1, and whether it shows its message field.
#pragma once

#include "modesettings/ConditionControls.h"
#include "modesettings/ModePropertyPage.h"
#include "modesettings/pages/AlertPicker.h"
#include "modesettings/pages/QuoteGroupLists.h"
#include "platform/mfc/ToolTipCtrl.h"

#include <array>

class CQuoteModeData;

class CQuoteGroupAlertPage : public CModePropertyPage {
public:
    CQuoteGroupAlertPage();

    BOOL OnInitDialog() override;
    void LoadData() override;
    BOOL SaveData() override;
    BOOL OnApply() override { return SaveData(); }
    void OnOK() override {}

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    CQuoteModeData* GetQuoteModeData() const;

    CToolTipCtrl m_toolTip;
    wizpages::CQuoteGroupLists m_groups;
    wizpages::CAlertPicker m_picker;
    std::array<CButton, 3> m_checks;
    std::array<CDeltaSpinBox, 3> m_spins;
    CConditionControls m_conditions;
    CButton m_btnShowMessage;
};
