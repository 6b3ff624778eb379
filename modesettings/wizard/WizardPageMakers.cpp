/*
 * Keeps one maker per mode in a table built on first use, so a Set made while other globals are
 * still being constructed finds it ready, with NULL in the slots not yet set.
 */
#include "modesettings/wizard/WizardPageMakers.h"

#include "modesettings/wizard/WizardPropertySheet.h"

#include <array>

namespace {

std::array<WizardPageMaker, WIZARD_MODE_COUNT>& Makers()
{
    static std::array<WizardPageMaker, WIZARD_MODE_COUNT> s_makers {};
    return s_makers;
}

} // namespace

void CWizardPageMakers::Set(int nMode, WizardPageMaker pMaker)
{
    if (nMode >= 1 && nMode <= WIZARD_MODE_COUNT)
        Makers()[static_cast<size_t>(nMode - 1)] = pMaker;
}

WizardPageMaker CWizardPageMakers::Get(int nMode)
{
    return nMode >= 1 && nMode <= WIZARD_MODE_COUNT ? Makers()[static_cast<size_t>(nMode - 1)] : NULL;
}
