// One bar of a chart: prices in the quote library's integer units, or up to
// four values of an indicator's own data table in the extras.
#pragma once

#include "platform/core/Array.h"
#include "platform/core/Types.h"

class CTABar {
public:
    CTABar();
    CTABar(LONG lDate, const CArray<double, double>& arExtra);
    CTABar(LONG lDate, LONG lTime, LONG lOpen, LONG lHigh, LONG lLow, LONG lClose, double dVolume);
    CTABar(LONG lDate, LONG lTime, LONG lOpen, LONG lHigh, LONG lLow, LONG lClose, double dVolume,
           const CArray<double, double>& arExtra);
    CTABar(const CTABar& other);
    CTABar& operator=(const CTABar& other);
    void Swap(CTABar& other);

    LONG GetDate() const { return m_lDate; }
    void SetDate(LONG lDate) { m_lDate = lDate; }
    LONG GetTime() const { return m_lTime; }
    void SetTime(LONG lTime) { m_lTime = lTime; }
    LONG GetOpen() const { return m_lOpen; }
    void SetOpen(LONG lOpen) { m_lOpen = lOpen; }
    LONG GetHigh() const { return m_lHigh; }
    void SetHigh(LONG lHigh) { m_lHigh = lHigh; }
    LONG GetLow() const { return m_lLow; }
    void SetLow(LONG lLow) { m_lLow = lLow; }
    LONG GetClose() const { return m_lClose; }
    void SetClose(LONG lClose) { m_lClose = lClose; }
    double GetVolume() const { return m_dVolume; }
    void SetVolume(double dVolume) { m_dVolume = dVolume; }

    // Callers ask only for extras their own fill wrote.
    double GetExtra(UINT nIndex) const { return m_arExtra[nIndex]; }
    UINT GetExtraCount() const { return static_cast<UINT>(m_arExtra.GetSize()); }
    // Pads with 0.0 so that dValue lands at nIndex.
    void SetExtra(double dValue, UINT nIndex);

private:
    LONG m_lDate;
    LONG m_lTime;
    LONG m_lOpen;
    LONG m_lHigh;
    LONG m_lLow;
    LONG m_lClose;
    double m_dVolume;
    CArray<double, double> m_arExtra;
};
