#include "charts/indicators/TABarSeries.h"

CTABarSeries::CTABarSeries() : m_nLastVisible(0) {}

CTABarSeries::~CTABarSeries()
{
    RemoveAll();
}

CTABar* CTABarSeries::GetAt(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetSize())
        return NULL;
    return m_arBar[static_cast<size_t>(nIndex)].get();
}

void CTABarSeries::SetAt(int nIndex, CTABar* pBar)
{
    std::unique_ptr<CTABar>& slot = m_arBar[static_cast<size_t>(nIndex)];
    if (slot.get() != pBar)
        slot.reset(pBar);
}

void CTABarSeries::SetSize(int nSize)
{
    m_arBar.resize(nSize > 0 ? static_cast<size_t>(nSize) : 0);
}

void CTABarSeries::RemoveAll()
{
    m_arBar.clear();
}
