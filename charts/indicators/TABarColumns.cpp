/*
 * Allocates, clears and moves the column arrays that bars are stored in. Price, volume and used
 * arrays exist from construction, while times and extras are made on the first write that needs
 * them. Every reader must therefore accept that those two may be missing, which means time 0 and
 * no extras.
 */
#include "charts/indicators/TABarColumns.h"

#include <algorithm>
#include <cstring>

CTABarColumns::CTABarColumns(size_t nCapacity)
    : m_nCapacity(nCapacity), m_pLong(m_arOneLong), m_pVolume(&m_dOneVolume), m_pUsed(&m_bOneUsed),
      m_pTime(m_arOneLong + TIME), m_arOneLong{}, m_dOneVolume(0.0), m_bOneUsed(0)
{
    // One slot stays on the inline members set above, time included. Larger columns switch to heap
    // arrays, which make_unique fills with zeros, and start without times.
    if (nCapacity > 1) {
        m_pTime = NULL;
        // The five fields before TIME lie end to end: with 256 slots, CLOSE, field 4, starts at
        // element 1024.
        m_arLong = std::make_unique<LONG[]>(TIME * nCapacity);
        m_arVolume = std::make_unique<double[]>(nCapacity);
        m_arUsed = std::make_unique<unsigned char[]>(nCapacity);
        m_pLong = m_arLong.get();
        m_pVolume = m_arVolume.get();
        m_pUsed = m_arUsed.get();
    }
}

LONG* CTABarColumns::TimesToWrite()
{
    if (m_pTime == NULL) {
        m_arTime = std::make_unique<LONG[]>(m_nCapacity);
        m_pTime = m_arTime.get();
    }
    return m_pTime;
}

std::vector<double>& CTABarColumns::ExtrasToWrite(size_t nSlot)
{
    if (m_arExtra.empty())
        m_arExtra.resize(m_nCapacity);
    return m_arExtra[nSlot];
}

void CTABarColumns::Clear(size_t nSlot)
{
    m_pUsed[nSlot] = 0;
    for (int field = 0; field < TIME; ++field)
        Column(static_cast<Field>(field))[nSlot] = 0;
    // A time of 0 does not create the time array when there is none.
    SetTime(nSlot, 0);
    m_pVolume[nSlot] = 0.0;
    if (std::vector<double>* pExtras = Extras(nSlot))
        pExtras->clear();
}

void CTABarColumns::MoveFrom(size_t nTo, CTABarColumns& from, size_t nFrom, size_t nCount)
{
    // memmove, not memcpy, because source and target may overlap within the same columns.
    for (int field = 0; field < TIME; ++field)
        std::memmove(Column(static_cast<Field>(field)) + nTo, from.Column(static_cast<Field>(field)) + nFrom,
            nCount * sizeof(LONG));
    // A source without times means all zeros, so times already held by the target must be zeroed,
    // or moved bars would keep stale ones.
    if (from.m_pTime != NULL)
        std::memmove(TimesToWrite() + nTo, from.m_pTime + nFrom, nCount * sizeof(LONG));
    else if (m_pTime != NULL)
        std::fill_n(m_pTime + nTo, nCount, 0);
    std::memmove(m_pVolume + nTo, from.m_pVolume + nFrom, nCount * sizeof(double));
    std::memmove(m_pUsed + nTo, from.m_pUsed + nFrom, nCount);
    if (m_arExtra.empty() && from.m_arExtra.empty())
        return;
    // Going upwards suits an overlap with nTo below nFrom: each list is read before the loop
    // writes over it.
    for (size_t i = 0; i < nCount; ++i) {
        std::vector<double>* pFrom = from.Extras(nFrom + i);
        if (pFrom != NULL)
            ExtrasToWrite(nTo + i) = *pFrom;
        else if (std::vector<double>* pTo = Extras(nTo + i))
            pTo->clear();
    }
}
