// An indicator's output: one record per bar, at the bar's index. Owns its records.
#pragma once

#include "charts/indicators/TAValueRecord.h"

#include <memory>
#include <vector>

class CTABarSeries;

class CTAValueSeries {
public:
    CTAValueSeries();
    ~CTAValueSeries();
    CTAValueSeries(const CTAValueSeries&) = delete;
    CTAValueSeries& operator=(const CTAValueSeries&) = delete;

    // Takes ownership; returns the record's index.
    int Add(CTAValueRecord* pRecord);
    // NULL outside the series.
    CTAValueRecord* GetAt(int nIndex);
    const CTAValueRecord* GetAt(int nIndex) const;
    // Unchecked: the callers stay below GetSize().
    CTAValueRecord* ElementAt(int nIndex) { return m_arRecord[static_cast<size_t>(nIndex)].get(); }
    int GetSize() const { return static_cast<int>(m_arRecord.size()); }
    void RemoveAll();

    void SetDateTime(int nIndex, int nDate, int nTime);
    void SetValues(int nIndex, double d0, double d1, double d2, double d3);
    void SetValues(int nIndex, const CArray<double, double>& arValues);

    // Makes the records of bars [nFirst, nEnd) match the bars with empty lines
    // 0 to 3, appending records for new bars. FALSE for bad bounds, or when a
    // kept record's date no longer matches its bar; nothing changes then.
    BOOL Prepare(CTABarSeries* pBars, int nFirst, int nEnd);

private:
    std::vector<std::unique_ptr<CTAValueRecord>> m_arRecord;
};
