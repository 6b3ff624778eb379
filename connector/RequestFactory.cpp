#include "connector/RequestFactory.h"

#include "connector/XMLParser_AccountStatusHtm.h"
#include "connector/XMLParser_BankBalance.h"
#include "connector/XMLParser_BankBalance2.h"
#include "connector/XMLParser_CASignCheck.h"
#include "connector/XMLParser_CAStatusCheck.h"
#include "connector/XMLParser_CancelUnderwriting.h"
#include "connector/XMLParser_Caveator.h"
#include "connector/XMLParser_CaveatorGroup.h"
#include "connector/XMLParser_Command.h"
#include "connector/XMLParser_Credit.h"
#include "connector/XMLParser_Gains.h"
#include "connector/XMLParser_HisMatch.h"
#include "connector/XMLParser_HisMatch2.h"
#include "connector/XMLParser_IExecute.h"
#include "connector/XMLParser_IOrderCancel.h"
#include "connector/XMLParser_IOrderMultiCancel.h"
#include "connector/XMLParser_IOrderSet.h"
#include "connector/XMLParser_IQuery.h"
#include "connector/XMLParser_Iavg.h"
#include "connector/XMLParser_ListUnderwriting.h"
#include "connector/XMLParser_Match.h"
#include "connector/XMLParser_ModifyOrder.h"
#include "connector/XMLParser_MultiCancelOrder.h"
#include "connector/XMLParser_MultiOrder.h"
#include "connector/XMLParser_Order.h"
#include "connector/XMLParser_OrderUnderwriting.h"
#include "connector/XMLParser_PayMoney.h"
#include "connector/XMLParser_PositionList.h"
#include "connector/XMLParser_Positionlist.h"
#include "connector/XMLParser_QueryAccountHtm.h"
#include "connector/XMLParser_QueryAll.h"
#include "connector/XMLParser_QueryHisOrder.h"
#include "connector/XMLParser_QueryHisOrder2.h"
#include "connector/XMLParser_QueryTrade.h"
#include "connector/XMLParser_QueryUnderwriting.h"
#include "connector/XMLParser_Quota.h"
#include "connector/XMLParser_RtPosition.h"
#include "connector/XMLParser_RtTrans.h"
#include "connector/XMLParser_Trans.h"
#include "connector/XMLParser_TransMoneyByDate.h"
#include "connector/XMLParser_TransMoneyDetail.h"
#include "connector/XMLParser_TransMoneyTotal.h"
#include "connector/XMLParser_UnGains.h"
#include "connector/XMLParser_eHKBankBalance.h"
#include "connector/XMLParser_eHKBankBalance2.h"
#include "connector/XMLParser_eHKBankBalance2NoResult.h"
#include "connector/XMLParser_eHKBankBalance2TimeOut.h"
#include "connector/XMLParser_eHKBankID.h"
#include "connector/XMLParser_eHKCancelPreDelete.h"
#include "connector/XMLParser_eHKHisMatch.h"
#include "connector/XMLParser_eHKMatch.h"
#include "connector/XMLParser_eHKModifyOrder.h"
#include "connector/XMLParser_eHKMultiCancelOrder.h"
#include "connector/XMLParser_eHKMultiOrder.h"
#include "connector/XMLParser_eHKOrder.h"
#include "connector/XMLParser_eHKQueryAll.h"
#include "connector/XMLParser_eHKQueryHisOrder.h"
#include "connector/XMLParser_eHKQueryHisWithdraw.h"
#include "connector/XMLParser_eHKQueryWithdraw.h"
#include "connector/XMLParser_eHKRtPosition.h"
#include "connector/XMLParser_eHKTrans.h"
#include "connector/XMLParser_eHKWithdraw.h"
#include "connector/XMLParser_eHKWithdrawCancel.h"
#include "connector/XMLParser_eIExecute.h"
#include "connector/XMLParser_eIOrderCancel.h"
#include "connector/XMLParser_eIOrderMultiCancel.h"
#include "connector/XMLParser_eXMultiCancelOrder.h"
#include "connector/XMLParser_eXMultiOrder.h"
#include "connector/XMLParser_efClosedPosition.h"
#include "connector/XMLParser_efCoverCall.h"
#include "connector/XMLParser_efEquity.h"
#include "connector/XMLParser_efHisEquity.h"
#include "connector/XMLParser_efHisMatch.h"
#include "connector/XMLParser_efIOrderSet.h"
#include "connector/XMLParser_efIQuery.h"
#include "connector/XMLParser_efMarginpress.h"
#include "connector/XMLParser_efMatch.h"
#include "connector/XMLParser_efModifyOrder.h"
#include "connector/XMLParser_efMultiCancelOrder.h"
#include "connector/XMLParser_efMultiOrder.h"
#include "connector/XMLParser_efOrder.h"
#include "connector/XMLParser_efPayBankAccount.h"
#include "connector/XMLParser_efPosition.h"
#include "connector/XMLParser_efPosition2.h"
#include "connector/XMLParser_efQueryAll.h"
#include "connector/XMLParser_efQueryHisOrder.h"
#include "connector/XMLParser_efQueryHisOrder2.h"
#include "connector/XMLParser_efQueryHisWithdraw.h"
#include "connector/XMLParser_efQueryMargin.h"
#include "connector/XMLParser_efQueryTrade.h"
#include "connector/XMLParser_efQueryWithdraw.h"
#include "connector/XMLParser_efTrans.h"
#include "connector/XMLParser_efTrans2.h"
#include "connector/XMLParser_efWithdrawAmount.h"
#include "connector/XMLParser_efWithdrawApply.h"
#include "connector/XMLParser_efWithdrawBankAccount.h"
#include "connector/XMLParser_efWithdrawCancel.h"
#include "connector/XMLParser_efmergeTrans.h"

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

// The Hong Kong positions' every field (1) or the stocks only (0).
template <int FullFields>
CXMLParser* CreateHKPosition()
{
    return new CXMLParser_eHKRtPosition(FullFields);
}

struct FactoryRow {
    int nSub;
    EndpointCreator pCreate;
    // A request of two pages: the second is posted after the first.
    EndpointCreator pCreateSecond = NULL;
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
    { 19, &Create<CXMLParser_BankBalance> },
    { 40, &Create<CXMLParser_BankBalance2> },
    { 21, &Create<CXMLParser_Caveator> },
    { 48, &Create<CXMLParser_CaveatorGroup> },
    // The credit figures, then the positions they stand for.
    { 7, &Create<CXMLParser_Credit>, &Create<CXMLParser_Positionlist> },
    { 36, &Create<CXMLParser_Credit>, &Create<CXMLParser_Positionlist> },
    { 25, &Create<CXMLParser_Gains> },
    { 9, &Create<CXMLParser_HisMatch> },
    { 41, &Create<CXMLParser_HisMatch2> },
    { 26, &Create<CXMLParser_Iavg> },
    { 27, &Create<CXMLParser_IOrderSet> },
    { 30, &Create<CXMLParser_IExecute> },
    { 31, &Create<CXMLParser_IOrderCancel> },
    { 34, &Create<CXMLParser_IOrderMultiCancel> },
    { 37, &Create<CXMLParser_Positionlist> },
    { 38, &Create<CXMLParser_Positionlist> },
    { 42, &Create<CXMLParser_PositionList> },
    { 44, &Create<CXMLParser_PayMoney> },
    { 28, &Create<CXMLParser_IQuery> },
    { 29, &Create<CXMLParser_IQuery> },
    { 22, &Create<CXMLParser_QueryTrade> },
};

const FactoryRow kAccountRows[] = {
    { 8, &Create<CXMLParser_CASignCheck> },
    { 9, &Create<CXMLParser_CAStatusCheck> },
    { 10, &Create<CXMLParser_AccountStatusHtm> },
    { 11, &Create<CXMLParser_QueryAccountHtm> },
};

const FactoryRow kUnderwritingRows[] = {
    { 1, &Create<CXMLParser_QueryUnderwriting> },
    { 2, &Create<CXMLParser_CancelUnderwriting> },
    { 3, &Create<CXMLParser_OrderUnderwriting> },
    { 4, &Create<CXMLParser_ListUnderwriting> },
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
    { 30, &Create<CXMLParser_efQueryTrade> },
    { 5, &Create<CXMLParser_efQueryHisOrder> },
    { 36, &Create<CXMLParser_efQueryHisOrder2> },
    { 37, &Create<CXMLParser_efQueryHisOrder2> },
    { 32, &Create<CXMLParser_efIOrderSet> },
    { 38, &Create<CXMLParser_eIExecute> },
    { 39, &Create<CXMLParser_eIOrderCancel> },
    { 40, &Create<CXMLParser_eIOrderMultiCancel> },
    { 33, &Create<CXMLParser_efIQuery> },
    { 34, &Create<CXMLParser_efIQuery> },
    // Statements the service formats itself, then the row statements.
    { 8, &Create<CXMLParser_efEquity> },
    { 12, &Create<CXMLParser_efmergeTrans> },
    { 42, &Create<CXMLParser_efTrans> },
    { 48, &Create<CXMLParser_efTrans> },
    { 22, &Create<CXMLParser_efHisEquity> },
    { 23, &Create<CXMLParser_efMarginpress> },
    { 41, &Create<CXMLParser_efQueryMargin> },
    { 27, &Create<CXMLParser_efTrans2> },
    { 35, &Create<CXMLParser_efPayBankAccount> },
    { 25, &Create<CXMLParser_efWithdrawAmount> },
    { 29, &Create<CXMLParser_efWithdrawBankAccount> },
    { 13, &Create<CXMLParser_efWithdrawApply> },
    { 14, &Create<CXMLParser_efWithdrawCancel> },
    { 9, &Create<CXMLParser_efQueryWithdraw> },
    { 28, &Create<CXMLParser_efQueryHisWithdraw> },
};

const FactoryRow kCrossRows[] = {
    { 1, &Create<CXMLParser_eXMultiOrder> },
    { 2, &Create<CXMLParser_eXMultiCancelOrder> },
    { 3, &Create<CXMLParser_Command> },
};

const FactoryRow kHKRows[] = {
    { 1, &Create<CXMLParser_eHKOrder> },
    { 2, &Create<CXMLParser_eHKModifyOrder> },
    { 10, &Create<CXMLParser_eHKMultiOrder> },
    { 11, &Create<CXMLParser_eHKMultiCancelOrder> },
    { 23, &Create<CXMLParser_eHKCancelPreDelete> },
    { 24, &Create<CXMLParser_eHKQueryAll> },
    { 8, &Create<CXMLParser_eHKQueryHisOrder> },
    { 5, &Create<CXMLParser_eHKMatch> },
    { 9, &Create<CXMLParser_eHKHisMatch> },
    { 6, &Create<CXMLParser_eHKTrans> },
    { 7, &CreateHKPosition<1> },
    { 25, &CreateHKPosition<0> },
    { 14, &Create<CXMLParser_eHKBankID> },
    { 15, &Create<CXMLParser_eHKWithdraw> },
    { 16, &Create<CXMLParser_eHKWithdrawCancel> },
    { 17, &Create<CXMLParser_eHKQueryHisWithdraw> },
    { 18, &Create<CXMLParser_eHKQueryWithdraw> },
    // The bank balance, then the caller's polls until it answers.
    { 19, &Create<CXMLParser_eHKBankBalance> },
    { 20, &Create<CXMLParser_eHKBankBalance2> },
    { 21, &Create<CXMLParser_eHKBankBalance2NoResult> },
    { 22, &Create<CXMLParser_eHKBankBalance2TimeOut> },
};

template <size_t N>
BOOL AddEndpoint(const FactoryRow (&rows)[N], int nSub, CPtrArray& endpoints)
{
    for (const FactoryRow& row : rows)
        if (row.nSub == nSub) {
            endpoints.Add(row.pCreate());
            if (row.pCreateSecond != NULL)
                endpoints.Add(row.pCreateSecond());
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
        if (nMarket == TS_MARKET_ACCOUNT)
            return AddEndpoint(kAccountRows, nSub, endpoints);
        if (nMarket == TS_MARKET_UNDERWRITING)
            return AddEndpoint(kUnderwritingRows, nSub, endpoints);
    } catch (...) {
        return FALSE;
    }
    return FALSE;
}
