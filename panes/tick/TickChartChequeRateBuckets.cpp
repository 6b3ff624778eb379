/*
 * Folds deal records into minute buckets and answers range queries from them. UpdateEventMarks has
 * to run first on the same vector, because BuildMinuteSeries uses the revision positions and
 * cancelled ids it leaves behind. Reset clears the buckets and the day's figures but keeps those
 * marks.
 */
#include "panes/tick/TickChartChequeRateBuckets.h"

#include <climits>

namespace {
const int kRevision = 1;
const int kCancellation = 2;
const int kMinute = 60;
} // namespace

void CTickChartChequeRateBuckets::Reset()
{
    m_buckets.clear();
    m_dTotalVolume = 0;
    m_nFirstRate = m_nHighRate = m_nLowRate = 0;
}

void CTickChartChequeRateBuckets::UpdateEventMarks(const std::vector<CChequeDeal>& deals)
{
    m_mapDealIndex.clear();
    m_cancelled.clear();
    m_mapDealIndex.reserve(deals.size());
    for (size_t i = 0; i < deals.size(); ++i) {
        // Assignment overwrites, so with revisions of one id at records 4 and 9 the map ends up
        // holding 9.
        if (deals[i].nStatus == kRevision)
            m_mapDealIndex[deals[i].nDealID] = static_cast<int>(i);
        else if (deals[i].nStatus == kCancellation)
            m_cancelled.insert(deals[i].nDealID);
    }
}

BOOL CTickChartChequeRateBuckets::FindDealRecord(int nDealID, int* pIndex) const
{
    const auto it = m_mapDealIndex.find(nDealID);
    if (it == m_mapDealIndex.end())
        return FALSE;
    if (pIndex != NULL)
        *pIndex = it->second;
    return TRUE;
}

BOOL CTickChartChequeRateBuckets::IsAccepted(const std::vector<CChequeDeal>& deals, int i, const CFilter& filter) const
{
    if (i < 0 || i >= static_cast<int>(deals.size()))
        return FALSE;
    const CChequeDeal& deal = deals[static_cast<size_t>(i)];
    // The id check drops the plain record of a cancelled deal too, wherever its cancellation
    // stands in the series.
    if (deal.nDealID < 1 || deal.nDealID == INT_MIN || IsEventMarked(deal.nDealID) || deal.nStatus == kCancellation)
        return FALSE;
    return !filter || filter(deal);
}

BOOL CTickChartChequeRateBuckets::BuildMinuteSeries(const std::vector<CChequeDeal>& deals, const CFilter& filter)
{
    Reset();
    if (deals.empty())
        return FALSE;
    // 64-bit and double sums: rate times volume overflows 32 bits for real
    // money-market volumes.
    double dRateVolume = 0;
    double dVolume = 0;
    for (int s = 0; s < static_cast<int>(deals.size()); ++s) {
        // A revision is charted through the deal it revises, never on its own:
        // a deal revised twice counts once.
        if (deals[static_cast<size_t>(s)].nStatus == kRevision || !IsAccepted(deals, s, filter))
            continue;
        int v = s;
        int j = -1;
        // The revision supplies volume and rate; the time, and the record the filter judged,
        // remain those of the original deal.
        if (FindDealRecord(deals[static_cast<size_t>(s)].nDealID, &j) && j >= 0)
            v = j;
        const int t = deals[static_cast<size_t>(s)].nTime;
        if (t <= 0 || t == INT_MIN)
            continue;
        // Rounds down to the minute: 34265 / 60 * 60 = 34260.
        const int nMinute = t / kMinute * kMinute;
        const int nVolume = deals[static_cast<size_t>(v)].nVolume;
        const int nRate = deals[static_cast<size_t>(v)].nRate;
        if (nVolume <= 0 || nRate <= 0)
            continue;
        // Zero can stand for "not set yet" because rates of zero or less were skipped above.
        if (m_nFirstRate == 0)
            m_nFirstRate = nRate;
        if (nRate > m_nHighRate)
            m_nHighRate = nRate;
        if (m_nLowRate == 0 || nRate < m_nLowRate)
            m_nLowRate = nRate;
        m_dTotalVolume += nVolume;
        // Only the last bucket is compared, so one bucket per minute depends on records in time
        // order.
        if (!m_buckets.empty() && m_buckets.back().nTime == nMinute) {
            CChequeBucket& bucket = m_buckets.back();
            bucket.nVolume += nVolume;
            dRateVolume += static_cast<double>(nVolume) * nRate;
            dVolume += nVolume;
            // Recomputed from running sums, so truncation does not build up. Volumes of 100 at 500
            // and 300 at 520 give 206000 / 400 = 515.
            bucket.nRate = static_cast<int>(dRateVolume / dVolume);
            bucket.dCumVolume = m_dTotalVolume;
            continue;
        }
        m_buckets.push_back({s, nMinute, nVolume, nRate, m_dTotalVolume});
        dRateVolume = static_cast<double>(nVolume) * nRate;
        dVolume = nVolume;
    }
    // TRUE says there were records; the buckets can still be empty if none was accepted.
    return TRUE;
}

// Covers the buckets' mean rates, whereas m_nHighRate and m_nLowRate cover single deals. The
// outputs stay untouched on FALSE.
BOOL CTickChartChequeRateBuckets::GetPriceRange(int* pHigh, int* pLow) const
{
    BOOL bFound = FALSE;
    int nHigh = 0;
    int nLow = 0;
    for (const CChequeBucket& bucket : m_buckets) {
        if (bucket.nRate <= 0)
            continue;
        if (!bFound || bucket.nRate > nHigh)
            nHigh = bucket.nRate;
        if (!bFound || bucket.nRate < nLow)
            nLow = bucket.nRate;
        bFound = TRUE;
    }
    if (bFound) {
        *pHigh = nHigh;
        *pLow = nLow;
    }
    return bFound;
}

// The sum is taken in 64 bits so that two large rates cannot overflow; 520 and 515 give 517.
BOOL CTickChartChequeRateBuckets::GetReferencePrice(int* pMid) const
{
    int nHigh = 0;
    int nLow = 0;
    if (!GetPriceRange(&nHigh, &nLow))
        return FALSE;
    *pMid = static_cast<int>((static_cast<long long>(nHigh) + nLow) / 2);
    return TRUE;
}
