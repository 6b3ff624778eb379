// What the volume calculations share: the running value a bar continues
// from after skipped bars, and the window of the last usable bars. A bar
// that is skipped adds nothing to a running value or a window and takes
// nothing out, so a stretch at the end gives what the whole series gives.
#pragma once

#include "charts/indicators/families/PriceColumns.h"

#include <initializer_list>
#include <vector>

// The last record before nBefore, not below nFloor, whose line 0 holds a
// value; -1 when none does.
int LastWrittenRecord(const CTAValueSeries* pValues, int nBefore, int nFloor);
// Up to n usable bars before nBefore, not below nFloor, oldest first.
std::vector<int> LastUsableBars(const CTABarSeries* pBars, int nBefore, int nFloor, int n);
// The first usable bar, or the bar count when there is none.
int FirstUsableBar(const CTABarSeries* pBars);
// Lines 0 to count - 1 of record i, when it exists.
void WriteLines(CTAValueSeries* pValues, int i, std::initializer_list<double> values);
// Extra k of a bar; 0.0 when the bar holds no such extra.
double BarExtra(const CTABar* pBar, UINT k);

// One bar's prices, volume and whether it is dated, read from its columns.
struct CVolumeBar {
    long long o = 0;
    long long h = 0;
    long long l = 0;
    long long c = 0;
    double v = 0.0;
    bool bDated = false;
};

inline CVolumeBar BarAt(const CTABarColumns& bars, size_t nSlot)
{
    return {bars.Column(CTABarColumns::OPEN)[nSlot], bars.Column(CTABarColumns::HIGH)[nSlot],
            bars.Column(CTABarColumns::LOW)[nSlot],  bars.Column(CTABarColumns::CLOSE)[nSlot],
            bars.m_pVolume[nSlot],                   bars.Column(CTABarColumns::DATE)[nSlot] > 0};
}

// Bar i, or no bar outside the series.
inline CVolumeBar BarOf(const CTABarSeries* pBars, int i)
{
    if (i < 0 || i >= pBars->GetSize())
        return {};
    size_t nSlot;
    const CTABarColumns& bars = pBars->ColumnsAt(i, nSlot);
    return BarAt(bars, nSlot);
}

// The simple average of the volume over the last d usable bars, for the
// usable bars of [nFirst, nEnd) of a checked stretch: write(i, average,
// sum), the average empty until d bars are in. The sum continues from line
// nSumLine of the last usable bar's record.
template <class Write>
void RunVolumeAverage(const CTABarSeries* pBars, const CTAValueSeries* pValues, int d, int nFirst, int nEnd,
                      UINT nSumLine, Write write)
{
    constexpr UINT PRICE_VOLUME = 7;
    if (d <= 0)
        return;
    const std::vector<int> arBefore = LastUsableBars(pBars, nFirst, 0, d);
    std::vector<double> arWindow;
    arWindow.reserve(arBefore.size() + static_cast<size_t>(std::max(nEnd - nFirst, 0)));
    for (int j : arBefore)
        arWindow.push_back(CalcBarPriceAt(pBars, j, PRICE_VOLUME));
    double S = 0.0;
    if (!arBefore.empty()) {
        const CTAValueRecordRef pRecord = pValues->GetAt(arBefore.back());
        S = pRecord != NULL ? pRecord->GetValue(nSumLine) : TA_EMPTY_VALUE;
        if (S == TA_EMPTY_VALUE)
            S = 0.0;
    }
    size_t nOldest = 0;
    const double dPeriod = d;
    for (int i = nFirst; i < nEnd; ++i) {
        if (!IsUsableBarAt(pBars, i))
            continue;
        const double v = CalcBarPriceAt(pBars, i, PRICE_VOLUME);
        const size_t nHeld = arWindow.size() - nOldest;
        if (nHeld == 0) {
            S = v;
        } else if (nHeld < static_cast<size_t>(d)) {
            S = S + v;
        } else {
            const double dBefore = S;
            S = S - arWindow[nOldest++] + v;
            if (IsResumBar(i) || HasShrunk(dBefore, S)) {
                S = 0.0;
                for (size_t w = nOldest; w < arWindow.size(); ++w)
                    S += arWindow[w];
                S += v;
            }
        }
        arWindow.push_back(v);
        write(i, arWindow.size() - nOldest == static_cast<size_t>(d) ? S / dPeriod : TA_EMPTY_VALUE, S);
    }
}
