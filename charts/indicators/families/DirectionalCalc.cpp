/*
 * Runs one bar loop, RunSteps, for both the plain and the date-testing variants, chosen by the
 * TESTS template flag. A full run seeds the state from bar 0 and steps from bar 1; a tick run
 * reads the state back from the records and steps over its stretch only. The oscillator functions
 * run the core first and then rearrange its lines in place, so that order matters.
 */
#include "charts/indicators/families/DirectionalCalc.h"

#include "charts/indicators/TABlockWalk.h"
#include "charts/indicators/families/PriceColumns.h"

#include <climits>

namespace {

constexpr double SEED_DIVISOR = 10000.0;
constexpr double TRUE_RANGE_SEED_FACTOR = 5.0;
constexpr double ADX_SEED = 20.0;
constexpr double SCALE = 100.0;
constexpr UINT ADX_STATE_LINE = 3;
constexpr UINT PLUS_DM_LINE = 4;
constexpr UINT MINUS_DM_LINE = 5;
constexpr UINT TRUE_RANGE_LINE = 6;

// The smoothing state a bar leaves for the next: the smoothed moves and true
// range as floats, the ADX as a double.
struct CDirectionalState {
    float pDM;
    float mDM;
    float TR;
    double A;
};

// One smoothing step: the new value enters with weight 1 / n, so with n 14 a last value of 10 and
// a new one of 24 give 11. The sum is made in double and rounded to float at each step, as
// RunDMIInstant casts the state it reads back. n must be at least 1.
float Smoothed(float dLast, float dNew, int n)
{
    return static_cast<float>(static_cast<double>(dLast) + (static_cast<double>(dNew) - dLast) / n);
}

// The bar steps over [nFirst, nEnd), nFirst at least 1. With TESTS a bar
// that, or whose previous bar, is not dated is skipped and changes nothing.
template <bool TESTS>
void RunSteps(CTABarSeries* pBars, CTAValueSeries* pValues, int n, int nFirst, int nEnd, CDirectionalState& state)
{
    CTABarFields bars;
    // Gathering starts one bar early because each step reads the high, low and close of the bar
    // before.
    bars.Gather(pBars, nFirst - 1, nEnd);
    CDirectionalState s = state;
    ForEachBlockRun(pBars, pValues, nFirst, nEnd, [&](int i, int nTo, size_t nSlot, const CTABarColumns&, CTAValueColumns& columns) {
        const CTALineColumns<TRUE_RANGE_LINE + 1> lines(columns);
        for (; i < nTo; ++i, ++nSlot) {
            if (TESTS && (!bars.Dated(i - 1) || !bars.Dated(i)))
                continue;
            const long long PC = bars.Close(i - 1);
            const long long H = bars.High(i);
            const long long L = bars.Low(i);
            float up = std::max(static_cast<float>(H - bars.High(i - 1)), 0.0f);
            float dn = std::max(static_cast<float>(bars.Low(i - 1) - L), 0.0f);
            // Only the larger move counts: a high up by 30 with a low down by 20 leaves up 30 and
            // dn 0. Equal moves cancel each other, so both become 0.
            if (up > dn) {
                dn = 0.0f;
            } else if (up < dn) {
                up = 0.0f;
            } else {
                up = 0.0f;
                dn = 0.0f;
            }
            // A previous close outside the bar stretches the range to reach it. With high 100 and
            // low 90, a previous close of 105 gives 15, one of 85 also gives 15, and one of 95
            // gives 10.
            const float tr = static_cast<float>(PC > H ? PC - L : (PC < L ? H - PC : H - L));
            s.pDM = Smoothed(s.pDM, up, n);
            s.mDM = Smoothed(s.mDM, dn, n);
            s.TR = Smoothed(s.TR, tr, n);
            double pDI = 0.0;
            double mDI = 0.0;
            float DX = 0.0f;
            // No range smoothed in yet: no direction, rather than 0 / 0.
            if (s.TR != 0.0f) {
                pDI = s.pDM * SCALE / s.TR;
                mDI = s.mDM * SCALE / s.TR;
                // With no move in either direction the sum is 0 and DX stays 0 instead of dividing
                // by it. Otherwise +DI 30 and -DI 10 give DX 20 x 100 / 40 = 50.
                if (pDI + mDI != 0.0)
                    DX = static_cast<float>((pDI - mDI) * SCALE / (pDI + mDI));
                if (DX < 0.0f)
                    DX = -DX;
            }
            s.A = s.A + (DX - s.A) / n;
            lines.Set(nSlot, pDI, mDI, s.A, s.A, double(s.pDM), double(s.mDM), double(s.TR));
        }
    });
    state = s;
}

// The warm-up records 0 to n - 2 show nothing.
void EmptyWarmUp(CTAValueSeries* pValues, int n, int nEnd)
{
    for (int i = 0; i < std::min(n - 1, nEnd); ++i)
        pValues->SetValues(i, TA_EMPTY_VALUE, TA_EMPTY_VALUE, TA_EMPTY_VALUE, TA_EMPTY_VALUE);
}

template <bool TESTS>
BOOL RunDMI(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam)
{
    const int nEnd = ClipStretchEnd(pBars, pValues, INT_MAX);
    if (nEnd < 0)
        return FALSE;
    const int n = PeriodParam(arParam, 0);
    if (n < 1)
        return TRUE;
    const CTAValueRecordRef pFirst = pValues->GetAt(0);
    // The seed comes from the price of bar 0, so the testing variant cannot start without that
    // bar.
    if (TESTS && (!IsUsableBarAt(pBars, 0) || pFirst == NULL))
        return FALSE;
    // A bar 0 price of 50000 gives 5.0 for both smoothed moves and 25.0 for the true range.
    const float dSeed = static_cast<float>(CalcBarPriceAt(pBars, 0, 0) / SEED_DIVISOR);
    CDirectionalState state = {dSeed, dSeed, static_cast<float>(dSeed * TRUE_RANGE_SEED_FACTOR), ADX_SEED};
    if (pFirst != NULL) {
        // Record 0 keeps the seed as state, so a tick run with period 1 that starts at bar 1 finds
        // something to continue from.
        pFirst->SetValue(ADX_SEED, ADX_STATE_LINE);
        pFirst->SetValue(state.pDM, PLUS_DM_LINE);
        pFirst->SetValue(state.mDM, MINUS_DM_LINE);
        pFirst->SetValue(state.TR, TRUE_RANGE_LINE);
    }
    RunSteps<TESTS>(pBars, pValues, n, 1, nEnd, state);
    // This has to follow RunSteps, which writes the lines of the early bars too while the averages
    // settle.
    EmptyWarmUp(pValues, n, nEnd);
    return TRUE;
}

template <bool TESTS>
BOOL RunDMIInstant(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst,
                   int nEnd)
{
    nEnd = ClipStretchEnd(pBars, pValues, nEnd);
    if (nEnd < 0)
        return FALSE;
    const int n = PeriodParam(arParam, 0);
    if (n < 1)
        return TRUE;
    // A start of at least n puts the record before it at n - 1 or later, past those EmptyWarmUp
    // blanks. With n 14, records 0 to 12 are blank and the earliest start, 14, reads record 13.
    if (nFirst < n || nFirst < 1 || pValues->GetAt(nFirst - 1) == NULL)
        return FALSE;
    // A skipped bar changed nothing: the state is the last one written.
    int j = nFirst - 1;
    while (TESTS && j > 0 && RecordLine(pValues, j, TRUE_RANGE_LINE) == TA_EMPTY_VALUE)
        --j;
    const double arState[] = {RecordLine(pValues, j, PLUS_DM_LINE), RecordLine(pValues, j, MINUS_DM_LINE),
                              RecordLine(pValues, j, TRUE_RANGE_LINE), RecordLine(pValues, j, ADX_STATE_LINE)};
    // The testing variant does without the ADX, the fourth entry: WriteOscillator leaves that line
    // empty, and neither +DI nor -DI depends on it. The plain variant shows the ADX and so needs
    // all four.
    for (int k = 0; k < (TESTS ? 3 : 4); ++k) {
        if (arState[k] == TA_EMPTY_VALUE)
            return FALSE;
    }
    CDirectionalState state = {static_cast<float>(arState[0]), static_cast<float>(arState[1]),
                               static_cast<float>(arState[2]), arState[3]};
    RunSteps<TESTS>(pBars, pValues, n, nFirst, nEnd, state);
    return TRUE;
}

// The oscillator lines of the records [nFirst, nEnd) the core left: P - M
// only where both are values.
void WriteOscillator(CTABarSeries* pBars, CTAValueSeries* pValues, int nFirst, int nEnd, bool bDatedOnly)
{
    ForEachBlockRun(pBars, pValues, nFirst, nEnd, [&](int i, int nTo, size_t nSlot, const CTABarColumns&, CTAValueColumns& columns) {
        const CTAFirstLines lines = columns.FirstLines();
        for (; i < nTo; ++i, ++nSlot) {
            if (bDatedOnly && !IsUsableBarAt(pBars, i))
                continue;
            const double P = lines.pCount[nSlot] > 0 ? lines.pLine0[nSlot] : TA_EMPTY_VALUE;
            const double M = lines.pCount[nSlot] > 1 ? lines.pLine1[nSlot] : TA_EMPTY_VALUE;
            const bool bBoth = P != TA_EMPTY_VALUE && M != TA_EMPTY_VALUE;
            lines.Set(nSlot, bBoth ? P - M : TA_EMPTY_VALUE, P, M, TA_EMPTY_VALUE);
        }
    });
}

} // namespace

BOOL CalcDMI(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam)
{
    return RunDMI<false>(pBars, pValues, arParam);
}

BOOL CalcDMIInstant(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nBars,
                    int nFirst, int nEnd)
{
    return RunDMIInstant<false>(pBars, pValues, arParam, nFirst, nEnd);
}

BOOL CalcDMIOscCore(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam)
{
    return RunDMI<true>(pBars, pValues, arParam);
}

BOOL CalcDMIOscCoreInstant(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst,
                           int nEnd)
{
    return RunDMIInstant<true>(pBars, pValues, arParam, nFirst, nEnd);
}

BOOL CalcDMIOsc(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam)
{
    const int nEnd = ClipStretchEnd(pBars, pValues, INT_MAX);
    if (nEnd < 0)
        return FALSE;
    CalcDMIOscCore(pBars, pValues, arParam);
    const int n = PeriodParam(arParam, 0);
    // The core returns before its own blanking when it declines bar 0, so the warm-up is blanked
    // here as well.
    EmptyWarmUp(pValues, n, nEnd);
    // A period below 1 would make the start negative, hence the lower bound of 0.
    WriteOscillator(pBars, pValues, std::max(n - 1, 0), nEnd, false);
    return TRUE;
}

BOOL CalcDMIOscInstant(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nBars,
                       int nFirst, int nEnd)
{
    nEnd = ClipStretchEnd(pBars, pValues, nEnd);
    if (nEnd < 0 || !CalcDMIOscCoreInstant(pBars, pValues, arParam, nFirst, nEnd))
        return FALSE;
    WriteOscillator(pBars, pValues, std::max({nFirst, PeriodParam(arParam, 0) - 1, 0}), nEnd, true);
    return TRUE;
}
