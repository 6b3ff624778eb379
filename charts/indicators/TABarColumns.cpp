#include "charts/indicators/TABarColumns.h"

#include <cstring>

CTABarColumns::CTABarColumns(size_t nCapacity)
    : m_nCapacity(nCapacity), m_pLong(m_arOneLong), m_pVolume(&m_dOneVolume), m_pUsed(&m_bOneUsed), m_arOneLong{},
      m_dOneVolume(0.0), m_bOneUsed(0)
{
    if (nCapacity > 1) {
        m_arLong = std::make_unique<LONG[]>(FIELDS * nCapacity);
        m_arVolume = std::make_unique<double[]>(nCapacity);
        m_arUsed = std::make_unique<unsigned char[]>(nCapacity);
        m_pLong = m_arLong.get();
        m_pVolume = m_arVolume.get();
        m_pUsed = m_arUsed.get();
    }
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
    for (int field = 0; field < FIELDS; ++field)
        Column(static_cast<Field>(field))[nSlot] = 0;
    m_pVolume[nSlot] = 0.0;
    if (std::vector<double>* pExtras = Extras(nSlot))
        pExtras->clear();
}

void CTABarColumns::MoveFrom(size_t nTo, CTABarColumns& from, size_t nFrom, size_t nCount)
{
    for (int field = 0; field < FIELDS; ++field)
        std::memmove(Column(static_cast<Field>(field)) + nTo, from.Column(static_cast<Field>(field)) + nFrom,
            nCount * sizeof(LONG));
    std::memmove(m_pVolume + nTo, from.m_pVolume + nFrom, nCount * sizeof(double));
    std::memmove(m_pUsed + nTo, from.m_pUsed + nFrom, nCount);
    if (m_arExtra.empty() && from.m_arExtra.empty())
        return;
    for (size_t i = 0; i < nCount; ++i) {
        std::vector<double>* pFrom = from.Extras(nFrom + i);
        if (pFrom != NULL)
            ExtrasToWrite(nTo + i) = *pFrom;
        else if (std::vector<double>* pTo = Extras(nTo + i))
            pTo->clear();
    }
}
