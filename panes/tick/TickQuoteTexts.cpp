/*
 * Turns a field number into its caption and its display text for the quote board.
 * FormatQuoteBoardValue sorts the fields into groups and sends each to a helper that reads the
 * key, puts dashes or a substitute for a missing value, and formats the rest. Type 2 symbols in
 * market mode 2 take several figures from tick series instead, or subtract the last ticks of
 * series 36 and 37 from them. The returned number is mostly the raw value read, not the scaled or
 * reduced one shown. CTickQuoteWnd reaches this code through two thin methods at the end that
 * supply its key and mode.
 */
#include "panes/tick/TickQuoteTexts.h"
#include "panes/tick/TickQuoteWnd.h"

#include "base/QuoteFieldUtil.h"
#include "outside/muStock/StockKey.h"
#include "quotedata/QuoteFieldFormat.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

constexpr UINT IDS_NO_FIGURE = 39128;
const int kPriceMarker = 999999999;
const int kSeriesTotals2 = 44;
const int kSeriesCounts2 = 45;
// GetSeriesOffsets lets the second entry decide its result, so the order matters.
const int kOffsetSeries[2] = {36, 37};

struct CFieldCaption {
    int nField;
    UINT nString;
};

// Holds the captions that do not depend on the symbol type; those that do are chosen in
// GetQuoteBoardFieldTitle before this table is searched.
const CFieldCaption kCaptions[] = {{6, 40008}, {7, 40010}, {8, 40004}, {9, 40005}, {13, 40007}, {14, 40012},
    {15, 40014}, {17, 39007}, {22, 39011}, {27, 39008}, {32, 39012}, {37, 40009}, {41, 40027}, {43, 40028},
    {47, 39003}, {49, 39007}, {50, 39008}, {51, 39005}, {52, 39006}, {54, 40011}, {55, 40013}, {58, 40015},
    {59, 40021}, {60, 40023}, {61, 40018}, {62, 40020}, {65, 40016}, {66, 40003}, {77, 40006}, {78, 40001},
    {79, 40002}, {96, 39140}, {97, 39139}, {99, 39017}, {104, 40036}, {114, 43344}, {115, 40053}, {117, 40029},
    {118, 40030}, {119, 40044}, {130, 40047}, {158, 40052}, {186, 40048}, {206, 40059}, {217, 40050},
    {225, 40051}};

CString Load(UINT nID)
{
    CString str;
    str.LoadString(nID);
    return str;
}

CString Joined(UINT nFirst, UINT nSecond)
{
    return Load(nFirst) + "/" + Load(nSecond);
}

BOOL InRange(int nField, int nFirst, int nLast)
{
    return nField >= nFirst && nField <= nLast;
}

BOOL IsOneOf(int nField, std::initializer_list<int> fields)
{
    for (int f : fields) {
        if (f == nField)
            return TRUE;
    }
    return FALSE;
}

// An empty state text gives '\0', which matches none of the states compared against.
char StateChar(CStockKey* pKey)
{
    CString strText;
    pKey->GetFieldString(MU_FIELD_STATE, strText);
    return strText.IsEmpty() ? '\0' : strText[0];
}

// A marked symbol reads its trade fields from their alternates.
int ReadField(CStockKey* pKey, int nField)
{
    // The listed codes are all below 128, so the cast to char keeps them intact.
    if (IsOneOf(nField, {47, 48, 51, 52, 53, 78, 79}) && HasQuoteStateMark(pKey))
        return MapFieldCode(static_cast<char>(nField));
    return nField;
}

void FormatRaw(CStockKey* pKey, int nField, int nValue, int nMultiplier, BOOL bFlag, CString& strText)
{
    CString strID;
    pKey->GetID(strID, 0);
    FormatQuoteFieldValue(strID, pKey->GetSymbolType(), pKey->GetSubType(), &strText, nValue, nField,
                          pKey->GetField(MU_FIELD_UNIT), nMultiplier, NULL, bFlag);
}

int LastTickField(CStockKey* pKey, int nSeries, int nField)
{
    // The current index is one past the last tick: an index of 5 reads tick 4, and 0 means the
    // series has no tick yet.
    const int nIndex = pKey->GetTickCurrentIndex(nSeries) - 1;
    return nIndex >= 0 ? pKey->GetTickField(nSeries, nIndex, nField) : MU_NOVALUE;
}

int LastTickText(CStockKey* pKey, int nSeries, int nField, CString& strText)
{
    const int nIndex = pKey->GetTickCurrentIndex(nSeries) - 1;
    return nIndex >= 0 ? pKey->GetTickFieldString(nSeries, nIndex, nField, strText) : MU_NOVALUE;
}

// A missing offset counts as none.
int LessOffsets(int nValue, const int anOffsets[2])
{
    for (int i = 0; i < 2; ++i) {
        if (anOffsets[i] != MU_NOVALUE)
            nValue -= anOffsets[i];
    }
    return nValue;
}

// Returns the raw value even where dashes replace the text, so a zero hidden by bZeroIsNone still
// comes back as 0.
int TextOrDashes(CStockKey* pKey, int nField, CString& strText, BOOL bZeroIsNone)
{
    const int nValue = pKey->GetFieldString(nField, strText);
    if (nValue == MU_NOVALUE || (bZeroIsNone && nValue == 0))
        strText = "--";
    return nValue;
}

// Fields 117 and 118 in market mode 2: the day's average less the series offsets.
int FormatSeriesAverage(CStockKey* pKey, int nFirstField, int nSecondField, CString& strText)
{
    const int nFirst = pKey->GetField(nFirstField);
    const int nSecond = pKey->GetField(nSecondField);
    if (nFirst == MU_NOVALUE || nSecond == MU_NOVALUE) {
        strText = "--";
        return MU_NOVALUE;
    }
    int anFirst[2] = {MU_NOVALUE, MU_NOVALUE};
    int anSecond[2] = {MU_NOVALUE, MU_NOVALUE};
    // When series 37 has no tick this leaves strText as the caller passed it.
    if (!GetSeriesOffsets(pKey, nFirstField, anFirst) || !GetSeriesOffsets(pKey, nSecondField, anSecond))
        return MU_NOVALUE;
    const int nA = LessOffsets(nFirst, anFirst);
    const int nB = LessOffsets(nSecond, anSecond);
    // The average is asked for only when both reduced figures are nonzero; otherwise it is 0 and
    // shows as "0.00". The result is in hundredths, so 1234 shows as "12.34".
    const int nAverage = nA != 0 && nB != 0 ? static_cast<int>(pKey->CalcVolumeAverage(nA, nB)) : 0;
    strText.Format("%.2f", nAverage / 100.0);
    return nAverage;
}

int FormatCountField(CStockKey* pKey, int nMarketMode, int nField, CString& strText)
{
    const BOOL bSeries = pKey->GetSymbolType() == 2 && nMarketMode == 2;
    // A type 2 symbol shows two counts in one cell, 56 with 59 or 57 with 60, joined by a slash
    // like the caption from Joined. The second count's value is returned and decides whether
    // dashes are shown.
    if ((nField == 56 || nField == 57) && pKey->GetSymbolType() == 2) {
        const int nOther = nField == 56 ? 59 : 60;
        CString strFirst;
        CString strSecond;
        int nValue;
        if (bSeries) {
            LastTickText(pKey, kSeriesCounts2, nField, strFirst);
            nValue = LastTickText(pKey, kSeriesCounts2, nOther, strSecond);
        } else {
            pKey->GetFieldString(nField, strFirst);
            nValue = pKey->GetFieldString(nOther, strSecond);
        }
        strText = nValue == MU_NOVALUE ? CString("--") : strFirst + "/" + strSecond;
        return nValue;
    }
    if (bSeries) {
        if (nField == 58) {
            const int nValue = LastTickText(pKey, kSeriesCounts2, nField, strText);
            if (nValue == MU_NOVALUE)
                strText = "--";
            return nValue;
        }
        if (nField == 117)
            return FormatSeriesAverage(pKey, 40, 41, strText);
        if (nField == 118)
            return FormatSeriesAverage(pKey, 42, 43, strText);
        // In series mode the count fields not handled above have no source, so they show dashes.
        strText = "--";
        return MU_NOVALUE;
    }
    return TextOrDashes(pKey, nField, strText, FALSE);
}

int FormatAmountField(CStockKey* pKey, int nMarketMode, int nField, CString& strText)
{
    // Gives the final text for types other than 2, and the fallback text for type 2 when series 37
    // has no tick.
    const int nValue = TextOrDashes(pKey, nField, strText, FALSE);
    if (pKey->GetSymbolType() != 2)
        return nValue;
    if (nField == 96) {
        // FormatTenThousandths has its own text for a missing value, so this replaces the dashes
        // set above with string 39128.
        strText = StateChar(pKey) == '1' ? CString("--") : FormatTenThousandths(nValue);
        return nValue;
    }
    if (nMarketMode != 2) {
        strText = FormatTenThousandths(nValue);
        return nValue;
    }
    int anOffsets[2] = {MU_NOVALUE, MU_NOVALUE};
    if (!GetSeriesOffsets(pKey, nField, anOffsets))
        return nValue;
    // One present offset is enough. A value of 50000 with offsets 10000 and none becomes 40000 and
    // shows as "4.00", while 50000 is still returned.
    if (nValue == MU_NOVALUE || (anOffsets[0] == MU_NOVALUE && anOffsets[1] == MU_NOVALUE))
        strText = "--";
    else
        strText = FormatTenThousandths(LessOffsets(nValue, anOffsets));
    return nValue;
}

// Field 115 only tells whether a figure exists; the number shown is field 40 less field 42, both
// parsed from their texts.
int FormatNetField(CStockKey* pKey, int nMarketMode, CString& strText)
{
    const int nValue = pKey->GetField(115);
    if (nValue == MU_NOVALUE) {
        strText = Load(IDS_NO_FIGURE);
        return nValue;
    }
    CString astr[2];
    const int anFields[2] = {40, 42};
    long anFigures[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        pKey->GetFieldString(anFields[i], astr[i]);
        anFigures[i] = std::atol(astr[i]);
    }
    if (pKey->GetSymbolType() == 2 && nMarketMode == 2) {
        for (int i = 0; i < 2; ++i) {
            int anOffsets[2] = {MU_NOVALUE, MU_NOVALUE};
            // A side whose offsets cannot be read counts as 0, and if both sides end at 0 the cell
            // shows dashes.
            anFigures[i] = GetSeriesOffsets(pKey, anFields[i], anOffsets)
                ? LessOffsets(static_cast<int>(anFigures[i]), anOffsets) : 0;
        }
        if (anFigures[0] == 0 && anFigures[1] == 0) {
            strText = "--";
            return 0;
        }
    }
    // The lower bound stops one short of INT_MIN because 0x80000000 marks a missing value; a
    // clamped difference must not be taken for one.
    const int nDifference = static_cast<int>(std::clamp<long>(anFigures[0] - anFigures[1], INT_MIN + 1, INT_MAX));
    // An index's amounts are ten-thousandths: the difference is taken before
    // either is rounded for showing.
    if (pKey->GetSymbolType() == 2)
        strText = FormatTenThousandths(nDifference);
    else
        strText.Format("%d", nDifference);
    return nDifference;
}

} // namespace

CString GetQuoteBoardFieldTitle(CStockKey* pKey, int nField)
{
    if (pKey == NULL)
        return CString();
    const int nType = pKey->GetSymbolType();
    // These captions vary with the symbol type, so they are settled before the fixed table. Field
    // 1000 has a caption for type 2 alone.
    switch (nField) {
    case 40:
    case 72:
        return Load(nType == 4 ? 40022 : nType == 6 || nType == 9 ? 40040 : nType == 11 ? 39011 : 39137);
    case 42:
    case 74:
        return Load(nType == 4 ? 40024 : nType == 6 || nType == 9 ? 40041 : nType == 11 ? 39012 : 39138);
    case 48:
        return Load(IsOneOf(nType, {2, 3, 4, 8, 11}) ? 39004 : 39001);
    case 56:
        return nType == 2 ? Joined(40045, 40021) : Load(40017);
    case 57:
        return nType == 2 ? Joined(40046, 40023) : Load(40019);
    case 1000:
        return nType == 2 ? Joined(39011, 39012) : CString();
    default:
        break;
    }
    for (const CFieldCaption& caption : kCaptions) {
        if (caption.nField == nField)
            return Load(caption.nString);
    }
    return CString();
}

namespace {

// A level volume; a volume read as text and scaled by the multiplier is
// formatted with bTextFlag.
int FormatLevelVolume(CStockKey* pKey, int nField, BOOL bTextFlag, CString& strText)
{
    strText = "--";
    // These symbols have their volume text multiplied by the reference price: "12" with a
    // multiplier of 100 is formatted from 1200. Without a multiplier the text read from the key
    // stays. The value returned is the one before scaling.
    if (IsExchange12Type16(pKey) || pKey->GetSymbolType() == 12) {
        const int nValue = pKey->GetFieldString(nField, strText);
        const int nMultiplier = nValue != MU_NOVALUE ? GetRefPrice(pKey) : MU_NOVALUE;
        if (nMultiplier != MU_NOVALUE)
            FormatScaledValue(pKey, nField, static_cast<int>(std::atof(strText) * nMultiplier), bTextFlag, strText);
        return nValue;
    }
    const int nValue = pKey->GetField(nField);
    if (nValue != MU_NOVALUE)
        FormatScaledValue(pKey, nField, nValue, TRUE, strText);
    return nValue;
}

} // namespace

// Differs from FormatQuoteBoardValue in its scaling: totals go through FormatScaledValue, which
// uses GetRefPrice, rather than through the multiplier field, and level volumes pass TRUE as the
// text flag.
void FormatDrawnBoardValue(CStockKey* pKey, int nMarketMode, int nField, CString& strText)
{
    if (pKey == NULL)
        return;
    if (InRange(nField, 22, 26) || InRange(nField, 32, 36)) {
        FormatLevelVolume(pKey, nField, TRUE, strText);
        return;
    }
    if (!InRange(nField, 14, 16) && !InRange(nField, 61, 65))
        return;
    // The bound of 15 limits the series to fields 14 and 15; field 16 and fields 61 to 65 are read
    // from the key even in mode 2.
    const int nValue = pKey->GetSymbolType() == 2 && nMarketMode == 2 && nField <= 15
        ? LastTickField(pKey, kSeriesTotals2, nField) : pKey->GetField(nField);
    strText = "--";
    if (nValue != MU_NOVALUE)
        FormatScaledValue(pKey, nField, nValue, TRUE, strText);
}

// Groups of fields with a shared treatment are tested first and the switch takes the rest. Each
// caller should judge a missing value by the text as well as the result, since some fields, such
// as 99 and 158, fill strText yet return MU_NOVALUE.
int FormatQuoteBoardValue(CStockKey* pKey, int nMarketMode, int nField, CString& strText)
{
    if (pKey == NULL)
        return MU_NOVALUE;
    const int nType = pKey->GetSymbolType();
    if (IsOneOf(nField, {6, 7, 8, 9, 49, 50, 77, 104}) || InRange(nField, 17, 21) || InRange(nField, 27, 31))
        return TextOrDashes(pKey, nField, strText, TRUE);
    if (IsOneOf(nField, {13, 51, 52, 469, 470})) {
        strText = "--";
        if (nType == 12)
            return pKey->GetFieldString(nField, strText);
        const int nRead = ReadField(pKey, nField);
        // Among these fields ReadField can redirect 51 and 52. The value then comes from the
        // alternate, but it is formatted under the original field number.
        const int nValue = nRead != nField ? pKey->GetFieldString(nRead, strText) : pKey->GetField(nField);
        if (nValue != MU_NOVALUE)
            FormatScaledValue(pKey, nField, nValue, TRUE, strText);
        return nValue;
    }
    if (IsOneOf(nField, {14, 15, 61, 62, 65})) {
        const int nValue = nType == 2 && nMarketMode == 2 && nField <= 15
            ? LastTickField(pKey, kSeriesTotals2, nField) : pKey->GetField(nField);
        if (nValue == MU_NOVALUE)
            strText = "--";
        else
            FormatRaw(pKey, nField, nValue, pKey->GetField(MU_FIELD_MULTIPLIER), TRUE, strText);
        return nValue;
    }
    if (InRange(nField, 22, 26) || InRange(nField, 32, 36) || nField == 194 || nField == 196)
        return FormatLevelVolume(pKey, nField, FALSE, strText);
    if (IsOneOf(nField, {37, 41, 43, 54, 55, 56, 57, 58, 59, 60, 72, 74, 117, 118, 119}))
        return FormatCountField(pKey, nMarketMode, nField, strText);
    if (IsOneOf(nField, {40, 42, 96, 97}))
        return FormatAmountField(pKey, nMarketMode, nField, strText);
    switch (nField) {
    case 47: {
        // The field is shown once there is a trade tick, in state '4' or '5', or for a marked
        // symbol; before that it is dashes.
        const char chState = StateChar(pKey);
        if (pKey->GetTickCurrentIndex(MU_TICKLIST_TRADES) > 0 || chState == '4' || chState == '5'
            || HasQuoteStateMark(pKey))
            return pKey->GetFieldString(ReadField(pKey, nField), strText);
        strText = "--";
        return MU_NOVALUE;
    }
    case 48:
        // Type 17 shows field 49 here, and a zero counts as no value.
        return TextOrDashes(pKey, nType == 17 ? 49 : ReadField(pKey, nField), strText, TRUE);
    case 66:
    case 217:
        return static_cast<int>(pKey->GetDoubleFieldString(nField, strText));
    case 73:
    case 75: {
        const int nMultiplier = pKey->GetField(MU_FIELD_MULTIPLIER);
        const int nValue = pKey->GetField(nField);
        if (nValue == MU_NOVALUE)
            strText = "--";
        else
            FormatRaw(pKey, nField, nValue, nMultiplier, FALSE, strText);
        return nValue;
    }
    case 78:
    case 79: {
        const int nValue = pKey->GetFieldString(ReadField(pKey, nField), strText, nField == 78 ? 1 : 0);
        if (nValue == MU_NOVALUE)
            strText = "--";
        return nValue;
    }
    case 99:
        pKey->GetFieldString(nField, strText);
        return MU_NOVALUE;
    case 106:
    case 107: {
        const int nValue = pKey->GetFieldString(nField, strText);
        if (nType != 12)
            FormatRaw(pKey, nField, nValue, pKey->GetField(MU_FIELD_MULTIPLIER), FALSE, strText);
        // Comes after the formatting so that it overrides whatever that produced: an absent or
        // zero value reads "0" here, not dashes.
        if (nValue == 0 || nValue == MU_NOVALUE)
            strText = "0";
        return nValue;
    }
    case 114:
        return TextOrDashes(pKey, nField, strText, FALSE);
    case 115:
        return FormatNetField(pKey, nMarketMode, strText);
    case 158: {
        strText = "--";
        double dValue = 0;
        if (pKey->GetStockValue(dValue)) {
            // The stock value is formatted either like a total volume or as an amount with a unit,
            // depending on the type.
            if (CStockKey::IsShowStockValueFieldAsVol(nType))
                FormatKeyFieldValue(pKey, &strText, static_cast<int>(dValue), MU_FIELD_TOTALVOL, NULL, FALSE);
            else
                FormatWithUnit(dValue, strText, FALSE);
        }
        return MU_NOVALUE;
    }
    case 186: {
        const int nValue = pKey->GetFieldString(nField, strText);
        // Falls back to the multiplier field when the text is empty or parses to zero, such as
        // "0.00".
        if (strText.IsEmpty() || std::atof(strText) == 0)
            return pKey->GetFieldString(MU_FIELD_MULTIPLIER, strText);
        return nValue;
    }
    case 130:
    case 206:
    case 225:
    case 381:
        return pKey->GetFieldString(nField, strText);
    default:
        strText.Empty();
        return MU_NOVALUE;
    }
}

CString FormatTenThousandths(int nValue)
{
    if (nValue == MU_NOVALUE)
        return Load(IDS_NO_FIGURE);
    CString strText;
    const double dValue = nValue / 10000.0;
    const long long nMagnitude = std::llabs(static_cast<long long>(nValue));
    // Decimals shrink as the value grows: 999 gives "0.0999", 12345 gives "1.23" and 123456 gives
    // "12". The magnitude is used so that negative values follow the same steps.
    strText.Format(nMagnitude >= 100000 ? "%.0f" : nMagnitude >= 1000 ? "%.2f" : "%.4f", dValue);
    return strText;
}

BOOL FormatScaledValue(CStockKey* pKey, int nField, int nValue, BOOL bFlag, CString& strText)
{
    if (pKey == NULL)
        return FALSE;
    int nMultiplier = GetRefPrice(pKey);
    // For type 12 only the listed price-like group and the level volumes keep the reference price
    // as multiplier; the other fields are formatted with 1.
    if (pKey->GetSymbolType() == 12
        && !(IsOneOf(nField, {13, 51, 52, 194, 196}) || InRange(nField, 22, 26) || InRange(nField, 32, 36)))
        nMultiplier = 1;
    FormatRaw(pKey, nField, nValue, nMultiplier, bFlag, strText);
    return TRUE;
}

BOOL GetSeriesOffsets(CStockKey* pKey, int nField, int anOut[2])
{
    if (pKey == NULL)
        return FALSE;
    for (int i = 0; i < 2; ++i) {
        // The series is updated before its index is read, so the index belongs to the refreshed
        // ticks.
        pKey->UpdateTick(kOffsetSeries[i], 0, 0);
        const int nIndex = pKey->GetTickCurrentIndex(kOffsetSeries[i]) - 1;
        // An entry is written only if its series has a tick, so callers must preset anOut to
        // MU_NOVALUE; LessOffsets then skips the entry.
        if (nIndex >= 0)
            anOut[i] = pKey->GetTickField(kOffsetSeries[i], nIndex, nField);
    }
    return pKey->GetTickCurrentIndex(kOffsetSeries[1]) > 0;
}

BOOL IsPriceMarkerValue(CStockKey* pKey, int nField, int nValue)
{
    return pKey != NULL && IsOneOf(nField, {17, 27, 49, 50}) && nValue == kPriceMarker;
}

BOOL IsExchange12Type16(CStockAttr* pAttr)
{
    return pAttr != NULL && pAttr->GetExchID() == 12 && pAttr->GetSymbolType() == 16;
}

int GetTemplateRow(CStockAttr* pAttr)
{
    if (pAttr == NULL)
        return 0;
    const int nType = pAttr->GetSymbolType();
    const int nSub = pAttr->GetSubType();
    // The result also selects the list in GetTemplate4Fields, where rows other than 1, 6 and 9,
    // including this 4 and the 0 for a null symbol, have no fields.
    return nType == 15 && (nSub == 1 || nSub == 2) ? 4 : nType;
}

CString CTickQuoteWnd::GetFieldTitle(int nField)
{
    return GetQuoteBoardFieldTitle(GetStockKey(), nField);
}

int CTickQuoteWnd::FormatFieldValue(int nField, CString& strText)
{
    return FormatQuoteBoardValue(GetStockKey(), m_nMarketMode, nField, strText);
}
