// The performance pane's second wizard page: up to six symbols compared
// with the main one, the bar frequency and the period, a recent range, a
// history date until today or a start and an end date. Leaving the page or
// finishing checks the dates against the frequency and empties repeated
// symbols.
#pragma once

#include "modesettings/EffectPeriodControls.h"
#include "modesettings/wizard/WizardSettingsPage.h"
#include "outside/muUI/MUIconButton.h"
#include "platform/mfc/ComboBox.h"
#include "platform/mfc/ToolTipCtrl.h"

#include <array>

class CEffectModeData;

namespace wizpages {

class CEffectComparePage : public CWizardSettingsPage {
public:
    CEffectComparePage();

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    BOOL OnWizardFinish() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The dates and the symbols are checked before the controls are kept.
    BOOL SaveData() override;
    void StoreData() override;
    void LoadData() override;
    BOOL ReadModeData(CModeData* pModeData) override;
    void WriteModeData(CModeData* pModeData) override;
    CEffectModeData* GetSheetModeData() const;

    // Slot I takes what the input resolves to; an input that gives no
    // symbol empties it.
    void SetOther(int i, const CString& strInput);
    BOOL ValidatePage();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()

private:
    CString GetMainSymbol() const;
    CString GetOtherTitle(int i) const;
    BOOL IsOtherChanged(int i) const;
    void ShowOthers();
    void OnSearchOther(int i);
    void OnOtherKillFocus(int i);

    std::array<CMUIconButton, 6> m_btnSearch;
    std::array<CMUIconButton, 3> m_btnDates;
    CComboBox m_comboFreq;
    CComboBox m_comboRange;
    CToolTipCtrl m_toolTip;
    CEffectPeriodControls m_period;
    CStringArray m_arOthers;
    BOOL m_bIgnoreKillFocus = FALSE;
};

} // namespace wizpages
