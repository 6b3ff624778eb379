// An indicator's output: one record per bar, at the bar's index. Owns its
// records, held by value in chunked slots: a record keeps its address while
// the series grows, until RemoveAll.
#pragma once

#include "charts/indicators/TASlots.h"
#include "charts/indicators/TAValueRecord.h"

class CTABarSeries;

class CTAValueSeries {
public:
    CTAValueSeries();
    ~CTAValueSeries();
    CTAValueSeries(const CTAValueSeries&) = delete;
    CTAValueSeries& operator=(const CTAValueSeries&) = delete;

    // Takes pRecord, made by new: its value moves into the series and
    // pRecord is deleted, so the record is read back through GetAt. NULL adds
    // an empty slot. Returns the record's index.
    int Add(CTAValueRecord* pRecord);
    // NULL outside the series and for an empty slot.
    CTAValueRecord* GetAt(int nIndex) { return m_arRecord.GetAt(nIndex); }
    const CTAValueRecord* GetAt(int nIndex) const { return m_arRecord.GetAt(nIndex); }
    // Unchecked: the callers stay below GetSize().
    CTAValueRecord* ElementAt(int nIndex) { return m_arRecord.ElementAt(nIndex); }
    int GetSize() const { return m_arRecord.GetSize(); }
    void RemoveAll();

    void SetDateTime(int nIndex, int nDate, int nTime);
    void SetValues(int nIndex, double d0, double d1, double d2, double d3)
    {
        ElementAt(nIndex)->SetFirstLines(d0, d1, d2, d3);
    }
    void SetValues(int nIndex, const CArray<double, double>& arValues);

    // Makes the records of bars [nFirst, nEnd) match the bars with empty lines
    // 0 to 3, appending records for new bars. FALSE for bad bounds, or when a
    // kept record's date no longer matches its bar; nothing changes then.
    BOOL Prepare(CTABarSeries* pBars, int nFirst, int nEnd);

private:
    // A prepared record in a new slot at the end.
    CTAValueRecord* Append(int nDate, int nTime);

    CTASlots<CTAValueRecord> m_arRecord;
};
