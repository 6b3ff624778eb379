// Scrolls the chart by a number of bars, negative to the left.
#pragma once

#include "charts/settings/KChartCommand.h"

class CScrollCommand : public CKChartCommand {
public:
    explicit CScrollCommand(int nBars) : m_nBars(nBars) {}
    void Execute(CWnd* pWnd) override;

private:
    int m_nBars;
};
