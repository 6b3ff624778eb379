/*
 * Works out a volume-weighted average price for each entry of a series, finds entries by time, and
 * draws the average line. CalcAvgPoints fills m_vecAvgPoints and keeps its running sums in
 * m_avgSums, so a later call can go on from where it stopped. DrawAverage picks the source: the
 * key's own average list if it has entries, otherwise the computed points. Both sources end in
 * DrawMinuteLine, which gets its data through the reader functions in a MinuteLinePass.
 */
#include "panes/tick/TickChartWnd.h"

#include "base/QuoteFieldUtil.h"
#include "base/ColorSet.h"
#include "outside/MULog/MULog.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/StrUtil.h"
#include "panes/tick/TickModeData.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

const int kMinuteClose = 514;
// The day's volume up to the minute's end.
const int kMinuteDayVolume = 517;
// The symbol whose average the chart never works out itself.
const UINT kNoAverageSymbol = 60085;

} // namespace

// The average is the sum of price times volume step, divided by the sum of steps. With empty sums
// and a last volume of 100, an entry at price 12 and volume 150 adds 600 and 50, average 12; the
// next at 9 and 250 adds 900 and 100, so 1500 / 150 = 10. When resuming, nFrom must not exceed the
// number of points held, because new points are appended and not placed by index.
BOOL CTickChartWnd::CalcAvgPoints(CStockKey* pKey, int nSeries, int nFrom, int nTo)
{
    if (pKey == NULL) {
        m_vecAvgPoints.clear();
        return FALSE;
    }
    CString strID;
    pKey->GetID(strID, 0);
    // For this symbol the points are emptied too, so DoDrawMinAvg finds nothing to draw.
    if (strID == CStrUtil::LoadResourceString(kNoAverageSymbol)) {
        m_vecAvgPoints.clear();
        return FALSE;
    }
    if (GetModeData() == NULL)
        return FALSE;
    const int n = GetTickCurrentIndex(pKey, nSeries);
    m_vecAvgPoints.reserve(static_cast<size_t>(std::max(n, 0)));
    if (nFrom == 0) {
        m_avgSums = AvgSums();
        m_vecAvgPoints.clear();
    }
    const int nStart = m_vecAvgPoints.empty() ? 0 : std::max(nFrom, 0);
    const BOOL bTicks = IsTickByTick();
    const int nVolumeField = bTicks ? MU_FIELD_TOTALVOL : kMinuteDayVolume;
    const int nPriceField = bTicks ? MU_FIELD_LAST : kMinuteClose;
    const int t = pKey->GetSymbolType();
    const int s = pKey->GetSubType();
    // The volumes are the day's running totals: a point adds the step since the last one seen.
    for (int i = nStart; i < nTo && i < n; ++i) {
        const int v = GetTickField(pKey, nSeries, i, nVolumeField);
        const int nTime = GetTickField(pKey, nSeries, i, MU_FIELD_TIME);
        const int nPrice = GetTickField(pKey, nSeries, i, nPriceField);
        // An entry without a usable price or volume still gets a point, with MU_NOVALUE as its
        // price, so that point i keeps matching entry i.
        std::pair<int, int> point(MU_NOVALUE, nTime);
        if (v != 0 && v != MU_NOVALUE && nTime != 0 && nTime != MU_NOVALUE && IsValidPointPrice(t, s, nPrice)) {
            // A negative last volume means the step is unknown. After an entry with volume 0 it is
            // 0, so the next entry counts in full: 500 at price 20 adds 10000 to the amount.
            if (m_avgSums.llLastVolume >= 0) {
                const long long llStep = static_cast<long long>(v) - m_avgSums.llLastVolume;
                m_avgSums.llAmount += static_cast<long long>(nPrice) * llStep;
                m_avgSums.llVolume += llStep;
            }
            m_avgSums.llLastVolume = v;
            const double dAvg = m_avgSums.llVolume != 0
                ? static_cast<double>(m_avgSums.llAmount) / static_cast<double>(m_avgSums.llVolume)
                : 0;
            // A series whose running volume fell back can give a quotient no price has.
            if (m_avgSums.llVolume != 0 && std::fabs(dAvg) < INT_MAX)
                point.first = static_cast<int>(dAvg);
        } else {
            // Past an entry without a price the step is unknown: the next valid one counts none.
            m_avgSums.llLastVolume = v == 0 ? 0 : -1;
        }
        // An entry computed again replaces its point. Its step is measured from the volume already
        // counted, so running the last entry again adds just the growth.
        if (i < static_cast<int>(m_vecAvgPoints.size()))
            m_vecAvgPoints[static_cast<size_t>(i)] = point;
        else
            m_vecAvgPoints.push_back(point);
    }
    m_avgSums.nComputedTo = nTo;
    return TRUE;
}

// Cuts *pSeconds to its minute in place, so the caller's value changes: 34265 becomes 34260. With
// bCutEntries the entry times are cut as well; without it an entry matches only if its time is a
// whole minute. *pIndex is -1 when nothing is found.
BOOL CTickChartWnd::FindMinuteEntry(CStockKey* pKey, int nList, BOOL bCutEntries, int* pSeconds, int* pIndex)
{
    if (pIndex != NULL)
        *pIndex = -1;
    const int nCount = GetTickCurrentIndex(pKey, nList);
    if (IsTickByTick() || nCount <= 0 || pSeconds == NULL || pIndex == NULL || *pSeconds == MU_NOVALUE
        || *pSeconds < 0)
        return FALSE;
    *pSeconds -= *pSeconds % 60;
    auto timeOf = [&](int i) {
        const int t = GetTickField(pKey, nList, i, MU_FIELD_TIME);
        return bCutEntries && t != MU_NOVALUE ? t - t % 60 : t;
    };
    // Both bounds start outside the list, so mid stays a valid index and the loop ends once they
    // are neighbours.
    int lo = -1;
    int hi = nCount;
    while (hi - lo > 1) {
        const int mid = lo + (hi - lo) / 2;
        const int t = timeOf(mid);
        if (t == *pSeconds) {
            *pIndex = mid;
            return TRUE;
        }
        if (t < *pSeconds)
            lo = mid;
        else
            hi = mid;
    }
    // A list out of order still finds its minute, more slowly.
    for (int i = 0; i < nCount; ++i) {
        if (timeOf(i) == *pSeconds) {
            *pIndex = i;
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CTickChartWnd::FindAvgIndex(CStockKey* pKey, int* pSeconds, int* pIndex)
{
    return FindMinuteEntry(pKey, MU_TICKLIST_AVERAGE, FALSE, pSeconds, pIndex);
}

// Unlike FindMinuteEntry, this leaves *pSeconds alone and accepts a range with both ends included:
// 34265 matches points from 34260 to 34320. Points without a valid price are passed over.
BOOL CTickChartWnd::FindAvgPointIndex(CStockAttr* pKey, int* pSeconds, int* pIndex, int nHint)
{
    if (pIndex != NULL)
        *pIndex = -1;
    if (pSeconds == NULL || pIndex == NULL || *pSeconds == MU_NOVALUE || *pSeconds < 0 || m_vecAvgPoints.empty())
        return FALSE;
    const int b = *pSeconds - *pSeconds % 60;
    const int t = pKey != NULL ? pKey->GetSymbolType() : 0;
    const int s = pKey != NULL ? pKey->GetSubType() : 0;
    const int nCount = static_cast<int>(m_vecAvgPoints.size());
    auto matches = [&](int i) {
        const std::pair<int, int>& point = m_vecAvgPoints[static_cast<size_t>(i)];
        return IsValidDaySeconds(point.second) && IsValidPointPrice(t, s, point.first) && b <= point.second
            && point.second <= b + 60;
    };
    // A hint past the points asks from the day's end.
    const BOOL bForward = nHint < nCount;
    for (int k = 0; k < nCount; ++k) {
        const int i = bForward ? k : nCount - 1 - k;
        if (matches(i)) {
            *pIndex = i;
            return TRUE;
        }
    }
    return FALSE;
}

namespace {

const CMULog s_log;
const int kSlowMs = 10;
const int kColorAverage = 476;
const int kAvgLeadIn = 10;
const int kServerAverage = 77;

enum { PenFlat, PenUp, PenDown };

} // namespace

// Goes on from the DC's current position, with the pen chosen by comparing the two prices. The
// vertical strokes end at (x, y2), where the next step begins. When y2, y3 and y4 are equal, just
// the line to (x, y) is drawn.
void CTickChartWnd::DrawAvgStep(
    CDC* pDC, CPen* const* pPens, int nPrev, int nCur, int x, int y, int y2, int y3, int y4)
{
    pDC->SelectObject(pPens[nCur < nPrev ? PenDown : nCur > nPrev ? PenUp : PenFlat]);
    pDC->LineTo(x, y);
    if (y3 != y2) {
        pDC->SelectObject(pPens[PenUp]);
        pDC->MoveTo(x, y3);
        pDC->LineTo(x, y2);
    }
    if (y4 != y2) {
        pDC->SelectObject(pPens[PenDown]);
        pDC->MoveTo(x, y4);
        pDC->LineTo(x, y2);
    }
}

// Draws a flat stretch at the base price from the first session's start to the first valid entry,
// then the entries themselves. The pass supplies the data, the colour and, if set, a resume
// function that lets a partial repaint skip entries.
void CTickChartWnd::DrawMinuteLine(CDC* pDC, const TickPriceMapping& map, const MinuteLinePass& pass)
{
    CTickModeData* pData = GetModeData();
    CColorSet* pColors = GetColorSet();
    CStockKey* pKey = GetStockKey();
    if (pDC == NULL || pKey == NULL || pData == NULL || pColors == NULL || pass.nCount < 1 || GetSessionCount() == 0
        || pData->GetChart() == 3)
        return;
    // One colour whatever the line colours say.
    const int nWidth = std::max(1, pData->GetLineWidth() - pass.nWidthLess);
    CPen pen;
    if (!pen.CreatePen(PS_SOLID | PS_ENDCAP_FLAT, nWidth, pColors->GetColor(pass.nColor)))
        return;
    // DrawAvgStep expects three pens by direction; giving it the same one three times keeps the
    // line in one colour.
    CPen* pens[3] = {&pen, &pen, &pen};
    CPen* pOld = pDC->SelectObject(&pen);
    const int t = pKey->GetSymbolType();
    const int s = pKey->GetSubType();
    CRect rcUpper = map.rcUpper;
    auto xOf = [&](int nTime) {
        return TimeToX(rcUpper.left, rcUpper.top, rcUpper.right, rcUpper.bottom, nTime, FALSE);
    };
    auto cut = [&](int nTime) { return pass.bMinuteCut ? nTime - nTime % 60 : nTime; };
    const int yBase = map.ToY(map.nBase);
    const int x0 = xOf(static_cast<int>(m_arrTradeStart[0]));
    pDC->MoveTo(x0, yBase);
    pDC->LineTo(x0 + kAvgLeadIn, yBase);
    // xOf holds rcUpper by reference, so from here on times map into the pane less the lead-in,
    // while x0 above used the full width. The resume function gets the same narrowed rectangle, so
    // its x values agree with those drawn.
    rcUpper.left += kAvgLeadIn;
    // The first stroke after a resume runs from the end of the flat stretch to the first entry
    // drawn, so that entry has to lie left of the clip for the stroke not to show.
    const int nStart = pass.resume ? pass.resume(pDC, rcUpper, nWidth) : 0;
    if (nStart < 0) {
        // The pen must leave the DC before it is destroyed on return.
        pDC->SelectObject(pOld);
        return;
    }
    // Without a lead reader, the flat stretch ends at the first valid entry of the line's own
    // data.
    const MinuteReader& lead = pass.lead ? pass.lead : pass.read;
    int xLeadEnd = 0;
    for (int i = 0; i < pass.nCount; ++i) {
        int nTime = 0;
        int nPrice = 0;
        if (lead(i, &nTime, &nPrice) && nTime != 0 && nTime != MU_NOVALUE && IsValidPointPrice(t, s, nPrice)) {
            xLeadEnd = xOf(cut(nTime));
            pDC->LineTo(xLeadEnd, yBase);
            break;
        }
    }
    const BOOL bTimed = IsPerfLogging();
    LARGE_INTEGER start {};
    if (bTimed)
        QueryPerformanceCounter(&start);
    // Each point is drawn once the next one shows it is not left behind.
    int px = xLeadEnd;
    int py = yBase;
    int nPendingPrice = map.nBase;
    int nPrevPrice = map.nBase;
    for (int i = nStart; i < pass.nCount; ++i) {
        int nTime = 0;
        int nPrice = 0;
        if (!pass.read(i, &nTime, &nPrice) || nTime == 0 || nTime == MU_NOVALUE)
            continue;
        nTime = cut(nTime);
        if (GetSessionIndex(nTime) < 0 || !IsValidPointPrice(t, s, nPrice))
            continue;
        const int x = xOf(nTime);
        const int y = map.ToY(nPrice);
        // An entry left of the pending point is dropped, so the line does not run backwards. An
        // equal x is kept and gives a vertical stroke.
        if (x <= 0 || y <= 0 || x < px)
            continue;
        // Draws the pending point, not the one just read: with entries A, B and C, reading B draws
        // A and reading C draws B. The call after the loop draws C; without it the last point
        // would be missing.
        DrawAvgStep(pDC, pens, nPrevPrice, nPendingPrice, px, py, py, py, py);
        nPrevPrice = nPendingPrice;
        px = x;
        py = y;
        nPendingPrice = nPrice;
    }
    if (bTimed && pass.pszTiming != NULL) {
        const int nMs = ElapsedMs(start);
        CRect clip;
        if (::GetClipBox(pDC->GetSafeHdc(), &clip) == ERROR)
            clip.SetRectEmpty();
        // Full draws are logged whatever they took, resumed ones just when they exceed kSlowMs.
        if (nMs > kSlowMs || nStart == 0) {
            CString strID;
            pKey->GetID(strID, 0);
            s_log(MULOG_LEVEL_TRACE).Write(pass.pszTiming, strID.GetString(), static_cast<int>(clip.left),
                static_cast<int>(clip.right), nStart, pass.nCount, nMs);
        }
    }
    DrawAvgStep(pDC, pens, nPrevPrice, nPendingPrice, px, py, py, py, py);
    pDC->SelectObject(pOld);
}

// Returns -1 when nothing is visible, which makes DrawMinuteLine stop, and 0 when the price line
// has no anchor yet, which draws all points. Otherwise the x positions come from the price series,
// whose indexes the points share.
int CTickChartWnd::CalcAvgResumeStart(CDC* pDC, CRect rcUpper, int nCount)
{
    CRect clip;
    if (::GetClipBox(pDC->GetSafeHdc(), &clip) == ERROR || clip.IsRectEmpty())
        return -1;
    // The price line's anchor: the computed points are one per bucket of its series.
    const RedrawAnchor& anchor = m_redrawAnchors.m_series[RedrawAnchors::MinPrice];
    if (anchor.nFirst < 0)
        return 0;
    CStockKey* pKey = GetStockKey();
    return ResumeOneBucketBack(
        anchor, clip, nCount, [&](int j, int* pX) { return GetEntryX(pKey, m_nTickSeries, j, rcUpper, pX); });
}

void CTickChartWnd::DoDrawMinAvg(CDC* pDC, const TickPriceMapping& map, int nCount)
{
    CStockKey* pKey = GetStockKey();
    if (pDC == NULL || pKey == NULL || nCount == 0 || m_vecAvgPoints.empty())
        return;
    // The reader below indexes the vector directly, so the count must not go past its end.
    const int nPoints = std::min(nCount, static_cast<int>(m_vecAvgPoints.size()));
    MinuteLinePass pass;
    pass.nCount = nPoints;
    pass.bMinuteCut = TRUE;
    pass.nColor = kColorAverage;
    // One pixel thinner than the price line, so the price stays on top.
    pass.nWidthLess = 1;
    // A trial tick is skipped without breaking the line, which joins the points on either side of
    // it.
    pass.read = [this](int i, int* pTime, int* pPrice) {
        if (IsTrialTick(i))
            return FALSE;
        *pPrice = m_vecAvgPoints[static_cast<size_t>(i)].first;
        *pTime = m_vecAvgPoints[static_cast<size_t>(i)].second;
        return TRUE;
    };
    // The line leaves the base price where the price line does.
    pass.lead = [this, pKey](int i, int* pTime, int* pPrice) {
        if (IsTrialTick(i))
            return FALSE;
        *pTime = GetTickField(pKey, m_nTickSeries, i, MU_FIELD_TIME);
        *pPrice = GetTickField(pKey, m_nTickSeries, i, kMinuteClose);
        return TRUE;
    };
    pass.resume = [this, nPoints](CDC* pDrawDC, const CRect& rcUpper, int) {
        return CalcAvgResumeStart(pDrawDC, rcUpper, nPoints);
    };
    pass.pszTiming = "[%s]TickChart DoDrawMinuteAVGDataOld Clip(%d, %d), Start:%d, End:%d over elapse([%d]millisecs)!";
    DrawMinuteLine(pDC, map, pass);
}

// Here times and prices both come from the key's average list. No lead reader is set, so the flat
// stretch ends at the first valid average and not at the first price. Resuming uses the average
// line's own anchor.
void CTickChartWnd::DoDrawMinuteAVGData(CDC* pDC, const TickPriceMapping& map, int nCount)
{
    CStockKey* pKey = GetStockKey();
    MinuteLinePass pass;
    pass.nCount = nCount;
    pass.nColor = kColorAverage;
    pass.nWidthLess = 1;
    pass.read = [this, pKey](int i, int* pTime, int* pPrice) {
        *pTime = GetTickField(pKey, MU_TICKLIST_AVERAGE, i, MU_FIELD_TIME);
        *pPrice = GetTickField(pKey, MU_TICKLIST_AVERAGE, i, kServerAverage);
        return TRUE;
    };
    pass.resume = [this, pKey, nCount](CDC* pDrawDC, const CRect& rcUpper, int nWidth) {
        auto xOf = [&](int j, int* pX) { return GetEntryX(pKey, MU_TICKLIST_AVERAGE, j, rcUpper, pX); };
        return CalcResumeStart(pDrawDC, m_redrawAnchors.m_series[RedrawAnchors::Average], rcUpper, nCount, xOf,
            nWidth, TRUE);
    };
    pass.pszTiming = "[%s]TickChart DoDrawMinuteAVGData Clip(%d, %d), Start:%d, End:%d over elapse([%d]millisecs)!";
    DrawMinuteLine(pDC, map, pass);
}

void CTickChartWnd::DrawAverage(CDC* pDC, const TickPriceMapping& map)
{
    CTickModeData* pData = GetModeData();
    CStockKey* pKey = GetStockKey();
    if (pData == NULL || pKey == NULL || !pData->GetShowAvgLine() || m_bTickStep)
        return;
    // A single entry in the key's list is enough to put the computed points aside; the two sources
    // are not mixed in one line.
    const int nServer = GetTickCurrentIndex(pKey, MU_TICKLIST_AVERAGE);
    if (nServer > 0)
        DoDrawMinuteAVGData(pDC, map, nServer);
    else
        DoDrawMinAvg(pDC, map, static_cast<int>(m_vecAvgPoints.size()));
}
