// Changes the indicator of the selected sub-chart in the indicator dialog.
#pragma once

#include "charts/settings/DialogCommand.h"

class CEditAreaIndicatorCommand : public CDialogCommand {
protected:
    BOOL EditCopy(CKChartPaneWnd* pPane, CKChartModeData& data, CKChartModeData& copy) override;
};
