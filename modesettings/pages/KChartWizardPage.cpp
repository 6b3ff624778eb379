/*
 * Ties the K-line chart's wizard pages to mode 10: GetData starts from the page itself and asks
 * the wizard sheet class for that mode's settings, typed as CKChartModeData.
 */
#include "modesettings/pages/KChartWizardPage.h"

#include "charts/settings/KChartModeData.h"
#include "modesettings/wizard/WizardPropertySheet.h"

namespace wizpages {

namespace {

constexpr int kKChartMode = 10;

} // namespace

CKChartWizardPage::CKChartWizardPage(UINT nIDTemplate, int nStep, BOOL bFirstPage)
    : CWizardSettingsPage(nIDTemplate, nStep, bFirstPage)
{
}

CKChartModeData* CKChartWizardPage::GetData() const
{
    return CWizardPropertySheet::GetPageModeData<CKChartModeData>(this, kKChartMode);
}

} // namespace wizpages
