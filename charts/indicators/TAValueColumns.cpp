#include "charts/indicators/TAValueColumns.h"

#include "charts/indicators/TAValueRecord.h"

#include <algorithm>
#include <cstring>

CTAValueColumns::CTAValueColumns(size_t nCapacity)
    : m_nCapacity(nCapacity), m_pDate(m_arOneDateTime), m_pCount(&m_nOneCount), m_pUsed(&m_bOneUsed),
      m_pTime(m_arOneDateTime + 1), m_arOneDateTime{}, m_nOneCount(0), m_bOneUsed(0), m_apFirst{}
{
    if (nCapacity > 1) {
        // A line is read only below its slot's line count, and a date only
        // while the slot holds a record, which writes it first: the counts
        // and used marks start at zero, the dates as they come.
        m_arDate = std::make_unique_for_overwrite<int[]>(nCapacity);
        m_arCount = std::make_unique<UINT[]>(nCapacity);
        m_arUsed = std::make_unique<unsigned char[]>(nCapacity);
        m_pDate = m_arDate.get();
        m_pTime = NULL;
        m_pCount = m_arCount.get();
        m_pUsed = m_arUsed.get();
    }
}

double* CTAValueColumns::MakeLine(UINT nLine, size_t nWrittenFrom, size_t nWrittenTo)
{
    if (nLine >= m_arLine.size())
        m_arLine.resize(static_cast<size_t>(nLine) + 1);
    std::unique_ptr<double[]>& line = m_arLine[nLine];
    line = std::make_unique_for_overwrite<double[]>(m_nCapacity);
    nWrittenTo = std::min(nWrittenTo, m_nCapacity);
    nWrittenFrom = std::min(nWrittenFrom, nWrittenTo);
    std::fill_n(line.get(), nWrittenFrom, TA_EMPTY_VALUE);
    std::fill(line.get() + nWrittenTo, line.get() + m_nCapacity, TA_EMPTY_VALUE);
    if (nLine < FIRST_LINES)
        m_apFirst[nLine] = line.get();
    return line.get();
}

int* CTAValueColumns::MakeTimes()
{
    m_arTime = std::make_unique<int[]>(m_nCapacity);
    m_pTime = m_arTime.get();
    return m_pTime;
}

void CTAValueColumns::MakeFirstLines(unsigned nFilled, size_t nWrittenFrom, size_t nWrittenTo)
{
    for (UINT k = 0; k < FIRST_LINES; ++k)
        if ((nFilled & (1u << k)) != 0 && Line(k) == NULL)
            MakeLine(k, nWrittenFrom, nWrittenTo);
}

void CTAValueColumns::SetMissingFirstLines(size_t nSlot, double d0, double d1, double d2, double d3)
{
    if (m_pCount[nSlot] < FIRST_LINES)
        m_pCount[nSlot] = FIRST_LINES;
    const double arValue[FIRST_LINES] = {d0, d1, d2, d3};
    for (UINT k = 0; k < FIRST_LINES; ++k) {
        double* pLine = arValue[k] != TA_EMPTY_VALUE ? LineToWrite(k) : Line(k);
        if (pLine != NULL)
            pLine[nSlot] = arValue[k];
    }
}

void CTAValueColumns::MoveFrom(size_t nTo, const CTAValueColumns& from, size_t nFrom, size_t nCount)
{
    std::memmove(m_pDate + nTo, from.m_pDate + nFrom, nCount * sizeof(int));
    if (from.m_pTime != NULL)
        std::memmove(TimesToWrite() + nTo, from.m_pTime + nFrom, nCount * sizeof(int));
    else if (m_pTime != NULL)
        std::fill_n(m_pTime + nTo, nCount, 0);
    std::memmove(m_pCount + nTo, from.m_pCount + nFrom, nCount * sizeof(UINT));
    std::memmove(m_pUsed + nTo, from.m_pUsed + nFrom, nCount);
    const UINT nLines = static_cast<UINT>(std::max(m_arLine.size(), from.m_arLine.size()));
    for (UINT nLine = 0; nLine < nLines; ++nLine) {
        // Read before a line of these columns is made: from may be them.
        const double* pFrom = from.Line(nLine);
        if (pFrom != NULL)
            std::memmove(LineToWrite(nLine) + nTo, pFrom + nFrom, nCount * sizeof(double));
        else if (double* pTo = Line(nLine))
            std::fill_n(pTo + nTo, nCount, TA_EMPTY_VALUE);
    }
}
