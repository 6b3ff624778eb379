// One bar of a chart: prices in the quote library's integer units, or up to
// four values of an indicator's own data table in the extras. A bar reads and
// writes one slot of bar columns: its own one-slot columns when made alone,
// its series' columns when it is the view a series hands out.
#pragma once

#include "charts/indicators/TABarColumns.h"
#include "charts/indicators/TABlocks.h"
#include "platform/core/Array.h"
#include "platform/core/Types.h"

#include <memory>

class CTABar {
public:
    CTABar();
    CTABar(LONG lDate, const CArray<double, double>& arExtra);
    CTABar(LONG lDate, LONG lTime, LONG lOpen, LONG lHigh, LONG lLow, LONG lClose, double dVolume);
    CTABar(LONG lDate, LONG lTime, LONG lOpen, LONG lHigh, LONG lLow, LONG lClose, double dVolume,
           const CArray<double, double>& arExtra);
    // A copy is a lone bar with the other's values.
    CTABar(const CTABar& other);
    // Copies the values only: a series' bar stays in its slot.
    CTABar& operator=(const CTABar& other);
    void Swap(CTABar& other);

    LONG GetDate() const { return Field(CTABarColumns::DATE); }
    void SetDate(LONG lDate) { Field(CTABarColumns::DATE) = lDate; }
    LONG GetTime() const { return m_pColumns->Time(m_nSlot); }
    void SetTime(LONG lTime) { m_pColumns->SetTime(m_nSlot, lTime); }
    LONG GetOpen() const { return Field(CTABarColumns::OPEN); }
    void SetOpen(LONG lOpen) { Field(CTABarColumns::OPEN) = lOpen; }
    LONG GetHigh() const { return Field(CTABarColumns::HIGH); }
    void SetHigh(LONG lHigh) { Field(CTABarColumns::HIGH) = lHigh; }
    LONG GetLow() const { return Field(CTABarColumns::LOW); }
    void SetLow(LONG lLow) { Field(CTABarColumns::LOW) = lLow; }
    LONG GetClose() const { return Field(CTABarColumns::CLOSE); }
    void SetClose(LONG lClose) { Field(CTABarColumns::CLOSE) = lClose; }
    double GetVolume() const { return m_pColumns->m_pVolume[m_nSlot]; }
    void SetVolume(double dVolume) { m_pColumns->m_pVolume[m_nSlot] = dVolume; }

    // Callers ask only for extras their own fill wrote.
    double GetExtra(UINT nIndex) const { return (*m_pColumns->Extras(m_nSlot))[nIndex]; }
    UINT GetExtraCount() const;
    // Pads with 0.0 so that dValue lands at nIndex.
    void SetExtra(double dValue, UINT nIndex);

private:
    template <class T, class Columns>
    friend class CTASlotRef;
    friend class CTABarSeries;
    // The view of slot nSlot of a series' columns.
    CTABar(CTABarColumns* pColumns, size_t nSlot);

    LONG& Field(CTABarColumns::Field field) const { return m_pColumns->Column(field)[m_nSlot]; }

    CTABarColumns* m_pColumns;
    size_t m_nSlot;
    std::unique_ptr<CTABarColumns> m_pOwn;
};

using CTABarRef = CTASlotRef<CTABar, CTABarColumns>;
