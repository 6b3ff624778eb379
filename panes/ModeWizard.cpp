/*
 * Holds the one factory function from which Make builds a settings wizard.
 */
#include "panes/ModeWizard.h"

namespace {

IModeWizard::Maker& RegisteredMaker()
{
    // Local static, so it is ready for a registration made during static initialisation.
    static IModeWizard::Maker pfnMake = nullptr;
    return pfnMake;
}

} // namespace

BOOL IModeWizard::Register(Maker pfnMake)
{
    if (pfnMake == nullptr)
        return FALSE;
    RegisteredMaker() = pfnMake;
    return TRUE;
}

std::unique_ptr<IModeWizard> IModeWizard::Make(CWnd* pOwner)
{
    Maker pfnMake = RegisteredMaker();
    return pfnMake != nullptr ? pfnMake(pOwner) : nullptr;
}
