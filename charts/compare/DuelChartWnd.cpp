#include "charts/compare/DuelChartWnd.h"

#include "charts/ChartBackground.h"

IMPLEMENT_DYNCREATE(CDuelChartWnd, CTABaseWnd)

BEGIN_MESSAGE_MAP(CDuelChartWnd, CTABaseWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

void CDuelChartWnd::OnPaint()
{
    CPaintDC dc(this);
    FillChartBackground(this, &dc);
}

void CDuelChartWnd::Print(CDC* pDC, int)
{
    FillChartBackground(this, pDC);
}
