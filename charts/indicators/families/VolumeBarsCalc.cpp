#include "charts/indicators/families/VolumeBarsCalc.h"

#include "charts/indicators/families/VolumeWindow.h"

BOOL CalcVolumeMA(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int, int nFirst,
                  int nEnd)
{
    if (arParam.GetSize() < 3 || !ClipPriceStretch(pBars, pValues, nFirst, nEnd))
        return FALSE;
    for (UINT c = 0; c < 3; ++c) {
        const int d = arParam[static_cast<INT_PTR>(c)];
        if (d > 0) {
            // The same line c + 3 is handed over as the sum to resume from and written in the
            // callback, so the two must stay in step.
            RunVolumeAverage(pBars, pValues, d, nFirst, nEnd, c + 3, [&](int i, double A, double S) {
                const CTAValueRecordRef pRecord = pValues->GetAt(i);
                pRecord->SetValue(A, c);
                pRecord->SetValue(S, c + 3);
            });
            continue;
        }
        for (int i = nFirst; i < nEnd; ++i) {
            // A period of 0 or less writes zeros, not empty values, and only for usable bars.
            if (!IsUsableBarAt(pBars, i))
                continue;
            const CTAValueRecordRef pRecord = pValues->GetAt(i);
            pRecord->SetValue(0.0, c);
            pRecord->SetValue(0.0, c + 3);
        }
    }
    return TRUE;
}

BOOL CalcDataBars(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>&, int nFirst, int nEnd)
{
    if (!ClipPriceStretch(pBars, pValues, nFirst, nEnd))
        return FALSE;
    for (int i = nFirst; i < nEnd; ++i) {
        const CTABarRef pBar = pBars->GetAt(i);
        if (!IsUsableBar(pBar))
            continue;
        const double x = BarExtra(pBar, 0);
        // An extra of exactly 0.0 counts as no data and is stored as empty.
        pValues->SetValues(i, x != 0.0 ? x : TA_EMPTY_VALUE, TA_EMPTY_VALUE, TA_EMPTY_VALUE, TA_EMPTY_VALUE);
    }
    return TRUE;
}
