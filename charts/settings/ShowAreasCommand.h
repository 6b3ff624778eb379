// Shows the main chart and the first n - 1 sub-charts of the frequency.
#pragma once

#include "charts/settings/KChartCommand.h"

class CShowAreasCommand : public CKChartCommand {
public:
    explicit CShowAreasCommand(int nAreas) : m_nAreas(nAreas) {}
    void Execute(CWnd* pWnd) override;

private:
    int m_nAreas;
};
