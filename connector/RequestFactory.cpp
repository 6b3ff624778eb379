#include "connector/RequestFactory.h"

#include "connector/XMLParser_ModifyOrder.h"
#include "connector/XMLParser_MultiCancelOrder.h"
#include "connector/XMLParser_MultiOrder.h"
#include "connector/XMLParser_Order.h"

namespace {

typedef CXMLParser* (*EndpointCreator)();

template <class T>
CXMLParser* Create()
{
    return new T;
}

struct FactoryRow {
    int nSub;
    EndpointCreator pCreate;
};

// The securities pages built so far; the other sub-commands of the market
// are refused until their endpoints exist.
const FactoryRow kStockRows[] = {
    { 1, &Create<CXMLParser_Order> },
    { 2, &Create<CXMLParser_ModifyOrder> },
    { 49, &Create<CXMLParser_ModifyOrder> },
    { 10, &Create<CXMLParser_MultiOrder> },
    { 12, &Create<CXMLParser_MultiCancelOrder> },
};

} // namespace

BOOL IsMarketAllowed(int nCapabilities, int nMarket)
{
    switch (nMarket) {
    case TS_MARKET_ACCOUNT:
    case TS_MARKET_CROSS:
        return TRUE;
    case TS_MARKET_STOCK:
    case TS_MARKET_UNDERWRITING:
        return (nCapabilities & 1) != 0;
    case TS_MARKET_FUTURE:
        return (nCapabilities & (2 | 4 | 8)) != 0;
    case TS_MARKET_HK:
        return (nCapabilities & 16) != 0;
    default:
        return FALSE;
    }
}

BOOL CreateEndpoints(int nCapabilities, int nMarket, int nSub, CPtrArray& endpoints)
{
    if (!IsMarketAllowed(nCapabilities, nMarket))
        return FALSE;
    // Futures, Hong Kong and cross-market pages come with their own
    // endpoints; until then those markets refuse every sub-command.
    if (nMarket != TS_MARKET_STOCK)
        return FALSE;
    try {
        for (const FactoryRow& row : kStockRows)
            if (row.nSub == nSub) {
                endpoints.Add(row.pCreate());
                return TRUE;
            }
    } catch (...) {
        return FALSE;
    }
    return FALSE;
}
