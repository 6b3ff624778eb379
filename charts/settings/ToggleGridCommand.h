// The chart's grid on or off.
#pragma once

#include "charts/settings/ChartSwitchCommand.h"
#include "charts/settings/KChartModeData.h"

// Gives the base switch command its access to the grid setting, where any value but 0 counts as
// on.
class CToggleGridCommand : public CChartSwitchCommand {
protected:
    BOOL IsOn(CKChartModeData* pData) const override { return pData->GetShowGrid() != 0; }
    void SetOn(CKChartModeData* pData, BOOL bOn) const override { pData->SetShowGrid(bOn); }
};
