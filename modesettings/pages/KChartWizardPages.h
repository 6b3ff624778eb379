// The K-line chart's five wizard pages, made for each wizard page that asks:
// they are built with the charts, and the program puts their maker into the
// wizard's table of mode 10 at start.
#pragma once

#include "modesettings/wizard/WizardPageMakers.h"

class CKChartWizardPages {
public:
    static WizardPageList Make();
    static void Register();
};
