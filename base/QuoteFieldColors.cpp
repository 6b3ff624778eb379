/*
 * Chooses the colours of quote cells and symbol names. GetFieldValueColor is the entry for cells:
 * the field's setting selects a fixed colour, the built-in rules of GetRuleColor or the comparison
 * of GetCompareColor. Prices from both routes end in PriceColorIndexOf, which ranks them against
 * the limits and the reference, while signed numbers end in SignColor. The setting list holds six
 * styles per field and is fitted to the title count when read. Symbol names take a separate route,
 * by authorization first and then by the user list they belong to.
 */
#include "base/QuoteFieldColors.h"

#include "base/QuoteFieldUtil.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/SysParam.h"
#include "base/PriceField.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "outside/muStock/StockKey.h"
#include "outside/muTitle/MUTitleMgr.h"
#include "outside/muUtil/UIntArray2.h"
#include "base/SymbolLookup.h"

#include <cstdlib>
#include <initializer_list>

namespace {

// Indices into the colour set and not colours themselves; GetColor or GetStyleColor turns them
// into a COLORREF.
const int COLOR_NEUTRAL = 21;
const int COLOR_RISE = 28;
const int COLOR_FALL = 29;
const int COLOR_LIMITUP = 347;
const int COLOR_LIMITDOWN = 348;
const int COLOR_NEGATIVE = 67;
const int COLOR_UNAUTHORIZED = 25;

BOOL InList(int nField, std::initializer_list<int> fields)
{
    for (int nItem : fields)
        if (nItem == nField)
            return TRUE;
    return FALSE;
}

BOOL InRanges(int nField, std::initializer_list<std::pair<int, int>> ranges)
{
    for (const auto& range : ranges)
        if (nField >= range.first && nField <= range.second)
            return TRUE;
    return FALSE;
}

// The number a text field of the key gives.
int TextField(CStockKey* pKey, int nField)
{
    CString strText;
    return pKey->GetFieldString(nField, strText);
}

// Reads the number out of the text, where TextField takes the call's return value. A text that
// does not start with a number counts as 0.
int TextFieldAsInt(CStockKey* pKey, int nField)
{
    CString strText;
    pKey->GetFieldString(nField, strText);
    return atoi(strText);
}

// The four colours after a swapped setting has been applied, so that users of it need not ask for
// the setting again.
struct CRiseFall {
    COLORREF crRise;
    COLORREF crFall;
    COLORREF crUp;
    COLORREF crDown;
};

CRiseFall RiseFallOf(CColorSet* pColorSet, int nField)
{
    CRiseFall colors = {pColorSet->GetColor(COLOR_RISE), pColorSet->GetColor(COLOR_FALL),
        pColorSet->GetColor(COLOR_LIMITUP), pColorSet->GetColor(COLOR_LIMITDOWN)};
    if (GetFieldColorSetting(nField, pColorSet) == FIELDCOLOR_COMPARE_SWAPPED) {
        std::swap(colors.crRise, colors.crFall);
        std::swap(colors.crUp, colors.crDown);
    }
    return colors;
}

COLORREF SignColor(CColorSet* pColorSet, long nValue, COLORREF crRise, COLORREF crFall)
{
    // The no-value mark is a negative number and would otherwise get the fall colour.
    if (nValue == QUOTE_NOVALUE || nValue == 0)
        return pColorSet->GetColor(COLOR_NEUTRAL);
    return nValue > 0 ? crRise : crFall;
}

// The fall state comes before the rise state in the parameters; any third state is neutral.
COLORREF StateColor(CColorSet* pColorSet, int nState, int nFall, int nRise)
{
    if (nState == nFall)
        return pColorSet->GetColor(COLOR_FALL);
    if (nState == nRise)
        return pColorSet->GetColor(COLOR_RISE);
    return pColorSet->GetColor(COLOR_NEUTRAL);
}

// The user list the symbol belongs to (value kind 172); FALSE below 1.
BOOL SymbolListOf(const CString& strSymbol, long& nList)
{
    ISymbolLookup* pStockMgr = GetSymbolLookup();
    nList = -1;
    return pStockMgr != NULL && pStockMgr->LookUpSymbolValue(172, strSymbol, CString(), nList) && nList >= 1;
}

// Without a lookup, or when the lookup fails, the symbol counts as unauthorized.
BOOL IsAuthorizedSymbol(const CString& strSymbol)
{
    ISymbolLookup* pStockMgr = GetSymbolLookup();
    BOOL bAuthorized = FALSE;
    return pStockMgr != NULL && pStockMgr->LookUpAuthorizedSymbolString(strSymbol, &bAuthorized) && bAuthorized;
}

}

COLORREF GetFieldValueColor(CWnd* pWnd, CColorSet* pColorSet, CStockKey* pKey, int nField, long nValue,
    int* pOptions, CString strCell)
{
    // No options means option 0, which goes to the rules without reading the field's setting.
    int nOption = pOptions != NULL ? pOptions[0] : 0;
    if (nOption == 0)
        return GetRuleColor(pWnd, pColorSet, pKey, nField, nValue, strCell, 0);
    int nSetting = GetFieldColorSetting(nField, pColorSet);
    if (nSetting == FIELDCOLOR_COMPARE || nSetting == FIELDCOLOR_COMPARE_SWAPPED)
        return GetCompareColor(pWnd, pColorSet, pKey, nField, nValue, strCell, nOption);
    if (nSetting == FIELDCOLOR_RULE)
        return GetRuleColor(pWnd, pColorSet, pKey, nField, nValue, strCell, nOption);
    // Any other setting is the colour itself.
    return static_cast<COLORREF>(nSetting);
}

BOOL FitFieldColorList(CColorSet* pColorSet, int nCount)
{
    if (pColorSet == NULL || nCount < 0)
        return FALSE;
    const CUIntArray* pColors = pColorSet->GetFieldColors();
    // Six entries, one per style, for each field: 2 fields need 12. Entries that exist keep their
    // place, a surplus is cut off and new ones start with the rule setting.
    const INT_PTR nWanted = 6 * static_cast<INT_PTR>(nCount);
    const INT_PTR nSize = pColors->GetSize();
    if (nSize == nWanted)
        return FALSE;
    CUIntArray2 fitted;
    fitted.SetSize(nWanted);
    for (INT_PTR i = 0; i < nWanted; ++i)
        fitted[i] = i < nSize ? pColors->GetAt(i) : static_cast<UINT>(FIELDCOLOR_RULE);
    CSysParam* pParams = GetSysParam();
    // The fitted list is not written into pColorSet directly. It goes to the system parameters,
    // and pColorSet is told to reload after they are saved.
    pParams->SetFieldColorList(fitted.ToString());
    pParams->Save();
    pColorSet->ReloadFieldColors();
    MUSCall("", -1, 24, "");
    return TRUE;
}

// Reading a setting can have side effects: when the number of titles no longer matches the list,
// the list is rewritten and saved on the way.
int GetFieldColorSetting(int nField, CColorSet* pColorSet)
{
    if (pColorSet == NULL)
        return 0;
    ISymbolLookup* pStockMgr = GetSymbolLookup();
    CMUTitleMgr* pTitles = pStockMgr != NULL ? pStockMgr->GetTitleMgr() : NULL;
    if (pTitles == NULL)
        return FIELDCOLOR_RULE;
    const CUIntArray* pColors = pColorSet->GetFieldColors();
    INT_PTR nSize = pColors->GetSize();
    // An empty list is left empty: every field follows the rules and nothing is fitted or saved.
    if (nSize == 0)
        return FIELDCOLOR_RULE;
    int nCount = pTitles->GetFieldCount();
    FitFieldColorList(pColorSet, nCount);
    // The size is compared again after the fitting, since the index below is valid only for a list
    // of exactly six entries per field.
    if (nField < 1 || nField > nCount || pColors->GetSize() != 6 * static_cast<INT_PTR>(nCount))
        return FIELDCOLOR_RULE;
    // Field numbers start at 1: field 51 in style 2 reads entry 50 * 6 + 2 = 302.
    return static_cast<int>(pColors->GetAt((nField - 1) * 6 + pColorSet->GetStyle()));
}

COLORREF GetRuleColor(CWnd* pWnd, CColorSet* pColorSet, CStockKey* pKey, int nField, long nValue, CString strCell,
    int nColorOption)
{
    if (pColorSet == NULL || pKey == NULL)
        return 0;
    // These are the unswapped colours. A swapped setting takes effect only in the branches that
    // call GetPriceColor, GetChangeColor2 or GetField863Color.
    COLORREF crNeutral = pColorSet->GetColor(COLOR_NEUTRAL);
    COLORREF crRise = pColorSet->GetColor(COLOR_RISE);
    COLORREF crFall = pColorSet->GetColor(COLOR_FALL);

    if (InList(nField, {6, 7, 8, 9, 10, 11, 17, 18, 19, 20, 21, 27, 28, 29, 30, 31, 39, 48, 49, 50, 77, 82, 83, 84,
                           85, 226, 227, 228, 268, 468, 848, 851, 852})) {
        if (nValue == QUOTE_NOVALUE)
            return crNeutral;
        // For these fields 999999999 is treated like a missing price; in the other price fields it
        // is compared as a number.
        if (nValue == 999999999 && InList(nField, {17, 27, 49, 50, 226, 227}))
            return crNeutral;
        return GetPriceColor(pWnd, pColorSet, pKey, nValue, nField, nColorOption, 0, FALSE);
    }
    // This group and the next have a fixed colour whatever their value.
    if (InList(nField, {14, 42, 43, 54, 57, 60, 62}))
        return crFall;
    if (InList(nField, {15, 40, 41, 55, 56, 59, 61}))
        return crRise;
    if (nField == 51) {
        int nType = pKey->GetSymbolType();
        if (InList(nType, {2, 3, 4, 11, 15})) {
            int nA = TextField(pKey, 82);
            int nB = TextField(pKey, 48);
            // Both numbers must be at least 1 to be compared; otherwise the cell stays neutral, as
            // it does when they are equal.
            if (nA < 1 || nB < 1 || nA == nB)
                return crNeutral;
            return nB > nA ? crRise : crFall;
        }
        return StateColor(pColorSet, TextFieldAsInt(pKey, HasQuoteStateMark(pKey) ? 473 : 53), 1, 2);
    }
    if (InList(nField, {78, 163, 167, 180, 199, 200, 201, 202, 203, 204, 269, 863}))
        return SignColor(pColorSet, nValue, crRise, crFall);
    // Coloured by the change that GetChangeColor2 reads from the key, not by nValue.
    if (nField == 79 || nField == 270)
        return GetChangeColor2(pKey, pColorSet);
    if (nField == 103 || nField == 104) {
        // A missing value compares as the smallest integer, which it is.
        long nRef = TextField(pKey, 6);
        if (nValue > nRef)
            return crRise;
        return nValue < nRef ? crFall : crNeutral;
    }
    if (InList(nField, {117, 118, 119, 122, 123})) {
        // Field 119 is neutral even with a value, as are all five fields for symbol type 10.
        if (nValue == QUOTE_NOVALUE || nValue < 1 || pKey->GetSymbolType() == 10 || nField == 119)
            return crNeutral;
        return nField == 117 || nField == 122 ? crRise : crFall;
    }
    if (InList(nField, {130, 154, 162, 188, 206, 287, 297, 301, 303, 304, 314, 383}) ||
        InRanges(nField, {{275, 277}, {279, 283}})) {
        if (nValue == QUOTE_NOVALUE || strCell.IsEmpty() || strCell.CompareNoCase("--") == 0)
            return crNeutral;
        // The sign comes from the displayed text, not from nValue: "-1.25" gets the negative
        // colour and "0.00" stays neutral.
        return atof(strCell) < 0.0 ? pColorSet->GetColor(COLOR_NEGATIVE) : crNeutral;
    }
    if (nField == 229)
        return StateColor(pColorSet, TextFieldAsInt(pKey, 865), 49, 50);
    if (nField == 469)
        return StateColor(pColorSet, TextFieldAsInt(pKey, 473), 1, 2);
    if (nField == 849)
        return StateColor(pColorSet, TextFieldAsInt(pKey, 871), 49, 50);
    if (nField == 864)
        return GetField863Color(pKey, pColorSet);
    return crNeutral;
}

namespace {

// The colour index of a price; -1 without a window, colour set or key.
int PriceColorIndexOf(CWnd* pWnd, CColorSet* pColorSet, CStockKey* pKey, long nValue, int nField, int nLimitMark,
    int nSameAsLast, BOOL bCompare)
{
    if (pWnd == NULL || pColorSet == NULL || pKey == NULL)
        return -1;
    // The swap is applied to the indices once, so the comparisons below need not know of it.
    const BOOL bSwapped = GetFieldColorSetting(nField, pColorSet) == FIELDCOLOR_COMPARE_SWAPPED;
    const int nRise = bSwapped ? COLOR_FALL : COLOR_RISE;
    const int nFall = bSwapped ? COLOR_RISE : COLOR_FALL;
    const int nLimitUp = bSwapped ? COLOR_LIMITDOWN : COLOR_LIMITUP;
    const int nLimitDown = bSwapped ? COLOR_LIMITUP : COLOR_LIMITDOWN;
    long nUp = pKey->GetField(10);
    long nDown = pKey->GetField(11);
    long nRef = pKey->GetField(6);
    if (GetMainFrameWndOf(pWnd) == NULL)
        return COLOR_NEUTRAL;
    // Asked only where it matters: the walk up to the main window is paid
    // for every price cell drawn.
    const BOOL bFull = !bCompare && nLimitMark != 0 && IsBorderlessFullScreenOf(pWnd);
    if (bFull) {
        // With limits 110 and 90, a price of 110 or 90 gets its limit colour here. Any other price
        // is coloured by field 48 instead of its own value.
        if (nValue == nUp && nValue != QUOTE_NOVALUE)
            return nLimitUp;
        if (nValue == nDown && nValue != QUOTE_NOVALUE)
            return nLimitDown;
        nValue = pKey->GetField(48);
    }
    // When plain, a value at a limit gets the ordinary rise or fall colour. In a comparison that
    // is the case unless the caller says the field equals the last price.
    BOOL bPlain = bFull || (bCompare && nSameAsLast == 0);
    if (nValue != QUOTE_NOVALUE && nValue == nUp)
        return bPlain ? nRise : nLimitUp;
    if (nValue != QUOTE_NOVALUE && nValue == nDown)
        return bPlain ? nFall : nLimitDown;
    // With a reference of 100, 105 is a rise, 95 a fall and 100 neutral. A missing price or
    // reference is neutral too.
    if (nValue != QUOTE_NOVALUE && nRef != QUOTE_NOVALUE) {
        if (nValue > nRef)
            return nRise;
        if (nValue < nRef)
            return nFall;
    }
    return COLOR_NEUTRAL;
}

} // namespace

COLORREF GetPriceColor(CWnd* pWnd, CColorSet* pColorSet, CStockKey* pKey, long nValue, int nField, int nLimitMark,
    int nSameAsLast, BOOL bCompare)
{
    const int nIndex = PriceColorIndexOf(pWnd, pColorSet, pKey, nValue, nField, nLimitMark, nSameAsLast, bCompare);
    // -1 stands for a missing argument and must not reach GetColor; pColorSet may be the NULL one.
    return nIndex < 0 ? 0 : pColorSet->GetColor(nIndex);
}

int GetPriceColorIndex(CWnd* pWnd, CColorSet* pColorSet, CStockKey* pKey, long nValue, int nField, int nLimitMark,
    int nSameAsLast, BOOL bCompare)
{
    // Unlike GetPriceColor, a value of 0 or below is neutral before any argument is looked at, and
    // a missing argument gives neutral instead of 0.
    if (nValue <= 0)
        return COLOR_NEUTRAL;
    const int nIndex = PriceColorIndexOf(pWnd, pColorSet, pKey, nValue, nField, nLimitMark, nSameAsLast, bCompare);
    return nIndex < 0 ? COLOR_NEUTRAL : nIndex;
}

COLORREF GetCompareColor(CWnd* pWnd, CColorSet* pColorSet, CStockKey* pKey, int nField, long nValue,
    CString strCell, int nColorOption)
{
    if (pColorSet == NULL)
        return 0;
    // The order of the tests matters: fixed neutral fields first, then signed numbers, then prices
    // by the rules. Only what is left is compared.
    if (IsNeutralColorField(nField))
        return pColorSet->GetColor(COLOR_NEUTRAL);
    COLORREF crSigned = 0;
    if (GetSignedFieldColor(pColorSet, nField, nValue, &crSigned))
        return crSigned;
    if (IsPriceFieldID(nField))
        return GetRuleColor(pWnd, pColorSet, pKey, nField, nValue, strCell, nColorOption);
    if (pKey == NULL)
        return 0;
    long nLast = pKey->GetField(48);
    // The colour comes from the last price, field 48, not from nValue. The field's own value only
    // decides whether a last price at a limit may show the limit colour.
    int nSameAsLast = nLast == pKey->GetField(nField) ? 1 : 0;
    return GetPriceColor(pWnd, pColorSet, pKey, nLast, nField, nColorOption, nSameAsLast, TRUE);
}

BOOL IsNeutralColorField(int nField)
{
    return InList(nField, {1, 2, 3, 47, 80, 81, 99, 100, 126, 129, 132, 134, 135, 152, 153, 155, 156, 157, 160, 161,
                              164, 168, 253});
}

BOOL GetSignedFieldColor(CColorSet* pColorSet, int nField, long nValue, COLORREF* pColor)
{
    if (pColorSet == NULL || pColor == NULL)
        return FALSE;
    // A field outside the list still gets the neutral colour in *pColor; the FALSE tells the
    // caller to go on looking.
    if (!InList(nField, {38, 66, 114, 130, 151, 154, 162})) {
        *pColor = pColorSet->GetColor(COLOR_NEUTRAL);
        return FALSE;
    }
    *pColor = SignColor(pColorSet, nValue, pColorSet->GetColor(COLOR_RISE), pColorSet->GetColor(COLOR_FALL));
    return TRUE;
}

COLORREF GetChangeColor2(CStockKey* pKey, CColorSet* pColorSet)
{
    if (pColorSet == NULL)
        return 0;
    // The swap follows the setting of field 79, also when the cell is field 270.
    CRiseFall colors = RiseFallOf(pColorSet, 79);
    if (pKey == NULL)
        return pColorSet->GetColor(COLOR_NEUTRAL);
    long nChange = HasQuoteStateMark(pKey) ? TextField(pKey, 479) : pKey->GetField(78);
    return SignColor(pColorSet, nChange, colors.crRise, colors.crFall);
}

COLORREF GetField863Color(CStockKey* pKey, CColorSet* pColorSet)
{
    if (pColorSet == NULL)
        return 0;
    CRiseFall colors = RiseFallOf(pColorSet, 864);
    if (pKey == NULL)
        return pColorSet->GetColor(COLOR_NEUTRAL);
    return SignColor(pColorSet, pKey->GetField(863), colors.crRise, colors.crFall);
}

COLORREF GetSymbolColor2(CString strSymbol, CColorSet* pColorSet)
{
    if (pColorSet == NULL)
        return 0;
    // Authorization is checked before the list, so the list colour of an unauthorized symbol is
    // never shown.
    if (IsAuthorizedSymbol(strSymbol))
        return GetSymbolListColor(strSymbol, pColorSet);
    return pColorSet->GetColor(COLOR_UNAUTHORIZED);
}

COLORREF GetSymbolColorOfStyle2(CString strSymbol, CColorSet* pColorSet, int nStyle)
{
    // Style -1 stands for the colour set's current style.
    if (nStyle == -1)
        return GetSymbolColor2(strSymbol, pColorSet);
    if (pColorSet == NULL)
        return 0;
    if (IsAuthorizedSymbol(strSymbol))
        return GetSymbolListColorOfStyle(strSymbol, pColorSet, nStyle);
    return pColorSet->GetStyleColor(COLOR_UNAUTHORIZED, nStyle);
}

COLORREF GetSymbolListColor(CString strSymbol, CColorSet* pColorSet)
{
    if (pColorSet == NULL)
        return 0;
    const CUIntArray* pColors = pColorSet->GetSymbolColors();
    long nList = -1;
    int nPosition = -1;
    if (pColors->GetSize() == 0 || !SymbolListOf(strSymbol, nList) ||
        !pColorSet->LookupListIndex(static_cast<int>(nList), &nPosition))
        return pColorSet->GetListColor(strSymbol);
    // Six styles per list position: position 3 in style 2 reads entry 20. An index outside the
    // array falls back to GetListColor, as does a symbol without a list.
    INT_PTR nAt = static_cast<INT_PTR>(nPosition) * 6 + pColorSet->GetStyle();
    if (nAt < 0 || nAt >= pColors->GetSize())
        return pColorSet->GetListColor(strSymbol);
    return pColors->GetAt(nAt);
}

COLORREF GetSymbolListColorOfStyle(CString strSymbol, CColorSet* pColorSet, int nStyle)
{
    if (nStyle == -1)
        return GetSymbolListColor(strSymbol, pColorSet);
    if (pColorSet == NULL)
        return 0;
    const CUIntArray* pColors = pColorSet->GetSymbolColors();
    long nList = -1;
    if (pColors->GetSize() == 0 || !SymbolListOf(strSymbol, nList))
        return pColorSet->GetListColorOfStyle(strSymbol, nStyle);
    int nPosition = -1;
    // A list without a position takes the colours of position 0 here, whereas GetSymbolListColor
    // falls back to GetListColor.
    if (!pColorSet->LookupListIndex(static_cast<int>(nList), &nPosition))
        nPosition = 0;
    INT_PTR nAt = static_cast<INT_PTR>(nPosition) * 6 + nStyle;
    if (nAt < 0 || nAt >= pColors->GetSize())
        return pColorSet->GetListColorOfStyle(strSymbol, nStyle);
    return pColors->GetAt(nAt);
}
