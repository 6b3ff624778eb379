// The comparison list in the lower tabs of the Hong Kong page: the tick
// pane's list a pixel lower, painting only its background, taking no
// drawing tool, and working each quote record into its row even while its
// tab is hidden.
#pragma once

#include "panes/tick/TickCompareWnd.h"

class CTickHKModuleCompareWnd : public CTickCompareWnd {
    DECLARE_DYNCREATE(CTickHKModuleCompareWnd)
public:
    BOOL SelectTool(int nToolID) override { return FALSE; }
    CWnd* GetOwnerPane() override { return GetModuleOwnerPane(); }
    void DrawContent(CDC* pDC) override { DrawModuleBackground(pDC); }
    void OnZNDataNotify(int nKind, void* pData, BOOL bForKey) override;

protected:
    void Layout(int cx, int cy) override { LayoutInModule(cx, cy); }
    DECLARE_MESSAGE_MAP()

private:
    void RecalcSymbolRow(int nKind, void* pData);
};
