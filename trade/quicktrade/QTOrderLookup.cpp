/*
 * Turns order notices and query results into order data for the quick-trade windows. For a notice,
 * the ids are read from the raw record, each order is fetched with a ZKPGet call, and the record
 * found goes to the caller's update function. For a query result, the records are imported into
 * new COrder objects and stamped with the account. Templates hold both paths, and the public
 * functions supply the types, calls and log texts for stocks or for futures and options.
 */
#include "trade/quicktrade/QTOrderLookup.h"

#include "outside/MULog/MULog.h"
#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "outside/ZKProxy2/ZKProxy2Constants.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/AccInfo.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace {

const CMULog s_log;

const char kAccountKind = '5';
const int kFutureProduct = 5;
const int kOptionProduct = 6;

// The log lines of one kind of look-up.
struct LookupTexts {
    const char* pszFail;
    // LookUpOrders passes one string to this format and LookUpMatch three, so a table must be used
    // with the template it was written for.
    const char* pszDetail;
    const char* pszUpdateFail;
};

const LookupTexts kStockOrders = {"CQuickTradeWnd::QueryMultiStock() ZKPGet_QueryOrderMatch fail\n",
    "ZKPGet_QueryOrderMatch: OID:%s \n", "CQuickTradeWnd::QueryMultiFutopt UpdateOneFutopt fail"};
const LookupTexts kFutOptOrders = {"CQuickTradeWnd::QueryMultiFutopt() ZKPGet_TFXQueryOrderMatch fail\n",
    "ZKPGet_TFXQueryOrderMatch2: OID:%s \n", "CQuickTradeWnd::QueryMultiFutopt UpdateOneFutopt fail"};
const LookupTexts kStockMatch = {"CQuickTradeWnd::QueryOneStock() ZKPGet_QueryOrderMatch2 fail\n",
    "ZKPGet_QueryOrderMatch2: ID1:%s ID2:%s OrderNo:%s \n", "CQuickTradeWnd::QueryOneFutopt() UpdateOneFutopt fail\n"};
const LookupTexts kFutOptMatch = {"CQuickTradeWnd::QueryOneFutopt() ZKPGet_TFXQueryOrderMatch2 fail\n",
    "ZKPGet_TFXQueryOrderMatch2: ID1:%s ID2:%s OrderNo:%s \n", "CQuickTradeWnd::QueryOneFutopt() UpdateOneFutopt fail\n"};

// Looks up the orders of one notice one at a time. A failure is logged and the loop goes on, so
// FALSE can mean that some of the orders were updated all the same.
template <class Record, class Result, class Get>
BOOL LookUpOrders(const BYTE* pRecord, const LookupTexts& texts, Get get,
    const CQTOrderLookup::CUpdate<Record>& update)
{
    if (pRecord == NULL)
        return FALSE;
    BOOL bAllFound = TRUE;
    // The count is read from the record, so it is capped before it serves as an index. A count of
    // zero or less asks for nothing and gives TRUE.
    const int nCount = std::min(ZKPGetInt(pRecord, ZK_NOTIFY_ORDER_COUNT_OFFSET), ZK_NOTIFY_ORDER_MAX);
    for (int i = 0; i < nCount; ++i) {
        // The same request struct serves stocks and futures and options, so the TFX lambda's
        // parameter type must accept it.
        ZKP_QUERYOID_INFO info;
        // Markets and ids lie in two parallel arrays: for i = 2 the market is 8 bytes into the
        // first and the id two id sizes into the second.
        info.nCode = ZKPGetInt(pRecord, ZK_NOTIFY_ORDER_MARKETS_OFFSET + 4 * i);
        const CString strOID = ZKPGetText(pRecord, ZK_NOTIFY_ORDER_IDS_OFFSET + ZK_NOTIFY_ORDER_ID_SIZE * i, ZK_NOTIFY_ORDER_ID_SIZE);
        ZKPPutText(info.szOID, sizeof(info.szOID), strOID);
        CTSPtr<Result> result;
        // Both the return value and the pointer are tested, because the result is used in the next
        // branch.
        if (get(info, &result) == 0 || !result) {
            s_log(MULOG_LEVEL_ERROR).Write(texts.pszFail);
            s_log(MULOG_LEVEL_ERROR).Write(texts.pszDetail, strOID.GetString());
            bAllFound = FALSE;
        } else if (!update(result->GetOrderRecord())) {
            s_log(MULOG_LEVEL_ERROR).Write(texts.pszUpdateFail);
            bAllFound = FALSE;
        }
    }
    return bAllFound;
}

// Looks up the single order a match notice names. The caller supplies an empty info, whose type
// selects the request; it is filled here from the record.
template <class Info, class Record, class Result, class Get>
BOOL LookUpMatch(const BYTE* pRecord, Info& info, const LookupTexts& texts, Get get,
    const CQTOrderLookup::CUpdate<Record>& update)
{
    if (pRecord == NULL)
        return FALSE;
    info.nCode = ZKPGetInt(pRecord, ZK_NOTIFY_MATCH_MARKET_OFFSET);
    const CString strID1 = ZKPGetText(pRecord, ZK_NOTIFY_MATCH_ID1_OFFSET, ZK_NOTIFY_MATCH_ID_SIZE);
    const CString strID2 = ZKPGetText(pRecord, ZK_NOTIFY_MATCH_ID2_OFFSET, ZK_NOTIFY_MATCH_ID_SIZE);
    const CString strOrderNo = ZKPGetText(pRecord, ZK_NOTIFY_MATCH_ORDERNO_OFFSET, ZK_NOTIFY_MATCH_ORDERNO_SIZE);
    ZKPPutText(info.szID1, sizeof(info.szID1), strID1);
    // Decided at compile time, so the stock request type need not have a second id. The id is
    // still read for both kinds because the failure log prints it.
    if constexpr (std::is_same_v<Info, ZKP_TFX_QUERYORDERNO_INFO>)
        ZKPPutText(info.szID2, sizeof(info.szID2), strID2);
    ZKPPutText(info.szOrderNo, sizeof(info.szOrderNo), strOrderNo);
    CTSPtr<Result> result;
    if (get(info, &result) == 0 || !result) {
        s_log(MULOG_LEVEL_ERROR).Write(texts.pszFail);
        s_log(MULOG_LEVEL_ERROR).Write(texts.pszDetail, strID1.GetString(), strID2.GetString(), strOrderNo.GetString());
        return FALSE;
    }
    // The lookup succeeds only if the caller's update accepts the record too.
    if (update(result->GetOrderRecord()))
        return TRUE;
    s_log(MULOG_LEVEL_ERROR).Write(texts.pszUpdateFail);
    return FALSE;
}

// Appends to the list and leaves what it already holds. FALSE means the result could not be read
// as the wanted type, and then nothing was added.
template <class Typed, class Read, class Import>
BOOL ReadOrders(ITSResult* pResult, const CString& strSymbol, const AccInfo& account, Read read, Import import,
    std::vector<std::unique_ptr<COrder>>& orders)
{
    const ZKP_FILTER_INFO filter = CQTOrderLookup::SymbolFilter(strSymbol);
    CTSPtr<Typed> typed;
    if (read(pResult, &typed, &filter) == 0 || !typed)
        return FALSE;
    for (int i = 0; i < typed->GetCount(); ++i) {
        auto pOrder = std::make_unique<COrder>();
        // A record that fails to import is skipped without changing the answer, so TRUE can come
        // with fewer orders than records, or with none.
        if (!import(*pOrder, typed->GetRecord(i)))
            continue;
        // Stamped after the import, because the stamp looks at the order's market, product kind
        // and deal.
        CQTOrderLookup::StampAccount(pOrder.get(), account);
        orders.push_back(std::move(pOrder));
    }
    return TRUE;
}

} // namespace

BOOL CQTOrderLookup::ReadStockOrders(ITSResult* pResult, const CString& strSymbol, const AccInfo& account,
    std::vector<std::unique_ptr<COrder>>& orders)
{
    return ReadOrders<ITSResultQueryOrder>(pResult, strSymbol, account,
        [](ITSResult* p, ITSResultQueryOrder** pp, const ZKP_FILTER_INFO* f) { return ZKPResult_QueryAll(p, pp, f); },
        [](COrder& order, const ZKP_QUERYORDER_RECORD* r) { return order.ImportQueryResData(r); }, orders);
}

BOOL CQTOrderLookup::ReadFutOptOrders(ITSResult* pResult, const CString& strSymbol, const AccInfo& account,
    std::vector<std::unique_ptr<COrder>>& orders)
{
    return ReadOrders<ITSResultTFXQueryOrder>(pResult, strSymbol, account,
        [](ITSResult* p, ITSResultTFXQueryOrder** pp, const ZKP_FILTER_INFO* f) { return ZKPResult_TFXQueryAll(p, pp, f); },
        [](COrder& order, const ZKP_TFX_QUERYORDER_RECORD* r) { return order.ImportQueryFutOptData(r); }, orders);
}

BOOL CQTOrderLookup::FillAccount(ITSObject* pObject, const AccInfo* pAccount, ZKP_ACCOUNT_INFO* pInfo)
{
    if (pAccount == NULL)
        return FALSE;
    // Cleared first, so that nothing left from an earlier use reaches the request. Without an
    // account the struct is not touched at all.
    std::memset(pInfo, 0, sizeof(*pInfo));
    return DealMgr()->BuildRequestAccInfo(pObject, pInfo, pAccount->szAccount, pAccount->strAccount2, kAccountKind);
}

int CQTOrderLookup::DateNumber(time_t tDay)
{
    struct tm local {};
    localtime_r(&tDay, &local);
    // The struct counts years from 1900 and months from 0: tm_year 124, tm_mon 2 and tm_mday 5
    // give 20240000 + 300 + 5 = 20240305. The day is the local one.
    return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

ZKP_FILTER_INFO CQTOrderLookup::SymbolFilter(const CString& strSymbol)
{
    ZKP_FILTER_INFO filter;
    // A symbol longer than the field allows is cut.
    std::strncpy(filter.szText1, strSymbol, sizeof(filter.szText1) - 1);
    return filter;
}

void CQTOrderLookup::StampAccount(COrder* pOrder, const AccInfo& account)
{
    pOrder->SetTSID(DealMgr()->GetActServiceTSID());
    pOrder->SetAccount(account.szAccount);
    pOrder->m_strAccountName = account.strName;
    pOrder->m_strAccountText3 = account.strAccount2;
    // Fills the product kind only where it is still 0 and the market is futures and options:
    // m_nDeal 2 gives 6, other values 5. A kind already set is kept, and an order of another
    // market keeps its 0.
    if (pOrder->GetProductKind() == 0 && pOrder->GetMarket() == MUT_MARKET_FUTOPT)
        pOrder->SetProductKind(pOrder->m_nDeal == 2 ? kOptionProduct : kFutureProduct);
}

BOOL CQTOrderLookup::StockOrders(const BYTE* pRecord, const CUpdate<ZKP_QUERYORDER_RECORD>& update) const
{
    // The lambda is used only during this call, so capturing this is enough to reach the session
    // object and the account.
    return LookUpOrders<ZKP_QUERYORDER_RECORD, ITSResultQueryOrderMatch>(pRecord, kStockOrders,
        [this](const ZKP_QUERYOID_INFO& info, ITSResultQueryOrderMatch** ppResult) {
            return ZKPGet_QueryOrderMatch(m_pObject, &m_account, &info, ppResult);
        },
        update);
}

BOOL CQTOrderLookup::FutOptOrders(const BYTE* pRecord, const CUpdate<ZKP_TFX_QUERYORDER_RECORD>& update) const
{
    // The notice is read with the same layout as for stocks; only the call and the record handed
    // to the update differ.
    return LookUpOrders<ZKP_TFX_QUERYORDER_RECORD, ITSResultTFXQueryOrderMatch>(pRecord, kFutOptOrders,
        [this](const ZKP_TFX_QUERYOID_INFO& info, ITSResultTFXQueryOrderMatch** ppResult) {
            return ZKPGet_TFXQueryOrderMatch(m_pObject, &m_account, &info, ppResult);
        },
        update);
}

BOOL CQTOrderLookup::StockMatch(const BYTE* pRecord, const CUpdate<ZKP_QUERYORDER_RECORD>& update) const
{
    // With this type LookUpMatch sends the first id and the order number, without the second id.
    ZKP_QUERYORDERNO_INFO info;
    return LookUpMatch<ZKP_QUERYORDERNO_INFO, ZKP_QUERYORDER_RECORD, ITSResultQueryOrderMatch>(pRecord, info,
        kStockMatch,
        [this](const ZKP_QUERYORDERNO_INFO& request, ITSResultQueryOrderMatch** ppResult) {
            return ZKPGet_QueryOrderMatch2(m_pObject, &m_account, &request, ppResult);
        },
        update);
}

BOOL CQTOrderLookup::FutOptMatch(const BYTE* pRecord, const CUpdate<ZKP_TFX_QUERYORDER_RECORD>& update) const
{
    // This is the type LookUpMatch tests for, so the second id is sent as well.
    ZKP_TFX_QUERYORDERNO_INFO info;
    return LookUpMatch<ZKP_TFX_QUERYORDERNO_INFO, ZKP_TFX_QUERYORDER_RECORD, ITSResultTFXQueryOrderMatch>(pRecord,
        info, kFutOptMatch,
        [this](const ZKP_TFX_QUERYORDERNO_INFO& request, ITSResultTFXQueryOrderMatch** ppResult) {
            return ZKPGet_TFXQueryOrderMatch2(m_pObject, &m_account, &request, ppResult);
        },
        update);
}
