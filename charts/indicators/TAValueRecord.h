// One bar's output of an indicator: the bar's date and time and one double
// per output line. A record reads and writes one slot of value columns: its
// own one-slot columns when made alone, its series' columns when it is the
// view a series hands out.
#pragma once

#include "charts/indicators/TABlocks.h"
#include "charts/indicators/TAValueColumns.h"
#include "platform/core/Array.h"
#include "platform/core/Types.h"

#include <memory>

// The mark of a value that does not exist: never drawn, scaled or shown.
constexpr double TA_EMPTY_VALUE = -2147483648.0;

class CTAValueRecord {
public:
    CTAValueRecord(int nDate, int nTime, const CArray<double, double>& arValues);
    // A prepared record: four empty lines.
    CTAValueRecord(int nDate, int nTime);
    CTAValueRecord(const CTAValueRecord&) = delete;
    CTAValueRecord& operator=(const CTAValueRecord&) = delete;

    int GetDate() const { return m_pColumns->m_pDate[m_nSlot]; }
    void SetDate(int nDate) { m_pColumns->m_pDate[m_nSlot] = nDate; }
    int GetTime() const { return m_pColumns->Time(m_nSlot); }
    void SetTime(int nTime) { m_pColumns->SetTime(m_nSlot, nTime); }

    UINT GetValueCount() const { return m_pColumns->m_pCount[m_nSlot]; }
    // TA_EMPTY_VALUE for a line the record does not hold.
    double GetValue(UINT nLine) const
    {
        const double* pLine = nLine < GetValueCount() ? m_pColumns->Line(nLine) : NULL;
        return pLine != NULL ? pLine[m_nSlot] : TA_EMPTY_VALUE;
    }
    // Grows the record with 0.0 up to nLine first.
    double& SetValue(double dValue, UINT nLine)
    {
        if (nLine < GetValueCount())
            return Line(nLine) = dValue;
        return GrowTo(dValue, nLine);
    }

private:
    template <class T, class Columns>
    friend class CTASlotRef;
    friend class CTAValueSeries;
    // The view of slot nSlot of a series' columns.
    CTAValueRecord(CTAValueColumns* pColumns, size_t nSlot);

    // The series copies a record it is given into its own slot.
    void CopyFrom(const CTAValueRecord& other);

    // Any line, its column made if need be.
    double& Line(UINT nLine) { return m_pColumns->LineToWrite(nLine)[m_nSlot]; }
    double& GrowTo(double dValue, UINT nLine);

    CTAValueColumns* m_pColumns;
    size_t m_nSlot;
    std::unique_ptr<CTAValueColumns> m_pOwn;
};

using CTAValueRecordRef = CTASlotRef<CTAValueRecord, CTAValueColumns>;
