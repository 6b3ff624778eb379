// The indicator marks on or off.
#pragma once

#include "charts/settings/ChartSwitchCommand.h"
#include "charts/settings/KChartModeData.h"

// Both overrides only forward to the chart's mode data, which holds the flag; pData is used
// unchecked and must not be null.
class CToggleIndicatorMarkCommand : public CChartSwitchCommand {
protected:
    BOOL IsOn(CKChartModeData* pData) const override { return pData->IsIndicatorMarkShown(); }
    void SetOn(CKChartModeData* pData, BOOL bOn) const override { pData->SetIndicatorMarkShown(bOn); }
};
