#include "charts/indicators/TABarSeries.h"

#include <memory>

CTABarSeries::CTABarSeries() : m_nLastVisible(0) {}

CTABarSeries::~CTABarSeries()
{
    RemoveAll();
}

void CTABarSeries::SetAt(int nIndex, CTABar* pBar)
{
    if (pBar == m_arBar.ElementAt(nIndex))
        return;
    if (pBar == NULL) {
        m_arBar.Empty(nIndex);
        return;
    }
    std::unique_ptr<CTABar> taken(pBar);
    m_arBar.Emplace(nIndex, *taken);
}

void CTABarSeries::SetSize(int nSize)
{
    m_arBar.SetSize(nSize);
}

void CTABarSeries::RemoveAll()
{
    m_arBar.SetSize(0);
}
