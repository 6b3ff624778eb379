// The term-rate chart under the choice panel: one term's rate symbol as the
// tick chart shows it, telling its view the trading date after each update
// (0x5F4, lParam the text) so that the panel shows it.
#pragma once

#include "panes/tick/TickChartTermRateWnd.h"

#define WM_MM_DATE_TEXT 0x5F4

class CTickChartChequeSymbolRateModuleWnd : public CTickChartTermRateWnd {
    DECLARE_DYNCREATE(CTickChartChequeSymbolRateModuleWnd)
public:
    void UpdateDateLabel() override;
    // No notices, user's deals or alert lines over the rates.
    BOOL DrawsOverlays() const override { return FALSE; }
};
