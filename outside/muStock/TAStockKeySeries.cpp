#include "outside/muStock/TAStockKey.h"

#include "outside/ZNProxy/ZNDataSeries.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/TAPeriods.h"

#include <algorithm>
#include <cstring>

namespace {

const int kTick = 1;
const int kDay = 8;
const int kSideVolumeType = 11;
// Days a longer period spans at most, to ask enough days for its count.
int DaysOf(int nFreq)
{
    switch (nFreq) {
    case 9: return 5;
    case 10: return 23;
    case 15: return 66;
    case 16: return 130;
    case 17: return 262;
    default: return 1;
    }
}

// Records laid out as TAData_1 to TAData_4 by the value count.
void* RecordsOf(const std::vector<CSimSeriesRecord>& records, int nValues)
{
    if (records.empty())
        return nullptr;
    const size_t size = 8 + 8 * static_cast<size_t>(nValues);
    std::vector<BYTE> bytes(records.size() * size);
    for (size_t i = 0; i < records.size(); ++i) {
        BYTE* p = bytes.data() + i * size;
        const int date = records[i].m_nDate;
        const int second = records[i].m_nTime * 60;
        std::memcpy(p, &date, sizeof(date));
        std::memcpy(p + 4, &second, sizeof(second));
        std::memcpy(p + 8, records[i].m_dValue, 8 * static_cast<size_t>(nValues));
    }
    return MuHandOut(bytes.data(), bytes.size());
}

// Records fold into the bars that KEY says hold them: flows summed, the
// other values the bar's last.
template <class Key>
void Fold(std::vector<CSimSeriesRecord>& records, int nType, Key key)
{
    std::vector<CSimSeriesRecord> folded;
    LONG current = 0;
    for (const CSimSeriesRecord& record : records) {
        const LONG of = key(record);
        if (folded.empty() || of != current) {
            current = of;
            folded.push_back(record);
            continue;
        }
        CSimSeriesRecord& into = folded.back();
        for (int k = 0; k < 4; ++k)
            into.m_dValue[k] = CSimDataSeries::IsFlow(nType, k) ? into.m_dValue[k] + record.m_dValue[k]
                                                                 : record.m_dValue[k];
        // Days date their period by its last; minutes their bar by its first.
        into.m_nDate = record.m_nDate;
    }
    records.swap(folded);
}

} // namespace

BOOL CTAStockKey::IsTADataTypeSupported(int nType, int nFreq, int* pnKind) const
{
    const int nValues = CSimDataSeries::ValueCount(nType);
    const BOOL bSupported = nValues > 0 && (nFreq == kDay || MuIsPeriod(nFreq) ||
        ((nFreq == kTick || GetMinuteSpan(nFreq) > 0) && CSimDataSeries::HasMinutes(nType)));
    if (pnKind != nullptr)
        *pnKind = bSupported ? nValues : 0;
    return bSupported;
}

int CTAStockKey::GetNewTAData(int nType, int nFreq, LPCSTR pszName, int nDate, int nCount, void** ppOut, int* pnKind,
    int)
{
    if (ppOut != nullptr)
        *ppOut = nullptr;
    if (!IsTADataTypeSupported(nType, nFreq, pnKind) || ppOut == nullptr || nCount <= 0)
        return 0;
    if (nFreq != kDay && !MuIsPeriod(nFreq))
        return GetSeriesMinutes(nType, nFreq, ppOut);
    CString code;
    if (GetID(code, 0) == 0)
        return 0;
    std::vector<CSimSeriesRecord> records;
    const long long nDays = static_cast<long long>(nCount) * DaysOf(nFreq);
    if (!ZNGetDataSeries(code, nType, pszName != nullptr ? pszName : "", nDate,
            static_cast<int>(std::min<long long>(nDays, 1 << 20)), records))
        return 0;
    if (MuIsPeriod(nFreq))
        Fold(records, nType, [nFreq](const CSimSeriesRecord& r) { return MuPeriodOf(nFreq, r.m_nDate); });
    if (records.size() > static_cast<size_t>(nCount))
        records.erase(records.begin(), records.end() - nCount);
    *ppOut = RecordsOf(records, CSimDataSeries::ValueCount(nType));
    return *ppOut != nullptr ? static_cast<int>(records.size()) : 0;
}

int CTAStockKey::GetSeriesMinutes(int nType, int nFreq, void** ppOut) const
{
    *ppOut = nullptr;
    const int span = GetMinuteSpan(nFreq);
    CString code;
    std::vector<CSimSeriesRecord> records;
    if ((span == 0 && nFreq != kTick) || GetID(code, 0) == 0 || !ZNGetDataSeriesMinutes(code, nType, records))
        return 0;
    if (span > 1) {
        const std::vector<CSimSession>& sessions = GetSessions();
        for (CSimSeriesRecord& record : records)
            record.m_nTime = MuBucketStart(sessions, record.m_nTime, span);
        Fold(records, nType, [](const CSimSeriesRecord& r) { return r.m_nTime; });
    }
    *ppOut = RecordsOf(records, CSimDataSeries::ValueCount(nType));
    return *ppOut != nullptr ? static_cast<int>(records.size()) : 0;
}

BOOL CTAStockKey::AddTADataType(int nType, int nFreq, LPCSTR, void*)
{
    return IsTADataTypeSupported(nType, nFreq, nullptr);
}

BOOL CTAStockKey::RemoveTADataType(int nType, int nFreq, LPCSTR)
{
    return IsTADataTypeSupported(nType, nFreq, nullptr);
}

BOOL CTAStockKey::GetInstantOne(int nType, TAData_1* pData) const
{
    TAData_2 record = {};
    if (pData == nullptr || !GetInstantTwo(nType, &record))
        return FALSE;
    *pData = TAData_1{record.lDate, 0, record.dValue[0]};
    return TRUE;
}

BOOL CTAStockKey::GetInstantTwo(int nType, TAData_2* pData) const
{
    CString code;
    CSimSeriesRecord record;
    if (pData == nullptr || GetID(code, 0) == 0 || !ZNGetDataSeriesNow(code, nType, "", record))
        return FALSE;
    *pData = TAData_2{record.m_nDate, 0, {record.m_dValue[0], record.m_dValue[1]}};
    return TRUE;
}

BOOL CTAStockKey::GetInstant_InOut(TAData_2* pData, int nKind)
{
    if (nKind != kSideVolumeType)
        return nKind == 12 && GetInstantTwo(nKind, pData);
    // Every key is a CStockKey, which holds the quote.
    const CStockKey* pKey = dynamic_cast<const CStockKey*>(this);
    if (pData == nullptr || pKey == nullptr || !pKey->IsQuoteValid())
        return FALSE;
    const int nDate = pKey->GetEndDate();
    const int nOuter = pKey->GetField(MU_FIELD_ASKSIDEVOL);
    const int nInner = pKey->GetField(MU_FIELD_BIDSIDEVOL);
    if (nDate <= 0 || nOuter == MU_NOVALUE || nInner == MU_NOVALUE)
        return FALSE;
    pData->lDate = nDate;
    pData->lReserved = 0;
    pData->dValue[0] = nInner;
    pData->dValue[1] = nOuter;
    return TRUE;
}

BOOL CTAStockKey::GetInstant_OpenBidAsk(TAData_2* pData, BOOL) { return GetInstantTwo(13, pData); }
BOOL CTAStockKey::GetInstant_BidAsk(TAData_2* pData) { return GetInstantTwo(14, pData); }
BOOL CTAStockKey::GetInstant_AvgBidAsk(TAData_2* pData) { return GetInstantTwo(15, pData); }
BOOL CTAStockKey::GetInstant_AvgTrade(TAData_1* pData) { return GetInstantOne(16, pData); }
BOOL CTAStockKey::GetInstant_OI(TAData_1* pData) { return GetInstantOne(22, pData); }
BOOL CTAStockKey::GetInstant_BasDif(TAData_1* pData) { return GetInstantOne(23, pData); }
BOOL CTAStockKey::GetInstant_InnerValue(TAData_1* pData) { return GetInstantOne(24, pData); }
BOOL CTAStockKey::GetInstant_TimeValue(TAData_1* pData) { return GetInstantOne(28, pData); }
BOOL CTAStockKey::GetInstant_Volatility(TAData_1* pData) { return GetInstantOne(29, pData); }
BOOL CTAStockKey::GetInstant_Delta(TAData_1* pData) { return GetInstantOne(30, pData); }
BOOL CTAStockKey::GetInstant_Gamma(TAData_1* pData) { return GetInstantOne(31, pData); }
BOOL CTAStockKey::GetInstant_Theta(TAData_1* pData) { return GetInstantOne(32, pData); }
BOOL CTAStockKey::GetInstant_Vega(TAData_1* pData) { return GetInstantOne(33, pData); }
BOOL CTAStockKey::GetInstant_Rho(TAData_1* pData) { return GetInstantOne(34, pData); }
BOOL CTAStockKey::GetInstant_TheoryPrice(TAData_1* pData) { return GetInstantOne(35, pData); }
BOOL CTAStockKey::GetInstant_ProbVolatility(TAData_1* pData) { return GetInstantOne(36, pData); }
BOOL CTAStockKey::GetInstant_VolatilityImply(TAData_1* pData) { return GetInstantOne(37, pData); }
BOOL CTAStockKey::GetInstant_ProbVolatilityImply(TAData_1* pData) { return GetInstantOne(38, pData); }
BOOL CTAStockKey::GetInstant_RatioVol(TAData_1* pData) { return GetInstantOne(39, pData); }
BOOL CTAStockKey::GetInstant_OIPC(TAData_1* pData) { return GetInstantOne(40, pData); }
BOOL CTAStockKey::GetInstant_StockValue(TAData_1* pData) { return GetInstantOne(59, pData); }
