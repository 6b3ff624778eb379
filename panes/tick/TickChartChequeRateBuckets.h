// The money-market deals of a day folded into one-minute buckets: each
// bucket's volume and its volume-weighted mean rate over the deals a filter
// keeps. A deal revised later is charted at its own time with its latest
// revision's rate and volume; every record of a cancelled deal is left out.
#pragma once

#include "platform/mfc.h"

#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// One record of a money-market symbol's deal series.
struct CChequeDeal {
    int nTime = 0;
    int nRate = 0;
    int nVolume = 0;
    int nDealID = 0;
    int nCategory = 0;
    int nKind = 0;
    int nTerm = 0;
    // 1 a revision of the deal id, 2 its cancellation, else a plain deal.
    int nStatus = 0;
};

struct CChequeBucket {
    // The first deal record of the minute.
    int nFirstDeal = 0;
    // Seconds since midnight, a multiple of 60.
    int nTime = 0;
    long long nVolume = 0;
    // The volume-weighted mean, truncated.
    int nRate = 0;
    // The day's volume to the bucket's end.
    double dCumVolume = 0;
};

class CTickChartChequeRateBuckets {
public:
    using CFilter = std::function<BOOL(const CChequeDeal&)>;

    // The revision index and the cancelled ids anew from all records.
    void UpdateEventMarks(const std::vector<CChequeDeal>& deals);
    // The buckets anew; FALSE without a deal record. filter may be empty.
    BOOL BuildMinuteSeries(const std::vector<CChequeDeal>& deals, const CFilter& filter);
    // The latest revision record of the id; FALSE when it has none.
    BOOL FindDealRecord(int nDealID, int* pIndex) const;
    BOOL IsEventMarked(int nDealID) const { return m_cancelled.count(nDealID) != 0; }
    // The mid rate of the day's bucket rates; FALSE without a bucket.
    BOOL GetReferencePrice(int* pMid) const;
    BOOL GetPriceRange(int* pHigh, int* pLow) const;
    void Reset();

    const std::vector<CChequeBucket>& GetBuckets() const { return m_buckets; }
    int GetFirstRate() const { return m_nFirstRate; }
    int GetHighRate() const { return m_nHighRate; }
    int GetLowRate() const { return m_nLowRate; }
    double GetTotalVolume() const { return m_dTotalVolume; }

private:
    BOOL IsAccepted(const std::vector<CChequeDeal>& deals, int i, const CFilter& filter) const;

    std::vector<CChequeBucket> m_buckets;
    std::unordered_map<int, int> m_mapDealIndex;
    std::unordered_set<int> m_cancelled;
    double m_dTotalVolume = 0;
    int m_nFirstRate = 0;
    int m_nHighRate = 0;
    int m_nLowRate = 0;
};
