/*
 * Feeds the base tick chart from minute buckets in place of its own series. RecalcScales reads the
 * symbol's deals, filters and folds them into m_buckets, and then lets the base class scale; the
 * overridden getters answer from those buckets, so they are as fresh as the last rebuild. A filter
 * message runs the same path again and repaints.
 */
#include "panes/tick/TickChartChequeRateModuleWnd.h"

#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockConstants.h"
#include "panes/tick/MoneyMarketFilter.h"

#include <algorithm>
#include <climits>

namespace {
const int kDealID = MU_FIELD_DEALID;
const int kCategory = MU_FIELD_DEALID + 1;
const int kKind = MU_FIELD_DEALID + 2;
const int kTerm = MU_FIELD_DEALID + 3;
const int kStatus = MU_FIELD_DEALID + 4;
const int kMinuteOpen = 511;
const int kMinuteClose = 514;
const int kMinuteVolume = 515;
} // namespace

IMPLEMENT_DYNCREATE(CTickChartChequeRateModuleWnd, CTickChartModuleWnd)

BEGIN_MESSAGE_MAP(CTickChartChequeRateModuleWnd, CTickChartModuleWnd)
    ON_MESSAGE(WM_MM_FILTER_TEXT, OnFilterText)
END_MESSAGE_MAP()

std::vector<CChequeDeal> CTickChartChequeRateModuleWnd::ReadDeals(CStockKey* pKey)
{
    std::vector<CChequeDeal> deals;
    const int n = pKey != NULL ? pKey->GetTickCurrentIndex(MU_TICKLIST_TRADES) : 0;
    // A negative count must not reach the cast, where it would become a huge size.
    deals.reserve(static_cast<size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i) {
        auto field = [&](int nField) { return pKey->GetTickField(MU_TICKLIST_TRADES, i, nField); };
        // The braces fill CChequeDeal in member order. All its members are int, so reordering them
        // there would mix up values without a compile error.
        deals.push_back({field(MU_FIELD_TIME), field(MU_FIELD_LAST), field(MU_FIELD_TICKVOL), field(kDealID),
            field(kCategory), field(kKind), field(kTerm), field(kStatus)});
    }
    return deals;
}

// The filter stays the host's property; the pointer is used during one rebuild and not stored.
const CMoneyMarketFilter* CTickChartChequeRateModuleWnd::GetDealFilter()
{
    CWnd* pPane = GetOwnerPane();
    auto* pHost = pPane != NULL ? dynamic_cast<CMoneyMarketFilterHost*>(pPane->GetParent()) : NULL;
    return pHost != NULL ? &pHost->GetDealFilter() : NULL;
}

BOOL CTickChartChequeRateModuleWnd::BuildMinuteSeries(CStockKey* pKey)
{
    // Without an owner pane no record is taken.
    if (pKey == NULL || GetOwnerPane() == NULL) {
        m_buckets.Reset();
        return FALSE;
    }
    const std::vector<CChequeDeal> deals = ReadDeals(pKey);
    // Must come before the build, which looks up revisions and cancellations in these marks.
    m_buckets.UpdateEventMarks(deals);
    const CMoneyMarketFilter* pFilter = GetDealFilter();
    CTickChartChequeRateBuckets::CFilter filter;
    // Without a host the function stays empty, and deals of every category, kind and term are
    // taken.
    if (pFilter != NULL)
        filter = [pFilter](const CChequeDeal& d) { return pFilter->Accepts(d.nCategory, d.nKind, d.nTerm); };
    return m_buckets.BuildMinuteSeries(deals, filter);
}

int CTickChartChequeRateModuleWnd::GetTickCurrentIndex(CStockKey* pKey, int nTickKind)
{
    // For the chart's own series the count is the number of buckets; other series go to the base
    // class.
    if (nTickKind == m_nTickSeries)
        return static_cast<int>(m_buckets.GetBuckets().size());
    return CTickChartModuleWnd::GetTickCurrentIndex(pKey, nTickKind);
}

int CTickChartChequeRateModuleWnd::GetTickField(CStockKey* pKey, int nTickKind, int nIndex, int nFieldID)
{
    if (nTickKind != m_nTickSeries)
        return CTickChartModuleWnd::GetTickField(pKey, nTickKind, nIndex, nFieldID);
    const std::vector<CChequeBucket>& buckets = m_buckets.GetBuckets();
    if (nIndex < 0 || nIndex >= static_cast<int>(buckets.size()))
        return MU_NOVALUE;
    const CChequeBucket& bucket = buckets[static_cast<size_t>(nIndex)];
    if (nFieldID == MU_FIELD_TIME)
        return bucket.nTime;
    // A bucket keeps one rate, so the last price and the whole field range from 511 to 514 return
    // the same mean.
    if (nFieldID == MU_FIELD_LAST || (nFieldID >= kMinuteOpen && nFieldID <= kMinuteClose))
        return bucket.nRate;
    // The bucket's volume is 64-bit and is capped at INT_MAX rather than wrapped.
    if (nFieldID == kMinuteVolume || nFieldID == MU_FIELD_TICKVOL)
        return static_cast<int>(std::min<long long>(bucket.nVolume, INT_MAX));
    return MU_NOVALUE;
}

// The base price is the midpoint between the highest and lowest bucket rates; without buckets it
// is MU_NOVALUE and *pValid is FALSE.
int CTickChartChequeRateModuleWnd::GetBasePrice(CStockAttr*, BOOL* pValid)
{
    int nMid = MU_NOVALUE;
    const BOOL bValid = m_buckets.GetReferencePrice(&nMid);
    if (pValid != NULL)
        *pValid = bValid;
    return bValid ? nMid : MU_NOVALUE;
}

BOOL CTickChartChequeRateModuleWnd::GetDataPriceRange(CStockAttr*, int* pMax, int* pMin)
{
    return m_buckets.GetPriceRange(pMax, pMin);
}

BOOL CTickChartChequeRateModuleWnd::RecalcScales(CDC* pDC, CStockKey* pKey, BOOL bNewData)
{
    // The rebuild has to precede the base call, which would otherwise scale to the previous
    // buckets. Its result is ignored, so an empty series is scaled as well.
    BuildMinuteSeries(pKey);
    return CTickChartModuleWnd::RecalcScales(pDC, pKey, bNewData);
}

void CTickChartChequeRateModuleWnd::OnWindowStatus(BOOL bActive)
{
    // The deals come as the symbol's deal series, not as minutes.
    if (bActive && GetStockKey() != NULL)
        GetStockKey()->UpdateTick(MU_TICKLIST_TRADES, 0, 0);
    CTickChartModuleWnd::OnWindowStatus(bActive);
}

// Without a symbol there is nothing to rebuild, and the focus stays where it is.
LRESULT CTickChartChequeRateModuleWnd::OnFilterText(WPARAM, LPARAM)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return 0;
    {
        // The inner block releases the device context before the repaint and the focus change.
        CClientDC dc(this);
        RecalcScales(&dc, pKey, TRUE);
    }
    Invalidate(TRUE);
    CWnd* pPane = GetOwnerPane();
    if (pPane != NULL && ::IsWindow(pPane->GetSafeHwnd()))
        pPane->SetFocus();
    return 0;
}
