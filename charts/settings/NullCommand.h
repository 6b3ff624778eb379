// A typed code without an action of its own.
#pragma once

#include "charts/settings/KChartCommand.h"

class CNullCommand : public CKChartCommand {
public:
    void Execute(CWnd* pWnd) override;
};
