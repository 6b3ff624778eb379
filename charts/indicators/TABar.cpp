/*
 * Makes bars and copies their values between slots of column storage. A bar holds no prices
 * itself: each getter and setter goes through its columns pointer and slot number. Lone bars own
 * one-slot columns, while a series' view borrows the series' columns and must not outlive them.
 * Assignment and Swap therefore move values and never change which slot a bar stands for.
 */
#include "charts/indicators/TABar.h"

#include <vector>


CTABar::CTABar() : CTABar(0, 0, 0, 0, 0, 0, 0.0) {}

CTABar::CTABar(LONG lDate, const CArray<double, double>& arExtra) : CTABar(lDate, 0, 0, 0, 0, 0, 0.0, arExtra) {}

CTABar::CTABar(LONG lDate, LONG lTime, LONG lOpen, LONG lHigh, LONG lLow, LONG lClose, double dVolume)
    : m_pColumns(NULL), m_nSlot(0), m_pOwn(std::make_unique<CTABarColumns>(1))
{
    // The setters below write through m_pColumns, so it must point at the owned columns first.
    m_pColumns = m_pOwn.get();
    SetDate(lDate);
    SetTime(lTime);
    SetOpen(lOpen);
    SetHigh(lHigh);
    SetLow(lLow);
    SetClose(lClose);
    SetVolume(dVolume);
}

CTABar::CTABar(LONG lDate, LONG lTime, LONG lOpen, LONG lHigh, LONG lLow, LONG lClose, double dVolume,
               const CArray<double, double>& arExtra)
    : CTABar(lDate, lTime, lOpen, lHigh, lLow, lClose, dVolume)
{
    // An empty list is skipped, as ExtrasToWrite would make the extras storage for nothing.
    if (arExtra.GetSize() > 0)
        m_pColumns->ExtrasToWrite(m_nSlot).assign(arExtra.GetData(), arExtra.GetData() + arExtra.GetSize());
}

// Delegating first gives the copy its own slot for the assignment to write into.
CTABar::CTABar(const CTABar& other) : CTABar()
{
    *this = other;
}

// m_pOwn stays null, which is how CTABarSeries::SetAt tells a view from a lone bar.
CTABar::CTABar(CTABarColumns* pColumns, size_t nSlot) : m_pColumns(pColumns), m_nSlot(nSlot) {}

CTABar& CTABar::operator=(const CTABar& other)
{
    if (this == &other)
        return *this;
    SetDate(other.GetDate());
    SetTime(other.GetTime());
    SetOpen(other.GetOpen());
    SetHigh(other.GetHigh());
    SetLow(other.GetLow());
    SetClose(other.GetClose());
    SetVolume(other.GetVolume());
    const std::vector<double>* pExtras = other.m_pColumns->Extras(other.m_nSlot);
    // When both bars share columns, the extras storage already exists here, so ExtrasToWrite does
    // not resize it and pExtras stays valid. Without extras to copy, the old ones are cleared but
    // no storage is made.
    if (pExtras != NULL && !pExtras->empty())
        m_pColumns->ExtrasToWrite(m_nSlot) = *pExtras;
    else if (std::vector<double>* pMine = m_pColumns->Extras(m_nSlot))
        pMine->clear();
    return *this;
}

void CTABar::Swap(CTABar& other)
{
    // The copy is a lone bar with its own slot, so it keeps other's values while other is
    // overwritten.
    CTABar copy(other);
    other = *this;
    *this = copy;
}

UINT CTABar::GetExtraCount() const
{
    const std::vector<double>* pExtras = m_pColumns->Extras(m_nSlot);
    return pExtras != NULL ? static_cast<UINT>(pExtras->size()) : 0;
}

void CTABar::SetExtra(double dValue, UINT nIndex)
{
    std::vector<double>& extras = m_pColumns->ExtrasToWrite(m_nSlot);
    if (nIndex >= extras.size())
        extras.resize(static_cast<size_t>(nIndex) + 1, 0.0);
    extras[nIndex] = dValue;
}
