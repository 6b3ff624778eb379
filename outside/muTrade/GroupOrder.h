// An order of a message result with its fills, and the fills of one
// symbol and side (and price) taken together.
#pragma once

#include "outside/muTrade/Order.h"

#include <vector>

struct CGroupOrder {
    COrder order;
    std::vector<COrder> fills;
};
typedef std::vector<CGroupOrder> CGroupOrderVector;

struct CGroupOrderMatch {
    CString strSymbol;
    char cSide = '\0';
    // The average price of the fills, or their one price.
    double dPrice = 0;
    int nQuantity = 0;
    double dAmount = 0;
    int nFills = 0;
};
typedef std::vector<CGroupOrderMatch> CGroupOrderMatchVector;
