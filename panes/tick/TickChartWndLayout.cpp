/*
 * Divides an area into the plot, the price, volume and indicator panes, their axis columns and the
 * time axis. CalcLayout does the division, CalcClientLayout applies it to the client area, and the
 * getters pick one result by its index. Nothing is cached: each getter computes the layout anew
 * from the display modes and the stored label widths, so a changed width shows at the next call.
 */
#include "panes/tick/TickChartWnd.h"

#include "panes/tick/TickModeData.h"

#include <algorithm>

namespace {

void Empty(CRect* p)
{
    if (p != NULL)
        p->SetRectEmpty();
}

void Put(CRect* p, int l, int t, int r, int b)
{
    if (p != NULL)
        p->SetRect(l, t, r, b);
}

} // namespace

// Any output may be NULL. All are emptied first, and a failure leaves them so. TRUE does not
// promise that every rectangle is filled: a hidden pane stays empty, and a very small area yields
// the plot alone.
BOOL CTickChartWnd::CalcLayout(CDC* pDC, int left, int top, int right, int bottom, CRect* pPlot, CRect* pPrice,
    CRect* pPriceAxis, CRect* pVolume, CRect* pVolumeAxis, CRect* pVolumeRightAxis, CRect* pInd,
    CRect* pIndAxis, CRect* pTimeAxis)
{
    CRect* others[] = {pPrice, pPriceAxis, pVolume, pVolumeAxis, pVolumeRightAxis, pInd, pIndAxis};
    for (CRect* p : others)
        Empty(p);
    Empty(pPlot);
    Empty(pTimeAxis);
    CRect rc(left, top, right, bottom);
    if (rc.IsRectEmpty())
        return FALSE;
    CFont* pFont = NULL;
    if (!GetChartFont(&pFont, FALSE))
        return FALSE;
    rc.DeflateRect(1, 1);
    rc.left += 10;
    if (rc.left > rc.right || rc.top > rc.bottom)
        return FALSE;
    // The size of one time label sets the height of the time axis and the half-label margins used
    // below.
    const CSize size = WithMeasureDC(pDC, [pFont](CDC* pDst) { return MeasureChartText(pDst, pFont, "00:00"); });
    const int w = size.cx;
    const int h = size.cy;
    CRect time(rc.left, rc.bottom - h, rc.right, rc.bottom);
    if (time.top > time.bottom || time.left > time.right)
        return FALSE;
    // Leaves half a label and 3 pixels above and below, because the axis columns reach half a
    // label past their panes.
    CRect p(rc.left, rc.top + h / 2 + 3, rc.right, time.top - h / 2 - 3);
    if (p.top > p.bottom || p.left > p.right)
        return FALSE;
    if (p.Width() < 3 * h || p.Height() < h) {
        Put(pPlot, p.left, p.top, p.right, p.bottom);
        return TRUE;
    }
    const int nPriceW = std::max(m_nPriceLabelWidth, 2);
    const int nVolW = std::max(m_nVolumeLabelWidth, 2);
    const int nIndW = std::max(m_nIndLabelWidth, 2);
    const int H = p.Height();
    const BOOL bInd = m_bShowIndicator;
    const int nKind = m_nVolumeMode;
    // The left axes share one column as wide as the widest label set, and each is aligned to its
    // right edge. Volume labels count in mode 1 only, as mode 2 puts its axis on the right.
    int nColumn = nPriceW;
    if (nKind == 1)
        nColumn = std::max(nColumn, nVolW);
    if (bInd)
        nColumn = std::max(nColumn, nIndW);
    if (nKind == 1 && bInd && p.Width() < nColumn)
        return FALSE;
    const int colRight = p.left + nColumn;
    const int axisLeft = colRight - nPriceW;
    p.left = colRight + 3;
    // The right volume column of kind 2 with an indicator takes its width off the plot.
    int nRightAxis = p.right;
    if (nKind == 2 && bInd) {
        nRightAxis = p.right - nVolW;
        p.right = nRightAxis - 3;
    } else {
        p.right -= 3;
    }
    // At a height of 200 the indicator takes 44. Volume in mode 1 takes 66 alone, but 44 beside an
    // indicator, which leaves 112 for the price.
    const int nIndH = bInd ? H * 22 / 100 : 0;
    int nPriceBottom = p.bottom;
    if (nKind == 1 && !bInd)
        nPriceBottom = p.bottom - H * 33 / 100;
    else if (nKind == 1 && bInd)
        nPriceBottom = p.bottom - 2 * nIndH;
    else if (bInd)
        nPriceBottom = p.bottom - nIndH;
    Put(pPrice, p.left, p.top, p.right, nPriceBottom);
    Put(pPriceAxis, axisLeft, p.top - h / 2, colRight, nPriceBottom + h / 2);
    if (nKind == 1) {
        const int nVolBottom = bInd ? nPriceBottom + nIndH : p.bottom;
        Put(pVolume, p.left, nPriceBottom, p.right, nVolBottom);
        // Shifted down by half a label, this column starts where the price axis ends, so the two
        // do not overlap.
        Put(pVolumeAxis, colRight - nVolW, nPriceBottom + h / 2, colRight, nVolBottom + h / 2);
    } else if (nKind == 2) {
        const int nHalf = (nPriceBottom - p.top) / 2;
        // In mode 2 the volume lies over the lower part of the price pane: from m_nPriceSplitY if
        // that is not negative, else over the lower half.
        const int nVolTop = m_nPriceSplitY >= 0 ? m_nPriceSplitY : nPriceBottom - nHalf;
        Put(pVolume, p.left, nVolTop, p.right, nPriceBottom);
        // Without an indicator the right axis has no width, so it counts as empty and
        // GetLayoutRect refuses it.
        if (bInd)
            Put(pVolumeRightAxis, nRightAxis, nVolTop - h / 2, nRightAxis + nVolW, nPriceBottom + h / 2);
        else
            Put(pVolumeRightAxis, p.right + 3, nVolTop - h / 2, p.right + 3, p.bottom + h / 2);
    }
    if (bInd) {
        Put(pInd, p.left, p.bottom - nIndH, p.right, p.bottom);
        Put(pIndAxis, colRight - nIndW, p.bottom - nIndH + h / 2, colRight, p.bottom + h / 2);
    }
    Put(pPlot, p.left, p.top, p.right, p.bottom);
    // Begins half a label left of the plot, which leaves room for a label centred on the plot's
    // left edge.
    Put(pTimeAxis, p.left - w / 2, time.top, p.right, time.bottom);
    return TRUE;
}

// pRects must hold nine rectangles. Their order is the index used by GetLayoutRect: plot, price,
// price axis, volume, volume axis, right volume axis, indicator, indicator axis, time axis.
BOOL CTickChartWnd::CalcClientLayout(CDC* pDC, CRect* pRects)
{
    CRect rc;
    GetClientRect(&rc);
    return CalcLayout(pDC, rc.left, rc.top, rc.right, rc.bottom, &pRects[0], &pRects[1], &pRects[2], &pRects[3],
        &pRects[4], &pRects[5], &pRects[6], &pRects[7], &pRects[8]);
}

BOOL CTickChartWnd::GetLayoutRect(CDC* pDC, int nRect, BOOL bIndent, CRect* pRect)
{
    CRect r[9];
    if (!CalcClientLayout(pDC, r))
        return FALSE;
    // The indent comes before the empty test, so a pane no wider than the indent counts as absent.
    // *pRect is written on success only.
    if (bIndent)
        IndentPlotRects(NULL, NULL, NULL, &r[nRect]);
    if (r[nRect].IsRectEmpty())
        return FALSE;
    *pRect = r[nRect];
    return TRUE;
}

BOOL CTickChartWnd::GetPlotRect(CDC* pDC, CRect* pRect)
{
    return GetLayoutRect(pDC, 0, FALSE, pRect);
}

BOOL CTickChartWnd::GetPriceChartRect(CDC* pDC, CRect* pRect)
{
    return GetLayoutRect(pDC, 1, FALSE, pRect);
}

BOOL CTickChartWnd::GetVolumeChartRect(CDC* pDC, CRect* pRect)
{
    return GetLayoutRect(pDC, 3, FALSE, pRect);
}

// Of these getters this one alone asks for the indent, so its left edge may lie 10 pixels right of
// the price pane's.
BOOL CTickChartWnd::GetIndicatorChartRect(CDC* pDC, CRect* pRect)
{
    return GetLayoutRect(pDC, 6, TRUE, pRect);
}

BOOL CTickChartWnd::GetPlotAndTimeAxisRects(CDC* pDC, CRect* pPlot, CRect* pTimeAxis)
{
    CRect r[9];
    if (!CalcClientLayout(pDC, r) || r[0].IsRectEmpty() || r[8].IsRectEmpty())
        return FALSE;
    *pPlot = r[0];
    *pTimeAxis = r[8];
    return TRUE;
}

// Unlike the layout methods this one needs a real device context. The title's font sets the
// height; the width comes from the edges passed in, not from the text.
BOOL CTickChartWnd::CalcTitleRect(CDC* pDC, int left, int top, int right, int, CString strTitle, CRect* pRect)
{
    CFont* pFont = NULL;
    if (pDC == NULL || !GetChartFont(&pFont, TRUE))
        return FALSE;
    CFont* pOld = pDC->SelectObject(pFont);
    const CSize size = pDC->GetTextExtent(strTitle);
    pDC->SelectObject(pOld);
    pRect->SetRect(left + 2, top + 2, right - 1, top + 2 + size.cy);
    return TRUE;
}

// Moves the left edges in place, so a second call on the same rectangles moves them again. Chart 3
// has no indent; without mode data the indent applies.
void CTickChartWnd::IndentPlotRects(CRect* pPlot, CRect* pPrice, CRect* pVolume, CRect* pIndicator)
{
    CTickModeData* pData = GetModeData();
    if (pData != NULL && pData->GetChart() == 3)
        return;
    for (CRect* p : {pPlot, pPrice, pVolume, pIndicator})
        if (p != NULL && !p->IsRectEmpty())
            p->left += 10;
}
