// One bar's output of an indicator: the bar's date and time and one double
// per output line.
#pragma once

#include "platform/core/Array.h"
#include "platform/core/Types.h"

#include <vector>

// The mark of a value that does not exist: never drawn, scaled or shown.
constexpr double TA_EMPTY_VALUE = -2147483648.0;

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
    double GetValue(UINT nLine) const;
    // Grows the record with 0.0 up to nLine first.
    double& SetValue(double dValue, UINT nLine);

private:
    // Most indicators write four lines; those lines live in the record itself
    // so that preparing a record allocates nothing more.
    static constexpr UINT INLINE_LINES = 4;

    double& Line(UINT nLine);

    int m_nDate;
    int m_nTime;
    UINT m_nCount;
    double m_arInline[INLINE_LINES];
    std::vector<double> m_arMore;
};
