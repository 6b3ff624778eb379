// What no brokerage takes in a new order, refused before anything is sent:
// a quantity that is not a positive whole number or does not fit, a price
// that is not a positive number (0 only for a named price kind such as the
// market price), a cell holding a separator of the form, and a symbol that
// is empty, too long for the order records or not Big5.
#pragma once

#include "platform/afx.h"

class CXMLParser;

// Where a new order's cells stand on its page; -1 where it has none.
struct NewOrderCells {
    int nTradeType; // securities: trade types 0 and 2 count the quantity in lots
    int nSymbol;
    int nSymbol2; // a spread's second leg, which may be empty
    int nQuantity;
    int nPriceType;
    int nPrice;
};

// The order queries filter on at most this many bytes of a symbol; a longer
// one could never be found again.
#define NEW_ORDER_SYMBOL_WIDTH 19

#define NEW_ORDER_TEXT_QUANTITY "The quantity is not a positive whole number; the order was not sent."
#define NEW_ORDER_TEXT_QUANTITY_TOO_LARGE "quantity too large"
#define NEW_ORDER_TEXT_PRICE "The price is not a positive number; the order was not sent."
#define NEW_ORDER_TEXT_NO_SYMBOL "The order names no symbol; it was not sent."
#define NEW_ORDER_TEXT_SYMBOL_TOO_LONG "The symbol is longer than 19 bytes; the order was not sent."
#define NEW_ORDER_TEXT_SYMBOL_NOT_BIG5 "The symbol is not valid Big5 text; the order was not sent."
#define NEW_ORDER_TEXT_FIELD_SEPARATOR "A parameter cell holds the separator '&'; the request was not sent."

class CNewOrderCheck {
public:
    // The text the row is refused with; empty when a brokerage could take it.
    static CString Refusal(const CXMLParser& parser, const CStringArray& row, const NewOrderCells& cells);

private:
    static CString SymbolRefusal(const CString& symbol);
    static CString QuantityRefusal(const CXMLParser& parser, const CStringArray& row, const NewOrderCells& cells);
    static BOOL IsPrice(const CString& price, const CString& priceType);
    // The first separator the cell holds, or '\0'; read as Big5 characters,
    // so that a second byte of the same value is none.
    static char SeparatorIn(const CString& cell);
};
