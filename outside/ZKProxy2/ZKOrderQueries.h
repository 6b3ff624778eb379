// The order and fill queries the proxy itself makes for an account: the
// report watcher's rounds and the fetches of an order the book does not
// hold. Each waits a bounded time; one still running when the wait ends is
// left to finish on its own and let go by ZKPReleaseLingeringQueries.
#pragma once

#include "outside/ZKProxy2/ZKPOrderRecords.h"
#include "outside/ZKProxy2/ZKProxy2Constants.h"
#include "outside/ZKProxy2/ZKTSObject.h"

#include <vector>

// The connector's order and fill queries of the securities, futures and
// Hong Kong markets.
#define ZKP_MARKET_STOCK 2
#define ZKP_MARKET_FUTURE 4
#define ZKP_MARKET_HK 5
#define ZKP_SUB_QUERYALL 3
#define ZKP_SUB_QUERYMATCH 4
#define ZKP_SUB_HKQUERYALL 24
#define ZKP_SUB_HKQUERYMATCH 5

// The market of an account's securities records: a Hong Kong account's
// come from the Hong Kong desk.
int ZKPSecuritiesMarket(const ZKP_ACCOUNT_INFO& account);

// The account's orders into the book (a securities account's from its
// market): the ids of the orders that are new
// or changed; FALSE when the service gave no answer within nTimeoutMs.
BOOL ZKPRefreshOrders(CZKTSObject* pObject, const ZKP_ACCOUNT_INFO& account, BOOL bFutures, int nTimeoutMs,
    std::vector<CString>* pChanged);
// The account's fills into the book: the fills it did not hold.
BOOL ZKPRefreshFills(CZKTSObject* pObject, const ZKP_ACCOUNT_INFO& account, int nTimeoutMs,
    std::vector<ZKP_QUERYMATCH_RECORD>* pAdded);
BOOL ZKPRefreshFills(CZKTSObject* pObject, const ZKP_ACCOUNT_INFO& account, int nTimeoutMs,
    std::vector<ZKP_TFX_QUERYMATCH_RECORD>* pAdded);

// Joins the queries whose wait ended before their answer.
void ZKPReleaseLingeringQueries();
