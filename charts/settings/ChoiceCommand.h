// The commands that ask for one value in a choice list: guarded against a
// second modal dialog, run on a copy of the settings, and the copy handed to
// the pane only when the user confirms.
#pragma once

#include "charts/settings/KChartCommand.h"

class CChoiceProvider;
class CKChartModeData;

class CChoiceCommand : public CKChartCommand {
public:
    void Execute(CWnd* pWnd) final;

protected:
    virtual CChoiceProvider& GetProvider() = 0;
    virtual void PrepareCopy(CKChartModeData& copy, CKChartModeData& data) const;
    virtual void AfterChoice(CKChartModeData& copy) const;
};
