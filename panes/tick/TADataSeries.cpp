/*
 * Holds a chart column as one block of records, kept in the typed array that matches its element
 * type; the other arrays stay empty. The constructor allocates the block and Adopt passes it to a
 * shared pointer, so copies of a series see each other's record writes while their counts stay
 * their own. GetData picks the array by type, and GetElement and UpdateInstant reach the records
 * through it. RequestMinuteData leaves the records alone and only calls the key.
 */
#include "panes/tick/TADataSeries.h"

#include "outside/muStock/StockKey.h"
#include "platform/core/MemoryException.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace {

// Indexed by the TYPE_ values, so the order here has to follow that enum.
const int ELEMENT_SIZES[CTADataSeries::TYPE_COUNT] = {
    sizeof(MUHistData), sizeof(MUHistTick), sizeof(TAData_1), sizeof(TAData_2),
    sizeof(TAData_3),   sizeof(TAData_4),   sizeof(TAData),
};

// The record the key's instant value of a data kind fills; 0 for a kind
// without one.
size_t InstantRecordSize(int nKind)
{
    // Has to cover the same kinds as the switch in UpdateInstant: a kind that is 0 here returns
    // before that switch is reached.
    switch (nKind) {
    case 11: case 12: case 13: case 14: case 15: return sizeof(TAData_2);
    case 16: case 22: case 23: case 24: case 59: return sizeof(TAData_1);
    default: return nKind >= 28 && nKind <= 40 ? sizeof(TAData_1) : 0;
    }
}

} // namespace

CTADataSeries::CTADataSeries(int nKind, const CString& strParam, int nType, int nStart, int nExtra, int nCount,
    const void* pInit)
    : m_nKind(nKind), m_strParam(strParam), m_nType(nType), m_nStart(nStart), m_nExtra(nExtra), m_nCount(nCount)
{
    const int nSize = ElementSize(nType);
    const int nCapacity = GetCapacity();
    // Without records the typed pointers stay null, which GetData and GetElement pass on as NULL.
    if (nSize == 0 || nCapacity <= 0)
        return;
    const size_t nBytes = static_cast<size_t>(nCapacity) * static_cast<size_t>(nSize);
    BYTE* pBlock = new (std::nothrow) BYTE[nBytes];
    if (pBlock == NULL)
        AfxThrowMemoryException();
    // pInit has to hold the full capacity, not just count records: start 5 and count 100 copy 105.
    if (pInit != NULL)
        std::memcpy(pBlock, pInit, nBytes);
    else
        std::memset(pBlock, 0, nBytes);
    switch (nType) {
    case TYPE_BAR: Adopt(m_bars, pBlock); break;
    case TYPE_TICK: Adopt(m_ticks, pBlock); break;
    case TYPE_DATA1: Adopt(m_data1, pBlock); break;
    case TYPE_DATA2: Adopt(m_data2, pBlock); break;
    case TYPE_DATA3: Adopt(m_data3, pBlock); break;
    case TYPE_DATA4: Adopt(m_data4, pBlock); break;
    // Only TYPE_DATE gets here, as the size check has turned away types outside the enum.
    default: Adopt(m_dates, pBlock); break;
    }
}

CTADataSeries& CTADataSeries::operator=(const CTADataSeries& other)
{
    // The copy is made first, so a throw while copying leaves this series as it was;
    // self-assignment works too.
    CTADataSeries copy(other);
    Swap(copy);
    return *this;
}

CTADataSeries::~CTADataSeries() = default;

// The block was allocated as BYTE[], so the deleter casts back to that type before delete[]. If
// the shared pointer cannot be built, it runs the deleter itself and the block is still freed.
template <typename T>
void CTADataSeries::Adopt(TADataArray<T>& array, BYTE* pBlock)
{
    // The records are plain bytes; the last owner frees the block it was given.
    array.pData = std::shared_ptr<T[]>(reinterpret_cast<T*>(pBlock), [](T* p) { delete[] reinterpret_cast<BYTE*>(p); });
    array.nKind = m_nKind;
    array.strParam = m_strParam;
    array.nStart = m_nStart;
    array.nExtra = m_nExtra;
    array.nCount = m_nCount;
}

void CTADataSeries::Swap(CTADataSeries& other) noexcept
{
    std::swap(m_nKind, other.m_nKind);
    std::swap(m_strParam, other.m_strParam);
    std::swap(m_nType, other.m_nType);
    std::swap(m_nStart, other.m_nStart);
    std::swap(m_nExtra, other.m_nExtra);
    std::swap(m_nCount, other.m_nCount);
    std::swap(m_bars, other.m_bars);
    std::swap(m_ticks, other.m_ticks);
    std::swap(m_data1, other.m_data1);
    std::swap(m_data2, other.m_data2);
    std::swap(m_data3, other.m_data3);
    std::swap(m_data4, other.m_data4);
    std::swap(m_dates, other.m_dates);
}

void CTADataSeries::SetCounts(int nStart, int nExtra, int nCount)
{
    // No records are moved or allocated. The bounds test in UpdateInstant relies on these counts,
    // so start plus count must stay within the allocated records.
    m_nStart = nStart;
    m_nExtra = nExtra;
    m_nCount = nCount;
}

int CTADataSeries::ElementSize(int nType)
{
    return nType >= 0 && nType < TYPE_COUNT ? ELEMENT_SIZES[nType] : 0;
}

void* CTADataSeries::GetData() const
{
    switch (m_nType) {
    case TYPE_BAR: return m_bars.pData.get();
    case TYPE_TICK: return m_ticks.pData.get();
    case TYPE_DATA1: return m_data1.pData.get();
    case TYPE_DATA2: return m_data2.pData.get();
    case TYPE_DATA3: return m_data3.pData.get();
    case TYPE_DATA4: return m_data4.pData.get();
    case TYPE_DATE: return m_dates.pData.get();
    default: return NULL;
    }
}

void* CTADataSeries::GetElement(int nIndex) const
{
    BYTE* pData = static_cast<BYTE*>(GetData());
    if (pData == NULL)
        return NULL;
    // The step is in bytes of the series' own element size; the index is not checked here.
    return pData + static_cast<ptrdiff_t>(nIndex) * GetElementSize();
}

BOOL CTADataSeries::UpdateInstant(CStockKey* pKey)
{
    // Start 5, extra 3 and count 100 give newest index 102 within capacity 105. Once extra exceeds
    // start the index falls outside and nothing is written.
    const int i = GetLength() - 1;
    if (i < 0 || i >= GetCapacity())
        return TRUE;
    if (pKey == NULL || !pKey->IsQuoteValid())
        return FALSE;
    // TRUE also covers having nothing to fill in; FALSE is left for a missing key, an invalid
    // quote or absent records.
    if (pKey->GetTickCurrentIndex(MU_TICKLIST_TRADES) == 0)
        return TRUE;
    void* r = GetElement(i);
    if (r == NULL)
        return FALSE;
    // A record of another size than the kind's is never written past.
    const size_t nBytes = InstantRecordSize(m_nKind);
    if (nBytes == 0 || static_cast<size_t>(GetElementSize()) < nBytes)
        return TRUE;
    TAData_1* p1 = static_cast<TAData_1*>(r);
    TAData_2* p2 = static_cast<TAData_2*>(r);
    BOOL bDone = TRUE;
    switch (m_nKind) {
    case 11: case 12: bDone = pKey->GetInstant_InOut(p2, m_nKind); break;
    // The parameter of kind 13 is a number used as a flag; text that is no number counts as 0.
    case 13: bDone = pKey->GetInstant_OpenBidAsk(p2, atoi(m_strParam) != 0); break;
    case 14: bDone = pKey->GetInstant_BidAsk(p2); break;
    case 15: bDone = pKey->GetInstant_AvgBidAsk(p2); break;
    case 16: bDone = pKey->GetInstant_AvgTrade(p1); break;
    case 22: bDone = pKey->GetInstant_OI(p1); break;
    case 23: bDone = pKey->GetInstant_BasDif(p1); break;
    case 24: bDone = pKey->GetInstant_InnerValue(p1); break;
    case 28: bDone = pKey->GetInstant_TimeValue(p1); break;
    case 29: bDone = pKey->GetInstant_Volatility(p1); break;
    case 30: bDone = pKey->GetInstant_Delta(p1); break;
    case 31: bDone = pKey->GetInstant_Gamma(p1); break;
    case 32: bDone = pKey->GetInstant_Theta(p1); break;
    case 33: bDone = pKey->GetInstant_Vega(p1); break;
    case 34: bDone = pKey->GetInstant_Rho(p1); break;
    case 35: bDone = pKey->GetInstant_TheoryPrice(p1); break;
    case 36: bDone = pKey->GetInstant_ProbVolatility(p1); break;
    case 37: bDone = pKey->GetInstant_VolatilityImply(p1); break;
    case 38: bDone = pKey->GetInstant_ProbVolatilityImply(p1); break;
    case 39: bDone = pKey->GetInstant_RatioVol(p1); break;
    case 40: bDone = pKey->GetInstant_OIPC(p1); break;
    case 59: bDone = pKey->GetInstant_StockValue(p1); break;
    default: break;
    }
    // A failed fetch zeroes the record rather than keeping the previous value, and the method
    // still returns TRUE.
    if (!bDone)
        std::memset(r, 0, nBytes);
    return TRUE;
}

BOOL CTADataSeries::RequestMinuteData(CStockKey* pKey, FrequencyType eFreq)
{
    if (pKey == NULL || !pKey->IsQuoteValid())
        return FALSE;
    int nTickID = 0;
    int arField[2] = {0, 0};
    int nFields = 2;
    switch (m_nKind) {
    case 11: {
        const int nType = pKey->GetSymbolType();
        // Other symbol types leave the tick ID and fields at 0, and the key is still called.
        if (nType == 1) {
            nTickID = 1;
            arField[0] = 51;
            arField[1] = 53;
        } else if (nType >= 2 && nType <= 4) {
            nTickID = 4;
            arField[0] = 15;
            arField[1] = 14;
        }
        break;
    }
    case 14: nTickID = 2; arField[0] = 40; arField[1] = 42; break;
    case 15: nTickID = 2; arField[0] = 117; arField[1] = 118; break;
    case 16: nTickID = 2; arField[0] = 119; nFields = 1; break;
    case 17: nTickID = 6; arField[0] = 56; arField[1] = 57; break;
    case 18: nTickID = 6; arField[0] = 59; arField[1] = 60; break;
    case 19: nTickID = 7; arField[0] = 61; arField[1] = 62; break;
    case 23: nTickID = 1; arField[0] = 66; nFields = 1; break;
    default: return FALSE;
    }
    void* pRecords = NULL;
    // The buffer handed back is this method's to free; it is released as raw memory, and a null
    // pointer does no harm.
    pKey->GetNewTAMinTickData(m_nKind, nTickID, arField, nFields, eFreq, &pRecords);
    ::operator delete(pRecords);
    return TRUE;
}

MUHistData* GetHistoryRecords(const CTADataSeries* pSeries)
{
    return pSeries != NULL ? pSeries->GetBars() : NULL;
}
