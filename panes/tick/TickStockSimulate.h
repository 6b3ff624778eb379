// Kind 42 of the tick pane's sub-windows: the simulated trades of a stock,
// listed as the time and sales lists its deals, from their own series.
#pragma once

#include "panes/tick/TickTSWnd.h"

#define TICK_KIND_TICKSTOCKSIMULATE 42

class CTickStockSimulate : public CTickTSWnd {
    DECLARE_DYNCREATE(CTickStockSimulate)
public:
    CTickStockSimulate();

    void OnSymbolChange() override;
    void OnZNDataNotify(int nKind, void* pData, BOOL bRedraw) override;
    void Print(CDC* pDC, int nScale) override;
    CString GetColumnTitle(int nField) override;
    int GetLayoutOfSymbolType(int nSymbolType) override;

    void UpdateSimTicks();
    void DrawSimNotice(CDC* pDC, const CRect& rc);
};
