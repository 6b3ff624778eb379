#include "panes/option/calc/QuoteCellFormat.h"

#include "outside/muStock/StockKey.h"
#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimOption.h"
#include "panes/option/calc/CalcFieldCell.h"
#include "quotedata/QuoteFieldFormat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <initializer_list>

namespace {

const long kNoValue = CCalcFieldCell::kNoValue;
const int kNoValueInt = static_cast<int>(0x80000000);
const int kCall = 1;
const int kPut = 2;
const int kLast = 48;
const int kReference = 6;

BOOL InRange(int n, int nFirst, int nLast)
{
    return n >= nFirst && n <= nLast;
}

BOOL InList(int n, std::initializer_list<int> list)
{
    return std::find(list.begin(), list.end(), n) != list.end();
}

// Fields formed only from the option formula, never read from the key.
BOOL IsOptionOnlyField(int nField)
{
    return InRange(nField, 137, 144) || nField == 213 || InRange(nField, 265, 273);
}

// Symbols whose trade sides the feed does not split.
BOOL NoSideRatio(CStockKey* pKey)
{
    const int nType = pKey->GetSymbolType();
    return (nType == 15 && pKey->GetSubType() != 1) || nType == 18 || nType == 13 || nType == 14
        || pKey->GetField(47) < 1;
}

double NoValue(CString& strText)
{
    strText = "--";
    return kNoValueDouble;
}

BOOL PricePoints(const CStockKey* pKey, BOOL bLastOnly, double* pd)
{
    if (pKey == NULL)
        return FALSE;
    int n = pKey->GetField(kLast);
    if (!bLastOnly && (n == kNoValueInt || n <= 0))
        n = pKey->GetField(kReference);
    if (n == kNoValueInt || n <= 0 || pKey->GetScale() <= 0)
        return FALSE;
    *pd = static_cast<double>(n) / pKey->GetScale();
    return TRUE;
}

// The text "%.*f" gives, and the suffix: a reload forms a row's formula
// fields for every series shown.
void SetFixedText(CString& strText, double d, int nDecimals, const char* pszSuffix = "")
{
    char szText[64];
    const std::to_chars_result result =
        std::to_chars(szText, szText + sizeof(szText), d, std::chars_format::fixed, nDecimals);
    if (result.ec != std::errc()) {
        strText.Format("%.*f%s", nDecimals, d, pszSuffix);
        return;
    }
    strText = CString(szText, static_cast<int>(result.ptr - szText)) + pszSuffix;
}

// Percent texts with two decimals; the number in hundredths.
double Percent(double d, CString& strText)
{
    SetFixedText(strText, d, 2);
    return d;
}

// The solve is pure in its inputs, so its last answers are kept: a row's
// fields and a reload over unchanged prices share one solve.
BOOL SolveImpliedVolatility(const CSimOptionInput& input, double dPrice, double* pVolatility)
{
    struct CSolve {
        double inputs[7] = {};
        BOOL bOk = FALSE;
        double dVolatility = 0;
        bool bHeld = false;
    };
    thread_local std::array<CSolve, 256> solves;
    const double inputs[7] = {input.m_dUnderlying, input.m_dStrike, input.m_dYears, input.m_dRate, input.m_dCarry,
        input.m_bCall ? 1.0 : 0.0, dPrice};
    size_t nHash = 0;
    for (double d : inputs)
        nHash = nHash * 1000003u ^ std::hash<double>()(d);
    CSolve& solve = solves[nHash % solves.size()];
    if (!solve.bHeld || !std::equal(std::begin(inputs), std::end(inputs), std::begin(solve.inputs))) {
        std::copy(std::begin(inputs), std::end(inputs), std::begin(solve.inputs));
        solve.bOk = SimImpliedVolatility(input, dPrice, &solve.dVolatility);
        solve.bHeld = true;
    }
    *pVolatility = solve.dVolatility;
    return solve.bOk;
}

// How far the spot stands in the money, in percent of the strike.
void FormatStrikeDistance(CStockKey* pKey, CStockKey* pSpotKey, CCalcFieldCell* pCell)
{
    pCell->SetText("--");
    CString strMonth;
    if (pKey == NULL || pSpotKey == NULL || !pKey->GetExtAttrField(102, "V1", strMonth) || strMonth.IsEmpty())
        return;
    CString strSide;
    pKey->GetExtAttrField(101, "V4", strSide);
    const auto number = [](CStockKey* p, int nField) {
        CString str;
        return p->GetFieldString(nField, str, 0) != kNoValueInt ? atof(str) : 0.0;
    };
    double s = number(pSpotKey, 48);
    if (!(s > 0))
        s = number(pSpotKey, 6);
    const double k = number(pKey, 210);
    if (!(s > 0) || !(k > 0))
        return;
    CString strText;
    strText.Format("%.2f", strSide.CompareNoCase("C") == 0 ? (s - k) * 100 / k : (k - s) * 100 / k);
    pCell->SetText(strText);
    pCell->SetValue(strText.GetLength());
}

} // namespace

BOOL IsOptionFormulaField(int nField)
{
    return nField == OPTFIELD_INTRINSIC || nField == OPTFIELD_TIME_VALUE || InRange(nField, 137, 140)
        || InRange(nField, 142, 144) || InRange(nField, 265, 267) || nField == OPTFIELD_DAYS_LEFT;
}

double UnderlyingPrice(const CStockKey* pKey)
{
    double d = 0;
    return PricePoints(pKey, FALSE, &d) ? d : kNoValueDouble;
}

double OptionFormulaText(const CStockKey* pSeries, double dUnderlying, int nField, CString& strText)
{
    if (pSeries == NULL || (pSeries->GetCallPut() != kCall && pSeries->GetCallPut() != kPut)
        || !(dUnderlying > 0) || !IsOptionFormulaField(nField))
        return NoValue(strText);
    const BOOL bCall = pSeries->GetCallPut() == kCall;
    const double dStrike = pSeries->GetStrike();
    const double dIntrinsic = SimIntrinsicValue(dUnderlying, dStrike, bCall);
    const int nScale = std::max(pSeries->GetScale(), 1);
    if (nField == OPTFIELD_INTRINSIC) {
        strText = pSeries->FormatPrice(static_cast<int>(std::lround(dIntrinsic * nScale)));
        return dIntrinsic;
    }
    const int nToday = pSeries->GetTradingDate();
    if (pSeries->GetExpiry() <= 0 || nToday == kNoValueInt || nToday <= 0)
        return NoValue(strText);
    const int nDays = SimDayNumber(pSeries->GetExpiry()) - SimDayNumber(nToday);
    if (nField == OPTFIELD_DAYS_LEFT) {
        strText.Format("%d", nDays);
        return nDays;
    }
    const double dYears = nDays / 365.0;
    const CSimOptionInput input = SimBlackInput(dUnderlying, dStrike, dYears, 0, bCall);
    if (nField == OPTFIELD_THEORY_PRICE) {
        // The key's own price at the market's volatility.
        const int nTheory = pSeries->GetTheoryPriceString(strText);
        return nTheory == kNoValueInt ? NoValue(strText) : static_cast<double>(nTheory) / nScale;
    }
    double dLast = 0;
    if (!PricePoints(pSeries, TRUE, &dLast))
        return NoValue(strText);
    if (nField == OPTFIELD_TIME_VALUE) {
        const double dTime = dLast - dIntrinsic;
        strText = pSeries->FormatPrice(static_cast<int>(std::lround(dTime * nScale)));
        return dTime;
    }
    if (nField == OPTFIELD_PREMIUM)
        return Percent(dLast * 100 / dUnderlying, strText);
    if (nField == OPTFIELD_BREAK_EVEN) {
        const double dBreakEven = bCall ? dStrike + dLast : dStrike - dLast;
        return Percent((bCall ? dBreakEven - dUnderlying : dUnderlying - dBreakEven) * 100 / dUnderlying, strText);
    }
    double dVolatility = 0;
    if (!SolveImpliedVolatility(input, dLast, &dVolatility))
        return NoValue(strText);
    if (nField == OPTFIELD_IMPLIED_VOL) {
        SetFixedText(strText, dVolatility * 100, 2, "%");
        return dVolatility * 100;
    }
    CSimOptionInput priced = input;
    priced.m_dVolatility = dVolatility;
    const CSimOptionValues values = SimOptionValues(priced);
    double d = values.m_dDelta;
    if (nField == OPTFIELD_GAMMA)
        d = values.m_dGamma;
    else if (nField == OPTFIELD_THETA)
        d = values.m_dThetaPerDay;
    else if (nField == OPTFIELD_VEGA)
        d = values.m_dVega / 100;
    else if (nField == OPTFIELD_RHO)
        d = values.m_dRho / 100;
    else if (nField == OPTFIELD_LEVERAGE)
        return Percent(values.m_dDelta * dUnderlying / dLast, strText);
    SetFixedText(strText, d, nField == OPTFIELD_GAMMA ? 5 : 3);
    return d;
}

BOOL IsQuoteField(int nFieldID)
{
    return !(InList(nFieldID, {1, 2, 81, 160, 164, 393}) || InRange(nFieldID, 129, 131) || InRange(nFieldID, 134, 136)
        || InRange(nFieldID, 155, 157) || InRange(nFieldID, 207, 212));
}

BOOL IsHighlightField(int nFieldID)
{
    return !InList(nFieldID, {1, 2, 47, 68, 80, 81, 99, 100, 126, 134, 155, 156, 157, 160, 161, 164, 168, 207, 208,
        211, 212, 393, 847, 862});
}

BOOL IsStateField(int nFieldID)
{
    return InList(nFieldID, {1, 2, 47, 155, 156, 157, 164});
}

BOOL IsFlagChange(int nFieldID, long nFlagsA, long nFlagsB)
{
    return (nFieldID == 49 || nFieldID == 50) && nFlagsA != nFlagsB;
}

void FormatField(CStockKey* pKey, CStockKey* pSpotKey, CStockKey*, int nFieldID, CCalcFieldCell* pCell, CTime stamp,
    CStockList*, void*)
{
    *pCell = CCalcFieldCell();
    if (pKey == NULL || (pKey->GetField(3) == 0 && IsQuoteField(nFieldID))) {
        pCell->SetValue(-1);
        pCell->SetFieldID(nFieldID);
        pCell->SetText("--");
        pCell->SetFlags(-1);
        pCell->SetState(-1);
        return;
    }
    CString strText;
    long nValue = kNoValue;
    if (IsOptionOnlyField(nFieldID)) {
        strText.Empty();
    } else if (nFieldID == 80 && NoSideRatio(pKey)) {
        strText.Empty();
    } else if (nFieldID == OPTFIELD_INTRINSIC || nFieldID == OPTFIELD_TIME_VALUE) {
        OptionFormulaText(pKey, UnderlyingPrice(pSpotKey), nFieldID, strText);
        nValue = strText.GetLength();
    } else {
        const int nMode = nFieldID == 78 || nFieldID == 863 ? 1 : nFieldID == 79 || nFieldID == 864 ? 2 : 0;
        nValue = pKey->GetFieldString(nFieldID, strText, nMode);
        if (nValue != kNoValue
            && (InList(nFieldID, {13, 14, 15, 51, 52, 96, 97, 98}) || InRange(nFieldID, 40, 43)
                || InRange(nFieldID, 61, 65)))
            FormatKeyFieldValue(pKey, &strText, nValue, nFieldID, NULL, FALSE);
        if (nFieldID == 2 && strText.IsEmpty())
            pKey->GetFieldString(1, strText, 0);
    }
    CString strIgnored;
    if (nFieldID == 49)
        pCell->SetExtra(49, pKey->GetFieldString(193, strIgnored, 0));
    else if (nFieldID == 50)
        pCell->SetExtra(50, pKey->GetFieldString(195, strIgnored, 0));
    if (InRange(nFieldID, 6, 11) || InRange(nFieldID, 17, 21) || InRange(nFieldID, 27, 31)
        || InList(nFieldID, {39, 48, 49, 50, 77, 103, 104, 193, 195, 253}) || InRange(nFieldID, 82, 85)) {
        if (nFieldID != 48 && nFieldID != 253)
            pCell->SetExtra(48, pKey->GetFieldString(48, strIgnored, 0));
        pCell->SetExtra(10, pKey->GetField(10));
        pCell->SetExtra(11, pKey->GetField(11));
    }
    pCell->SetValue(nValue);
    pCell->SetFieldID(nFieldID);
    pCell->SetText(strText);
    pCell->SetStamp(stamp);
    pCell->SetFlags(pKey->GetField(12));
    const int nState = pKey->GetField(5);
    pCell->SetState(nState == '6' ? '0' : nState);
    pCell->SetField872(pKey->GetField(872));
}

long GetOptWarrantValue(CStockKey* pKey, CStockKey* pSpotKey, int nFieldID, CString& strText, double dUnderlying)
{
    strText = "--";
    if (pKey == NULL || nFieldID == OPTFIELD_WARRANT)
        return kNoValue;
    double d = kNoValueDouble;
    if (InRange(nFieldID, OPTFIELD_UNDERLYING_PRICE, OPTFIELD_UNDERLYING_PERCENT)) {
        if (pSpotKey == NULL)
            return kNoValue;
        const int nSpotField = nFieldID == OPTFIELD_UNDERLYING_PRICE ? 48 : nFieldID == OPTFIELD_UNDERLYING_CHANGE ? 78 : 79;
        const int nValue = pSpotKey->GetFieldString(nSpotField, strText, nFieldID == OPTFIELD_UNDERLYING_PERCENT ? 2 : 1);
        if (nValue == kNoValueInt)
            return kNoValue;
        d = nValue;
    } else {
        d = OptionFormulaText(pKey, dUnderlying != kNoValueDouble ? dUnderlying : UnderlyingPrice(pSpotKey), nFieldID,
            strText);
    }
    if (d == kNoValueDouble || strText.CompareNoCase("--") == 0)
        return kNoValue;
    if (nFieldID == OPTFIELD_UNDERLYING_PRICE || nFieldID == OPTFIELD_UNDERLYING_CHANGE)
        return static_cast<long>(d);
    if (InRange(nFieldID, 137, 140) || nFieldID == OPTFIELD_RHO)
        return static_cast<long>(atof(strText) * 10000);
    return static_cast<long>(atof(strText) * 100);
}

void FormatOptionField(CStockKey* pKey, CStockKey* pSpotKey, int nFieldID, CCalcFieldCell* pCell, CTime stamp,
    long nNum114, long nNum151, const CString& strText114, const CString& strText151, double dUnderlying)
{
    CString strText;
    if (InRange(nFieldID, 137, 144) || InRange(nFieldID, 265, 271)) {
        pCell->SetValue(GetOptWarrantValue(pKey, pSpotKey, nFieldID, strText, dUnderlying));
        pCell->SetText(strText);
    } else if (nFieldID == OPTFIELD_STRIKE_DISTANCE) {
        FormatStrikeDistance(pKey, pSpotKey, pCell);
    } else if (nFieldID == OPTFIELD_INTRINSIC) {
        pCell->SetValue(nNum114);
        pCell->SetText(strText114);
    } else if (nFieldID == OPTFIELD_TIME_VALUE) {
        pCell->SetValue(nNum151);
        pCell->SetText(strText151);
    } else if (nFieldID == 272 || nFieldID == 273) {
        const double d = pKey != NULL ? pKey->GetDoubleFieldString(nFieldID, strText) : kNoValueDouble;
        pCell->SetValue(kNoValue);
        strText.Empty();
        if (d != kNoValueDouble) {
            pCell->SetValue(static_cast<long>(d));
            strText.Format("%d", static_cast<int>(d));
        }
        pCell->SetText(strText);
    } else {
        return;
    }
    pCell->SetFieldID(nFieldID);
    pCell->SetStamp(stamp);
    pCell->SetChanged(0);
    CStockKey* pHolder = InRange(nFieldID, 268, 270) ? pSpotKey : pKey;
    if (pHolder != NULL) {
        pCell->SetFlags(pHolder->GetField(12));
        pCell->SetState(pHolder->GetField(5));
    }
}
