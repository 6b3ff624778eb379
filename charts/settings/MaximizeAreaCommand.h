// Maximizes the selected area, or restores all areas when one is maximized.
#pragma once

#include "charts/settings/KChartCommand.h"

class CMaximizeAreaCommand : public CKChartCommand {
public:
    void Execute(CWnd* pWnd) override;
};
