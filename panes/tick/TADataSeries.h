// One column of a chart's data: records of one element type placed on the
// bar axis by three counts. The bars are the first column of a chart; the
// others hold the extra data some indicators read. Copies share the records.
#pragma once

#include "outside/muStock/muStockConstants.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <memory>

class CStockKey;

// The records of one element type with the counts the series was built with.
template <typename T>
struct TADataArray {
    std::shared_ptr<T[]> pData;
    int nKind = 0;
    CString strParam;
    int nStart = 0;
    int nExtra = 0;
    int nCount = 0;
};

class CTADataSeries {
public:
    // Element types: 0 bars, 1 ticks, 2 to 5 TAData_1 to TAData_4, 6 TAData.
    enum { TYPE_BAR, TYPE_TICK, TYPE_DATA1, TYPE_DATA2, TYPE_DATA3, TYPE_DATA4, TYPE_DATE, TYPE_COUNT };

    // Start plus count zeroed records, copied from pInit when given; a type
    // outside 0 to 6 holds none. Throws the class library's memory exception
    // when the records cannot be had.
    CTADataSeries(int nKind, const CString& strParam, int nType, int nStart, int nExtra, int nCount,
        const void* pInit);
    CTADataSeries(const CTADataSeries& other) = default;
    CTADataSeries& operator=(const CTADataSeries& other);
    virtual ~CTADataSeries();

    void Swap(CTADataSeries& other) noexcept;

    int GetDataKind() const { return m_nKind; }
    CString GetParam() const { return m_strParam; }
    int GetType() const { return m_nType; }
    int GetStart() const { return m_nStart; }
    int GetExtra() const { return m_nExtra; }
    int GetCount() const { return m_nCount; }
    void SetCounts(int nStart, int nExtra, int nCount);
    int GetCapacity() const { return m_nStart + m_nCount; }
    // The newest record is at GetLength() - 1.
    int GetLength() const { return m_nExtra + m_nCount; }
    int GetElementSize() const { return ElementSize(m_nType); }
    static int ElementSize(int nType);

    void* GetData() const;
    // The caller keeps nIndex below the capacity.
    void* GetElement(int nIndex) const;
    // The bars of a series of type 0; NULL for any other.
    MUHistData* GetBars() const { return m_bars.pData.get(); }

    // The newest record gets the key's instant value of the data kind.
    BOOL UpdateInstant(CStockKey* pKey);
    // Asks the key to build the kind's minute data for the frequency.
    BOOL RequestMinuteData(CStockKey* pKey, FrequencyType eFreq);

private:
    template <typename T>
    void Adopt(TADataArray<T>& array, BYTE* pBlock);

    int m_nKind;
    CString m_strParam;
    int m_nType;
    int m_nStart;
    int m_nExtra;
    int m_nCount;
    TADataArray<MUHistData> m_bars;
    TADataArray<MUHistTick> m_ticks;
    TADataArray<TAData_1> m_data1;
    TADataArray<TAData_2> m_data2;
    TADataArray<TAData_3> m_data3;
    TADataArray<TAData_4> m_data4;
    TADataArray<TAData> m_dates;
};

// The bars of a series; NULL without a series or bars.
MUHistData* GetHistoryRecords(const CTADataSeries* pSeries);
