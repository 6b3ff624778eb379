// The wizard's last quote-table page: the pane's group tabs in order, each
// ticked or not, the alerts it signals with the alert picker, the volume
// condition of market 1, and whether it shows its message field.
#pragma once

#include "modesettings/ConditionControls.h"
#include "modesettings/pages/AlertPicker.h"
#include "modesettings/pages/QuoteGroupLists.h"
#include "modesettings/wizard/WizardSettingsPage.h"
#include "platform/mfc/ToolTipCtrl.h"

#include <array>
#include <vector>

class CQuoteModeData;

namespace wizpages {

class CQuoteGroupAlertPage : public CWizardSettingsPage {
public:
    CQuoteGroupAlertPage();

    BOOL OnInitDialog() override;
    BOOL SaveData() override;
    void StoreData() override;
    void LoadData() override;
    BOOL ReadModeData(CModeData* pModeData) override;
    void WriteModeData(CModeData* pModeData) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void UpdateAllOwnedSpins();
    void CollectConditions();
    void WriteGroupsAndAlerts(CQuoteModeData* pData);

    CToolTipCtrl m_ToolTip;
    CQuoteGroupLists m_groups;
    QuoteGroupChoice m_storedGroups;
    CAlertPicker m_picker;
    CStringArray m_astrChosenID;
    CStringArray m_astrCheckedID;
    std::array<CButton, 3> m_aCondBtn;
    std::array<CDeltaSpinBox, 3> m_aCondSpin;
    CConditionControls m_conditions;
    std::vector<AlertCondItem> m_aCondition;
    CButton m_btnShowMessage;
};

} // namespace wizpages
