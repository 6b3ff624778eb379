// The related derivatives in the lower tabs of the Hong Kong page: the tick
// pane's list a pixel lower, painting only its background, taking no
// drawing tool and leaving the mouse to default processing.
#pragma once

#include "panes/tick/TickDerivedWnd.h"

class CTickHKModuleDerivedWnd : public CTickDerivedWnd {
    DECLARE_DYNCREATE(CTickHKModuleDerivedWnd)
public:
    BOOL SelectTool(int nToolID) override { return FALSE; }
    CWnd* GetOwnerPane() override { return GetModuleOwnerPane(); }
    void DrawContent(CDC* pDC) override { DrawModuleBackground(pDC); }

protected:
    void Layout(int cx, int cy) override { LayoutInModule(cx, cy); }
    DECLARE_MESSAGE_MAP()
};
