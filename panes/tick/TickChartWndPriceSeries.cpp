/*
 * Draws the price line of the tick chart, with the benchmark, average and odd-lot lines beneath
 * it. DrawPriceSeries gets the price mapping and sends the main series down one of three routes:
 * ticks, second buckets or minute buckets. Both bucket routes end in DrawLinePass, which reads
 * buckets through a functor and holds each accepted one back until the next is known. The redraw
 * anchors and the clip box let CalcResumeStart begin a partial repaint near the area to be painted
 * instead of at the first bucket.
 */
#include "panes/tick/TickChartWnd.h"

#include "base/ColorSet.h"
#include "outside/MULog/MULog.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/QuoteMark.h"
#include "panes/tick/TickModeData.h"

#include <algorithm>

namespace {

const CMULog s_log;
const int kSlowMs = 10;

const int kColorUp = 76;
const int kColorDown = 77;
const int kColorFlat = 78;
const int kColorOddLine = 612;
const int kLeadIn = 10;
// How far left of the clip box a line resumes under the one-bucket rule.
const int kOneBucketMargin = 3;

enum { PenFlat, PenUp, PenDown };

// One bucket as the line strokes it: its x and the y of its four prices.
struct CBucketY {
    int x;
    int yOpen;
    int yHigh;
    int yLow;
    int yClose;
};

int PenFor(int nPrev, int nCur)
{
    return nCur < nPrev ? PenDown : nCur > nPrev ? PenUp : PenFlat;
}

BOOL IsValidDaySeconds(int t)
{
    return t != MU_NOVALUE && t > 0 && t <= 86400;
}

BOOL InSession(const CUIntArray& starts, const CUIntArray& ends, int t)
{
    for (INT_PTR i = 0; i < starts.GetSize() && i < ends.GetSize(); ++i) {
        // Both ends of a session are inclusive. The cast turns a negative time into a huge value,
        // past a session end given in seconds of the day.
        if (starts[i] <= static_cast<UINT>(t) && static_cast<UINT>(t) <= ends[i])
            return TRUE;
    }
    return FALSE;
}

void DrawBarStroke(CDC* pDC, const CBucketY& b)
{
    // Joins the previous pen position to the open, strokes the high-low bar and parks at the
    // close, where the next line begins. LineTo leaves out its last pixel, so the bar goes one row
    // past the low.
    pDC->LineTo(b.x, b.yOpen);
    pDC->MoveTo(b.x, b.yHigh);
    pDC->LineTo(b.x, b.yLow + 1);
    pDC->MoveTo(b.x, b.yClose);
}

// Follows the extremes that break the previous bucket's range, else the close.
void DrawRangeStep(CDC* pDC, const CBucketY& b, int qyHigh, int qyLow)
{
    // Y grows downward, so a smaller y is a higher price. Against a previous range of y 100 to
    // 120, a bucket of 90 to 110 leads to 90, one of 105 to 130 leads to 130, 90 to 130 strokes
    // the full bar and 105 to 115 goes to its close.
    const BOOL bHigher = b.yHigh < qyHigh;
    const BOOL bLower = b.yLow > qyLow;
    if (bHigher && bLower)
        DrawBarStroke(pDC, b);
    else if (bHigher)
        pDC->LineTo(b.x, b.yHigh);
    else if (bLower)
        pDC->LineTo(b.x, b.yLow);
    else
        pDC->LineTo(b.x, b.yClose);
}

void DrawBarStrokeWithTick(CDC* pDC, const CBucketY& b, int nLineWidth, const CRect& rcUpper)
{
    DrawBarStroke(pDC, b);
    // The tick is 3 pixels for width 1 and 4 for width 3, cut so that it ends inside the plot:
    // with a right edge of 500 and x 498 only 1 pixel remains.
    int k = (nLineWidth + 1) / 2 + 2;
    if (b.x + k > rcUpper.right - 1)
        k = std::max(rcUpper.right - 1 - b.x, 0);
    pDC->LineTo(b.x + k, b.yClose);
}

// One bucket's prices: its time and open, high, low, close.
struct CBucketPrices {
    int nTime;
    int nOpen;
    int nHigh;
    int nLow;
    int nClose;
};

} // namespace

BOOL CTickChartWnd::CreateLinePens(CPen* pPens, int nStyle)
{
    CTickModeData* pData = GetModeData();
    CColorSet* pColors = GetColorSet();
    if (pData == NULL || pColors == NULL)
        return FALSE;
    const int nWidth = pData->GetLineWidth();
    if (!pPens[PenFlat].CreatePen(nStyle, nWidth, pColors->GetColor(kColorFlat)))
        return FALSE;
    // Without this colour kind only the flat pen exists, and callers must fall back to it for
    // rising and falling steps.
    if (!IsLineColorKind2())
        return TRUE;
    return pPens[PenUp].CreatePen(nStyle, nWidth, pColors->GetColor(kColorUp))
        && pPens[PenDown].CreatePen(nStyle, nWidth, pColors->GetColor(kColorDown));
}

BOOL CTickChartWnd::GetEntryX(CStockKey* pKey, int nList, int nIndex, const CRect& rc, int* pX)
{
    const int t = GetTickField(pKey, nList, nIndex, MU_FIELD_TIME);
    if (!IsValidDaySeconds(t))
        return FALSE;
    *pX = TimeToX(rc.left, rc.top, rc.right, rc.bottom, t, FALSE);
    return TRUE;
}

int CTickChartWnd::ResumeOneBucketBack(const RedrawAnchor& anchor, const CRect& clip, int nCount,
    const std::function<BOOL(int, int*)>& xOf)
{
    // An anchor already left of the clip box can be resumed from directly. Otherwise the walk goes
    // back to a bucket more than kOneBucketMargin pixels left of the box, such as x 196 for a clip
    // starting at 200.
    if (anchor.nX < clip.left)
        return std::min(anchor.nFirst, nCount);
    for (int j = std::min(anchor.nFirst, nCount) - 1; j >= 0; --j) {
        int x = 0;
        if (xOf(j, &x) && x < clip.left - kOneBucketMargin)
            return j;
    }
    return 0;
}

// Picks the first bucket to draw: -1 when the clip box is empty and nothing is needed, 0 for a
// full pass, otherwise the index to resume from. It reads nFirst and nX of the anchor and records
// nLast, even when a full pass follows.
int CTickChartWnd::CalcResumeStart(CDC* pDC, RedrawAnchor& anchor, CRect rcUpper, int nCount,
    const std::function<BOOL(int, int*)>& xOf, int nWidth, BOOL bExtraLabels, BOOL bOneBucket)
{
    CRect clip;
    if (::GetClipBox(pDC->GetSafeHdc(), &clip) == ERROR)
        clip.SetRectEmpty();
    if (clip.IsRectEmpty())
        return -1;
    anchor.nLast = nCount - 1;
    CRect u1;
    u1.UnionRect(&m_rcMarkLabel[2], &m_rcMarkLabel[0]);
    CRect u2;
    u2.UnionRect(&m_rcMarkLabel[3], &m_rcMarkLabel[1]);
    CRect u3;
    if (bExtraLabels)
        u3.UnionRect(&m_rcExtraMarkLabel[1], &m_rcExtraMarkLabel[0]);
    const int w = clip.Width();
    auto covers = [w](const CRect& u) { return u.Width() > 0 && w >= u.Width(); };
    // Starts over when no anchor is set, or when the clip box is as wide as the plot or as one of
    // the joined label boxes.
    if (anchor.nFirst == -1 || w >= rcUpper.Width() || covers(u1) || covers(u2) || covers(u3))
        return 0;
    if (bOneBucket)
        return ResumeOneBucketBack(anchor, clip, nCount, xOf);
    if (anchor.nX < std::max(0, static_cast<int>(clip.left) - nWidth))
        return anchor.nFirst;
    int limit = std::max(static_cast<int>(rcUpper.left), static_cast<int>(clip.left) - nWidth);
    int nCounted = 0;
    for (int j = std::min(anchor.nFirst - 1, nCount - 1); j >= 0; --j) {
        int x = 0;
        if (!xOf(j, &x))
            continue;
        if (x > limit)
            continue;
        // Counts four buckets, each at least nWidth left of the one before, so that crowded
        // buckets count once. With a limit of 198 and width 2, the x values 199, 198, 197, 196,
        // 194 and 192 count 198, 196, 194 and 192, and the last is the start.
        if (++nCounted == 4)
            return j;
        limit = x - nWidth;
    }
    return 0;
}

int CTickChartWnd::DrawPriceSeries(CDC* pDC, CRect rcPrice)
{
    CStockKey* pKey = GetStockKey();
    CTickModeData* pData = GetModeData();
    TickPriceMapping map;
    if (pDC == NULL || pKey == NULL || pData == NULL || !GetPriceMapping(pKey, rcPrice, &map))
        return 0;
    const int nSeries = m_bTickStep ? m_nPointSeries : m_nTickSeries;
    const BOOL bBuckets = IsDrawSecs();
    const int nCount = bBuckets ? m_nDrawSecsCount : GetTickCurrentIndex(pKey, nSeries);
    CString strID;
    pKey->GetID(strID, 0);
    const BOOL bTimed = IsPerfLogging();
    if (pData->GetShowBenchmark()) {
        LARGE_INTEGER start {};
        if (bTimed)
            QueryPerformanceCounter(&start);
        const CPtrArray& keys = m_arrBenchKeys[GetBenchmarkSel()];
        for (INT_PTR i = 0; i < keys.GetSize(); ++i) {
            auto* pBench = static_cast<CStockKey*>(keys[i]);
            if (pBench == NULL || GetQuoteField(pBench, MU_FIELD_DATE) != GetQuoteField(pKey, MU_FIELD_DATE)
                || GetTickCurrentIndex(pBench, nSeries) <= 0)
                continue;
            if (m_bTickStep)
                DoDrawTickBenchmark(pDC, rcPrice, pBench, static_cast<int>(i));
            else
                DoDrawMinBenchmark(pDC, rcPrice, pBench, static_cast<int>(i));
        }
        const int nMs = bTimed ? ElapsedMs(start) : 0;
        if (nMs > kSlowMs)
            s_log(MULOG_LEVEL_TRACE).Write("[%s]TickChart DrawBenchMark over elapse([%d]millisecs!)",
                strID.GetString(), nMs);
    }
    // Drawing order is stacking order: benchmarks first, then the average and odd-lot lines, and
    // the price line last so that it lies on top.
    DrawAverage(pDC, map);
    if (pData->GetOddPrice() && !m_bTickStep && HasOddTradeTime(pKey))
        DoDrawOddPriceData(pDC, map, GetTickCurrentIndex(pKey, MU_TICKLIST_ODDPRICE));
    if (m_bTickStep) {
        DoDrawTickPrice(pDC, pKey, map.rcUpper, map.rcLower, map.nHigh, map.nLow, map.nBase, nCount, map.bSingle);
        return 0;
    }
    LARGE_INTEGER start {};
    if (bTimed)
        QueryPerformanceCounter(&start);
    if (bBuckets)
        DoDrawSecs(pDC, pKey, map.rcUpper, map.rcLower, map.nHigh, map.nLow, map.nBase, nCount, map.bSingle);
    else
        DoDrawMin(pDC, pKey, map.rcUpper, map.rcLower, map.nHigh, map.nLow, map.nBase, nCount, map.bSingle);
    const int nMs = bTimed ? ElapsedMs(start) : 0;
    if (nMs > kSlowMs)
        s_log(MULOG_LEVEL_TRACE).Write("[%s]TickChart DrawMinPrice over elapse([%d]millisecs)!", strID.GetString(),
            nMs);
    return 0;
}

void CTickChartWnd::DoDrawMin(CDC* pDC, CStockKey* pKey, CRect rcUpper, CRect rcLower, int nScaleHigh, int nScaleLow,
    int nBasePrice, int nCount, BOOL bSingleScale)
{
    DrawMinuteBuckets(pDC, pKey, m_nTickSeries, rcUpper, rcLower, nScaleHigh, nScaleLow, nBasePrice, nCount,
        bSingleScale, LineMinutes);
}

void CTickChartWnd::DrawMinuteBuckets(CDC* pDC, CStockKey* pKey, int nList, CRect rcUpper, CRect rcLower, int nHigh,
    int nLow, int nBase, int nCount, BOOL bSingle, int nLine)
{
    auto read = [this, pKey, nList, nLine](int i, CBucketPrices& b) {
        // A left-out bucket reads as one without a time.
        b.nTime = nLine == LineOddLot && IsTrialTick(i) ? 0 : GetTickField(pKey, nList, i, MU_FIELD_TIME);
        b.nOpen = GetTickField(pKey, nList, i, 511);
        b.nHigh = GetTickField(pKey, nList, i, 512);
        b.nLow = GetTickField(pKey, nList, i, 513);
        b.nClose = GetTickField(pKey, nList, i, 514);
    };
    // DrawLinePass uses the mode data, the colour set and the first session start without testing
    // them, so they are checked here.
    if (pDC == NULL || pKey == NULL || nCount <= 0 || GetColorSet() == NULL || GetModeData() == NULL
        || GetSessionCount() == 0)
        return;
    DrawLinePass(pDC, pKey, rcUpper, rcLower, nHigh, nLow, nBase, nCount, bSingle, nLine, read);
}

void CTickChartWnd::DrawDealBuckets(CDC* pDC, CStockKey* pKey, int nList, CRect rcUpper, CRect rcLower, int nHigh,
    int nLow, int nBase, int nCount, BOOL bSingle)
{
    auto read = [this, pKey, nList](int i, CBucketPrices& b) {
        b.nTime = GetTickField(pKey, nList, i, MU_FIELD_TIME);
        b.nOpen = b.nHigh = b.nLow = b.nClose = GetTickField(pKey, nList, i, MU_FIELD_LAST);
    };
    if (pDC == NULL || pKey == NULL || nCount <= 0 || GetColorSet() == NULL || GetModeData() == NULL
        || GetSessionCount() == 0)
        return;
    DrawLinePass(pDC, pKey, rcUpper, rcLower, nHigh, nLow, nBase, nCount, bSingle, LineMinutes, read);
}

void CTickChartWnd::DoDrawSecs(CDC* pDC, CStockKey* pKey, CRect rcUpper, CRect rcLower, int nScaleHigh,
    int nScaleLow, int nBasePrice, int nCount, BOOL bSingleScale)
{
    auto read = [this](int i, CBucketPrices& b) {
        const DRAWSECS_POINT& p = m_arrDrawSecs[static_cast<size_t>(i)];
        b = {p.nTime, p.nOpen, p.nHigh, p.nLow, p.nClose};
    };
    // read indexes the vector without a bounds check, so the count must not exceed its size.
    nCount = std::min(nCount, static_cast<int>(m_arrDrawSecs.size()));
    if (pDC == NULL || pKey == NULL || nCount <= 0 || GetColorSet() == NULL || GetModeData() == NULL
        || GetSessionCount() == 0)
        return;
    DrawLinePass(pDC, pKey, rcUpper, rcLower, nScaleHigh, nScaleLow, nBasePrice, nCount, bSingleScale, LineSecs, read);
}

// Draws one line in three stages: a flat lead-in at the base price, a resume point from
// CalcResumeStart, and a loop that strokes the previous bucket when a new one is accepted. The
// loop runs one bucket late because the last bucket gets a different ending. read must supply a
// bucket for an index from 0 to nCount - 1, with time 0 marking one to leave out.
template <class TRead>
void CTickChartWnd::DrawLinePass(CDC* pDC, CStockKey* pKey, CRect rcUpper, CRect rcLower, int nHigh, int nLow,
    int nBase, int nCount, BOOL bSingle, int nLine, TRead read)
{
    CTickModeData* pData = GetModeData();
    const int nKind = pData->GetChart();
    const int lw = pData->GetLineWidth();
    const BOOL bBuckets = nLine == LineSecs;
    const BOOL bOdd = nLine == LineOddLot;
    CPen pens[3];
    // The odd-lot line has one colour whatever the line colours say.
    if (bOdd ? !pens[PenFlat].CreatePen(PS_SOLID | PS_ENDCAP_FLAT, lw, GetColorSet()->GetColor(kColorOddLine))
             : !CreateLinePens(pens, bBuckets ? PS_SOLID | PS_ENDCAP_FLAT : PS_SOLID))
        return;
    auto pen = [&](int n) { return pens[n].GetSafeHandle() != NULL ? &pens[n] : &pens[PenFlat]; };
    // GDI cannot delete a pen that is still selected, so each return from here on first puts the
    // old one back, before the CPen array is destroyed.
    CPen* pOld = pDC->SelectObject(pen(PenFlat));
    const int t = pKey->GetSymbolType();
    const int s = pKey->GetSubType();
    auto yOf = [&](int nPrice) { return PriceToY(nPrice, rcUpper, rcLower, nBase, nHigh, nLow, bSingle); };
    // Captures rcUpper by reference, so after the lead-in has moved the left edge the same times
    // map onto the narrower plot.
    auto xOf = [&](int nTime) {
        return TimeToX(rcUpper.left, rcUpper.top, rcUpper.right, rcUpper.bottom, nTime, FALSE);
    };
    auto qualifies = [&](const CBucketPrices& b) {
        return b.nTime != 0 && b.nTime != MU_NOVALUE && IsValidPointPrice(t, s, b.nClose)
            && InSession(m_arrTradeStart, m_arrTradeEnd, b.nTime);
    };

    // The lead-in: flat at the base price from the first session's start to the first trade.
    int x0 = xOf(static_cast<int>(m_arrTradeStart[0]));
    const int yBase = yOf(nBase);
    pDC->MoveTo(x0, yBase);
    if (nKind != 3) {
        pDC->LineTo(x0 + kLeadIn, yBase);
        rcUpper.left += kLeadIn;
        rcLower.left += kLeadIn;
        x0 += kLeadIn;
    }
    CBucketPrices b {};
    int nFirstQualifying = -1;
    for (int i = 0; i < nCount && nFirstQualifying < 0; ++i) {
        read(i, b);
        if (qualifies(b))
            nFirstQualifying = i;
    }
    // When no bucket qualifies, the flat line runs to the last bucket's time and the pass ends
    // there.
    if (nFirstQualifying < 0)
        read(nCount - 1, b);
    const int xLeadEnd = xOf(bOdd ? b.nTime - b.nTime % 60 : b.nTime);
    pDC->LineTo(xLeadEnd, yBase);
    if (nFirstQualifying < 0) {
        pDC->SelectObject(pOld);
        return;
    }

    RedrawAnchor& anchor = m_redrawAnchors.m_series[bOdd ? RedrawAnchors::OddPrice
            : bBuckets                                        ? RedrawAnchors::SecsPrice
                                                              : RedrawAnchors::MinPrice];
    auto bucketX = [&](int j, int* pX) {
        CBucketPrices c {};
        read(j, c);
        if (!IsValidDaySeconds(c.nTime))
            return FALSE;
        *pX = xOf(c.nTime);
        return TRUE;
    };
    const int nStart = CalcResumeStart(pDC, anchor, rcUpper, nCount, bucketX, lw, bOdd, bOdd);
    if (nStart < 0) {
        pDC->SelectObject(pOld);
        return;
    }
    CRect clip;
    ::GetClipBox(pDC->GetSafeHdc(), &clip);
    const BOOL bTimed = IsPerfLogging();
    LARGE_INTEGER start {};
    if (bTimed)
        QueryPerformanceCounter(&start);

    // cur is the bucket waiting to be stroked, at first the end of the lead-in. On a partial pass
    // a line from there to the resumed bucket is drawn too, but with that bucket left of the clip
    // box it does not show.
    CBucketY cur {xLeadEnd, yBase, yBase, yBase, yBase};
    int qyHigh = yBase;
    int qyLow = yBase;
    int nPrevClose = nBase;
    int nPrevPrevClose = nBase;
    BOOL bStroked = FALSE;
    BOOL bInSession = FALSE;
    const BOOL bBarKinds = bBuckets || nKind == 6 || nKind == 5;
    for (int i = nStart; i < nCount; ++i) {
        read(i, b);
        if (b.nTime == 0 || b.nTime == MU_NOVALUE)
            continue;
        // Once one bucket has fallen inside a session the flag stays set, so later buckets between
        // sessions are drawn too.
        if (!bInSession)
            bInSession = InSession(m_arrTradeStart, m_arrTradeEnd, b.nTime);
        if (!bInSession || !IsValidPointPrice(t, s, b.nClose))
            continue;
        const int x = xOf(b.nTime);
        const int yC = yOf(b.nClose);
        if (x <= 0 || yC <= 0)
            continue;
        // The open is repaired before the high and low because both may be derived from it: a
        // close of 100 with an open of 98 and no high or low gives 100 and 98.
        if (!IsValidPointPrice(t, s, b.nOpen))
            b.nOpen = b.nClose;
        if (!IsValidPointPrice(t, s, b.nHigh))
            b.nHigh = std::max(b.nClose, b.nOpen);
        if (!IsValidPointPrice(t, s, b.nLow))
            b.nLow = std::min(b.nClose, b.nOpen);
        if (x < cur.x)
            continue;
        // The extremes are widened but not reset here, so those found before the resume point
        // survive a partial pass.
        if (!bOdd && b.nHigh > m_nDayHigh) {
            m_nDayHigh = b.nHigh;
            m_nHighTime = b.nTime;
        }
        if (!bOdd && b.nLow < m_nDayLow) {
            m_nDayLow = b.nLow;
            m_nLowTime = b.nTime;
        }
        // This colours cur, whose close is nPrevClose, by the close before it.
        pDC->SelectObject(pen(PenFor(nPrevPrevClose, nPrevClose)));
        // Kind 4 joins closes only; second buckets and kinds 5 and 6 stroke full bars; the rest
        // step along the extremes, with a bar for the first stroke of an odd-lot line or a full
        // pass.
        if (nKind == 4 && !bBuckets)
            pDC->LineTo(cur.x, cur.yClose);
        else if (bBarKinds || (!bStroked && (bOdd || (nStart == 0 && i == nFirstQualifying))))
            DrawBarStroke(pDC, cur);
        else
            DrawRangeStep(pDC, cur, qyHigh, qyLow);
        bStroked = TRUE;
        nPrevPrevClose = nPrevClose;
        qyHigh = nKind == 4 ? cur.yClose : cur.yHigh;
        qyLow = nKind == 4 ? cur.yClose : cur.yLow;
        cur = {x, yOf(b.nOpen), yOf(b.nHigh), yOf(b.nLow), yC};
        nPrevClose = b.nClose;
    }
    // The newest bucket is still waiting when the loop ends. Outside kind 4, a price line that has
    // already stroked something ends in a bar with a short tick at its close.
    pDC->SelectObject(pen(PenFor(nPrevPrevClose, nPrevClose)));
    if (nKind == 4 && !bBuckets)
        pDC->LineTo(cur.x, cur.yClose);
    else if (bOdd && bStroked && !bBarKinds)
        DrawRangeStep(pDC, cur, qyHigh, qyLow);
    else if (!bOdd && ((bBarKinds && !bBuckets) || bStroked))
        DrawBarStrokeWithTick(pDC, cur, lw, rcUpper);
    else
        DrawBarStroke(pDC, cur);
    pDC->SelectObject(pOld);

    if (bTimed) {
        const int nMs = ElapsedMs(start);
        // A full pass is logged whatever its time, a partial one only above the limit.
        if (nMs > kSlowMs || nStart == 0) {
            CString strID;
            pKey->GetID(strID, 0);
            s_log(MULOG_LEVEL_TRACE).Write(bOdd
                    ? "[%s]TickChart DoDrawOddPriceData Clip(%d, %d), Start:%d, End:%d over elapse([%d]millisecs)!"
                    : bBuckets
                    ? "[%s]TickChart DrawSecsPrice Clip(%d, %d), Start:%d, End:%d over elapse([%d]millisecs)!"
                    : "[%s]TickChart DrawMinPrice Clip(%d, %d), Start:%d, End:%d over elapse([%d]millisecs)!",
                strID.GetString(), static_cast<int>(clip.left), static_cast<int>(clip.right), nStart, nCount, nMs);
        }
    }
}

void CTickChartWnd::DoDrawTickPrice(CDC* pDC, CStockKey* pKey, CRect rcUpper, CRect rcLower, int nScaleHigh,
    int nScaleLow, int nBasePrice, int nCount, BOOL bSingleScale)
{
    CPen pens[3];
    if (pDC == NULL || pKey == NULL || !CreateLinePens(pens, PS_SOLID) || m_nFirstShown >= nCount)
        return;
    auto pen = [&](int n) { return pens[n].GetSafeHandle() != NULL ? &pens[n] : &pens[PenFlat]; };
    CPen* pOld = pDC->SelectObject(pen(PenFlat));
    int px = 0;
    int py = 0;
    int nPrevPrice = nBasePrice;
    for (int i = std::max(m_nFirstShown, 0); i < nCount; ++i) {
        if (IsTrialTick(i))
            continue;
        const int nPrice = GetTickField(pKey, m_nPointSeries, i, MU_FIELD_LAST);
        if (nPrice == 0 || nPrice == MU_NOVALUE)
            continue;
        const int x = TickIndexToX(rcUpper.left, rcUpper.top, rcUpper.right, rcUpper.bottom, i);
        const int y = PriceToY(nPrice, rcUpper, rcLower, nBasePrice, nScaleHigh, nScaleLow, bSingleScale);
        // Zero in px or py means there is no previous point, so the first trade only moves the
        // pen. A mapped coordinate of 0 breaks the line in the same way.
        if (px == 0 || py == 0 || x == 0 || y == 0) {
            pDC->MoveTo(x, y);
        } else if (x >= 0 && y >= 0) {
            if (x < px)
                continue;
            pDC->SelectObject(pen(PenFor(nPrevPrice, nPrice)));
            pDC->LineTo(x, y);
        }
        px = x;
        py = y;
        nPrevPrice = nPrice;
    }
    pDC->SelectObject(pOld);
}
