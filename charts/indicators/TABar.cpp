#include "charts/indicators/TABar.h"

#include <utility>

CTABar::CTABar() : CTABar(0, 0, 0, 0, 0, 0, 0.0) {}

CTABar::CTABar(LONG lDate, const CArray<double, double>& arExtra) : CTABar(lDate, 0, 0, 0, 0, 0, 0.0, arExtra) {}

CTABar::CTABar(LONG lDate, LONG lTime, LONG lOpen, LONG lHigh, LONG lLow, LONG lClose, double dVolume)
    : m_lDate(lDate), m_lTime(lTime), m_lOpen(lOpen), m_lHigh(lHigh), m_lLow(lLow), m_lClose(lClose),
      m_dVolume(dVolume)
{
}

CTABar::CTABar(LONG lDate, LONG lTime, LONG lOpen, LONG lHigh, LONG lLow, LONG lClose, double dVolume,
               const CArray<double, double>& arExtra)
    : CTABar(lDate, lTime, lOpen, lHigh, lLow, lClose, dVolume)
{
    m_arExtra.Copy(arExtra);
}

CTABar::CTABar(const CTABar& other)
    : CTABar(other.m_lDate, other.m_lTime, other.m_lOpen, other.m_lHigh, other.m_lLow, other.m_lClose,
             other.m_dVolume, other.m_arExtra)
{
}

CTABar& CTABar::operator=(const CTABar& other)
{
    CTABar copy(other);
    Swap(copy);
    return *this;
}

void CTABar::Swap(CTABar& other)
{
    std::swap(m_lDate, other.m_lDate);
    std::swap(m_lTime, other.m_lTime);
    std::swap(m_lOpen, other.m_lOpen);
    std::swap(m_lHigh, other.m_lHigh);
    std::swap(m_lLow, other.m_lLow);
    std::swap(m_lClose, other.m_lClose);
    std::swap(m_dVolume, other.m_dVolume);
    CArray<double, double> extra;
    extra.Copy(m_arExtra);
    m_arExtra.Copy(other.m_arExtra);
    other.m_arExtra.Copy(extra);
}

void CTABar::SetExtra(double dValue, UINT nIndex)
{
    if (nIndex < GetExtraCount()) {
        m_arExtra[nIndex] = dValue;
        return;
    }
    m_arExtra.SetSize(static_cast<INT_PTR>(nIndex) + 1);
    m_arExtra[nIndex] = dValue;
}
