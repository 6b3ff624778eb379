// Value texts, scale labels and units of an indicator's lines.
#include "charts/indicators/TAIndicator.h"

#include "base/QuoteFieldUtil.h"
#include "outside/muStock/StockKey.h"
#include "charts/TAObj.h"
#include "outside/muStock/StockAttr.h"
#include "outside/muUtil/StrUtil.h"
#include "base/QuoteValueFormat.h"
#include "base/ScaleValueFormat.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Ids of string resources, read through Load. GetValueUnit joins two of them where a unit has a
// multiplier, such as IDS_UNIT_1E4 before IDS_UNIT_LOT.
constexpr UINT IDS_NO_VALUE = 41169;
constexpr UINT IDS_UNIT_LOT = 41059;
constexpr UINT IDS_UNIT_CONTRACT = 41061;
constexpr UINT IDS_UNIT_1E8 = 41062;
constexpr UINT IDS_UNIT_PERCENT = 41063;
constexpr UINT IDS_UNIT_SHEET = 41147;
constexpr UINT IDS_UNIT_1E4 = 41167;
constexpr UINT IDS_UNIT_DOLLAR = 41168;

BOOL IsOneOf(UINT nID, std::initializer_list<UINT> ids)
{
    return std::find(ids.begin(), ids.end(), nID) != ids.end();
}

BOOL InRange(UINT nID, UINT nLow, UINT nHigh)
{
    return nID >= nLow && nID <= nHigh;
}

CString Load(UINT nID)
{
    return CStrUtil::LoadResourceString(nID);
}

// As a divisor this turns 12345 with 2 decimals into 123.45; for id 2006 FormatValue multiplies by
// it instead.
double PowerOfTen(int nDecimals)
{
    return std::pow(10.0, nDecimals);
}

// The decimals of the symbol's smallest price step, in shown units.
int SpreadDecimals(CStockAttr* pAttr)
{
    const int nStep = pAttr->FindSpread(1);
    const int nScale = pAttr->GetScale();
    // A missing step or scale falls back to the symbol's own decimals, which also keeps the
    // division below from a zero scale. A step of 5 on a scale of 1000 is 0.005.
    if (nStep <= 0 || nScale <= 0)
        return pAttr->GetDecimals();
    CString str;
    str.Format("%f", static_cast<double>(nStep) / nScale);
    return CountDecimals(str);
}

// Without a step: the value over the divisor, two decimals when it has a fraction.
void FormatDivided(CStockAttr* pAttr, double dValue, double dDivisor, CString* pOut)
{
    FormatScaleValueByTick(pAttr, dValue, dDivisor, NULL, NULL, NULL, pOut, FALSE, FALSE);
}

// The pattern from GetEMGFormat is used directly as a format string with one double, so it must
// hold exactly one floating-point conversion.
void FormatEMG(CStockAttr* pAttr, double dValue, CString* pOut)
{
    if (dValue == 0.0)
        *pOut = "0";
    else
        pOut->Format(GetEMGFormat(pAttr, 51, dValue).GetString(), dValue);
}

} // namespace

// Picks the text rule by indicator id first and by symbol type second. The results for ids 10, 13
// and 2001 also depend on m_dMax, so the range has to be calculated before their values are
// formatted.
void CTAIndicator::FormatValue(CStockAttr* pAttr, int nFrequency, CString* pOut, double dValue, int nLine,
                               int nDecimals, BOOL bTwoDecimals)
{
    if (pAttr == NULL || pOut == NULL)
        return;
    // Tested before any scaling, because the marker is recognised by exact comparison and would be
    // lost after a division.
    if (dValue == TA_EMPTY_VALUE) {
        *pOut = Load(IDS_NO_VALUE);
        return;
    }
    const UINT nID = GetID();
    const int nType = pAttr->GetSymbolType();
    // Amounts of these symbol types are shown in units of ten thousand for several ids below, and
    // GetValueUnit names a matching larger unit.
    const BOOL bScaledType = nType >= 2 && nType <= 4;
    if (IsOneOf(nID, {1, 5, 6, 7, 8})) {
        if (nType == 1)
            FormatDivided(pAttr, dValue, 1.0, pOut);
        else if (bScaledType)
            FormatDivided(pAttr, dValue, 10000.0, pOut);
        else if (nType == 12)
            FormatEMG(pAttr, dValue, pOut);
    } else if (IsOneOf(nID, {2, 4, 12, 17, 18})) {
        if (nType == 1 || nType == 6 || nType == 9)
            pOut->Format("%.0f", dValue);
        else
            FormatDivided(pAttr, dValue, 10000.0, pOut);
    } else if (nID == 10) {
        FormatDivided(pAttr, dValue, nLine == 2 && m_dMax > 1000.0 ? 10000.0 : 1.0, pOut);
    } else if (nID == 13) {
        // Goes with the unit in GetValueUnit: with m_dMax at 30000 a value of 25000 is divided to
        // 2.5 and labelled with IDS_UNIT_1E8, while with m_dMax at 900 a value of 800 stays and
        // gets IDS_UNIT_1E4.
        FormatDivided(pAttr, dValue, m_dMax > 1000.0 ? 10000.0 : 1.0, pOut);
    } else if (IsOneOf(nID, {14, 27, 45, 2008})) {
        FormatDivided(pAttr, dValue, bScaledType ? 10000.0 : 1.0, pOut);
    } else if (IsOneOf(nID, {16, 22, 23, 25, 26, 31, 101, 102, 2002, 2014, 2015})) {
        pOut->Format("%.0f", dValue);
    } else if (nID == 19) {
        if (nType == 2)
            FormatDivided(pAttr, dValue, 10000.0, pOut);
        else
            pOut->Format("%.0f", dValue);
    } else if (nID == 28 || InRange(nID, 203, 207) || nID == 212 || nID == 213) {
        pOut->Format("%.4f", dValue);
    } else if (IsOneOf(nID, {1004, 1010, 1011, 1021, 1022})) {
        int n = SpreadDecimals(pAttr);
        // Rounds the decimals up to an even number, at least 2: 3 and 4 give 4, 5 gives 6.
        n = n < 3 ? 2 : (n + 1) / 2 * 2;
        pOut->Format("%.*f", n, dValue / PowerOfTen(nDecimals));
    } else if (IsOneOf(nID, {1020, 1028, 1029, 1031}) || InRange(nID, 3001, 3012)) {
        pOut->Format("%.*f", SpreadDecimals(pAttr), dValue / PowerOfTen(nDecimals));
    } else if (nID == 2001) {
        // The lot size comes from the owner, so without one, or without volume, there is only the
        // no-value text.
        if (m_pOwner != NULL && m_pOwner->HasVolume())
            FormatSymbolValueKM(pAttr, dValue, m_dMax, m_pOwner->GetLotSize(), pOut);
        else
            *pOut = Load(IDS_NO_VALUE);
    } else if (nID == 2004 || nID == 2007) {
        FormatAmountKM(dValue, pOut, FALSE);
    } else if (nID == 2009) {
        // Undoes the stored decimals, then the factor of ten thousand for the scaled types. With 2
        // decimals and type 3, 5000000 becomes 50000 and then 500000000, which is still below the
        // limit for the large format.
        double v = dValue / PowerOfTen(nDecimals);
        if (bScaledType)
            v *= 10000.0;
        if (v >= 1e10 || v <= -1e10)
            FormatLargeAmount(&v, pOut, 1, FALSE);
        else
            FormatAmountKM(v, pOut, FALSE);
    } else if (nID == 2010) {
        pOut->Format("%.*f", 4, dValue);
    } else {
        // These four ids hold ratios, so 0.25 becomes 25, and GetValueUnit supplies the percent
        // sign. This last branch is also the only one that reads bTwoDecimals.
        if (IsOneOf(nID, {202, 209, 210, 211}))
            dValue *= 100.0;
        else if (nID == 2006)
            dValue *= PowerOfTen(nDecimals) * (m_pOwner != NULL ? m_pOwner->GetLotSize() : 1);
        // GetValueUnit leaves the percent sign out for the same zero, so the dashes stand alone.
        if ((nID == 210 || nID == 211) && dValue == 0.0)
            *pOut = "--";
        else
            pOut->Format(bTwoDecimals ? "%.2f" : "%.0f", dValue);
    }
}

// Formats a value of the scale so that its decimals suit the step. AddScaleLabels calls it for the
// labels and FormatScaleValue for a single value, which sets bValueText and may get one decimal
// more.
void CTAIndicator::FormatScaleLabel(CStockAttr* pAttr, int nFrequency, CString* pOut, double dValue, double dStep,
                                    double dMax, double dMin, int nDecimals, int nDigits, BOOL bFraction,
                                    BOOL bValueText, int nNoUnit)
{
    if (pOut == NULL)
        return;
    const UINT nID = GetID();
    const int nType = pAttr != NULL ? pAttr->GetSymbolType() : 0;
    const BOOL bScaledType = nType >= 2 && nType <= 4;
    const BOOL bNoUnit = nNoUnit != 0;
    // Finds the decimals by formatting the step itself: for id 202 a step of 0.005 gives 0.50,
    // trimmed to 0.5. It writes through pOut, so it has to run before the value is formatted
    // there.
    auto stepPattern = [&]() {
        FormatValue(pAttr, nFrequency, pOut, dStep, 0, nDecimals, TRUE);
        TrimTrailingZeros(pOut);
        m_nScaleDecimals = CountDecimals(*pOut);
    };
    auto cutToScale = [&]() { CutDecimals(pOut, m_nScaleDecimals + (bValueText ? 1 : 0)); };

    if (IsOneOf(nID, {1, 5, 6, 7, 8, 12}) || nID == 14 || nID == 45) {
        if (nType == 1)
            ::FormatScaleValue(dValue, dStep, pOut, &nDigits, &dMax, &dMin, bValueText, bNoUnit);
        else if (bScaledType)
            FormatScaleValueByTick(pAttr, dValue, 10000.0, &dStep, &dMax, &dMin, pOut, bValueText, bNoUnit);
        else if ((nID == 14 || nID == 45) && nType == 12)
            FormatEMG(pAttr, dValue, pOut);
        else
            *pOut = Load(IDS_NO_VALUE);
    } else if (IsOneOf(nID, {2, 4, 17, 18})) {
        // Types 1, 6 and 9 are shown undivided, as in FormatValue.
        const double dDivisor = nType == 1 || nType == 6 || nType == 9 ? 1.0 : 10000.0;
        FormatScaleValueByTick(pAttr, dValue, dDivisor, &dStep, &dMax, &dMin, pOut, bValueText, bNoUnit);
    } else if (nID == 10 || nID == 13) {
        // The dMax argument decides here rather than m_dMax, which still holds the unrounded range
        // while CalcScale is adding its labels.
        FormatScaleValueByTick(pAttr, dValue, dMax > 1000.0 ? 10000.0 : 1.0, &dStep, &dMax, &dMin, pOut, bValueText,
                               bNoUnit);
    } else if (nID == 19) {
        if (nType == 2)
            FormatScaleValueByTick(pAttr, dValue, 10000.0, &dStep, NULL, NULL, pOut, bValueText, bNoUnit);
        else
            pOut->Format("%.0f", dValue);
    } else if (nID == 27 || nID == 2008) {
        FormatScaleValueByTick(pAttr, dValue, bScaledType ? 10000.0 : 1.0, NULL, NULL, NULL, pOut, bValueText,
                               bNoUnit);
    } else if (IsOneOf(nID, {202, 209, 210, 211, 2006})) {
        stepPattern();
        // Two decimals are asked for first and then cut to those of the step, so all labels of a
        // scale match.
        FormatValue(pAttr, nFrequency, pOut, dValue, 0, nDecimals, TRUE);
        cutToScale();
    } else if (IsOneOf(nID, {1004, 1010, 1011, 1021, 1022})) {
        stepPattern();
        pOut->Format("%f", dValue / PowerOfTen(nDecimals));
        cutToScale();
    } else if (IsOneOf(nID, {1020, 1028, 1029, 1031})) {
        pOut->Format("%f", dValue / PowerOfTen(nDecimals));
        // This branch relies on m_nScaleDecimals as it already stands; it does not work it out
        // from the step.
        CutDecimals(pOut, m_nScaleDecimals);
    } else if (nID == 2001) {
        const int nLot = m_pOwner != NULL ? m_pOwner->GetLotSize() : 1;
        // Value, bounds and step are multiplied together, because the formatter gets them all and
        // they have to stay in one unit. Without an owner the factor is 1.
        dValue *= nLot;
        dMax *= nLot;
        dMin *= nLot;
        dStep *= nLot;
        // A zero step says nothing about the size of the scale, so the whole span takes its place.
        if (dStep == 0.0)
            dStep = dMax - dMin;
        FormatSymbolScaleValue(pAttr, dValue, &dMax, &dMin, &dStep, pOut, bValueText, bNoUnit);
    } else if (nID == 2007) {
        FormatAmountKM(dValue, pOut, FALSE);
    } else if (nID == 2009) {
        double v = dValue / PowerOfTen(nDecimals);
        if (bScaledType)
            v *= 10000.0;
        if (v >= 1e10 || v <= -1e10)
            FormatLargeAmount(&v, pOut, 0, FALSE);
        else
            FormatAmountKM(v, pOut, FALSE);
    } else if (nID == 2010) {
        pOut->Format("%.1f", dValue);
        TrimTrailingZeros(pOut);
    } else if (InRange(nID, 3001, 3012)) {
        pOut->Format(bFraction ? "%.2f" : "%.0f", dValue / PowerOfTen(nDecimals));
    } else if (bFraction) {
        pOut->Format("%f", dValue);
        // nDigits comes from the step, so labels show no more decimals than it needs; a value text
        // gets one extra.
        CutDecimals(pOut, nDigits + (bValueText ? 1 : 0));
    } else if (dValue == 0.0) {
        pOut->Format("%.0f", dValue);
    } else {
        ::FormatScaleValue(dValue, dStep, pOut, &nDigits, &dMax, &dMin, bValueText, bNoUnit);
    }
}

// Formats one value against the bounds and step that PrepareScale stored, so it has to run after
// it to agree with the labels on the chart.
void CTAIndicator::FormatScaleValue(CStockAttr* pAttr, int nFrequency, double dValue, CString* pOut, int nNoUnit)
{
    if (pOut == NULL)
        return;
    CString strStep;
    strStep.Format("%f", m_dScaleStep);
    const int nDigits = CountDecimals(strStep);
    const int nDecimals = pAttr != NULL ? pAttr->GetDecimals() : 0;
    // The range that PrepareScale sets when there are no bars spans 2 at most, so it ends here
    // with the no-value text.
    if (GetID() == 1031 && m_dMax - m_dMin <= 2.0) {
        *pOut = Load(IDS_NO_VALUE);
        return;
    }
    FormatScaleLabel(pAttr, nFrequency, pOut, dValue, m_dScaleStep, m_dMax, m_dMin, nDecimals, nDigits, nDigits > 1,
                     TRUE, nNoUnit);
}

void CTAIndicator::GetValueUnitText(CStockAttr* pAttr, int nFrequency, double dValue, int nLine, CString* pOut)
{
    GetValueUnit(pAttr, nFrequency, dValue, GetID() == 10 ? 2 : 0, pOut);
}

void CTAIndicator::GetValueUnit(CStockAttr* pAttr, int nFrequency, double dValue, int nLine, CString* pOut)
{
    // Several ids and types below match no assignment and leave pOut untouched, so the caller
    // should pass an empty string.
    if (pOut == NULL)
        return;
    const UINT nID = GetID();
    const int nType = pAttr != NULL ? pAttr->GetSymbolType() : 0;
    // A NULL pAttr counts as type 0 and ends in the empty text. For type 12 the cast yields NULL
    // when the object is not also a CStockKey.
    if (IsOneOf(nID, {1, 5, 6, 7, 8, 12})) {
        if (nType == 1)
            *pOut = Load(IDS_UNIT_LOT);
        else if (nType == 2)
            *pOut = Load(IDS_UNIT_1E8);
        else if (nType == 3 || nType == 4)
            *pOut = Load(IDS_UNIT_1E4) + Load(IDS_UNIT_LOT);
        else if (nType == 12)
            *pOut = GetEMGTitleUnit(dynamic_cast<CStockKey*>(pAttr));
        else
            pOut->Empty();
    } else if (IsOneOf(nID, {2, 4, 17, 18})) {
        if (nType == 1)
            *pOut = Load(IDS_UNIT_LOT);
        else if (nType >= 2 && nType <= 4)
            *pOut = Load(IDS_UNIT_1E4) + Load(IDS_UNIT_LOT);
        else if (nType == 6 || nType == 9)
            *pOut = Load(IDS_UNIT_CONTRACT);
        else
            pOut->Empty();
    } else if (IsOneOf(nID, {3, 9, 11, 15, 28, 29, 30, 34, 35, 41, 42, 43, 44, 202, 209, 1001, 1002, 1003, 1005, 1006,
                             1007, 1008, 1012, 1015, 1024, 1030, 2005, 2016, 2017})) {
        *pOut = Load(IDS_UNIT_PERCENT);
    } else if (nID == 10) {
        if (nLine == 0)
            *pOut = Load(IDS_UNIT_SHEET);
        else if (nLine == 1)
            *pOut = Load(IDS_UNIT_DOLLAR);
        else if (nLine == 2)
            *pOut = Load(dValue > 100.0 ? IDS_UNIT_1E8 : IDS_UNIT_1E4);
    } else if (nID == 13) {
        *pOut = Load(m_dMax > 1000.0 ? IDS_UNIT_1E8 : IDS_UNIT_1E4);
    } else if (nID == 14) {
        if (nType == 1)
            *pOut = Load(IDS_UNIT_LOT);
        else if (nType >= 2 && nType <= 4)
            *pOut = Load(IDS_UNIT_1E8);
    } else if (IsOneOf(nID, {16, 20, 21})) {
        *pOut = Load(IDS_UNIT_LOT);
    } else if (nID == 19) {
        if (nType == 2)
            *pOut = Load(IDS_UNIT_1E4) + Load(IDS_UNIT_LOT);
        else if (nType == 6 || nType == 9)
            *pOut = Load(IDS_UNIT_CONTRACT);
        else if (nType == 11)
            *pOut = Load(IDS_UNIT_LOT);
        else
            pOut->Empty();
    } else if (IsOneOf(nID, {22, 26, 101, 102})) {
        *pOut = Load(IDS_UNIT_SHEET);
    } else if (nID == 27) {
        *pOut = Load(IDS_UNIT_1E8);
    } else if (nID == 31) {
        *pOut = Load(IDS_UNIT_CONTRACT);
    } else if (nID == 45) {
        if (nType >= 1 && nType <= 4)
            *pOut = Load(IDS_UNIT_SHEET);
    } else if (nID == 210 || nID == 211) {
        if (dValue != 0.0)
            *pOut = Load(IDS_UNIT_PERCENT);
    } else if (nID == 2001 || nID == 2008) {
        GetVolumeUnit(pAttr, dValue, pOut);
    }
}

// Accepts only ASCII letters, digits and the listed marks: MA(5)+1.5% passes, while MA,5 fails at
// the comma. An empty string passes.
BOOL CTAIndicator::IsFormulaText(CString str)
{
    static const char kMarks[] = " %()+-./=?_";
    for (int i = 0; i < str.GetLength(); ++i) {
        // Without the cast, bytes from 128 up could be negative where char is signed.
        const unsigned char c = static_cast<unsigned char>(str[i]);
        const BOOL bLetterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        // Zero needs its own test because strchr also finds the terminating zero of kMarks and
        // would accept it.
        if (!bLetterOrDigit && (c == 0 || std::strchr(kMarks, c) == NULL))
            return FALSE;
    }
    return TRUE;
}
