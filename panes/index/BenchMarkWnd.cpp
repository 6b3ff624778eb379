#include "panes/index/BenchMarkWnd.h"

IMPLEMENT_DYNCREATE(CBenchMarkWnd, CTickChildWnd)

void CBenchMarkWnd::DrawContent(CDC* pDC)
{
    DrawTickKindPlaceholder(this, pDC, TICK_KIND_BENCHMARKWND);
}

void CBenchMarkWnd::OnChangeChartSetting()
{
    if (GetSafeHwnd() != NULL)
        Invalidate();
}
