/*
 * Checks a new order row and returns the text of the first rule it breaks, or an empty text.
 * Separators are looked for in the whole row first, then the symbols, the quantity and the price
 * are checked through the cell positions in NewOrderCells. Each later check runs only while no
 * refusal has been found.
 */
#include "connector/NewOrderCheck.h"

#include "connector/OrderRowRules.h"
#include "connector/XMLParser.h"
#include "platform/core/CodePage.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

CString CellAt(const CStringArray& row, int nIndex)
{
    // An index of -1 marks a cell the page does not have and reads as empty.
    return nIndex >= 0 ? COrderRowRules::Cell(row, nIndex) : CString();
}

BOOL IsDigits(const CString& text, int nBegin, int nEnd)
{
    // An empty range does not count as digits, which is what refuses an empty quantity.
    if (nBegin >= nEnd)
        return FALSE;
    for (int i = nBegin; i < nEnd; ++i)
        if (text[i] < '0' || text[i] > '9')
            return FALSE;
    return TRUE;
}

} // namespace

CString CNewOrderCheck::Refusal(const CXMLParser& parser, const CStringArray& row, const NewOrderCells& cells)
{
    for (INT_PTR i = 0; i < row.GetSize(); ++i) {
        char chSeparator = SeparatorIn(row[i]);
        if (chSeparator != '\0')
            return chSeparator == '|' ? XMLPARSER_TEXT_SEPARATOR_IN_CELL : NEW_ORDER_TEXT_FIELD_SEPARATOR;
    }
    CString refusal = SymbolRefusal(CellAt(row, cells.nSymbol));
    CString symbol2 = CellAt(row, cells.nSymbol2);
    // An empty second leg is allowed, while an empty first symbol is refused.
    if (refusal.IsEmpty() && !symbol2.IsEmpty())
        refusal = SymbolRefusal(symbol2);
    if (refusal.IsEmpty())
        refusal = QuantityRefusal(parser, row, cells);
    if (refusal.IsEmpty() && !IsPrice(CellAt(row, cells.nPrice), CellAt(row, cells.nPriceType)))
        refusal = NEW_ORDER_TEXT_PRICE;
    return refusal;
}

CString CNewOrderCheck::SymbolRefusal(const CString& symbol)
{
    if (symbol.IsEmpty())
        return NEW_ORDER_TEXT_NO_SYMBOL;
    if (symbol.GetLength() > NEW_ORDER_SYMBOL_WIDTH)
        return NEW_ORDER_TEXT_SYMBOL_TOO_LONG;
    CString text;
    // The conversion serves only as a test of the bytes; its output is dropped.
    if (!ZulConvert(symbol, symbol.GetLength(), 950, CP_UTF8, text, FALSE))
        return NEW_ORDER_TEXT_SYMBOL_NOT_BIG5;
    return CString();
}

CString CNewOrderCheck::QuantityRefusal(const CXMLParser& parser, const CStringArray& row, const NewOrderCells& cells)
{
    CString quantity = CellAt(row, cells.nQuantity);
    if (!IsDigits(quantity, 0, quantity.GetLength()))
        return NEW_ORDER_TEXT_QUANTITY;
    // Without leading zeros the length below counts significant digits, and a quantity of "000"
    // ends up empty and is refused as zero.
    quantity.TrimLeft('0');
    if (quantity.IsEmpty())
        return NEW_ORDER_TEXT_QUANTITY;
    // Ten digits are enough for INT_MAX (2147483647), and such a number is well within the range
    // of strtoll.
    if (quantity.GetLength() > 10)
        return NEW_ORDER_TEXT_QUANTITY_TOO_LARGE;
    long long nUnits = std::strtoll(quantity, NULL, 10);
    // The limit applies to shares, not lots: 3000000 lots of 1000 make 3000000000 shares, above
    // INT_MAX, while 2000000 lots pass.
    long long nShares = cells.nTradeType < 0
        ? nUnits
        : nUnits * COrderRowRules::SharesPerUnit(parser, CellAt(row, cells.nTradeType), CellAt(row, cells.nSymbol));
    return nShares > INT_MAX ? CString(NEW_ORDER_TEXT_QUANTITY_TOO_LARGE) : CString();
}

// Digits with at most one decimal point between them: no sign, no exponent,
// nothing that reads as infinite or not a number.
BOOL CNewOrderCheck::IsPrice(const CString& price, const CString& priceType)
{
    int nPoint = price.Find('.');
    int nLength = price.GetLength();
    // Both sides of the point need a digit, so ".5" and "5." fail. "1.2.3" fails too, because the
    // second point lies in the range that must be digits.
    if (nPoint < 0 ? !IsDigits(price, 0, nLength) : !IsDigits(price, 0, nPoint) || !IsDigits(price, nPoint + 1, nLength))
        return FALSE;
    double dPrice = 0;
    // from_chars ignores the locale, so the point is the decimal sign everywhere. A value outside
    // the range of double comes back as an error and is refused.
    std::from_chars_result parsed = std::from_chars(price.GetString(), price.GetString() + nLength, dPrice);
    if (parsed.ec != std::errc() || !std::isfinite(dPrice))
        return FALSE;
    // A price of 0 goes on to the price type: "1" lets it pass, while "0" or an empty type refuses
    // it.
    if (dPrice > 0)
        return TRUE;
    // A named price kind (the market price among them) carries no price of its own.
    return IsDigits(priceType, 0, priceType.GetLength()) && std::strtol(priceType, NULL, 10) != 0;
}

char CNewOrderCheck::SeparatorIn(const CString& cell)
{
    CString text;
    // A cell that does not convert is searched as raw bytes, so a separator in it is still found.
    if (cell.IsEmpty() || !ZulConvert(cell, cell.GetLength(), 950, CP_UTF8, text, FALSE))
        text = cell;
    int nAt = text.FindOneOf("|&");
    return nAt >= 0 ? text[nAt] : '\0';
}
