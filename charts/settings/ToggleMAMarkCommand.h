// Whether the marks include the moving averages.
#pragma once

#include "charts/settings/ChartSwitchCommand.h"
#include "charts/settings/KChartModeData.h"

// Reads and writes one flag in the chart's mode data, leaving everything else to the base class;
// pData must not be null.
class CToggleMAMarkCommand : public CChartSwitchCommand {
protected:
    BOOL IsOn(CKChartModeData* pData) const override { return pData->IsMAMarkIncluded(); }
    void SetOn(CKChartModeData* pData, BOOL bOn) const override { pData->SetMAMarkIncluded(bOn); }
};
