// Steps to the previous (6204) or next (6205) symbol of the watch list.
#pragma once

#include "charts/settings/KChartCommand.h"
#include "platform/core/Types.h"

class CSymbolStepCommand : public CKChartCommand {
public:
    explicit CSymbolStepCommand(UINT nID) : m_nID(nID) {}
    void Execute(CWnd* pWnd) override;

private:
    UINT m_nID;
};
