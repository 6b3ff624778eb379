// Changes the parameters of the selected sub-chart's indicator.
#pragma once

#include "charts/settings/DialogCommand.h"

class CEditAreaParamsCommand : public CDialogCommand {
protected:
    BOOL EditCopy(CKChartPaneWnd* pPane, CKChartModeData& data, CKChartModeData& copy) override;
};
