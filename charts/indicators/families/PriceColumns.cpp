/*
 * Copies bars out of their storage blocks into flat arrays, and scales the first line of records
 * in place. Both walks go block by block, because slots are contiguous only inside one block. The
 * single-value readers answer with a fallback, so a caller needs no check of its own for a record
 * or parameter that is not there.
 */
#include "charts/indicators/families/PriceColumns.h"

#include <algorithm>
#include <cstring>

void CTABarFields::Gather(const CTABarSeries* pBars, int nFromBar, int nEnd)
{
    nFrom = nFromBar;
    const size_t nCount = static_cast<size_t>(std::max(nEnd - nFrom, 0));
    for (std::vector<LONG>* pField : {&date, &open, &high, &low, &close})
        pField->resize(nCount);
    used.resize(nCount);
    // Each pass copies one contiguous run and then jumps to the start of the next. Together the
    // runs overwrite what the resized arrays held before.
    for (int i = nFrom; i < nEnd;) {
        size_t nSlot;
        const CTABarColumns& bars = pBars->ColumnsAt(i, nSlot);
        const int nTo = SlotRunEnd(bars, nSlot, i, nEnd);
        const size_t nRun = static_cast<size_t>(nTo - i);
        const size_t nAt = Slot(i);
        const std::pair<std::vector<LONG>*, CTABarColumns::Field> fields[] = {
            {&date, CTABarColumns::DATE}, {&open, CTABarColumns::OPEN},   {&high, CTABarColumns::HIGH},
            {&low, CTABarColumns::LOW},   {&close, CTABarColumns::CLOSE},
        };
        for (const auto& [pField, field] : fields)
            std::memcpy(pField->data() + nAt, bars.Column(field) + nSlot, nRun * sizeof(LONG));
        std::memcpy(used.data() + nAt, bars.m_pUsed + nSlot, nRun);
        i = nTo;
    }
}

BOOL ClipPriceStretch(const CTABarSeries* pBars, const CTAValueSeries* pValues, int& nFirst, int& nEnd)
{
    nEnd = ClipStretchEnd(pBars, pValues, nEnd);
    if (nEnd < 0)
        return FALSE;
    nFirst = std::max(nFirst, 0);
    return TRUE;
}

void DivideFirstLine(CTAValueSeries* pValues, int nFirst, int nEnd, double dDivisor)
{
    nEnd = std::min(nEnd, pValues->GetSize());
    for (int i = std::max(nFirst, 0); i < nEnd;) {
        size_t nSlot;
        CTAValueColumns& columns = pValues->ColumnsAt(i, nSlot);
        // The run ends with the block or the stretch: with capacity 256, slot 250 and i 1000 it
        // ends at 1006, unless nEnd is lower.
        const int nTo = static_cast<int>(std::min<size_t>(nEnd, i + (columns.m_nCapacity - nSlot)));
        // A line not made holds no value to divide.
        double* pLine0 = columns.Line(0);
        if (pLine0 == NULL) {
            i = nTo;
            continue;
        }
        for (; i < nTo; ++i, ++nSlot) {
            double& v = pLine0[nSlot];
            // The division is in place, so a second call over the same records would divide them
            // again.
            if (columns.m_pUsed[nSlot] && columns.m_pCount[nSlot] > 0 && v != TA_EMPTY_VALUE)
                v /= dDivisor;
        }
    }
}

double RecordLine(const CTAValueSeries* pValues, int nIndex, UINT nLine)
{
    const CTAValueRecordRef pRecord = pValues->GetAt(nIndex);
    return pRecord != NULL ? pRecord->GetValue(nLine) : TA_EMPTY_VALUE;
}

int PeriodParam(const CArray<int, int>& arParam, int n)
{
    return n < arParam.GetSize() ? arParam[n] : 0;
}
