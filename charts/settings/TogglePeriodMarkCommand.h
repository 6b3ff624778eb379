// The period marks on or off.
#pragma once

#include "charts/settings/ChartSwitchCommand.h"
#include "charts/settings/KChartModeData.h"

// Keeps no state of its own: the flag is read from and written to the mode data, so pData must not
// be null.
class CTogglePeriodMarkCommand : public CChartSwitchCommand {
protected:
    BOOL IsOn(CKChartModeData* pData) const override { return pData->IsPeriodMarkShown(); }
    void SetOn(CKChartModeData* pData, BOOL bOn) const override { pData->SetPeriodMarkShown(bOn); }
};
