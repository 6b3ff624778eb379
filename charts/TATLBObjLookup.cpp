// Lines by date and time, the calendar boundaries the visible lines cross,
// and the bar keys the line window's fetches anchor on.
#include "charts/TATLBObj.h"

#include "outside/muUtil/FrequencyUtility.h"

#include <algorithm>

int CTATLBObj::FindLineIndex(int nFrequency, int nDate, int nTime, const MUHistData* pBars, int nCount,
    int nChartType) const
{
    if (nDate < 1 || pBars == NULL)
        return -1;
    const int nEnd = std::min(nCount, GetLineCount());
    const BOOL bTradeDate = nChartType == 4;
    auto lineDate = [bTradeDate](const TLBLine& line) {
        return bTradeDate && line.nEndTradeDate > 0 ? line.nEndTradeDate : line.nEndDate;
    };
    // A day is the first line of that date: no period to work out.
    if (nFrequency == FREQ_DAY || nFrequency == FREQ_ADJ_DAY) {
        for (int i = 0; i < nEnd; ++i)
            if (lineDate(m_arLines[static_cast<size_t>(i)]) == nDate)
                return i;
        return -1;
    }
    int nFound = -1;
    for (int i = 0; i < nEnd; ++i) {
        const TLBLine& line = m_arLines[static_cast<size_t>(i)];
        const int nLineDate = lineDate(line);
        if (nLineDate <= 0)
            continue;
        // No tick rule: a tick chart's lines match by the minute.
        const int nMatch = MatchPeriod(nFrequency, nLineDate, line.nEndTime, nDate, nTime);
        if (nMatch == PERIOD_FIRST)
            return i;
        if (nMatch == PERIOD_LAST)
            nFound = i;
    }
    return nFound;
}

BOOL CTATLBObj::CountLineTimeBoundaries(int* pCounts) const
{
    if (pCounts == NULL || m_arLines.empty())
        return FALSE;
    TimeBoundaryCounter counter;
    for (int i = m_nFirstLine; i >= 0 && i < GetLineCount(); ++i) {
        const TLBLine& line = m_arLines[static_cast<size_t>(i)];
        if (line.nEndDate <= 0)
            continue;
        counter.Add(line.nEndTradeDate > 0 ? line.nEndTradeDate : line.nEndDate, line.nEndTime,
            line.nEndTime != -1, pCounts);
    }
    return TRUE;
}

CString CTATLBObj::GetFrequencyName(CKChartModeData*, int nFrequency) const
{
    return CFrequencyUtility::GetKChartString(nFrequency);
}

int CTATLBObj::DataTypeOf(int nID) const
{
    return nID == 214 || nID == 46 ? 0 : CTAObj::GetTADataType(nID);
}

BOOL CTATLBObj::GetBarKey(CStockKey* pKey, const MUHistData* pBars, int i, int* pDate, int* pTime, int* pSeq) const
{
    if (!CTAObj::GetBarKey(pKey, pBars, i, pDate, pTime, pSeq))
        return FALSE;
    if (pSeq != NULL)
        *pSeq = 0;
    return TRUE;
}
