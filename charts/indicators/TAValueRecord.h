// One bar's output of an indicator: the bar's date and time and one double
// per output line.
#pragma once

#include "platform/core/Array.h"
#include "platform/core/Types.h"

#include <vector>

// The mark of a value that does not exist: never drawn, scaled or shown.
constexpr double TA_EMPTY_VALUE = -2147483648.0;

template <class T>
class CTASlots;

class CTAValueRecord {
public:
    CTAValueRecord(int nDate, int nTime, const CArray<double, double>& arValues);
    // A prepared record: four empty lines.
    CTAValueRecord(int nDate, int nTime);
    CTAValueRecord(const CTAValueRecord&) = delete;
    CTAValueRecord& operator=(const CTAValueRecord&) = delete;

    int GetDate() const { return m_nDate; }
    void SetDate(int nDate) { m_nDate = nDate; }
    int GetTime() const { return m_nTime; }
    void SetTime(int nTime) { m_nTime = nTime; }

    UINT GetValueCount() const { return m_nCount; }
    // TA_EMPTY_VALUE for a line the record does not hold.
    double GetValue(UINT nLine) const
    {
        if (nLine < m_nCount && nLine < INLINE_LINES)
            return m_arInline[nLine];
        return GetOuterValue(nLine);
    }
    // Grows the record with 0.0 up to nLine first.
    double& SetValue(double dValue, UINT nLine)
    {
        if (nLine < m_nCount && nLine < INLINE_LINES)
            return m_arInline[nLine] = dValue;
        return SetOuterValue(dValue, nLine);
    }

private:
    // The series moves a record it is given into its own storage, and writes
    // lines 0 to 3 in one go.
    friend class CTASlots<CTAValueRecord>;
    friend class CTAValueSeries;
    CTAValueRecord(CTAValueRecord&& other) noexcept;

    // What SetValue of lines 0, 1, 2 and 3 leaves. These lines are always in
    // the record, so growing to them is only the count, and the loops that
    // call this make no call: their running state stays in registers.
    void SetFirstLines(double d0, double d1, double d2, double d3)
    {
        if (m_nCount < INLINE_LINES)
            m_nCount = INLINE_LINES;
        m_arInline[0] = d0;
        m_arInline[1] = d1;
        m_arInline[2] = d2;
        m_arInline[3] = d3;
    }

    // Most indicators write four lines; those lines live in the record itself
    // so that preparing a record allocates nothing more.
    static constexpr UINT INLINE_LINES = 4;

    // The lines past the inline ones, and lines the record does not hold yet.
    double GetOuterValue(UINT nLine) const;
    double& SetOuterValue(double dValue, UINT nLine);

    int m_nDate;
    int m_nTime;
    UINT m_nCount;
    double m_arInline[INLINE_LINES];
    std::vector<double> m_arMore;
};
