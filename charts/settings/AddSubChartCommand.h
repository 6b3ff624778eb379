// Inserts a sub-chart after the selected area: the shown slots close up,
// the new one takes its place among them and asks for its indicator.
#pragma once

#include "charts/settings/DialogCommand.h"

class CAddSubChartCommand : public CDialogCommand {
protected:
    BOOL EditCopy(CKChartPaneWnd* pPane, CKChartModeData& data, CKChartModeData& copy) override;
};
