// What the K-line chart's wizard pages share: the wizard's working copy of
// the chart settings, and a commit that is the exchange of the controls.
#pragma once

#include "modesettings/wizard/WizardSettingsPage.h"

class CKChartModeData;

namespace wizpages {

class CKChartWizardPage : public CWizardSettingsPage {
public:
    CKChartWizardPage(UINT nIDTemplate, int nStep, BOOL bFirstPage);

    BOOL SaveData() override { return CommitByExchange(); }

protected:
    // NULL outside the wizard.
    CKChartModeData* GetData() const;
};

} // namespace wizpages
