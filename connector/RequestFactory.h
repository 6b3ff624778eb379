// The request factory: a request's market type and sub-command give the
// endpoint objects that serve it, when the service's capability flags allow
// the market.
#pragma once

#include "platform/afx.h"

// Market types of the trading-system object's request operations.
#define TS_MARKET_ACCOUNT 1
#define TS_MARKET_STOCK 2
#define TS_MARKET_UNDERWRITING 3
#define TS_MARKET_FUTURE 4
#define TS_MARKET_HK 5
#define TS_MARKET_CROSS 6

// Appends the new CXMLParser objects to endpoints, in the order the request
// sends them; the caller deletes them. FALSE (nothing appended) when the
// market, its capability bits or the sub-command are refused.
BOOL CreateEndpoints(int nCapabilities, int nMarket, int nSub, CPtrArray& endpoints);

// TRUE when the capability flags open the market to requests.
BOOL IsMarketAllowed(int nCapabilities, int nMarket);
