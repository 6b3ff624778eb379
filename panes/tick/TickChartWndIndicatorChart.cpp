/*
 * Paints the indicator strip: its lines or bars, its title and its value axis. DoDrawIndicator is
 * the entry for the plot and hands kinds 74 to 78 to the bar version; both ask
 * GetIndicatorDrawRange which entries to draw, so a repaint can cover just the part that changed.
 * Values become y positions through IndicatorToY, which the axis shares, so labels and curves line
 * up. Objects and modes selected into the device context are put back before the method returns.
 */
#include "panes/tick/TickChartWnd.h"

#include "base/QuoteFieldUtil.h"
#include "base/ColorSet.h"
#include "outside/MULog/MULog.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/ExchAuthUtil.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickStatSeries.h"
#include "quotedata/DrawPrimitives.h"

#include <algorithm>

namespace {

const int kColorLines[3] = {76, 77, 78};
const int kColorBarUp = 76;
const int kColorBarDown = 77;
const int kColorBackground = 20;
const int kColorLabel = 21;
const int kColorTitle = 22;
const int kColorTitleShadow = 41;
const int kColorGrid = 73;
const int kFieldTradeDate = 3;
const int kFieldAuth = 714;
const int kSlowMs = 10;
const CMULog s_log;

// An entry with time 0 or MU_NOVALUE is unwritten, and a written one may still lack a value in
// this element.
BOOL HasValue(const TickStatData& e, int nElement)
{
    return e.nTime != 0 && e.nTime != MU_NOVALUE && e.dValue[nElement] != CTickStatSeries::kNoValue;
}

// Averages channel by channel, rounding down: 200 and 101 give 150.
COLORREF Halfway(COLORREF a, COLORREF b)
{
    return RGB((GetRValue(a) + GetRValue(b)) / 2, (GetGValue(a) + GetGValue(b)) / 2, (GetBValue(a) + GetBValue(b)) / 2);
}

} // namespace

// Gives the entries to draw, first to last inclusive, and FALSE when there is nothing to draw.
BOOL CTickChartWnd::GetIndicatorDrawRange(CDC* pDC, CRect rc, int lw, BOOL bBars, int* pFrom, int* pTo)
{
    const int nCount = GetIndicatorEntryCount();
    if (m_bTickStep) {
        if (!GetIndicatorTickRange(pDC, NULL, pFrom, pTo))
            return FALSE;
        *pFrom = std::max(*pFrom - 1, 0);
        *pTo = std::min(*pTo + 1, nCount - 1);
        return TRUE;
    }
    const auto entryX = [&](int j, int* pX) {
        if (!IsValidDaySeconds(GetIndicatorEntry(j)->nTime))
            return FALSE;
        *pX = IndicatorEntryToX(rc, j);
        return TRUE;
    };
    // A bar covers its own column: one entry back is enough for it.
    RedrawAnchor& anchor = m_redrawAnchors.m_series[RedrawAnchors::Indicator];
    *pFrom = CalcResumeStart(pDC, anchor, rc, nCount, entryX, lw, bBars, bBars);
    *pTo = nCount - 1;
    // A negative start from CalcResumeStart means that no entry needs drawing.
    return *pFrom >= 0;
}

void CTickChartWnd::DoDrawIndicator(CDC* pDC, CRect rcPlot)
{
    CTickModeData* pData = GetModeData();
    CStockKey* pKey = GetStockKey();
    CColorSet* pColors = GetColorSet();
    if (pDC == NULL || pData == NULL || pKey == NULL || pColors == NULL)
        return;
    const int nKind = pData->GetInd();
    if (nKind == 64) {
        // The related key's ticks are of another day: nothing of today to show.
        CStockKey* pLast = pKey;
        // Walks to the end of the chain. A key with no related key is compared with itself and
        // passes.
        while (pLast->GetRelatedStockKey() != NULL)
            pLast = pLast->GetRelatedStockKey();
        if (pKey->GetField(kFieldTradeDate) != pLast->GetField(kFieldTradeDate))
            return;
    }
    if (nKind >= 74 && nKind <= 78) {
        DoDrawIndicatorBar(pDC, rcPlot);
        return;
    }
    const int nCount = GetIndicatorEntryCount();
    if (rcPlot.IsRectEmpty() || m_pIndicator == NULL || nCount <= 0)
        return;
    // A configured width of 1 gives 0, which GDI draws as a one-pixel line.
    const int lw = std::max(pData->GetLineWidth() - 1, 0);
    CPen pens[3];
    for (int i = 0; i < 3; ++i)
        if (!pens[i].CreatePen(PS_SOLID, lw, pColors->GetColor(kColorLines[i])))
            return;
    CRect rcClip;
    if (::GetClipBox(pDC->GetSafeHdc(), &rcClip) == ERROR || rcClip.IsRectEmpty())
        return;
    int nCode = 0;
    m_pIndicator->GetSeriesCode(&nCode);
    const int nSeries = CTickStatSeries::GetSeriesCount(nCode);
    // Chart 3 and tick-step mode have no lead-in; the session test guards the read of
    // m_arrTradeStart[0] below.
    const BOOL bLeadIn = !m_bTickStep && pData->GetChart() != 3 && GetSessionCount() > 0;
    const BOOL bTimed = IsPerfLogging();
    CPen* pOld = pDC->SelectObject(&pens[0]);
    // Runs at least once, so a series count of 0 still draws one line.
    for (int s = 0; s < std::max(nSeries, 1); ++s) {
        LARGE_INTEGER start {};
        if (bTimed)
            QueryPerformanceCounter(&start);
        // A lone series keeps its value in element 2; several series use elements 0, 1 and so on.
        // Pens run out at the third, so later series share the last one.
        const int nElement = nSeries <= 1 ? 2 : s;
        pDC->SelectObject(&pens[std::min(s, 2)]);
        // A fresh copy for each series, as the lead-in below moves the left edge.
        CRect rc = rcPlot;
        BOOL bStarted = FALSE;
        if (bLeadIn) {
            // The line comes in flat from the session's start to the first value.
            const TickStatData* pFirst = GetIndicatorEntry(0);
            const int x0 = TimeToX(rc.left, rc.top, rc.right, rc.bottom, static_cast<int>(m_arrTradeStart[0]), FALSE);
            const BOOL bFirstValue = pFirst != NULL && pFirst->dValue[nElement] != CTickStatSeries::kNoValue;
            // If the first entry has no value here, the line starts from the bottom of the plot.
            pDC->MoveTo(x0, bFirstValue ? IndicatorToY(pFirst->dValue[nElement], rc) : rc.bottom);
            for (int i = 0; i < nCount; ++i) {
                const TickStatData* pEntry = GetIndicatorEntry(i);
                if (!HasValue(*pEntry, nElement))
                    continue;
                const int x = IndicatorEntryToX(rc, i);
                const int y = IndicatorToY(pEntry->dValue[nElement], rc);
                pDC->LineTo(x, y);
                // The flat stretch ends where the shifted plot below begins, so the curve can
                // continue from the pen's position.
                pDC->LineTo(x + kIndicatorLeadIn, y);
                bStarted = TRUE;
                break;
            }
            rc.left += kIndicatorLeadIn;
        }
        int nFrom = 0;
        int nTo = 0;
        // Leaves by break, not return, so the old pen is selected back before the local pens are
        // destroyed.
        if (!GetIndicatorDrawRange(pDC, rc, lw, FALSE, &nFrom, &nTo))
            break;
        int nFirstX = 0;
        BOOL bFirstDrawn = FALSE;
        for (int i = nFrom; i <= nTo; ++i) {
            const TickStatData* pEntry = GetIndicatorEntry(i);
            if (!HasValue(*pEntry, nElement))
                continue;
            const int x = IndicatorEntryToX(rc, i);
            const int y = IndicatorToY(pEntry->dValue[nElement], rc);
            if (!bFirstDrawn) {
                bFirstDrawn = TRUE;
                nFirstX = x;
                // After a lead-in the pen is already down and the line goes on; otherwise the
                // first value just sets the position.
                if (bStarted)
                    pDC->LineTo(x, y);
                else
                    pDC->MoveTo(x, y);
                continue;
            }
            // Entries in the same column as the first point, or left of it, would draw the line
            // back over itself.
            if (x > nFirstX)
                pDC->LineTo(x, y);
        }
        if (bTimed) {
            const int nMs = ElapsedMs(start);
            // A pass from entry 0 is logged however fast it was; a resumed one just when it took
            // more than 10 ms.
            if (nMs > kSlowMs || nFrom == 0) {
                CString strID;
                CString strName;
                pKey->GetID(strID, 0);
                GetIndicatorName(GetIndicatorKind(), &strName);
                s_log(MULOG_LEVEL_TRACE).Write(
                    "[%s]TickChart DrawIndicator%d(%s) Clip(%d, %d), Start:%d, End:%d over elapse([%d]millisecs)!",
                    strID.GetString(), s, strName.GetString(), static_cast<int>(rcClip.left),
                    static_cast<int>(rcClip.right), nFrom, nTo, nMs);
            }
        }
    }
    pDC->SelectObject(pOld);
}

void CTickChartWnd::DoDrawIndicatorBar(CDC* pDC, CRect rcPlot)
{
    CStockKey* pKey = GetStockKey();
    CTickModeData* pData = GetModeData();
    CColorSet* pColors = GetColorSet();
    if (pDC == NULL || pKey == NULL || pData == NULL || pColors == NULL)
        return;
    const int nKind = pData->GetInd();
    // Kind 78 is exempt from this exchange check; kinds 74 to 77 draw nothing when it holds.
    if (nKind != 78 && CExchAuthUtil::IsTWClose(pKey->GetExchID(), pKey->GetField(kFieldAuth)))
        return;
    const int nCount = GetIndicatorEntryCount();
    CRect rcClip;
    if (rcPlot.IsRectEmpty() || m_pIndicator == NULL || nCount <= 0 || ::GetClipBox(pDC->GetSafeHdc(), &rcClip) == ERROR
        || rcClip.IsRectEmpty())
        return;
    // Shifts the plot as the line version does, so bars and lines share their x positions.
    if (pData->GetChart() != 3)
        rcPlot.left += kIndicatorLeadIn;
    // Must come before the y mapping below, so that bars keep one pixel clear of the top and
    // bottom.
    rcPlot.DeflateRect(0, 1);
    int nFrom = 0;
    int nTo = 0;
    if (!GetIndicatorDrawRange(pDC, rcPlot, std::max(pData->GetLineWidth() - 1, 0), TRUE, &nFrom, &nTo))
        return;
    int nSeconds = 0;
    // Adds up the trading time of at most four sessions, leaving out the breaks between them.
    for (int s = 0; s < std::min(GetSessionCount(), 4); ++s)
        nSeconds += static_cast<int>(m_arrTradeEnd[s]) - static_cast<int>(m_arrTradeStart[s]);
    int w = 1;
    // Widens the bars in steps of 2 until they, with 3 pixels between, would fill the plot. For
    // 16200 seconds and a width of 2000: 269 * 4 = 1076 and 269 * 6 = 1614 are too small, 269 * 8
    // = 2152 is not, so w is 5.
    while ((nSeconds / 60 - 1) * (w + 3) < rcPlot.Width())
        w += 2;
    const int y0 = IndicatorToY(0, rcPlot);
    const COLORREF crBack = pColors->GetColor(kColorBackground);
    for (int i = nFrom; i <= nTo; ++i) {
        const TickStatData* pEntry = GetIndicatorEntry(i);
        if (!HasValue(*pEntry, 2) || pEntry->dValue[2] == 0)
            continue;
        const double v = pEntry->dValue[2];
        const int x = IndicatorEntryToX(rcPlot, i);
        const int y = IndicatorToY(v, rcPlot);
        // w stays odd, so the bar is centred on x: a w of 5 covers x - 2 to x + 2.
        CRect bar(x - w / 2, 0, x + w / 2 + 1, 0);
        if (v > 0) {
            // The extra pixel keeps a tiny value visible when y falls on the zero line; the clamp
            // holds the bar inside the plot.
            bar.top = std::max(static_cast<int>(rcPlot.top), y - 1);
            bar.bottom = y0;
        } else {
            bar.top = y0;
            bar.bottom = std::min(static_cast<int>(rcPlot.bottom), y + 1);
        }
        if (bar.IsRectEmpty())
            continue;
        const COLORREF cr = pColors->GetColor(v > 0 ? kColorBarUp : kColorBarDown);
        pDC->FillSolidRect(&bar, cr);
        // The full rectangle becomes a one-pixel frame and the inside is refilled at half
        // strength. A bar one pixel wide or high stays solid.
        if (bar.Width() > 1 && bar.Height() > 1) {
            CRect inner = bar;
            inner.DeflateRect(1, 1);
            if (!inner.IsRectEmpty())
                pDC->FillSolidRect(&inner, Halfway(cr, crBack));
        }
    }
}

void CTickChartWnd::DrawIndicatorTitle(CDC* pDC, int nKind, CRect rcPlot)
{
    CColorSet* pColors = GetColorSet();
    CFont* pFont = NULL;
    CString strName;
    CRect rcTitle;
    // These checks come before any change to pDC, so an early return has nothing to restore.
    if (pDC == NULL || pColors == NULL || !GetIndicatorName(nKind, &strName)
        || !CalcTitleRect(pDC, rcPlot.left, rcPlot.top, rcPlot.right, rcPlot.bottom, strName, &rcTitle)
        || rcTitle.IsRectEmpty() || !GetChartFont(&pFont, TRUE))
        return;
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF crOld = pDC->SetTextColor(pColors->GetColor(kColorTitle));
    CFont* pOld = pDC->SelectObject(pFont);
    // The shadow goes down first so that the title lies on top of it.
    DrawEmbossedText(pDC, strName, rcTitle, pColors->GetColor(kColorTitleShadow), DT_VCENTER);
    pDC->DrawText(strName, &rcTitle, DT_VCENTER);
    pDC->SelectObject(pOld);
    pDC->SetTextColor(crOld);
    pDC->SetBkMode(nOldMode);
}

void CTickChartWnd::DrawIndicatorAxis(CDC* pDC, CRect rcLabels, CRect rcPlot)
{
    CStockKey* pKey = GetStockKey();
    CColorSet* pColors = GetColorSet();
    CFont* pFont = NULL;
    const int nKind = GetIndicatorKind();
    if (pDC == NULL || !m_bShowIndicator || nKind < 1 || nKind > 78 || m_pIndicator == NULL || pKey == NULL
        || pColors == NULL || !GetChartFont(&pFont, FALSE))
        return;
    const BOOL bPercent = m_pIndicator->IsPercentScale();
    CString strFormat;
    int nFormatKind = 0;
    GetIndicatorValueKind(nKind, pKey, &strFormat, &nFormatKind, bPercent);
    // The height of a digit plus one pixel is the room a label needs below the top of the plot.
    const int nGap = static_cast<int>(MeasureChartText(pDC, pFont, "0").cy) + 1;
    const COLORREF crBack = pColors->GetColor(kColorBackground);
    int nPrevY = 0;
    BOOL bPrev = FALSE;
    for (int p = 0; p < 5; ++p) {
        const double v = m_adIndLabels[p];
        // Label values outside the current scale would fall off the strip.
        if (v < m_dIndLow || v > m_dIndHigh)
            continue;
        const int y = IndicatorToY(v, rcPlot);
        // The labels must climb the strip: a value that lands on the previous line or below it is
        // skipped, which also drops duplicates.
        if (bPrev && y >= nPrevY)
            continue;
        if (y - rcPlot.top >= nGap && nFormatKind != 0) {
            const CString text = FormatIndicatorValue(nKind, pKey, v, bPercent, FALSE);
            const CSize size = MeasureChartText(pDC, pFont, text);
            // Right-aligned in the label column and centred on the grid line.
            DrawColoredText(pDC, text, rcLabels.right - size.cx, y - size.cy / 2, &rcLabels, pFont,
                pColors->GetColor(kColorLabel), crBack, 0);
        }
        // No grid line is drawn over the plot's own top or bottom edge.
        if (y != rcPlot.top && y != rcPlot.bottom)
            DrawPatternLine(pDC, rcPlot.left + 1, y, rcPlot.right, y, 0xAA, pColors->GetColor(kColorGrid), crBack);
        nPrevY = y;
        bPrev = TRUE;
    }
}
