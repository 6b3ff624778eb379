// Switches a day, week or month chart between plain and adjusted bars.
#pragma once

#include "charts/settings/KChartCommand.h"

class CToggleAdjustedCommand : public CKChartCommand {
public:
    void Execute(CWnd* pWnd) override;
};
