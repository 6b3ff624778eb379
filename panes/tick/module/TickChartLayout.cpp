/*
 * Divides a client rectangle from the outside in: a margin, a time row at the bottom, then the
 * plot, which is split by height and finally moved right to make room for the label strip. All
 * sizes derive from the digit font and the two label widths, so those must be set before the call.
 * The window getters repeat the whole calculation each time and hand out one result, leaving their
 * output untouched on failure.
 */
#include "panes/tick/module/TickChartLayout.h"

#include "base/FontRef.h"
#include "platform/mfc.h"

#include <algorithm>

namespace {

const int kMinLabelWidth = 2;
const int kPlotGap = 3;
const int kVolumePercent = 33;

} // namespace

BOOL CTickChartLayout::CalcAreas(CDC* pDC, CRect rcClient, CRect* pPlot, CRect* pPrice, CRect* pPriceLabels,
    CRect* pVolume, CRect* pVolumeLabels, CRect* pSpare, CRect* pTimeAxis) const
{
    CFontRef* pFont = NULL;
    if (rcClient.IsRectEmpty() || !GetFont(&pFont, FALSE))
        return FALSE;
    CRect rc = rcClient;
    rc.DeflateRect(1, 1);
    rc.left += pFont->DoCalcTextSize(pDC, "0.").cx;
    if (rc.left > rc.right)
        return FALSE;
    const CSize label = pFont->DoCalcTextSize(pDC, "00:00");
    const int h = label.cy;
    CRect rcTime = rc;
    rcTime.top = rc.bottom - h;
    if (rcTime.top > rcTime.bottom)
        return FALSE;
    CRect rcPlot = rc;
    // Half a text row is kept free above and below because labels centred on a panel edge stick
    // out by that much. With h = 12 the gap is 6 + 3 = 9.
    rcPlot.bottom = rcTime.top - (h / 2 + kPlotGap);
    rcPlot.top += h / 2 + kPlotGap;
    if (rcPlot.top > rcPlot.bottom)
        return FALSE;
    if (rcPlot.Width() < 3 * h || rcPlot.Height() < h) {
        *pPlot = rcPlot;
        pTimeAxis->SetRectEmpty();
        return TRUE;
    }
    for (CRect* p : {pPrice, pPriceLabels, pVolume, pVolumeLabels, pSpare})
        p->SetRectEmpty();
    if (rcPlot.IsRectEmpty())
        return FALSE;
    // The volume share is rounded down and the price panel takes the rest, so no row is lost: 200
    // rows give 66 and 134.
    const int nVolumeHeight = rcPlot.Height() * kVolumePercent / 100;
    const int nPriceHeight = rcPlot.Height() - nVolumeHeight;
    const int nPriceWidth = std::max(m_nPriceLabelWidth, kMinLabelWidth);
    const int nVolumeWidth = std::max(m_nVolumeLabelWidth, kMinLabelWidth);
    // One strip, as wide as the wider column, serves both, and each column ends at its right edge.
    // Widths of 40 and 30 start at offsets 0 and 10.
    const int nStripRight = rcPlot.left + std::max(nPriceWidth, nVolumeWidth);
    pPriceLabels->SetRect(
        nStripRight - nPriceWidth, rcPlot.top - h / 2, nStripRight, rcPlot.top + nPriceHeight + h / 2);
    // Starts where the price labels end, half a row into the volume panel, so the two columns
    // never overlap.
    pVolumeLabels->SetRect(nStripRight - nVolumeWidth, pPriceLabels->bottom, nStripRight, rcPlot.bottom + h / 2);
    rcPlot.left = nStripRight + kPlotGap;
    rcPlot.right -= kPlotGap;
    pPrice->SetRect(rcPlot.left, rcPlot.top, rcPlot.right, rcPlot.top + nPriceHeight);
    // The panels share their left and right edges, so a time has the same x in both.
    pVolume->SetRect(rcPlot.left, rcPlot.top + nPriceHeight, rcPlot.right, rcPlot.bottom);
    // Lets a time label centred on the plot's left edge fit without being cut.
    rcTime.left = rcPlot.left - label.cx / 2;
    rcTime.right = rcPlot.right;
    *pPlot = rcPlot;
    *pTimeAxis = rcTime;
    return TRUE;
}

BOOL CTickChartLayout::CalcWindowAreas(CDC* pDC, CWnd* pWnd, Areas* pAreas) const
{
    if (pWnd == NULL)
        return FALSE;
    CRect rcClient;
    pWnd->GetClientRect(&rcClient);
    return !rcClient.IsRectEmpty()
        && CalcAreas(pDC, rcClient, &pAreas->rcPlot, &pAreas->rcPrice, &pAreas->rcPriceLabels, &pAreas->rcVolume,
            &pAreas->rcVolumeLabels, &pAreas->rcSpare, &pAreas->rcTimeAxis);
}

BOOL CTickChartLayout::GetPlotRect(CDC* pDC, CWnd* pWnd, CRect* pRect) const
{
    Areas areas;
    if (!CalcWindowAreas(pDC, pWnd, &areas) || areas.rcPlot.IsRectEmpty())
        return FALSE;
    *pRect = areas.rcPlot;
    return TRUE;
}

BOOL CTickChartLayout::GetPriceRect(CDC* pDC, CWnd* pWnd, CRect* pRect) const
{
    Areas areas;
    if (!CalcWindowAreas(pDC, pWnd, &areas) || areas.rcPrice.IsRectEmpty())
        return FALSE;
    *pRect = areas.rcPrice;
    return TRUE;
}

BOOL CTickChartLayout::GetVolumeRect(CDC* pDC, CWnd* pWnd, CRect* pRect) const
{
    Areas areas;
    if (!CalcWindowAreas(pDC, pWnd, &areas) || areas.rcVolume.IsRectEmpty())
        return FALSE;
    *pRect = areas.rcVolume;
    return TRUE;
}

BOOL CTickChartLayout::GetPlotAndTimeAxis(CDC* pDC, CWnd* pWnd, CRect* pPlot, CRect* pTimeAxis) const
{
    Areas areas;
    if (!CalcWindowAreas(pDC, pWnd, &areas) || areas.rcPlot.IsRectEmpty() || areas.rcTimeAxis.IsRectEmpty())
        return FALSE;
    *pPlot = areas.rcPlot;
    *pTimeAxis = areas.rcTimeAxis;
    return TRUE;
}
