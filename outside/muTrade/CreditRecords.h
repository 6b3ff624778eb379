// The credit (margin) position of an account as a financing query gives it:
// the account's summary and its financing and short-sale positions.
#pragma once

#include "platform/core/String.h"

#include <vector>

// Position kinds.
#define MUT_CREDIT_FINANCING 5
#define MUT_CREDIT_SHORTSALE 6

// A status, negative when the account has no credit data, and its seven
// amounts.
struct CBookReport {
    int nStatus = -1;
    double c1 = 0;
    double c2 = 0;
    double c3 = 0;
    double c4 = 0;
    double c5 = 0;
    double c6 = 0;
    double c7 = 0;
};

// A position: the shares of a symbol financed (the loan in dAmount1) or
// sold short (the collateral in dAmount1, the proceeds held in dAmount2),
// the price and date (yyyymmdd) it was opened at and its maintenance ratio
// (percent) as the query server gave it.
struct CCredit {
    CString strSymbol;
    int nQuantity = 0;
    int nKind = 0;
    double dAmount1 = 0;
    double dAmount2 = 0;
    double dPrice = 0;
    int nDate = 0;
    double dRatio = 0;
};
typedef std::vector<CCredit> CCreditVector;
