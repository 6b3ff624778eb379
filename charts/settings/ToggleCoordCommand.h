// Switches every frequency between the plain and the logarithmic price scale;
// the chart applies the change from the settings as they were.
#pragma once

#include "charts/settings/KChartCommand.h"

class CToggleCoordCommand : public CKChartCommand {
public:
    void Execute(CWnd* pWnd) override;
};
