#include "panes/tick/TADataSeries.h"

#include "outside/muStock/StockKey.h"
#include "platform/core/MemoryException.h"

#include <cstring>
#include <new>
#include <utility>

namespace {

const int ELEMENT_SIZES[CTADataSeries::TYPE_COUNT] = {
    sizeof(MUHistData), sizeof(MUHistTick), sizeof(TAData_1), sizeof(TAData_2),
    sizeof(TAData_3),   sizeof(TAData_4),   sizeof(TAData),
};

// The data kinds the key builds minute data of.
BOOL HasMinuteData(int nKind)
{
    switch (nKind) {
    case 11: case 14: case 15: case 16: case 17: case 18: case 19: case 23: return TRUE;
    default: return FALSE;
    }
}

} // namespace

CTADataSeries::CTADataSeries(int nKind, const CString& strParam, int nType, int nStart, int nExtra, int nCount,
    const void* pInit)
    : m_nKind(nKind), m_strParam(strParam), m_nType(nType), m_nStart(nStart), m_nExtra(nExtra), m_nCount(nCount)
{
    const int nSize = ElementSize(nType);
    const int nCapacity = GetCapacity();
    if (nSize == 0 || nCapacity <= 0)
        return;
    const size_t nBytes = static_cast<size_t>(nCapacity) * static_cast<size_t>(nSize);
    BYTE* pBlock = new (std::nothrow) BYTE[nBytes];
    if (pBlock == NULL)
        AfxThrowMemoryException();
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
    default: Adopt(m_dates, pBlock); break;
    }
}

CTADataSeries& CTADataSeries::operator=(const CTADataSeries& other)
{
    CTADataSeries copy(other);
    Swap(copy);
    return *this;
}

CTADataSeries::~CTADataSeries() = default;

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
    return pData + static_cast<ptrdiff_t>(nIndex) * GetElementSize();
}

BOOL CTADataSeries::UpdateInstant(CStockKey* pKey)
{
    const int i = GetLength() - 1;
    if (i < 0 || i >= GetCapacity())
        return TRUE;
    if (pKey == NULL || !pKey->IsQuoteValid())
        return FALSE;
    if (pKey->GetTickCurrentIndex(MU_TICKLIST_TRADES) == 0)
        return TRUE;
    // The key offers no instant value of any data kind, so the newest record
    // keeps what the load gave it.
    return GetElement(i) != NULL ? TRUE : FALSE;
}

BOOL CTADataSeries::RequestMinuteData(CStockKey* pKey, FrequencyType)
{
    if (pKey == NULL || !pKey->IsQuoteValid())
        return FALSE;
    // The key keeps no data series, so a kind with minute data has nothing
    // more to build.
    return HasMinuteData(m_nKind);
}

MUHistData* GetHistoryRecords(const CTADataSeries* pSeries)
{
    return pSeries != NULL ? pSeries->GetBars() : NULL;
}
