// The settings wizard's first page: one button per pane mode in a column and
// the chosen mode's description; Finish hands the choice to the sheet.
#pragma once

#include "platform/mfc.h"

#define WIZARDPAGE_TEMPLATE 8438
#define WIZARDPAGE_FIRST_MODE_BUTTON 8439
#define WIZARDPAGE_LAST_MODE_BUTTON 8454
#define WIZARDPAGE_DESCRIPTION 8463
#define WIZARDPAGE_GENERAL_TEXT 47054
#define WIZARDPAGE_MODE_TEXT_BASE 47055

class CWizardPage : public CPropertyPage {
    DECLARE_DYNCREATE(CWizardPage)
public:
    CWizardPage();

    int GetModeIndex() const { return m_nModeIndex; }

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnWizardFinish() override;

protected:
    afx_msg void OnModeButton(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    void UpdateWizardButtons();
    void HideUnavailableModes();

    int m_nModeIndex = -1;
};
