// Posts one of the pane's own commands to it (8552 to 8554: the bar widths,
// 8995: the indicator list).
#pragma once

#include "charts/settings/KChartCommand.h"
#include "platform/core/Types.h"

class CPostPaneCommand : public CKChartCommand {
public:
    explicit CPostPaneCommand(UINT nID) : m_nID(nID) {}
    void Execute(CWnd* pWnd) override;

private:
    UINT m_nID;
};
