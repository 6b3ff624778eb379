// One loaded data block of a chart's data layer: a data series' records from
// a first index on, each record 8-byte cells with the date in the first.
#pragma once

#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <vector>

// One bar of the price history. A close may hold the integer no-value mark.
struct TA_HISTORY_RECORD {
    LONG lDate;
    LONG lTime;
    double dVolume;
    LONG lClose;
    LONG lOpen;
    LONG lHigh;
    LONG lLow;
};

class CTADataBlock {
public:
    CTADataBlock();
    CTADataBlock(int nSeries, const CString& strName, int nWidthKind, int nFirst);

    int GetSeries() const { return m_nSeries; }
    const CString& GetName() const { return m_strName; }
    int GetWidthKind() const { return m_nWidthKind; }
    int GetFirst() const { return m_nFirst; }
    void SetFirst(int nFirst) { m_nFirst = nFirst; }
    // The records from the first index on.
    int GetCount() const;
    // The index just past the last record.
    int GetEnd() const { return m_nFirst + GetCount(); }

    // The price history, indexed like the chart's bars: the block's records
    // are those from the first index on.
    std::vector<TA_HISTORY_RECORD>& GetHistory() { return m_arHistory; }

private:
    int m_nSeries;
    CString m_strName;
    int m_nWidthKind;
    int m_nFirst;
    std::vector<TA_HISTORY_RECORD> m_arHistory;
};

// The block's history records; NULL when it holds none.
TA_HISTORY_RECORD* GetHistoryRecords(CTADataBlock* pBlock);
