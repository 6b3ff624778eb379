// Asks for the main chart's type, for every frequency; the main area becomes
// the selected one.
#pragma once

#include "charts/settings/ChartTypeChoice.h"
#include "charts/settings/ChoiceCommand.h"

class CChooseChartTypeCommand : public CChoiceCommand {
protected:
    CChoiceProvider& GetProvider() override { return m_choice; }
    void PrepareCopy(CKChartModeData& copy, CKChartModeData& data) const override;
    void AfterChoice(CKChartModeData& copy) const override;

private:
    CChartTypeChoice m_choice;
};
