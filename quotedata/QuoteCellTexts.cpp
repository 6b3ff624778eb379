/*
 * Turns a field number into a cell's text, colour and value. The calculation service stands in for
 * the row's key where args.pCalc is set, except for fields 1 and 2. The public functions differ
 * only in the kind they pass to BuildCellText, which runs a short-lived builder over the caller's
 * outputs. Build sets the normal colour first and then takes one branch by field; value colours
 * come after the read, because Rule passes on the shared value. A branch that returns early leaves
 * the cell in the normal colour.
 */
#include "quotedata/QuoteCellTexts.h"

#include "base/QuoteFieldUtil.h"
#include "base/SymbolInput.h"
#include "base/ColorSet.h"
#include "base/QuoteFieldColors.h"
#include "outside/muStock/StockKey.h"
#include "quotedata/QuoteCellValues.h"
#include "quotedata/QuoteCellColors.h"
#include "quotedata/QuoteFieldFormat.h"
#include "quotedata/QuoteFieldUtil.h"
#include "base/QuoteValueFormat.h"
#include "quotedata/StockList.h"

#include <algorithm>
#include <climits>
#include <initializer_list>

namespace {

constexpr int kNoValue = INT_MIN;
constexpr int kNormal = 21;

BOOL InList(int nField, std::initializer_list<int> fields)
{
    return std::find(fields.begin(), fields.end(), nField) != fields.end();
}

BOOL InRange(int nField, int nFirst, int nLast)
{
    return nField >= nFirst && nField <= nLast;
}

// Holds references to the caller's arguments and outputs, so it must not outlive them;
// BuildCellText uses it as a temporary that lasts until Build returns.
class CCellTextBuilder {
public:
    CCellTextBuilder(const CQuoteCellArgs& args, ECellTextKind nKind, CString* pText, COLORREF* pColor, int* pValue)
        : a(args), kind(nKind), text(*pText), color(*pColor), value(*pValue), pKey(args.pKey)
    {
    }

    void Build();

private:
    COLORREF Color(int nIndex) const { return a.pColorSet != NULL ? a.pColorSet->GetColor(nIndex) : 0; }
    BOOL Service() const { return a.pCalc != NULL; }

    // The calculation service's text and value of the row; the no-value mark
    // for a value no integer holds.
    int ServiceValue(int nField)
    {
        // Where long is wider than int, a result such as 3000000000 becomes the no-value mark
        // instead of being cut to another number.
        const long nValue = a.pCalc->GetFieldText(a.nItem, nField, text);
        return nValue > INT_MIN && nValue <= INT_MAX ? static_cast<int>(nValue) : kNoValue;
    }

    // The service is asked for nField and the key for nKeyField, which lets 269 read the key's
    // field 78 and 270 its field 79. value is overwritten even with the no-value mark. Without a
    // service, pKey must not be null.
    int ServiceOrKey(int nField, int nKeyField, int nMode)
    {
        value = Service() ? ServiceValue(nField) : pKey->GetFieldString(nKeyField, text, nMode);
        return value;
    }

    COLORREF Rule(int nField, const CString& strText) const
    {
        // The quote table's overload takes its options by address and no device context; the
        // overload for the other kinds takes the context and the flag itself.
        if (kind == ECellTextKind::Quote) {
            int nOptions = a.bUserColors ? 1 : 0;
            return GetFieldValueColor(a.pWnd, a.pColorSet, pKey, nField, value, &nOptions, strText);
        }
        return GetFieldValueColor(a.pWnd, a.pDC, a.pColorSet, pKey, nField, value, a.bUserColors, strText);
    }

    // Grids that keep no list colour by the row key's own symbol.
    COLORREF SymbolColor() const
    {
        // The key is asked only when the grid has no symbol source at all; a source that lacks
        // this row does not fall back on it.
        CString strSymbol = RowSymbol(FALSE);
        if (!HasSymbolSource() && pKey != NULL)
            pKey->GetID(strSymbol, 0);
        return GetSymbolColor2(strSymbol, a.pColorSet);
    }

    // The row's symbol, with or without its exchange; empty without a source.
    CString RowSymbol(BOOL bNoExch) const
    {
        CString strSymbol;
        if (kind == ECellTextKind::List) {
            // List symbols keep their exchange whatever bNoExch says.
            if (a.pSymbols != NULL)
                GetListSymbol(&strSymbol, *a.pSymbols, a.nItem, FALSE);
        } else if (a.pList != NULL) {
            a.pList->GetSymbolStr(a.nItem, strSymbol, bNoExch);
        }
        return strSymbol;
    }
    BOOL HasSymbolSource() const { return kind == ECellTextKind::List ? a.pSymbols != NULL : a.pList != NULL; }

    void KeyStringOrDash(int nField)
    {
        if (pKey != NULL)
            pKey->GetFieldString(nField, text, 0);
        else
            text = "--";
    }

    void FormatAsKey(double dValue, int nField) { FormatKeyFieldValue(pKey, &text, dValue, nField, NULL, FALSE); }

    void BuildSymbol();
    void BuildName();
    void BuildSideQuotes();
    void BuildStockValue();
    void BuildGeneral();

    const CQuoteCellArgs& a;
    const ECellTextKind kind;
    CString& text;
    COLORREF& color;
    int& value;
    CStockKey* pKey;
};

void CCellTextBuilder::BuildSymbol()
{
    if (HasSymbolSource())
        text = RowSymbol(kind != ECellTextKind::List);
    else
        KeyStringOrDash(1);
}

void CCellTextBuilder::BuildName()
{
    if (HasSymbolSource()) {
        const CString strSymbol = RowSymbol(FALSE);
        text = kind == ECellTextKind::Quote ? GetSymbolDisplayNameEx(strSymbol, "", FALSE, FALSE)
                                            : GetSymbolDisplayName(strSymbol, "", FALSE);
    } else {
        KeyStringOrDash(2);
    }
    color = SymbolColor();
}

// The best bids and asks; 101 and 102 are the first of each read again.
void CCellTextBuilder::BuildSideQuotes()
{
    const int nField = a.nField;
    if (Service()) {
        // A local takes the result first, so that a missing quote leaves the caller's value alone.
        const int nValue = ServiceValue(nField);
        if (nValue == kNoValue)
            return;
        value = nValue;
        color = Rule(nField, "");
        return;
    }
    // The key is read, formatted and coloured under the first level's own number, while the
    // service above gets 101 or 102 unchanged.
    const int nKeyField = nField == 101 ? 22 : nField == 102 ? 32 : nField;
    const int nValue = pKey->GetField(nKeyField);
    if (nValue == kNoValue)
        return;
    value = nValue;
    FormatAsKey(nValue, nKeyField);
    color = Rule(nKeyField, "");
}

void CCellTextBuilder::BuildStockValue()
{
    if (Service()) {
        ServiceValue(a.nField);
    } else {
        double dValue = 0;
        if (!pKey->GetStockValue(dValue)) {
            text = "--";
        } else {
            const int nType = pKey->GetSymbolType();
            // Types shown as a volume take field 52's format. The rest take unit words in the
            // quote table, where 123456789 becomes 1.23 hundred million, and K and M amounts in
            // the other kinds.
            const BOOL bAsVolume = kind == ECellTextKind::Quote ? CStockKey::IsShowStockValueFieldAsVol(nType)
                                                                : InList(nType, {2, 3, 4, 11, 15});
            if (bAsVolume)
                FormatAsKey(static_cast<int>(dValue), 52);
            else if (kind == ECellTextKind::Quote)
                FormatWithUnit(dValue, text, FALSE);
            else
                FormatAmountKM(dValue, &text, FALSE);
        }
    }
    if (text != "--")
        color = Rule(a.nField, "");
}

void CCellTextBuilder::BuildGeneral()
{
    const int nField = a.nField;
    // A negative header size ends the branch before any read, with or without a service, so text
    // and value stay the caller's.
    if (pKey->GetHeaderSize() < 0)
        return;
    ServiceOrKey(nField, nField, 0);
    if (text == "--")
        return;
    if (!Service()) {
        const BOOL bReformat = InList(nField, {13, 14, 15, 51, 52, 97, 98}) || InRange(nField, 40, 43)
            || InRange(nField, 61, 65) || (kind == ECellTextKind::Option && (nField == 469 || nField == 470));
        // The terminal's format replaces the key's text. Where the formatter writes nothing, as
        // for type 12 with field 13, 51 or 52 or for the no-value mark, the key's text stays.
        if (bReformat)
            FormatAsKey(value, nField);
    }
    const int nType = pKey->GetSymbolType();
    // This pair and the next are blanked only after the read, so value still holds the number
    // behind the dash and the colour stays normal.
    if ((InRange(nField, 40, 43) || nField == 97) && nType == 10) {
        text = "--";
        return;
    }
    if ((nField == 14 || nField == 15) && nType == 15 && pKey->GetSubType() != 1) {
        text = "--";
        return;
    }
    color = Rule(nField, text);
}

void CCellTextBuilder::Build()
{
    color = Color(kNormal);
    const int nField = a.nField;
    // Fields 1 and 2 can be drawn from the symbol list alone and handle a null key themselves. The
    // other branches use pKey unguarded and rely on this test.
    if ((pKey == NULL || !pKey->IsQuoteValid()) && nField != 1 && nField != 2) {
        text = "--";
        value = kNoValue;
        return;
    }
    const BOOL bQuote = kind == ECellTextKind::Quote;
    if (nField == 1) {
        BuildSymbol();
    } else if (nField == 2) {
        BuildName();
    } else if (InList(nField, {155, 156, 157, 164})) {
        if (Service())
            ServiceValue(nField);
        else
            KeyStringOrDash(nField);
        color = SymbolColor();
    } else if (InRange(nField, 22, 26) || InRange(nField, 32, 36) || nField == 101 || nField == 102) {
        BuildSideQuotes();
    } else if (nField == 72 || nField == 74) {
        if (ServiceOrKey(nField, nField, 0) == kNoValue)
            return;
        color = Rule(nField, "");
        // Types other than 2, 3, 4 and 16 keep the text the key wrote.
        if (!Service() && InList(pKey->GetSymbolType(), {2, 3, 4, 16}))
            FormatAsKey(value, nField);
    } else if (nField == 78 || nField == 269 || (bQuote && nField == 863)) {
        // A missing value does not stop this branch, so the colour rule sees the mark too; the
        // branch for 79 and 270 returns before its rule.
        ServiceOrKey(nField, nField == 863 ? 863 : 78, 1);
        color = Rule(nField, "");
    } else if (nField == 79 || nField == 270 || (bQuote && nField == 864)) {
        if (ServiceOrKey(nField, nField == 864 ? 864 : 79, 2) == kNoValue)
            return;
        color = Rule(nField, "");
    } else if (nField == 80) {
        if (Service())
            value = ServiceValue(nField);
        else if (pKey->GetSymbolType() == 15 || pKey->GetField(47) <= 0)
            value = kNoValue;
        else
            value = pKey->GetFieldString(80, text, 0);
    } else if (nField == 103 || nField == 104) {
        ServiceOrKey(nField, nField, 0);
        if (text != "--/--" && text != "--")
            color = Rule(nField, "");
    } else if (InList(nField, {117, 118, 119, 130})) {
        ServiceOrKey(nField, nField, 0);
        if (text != "--")
            color = Rule(nField, text);
    } else if (nField == 121) {
        // Nothing is read: the cell gets the normal colour and keeps the caller's text and value.
        return;
    } else if (nField == 158) {
        BuildStockValue();
    } else if (nField == 163 || nField == 167) {
        if (ServiceOrKey(nField, nField, 0) == kNoValue)
            return;
        if (Service()) {
            color = Rule(nField, "");
        } else if (nField == 163) {
            CString strID;
            pKey->GetID(strID, 0);
            // The reference is field 163 itself rather than the one FormatAsKey passes, so its own
            // size sets the decimals. For type 15, sub type 1, a product of 1e9 stands for 10 and
            // gets two decimals, a smaller non-zero one four. The colour stays normal on this
            // path.
            FormatQuoteFieldValue(strID, pKey->GetSymbolType(), pKey->GetSubType(), &text, value, 163,
                pKey->GetField(163), pKey->GetField(128), NULL, FALSE);
        }
    } else {
        BuildGeneral();
    }
}

} // namespace

BOOL BuildCellText(const CQuoteCellArgs& args, ECellTextKind nKind, CString* pText, COLORREF* pColor, int* pValue)
{
    // The builder binds references to all three outputs, so locals stand in for those the caller
    // leaves out. The result is TRUE whatever was found; a missing value shows only in the
    // outputs.
    CString strText;
    COLORREF crText = 0;
    int nValue = kNoValue;
    CCellTextBuilder(args, nKind, pText != NULL ? pText : &strText, pColor != NULL ? pColor : &crText,
        pValue != NULL ? pValue : &nValue)
        .Build();
    return TRUE;
}

BOOL GetQuoteCellText(const CQuoteCellArgs& args, CString* pText, COLORREF* pColor, int* pValue)
{
    return BuildCellText(args, ECellTextKind::Quote, pText, pColor, pValue);
}

BOOL GetOptionCellText(const CQuoteCellArgs& args, CString* pText, COLORREF* pColor, int* pValue)
{
    return BuildCellText(args, ECellTextKind::Option, pText, pColor, pValue);
}

BOOL GetListCellText(const CQuoteCellArgs& args, CString* pText, COLORREF* pColor, int* pValue)
{
    return BuildCellText(args, ECellTextKind::List, pText, pColor, pValue);
}
