/*
 * Finds the wizard's working copy of the tick settings for the pages derived from this class,
 * asking the sheet by mode number and settings type.
 */
#include "modesettings/pages/TickWizardPage.h"

#include "modesettings/wizard/WizardPropertySheet.h"
#include "panes/tick/TickModeData.h"

namespace wizpages {

namespace {

constexpr int kTickMode = 1;

} // namespace

CTickWizardPage::CTickWizardPage(UINT nIDTemplate, int nStep, BOOL bFirstPage)
    : CWizardSettingsPage(nIDTemplate, nStep, bFirstPage)
{
}

CTickModeData* CTickWizardPage::GetSheetModeData() const
{
    return CWizardPropertySheet::GetPageModeData<CTickModeData>(this, kTickMode);
}

} // namespace wizpages
