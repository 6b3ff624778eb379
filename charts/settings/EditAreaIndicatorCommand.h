// Changes the indicator of the selected sub-chart in the indicator dialog.
// The main area's settings live in the property sheet, which the pane does
// not have yet, so a selected main area changes nothing.
#pragma once

#include "charts/settings/DialogCommand.h"

class CEditAreaIndicatorCommand : public CDialogCommand {
protected:
    BOOL EditCopy(CKChartPaneWnd* pPane, CKChartModeData& data, CKChartModeData& copy) override;
};
