// The settings pages of a mode that a library above the wizard brings: the
// K-line chart's pages are built with the charts, which the wizard is not
// linked against, so the charts put a maker of them here at start.
#pragma once

#include <memory>
#include <vector>

class CModePropertyPage;

using WizardPageList = std::vector<std::unique_ptr<CModePropertyPage>>;
using WizardPageMaker = WizardPageList (*)();

class CWizardPageMakers {
public:
    // Modes 1 to 16; any other number is ignored.
    static void Set(int nMode, WizardPageMaker pMaker);
    // NULL when no library brought the mode's pages.
    static WizardPageMaker Get(int nMode);
};
