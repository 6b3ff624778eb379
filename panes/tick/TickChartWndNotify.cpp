/*
 * Takes in data records, updates what they change in the chart and works out the area to repaint.
 * OnZNDataNotify passes a record to the indicator, the main line and the compare lines in turn and
 * joins their rectangles. Handlers that reload the sessions copy the old bounds first and compare
 * afterwards, because moved bounds mean the buckets must be built again. Redraw anchors let a line
 * resume where its data changed and are reset when the whole line has to be drawn. Within a frame,
 * trade work is put off and ReleaseHeldArea does it once.
 */
#include "panes/tick/TickChartWnd.h"

#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickStatSeries.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

namespace {

const int kAvgSeries = 55;
const int kOddSeries = 60;
const int kOddDifSeries = 62;
const int kIndexSymbol = 2;

CRect Union(const CRect& a, const CRect& b)
{
    CRect rc;
    // UnionRect ignores an empty rectangle, so handlers with nothing to repaint can simply return
    // an empty one.
    rc.UnionRect(&a, &b);
    return rc;
}

const ZNSymbolNotify* Record(const void* pData)
{
    return static_cast<const ZNSymbolNotify*>(pData);
}

// A record names a series: kinds 4 and 5 list them (none listed: all of
// them), kind 6 names the one rebuilt.
template <class TTest>
BOOL NamesSeries(int nKind, const void* pData, TTest isOurs)
{
    const ZNSymbolNotify* pRecord = Record(pData);
    if (nKind == 6)
        return isOurs(pRecord->m_rebuilt.m_nList);
    // The count comes with the record, so it is checked before it bounds the loop below.
    if (!ZNIsListCountValid(*pRecord))
        return FALSE;
    if (pRecord->m_lists.m_nCount == 0)
        return TRUE;
    for (int i = 0; i < pRecord->m_lists.m_nCount; ++i) {
        if (isOurs(pRecord->m_lists.m_nLists[i]))
            return TRUE;
    }
    return FALSE;
}

} // namespace

BOOL CTickChartWnd::NamesKey(CStockKey* pKey, const void* pData, int nReadFlag)
{
    if (pKey == NULL || pData == NULL)
        return FALSE;
    // The extra zero byte ends the string even when the code fills its whole field.
    char szCode[sizeof(ZNSymbolNotify::m_szCode) + 1] = {};
    memcpy(szCode, Record(pData)->m_szCode, sizeof(ZNSymbolNotify::m_szCode));
    CString strID;
    CString strReadID;
    pKey->GetID(strID, 0);
    pKey->GetReadID(strReadID, nReadFlag);
    // Symbol ids are ASCII: a case-blind byte comparison is the multibyte one.
    return (!strID.IsEmpty() && strcasecmp(szCode, strID) == 0)
        || (!strReadID.IsEmpty() && strcasecmp(szCode, strReadID) == 0);
}

// The order matters little for the rectangles but not for the state: the main handler refreshes
// mode and sessions before the compare lines are measured against them. rcVol is not joined here
// because rcMain already contains it.
void CTickChartWnd::OnZNDataNotify(int nKind, void* pData, BOOL bRelevant)
{
    if (!IsVisibleSubchart())
        return;
    LoadTrialTicks(0);
    CRect rcInd;
    OnIndicatorNotify(nKind, pData, &rcInd, bRelevant);
    CRect rcMain;
    CRect rcVol;
    OnMainDataNotify(nKind, pData, &rcMain, &rcVol, bRelevant);
    CRect rcBench;
    const CPtrArray& keys = m_arrBenchKeys[GetBenchmarkSel()];
    for (INT_PTR i = 0; i < keys.GetSize(); ++i) {
        auto* pBench = static_cast<CStockKey*>(keys[i]);
        if (pBench == NULL)
            continue;
        // Relevance is judged by the compare key itself; bRelevant speaks for the main one.
        const BOOL r = pBench->OnZNSDataNotify(nKind, pData) != 0;
        CRect rc;
        // This can delete pBench and put a new key, or NULL, in its slot, so the pointer must not
        // be used after the call. The list keeps its length, which is why the loop may go on.
        OnBenchDataNotify(pBench, nKind, pData, &rc, r);
        rcBench = Union(rcBench, rc);
    }
    CRect rcArea = Union(Union(rcInd, rcMain), rcBench);
    if (CTickModeData* pMode = GetModeData())
        rcArea.top = std::max(0, static_cast<int>(rcArea.top) - pMode->GetLineWidth() / 2);
    if (rcArea.IsRectEmpty())
        return;
    if (IsRedrawDeferred()) {
        // The data is already up to date by now; just the painting waits, and the dirty mark
        // stands in for the rectangle.
        SetOwnerPaneDirty(TRUE);
        return;
    }
    CRect rcClient;
    GetClientRect(&rcClient);
    // An area as wide as the window has the lines drawn from their beginning, so no stroke may
    // resume at an anchor.
    if (!IsTickByTick() && rcArea.Width() >= rcClient.Width())
        m_redrawAnchors.Reset();
    InvalidateOrDefer(&rcArea);
}

// Does once, at the end of a frame, what OnMainDataNotify skipped for its trades: average, trade
// times, scales and state. The base class is called in either case, after this chart's own area
// has been handed over.
void CTickChartWnd::ReleaseHeldArea()
{
    CStockKey* pKey = GetStockKey();
    if (TakeFrameWork() && pKey != NULL && IsVisibleSubchart()) {
        // The points from the last one worked out, which each trade of the frame would have redone.
        const int n = GetTickCurrentIndex(pKey, m_bTickStep ? m_nPointSeries : m_nTickSeries);
        const int nTicks = GetTickCurrentIndex(pKey, m_nTickSeries);
        if (n > 0 && nTicks >= 0 && !IsTickByTick() && !HasAvgTickData())
            CalcAvgPoints(pKey, m_nTickSeries, std::max(0, std::min(n, static_cast<int>(m_vecAvgPoints.size())) - 1), nTicks);
        CRect rcSecs;
        CRect rcPrice;
        CRect rcVol;
        BOOL bChanged = FALSE;
        OnTradeTimeNotify(pKey, &rcSecs, &rcPrice, &rcVol, &bChanged);
        CRect rcState;
        CheckTradeStateChange(pKey, &rcState);
        CRect rcArea = Union(Union(rcSecs, rcPrice), Union(rcVol, rcState));
        if (CTickModeData* pMode = GetModeData())
            rcArea.top = std::max(0, static_cast<int>(rcArea.top) - pMode->GetLineWidth() / 2);
        CRect rcClient;
        GetClientRect(&rcClient);
        if (!rcArea.IsRectEmpty()) {
            if (!IsTickByTick() && rcArea.Width() >= rcClient.Width())
                m_redrawAnchors.Reset();
            InvalidateOrDefer(&rcArea);
        }
    }
    CTickChildWnd::ReleaseHeldArea();
}

BOOL CTickChartWnd::OnMainDataNotify(int nKind, void* pData, CRect* prcRepaint, CRect* prcVolume, BOOL bRelevant)
{
    prcRepaint->SetRectEmpty();
    prcVolume->SetRectEmpty();
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return FALSE;
    const BOOL bMine = IsNotifyForMe(pKey, nKind, pData);
    CRect rcSecs;
    CRect rcPrice;
    CRect rcVol;
    CRect rcAll;
    // The chart works out its own average only by minute, and only when there is no average series
    // to read instead.
    auto averageHolds = [&]() {
        return GetTickCurrentIndex(pKey, m_nTickSeries) >= 0 && !IsTickByTick() && !HasAvgTickData();
    };
    // Shared end of the trade cases. The scroll follows after the new trades are taken in, and a
    // changed trade state widens the price area.
    auto tradeTime = [&]() {
        BOOL bChanged = FALSE;
        OnTradeTimeNotify(pKey, &rcSecs, &rcPrice, &rcVol, &bChanged);
        FollowLastTick();
        CRect rcState;
        CheckTradeStateChange(pKey, &rcState);
        rcPrice = Union(rcPrice, rcState);
    };
    const int nSeries = m_bTickStep ? m_nPointSeries : m_nTickSeries;
    switch (nKind) {
    case 1:
    case 2:
        // Kinds 1 and 2 go by the caller's word, while the other kinds check the symbol named in
        // the record.
        if (bRelevant) {
            ResetDrawExtents();
            ResetLastValues();
            m_redrawAnchors.Reset();
            OnTickReload(pKey, &rcPrice);
        }
        break;
    case 3:
        if (pData != NULL && NamesKey(pKey, pData, 0)) {
            InitChartDrawSecs();
            m_redrawAnchors.Reset();
            OnQuoteReload(pKey, &rcPrice);
            FollowLastTick();
            const int n = GetTickCurrentIndex(pKey, m_nTickSeries);
            // The whole average is redone from entry 0 because the reload has thrown the chart
            // state away.
            if (GetModeData() != NULL && n >= 0 && averageHolds())
                CalcAvgPoints(pKey, m_nTickSeries, 0, n);
            ResetLastValues();
        }
        break;
    case 4:
    case 5: {
        // Kind 4 needs just the symbol to match; kind 5 must also name a series this chart uses.
        if (pData == NULL || !ZNIsListCountValid(*Record(pData)) || (nKind == 4 ? !NamesKey(pKey, pData, 0) : !bMine))
            break;
        const int n = GetTickCurrentIndex(pKey, nSeries);
        if (n > 0 && nKind == 5 && pKey->GetSymbolType() == kIndexSymbol) {
            const int t = GetTickField(pKey, nSeries, n - 1, MU_FIELD_TIME);
            // The close of the first session, in seconds: 9301600 leaves 1600, which is 16 * 3600
            // = 57600. An index entry at or after it repaints the whole window.
            const int nEnd = pKey->GetTradeTime(0) % 10000;
            if (t != MU_NOVALUE && t > 0 && t <= 86400 && t >= (nEnd / 100 * 3600 + nEnd % 100 * 60))
                GetClientRect(&rcAll);
        }
        // Within a frame the average, trade times and scales are worked out once, at its end.
        if (pKey->GetSymbolType() != kIndexSymbol && DefersToFrame())
            break;
        if (n > 0 && pKey->GetSymbolType() != kIndexSymbol && averageHolds())
            CalcAvgPoints(pKey, m_nTickSeries, n - 1, GetTickCurrentIndex(pKey, m_nTickSeries));
        tradeTime();
        break;
    }
    case 6:
        if (pData != NULL && bMine) {
            // A rebuilt series may differ anywhere, so the average starts again at 0.
            if (averageHolds())
                CalcAvgPoints(pKey, m_nTickSeries, 0, GetTickCurrentIndex(pKey, m_nTickSeries));
            m_redrawAnchors.Reset();
            OnSessionChange(pKey, &rcPrice);
            FollowLastTick();
        }
        break;
    default:
        break;
    }
    *prcVolume = rcVol;
    *prcRepaint = Union(Union(rcSecs, rcPrice), Union(rcVol, rcAll));
    return TRUE;
}

BOOL CTickChartWnd::IsNotifyForMe(CStockKey* pKey, int nKind, void* pData)
{
    if (pData == NULL || (nKind != 4 && nKind != 5 && nKind != 6) || !NamesKey(pKey, pData, 0))
        return FALSE;
    // A record may carry this symbol and still concern series the chart does not draw. The average
    // and odd-lot series are included because their lines lie in the same plot.
    return NamesSeries(nKind, pData, [this](int nList) {
        return nList == m_nPointSeries || nList == m_nTickSeries || nList == kAvgSeries || nList == kOddSeries
            || nList == kOddDifSeries;
    });
}

BOOL CTickChartWnd::IsNotifyForKey(CStockKey* pKey, int nKind, void* pData)
{
    if (pData == NULL || (nKind != 4 && nKind != 5 && nKind != 6))
        return FALSE;
    // The chain of related keys is followed as well, since a record for a related symbol can
    // concern the indicator.
    for (CStockKey* p = pKey; p != NULL; p = p->GetRelatedStockKey()) {
        if (NamesKey(p, pData, 0))
            return TRUE;
    }
    return FALSE;
}

BOOL CTickChartWnd::IsNotifyForBench(CStockKey* pKey, int nKind, void* pData)
{
    // The read id is asked for with flag 1 here, where the main key uses 0.
    if (pData == NULL || (nKind != 4 && nKind != 5 && nKind != 6) || !IsBenchmarkShown() || !NamesKey(pKey, pData, 1))
        return FALSE;
    return NamesSeries(
        nKind, pData, [this](int nList) { return nList == m_nPointSeries || nList == m_nTickSeries; });
}

// Brings sessions, buckets, scroll and scales up to date after new trades. The three rectangles
// start out empty and grow only where something moved; pbChanged tells whether the price scale
// did.
BOOL CTickChartWnd::OnTradeTimeNotify(CStockKey* pKey, CRect* prcSecs, CRect* prcPrice, CRect* prcVol,
    BOOL* pbChanged)
{
    *pbChanged = FALSE;
    prcSecs->SetRectEmpty();
    prcPrice->SetRectEmpty();
    prcVol->SetRectEmpty();
    CUIntArray starts;
    CUIntArray ends;
    // UpdateChartMode refills these arrays, so the old bounds have to be copied before it runs.
    starts.Copy(m_arrTradeStart);
    ends.Copy(m_arrTradeEnd);
    UpdateChartMode();
    const BOOL bBuckets = IsDrawSecs();
    BOOL bAll = FALSE;
    const int n = GetTickCurrentIndex(pKey, m_nPointSeries);
    if (!IsTradeSessionChanged(starts, ends)) {
        if (bBuckets && n > 0) {
            // With unchanged sessions the finished buckets stay valid and the work resumes where
            // the last one ended. With that end at 500 and 503 trades, only the range from 500 to
            // 503 is read.
            const int nFrom = m_nDrawSecsCount > 0 ? m_arrDrawSecs[static_cast<size_t>(m_nDrawSecsCount - 1)].nEnd : 0;
            CalcDrawSecs(nFrom, n);
        }
    } else {
        // Other bounds put the buckets elsewhere, so they are dropped, built again from trade 0,
        // and the window is repainted.
        InitChartDrawSecs();
        if (bBuckets && n > 0)
            CalcDrawSecs(0, n);
        bAll = TRUE;
    }
    if (IsTickByTick()) {
        int bMoved = FALSE;
        ScrollAndLoadSecsTimes(pKey, &bMoved);
        // After a scroll each trade sits at another x, so a partial repaint would leave old
        // strokes standing.
        if (bMoved)
            GetClientRect(prcSecs);
    }
    // Must come before the volume labels, because mode 2 is told whether the price scale changed.
    CalcPriceValue(prcPrice, pbChanged);
    if (m_nVolumeMode == 1)
        CalcVolSepLabel(prcVol);
    else if (m_nVolumeMode == 2)
        CalcVolOverLabel(*pbChanged, prcVol);
    if (bAll) {
        m_redrawAnchors.Reset();
        GetClientRect(prcPrice);
        if (IsTickByTick())
            GetClientRect(prcSecs);
    } else if (m_nUpdateStart >= 0 && !*pbChanged) {
        // The strip's strokes start four valid buckets back: there the line resumes.
        AnchorAtUpdateStart();
    }
    return TRUE;
}

BOOL CTickChartWnd::RescaleForKey(CStockKey* pKey, CRect* prc)
{
    // The time axis is loaded before the scales, which are measured over what it shows.
    if (IsTickByTick())
        ScrollAndLoadSecsTimes(pKey, NULL);
    else
        LoadTradeSessions(pKey, GetModeData());
    return ScaleWholeChart(prc);
}

BOOL CTickChartWnd::ScaleWholeChart(CRect* prc)
{
    // The range comes first because the labels, and the width they take, are made from it.
    CalcPriceRange(NULL);
    CalcPriceLabelsAndWidth(NULL);
    if (HasVolume())
        CalcMaxVolume(NULL);
    GetClientRect(prc);
    return TRUE;
}

BOOL CTickChartWnd::OnQuoteReload(CStockKey* pKey, CRect* prc)
{
    ResetChartState(TRUE);
    UpdateChartMode();
    return RescaleForKey(pKey, prc);
}

BOOL CTickChartWnd::OnTickReload(CStockKey* pKey, CRect* prc)
{
    ResetChartState(TRUE);
    // The state is emptied first, then the series are asked for again, and the average is computed
    // from what they hold before the chart is rebuilt and scaled.
    SubscribeExtraSeries(pKey, TRUE);
    const int n = GetTickCurrentIndex(pKey, m_nTickSeries);
    if (n >= 0 && !IsTickByTick() && !HasAvgTickData())
        CalcAvgPoints(pKey, m_nTickSeries, 0, n);
    RebuildForKey(pKey);
    return RescaleForKey(pKey, prc);
}

BOOL CTickChartWnd::CheckTradeStateChange(CStockKey* pKey, CRect* prc)
{
    prc->SetRectEmpty();
    if (pKey == NULL)
        return FALSE;
    const int nState = GetQuoteField(pKey, MU_FIELD_STATE);
    const int nFlag = GetQuoteField(pKey, MU_FIELD_FLAG);
    // An unchanged state leaves the rectangle empty and still counts as success.
    if (nState == m_nLastState && nFlag == m_nLastStateFlag)
        return TRUE;
    // Stored before the layout is tried, so a failed layout does not make the next record report
    // the same change again.
    m_nLastState = nState;
    m_nLastStateFlag = nFlag;
    CRect rcClient;
    GetClientRect(&rcClient);
    CRect r[9];
    if (!CalcLayout(NULL, rcClient.left, rcClient.top, rcClient.right, rcClient.bottom, &r[0], &r[1], &r[2], &r[3],
            &r[4], &r[5], &r[6], &r[7], &r[8]))
        return FALSE;
    *prc = r[0];
    return TRUE;
}

BOOL CTickChartWnd::OnSessionChange(CStockKey* pKey, CRect* prc)
{
    // Range and volume maximum are dropped before the new sessions are read, so values from the
    // old session cannot hold the scales open.
    ResetPriceRange();
    ResetVolumeMax();
    CUIntArray starts;
    CUIntArray ends;
    starts.Copy(m_arrTradeStart);
    ends.Copy(m_arrTradeEnd);
    UpdateChartMode();
    if (IsTradeSessionChanged(starts, ends))
        InitChartDrawSecs();
    if (IsDrawSecs())
        CalcDrawSecs(0, GetTickCurrentIndex(pKey, m_nPointSeries));
    if (IsTickByTick()) {
        // The trades shown follow the width the labels leave the plot.
        CalcPriceRange(NULL);
        CalcPriceLabelsAndWidth(NULL);
        // Scrolling can change which trades are shown, so ScaleWholeChart below measures the range
        // a second time, for the trades now in view.
        ScrollAndLoadSecsTimes(pKey, NULL);
    }
    return ScaleWholeChart(prc);
}

BOOL CTickChartWnd::OnIndicatorNotify(int nKind, void* pData, CRect* prc, BOOL bRelevant)
{
    prc->SetRectEmpty();
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || !m_bShowIndicator)
        return FALSE;
    // Kinds 1 and 2 repaint the window without checking the symbol. Kind 4 trusts the caller's
    // word, kind 5 must name one of the indicator's series, and kind 6 leaves the rectangle empty.
    if (nKind == 1 || nKind == 2 || (nKind == 3 && NamesKey(pKey, pData, 0)))
        GetClientRect(prc);
    else if (pData != NULL && ((nKind == 4 && bRelevant) || (nKind == 5 && IsNotifyForIndicator(pKey, nKind, pData))))
        CalcIndLabel(pKey, prc, nKind, pData);
    return TRUE;
}

BOOL CTickChartWnd::IsNotifyForIndicator(CStockKey* pKey, int nKind, void* pData)
{
    int nInd = 0;
    if (m_pIndicator != NULL)
        m_pIndicator->GetKind(&nInd);
    // Without an indicator object the kind stays 0 and is refused here. The range is the one
    // SubscribeIndicator accepts.
    if (!m_bShowIndicator || nInd < 1 || nInd > 78 || !IsNotifyForKey(pKey, nKind, pData))
        return FALSE;
    // The same map is used for subscribing, so a kind is refreshed by the series that were asked
    // for on its behalf. The two would drift apart if one had its own list.
    const std::vector<int> ids = GetIndicatorTickIDs(pKey, nInd);
    return NamesSeries(nKind, pData,
        [&ids](int nList) { return std::find(ids.begin(), ids.end(), nList) != ids.end(); });
}

// Returns TRUE for records it ignores; FALSE means there was no key. In the cases where kinds 1
// and 2 are acted on, pBench may already be deleted, and nothing after the replacement may use it.
BOOL CTickChartWnd::OnBenchDataNotify(CStockKey* pBench, int nKind, void* pData, CRect* prc, BOOL bRelevant)
{
    prc->SetRectEmpty();
    if (pBench == NULL)
        return FALSE;
    if (!IsBenchmarkShown() || nKind < 1 || nKind > 6)
        return TRUE;
    const BOOL bBench = IsNotifyForBench(pBench, nKind, pData);
    // Kinds 1 to 4 rely on the compare key's own answer, passed as bRelevant. Kinds 5 and 6 must
    // name this key and one of the two series its line is drawn from.
    const BOOL bAct = nKind <= 3 ? bRelevant : nKind == 4 ? pData != NULL && bRelevant : bBench;
    if (!bAct)
        return TRUE;
    if (nKind == 1 || nKind == 2) {
        m_redrawAnchors.Reset();
        if (!ReplaceBenchKey(pBench))
            return TRUE;
    } else if (nKind == 3) {
        m_redrawAnchors.Reset();
        pBench->UpdateQuote();
    }
    CUIntArray starts;
    CUIntArray ends;
    starts.Copy(m_arrTradeStart);
    ends.Copy(m_arrTradeEnd);
    // New compare trades can widen the main sessions in LoadTradeSessions, so the sessions are
    // read again even though the main symbol has no news.
    if (nKind >= 4)
        UpdateChartMode();
    if (nKind == 6)
        m_redrawAnchors.Reset();
    BOOL bChanged = FALSE;
    if (nKind == 4 || nKind == 5) {
        // A trade record needs only the label and its surroundings. For the other kinds the whole
        // line may have moved, so the range is built from nothing and the window repainted.
        CalcBenchLabel(pBench, prc, &bChanged);
    } else {
        int bRangeChanged = FALSE;
        ResetPriceRange();
        CalcPriceRange(&bRangeChanged);
        CalcPriceLabelsAndWidth(NULL);
        GetClientRect(prc);
        bChanged = bRangeChanged;
    }
    // In mode 2 a new price range also calls for a new volume maximum, and the partial rectangle
    // grows to the whole window.
    if (bChanged && m_nVolumeMode == 2) {
        CalcMaxVolume(NULL);
        GetClientRect(prc);
    }
    if (nKind >= 4 && IsTradeSessionChanged(starts, ends)) {
        InitChartDrawSecs();
        CStockKey* pKey = GetStockKey();
        if (IsDrawSecs() && pKey != NULL && GetTickCurrentIndex(pKey, m_nPointSeries) > 0)
            CalcDrawSecs(0, GetTickCurrentIndex(pKey, m_nPointSeries));
    }
    return TRUE;
}

// Sets where the next paint may pick up the lines instead of drawing them from the start.
// m_nUpdateStart counts buckets if the chart draws them and minute entries otherwise, so the
// anchor goes to the matching series. In tick step no anchor is set.
void CTickChartWnd::AnchorAtUpdateStart()
{
    CStockKey* pKey = GetStockKey();
    CRect plot;
    if (pKey == NULL || m_bTickStep || m_nUpdateStart < 0 || !GetPlotRect(NULL, &plot))
        return;
    // The x positions must be measured in the indented plot, or the resumed stroke would not meet
    // the one already drawn.
    IndentPlotRects(&plot, NULL, NULL, NULL);
    const BOOL bBuckets = IsDrawSecs();
    // The index may lie past the buckets that exist now; reading the array there would be out of
    // range.
    if (bBuckets && m_nUpdateStart >= m_nDrawSecsCount)
        return;
    const int t = bBuckets ? m_arrDrawSecs[static_cast<size_t>(m_nUpdateStart)].nTime
                           : GetTickField(pKey, m_nTickSeries, m_nUpdateStart, MU_FIELD_TIME);
    RedrawAnchor& anchor = m_redrawAnchors.m_series[bBuckets ? RedrawAnchors::SecsPrice : RedrawAnchors::MinPrice];
    anchor.nFirst = m_nUpdateStart;
    anchor.nX = TimeToX(plot.left, plot.top, plot.right, plot.bottom, t, FALSE);
    // The server's average resumes at its entry of the same minute.
    int nMinute = t;
    int nAverage = -1;
    // The lookup gets nMinute by address, and the anchor is placed at the value it holds
    // afterwards. That is why it is set back to t before the odd-lot lookup.
    if (!bBuckets && FindAvgIndex(pKey, &nMinute, &nAverage)) {
        RedrawAnchor& average = m_redrawAnchors.m_series[RedrawAnchors::Average];
        average.nFirst = nAverage;
        average.nX = TimeToX(plot.left, plot.top, plot.right, plot.bottom, nMinute, FALSE);
    }
    // The odd-lot line resumes at its entry of the minute, where that entry's own time puts it.
    nMinute = t;
    int nOdd = -1;
    // With buckets, neither the average nor the odd-lot anchor is touched.
    if (!bBuckets && FindOddPriceIndex(pKey, &nMinute, &nOdd)) {
        RedrawAnchor& odd = m_redrawAnchors.m_series[RedrawAnchors::OddPrice];
        odd.nFirst = nOdd;
        odd.nX = TimeToX(plot.left, plot.top, plot.right, plot.bottom,
            GetTickField(pKey, MU_TICKLIST_ODDPRICE, nOdd, MU_FIELD_TIME), FALSE);
    }
}
