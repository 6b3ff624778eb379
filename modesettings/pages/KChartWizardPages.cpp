/*
 * Enters Make as the page maker of mode 10 during static initialization, so the wizard can build
 * the K-line pages through its table.
 */
#include "modesettings/pages/KChartWizardPages.h"

#include "modesettings/pages/KChartFontPage.h"
#include "modesettings/pages/KChartGeneralPage.h"
#include "modesettings/pages/KChartOverlayPage.h"
#include "modesettings/pages/KChartSubChartPage.h"
#include "modesettings/pages/KChartTypePage.h"

namespace {

constexpr int kKChartMode = 10;

// The comma operator drops Register's void result and yields true; initializing this constant is
// what does the registering.
const bool s_bRegistered = (CKChartWizardPages::Register(), true);

} // namespace

WizardPageList CKChartWizardPages::Make()
{
    // Each call makes new page objects and hands them over with the returned list.
    WizardPageList pages;
    pages.push_back(std::make_unique<wizpages::CKChartGeneralPage>());
    pages.push_back(std::make_unique<wizpages::CKChartTypePage>());
    pages.push_back(std::make_unique<wizpages::CKChartOverlayPage>());
    pages.push_back(std::make_unique<wizpages::CKChartSubChartPage>());
    pages.push_back(std::make_unique<wizpages::CKChartFontPage>());
    return pages;
}

void CKChartWizardPages::Register()
{
    CWizardPageMakers::Set(kKChartMode, &CKChartWizardPages::Make);
}
