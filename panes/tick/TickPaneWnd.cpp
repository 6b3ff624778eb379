#include "panes/tick/TickPaneWnd.h"

#include "charts/MemDCCache.h"
#include "panes/tick/TickModeData.h"

IMPLEMENT_DYNCREATE(CTickPaneWnd, CPaneWnd)

BEGIN_MESSAGE_MAP(CTickPaneWnd, CPaneWnd)
END_MESSAGE_MAP()

CTickPaneWnd::CTickPaneWnd() : m_keyPool(0) {}

CTickPaneWnd::~CTickPaneWnd() = default;

BOOL CTickPaneWnd::IsSplitterTracking()
{
    return IsPageSplitterTracking();
}

CTickModeData* CTickPaneWnd::GetModeData(int nMode)
{
    return dynamic_cast<CTickModeData*>(CPaneWnd::GetModeData(nMode));
}

CDC* CTickPaneWnd::GetBufferDC(int cx, int cy, BOOL bFlag)
{
    // One buffer for every tick pane, kept until the program ends.
    static CMemDCCache s_cache;
    return s_cache.GetMemDC(cx, cy, bFlag);
}

int CTickPaneWnd::ResolveSubchart(int nKind, int)
{
    return nKind;
}

void CTickPaneWnd::ClearTabMark(BOOL) {}

void CTickPaneWnd::InvalidateTabStrip() {}

BOOL CTickPaneWnd::OnSubWndChar(UINT)
{
    return FALSE;
}
