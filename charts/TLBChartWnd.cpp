#include "charts/TLBChartWnd.h"

#include "charts/ChartBackground.h"

IMPLEMENT_DYNCREATE(CTLBChartWnd, CTABaseWnd)

BEGIN_MESSAGE_MAP(CTLBChartWnd, CTABaseWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

void CTLBChartWnd::OnPaint()
{
    CPaintDC dc(this);
    FillChartBackground(this, &dc);
}

void CTLBChartWnd::Print(CDC* pDC, int)
{
    FillChartBackground(this, pDC);
}
