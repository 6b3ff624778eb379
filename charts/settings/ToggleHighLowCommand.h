// Shows or hides the highest and lowest price labels, except on the O/X and
// three-line-break charts.
#pragma once

#include "charts/settings/KChartCommand.h"

class CToggleHighLowCommand : public CKChartCommand {
public:
    void Execute(CWnd* pWnd) override;
};
