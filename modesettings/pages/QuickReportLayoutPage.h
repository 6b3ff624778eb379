// The quick report's only wizard page: one radio button per layout of the
// pane. Layouts 6 and 7 (the two web pages) are kept from the settings but
// not chosen here. The page works only inside the settings wizard.
#pragma once

#include "modesettings/wizard/WizardSettingsPage.h"
#include "platform/mfc/Button.h"

#include <array>

class CWizardPropertySheet;

namespace wizpages {

class CQuickReportLayoutPage : public CWizardSettingsPage {
public:
    CQuickReportLayoutPage();

    // The parent when it is the wizard sheet, else NULL.
    CWizardPropertySheet* GetWizardSheet() const;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnWizardFinish() override;
    BOOL SaveData() override;
    void StoreData() override;
    void LoadData() override;
    BOOL ReadModeData(CModeData* pModeData) override;
    void WriteModeData(CModeData* pModeData) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnLayoutButton();
    DECLARE_MESSAGE_MAP()

private:
    int m_nLayout = 0;
    std::array<CButton, 6> m_aLayoutButton;
};

} // namespace wizpages
