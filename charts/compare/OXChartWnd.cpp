#include "charts/compare/OXChartWnd.h"

#include "charts/ChartBackground.h"

IMPLEMENT_DYNCREATE(COXChartWnd, CTABaseWnd)

BEGIN_MESSAGE_MAP(COXChartWnd, CTABaseWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

void COXChartWnd::OnPaint()
{
    CPaintDC dc(this);
    FillChartBackground(this, &dc);
}

void COXChartWnd::Print(CDC* pDC, int)
{
    FillChartBackground(this, pDC);
}
