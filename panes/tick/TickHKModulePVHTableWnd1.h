// The price-volume table by volume in the upper tabs of the Hong Kong page:
// the tick pane's table painted through the pane's off-screen DC without
// the delay notice, its data notifications handled by the module's own
// rules, zoom and period buttons that leave the page unchanged, no drawing
// tools, and a repaint at every page tick.
#pragma once

#include "panes/tick/HKTabModule.h"
#include "panes/tick/TickPVHTableWnd1.h"

class CTickHKModulePVHTableWnd1 : public CHKTabModule<CTickPVHTableWnd1> {
    DECLARE_DYNCREATE(CTickHKModulePVHTableWnd1)
public:
    void DrawContent(CDC* pDC) override;
    void OnZNDataNotify(int nKind, void* pData, BOOL bForKey) override;
    // The rows show whatever the delay of the data.
    BOOL DrawDelayNotice(CDC* pDC, CStockKey* pKey) override { return FALSE; }

protected:
    afx_msg void OnZoomCommand(UINT nID);
    afx_msg void OnPeriodCommand(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    // Today's trades merged again (from the start with bRestart) and, when
    // they changed, the rows rebuilt.
    BOOL MergeTrades(CStockKey* pKey, BOOL bRestart, BOOL bCentre);
};
