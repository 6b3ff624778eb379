// The commands that open a settings dialog: guarded against a second modal
// dialog, run on a copy of the pane's settings, and the copy handed to the
// pane only when the dialog was confirmed, so cancelling changes nothing.
#pragma once

#include "charts/settings/KChartCommand.h"
#include "platform/core/Types.h"

class CKChartModeData;
class CKChartPaneWnd;

class CDialogCommand : public CKChartCommand {
public:
    void Execute(CWnd* pWnd) final;

protected:
    virtual void PrepareCopy(CKChartModeData& copy, CKChartModeData& data) const;
    // TRUE when the edited copy is to be applied.
    virtual BOOL EditCopy(CKChartPaneWnd* pPane, CKChartModeData& data, CKChartModeData& copy) = 0;
};
