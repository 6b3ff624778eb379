/*
 * Backward and forward searches for the bars and records that a running value continues from, and
 * direct access to value lines and bar extras. The searches clamp their bounds to the series, so a
 * start beyond the end or a negative floor is accepted. Writing touches only a record in range
 * whose slot is in use.
 */
#include "charts/indicators/families/VolumeWindow.h"

#include <algorithm>

int LastWrittenRecord(const CTAValueSeries* pValues, int nBefore, int nFloor)
{
    for (int j = std::min(nBefore, pValues->GetSize()) - 1; j >= std::max(nFloor, 0); --j) {
        const CTAValueRecordRef pRecord = pValues->GetAt(j);
        if (pRecord != NULL && pRecord->GetValue(0) != TA_EMPTY_VALUE)
            return j;
    }
    return -1;
}

std::vector<int> LastUsableBars(const CTABarSeries* pBars, int nBefore, int nFloor, int n)
{
    std::vector<int> arBars;
    // Collected newest first so the scan can stop at n bars, then reversed, because the oldest
    // must leave a window first.
    for (int j = std::min(nBefore, pBars->GetSize()) - 1; j >= std::max(nFloor, 0) && static_cast<int>(arBars.size()) < n;
         --j)
        if (IsUsableBarAt(pBars, j))
            arBars.push_back(j);
    std::reverse(arBars.begin(), arBars.end());
    return arBars;
}

int FirstUsableBar(const CTABarSeries* pBars)
{
    int i = 0;
    while (i < pBars->GetSize() && !IsUsableBarAt(pBars, i))
        ++i;
    return i;
}

void WriteLines(CTAValueSeries* pValues, int i, std::initializer_list<double> values)
{
    if (i < 0 || i >= pValues->GetSize())
        return;
    size_t nSlot;
    CTAValueColumns& columns = pValues->ColumnsAt(i, nSlot);
    if (!columns.m_pUsed[nSlot])
        return;
    // Straight into the columns, every line from 0 on: no gap to fill.
    UINT k = 0;
    for (double v : values) {
        double* pLine = columns.LineToWrite(k);
        pLine[nSlot] = v;
        ++k;
    }
    if (columns.m_pCount[nSlot] < k)
        columns.m_pCount[nSlot] = k;
}

double BarExtra(const CTABar* pBar, UINT k)
{
    return pBar != NULL && k < pBar->GetExtraCount() ? pBar->GetExtra(k) : 0.0;
}
