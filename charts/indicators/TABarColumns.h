// Bars stored column by column: one array per price field, made once at a
// fixed capacity, so that a field keeps its address for the columns' life.
// The times are made at the first one that is not 0: a daily chart has none.
#pragma once

#include "platform/core/Types.h"

#include <cstddef>
#include <memory>
#include <vector>

struct CTABarColumns {
    // The fields before TIME share one array; TIME is kept apart.
    enum Field { DATE, OPEN, HIGH, LOW, CLOSE, TIME, FIELDS };

    explicit CTABarColumns(size_t nCapacity);
    CTABarColumns(const CTABarColumns&) = delete;
    CTABarColumns& operator=(const CTABarColumns&) = delete;

    // Any field but TIME.
    LONG* Column(Field field) const { return m_pLong + static_cast<size_t>(field) * m_nCapacity; }
    LONG Time(size_t nSlot) const { return m_pTime != NULL ? m_pTime[nSlot] : 0; }
    void SetTime(size_t nSlot, LONG lTime)
    {
        if (m_pTime != NULL || lTime != 0)
            TimesToWrite()[nSlot] = lTime;
    }
    // NULL while every time is 0; made all 0 on first use.
    const LONG* Times() const { return m_pTime; }
    LONG* TimesToWrite();

    // Extras are rare: a slot's list exists once any slot of the columns has one.
    std::vector<double>* Extras(size_t nSlot) { return m_arExtra.empty() ? NULL : &m_arExtra[nSlot]; }
    std::vector<double>& ExtrasToWrite(size_t nSlot);

    // A slot back to no bar: all fields 0, no extras.
    void Clear(size_t nSlot);
    // Slots [nFrom, nFrom + nCount) of from into [nTo, nTo + nCount); the
    // ranges may overlap when from is these columns.
    void MoveFrom(size_t nTo, CTABarColumns& from, size_t nFrom, size_t nCount);

    const size_t m_nCapacity;
    LONG* m_pLong;
    double* m_pVolume;
    // Whether a series' slot holds a bar.
    unsigned char* m_pUsed;

private:
    LONG* m_pTime;
    std::unique_ptr<LONG[]> m_arLong;
    std::unique_ptr<LONG[]> m_arTime;
    std::unique_ptr<double[]> m_arVolume;
    std::unique_ptr<unsigned char[]> m_arUsed;
    // A lone bar's columns are one slot: kept here, with no allocation.
    LONG m_arOneLong[FIELDS];
    double m_dOneVolume;
    unsigned char m_bOneUsed;
    std::vector<std::vector<double>> m_arExtra;
};
