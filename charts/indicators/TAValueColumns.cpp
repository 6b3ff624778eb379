#include "charts/indicators/TAValueColumns.h"

#include <cstring>

CTAValueColumns::CTAValueColumns(size_t nCapacity)
    : m_nCapacity(nCapacity), m_pDate(m_arOneDateTime), m_pTime(m_arOneDateTime + 1), m_pCount(&m_nOneCount),
      m_pFirst(m_arOneFirst), m_pUsed(&m_bOneUsed), m_arOneDateTime{}, m_nOneCount(0), m_arOneFirst{}, m_bOneUsed(0)
{
    if (nCapacity > 1) {
        // A line is read only below its slot's line count, and a date only
        // while the slot holds a record, which writes it first: the counts
        // and used marks start at zero, the dates and lines as they come.
        m_arDateTime = std::make_unique_for_overwrite<int[]>(2 * nCapacity);
        m_arCount = std::make_unique<UINT[]>(nCapacity);
        m_arFirst = std::make_unique_for_overwrite<double[]>(FIRST_LINES * nCapacity);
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

void CTAValueColumns::MoveFrom(size_t nTo, const CTAValueColumns& from, size_t nFrom, size_t nCount)
{
    std::memmove(m_pDate + nTo, from.m_pDate + nFrom, nCount * sizeof(int));
    std::memmove(m_pTime + nTo, from.m_pTime + nFrom, nCount * sizeof(int));
    std::memmove(m_pCount + nTo, from.m_pCount + nFrom, nCount * sizeof(UINT));
    std::memmove(m_pUsed + nTo, from.m_pUsed + nFrom, nCount);
    for (UINT nLine = 0; nLine < FIRST_LINES; ++nLine)
        std::memmove(&First(nLine, nTo), &from.First(nLine, nFrom), nCount * sizeof(double));
    // A line no record of from has written is past every moved count.
    for (size_t nMore = 0; nMore < from.m_arMore.size(); ++nMore)
        std::memmove(MoreLineToWrite(static_cast<UINT>(nMore + FIRST_LINES)) + nTo,
            from.m_arMore[nMore].get() + nFrom, nCount * sizeof(double));
}
