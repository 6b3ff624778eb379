// Posts one of the pane's own commands to it (8552 to 8554: the bar widths).
#pragma once

#include "charts/settings/KChartCommand.h"
#include "platform/core/Types.h"

class CPostPaneCommand : public CKChartCommand {
public:
    explicit CPostPaneCommand(UINT nID) : m_nID(nID) {}
    void Execute(CWnd* pWnd) override;
    UINT GetID() const { return m_nID; }

private:
    UINT m_nID;
};
