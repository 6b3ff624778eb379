// COrderRows: what the connector's order pages take of an order, in each
// market the terminal sends to (securities, futures and options, Hong
// Kong securities), and what their answers say of it.
#pragma once

#include "platform/core/String.h"
#include "platform/core/Types.h"

class COrder;
class CStringArray;

class COrderRows {
public:
    // The order's market (MUT_MARKET_*), 0 for one the terminal does not
    // send. Windows that make futures, options or Hong Kong orders from a
    // quote, a position or a basket row name their deal alone: the order
    // takes that deal's product kind first, since the securities kind left
    // in it would book it as a stock order.
    static int Market(COrder& order);
    // The row of a new order, a cancellation (MUT_AUTH_CANCEL) or a change
    // (MUT_AUTH_MODIFY) in the market, and the connector's sub-command for it.
    static int Row(const COrder& order, int nMarket, int nAuth, CStringArray& row);
    // The answer's first record (NULL: none) read into the order: a new
    // order's number, and the Hong Kong desk's own id of it, which its
    // changes name. FALSE, with the service's code and text as the order's
    // reply, when the service refused the row.
    static BOOL ReadAnswer(COrder& order, int nMarket, int nAuth, const CStringArray* pFields);
    // A refusal's reply: the service's text with its code.
    static CString RefusalText(const CString& strCode, const CString& strText);
};
