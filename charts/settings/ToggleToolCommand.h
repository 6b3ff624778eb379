// Switches the inspector tool (13) on, or off when it is the tool in use, for
// the pane's chart window, and tells the main frame.
#pragma once

#include "charts/settings/KChartCommand.h"

class CToggleToolCommand : public CKChartCommand {
public:
    void Execute(CWnd* pWnd) override;
};
