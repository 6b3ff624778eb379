// What the tick pane's wizard pages share: the wizard's working copy of the
// tick settings, and a commit that is the exchange of the controls.
#pragma once

#include "modesettings/wizard/WizardSettingsPage.h"

class CTickModeData;

namespace wizpages {

class CTickWizardPage : public CWizardSettingsPage {
public:
    CTickWizardPage(UINT nIDTemplate, int nStep, BOOL bFirstPage);

    BOOL SaveData() override { return CommitByExchange(); }
    // NULL outside the wizard.
    CTickModeData* GetSheetModeData() const;
};

} // namespace wizpages
