// The term-rate chart under the period strip: one term's rate symbol as the
// tick chart shows it, writing the trading date straight into the strip of
// the view over its pane after each update.
#pragma once

#include "panes/tick/TickChartTermRateWnd.h"

#define BTNWND_STRIP_ID 10009

class CTickChartChequeAccRateModuleWnd : public CTickChartTermRateWnd {
    DECLARE_DYNCREATE(CTickChartChequeAccRateModuleWnd)
public:
    void UpdateDateLabel() override;
    // The date in the strip is current whenever the axis is painted.
    void DrawPriceLabel(CDC* pDC, CStockKey* pKey, CFont* pFont, int nPrice, CRect rcLabels, int y,
        BOOL bPercent) override;

protected:
    BOOL UsesRatioLabels() const override { return TRUE; }
    BOOL ShowsMinuteItems() const override { return TRUE; }
};
