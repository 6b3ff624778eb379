/*
 * Chooses the first visible tick, refreshes the price and volume scales, and works out the area
 * that the newest points repaint. In tick-step mode (m_bTickStep) CalcScrollFirst and
 * KeepLastVisible settle m_nFirstShown, from which CalcUpdateRect then gets its x positions;
 * otherwise positions come from trade times. CalcUpdateRect joins the areas of the chart's own
 * series and of the selected benchmarks, and leaves start indexes for the redraw in members such
 * as m_nUpdateStart.
 */
#include "panes/tick/TickChartWnd.h"

#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"

#include <algorithm>

// Keeps the newest tick about four fifths of the way across the plot. The position stays put while
// the ticks from the first shown one to the end number at least Q and fewer than P, so the view
// jumps now and then instead of creeping with each tick.
BOOL CTickChartWnd::CalcScrollFirst(CStockKey* pKey, int, int* pChanged)
{
    const int nOld = m_nFirstShown;
    if (pChanged != NULL)
        *pChanged = FALSE;
    CRect rcPlot;
    const int nWidth = GetSafeHwnd() != NULL && GetPlotRect(NULL, &rcPlot) ? rcPlot.Width() : 0;
    // Without a window or plot width no position can be derived. The -1 marks it as unset, so the
    // next call that has a width anchors the view to the newest ticks again.
    if (nWidth <= 0) {
        m_nFirstShown = -1;
    } else {
        const int w = std::max(m_nPointWidth, 1);
        const int nCount = GetTickCurrentIndex(pKey, m_nPointSeries);
        // A plot 501 pixels wide with points 5 wide gives P = 100 columns in the full plot and Q =
        // 79 in its left four fifths.
        const int P = (nWidth - 1) / w;
        const int Q = ((nWidth * 80 - 80) / 100 - 1) / w;
        if (m_nFirstShown > nCount)
            m_nFirstShown = -1;
        // With P = 100 and Q = 79: 50 ticks start at 0; 500 ticks with an unset position start at
        // 420; a view starting at 0 that reaches 100 ticks jumps to 21, which frees 21 columns on
        // the right.
        if (nCount < Q)
            m_nFirstShown = 0;
        else if (m_nFirstShown < 0)
            m_nFirstShown = nCount - Q - 1;
        else if (nCount - m_nFirstShown >= P || nCount - m_nFirstShown < Q)
            m_nFirstShown = nCount - Q;
        // When nCount equals Q, the unset case gives -1, which would read as unset again on the
        // next call.
        m_nFirstShown = std::max(m_nFirstShown, 0);
    }
    if (pChanged != NULL)
        *pChanged = m_nFirstShown != nOld;
    return TRUE;
}

// Moves the view forward just far enough for the newest tick to fit: with 500 ticks and P = 100 it
// starts at 400, and tick 499 takes the last column. FALSE means there was no plot to measure, and
// the position is unchanged.
BOOL CTickChartWnd::KeepLastVisible(CStockKey* pKey)
{
    CRect rcPlot;
    if (GetSafeHwnd() == NULL || !GetPlotRect(NULL, &rcPlot) || rcPlot.Width() <= 0)
        return FALSE;
    const int P = (rcPlot.Width() - 1) / std::max(m_nPointWidth, 1);
    const int nCount = GetTickCurrentIndex(pKey, m_nPointSeries);
    if (nCount - m_nFirstShown >= P)
        m_nFirstShown = std::max(nCount - P, 0);
    return TRUE;
}

BOOL CTickChartWnd::RecalcScales(CDC* pDC, CStockKey* pKey, BOOL)
{
    // Scrolling comes first so that the ranges and labels are worked out with the new
    // m_nFirstShown in place.
    if (m_bTickStep) {
        CalcScrollFirst(pKey, 0, NULL);
        KeepLastVisible(pKey);
    }
    return RecalcScalesNoScroll(pDC, pKey);
}

BOOL CTickChartWnd::RecalcScalesNoScroll(CDC* pDC, CStockKey*)
{
    GetPriceRangeChanged(NULL);
    // One DC measures every label.
    return WithMeasureDC(pDC, [&](CDC* pMeasure) {
        CalcPriceLabelsAndWidth(pMeasure);
        if (HasVolume()) {
            CalcMaxVolume(NULL);
            CalcVolumeLabels(pMeasure);
            CalcVolumeLabelWidth(pMeasure);
        }
        return TRUE;
    });
}

// Measures with the scroll position found on entry and moves the view afterwards, the reverse of
// RecalcScales. The result of the measuring is dropped, so the return value says nothing about it.
BOOL CTickChartWnd::RecalcScalesScrollLast(CDC* pDC, CStockKey* pKey)
{
    RecalcScalesNoScroll(pDC, pKey);
    if (m_bTickStep) {
        CalcScrollFirst(pKey, 0, NULL);
        KeepLastVisible(pKey);
    }
    return TRUE;
}

int CTickChartWnd::GetSettingIndicatorID()
{
    CTickModeData* pData = GetModeData();
    // Missing mode data and IDs outside 1 to 78 both come back as 0.
    return pData != NULL && pData->GetInd() >= 1 && pData->GetInd() <= 78 ? pData->GetInd() : 0;
}

namespace {

// The region the newest point of one series repaints, from the first earlier
// point a line width to its left; *pRecord takes the fourth point further
// back, so the line leading into the region is redrawn whole (-1 for the
// plot's left edge).
template <class TTime, class TX>
BOOL SeriesUpdateRect(const CRect& plot, int nCount, TTime timeOf, TX xOf, int nLine, int nMargin, int* pRecord,
    CRect* pRect)
{
    // Times are seconds of the day. Zero counts as no time, while 86400 is accepted because a
    // session may end at midnight.
    auto valid = [&](int i) {
        const int t = timeOf(i);
        return t != MU_NOVALUE && t > 0 && t <= 86400;
    };
    int nNewest = nCount - 1;
    // Trailing entries without a usable time are skipped. If none is usable, the function returns
    // before writing *pRecord or *pRect, so callers must preset what they read afterwards.
    while (nNewest >= 0 && !valid(nNewest))
        --nNewest;
    if (nNewest < 0)
        return FALSE;
    const int xNewest = xOf(nNewest);
    int nStart = -1;
    int xStart = plot.left;
    // Points closer than a line width overlap the newest one, so the search goes on past them. If
    // it finds none far enough away, the area starts at the plot's left edge.
    for (int j = nNewest - 1; j >= 0; --j) {
        if (valid(j) && xOf(j) <= xNewest - nLine) {
            nStart = j;
            xStart = xOf(j);
            break;
        }
    }
    *pRecord = -1;
    // nStart counts as the first of the four. With points one pixel apart, index 9 at x 109 and a
    // line width of 2, nStart is 7 (x 107), the later matches are 5, 4 and 3, and *pRecord becomes
    // 3.
    if (nStart >= 0) {
        int nFound = 1;
        for (int j = nStart - 1; j >= 0 && nFound < 4; --j) {
            if (valid(j) && xOf(j) <= xStart - nLine && ++nFound == 4)
                *pRecord = j;
        }
    }
    pRect->SetRect(std::max(plot.left, xStart), plot.top, std::min(plot.right, xNewest + nMargin), plot.bottom);
    return TRUE;
}

} // namespace

// Returns FALSE with an empty rectangle when there is no key, no plot or nothing to repaint.
// Besides the rectangle it updates the start indexes, so it is not a pure query.
BOOL CTickChartWnd::CalcUpdateRect(CRect* pRect)
{
    pRect->SetRectEmpty();
    CStockKey* pKey = GetStockKey();
    CRect plot;
    int nLine = 0;
    int nMargin = 0;
    if (pKey == NULL || !GetUpdateGeometry(&plot, &nLine, &nMargin))
        return FALSE;
    CTickModeData* pData = GetModeData();
    auto unite = [pRect](const CRect& rc) {
        if (pRect->IsRectEmpty())
            *pRect = rc;
        else if (!rc.IsRectEmpty())
            pRect->UnionRect(pRect, &rc);
    };
    auto xOfTime = [&](int t) { return TimeToX(plot.left, plot.top, plot.right, plot.bottom, t, FALSE); };
    CRect rc;
    int nRecord = -1;
    if (m_bTickStep) {
        const int nCount = GetTickCurrentIndex(pKey, m_nPointSeries);
        if (nCount <= 0)
            return FALSE;
        auto xOf = [&](int i) { return TickIndexToX(plot.left, plot.top, plot.right, plot.bottom, i); };
        const int nNewest = nCount - 1;
        const int xNewest = xOf(nNewest);
        // The trailing ticks drawn at the newest tick's x.
        int nFirst = nNewest;
        // The walk stops at the first shown tick because TickIndexToX puts the ticks scrolled out
        // on the left at that same x.
        while (nFirst > std::max(m_nFirstShown, 0) && xOf(nFirst - 1) == xNewest)
            --nFirst;
        m_nUpdateStart = nFirst;
        rc.SetRect(std::max<int>(plot.left, xOf(nFirst) - 2), plot.top, std::min<int>(plot.right, xNewest + 2),
            plot.bottom);
        unite(rc);
        // The time axis labels the first trade of the newest minute: its label may change.
        const int nMinute = GetTickField(pKey, m_nPointSeries, nNewest, MU_FIELD_TIME) / 60;
        int nLabel = nNewest;
        // Whole minutes are compared: 34261 and 34319 both give 571, while 34320 gives 572 and so
        // starts a new label.
        while (nLabel > std::max(m_nFirstShown, 0)
            && GetTickField(pKey, m_nPointSeries, nLabel - 1, MU_FIELD_TIME) / 60 == nMinute)
            --nLabel;
        CRect rcPanel;
        CRect rcTime;
        CFont* pFont = NULL;
        if (GetPlotAndTimeAxisRects(NULL, &rcPanel, &rcTime) && GetChartFont(&pFont, FALSE)) {
            const int w = WithMeasureDC(NULL, [&](CDC* pDC) { return MeasureChartText(pDC, pFont, "00:00").cx; });
            const int xLabel = xOf(nLabel);
            // The area reaches down through the time axis to cover the label. The extra pixel
            // makes up for halving an odd width: 31 gives 15 to the left and 16 to the right.
            unite(CRect(xLabel - w / 2, plot.top, xLabel + w / 2 + 1, rcTime.bottom));
        }
    } else {
        const int nCount = GetTickCurrentIndex(pKey, m_nTickSeries);
        auto timeOf = [&](int i) { return GetTickField(pKey, m_nTickSeries, i, MU_FIELD_TIME); };
        if (SeriesUpdateRect(plot, nCount, timeOf, [&](int i) { return xOfTime(timeOf(i)); }, nLine, nMargin,
                &nRecord, &rc))
            unite(rc);
        m_nVolumeStart = nRecord;
        m_nUpdateStart = nRecord;
        // The two start indexes can refer to different arrays from here on: m_nVolumeStart stays
        // an index into the tick series, while a successful search here makes m_nUpdateStart an
        // index into m_arrDrawSecs.
        if (IsDrawSecs()) {
            auto bucketTime = [&](int i) { return m_arrDrawSecs[static_cast<size_t>(i)].nTime; };
            if (SeriesUpdateRect(plot, m_nDrawSecsCount, bucketTime, [&](int i) { return xOfTime(bucketTime(i)); },
                    nLine, nMargin, &nRecord, &rc))
                unite(rc);
            m_nUpdateStart = nRecord;
        }
        // The average line and the odd-lot series, one entry a minute.
        struct Extra {
            BOOL bShown;
            int nList;
            int nMargin;
        };
        const Extra extras[UpdateSeriesCount] = {
            {pData != NULL && pData->GetShowAvgLine(), HasAvgTickData() ? MU_TICKLIST_AVERAGE : m_nTickSeries, nMargin},
            {pData != NULL && pData->GetOddPrice(), MU_TICKLIST_ODDPRICE, 2},
            {pData != NULL && pData->GetOddPriceDif(), MU_TICKLIST_ODDDIF, 2},
        };
        for (int e = 0; e < UpdateSeriesCount; ++e) {
            // Reset before the visibility test, so a hidden series doesn't keep an index from an
            // earlier call.
            m_anSeriesUpdateStart[e] = -1;
            if (!extras[e].bShown)
                continue;
            const int nList = extras[e].nList;
            auto timeOf = [&](int i) { return GetTickField(pKey, nList, i, MU_FIELD_TIME); };
            if (SeriesUpdateRect(plot, GetTickCurrentIndex(pKey, nList), timeOf,
                    [&](int i) { return xOfTime(timeOf(i)); }, nLine, extras[e].nMargin, &m_anSeriesUpdateStart[e],
                    &rc))
                unite(rc);
        }
    }
    if (pData != NULL && pData->GetShowBenchmark()) {
        const CPtrArray& keys = m_arrBenchKeys[GetBenchmarkSel()];
        for (INT_PTR k = 0; k < keys.GetSize(); ++k) {
            if (CalcBenchUpdateRect(static_cast<CStockKey*>(keys[k]), plot, nLine, nMargin, &rc))
                unite(rc);
        }
    }
    return !pRect->IsRectEmpty();
}

// The margin grows with the line: a width of 2, also the default without mode data, gives 8
// pixels, and a width of 1 gives 5.
BOOL CTickChartWnd::GetUpdateGeometry(CRect* pPlot, int* pLine, int* pMargin)
{
    if (!GetPlotRect(NULL, pPlot))
        return FALSE;
    IndentPlotRects(pPlot, NULL, NULL, NULL);
    CTickModeData* pData = GetModeData();
    *pLine = std::max(pData != NULL ? pData->GetLineWidth() : 2, 1);
    *pMargin = 3 * *pLine + 2;
    return TRUE;
}

// Uses the same search as the chart's own series but discards the start index, so benchmarks
// contribute just their area.
BOOL CTickChartWnd::CalcBenchUpdateRect(CStockKey* pBench, CRect plot, int nLine, int nMargin, CRect* pRect)
{
    pRect->SetRectEmpty();
    if (pBench == NULL)
        return FALSE;
    const int nSeries = m_bTickStep ? m_nPointSeries : m_nTickSeries;
    auto timeOf = [&](int i) { return GetTickField(pBench, nSeries, i, MU_FIELD_TIME); };
    // A compare trade of the tick-by-tick chart sits at the own trade of its time.
    auto xOf = [&](int i) {
        return m_bTickStep ? SecsTimeToX(plot, timeOf(i))
                           : TimeToX(plot.left, plot.top, plot.right, plot.bottom, timeOf(i), TRUE);
    };
    int nRecord = -1;
    return SeriesUpdateRect(plot, GetTickCurrentIndex(pBench, nSeries), timeOf, xOf, nLine, nMargin, &nRecord, pRect);
}
