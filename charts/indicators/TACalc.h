// The calculation functions that several indicators share, and the
// conventions of all of them: a bar series read, a value series written over
// bars [nFirst, nEnd), running state read back from the record before the
// stretch, so that a stretch at the end continues a whole-series result.
#pragma once

#include "charts/indicators/TABarSeries.h"
#include "charts/indicators/TAValueSeries.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <type_traits>

// A bar that exists and whose date is a real date.
BOOL IsUsableBar(const CTABar* pBar);
// The same for slot nIndex, below the series' size, read from the columns: an
// empty slot's date is 0, and the integer no-value mark is not above 0 either.
inline bool IsUsableBarAt(const CTABarSeries* pBars, int nIndex);
// How many usable bars end just before nEnd, counting at most nLimit.
int CountUsableBars(const CTABarSeries* pBars, int nEnd, int nLimit);
// The end of a stretch that every bar and every record holds; -1 when the
// stretch cannot be computed at all. Makes lines 0 to 3 of nFilled (bit k
// for line k) below it: the lines the calculation's loops write, as they
// find them made. A calculation that leaves a line empty leaves it out; one
// that writes every record from nWrittenFrom to the end gives it, and a line
// made there is left for that loop to touch first.
int ClipStretchEnd(const CTABarSeries* pBars, const CTAValueSeries* pValues, int nEnd,
                   unsigned nFilled = CTAValueColumns::ALL_FIRST, int nWrittenFrom = INT_MAX);

// Price kinds: 0 close, 1 high, 2 low, 3 (H+L+C)/3, 4 (H+L+2C)/4, 5 (O+H+L+C)/4,
// 7 volume, anything else 0.
double CalcBarPrice(const CTABar* pBar, UINT nKind);
// The same for slot nIndex, below the series' size; 0 for an empty slot.
inline double CalcBarPriceAt(const CTABarSeries* pBars, int nIndex, UINT nKind);
double CalcHighest(const CTABarSeries* pBars, int nFirst, int nEnd, UINT nKind);
double CalcLowest(const CTABarSeries* pBars, int nFirst, int nEnd, UINT nKind);

// Simple moving average of price kind parameter 2 over parameter 0 bars:
// line 0 the average. An unusable bar is skipped and the average starts
// afresh after it.
BOOL CalcSMA(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nBars, int nFirst,
             int nEnd);
// Simple moving average of in[nFirst, nEnd) into out, empty until a full window.
void CalcArraySMA(const CArray<double, double>& arIn, CArray<double, double>& arOut, int nFirst, int nEnd,
                  int nPeriod);
// Simple moving average of outside values into line nLine; input element j is
// bar nFirst + j. Line 3 keeps the input, line 4 the running sum.
BOOL CalcLineSMA(const CArray<double, double>& arIn, int nStartBar, CTAValueSeries* pValues, UINT nLine, int nPeriod,
                 int nFirst, int nEnd);

// Inline below so that the calculation loops price a bar without a call: a
// call there makes the compiler keep the running state in memory.

// A slot of a bar series' columns, read as a bar.
struct CTAColumnBar {
    LONG Get(CTABarColumns::Field field) const { return columns.Column(field)[nSlot]; }
    LONG GetOpen() const { return Get(CTABarColumns::OPEN); }
    LONG GetHigh() const { return Get(CTABarColumns::HIGH); }
    LONG GetLow() const { return Get(CTABarColumns::LOW); }
    LONG GetClose() const { return Get(CTABarColumns::CLOSE); }
    double GetVolume() const { return columns.m_pVolume[nSlot]; }

    const CTABarColumns& columns;
    size_t nSlot;
};

inline bool IsUsableSlot(const CTABarColumns& bars, size_t nSlot)
{
    return bars.Column(CTABarColumns::DATE)[nSlot] > 0;
}

template <class Bar>
inline double BarPriceOf(const Bar& bar, UINT nKind)
{
    // 64-bit sums: four of the largest prices overflow a 32-bit one.
    const long long o = bar.GetOpen();
    const long long h = bar.GetHigh();
    const long long l = bar.GetLow();
    const long long c = bar.GetClose();
    double dPrice;
    switch (nKind) {
    case 0:
        dPrice = static_cast<double>(c);
        break;
    case 1:
        dPrice = static_cast<double>(h);
        break;
    case 2:
        dPrice = static_cast<double>(l);
        break;
    case 3:
        dPrice = static_cast<double>(h + l + c) / 3.0;
        break;
    case 4:
        dPrice = static_cast<double>(h + l + 2 * c) / 4.0;
        break;
    case 5:
        dPrice = static_cast<double>(o + h + l + c) / 4.0;
        break;
    case 7:
        dPrice = bar.GetVolume();
        break;
    default:
        dPrice = 0.0;
        break;
    }
    return dPrice == TA_EMPTY_VALUE ? 0.0 : dPrice;
}

// The end of the bars from nIndex, at slot nSlot of their block, that share
// the block, at most nEnd. The calculation loops walk a stretch block by
// block, over the plain arrays of the columns; the state they carry stays in
// locals whose address is never taken, so that it stays in registers. A
// record sits in the slot its bar has, as both series grow in the same blocks.
inline int SlotRunEnd(const CTABarColumns& bars, size_t nSlot, int nIndex, int nEnd)
{
    return static_cast<int>(std::min<size_t>(nEnd, nIndex + (bars.m_nCapacity - nSlot)));
}

inline bool IsUsableBarAt(const CTABarSeries* pBars, int nIndex)
{
    size_t nSlot;
    const CTABarColumns& columns = pBars->ColumnsAt(nIndex, nSlot);
    return IsUsableSlot(columns, nSlot);
}

inline double SlotPrice(const CTABarColumns& bars, size_t nSlot, UINT nKind)
{
    return BarPriceOf(CTAColumnBar{bars, nSlot}, nKind);
}

// SlotPrice of slots [nSlot, nSlot + nCount) into pPrice. A kind of one
// field is priced in vector registers: its no-value mark, the lowest LONG,
// picked out as a whole number.
template <UINT KIND>
inline void SlotPrices(const CTABarColumns& bars, size_t nSlot, int nCount, double* pPrice)
{
    if constexpr (KIND <= 2) {
        constexpr CTABarColumns::Field FIELD =
            KIND == 0 ? CTABarColumns::CLOSE : KIND == 1 ? CTABarColumns::HIGH : CTABarColumns::LOW;
        const LONG* pField = bars.Column(FIELD) + nSlot;
        for (int j = 0; j < nCount; ++j)
            pPrice[j] = static_cast<double>(pField[j] & -static_cast<LONG>(pField[j] != INT_MIN));
    } else {
        for (int j = 0; j < nCount; ++j)
            pPrice[j] = SlotPrice(bars, nSlot + static_cast<size_t>(j), KIND);
    }
}

inline double CalcBarPriceAt(const CTABarSeries* pBars, int nIndex, UINT nKind)
{
    size_t nSlot;
    const CTABarColumns& columns = pBars->ColumnsAt(nIndex, nSlot);
    return BarPriceOf(CTAColumnBar{columns, nSlot}, nKind);
}

// A kind that prices every bar at 0.
constexpr UINT PRICE_NONE = 6;

// A window sum that slides from bar to bar is summed again directly at every
// bar whose index is a multiple of this, so that the rounding of the values
// that left the window cannot stay in it; a tick and a whole pass resum at
// the same bars, so they give the same doubles.
constexpr int RESUM_BARS = 1024;

// Whether bar i is one where the sliding sums are summed again.
constexpr bool IsResumBar(int i)
{
    return i % RESUM_BARS == 0;
}

// Whether a sliding sum fell from dBefore to dAfter by so much that the
// rounding of the larger sums it carried shows: it is then summed again too.
// Decided from the two sums alone, so a tick decides as a whole pass does.
inline bool HasShrunk(double dBefore, double dAfter)
{
    return std::fabs(dBefore) > 1024.0 * std::fabs(dAfter);
}

// The end of a chunk of bars from i that stops before the next bar that
// resums, at most nEnd.
constexpr int ResumChunkEnd(int i, int nEnd)
{
    return std::min(nEnd, (i / RESUM_BARS + 1) * RESUM_BARS);
}

// Calls run with the price kind as a constant, so that a loop picks the
// price once, not once per bar.
template <class Run>
auto WithPriceKind(UINT nKind, Run run)
{
    switch (nKind) {
    case 0:
        return run(std::integral_constant<UINT, 0>());
    case 1:
        return run(std::integral_constant<UINT, 1>());
    case 2:
        return run(std::integral_constant<UINT, 2>());
    case 3:
        return run(std::integral_constant<UINT, 3>());
    case 4:
        return run(std::integral_constant<UINT, 4>());
    case 5:
        return run(std::integral_constant<UINT, 5>());
    case 7:
        return run(std::integral_constant<UINT, 7>());
    default:
        return run(std::integral_constant<UINT, PRICE_NONE>());
    }
}
