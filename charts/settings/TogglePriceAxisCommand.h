// Shows or hides the price axis; the pane and chart lay out again.
#pragma once

#include "charts/settings/KChartCommand.h"

class CTogglePriceAxisCommand : public CKChartCommand {
public:
    void Execute(CWnd* pWnd) override;
};
