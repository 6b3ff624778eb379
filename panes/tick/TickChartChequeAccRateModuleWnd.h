// The term-rate chart under the period strip: one term's rate symbol as the
// tick chart shows it, writing the trading date straight into the strip of
// the view over its pane after each update.
#pragma once

#include "panes/tick/TickChartModuleWnd.h"

#define BTNWND_STRIP_ID 10009

class CTickChartChequeAccRateModuleWnd : public CTickChartModuleWnd {
    DECLARE_DYNCREATE(CTickChartChequeAccRateModuleWnd)
public:
    void UpdateDateLabel() override;
};
