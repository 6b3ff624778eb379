/*
 * Fills the window's whole client area with one solid colour, black when it has no colour set.
 */
#include "charts/ChartBackground.h"

#include "charts/TABaseWnd.h"
#include "base/ColorSet.h"

void FillChartBackground(CTABaseWnd* pWnd, CDC* pDC)
{
    if (pWnd == NULL || pDC == NULL)
        return;
    CRect rc;
    pWnd->GetClientRect(&rc);
    CColorSet* pColors = pWnd->GetChartColorSet();
    pDC->FillSolidRect(&rc, pColors != NULL ? pColors->GetColor(20) : RGB(0, 0, 0));
}
