// Selects the next (or previous) chart area, cyclically.
#pragma once

#include "charts/settings/KChartCommand.h"
#include "platform/core/Types.h"

class CSelectAreaCommand : public CKChartCommand {
public:
    explicit CSelectAreaCommand(BOOL bForward) : m_bForward(bForward) {}
    void Execute(CWnd* pWnd) override;

private:
    BOOL m_bForward;
};
