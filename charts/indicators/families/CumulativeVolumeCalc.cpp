#include "charts/indicators/families/CumulativeVolumeCalc.h"

#include "charts/indicators/families/VolumeWindow.h"

#include <climits>

namespace {

const double E = TA_EMPTY_VALUE;

// How one running value goes: Skip(i) a usable bar that has no step
// (the bar before is not usable), Seed(bar) the first value, Step(prev,
// bar, bar before) the others.
enum SeedRule { SEED_FROM_START, SEED_NEVER };

template <class Skip, class Seed, class Step>
BOOL RunSum(CTABarSeries* pBars, CTAValueSeries* pValues, int nStart, SeedRule seed, int nFirst, int nEnd, Skip skip,
            Seed seedOf, Step step)
{
    if (!ClipPriceStretch(pBars, pValues, nFirst, nEnd))
        return FALSE;
    nFirst = std::max(nFirst, nStart);
    const int nPrev = LastWrittenRecord(pValues, nFirst, nStart);
    bool bHave = nPrev >= 0;
    double dPrev = bHave ? pValues->GetAt(nPrev)->GetValue(0) : 0.0;
    for (int i = nFirst; i < nEnd; ++i) {
        const CTABar* pBar = pBars->GetAt(i);
        if (!IsUsableBar(pBar))
            continue;
        double v;
        if (!bHave) {
            if (seed == SEED_NEVER)
                return FALSE;
            v = seedOf(*pBar);
        } else {
            const CTABar* pBefore = pBars->GetAt(i - 1);
            if (skip(pBefore))
                continue;
            v = step(dPrev, *pBar, pBefore);
        }
        pValues->SetValues(i, v, E, E, E);
        dPrev = v;
        bHave = true;
    }
    return TRUE;
}

bool BeforeUnusable(const CTABar* pBefore)
{
    return !IsUsableBar(pBefore);
}

bool NeverSkip(const CTABar*)
{
    return false;
}

double ADFlow(const CTABar& bar)
{
    const long long h = bar.GetHigh();
    const long long l = bar.GetLow();
    const long long c = bar.GetClose();
    if (h == l)
        return 0.0;
    return bar.GetVolume() * static_cast<double>((c - l) - (h - c)) / static_cast<double>(h - l);
}

double IntradayFlow(const CTABar& bar)
{
    const long long h = bar.GetHigh();
    const long long l = bar.GetLow();
    if (h == l)
        return 0.0;
    return bar.GetVolume() * static_cast<double>(static_cast<long long>(bar.GetClose()) - bar.GetOpen()) /
           static_cast<double>(h - l);
}

double ForceStep(double dPrev, const CTABar& bar, const CTABar* pBefore)
{
    return dPrev + bar.GetVolume() * static_cast<double>(static_cast<long long>(bar.GetClose()) - pBefore->GetClose());
}

double NVIStep(double dPrev, const CTABar& bar, const CTABar* pBefore)
{
    const double dCp = pBefore->GetClose();
    if (dCp != 0.0 && pBefore->GetVolume() > bar.GetVolume())
        return dPrev * ((bar.GetClose() - dCp) / dCp + 1.0);
    return dPrev;
}

double PVIStep(double dPrev, const CTABar& bar, const CTABar* pBefore)
{
    const double dCp = pBefore->GetClose();
    if (dCp != 0.0 && bar.GetVolume() > pBefore->GetVolume())
        return dPrev * ((bar.GetClose() - dCp) / dCp + 1.0);
    return dPrev;
}

double PVTStep(double dPrev, const CTABar& bar, const CTABar* pBefore)
{
    const double dCp = pBefore->GetClose();
    if (dCp == 0.0)
        return dPrev;
    return dPrev + (bar.GetClose() - dCp) / dCp * bar.GetVolume();
}

// On-balance volume's step from the last usable close.
double OBVStep(double dPrev, const CTABar& bar, LONG lCp)
{
    if (bar.GetClose() > lCp)
        return dPrev + bar.GetVolume();
    if (bar.GetClose() < lCp)
        return dPrev - bar.GetVolume();
    return dPrev;
}

} // namespace

BOOL CalcOBV(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam)
{
    if (pBars == NULL || pValues == NULL || pBars->GetSize() == 0)
        return FALSE;
    const int n = pBars->GetSize();
    const int P = PeriodParam(arParam, 0);
    const int G = pBars->GetLastVisible();
    const int nLowest = G - n + 1;
    int c = G;
    // Without a step there is no multiple to find: the anchor is bar 0.
    while (P > 0 && c % P != 0 && c > nLowest)
        --c;
    if (P <= 0)
        c = nLowest;
    const int k = c - nLowest;
    pValues->SetValues(0, 0.0, E, E, E);
    const int nEnd = std::min(n, pValues->GetSize());
    double R = 0.0;
    double D = 0.0;
    const CTABar* pFirst = pBars->GetAt(0);
    bool bHaveClose = IsUsableBar(pFirst);
    LONG lCp = bHaveClose ? pFirst->GetClose() : 0;
    for (int i = 1; i < nEnd; ++i) {
        const CTABar* pBar = pBars->GetAt(i);
        if (IsUsableBar(pBar)) {
            if (bHaveClose)
                R = OBVStep(R, *pBar, lCp);
            lCp = pBar->GetClose();
            bHaveClose = true;
            pValues->SetValues(i, R, E, E, E);
        }
        if (i == k)
            D = 0.0 - R;
    }
    // Bar 0 moves with the others: pinned at 0 it would show a step the
    // volume never made.
    for (int i = 0; i < nEnd; ++i)
        if (i == 0 || IsUsableBar(pBars->GetAt(i)))
            pValues->SetValues(i, pValues->GetAt(i)->GetValue(0) + D, D, 0.0, E);
    return TRUE;
}

BOOL CalcOBVInstant(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>&, int, int nFirst, int nEnd)
{
    if (!ClipPriceStretch(pBars, pValues, nFirst, nEnd) || nFirst == 0)
        return FALSE;
    const int nPrev = LastWrittenRecord(pValues, nFirst, 0);
    if (nPrev < 0)
        return FALSE;
    double dPrev = pValues->GetAt(nPrev)->GetValue(0);
    const double dOffset = pValues->GetAt(nPrev)->GetValue(1);
    const double D = dOffset == E ? 0.0 : dOffset;
    const int nClose = LastDatedBarBefore(pBars, nFirst);
    bool bHaveClose = nClose >= 0;
    LONG lCp = bHaveClose ? pBars->GetAt(nClose)->GetClose() : 0;
    for (int i = nFirst; i < nEnd; ++i) {
        const CTABar* pBar = pBars->GetAt(i);
        if (!IsUsableBar(pBar))
            continue;
        if (bHaveClose)
            dPrev = OBVStep(dPrev, *pBar, lCp);
        lCp = pBar->GetClose();
        bHaveClose = true;
        pValues->SetValues(i, dPrev, D, 0.0, E);
    }
    return TRUE;
}

BOOL CalcAD(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>&, int nStart, int nFirst, int nEnd)
{
    return RunSum(pBars, pValues, nStart, SEED_FROM_START, nFirst, nEnd, NeverSkip, ADFlow,
                  [](double dPrev, const CTABar& bar, const CTABar*) { return dPrev + ADFlow(bar); });
}

BOOL CalcCumDataNet(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>&, int nFirst, int nEnd)
{
    auto net = [](const CTABar& bar) { return BarExtra(&bar, 0) - BarExtra(&bar, 1); };
    return RunSum(pBars, pValues, 0, SEED_FROM_START, nFirst, nEnd, NeverSkip, net,
                  [&](double dPrev, const CTABar& bar, const CTABar*) { return dPrev + net(bar); });
}

BOOL CalcForceSum(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>&, int nStart)
{
    return RunSum(pBars, pValues, nStart, SEED_FROM_START, nStart, INT_MAX, BeforeUnusable,
                  [](const CTABar& bar) { return bar.GetVolume() * bar.GetClose(); }, ForceStep);
}

BOOL CalcForceSumInstant(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>&, int, int nFirst,
                         int nEnd)
{
    return RunSum(pBars, pValues, 0, SEED_NEVER, nFirst, nEnd, BeforeUnusable, [](const CTABar&) { return 0.0; },
                  ForceStep);
}

BOOL CalcNVI(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>&, int nStart)
{
    return RunSum(pBars, pValues, nStart, SEED_FROM_START, nStart, INT_MAX, BeforeUnusable,
                  [](const CTABar&) { return 1.0; }, NVIStep);
}

BOOL CalcNVIInstant(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>&, int, int nFirst, int nEnd)
{
    return RunSum(pBars, pValues, 0, SEED_NEVER, nFirst, nEnd, BeforeUnusable, [](const CTABar&) { return 1.0; },
                  NVIStep);
}

BOOL CalcPVI(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>&, int nStart, int nFirst, int nEnd)
{
    return RunSum(pBars, pValues, nStart, SEED_FROM_START, nFirst, nEnd, BeforeUnusable,
                  [](const CTABar&) { return 1.0; }, PVIStep);
}

BOOL CalcPVT(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>&, int nStart, int nFirst, int nEnd)
{
    if (pValues != NULL)
        for (int i = std::max({nFirst, nStart, 1}); i < nEnd && i < pValues->GetSize(); ++i)
            if (pValues->GetAt(i - 1) == NULL)
                return FALSE;
    return RunSum(pBars, pValues, nStart, SEED_FROM_START, nFirst, nEnd, BeforeUnusable,
                  [](const CTABar&) { return 0.0; }, PVTStep);
}

BOOL CalcIntradayFlow(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>&, int nStart)
{
    return RunSum(pBars, pValues, nStart, SEED_FROM_START, nStart, INT_MAX, NeverSkip, IntradayFlow,
                  [](double dPrev, const CTABar& bar, const CTABar*) { return dPrev + IntradayFlow(bar); });
}

BOOL CalcIntradayFlowInstant(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>&, int, int nFirst,
                             int nEnd)
{
    return RunSum(pBars, pValues, 0, SEED_NEVER, nFirst, nEnd, NeverSkip, IntradayFlow,
                  [](double dPrev, const CTABar& bar, const CTABar*) { return dPrev + IntradayFlow(bar); });
}
