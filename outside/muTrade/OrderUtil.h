// COrderUtil: the code conversions of the trade side's orders.
#pragma once

#include "outside/muTrade/TimeMs.h"
#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <ctime>

class CStockKey;

// Markets of an order, as the connector numbers them.
#define MUT_MARKET_STOCK 2
#define MUT_MARKET_FUTOPT 4
#define MUT_MARKET_FOREIGN 5

class COrderUtil {
public:
    // The market of a product kind: stocks (0, 9), futures and options
    // (5, 6, 10), foreign (100 to 199); 0 for any other kind.
    static int Transform(int nProductKind);
    // The market's code letter: 'S', 'F', 'H'; '\0' for no market.
    static char Convert(int nMarket);
    // The lot size of a market's symbol: a Taiwan board lot of 1000 shares,
    // a foreign board lot of 100, one contract for futures and options.
    static int GetVolUnit(int nMarket, LPCTSTR lpszSymbol);
    // A Taiwan securities code: digits, with no market or TW or TWO.
    static BOOL IsTWStockSymbol(LPCTSTR lpszSymbol);
    // A leg's symbol as shown: nMode 1 joins the market suffix
    // ("2330", "TW" give "2330.TW"), nMode 0 shows the code alone.
    static CString FormatSymbolString(const CString& strSymbol, const CString& strSuffix, int nMode);
    // The product id of a futures spread: the first leg and the second
    // leg's month ("FITX202701.TF", "FITX202702.TF" give
    // "FITX202701/202702.TF"); FALSE, emptying strOut, for legs of two
    // products or markets.
    static BOOL MakeFutureMProdID(const CString& strSymbol1, const CString& strSymbol2, CString& strOut);
    // The two legs of a futures spread's product id, the reverse of
    // MakeFutureMProdID; FALSE, emptying both, for any other symbol.
    static BOOL FutureMID2TwoID(const CString& strProdID, CString& strSymbol1, CString& strSymbol2);
    // A real price made an integer price, rounded half away from zero; 0
    // for a value that does not fit 32 bits.
    static LONG Double2Long(double dValue);

    // A number text as shown: thousands separators in the whole part, and
    // nDecimals decimals (rounded); -1 keeps the text's own. A text that is
    // no number is given back as it is.
    static CString ConvertNumber(const char* lpszNumber, int nDecimals);
    // A server symbol as the terminal's symbol and its display form:
    // "2330" of deal 0 gives "2330.TW" and "2330"; deals 1, 2, 3 and 6 take
    // ".TF", 4 ".HK"; a symbol with a suffix keeps it.
    static void ConvertSymbol(const char* lpszSymbol, int nDeal, CString& strSymbol, CString& strDisp);
    // The fewest decimals, at most four, that write the price whole.
    static int PriceDecimals(double dPrice);
    // A futures and options side as the lists show it: buy, sell, or the
    // no-side text.
    static CString FormatBSString(char cSide);
    // A trade type's name (board lots, odd lots, after-hours, emerging,
    // intraday odd lots, futures, options and their combinations); empty
    // for any other.
    static CString FormatTTString(int nTradeType);
    // The trade manager's order type of the proxy's order-type code: cash,
    // the credit kinds 1 to 6, 10 and the day trade 16 keep their numbers;
    // the proxy's further margin (7) and short (8) kinds are margin and
    // short sale; any other code is cash.
    static int ConvertZKP_OT(int nProxyOrderType);
    // A broker's caption from its two texts: "id name", or the one given.
    static CString ConvertBroker(CString strID, CString strName);
    // The local time of nDate (yyyymmdd) and nTime (hhmmss); 0 for no date.
    static time_t ConvertTime(int nDate, int nTime);
    // ConvertTime to the millisecond; an empty time for no date.
    static CTimeMs ConvertTimeMS(int nDate, int nTime, int nMillis);
    // What a fill moves in the account: a buy pays its value and its fee and
    // tax, a sale receives its value less them. Negative for a buy.
    static double CalculateMatchNet(char cSide, double dPrice, int nQuantity, double dFee, double dTax);
    // The price an order of the side fills at: the best ask for a buy, the
    // best bid for a sell, else the last price; 0 without a key or price.
    static double GetFitPrice(CStockKey* pKey, int nBS);
    // GetFitPrice as the key's raw integer price, its decimal count into
    // *pDecimals; 0 without a key or price.
    static long GetFitPriceLong(CStockKey* pKey, int nBS, int* pDecimals);
    // The price a limit order of the trade type starts at, whatever its
    // side: the last price, else the reference price; the after-hours
    // fixed-price session (trade type 2) trades at the day's close only, so
    // it has no price before a trade. 0 without a key.
    static double GetFitPrice3(CStockKey* pKey, int nTradeType);
    // GetFitPrice of a two-leg futures order's merged id (market kinds 3
    // and 6): a spread trades at zero and below, so a best price counts
    // when its side has volume and the last when anything traded. Other
    // market kinds are GetFitPrice.
    static double GetFitPriceFutureM2(CStockKey* pKey, int nBS, int nDeal);
    // The text of an IsValid or CheckVolValid code (negative codes too),
    // naming the symbol when given.
    static CString OrderCheckErrorString(int nCode, const CString& strSymbol, int nTradeType);
};
