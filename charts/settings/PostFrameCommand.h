// Posts one of the main window's chart commands 6231 to 6250 to it.
#pragma once

#include "charts/settings/KChartCommand.h"
#include "platform/core/Types.h"

class CPostFrameCommand : public CKChartCommand {
public:
    explicit CPostFrameCommand(UINT nID) : m_nID(nID) {}
    void Execute(CWnd* pWnd) override;

private:
    UINT m_nID;
};
