// The computations of the data-series indicators: bars carry a record of a
// data series (its date, up to four values as extras) rather than prices.
// The class-side passes stamp each record with its bar's date and time 0 and
// write lines 0 to 3; the free calculations write values only, leaving the
// dates the chart prepared. A bar dated 0 has no data. A missing bar fails a
// pass (TRUE/FALSE results as each says), never read past.
#pragma once

#include "charts/indicators/TABarSeries.h"
#include "charts/indicators/TAIndicator.h"
#include "charts/indicators/TAValueSeries.h"

// Value k of a bar's record; 0.0 past the values it carries.
double SeriesExtra(const CTABar& bar, UINT k);

// A bar's four values, 0.0 past those its record carries.
void ReadSeriesExtras(const CTABar& bar, double* pValues);

// One bar's four lines from its record's four values, bar index i.
typedef void (*TABarLinesFunction)(const double* pValues, int i, double* pLines);
struct TABarLinesShape {
    TABarLinesFunction pfnLines;
    // The lines of a bar without data.
    double arHole[4];
    // FALSE: every bar is computed, dated or not.
    BOOL bDateTest;
    // TRUE: a missing bar's record stays as prepared rather than failing.
    BOOL bSkipMissing;
};

// Lines of one bar: value K and zeros; value K where it is not 0; value 0 in
// percent; values 0 to 2; the pair and its difference; the pair, and their
// difference from the second bar on; the whole absolute difference; the
// ratio of the pair in percent; the cross ratio of four; the pair's mean and
// the pair, in percent.
template <UINT K>
void ExtraLines(const double* pValues, int i, double* pLines);
template <UINT K>
void NonZeroLines(const double* pValues, int i, double* pLines);
void PercentLines(const double* pValues, int i, double* pLines);
void TripleLines(const double* pValues, int i, double* pLines);
void PairNetLines(const double* pValues, int i, double* pLines);
void PairNetAfterFirstLines(const double* pValues, int i, double* pLines);
void AbsNetLines(const double* pValues, int i, double* pLines);
void RatioLines(const double* pValues, int i, double* pLines);
void CrossRatioLines(const double* pValues, int i, double* pLines);
void PairAverageLines(const double* pValues, int i, double* pLines);

// The shapes of the one-bar classes: value and zeros (EMPTY, 0, 0, EMPTY for
// a hole); lines all computed (all EMPTY for a hole).
TABarLinesShape ValueShape(TABarLinesFunction pfnLines);
TABarLinesShape LinesShape(TABarLinesFunction pfnLines);

// The two passes over nBars bars: FALSE for no bar.
BOOL CalcBarLines(CTABarSeries* pBars, int nBars, CTAValueSeries* pValues, const TABarLinesShape& shape);

// Line 0 value k, line 1 its change from the bar before, blanked for nBlank
// bars from the first dated bar; line 2 0.0.
BOOL CalcValueAndBlankedChange(CTABarSeries* pBars, int nBars, CTAValueSeries* pValues, UINT k, int nBlank);
// Line 0 value 0, line 1 its change (the first bar's own value; 0.0 after a hole).
BOOL CalcValueAndChange(CTABarSeries* pBars, int nBars, CTAValueSeries* pValues);
// From bar nStart to nEnd - 1: line 0 the running sum of value 0 (or of value
// 0 less value 1 with bNet), line 1 value 0 (EMPTY with bNet); a hole adds
// nothing. Without bRunning, line 0 value 1 and line 1 value 0 on every bar.
// FALSE when the stretch reaches past the bars.
BOOL CalcYearSum(CTABarSeries* pBars, int nBars, CTAValueSeries* pValues, int nStart, int nEnd, BOOL bRunning,
    BOOL bNet);
// The same from the first bar of the year of the chart's first visible bar
// to the end of the chart's bars; FALSE when the chart has no bars.
BOOL CalcYearToDate(CTAIndicator& indicator, CTAObj* pOwner, CTABarSeries* pBars, int nBars, CTAValueSeries* pValues,
    BOOL bRunning, BOOL bNet);
// Line 0 over the nWindow bars to each bar: the sum of value 0 over that of
// value 1 (bRatio; EMPTY over a zero sum) or their difference; nBlank - 1
// bars from the first dated bar are blanked.
BOOL CalcWindowSum(CTABarSeries* pBars, int nBars, CTAValueSeries* pValues, int nWindow, int nBlank, BOOL bRatio);
// Line 0 the share of value 0 in the pair in percent, line 1 its N-bar mean.
BOOL CalcShareAverage(CTABarSeries* pBars, int nBars, CTAValueSeries* pValues, int nAverage);

// The free calculations, over the whole bar series; FALSE for no bar.
// Value k and its change from the record before (0.0 on bar 0).
BOOL CalcValueChange17(const CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam);
BOOL CalcValueChange18(const CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam);
// Value 0.
BOOL CalcDataCopy32(const CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam);
BOOL CalcDataCopy33(const CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam);
BOOL CalcDataValue21(const CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam);
// Minus value 0; a missing bar or a no-value date gives EMPTY.
BOOL CalcDataNegated(const CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam);
// The pair and the second less the first.
BOOL CalcPairSpread14(const CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam);
BOOL CalcPairSpread16(const CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam);
// The pair and the first less the second.
BOOL CalcPairNet45(const CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam);
// The same, the difference 0.0 on bar 0.
BOOL CalcPairNet19(const CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam);
BOOL CalcPairNet20(const CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam);
// The second's share of the pair in percent; a pair of zeros, or one
// summing to 0, gives EMPTY.
BOOL CalcSharePct15(const CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam);
// The cross ratio of four values summed over the last parameter-0 bars; a
// hole carries the sums over.
BOOL CalcCrossRatioSum(const CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam);
// The share of value 0 in the pair, averaged exponentially over parameter-0
// bars, restarting after a hole.
BOOL CalcShareEMA(const CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam);

// The tick routines of the free calculations: they compute no stretch, so a
// tick recomputes the whole series.
BOOL CalcDeclinedInstant(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nBars,
    int nFirst, int nEnd);
constexpr TACalcFunction CalcValueChange17Instant = CalcDeclinedInstant;
constexpr TACalcFunction CalcValueChange18Instant = CalcDeclinedInstant;
constexpr TACalcFunction CalcDataCopy32Instant = CalcDeclinedInstant;
constexpr TACalcFunction CalcDataCopy33Instant = CalcDeclinedInstant;
constexpr TACalcFunction CalcDataValue21Instant = CalcDeclinedInstant;
constexpr TACalcFunction CalcDataNegatedInstant = CalcDeclinedInstant;
constexpr TACalcFunction CalcPairSpread14Instant = CalcDeclinedInstant;
constexpr TACalcFunction CalcPairSpread16Instant = CalcDeclinedInstant;
constexpr TACalcFunction CalcPairNet45Instant = CalcDeclinedInstant;
constexpr TACalcFunction CalcPairNet19Instant = CalcDeclinedInstant;
constexpr TACalcFunction CalcPairNet20Instant = CalcDeclinedInstant;
constexpr TACalcFunction CalcSharePct15Instant = CalcDeclinedInstant;
