#include "charts/indicators/TAValueColumns.h"

CTAValueColumns::CTAValueColumns(size_t nCapacity)
    : m_nCapacity(nCapacity), m_pDate(m_arOneDateTime), m_pTime(m_arOneDateTime + 1), m_pCount(&m_nOneCount),
      m_pFirst(m_arOneFirst), m_pUsed(&m_bOneUsed), m_arOneDateTime{}, m_nOneCount(0), m_arOneFirst{}, m_bOneUsed(0)
{
    if (nCapacity > 1) {
        m_arDateTime = std::make_unique<int[]>(2 * nCapacity);
        m_arCount = std::make_unique<UINT[]>(nCapacity);
        m_arFirst = std::make_unique<double[]>(FIRST_LINES * nCapacity);
        m_arUsed = std::make_unique<unsigned char[]>(nCapacity);
        m_pDate = m_arDateTime.get();
        m_pTime = m_pDate + nCapacity;
        m_pCount = m_arCount.get();
        m_pFirst = m_arFirst.get();
        m_pUsed = m_arUsed.get();
    }
}

double* CTAValueColumns::MoreLineToWrite(UINT nLine)
{
    const size_t nMore = nLine - FIRST_LINES;
    while (m_arMore.size() <= nMore)
        m_arMore.push_back(std::make_unique<double[]>(m_nCapacity));
    return m_arMore[nMore].get();
}
