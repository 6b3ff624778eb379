#include "connector/RequestFactory.h"

#include "connector/XMLParser_Command.h"
#include "connector/XMLParser_Match.h"
#include "connector/XMLParser_ModifyOrder.h"
#include "connector/XMLParser_MultiCancelOrder.h"
#include "connector/XMLParser_MultiOrder.h"
#include "connector/XMLParser_Order.h"
#include "connector/XMLParser_QueryAll.h"
#include "connector/XMLParser_QueryHisOrder.h"
#include "connector/XMLParser_QueryHisOrder2.h"
#include "connector/XMLParser_Quota.h"
#include "connector/XMLParser_RtPosition.h"
#include "connector/XMLParser_RtTrans.h"
#include "connector/XMLParser_Trans.h"
#include "connector/XMLParser_TransMoneyByDate.h"
#include "connector/XMLParser_TransMoneyDetail.h"
#include "connector/XMLParser_TransMoneyTotal.h"
#include "connector/XMLParser_UnGains.h"
#include "connector/XMLParser_efClosedPosition.h"
#include "connector/XMLParser_efCoverCall.h"
#include "connector/XMLParser_efHisMatch.h"
#include "connector/XMLParser_efMatch.h"
#include "connector/XMLParser_efModifyOrder.h"
#include "connector/XMLParser_efMultiCancelOrder.h"
#include "connector/XMLParser_efMultiOrder.h"
#include "connector/XMLParser_efOrder.h"
#include "connector/XMLParser_efPosition.h"
#include "connector/XMLParser_efPosition2.h"
#include "connector/XMLParser_eHKRtPosition.h"
#include "connector/XMLParser_efQueryAll.h"

namespace {

typedef CXMLParser* (*EndpointCreator)();

template <class T>
CXMLParser* Create()
{
    return new T;
}

// The position query's full rows (1) or short rows (0).
template <int FullRows>
CXMLParser* CreateRtPosition()
{
    return new CXMLParser_RtPosition(FullRows);
}

// The futures positions' every field (1) or the contracts only (0).
template <int FullFields>
CXMLParser* CreateFutPosition()
{
    return new CXMLParser_efPosition(FullFields);
}

struct FactoryRow {
    int nSub;
    EndpointCreator pCreate;
};

// The pages built so far; a market's other sub-commands are refused until
// their endpoints exist.
const FactoryRow kStockRows[] = {
    { 1, &Create<CXMLParser_Order> },
    { 2, &Create<CXMLParser_ModifyOrder> },
    { 49, &Create<CXMLParser_ModifyOrder> },
    { 10, &Create<CXMLParser_MultiOrder> },
    { 12, &Create<CXMLParser_MultiCancelOrder> },
    { 6, &CreateRtPosition<1> },
    { 18, &CreateRtPosition<0> },
    { 20, &Create<CXMLParser_Quota> },
    { 39, &Create<CXMLParser_RtTrans> },
    { 5, &Create<CXMLParser_Trans> },
    { 13, &Create<CXMLParser_TransMoneyTotal> },
    { 35, &Create<CXMLParser_TransMoneyByDate> },
    { 43, &Create<CXMLParser_TransMoneyDetail> },
    { 24, &Create<CXMLParser_UnGains> },
    { 4, &Create<CXMLParser_Match> },
    { 23, &Create<CXMLParser_Match> },
    { 3, &Create<CXMLParser_QueryAll> },
    { 11, &Create<CXMLParser_QueryAll> },
    { 14, &Create<CXMLParser_QueryAll> },
    { 15, &Create<CXMLParser_QueryAll> },
    { 45, &Create<CXMLParser_QueryAll> },
    { 46, &Create<CXMLParser_QueryAll> },
    { 47, &Create<CXMLParser_QueryAll> },
    { 8, &Create<CXMLParser_QueryHisOrder> },
    { 32, &Create<CXMLParser_QueryHisOrder2> },
    { 33, &Create<CXMLParser_QueryHisOrder2> },
};

const FactoryRow kFutureRows[] = {
    { 1, &Create<CXMLParser_efOrder> },
    { 2, &Create<CXMLParser_efModifyOrder> },
    { 47, &Create<CXMLParser_efModifyOrder> },
    { 10, &Create<CXMLParser_efMultiOrder> },
    { 11, &Create<CXMLParser_efMultiCancelOrder> },
    { 4, &Create<CXMLParser_efMatch> },
    { 31, &Create<CXMLParser_efMatch> },
    { 6, &Create<CXMLParser_efHisMatch> },
    { 7, &CreateFutPosition<1> },
    { 26, &CreateFutPosition<0> },
    { 43, &Create<CXMLParser_efPosition2> },
    { 20, &Create<CXMLParser_efClosedPosition> },
    { 21, &Create<CXMLParser_efClosedPosition> },
    { 24, &Create<CXMLParser_efCoverCall> },
    { 3, &Create<CXMLParser_efQueryAll> },
    { 15, &Create<CXMLParser_efQueryAll> },
    { 16, &Create<CXMLParser_efQueryAll> },
    { 17, &Create<CXMLParser_efQueryAll> },
    { 44, &Create<CXMLParser_efQueryAll> },
    { 45, &Create<CXMLParser_efQueryAll> },
    { 46, &Create<CXMLParser_efQueryAll> },
};

const FactoryRow kCrossRows[] = {
    { 3, &Create<CXMLParser_Command> },
};

const FactoryRow kHKRows[] = {
    { 7, &Create<CXMLParser_eHKRtPosition> },
};

template <size_t N>
BOOL AddEndpoint(const FactoryRow (&rows)[N], int nSub, CPtrArray& endpoints)
{
    for (const FactoryRow& row : rows)
        if (row.nSub == nSub) {
            endpoints.Add(row.pCreate());
            return TRUE;
        }
    return FALSE;
}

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
    try {
        if (nMarket == TS_MARKET_STOCK)
            return AddEndpoint(kStockRows, nSub, endpoints);
        if (nMarket == TS_MARKET_FUTURE)
            return AddEndpoint(kFutureRows, nSub, endpoints);
        if (nMarket == TS_MARKET_HK)
            return AddEndpoint(kHKRows, nSub, endpoints);
        if (nMarket == TS_MARKET_CROSS)
            return AddEndpoint(kCrossRows, nSub, endpoints);
    } catch (...) {
        return FALSE;
    }
    return FALSE;
}
