// The tick pane (mode 1): one symbol through up to three of 46 kinds of
// sub-windows placed by one of five layouts, a title line, a tab strip for
// the free slot and a strip of the symbol's groups.
#pragma once

#include "outside/muStock/StockkeyPoolMgr.h"
#include "panes/PaneWnd.h"

class CStockKey;
class CTickChildWnd;
class CTickModeData;

#define TICK_KIND_COUNT 46

class CTickPaneWnd : public CPaneWnd {
    DECLARE_DYNCREATE(CTickPaneWnd)
public:
    CTickPaneWnd();
    ~CTickPaneWnd() override;

    virtual BOOL IsSplitterTracking();
    virtual CTickModeData* GetModeData(int nMode);
    virtual CDC* GetBufferDC(int cx, int cy, BOOL bFlag);

    CStockKey* GetStockKey() const { return m_pStockKey; }
    // The kind the free slot shows for a chosen kind in a layout.
    int ResolveSubchart(int nKind, int nLayout);
    void ClearTabMark(BOOL bRedraw);
    void InvalidateTabStrip();
    BOOL OnSubWndChar(UINT nChar);

protected:
    DECLARE_MESSAGE_MAP()

    CStockKey* m_pStockKey = NULL;
    CStockkeyPoolMgr m_keyPool;
};
