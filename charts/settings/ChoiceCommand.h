// The commands that ask for one value in a choice list.
#pragma once

#include "charts/settings/DialogCommand.h"

class CChoiceProvider;

class CChoiceCommand : public CDialogCommand {
protected:
    virtual CChoiceProvider& GetProvider() = 0;
    virtual void AfterChoice(CKChartModeData& copy) const;
    BOOL EditCopy(CKChartPaneWnd* pPane, CKChartModeData& data, CKChartModeData& copy) final;
};
