/*
 * Turns the fields of a CStockKey into a CCalcFieldCell by two routes. FormatField resets the cell
 * and fills it from the key, leaving the fields of IsOptionOnlyField blank. FormatOptionField
 * writes over an existing cell without a reset and gets most of its numbers from
 * GetOptWarrantValue. The small predicates look at field numbers and flags alone and hold no
 * state. A missing number travels as kNoValue, or as kNoValueDouble while it is still a double.
 */
#include "panes/option/calc/QuoteCellFormat.h"

#include "outside/muStock/StockKey.h"
#include "panes/option/calc/CalcFieldCell.h"
#include "quotedata/QuoteFieldFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

namespace {

const long kNoValue = CCalcFieldCell::kNoValue;
// The smallest int, -2147483648, in the type GetFieldString's result is compared in; a field that
// returns it is treated as having no number.
const int kNoValueInt = static_cast<int>(0x80000000);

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
    // Type 15 passes only with subtype 1, and even then field 47 must be at least 1.
    const int nType = pKey->GetSymbolType();
    return (nType == 15 && pKey->GetSubType() != 1) || nType == 18 || nType == 13 || nType == 14
        || pKey->GetField(47) < 1;
}



// How far the spot stands in the money, in percent of the strike.
void FormatStrikeDistance(CStockKey* pKey, CStockKey* pSpotKey, CCalcFieldCell* pCell)
{
    // The placeholder goes in first, so that each early return below leaves a readable text; the
    // cell's number is not touched on those paths.
    pCell->SetText("--");
    CString strMonth;
    if (pKey == NULL || pSpotKey == NULL || !pKey->GetExtAttrField(102, "V1", strMonth) || strMonth.IsEmpty())
        return;
    CString strSide;
    pKey->GetExtAttrField(101, "V4", strSide);
    const auto number = [](CStockKey* p, int nField) {
        CString str;
        // The number is parsed from the formatted text, not taken from the returned integer; a
        // field without a value counts as 0 and so fails the tests for a positive price.
        return p->GetFieldString(nField, str, 0) != kNoValueInt ? atof(str) : 0.0;
    };
    double s = number(pSpotKey, 48);
    // Field 6 stands in when field 48 is absent or not positive. The negated form also turns away
    // a NaN.
    if (!(s > 0))
        s = number(pSpotKey, 6);
    const double k = number(pKey, 210);
    if (!(s > 0) || !(k > 0))
        return;
    CString strText;
    // With s = 20500 and k = 20000 a side of "C" gives "2.50"; any other side text, an empty one
    // included, gives "-2.50".
    strText.Format("%.2f", strSide.CompareNoCase("C") == 0 ? (s - k) * 100 / k : (k - s) * 100 / k);
    pCell->SetText(strText);
    // The cell's number is the length of the text, not the percentage: 4 for "2.50".
    pCell->SetValue(strText.GetLength());
}

} // namespace

BOOL IsOptionFormulaField(int nField)
{
    return CStockKey::IsOptFieldID(nField);
}

double UnderlyingPrice(const CStockKey* pKey)
{
    double d = 0;
    return pKey != NULL && pKey->GetPricePoints(FALSE, &d) ? d : kNoValueDouble;
}

BOOL IsQuoteField(int nFieldID)
{
    // This is a list of exceptions: a field number not named here counts as a quote field, and
    // FormatField shows it as "--" while the key's field 3 is 0.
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
    // Flags matter only to fields 49 and 50, the two that FormatField also gives an extra from
    // field 193 or 195.
    return (nFieldID == 49 || nFieldID == 50) && nFlagsA != nFlagsB;
}

void FormatField(CStockKey* pKey, CStockKey* pSpotKey, CStockKey*, int nFieldID, CCalcFieldCell* pCell, CTime stamp,
    CStockList*, void*)
{
    *pCell = CCalcFieldCell();
    // Fields outside IsQuoteField are still formatted while field 3 is 0. The number here is -1
    // rather than kNoValue, and the stamp and extras keep their reset state.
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
    // These keep an empty text and kNoValue here; FormatOptionField has branches for fields 137 to
    // 144 and 265 to 273.
    if (IsOptionOnlyField(nFieldID)) {
        strText.Empty();
    } else if (nFieldID == 80 && NoSideRatio(pKey)) {
        strText.Empty();
    } else if (nFieldID == MU_FIELD_CURRENCY) {
        pKey->GetCurrency(strText);
    } else if (nFieldID == MU_FIELD_TRADEUNIT) {
        pKey->GetStockInfoString(MU_FIELD_TRADEUNIT, strText);
        // A text that does not start with a positive number yields 0 or less, and the number then
        // comes from field 176.
        nValue = atoi(strText);
        if (nValue <= 0)
            nValue = pKey->GetFieldString(176, strText, 0);
    } else if (nFieldID == OPTFIELD_INTRINSIC || nFieldID == OPTFIELD_TIME_VALUE) {
        pKey->GetOptFieldString(nFieldID, pSpotKey, kNoValueDouble, strText);
        // As with the strike distance, the number is the text's length, so two values of equal
        // width give the same number.
        nValue = strText.GetLength();
    } else {
        // Fields 78 and 863 are read in mode 1, 79 and 864 in mode 2; GetOptWarrantValue uses the
        // same modes when it reads 78 and 79 from the spot key.
        const int nMode = nFieldID == 78 || nFieldID == 863 ? 1 : nFieldID == 79 || nFieldID == 864 ? 2 : 0;
        nValue = pKey->GetFieldString(nFieldID, strText, nMode);
        // The no-value mark must not reach the formatter, which would take it for a real number.
        if (nValue != kNoValue
            && (InList(nFieldID, {13, 14, 15, 51, 52, 96, 97, 98}) || InRange(nFieldID, 40, 43)
                || InRange(nFieldID, 61, 65) || InRange(nFieldID, 22, 26) || InRange(nFieldID, 32, 36)))
            FormatKeyFieldValue(pKey, &strText, nValue, nFieldID, NULL, FALSE);
        // An empty field 2 borrows the text of field 1, while nValue stays the one read for field
        // 2.
        if (nFieldID == 2 && strText.IsEmpty())
            pKey->GetFieldString(1, strText, 0);
    }
    // The extras need only the returned number; a scratch string takes the text so that strText
    // keeps the cell's own.
    CString strIgnored;
    if (nFieldID == 49)
        pCell->SetExtra(49, pKey->GetFieldString(193, strIgnored, 0));
    else if (nFieldID == 50)
        pCell->SetExtra(50, pKey->GetFieldString(195, strIgnored, 0));
    if (InRange(nFieldID, 6, 11) || InRange(nFieldID, 17, 21) || InRange(nFieldID, 27, 31)
        || InList(nFieldID, {39, 48, 49, 50, 77, 103, 104, 193, 195, 253}) || InRange(nFieldID, 82, 85)) {
        // Field 48 is already the cell's own number and is not stored again as an extra; 253 goes
        // without it too.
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
    // State '6' is stored as '0', so a switch between the two does not show in the cell's state.
    pCell->SetState(nState == '6' ? '0' : nState);
    pCell->SetField872(pKey->GetField(872));
}

long GetOptWarrantValue(CStockKey* pKey, CStockKey* pSpotKey, int nFieldID, CString& strText, double dUnderlying)
{
    strText = "--";
    if (pKey == NULL || nFieldID == OPTFIELD_WARRANT)
        return kNoValue;
    double d = kNoValueDouble;
    // The range test needs the constant for the underlying change to lie between those for the
    // price and the percent.
    if (InRange(nFieldID, OPTFIELD_UNDERLYING_PRICE, OPTFIELD_UNDERLYING_PERCENT)) {
        if (pSpotKey == NULL)
            return kNoValue;
        const int nSpotField = nFieldID == OPTFIELD_UNDERLYING_PRICE ? 48 : nFieldID == OPTFIELD_UNDERLYING_CHANGE ? 78 : 79;
        const int nValue = pSpotKey->GetFieldString(nSpotField, strText, nFieldID == OPTFIELD_UNDERLYING_PERCENT ? 2 : 1);
        if (nValue == kNoValueInt)
            return kNoValue;
        d = nValue;
    } else {
        d = pKey->GetOptFieldString(nFieldID, pSpotKey, dUnderlying, strText);
    }
    // A missing result may show in the number or only in the text, so both are tested before the
    // text is parsed.
    if (d == kNoValueDouble || strText.CompareNoCase("--") == 0)
        return kNoValue;
    // Price and change return the spot key's integer as it stands; the percent falls through and
    // is parsed from its text.
    if (nFieldID == OPTFIELD_UNDERLYING_PRICE || nFieldID == OPTFIELD_UNDERLYING_CHANGE)
        return static_cast<long>(d);
    // Four decimals are kept for these and two for the rest: "0.25" gives 2500 here and "12.5"
    // gives 1250 below. The cast cuts toward zero.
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
        // Only the number is used and its text is dropped: 12.7 becomes the value 12 and the text
        // "12", and no value leaves an empty text.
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
    // Fields 268 to 270 take flags and state from the spot key; without a holder the cell keeps
    // the flags and state it had.
    CStockKey* pHolder = InRange(nFieldID, 268, 270) ? pSpotKey : pKey;
    if (pHolder != NULL) {
        pCell->SetFlags(pHolder->GetField(12));
        pCell->SetState(pHolder->GetField(5));
    }
}
