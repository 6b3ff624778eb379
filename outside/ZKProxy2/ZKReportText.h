// The texts of the trade reports the simulated message server sends on an
// account's channel: a header (category, channel, kind) and a body of
// tagged items, as ZKProxy2Constants lays them out.
#pragma once

#include "outside/ZKProxy2/ZKProxy2Constants.h"
#include "platform/core/String.h"
#include "platform/core/Types.h"

// Tags of a securities report's body; its quantities count shares.
#define ZKM_RPT_STATUS 1
#define ZKM_RPT_ORDERNO 4
#define ZKM_RPT_TRADETYPE 5
#define ZKM_RPT_ORDERTYPE 6
#define ZKM_RPT_PRICETYPE 7
#define ZKM_RPT_SIDE 8
#define ZKM_RPT_SYMBOL 9
#define ZKM_RPT_PRICE 18
#define ZKM_RPT_QUANTITY 22
#define ZKM_RPT_QUANTITY2 23
#define ZKM_RPT_DATE 30
#define ZKM_RPT_TIME 31
#define ZKM_RPT_SOURCE 35
// A securities fill's broker fee and tax, whole dollars.
#define ZKM_RPT_FEE 40
#define ZKM_RPT_TAX 41
// "1": a securities report's quantities count shares, not board lots.
#define ZKM_RPT_INSHARES 33
// A futures and options report's own tags.
#define ZKM_RPT_FO_SYMBOL 10
// A spread's second leg and the sides of its two legs.
#define ZKM_RPT_FO_SYMBOL2 11
#define ZKM_RPT_FO_SIDE 15
#define ZKM_RPT_FO_SIDE2 16
#define ZKM_RPT_FO_PRODUCT 12
// The order's 倉別: "0" opens, "1" closes; absent for an order either way.
#define ZKM_RPT_FO_OFFSET 14
#define ZKM_RPT_FO_PRICE 19
// Statuses: the server took the order, it changed, it filled.
#define ZKM_RPT_ACCEPTED "0"
#define ZKM_RPT_CHANGED "1"
#define ZKM_RPT_FILLED "2"
#define ZKM_RPT_CANCELLED "3"
// The report kind of futures and options; securities are ZKM_REPORT_KIND_STOCK.
#define ZKM_REPORT_KIND_FUTOPT 4

void ZKPAppendReportItem(CString& text, int nTag, LPCTSTR lpszValue);
// The shares of a quantity the trading service counts in its own units:
// board lots of 1,000 shares for trade types 0 (board lots) and 2 (fixed
// price), else shares.
int ZKPReportShares(int nTradeType, int nQuantity);
// The session code a report gives for an order's trade type: odd lots "2",
// fixed price "3", emerging "4", intraday odd lots "7", board lots "0".
CString ZKPReportTradeType(int nTradeType);
// The header of a securities trade report on the channel, up to its body.
CString ZKPReportHeader(LPCTSTR lpszMsgID, LPCTSTR lpszMsgKey, int nKind = ZKM_REPORT_KIND_STOCK);
