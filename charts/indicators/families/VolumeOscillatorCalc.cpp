/*
 * Computes the volume ratio, the ease of movement and the money flow index. CalcVR and CalcMFI
 * slide a window of usable bars and keep its sums in the records, so a call that starts later in
 * the series resumes from the record before it. At intervals they sum the window directly instead
 * of adding and subtracting. CalcEMV has no window of its own: it collects one value a bar and
 * leaves the averaging to CalcLineSMA.
 */
#include "charts/indicators/families/VolumeOscillatorCalc.h"

#include "charts/indicators/families/VolumeWindow.h"

#include <deque>

namespace {

const double E = TA_EMPTY_VALUE;
// The tags name the sum that a bar's volume went into. They are stored in a record line as plain
// numbers and compared exactly.
constexpr double TAG_UP = 10.0;
constexpr double TAG_DOWN = 100.0;
constexpr double TAG_SAME = 1000.0;
constexpr double VR_WITHOUT_DOWN = 1000.0;
constexpr double MFI_WITHOUT_FLOW = 50.0;
constexpr UINT PRICE_TYPICAL = 3;

// What bar j puts into the volume ratio's sums: its volume and tag.
struct VRShare {
    double dVolume;
    double dTag;
};

// Runs AddVRVolume on zeroed sums and looks at which one changed, so the sorting rule lives in one
// place. A bar that adds nothing gets tag 0.0, which TakeOut ignores.
VRShare ShareOf(CTABarSeries* pBars, int j)
{
    double dUp = 0.0;
    double dDown = 0.0;
    double dSame = 0.0;
    AddVRVolume(pBars, j, &dUp, &dDown, &dSame);
    if (dUp != 0.0)
        return {dUp, TAG_UP};
    if (dDown != 0.0)
        return {dDown, TAG_DOWN};
    return {dSame, dSame != 0.0 ? TAG_SAME : 0.0};
}

void TakeOut(const VRShare& share, double& dUp, double& dDown, double& dSame)
{
    if (share.dTag == TAG_UP)
        dUp -= share.dVolume;
    else if (share.dTag == TAG_DOWN)
        dDown -= share.dVolume;
    else if (share.dTag == TAG_SAME)
        dSame -= share.dVolume;
}

} // namespace

// Adds the volume to one of three sums by comparing the close with that of the bar before. FALSE
// means that a bar is missing; an unusable bar or predecessor adds nothing and still returns TRUE.
// nBar must be at least 1.
BOOL AddVRVolume(CTABarSeries* pBars, int nBar, double* pUp, double* pDown, double* pSame)
{
    const CTABarRef pBar = pBars->GetAt(nBar);
    const CTABarRef pBefore = pBars->GetAt(nBar - 1);
    if (pBar == NULL || pBefore == NULL)
        return FALSE;
    if (!IsUsableBar(pBar) || !IsUsableBar(pBefore))
        return TRUE;
    if (pBar->GetClose() > pBefore->GetClose())
        *pUp += pBar->GetVolume();
    else if (pBar->GetClose() == pBefore->GetClose())
        *pSame += pBar->GetVolume();
    else
        *pDown += pBar->GetVolume();
    return TRUE;
}

BOOL CalcVR(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst, int nEnd)
{
    if (!ClipPriceStretch(pBars, pValues, nFirst, nEnd))
        return FALSE;
    const int N = PeriodParam(arParam, 0);
    if (N <= 0) {
        for (int c = nFirst; c < nEnd; ++c)
            WriteLines(pValues, c, {E, E, E, E, E, E});
        return TRUE;
    }
    // Bar 0 has no close before it: the window's bars start at 1.
    const std::vector<int> arBefore = LastUsableBars(pBars, nFirst, 1, N);
    std::deque<int> window(arBefore.begin(), arBefore.end());
    double UV = 0.0;
    double DV = 0.0;
    double SV = 0.0;
    bool bSums = false;
    // Records before bar N hold no sums, so the last usable bar can be resumed from only if it is
    // at N or later. Otherwise bSums stays false and the first value is summed directly.
    if (!window.empty() && window.back() >= N) {
        const CTAValueRecordRef pRecord = pValues->GetAt(window.back());
        bSums = pRecord != NULL && pRecord->GetValue(1) != E;
        if (bSums) {
            UV = pRecord->GetValue(1);
            DV = pRecord->GetValue(2);
            SV = pRecord->GetValue(3);
        }
    }
    for (int c = nFirst; c < nEnd; ++c) {
        const bool bUsable = IsUsableBarAt(pBars, c);
        int nLeaving = -1;
        if (bUsable && c >= 1) {
            // The window fills even while c is below N. With N = 3 the first value comes at bar 3,
            // from bars 1 to 3, each with a close before it.
            window.push_back(c);
            if (static_cast<int>(window.size()) > N) {
                nLeaving = window.front();
                window.pop_front();
            }
        }
        if (c < N) {
            WriteLines(pValues, c, {E, E, E, E, E, E});
            continue;
        }
        if (!bUsable)
            continue;
        double u = 0.0;
        double d = 0.0;
        double s = 0.0;
        // Direct summing drops the rounding error that repeated adding and subtracting builds up.
        if (!bSums || IsResumBar(c)) {
            for (auto it = window.rbegin(); it != window.rend(); ++it)
                AddVRVolume(pBars, *it, &u, &d, &s);
        } else {
            AddVRVolume(pBars, c, &u, &d, &s);
            u += UV;
            d += DV;
            s += SV;
            if (nLeaving >= 0)
                TakeOut(ShareOf(pBars, nLeaving), u, d, s);
        }
        // Volume of unchanged closes counts half on each side. With u = 300, d = 100 and s = 40
        // the ratio is 320 * 100 / 120, about 266.7. With d and s both 0 the divisor would be 0,
        // so a fixed value stands in.
        const double VR = d + s == 0.0 ? VR_WITHOUT_DOWN : (s / 2 + u) * 100 / (s / 2 + d);
        const VRShare next = static_cast<int>(window.size()) == N ? ShareOf(pBars, window.front()) : VRShare{0.0, 0.0};
        WriteLines(pValues, c, {VR, u, d, s, next.dVolume, next.dTag});
        UV = u;
        DV = d;
        SV = s;
        bSums = true;
    }
    return TRUE;
}

BOOL CalcEMV(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst, int nEnd)
{
    if (!ClipPriceStretch(pBars, pValues, nFirst, nEnd))
        return FALSE;
    // Sized once: growing the array a bar at a time copies it again and again.
    CArray<double, double> arEM;
    arEM.SetSize(std::max(nEnd - nFirst, 0));
    for (int i = nFirst; i < nEnd; ++i) {
        double& EM = arEM[i - nFirst];
        // Set first, so that a bar skipped below enters the average as empty.
        EM = E;
        const CTABarRef pBar = pBars->GetAt(i);
        if (!IsUsableBar(pBar))
            continue;
        if (i >= 1) {
            const CTABarRef pBefore = pBars->GetAt(i - 1);
            if (!IsUsableBar(pBefore))
                continue;
            const long long h = pBar->GetHigh();
            const long long l = pBar->GetLow();
            const double dMid = static_cast<double>(h + l) / 2.0;
            const double dMidBefore =
                static_cast<double>(static_cast<long long>(pBefore->GetHigh()) + pBefore->GetLow()) / 2.0;
            // The midpoint's move times the bar's range, per unit of volume: a move of 3, a range
            // of 10 and a volume of 50 give 0.6. No volume gives 0.0 and avoids the division.
            EM = pBar->GetVolume() == 0.0 ? 0.0 : (dMid - dMidBefore) * static_cast<double>(h - l) / pBar->GetVolume();
        }
        pValues->GetAt(i)->SetValue(EM, 0);
    }
    return CalcLineSMA(arEM, 1, pValues, 1, PeriodParam(arParam, 0), nFirst, nEnd);
}

BOOL CalcMFI(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst, int nEnd)
{
    if (!ClipPriceStretch(pBars, pValues, nFirst, nEnd))
        return FALSE;
    const int N = PeriodParam(arParam, 0);
    if (N <= 0)
        return TRUE;
    // The first usable bar has no typical price before it, and no flow.
    const int f = FirstUsableBar(pBars);
    const std::vector<int> arBefore = LastUsableBars(pBars, nFirst, f + 1, N);
    std::deque<int> window(arBefore.begin(), arBefore.end());
    const int nPrev = LastDatedBarBefore(pBars, nFirst);
    const CTAValueRecordRef pPrev = nPrev >= 0 ? pValues->GetAt(nPrev) : CTAValueRecordRef();
    bool bHavePrev = pPrev != NULL && pPrev->GetValue(1) != E;
    double TPp = bHavePrev ? pPrev->GetValue(1) : 0.0;
    double SPp = bHavePrev ? pPrev->GetValue(2) : 0.0;
    double SMp = bHavePrev ? pPrev->GetValue(3) : 0.0;
    for (int i = nFirst; i < nEnd; ++i) {
        const CTABarRef pBar = pBars->GetAt(i);
        if (!IsUsableBar(pBar))
            continue;
        const double TP = CalcBarPrice(pBar, PRICE_TYPICAL);
        const double F = TP * pBar->GetVolume();
        double P = 0.0;
        double M = 0.0;
        double SP = 0.0;
        double SM = 0.0;
        if (bHavePrev) {
            (TPp < TP ? P : M) = F;
            window.push_back(i);
            if (static_cast<int>(window.size()) > N) {
                const CTAValueRecordRef pLeaving = pValues->GetAt(window.front());
                window.pop_front();
                SP = P + (SPp - (pLeaving != NULL ? pLeaving->GetValue(4) : 0.0));
                SM = M + (SMp - (pLeaving != NULL ? pLeaving->GetValue(5) : 0.0));
                // Taking a large flow out of a sum can leave a rounding error that matters beside
                // small remaining flows, so such a bar is summed afresh.
                if (IsResumBar(i) || HasShrunk(SPp, SP) || HasShrunk(SMp, SM)) {
                    // The window's flows before this bar's, summed directly.
                    SP = SM = 0.0;
                    // Bar i was just pushed and ends the window, so the loop stops there. Its
                    // record is not written yet, which is why P and M are added separately.
                    for (auto it = window.begin(); *it != i; ++it) {
                        const CTAValueRecordRef pIn = pValues->GetAt(*it);
                        SP += pIn != NULL ? pIn->GetValue(4) : 0.0;
                        SM += pIn != NULL ? pIn->GetValue(5) : 0.0;
                    }
                    SP += P;
                    SM += M;
                }
            } else {
                SP = SPp + P;
                SM = SMp + M;
            }
        }
        // Empty until N flows are in the window. Sums of 300 and 100 give 75; with no flow at all
        // the middle value avoids dividing by 0.
        const double MFI = static_cast<int>(window.size()) < N ? E
                           : SP + SM == 0.0                     ? MFI_WITHOUT_FLOW
                                                                : SP / (SP + SM) * 100;
        WriteLines(pValues, i, {MFI, TP, SP, SM, P, M});
        TPp = TP;
        SPp = SP;
        SMp = SM;
        bHavePrev = true;
    }
    return TRUE;
}
