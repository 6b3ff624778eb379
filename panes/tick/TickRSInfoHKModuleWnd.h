// The price levels in the upper tabs of the Hong Kong page: the tick pane's
// list painted through the pane's off-screen DC, its data notifications
// handled by the module's own rules, its scroll bar in a 16-pixel strip at
// the right, no drawing tools, and a repaint at every page tick.
#pragma once

#include "panes/tick/HKTabModule.h"
#include "panes/tick/TickRSInfoWnd.h"

class CTickRSInfoHKModuleWnd : public CHKTabModule<CTickRSInfoWnd> {
    DECLARE_DYNCREATE(CTickRSInfoHKModuleWnd)
public:
    void DrawContent(CDC* pDC) override;
    void OnZNDataNotify(int nKind, void* pData, BOOL bForKey) override;
    CRect GetListRect(CDC* pDC, BOOL bHeader) override;
    // The scroll bar's strip.
    CRect GetSideStripRect() override;

protected:
    DECLARE_MESSAGE_MAP()
};
