// A display switch of the settings turned to its opposite; the chart window
// repaints.
#pragma once

#include "charts/settings/KChartCommand.h"
#include "platform/core/Types.h"

class CKChartModeData;

class CChartSwitchCommand : public CKChartCommand {
public:
    void Execute(CWnd* pWnd) override;

protected:
    virtual BOOL IsOn(CKChartModeData* pData) const = 0;
    virtual void SetOn(CKChartModeData* pData, BOOL bOn) const = 0;
};
