/*
 * Picks the text colour of a cell from its field number, value, key and the user's setting for the
 * field. The value rule reads the setting and goes on to the direction rule, to the default rule,
 * or takes the setting itself as the colour. The direction rule hands price fields back to the
 * default rule, which leaves most of the work to the shared rule function.
 */
#include "quotedata/QuoteCellColors.h"

#include "base/QuoteFieldUtil.h"
#include "base/ColorSet.h"
#include "base/QuoteFieldColors.h"
#include "outside/muStock/StockKey.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

namespace {

// These are indices into the colour set, not colours.
constexpr int kNormal = 21;
constexpr int kUp = 28;
constexpr int kDown = 29;

BOOL InList(int nField, std::initializer_list<int> fields)
{
    return std::find(fields.begin(), fields.end(), nField) != fields.end();
}

// The quote table's rules colour these; the option and list cells leave them normal.
BOOL IsQuoteTableOnlyField(int nField)
{
    return InList(nField, {226, 227, 228, 229, 314, 383, 848, 849, 851, 852, 863, 864});
}

int FlagOf(CStockKey* pKey, int nField)
{
    // The flag is read from the field's text; an empty or non-numeric text gives 0, which the
    // caller treats as no side.
    CString strText;
    pKey->GetFieldString(nField, strText, 0);
    return atoi(strText);
}

} // namespace

BOOL IsPlainColorField(int nFieldID)
{
    return IsNeutralColorField(nFieldID);
}

BOOL IsPriceColorField(int nFieldID)
{
    // Wider than IsPriceField of the cell drawing: 78, 79, 269 and 270 count here as well.
    return (nFieldID >= 6 && nFieldID <= 11) || (nFieldID >= 17 && nFieldID <= 21) || (nFieldID >= 27 && nFieldID <= 31)
        || nFieldID == 39 || (nFieldID >= 48 && nFieldID <= 50) || (nFieldID >= 77 && nFieldID <= 79)
        || (nFieldID >= 82 && nFieldID <= 85) || nFieldID == 103 || (nFieldID >= 268 && nFieldID <= 270);
}

BOOL GetSignColor(CColorSet* pColors, int nFieldID, int nValue, COLORREF* pColor)
{
    return GetSignedFieldColor(pColors, nFieldID, nValue, pColor);
}

COLORREF GetChangeColor(CStockKey* pKey, CColorSet* pColors)
{
    return GetChangeColor2(pKey, pColors);
}

COLORREF GetFieldDefaultColor(CWnd* pWnd, CDC*, CColorSet* pColors, CStockKey* pKey, int nFieldID, int nValue,
    CString strText, BOOL bLimitMode)
{
    if (pColors == NULL)
        return 0;
    const COLORREF crNormal = pColors->GetColor(kNormal);
    if (pKey == NULL || IsQuoteTableOnlyField(nFieldID))
        return crNormal;
    const int nType = pKey->GetSymbolType();
    // This value in these four fields is kept away from the price comparison for the two symbol
    // types.
    if (InList(nFieldID, {17, 27, 49, 50}) && nValue == 999999999 && (nType == 6 || nType == 9))
        return crNormal;
    if (nFieldID == 51 && nType == 15) {
        // Type 15 reads the trade-side flag here, not the compare of 82 with 48.
        const int nFlag = FlagOf(pKey, HasQuoteStateMark(pKey) ? 473 : 53);
        if (nFlag == 1 || nFlag == 2) {
            const BOOL bSwapped = GetFieldColorSetting(nFieldID, pColors) == FIELDCOLOR_COMPARE_SWAPPED;
            // Flag 2 takes the up colour and flag 1 the down colour; with the swapped setting flag
            // 2 gives down and flag 1 gives up.
            return pColors->GetColor((nFlag == 2) != bSwapped ? kUp : kDown);
        }
        return crNormal;
    }
    return GetRuleColor(pWnd, pColors, pKey, nFieldID, nValue, strText, bLimitMode ? 1 : 0);
}

COLORREF GetFieldDirectionColor(CWnd* pWnd, CDC* pDC, CColorSet* pColors, CStockKey* pKey, int nFieldID, int nValue,
    CString strText, BOOL bLimitMode)
{
    if (pColors == NULL)
        return 0;
    if (IsPlainColorField(nFieldID))
        return pColors->GetColor(kNormal);
    COLORREF crSign = 0;
    // Asked before the price test, so a field that meets both is coloured by its sign.
    if (GetSignColor(pColors, nFieldID, nValue, &crSign))
        return crSign;
    if (IsPriceColorField(nFieldID))
        return GetFieldDefaultColor(pWnd, pDC, pColors, pKey, nFieldID, nValue, strText, bLimitMode);
    if (pKey == NULL)
        return pColors->GetColor(kNormal);
    const int nLast = pKey->GetField(48);
    const int nAtLast = pKey->GetField(nFieldID) == nLast ? 1 : 0;
    // The value judged is the last price, not the field's own; the field only tells whether it
    // equals the last price.
    return GetPriceColor(pWnd, pColors, pKey, nLast, nFieldID, bLimitMode ? 1 : 0, nAtLast, TRUE);
}

COLORREF GetFieldValueColor(CWnd* pWnd, CDC* pDC, CColorSet* pColors, CStockKey* pKey, int nFieldID, int nValue,
    BOOL bUserColors, CString strText)
{
    if (!bUserColors)
        return GetFieldDefaultColor(pWnd, pDC, pColors, pKey, nFieldID, nValue, strText, FALSE);
    const int nSetting = GetFieldColorSetting(nFieldID, pColors);
    if (nSetting == FIELDCOLOR_COMPARE || nSetting == FIELDCOLOR_COMPARE_SWAPPED)
        return GetFieldDirectionColor(pWnd, pDC, pColors, pKey, nFieldID, nValue, strText, TRUE);
    if (nSetting == FIELDCOLOR_RULE)
        return GetFieldDefaultColor(pWnd, pDC, pColors, pKey, nFieldID, nValue, strText, TRUE);
    // Any other setting is a COLORREF itself, so the FIELDCOLOR_ constants must not coincide with
    // a colour that can be chosen.
    return static_cast<COLORREF>(nSetting);
}
