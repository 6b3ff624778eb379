// Hides the selected sub-chart; the main area goes through the pane's
// "no main chart" command.
#pragma once

#include "charts/settings/KChartCommand.h"

class CRemoveSubChartCommand : public CKChartCommand {
public:
    void Execute(CWnd* pWnd) override;
};
