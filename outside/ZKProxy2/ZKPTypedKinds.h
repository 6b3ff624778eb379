// The trading proxy's typed query kinds. One table row per kind names its
// information record, the connector's market and sub-command and its result
// record; from it come the kind's ZKPRequest_ and ZKPResult_ functions. A
// kind whose market is 0 has no page at the service yet: its request is
// answered with ZKP_ERROR_REFUSED.
#pragma once

#include "outside/ZKProxy2/TSObject.h"
#include "outside/ZKProxy2/ZKPAccountQueryRecords.h"
#include "outside/ZKProxy2/ZKPOrderRecords.h"
#include "outside/ZKProxy2/TSRequest.h"
#include "outside/ZKProxy2/TSResult.h"
#include "outside/ZKProxy2/TSUnknown.h"
#include "platform/core/Types.h"

// A holdings query: the trade date as yyyymmdd; 0 for a user's query, 1
// otherwise.
struct ZKP_QUERY_INFO2 {
    int nDate;
    int nFlag;
};

// One securities holding: the product type (1 listed, 5 emerging), the
// symbol, and 24 share counts in four blocks (cash, margin, short, odd lot)
// of previous, current, bought ordered, bought filled, sold ordered, sold
// filled; then the symbol's name.
#define ZKP_HOLDING_TYPE_OFFSET 0
#define ZKP_HOLDING_SYMBOL_OFFSET 4
#define ZKP_HOLDING_SYMBOL_SIZE 20
#define ZKP_HOLDING_QTY_OFFSET 24
#define ZKP_HOLDING_QTY_COUNT 24
#define ZKP_HOLDING_NAME_OFFSET 120
#define ZKP_HOLDING_NAME_SIZE 40
#define ZKP_HOLDING_SIZE 160

struct ZKP_HOLDING {
    BYTE data[ZKP_HOLDING_SIZE];
};

// A futures and options open-interest query: the trade date as yyyymmdd,
// the trade type asked for, and 1 unless a user asked.
struct ZKP_TFX_QUERYOI_INFO {
    int nDate = 0;
    int nTradeType = 5;
    int nFlag = 1;
};

// One open position of a contract and side: the product type (0 and 3
// futures, 1 and 2 options), the contract and its name, the side (1 buy,
// 2 sell), the second leg's contract, name and side, the quantities, the
// average, reference and current prices (the second leg's beside them),
// the margins, the currency code and the open date as yyyymmdd.
#define ZKP_FUTOI_TYPE_OFFSET 0
#define ZKP_FUTOI_SYMBOL_OFFSET 4
#define ZKP_FUTOI_SYMBOL_SIZE 32
#define ZKP_FUTOI_NAME_OFFSET 36
#define ZKP_FUTOI_NAME_SIZE 40
#define ZKP_FUTOI_SIDE_OFFSET 76
#define ZKP_FUTOI_SYMBOL2_OFFSET 80
#define ZKP_FUTOI_NAME2_OFFSET 112
#define ZKP_FUTOI_SIDE2_OFFSET 152
#define ZKP_FUTOI_QTY_OFFSET 156
#define ZKP_FUTOI_QTY2_OFFSET 160
#define ZKP_FUTOI_DATE_OFFSET 164
#define ZKP_FUTOI_CURRENCY_OFFSET 168
#define ZKP_FUTOI_CURRENCY_SIZE 8
// Doubles, in this order.
#define ZKP_FUTOI_AVG_PRICE 0
#define ZKP_FUTOI_AVG_PRICE2 1
#define ZKP_FUTOI_REF_PRICE 2
#define ZKP_FUTOI_REF_PRICE2 3
#define ZKP_FUTOI_CUR_PRICE 4
#define ZKP_FUTOI_DEPOSIT 5
#define ZKP_FUTOI_DEPOSIT2 6
#define ZKP_FUTOI_GAIN 7
#define ZKP_FUTOI_DOUBLES 8
#define ZKP_FUTOI_DOUBLE_OFFSET 176
#define ZKP_FUTOI_SIZE (ZKP_FUTOI_DOUBLE_OFFSET + 8 * ZKP_FUTOI_DOUBLES)

struct ZKP_FUTOI {
    BYTE data[ZKP_FUTOI_SIZE];
};

// A securities account's holding, as the login server is told of it: the
// product type, the symbol and its name.
#define ZKP_MYHOLDING_TYPE_OFFSET 0
#define ZKP_MYHOLDING_SYMBOL_OFFSET 4
#define ZKP_MYHOLDING_SYMBOL_SIZE 20
#define ZKP_MYHOLDING_NAME_OFFSET 24
#define ZKP_MYHOLDING_NAME_SIZE 40
#define ZKP_MYHOLDING_SIZE 64

struct ZKP_MYHOLDING {
    BYTE data[ZKP_MYHOLDING_SIZE];
};

// A futures and options account's held contract, as the login server is
// told of it: the product type, the contract and the second leg's, then
// their names.
#define ZKP_FUTMYOI_TYPE_OFFSET 0
#define ZKP_FUTMYOI_SYMBOL_OFFSET 4
#define ZKP_FUTMYOI_SYMBOL_SIZE 69
#define ZKP_FUTMYOI_SYMBOL2_OFFSET 73
#define ZKP_FUTMYOI_NAME_OFFSET 142
#define ZKP_FUTMYOI_NAME2_OFFSET 182
#define ZKP_FUTMYOI_NAME_SIZE 40
#define ZKP_FUTMYOI_SIZE 224

struct ZKP_FUTMYOI {
    BYTE data[ZKP_FUTMYOI_SIZE];
};

// A closed-positions query: the kind (8), and the first and last trade
// dates as yyyymmdd.
struct ZKP_TFX_QUERYCLOSEDOI_INFO {
    int nKind = 8;
    int nFrom = 0;
    int nTo = 0;
};

// One closed position: the trade-type code (5 futures, 6 options, 10 and 7
// their two-leg kinds), the closing deal's date (yyyymmdd) and time
// (hhmmss), the contract, the quantity closed, the closing price, the
// currency, the realised gain, the contract's name, the closing order's
// number, the second leg's contract and the closing side (1 buy, 2 sell).
#define ZKP_CLOSEDOI_TRADETYPE_OFFSET 0
#define ZKP_CLOSEDOI_DATE_OFFSET 4
#define ZKP_CLOSEDOI_TIME_OFFSET 8
#define ZKP_CLOSEDOI_SYMBOL_OFFSET 12
#define ZKP_CLOSEDOI_SYMBOL_SIZE 24
#define ZKP_CLOSEDOI_QTY_OFFSET 36
#define ZKP_CLOSEDOI_PRICE_OFFSET 40
#define ZKP_CLOSEDOI_CURRENCY_OFFSET 48
#define ZKP_CLOSEDOI_CURRENCY_SIZE 32
#define ZKP_CLOSEDOI_GAIN_OFFSET 80
#define ZKP_CLOSEDOI_NAME_OFFSET 96
#define ZKP_CLOSEDOI_NAME_SIZE 49
#define ZKP_CLOSEDOI_ORDERNO_OFFSET 145
#define ZKP_CLOSEDOI_ORDERNO_SIZE 151
#define ZKP_CLOSEDOI_SYMBOL2_OFFSET 296
#define ZKP_CLOSEDOI_SYMBOL2_SIZE 120
#define ZKP_CLOSEDOI_SIDE_OFFSET 416
#define ZKP_CLOSEDOI_SIZE 420

struct ZKP_TFX_QUERYCLOSEDOI_REC {
    BYTE data[ZKP_CLOSEDOI_SIZE];
};

// A quota query: the symbol code (the symbol before its '.'; empty for
// every symbol), and 0.
struct ZKP_QUOTA_INFO {
    char szSymbol[20];
    int nFlag;
};

// One symbol's margin and short-sale quota: the symbol and its name, the
// margin quota and rate, the short quota and rate (number texts; a quota
// of "999999" has no limit), the dates they hold from (yyyymmdd) and
// whether each is stopped (1).
#define ZKP_QUOTA_SYMBOL_OFFSET 0
#define ZKP_QUOTA_SYMBOL_SIZE 20
#define ZKP_QUOTA_NAME_OFFSET 20
#define ZKP_QUOTA_NAME_SIZE 49
#define ZKP_QUOTA_VALUE_SIZE 256
#define ZKP_QUOTA_MARGIN_OFFSET 69
#define ZKP_QUOTA_MARGINRATE_OFFSET 325
#define ZKP_QUOTA_SHORT_OFFSET 581
#define ZKP_QUOTA_SHORTRATE_OFFSET 837
#define ZKP_QUOTA_MARGINDATE_OFFSET 1096
#define ZKP_QUOTA_SHORTDATE_OFFSET 1100
#define ZKP_QUOTA_MARGINFLAG_OFFSET 1104
#define ZKP_QUOTA_SHORTFLAG_OFFSET 1105
#define ZKP_QUOTA_SIZE 1108

struct ZKP_QUOTA_REC {
    BYTE data[ZKP_QUOTA_SIZE];
};

// The records of a typed result; a record that could not be read is NULL.
template <class Record>
class ITSResultTyped : public ITSUnknown {
public:
    virtual int GetCount() = 0;
    virtual const Record* GetRecord(int nIndex) = 0;

protected:
    ~ITSResultTyped() = default;
};

// The typed result of a record: order records merge, the others only list.
template <class Record>
struct ZKPTypedResultOf {
    typedef ITSResultTyped<Record> Type;
};
template <>
struct ZKPTypedResultOf<ZKP_QUERYORDER_RECORD> {
    typedef ITSResultOrderTyped<ZKP_QUERYORDER_RECORD> Type;
};
template <>
struct ZKPTypedResultOf<ZKP_TFX_QUERYORDER_RECORD> {
    typedef ITSResultOrderTyped<ZKP_TFX_QUERYORDER_RECORD> Type;
};

typedef ITSResultTyped<ZKP_HOLDING> ITSResultHolding;
typedef ITSResultTyped<ZKP_FUTOI> ITSResultTFXQueryOI;
typedef ITSResultTyped<ZKP_MYHOLDING> ITSResultMyHolding;
typedef ITSResultTyped<ZKP_FUTMYOI> ITSResultTFXQueryMyOI;
typedef ITSResultTyped<ZKP_TFX_QUERYCLOSEDOI_REC> ITSResultTFXQueryClosedOI;
typedef ITSResultTyped<ZKP_QUOTA_REC> ITSResultQuota;
typedef ITSResultOrderTyped<ZKP_QUERYORDER_RECORD> ITSResultQueryOrder;
typedef ITSResultTyped<ZKP_QUERYMATCH_RECORD> ITSResultQueryMatch;
typedef ITSResultOrderTyped<ZKP_TFX_QUERYORDER_RECORD> ITSResultTFXQueryOrder;
typedef ITSResultTyped<ZKP_TFX_QUERYMATCH_RECORD> ITSResultTFXQueryMatch;
typedef ITSResultTyped<ZKP_QUERYHISORDER2_REC> ITSResultHisOrder2;
typedef ITSResultTyped<ZKP_RTTRANS_RECORD> ITSResultRtTrans;
typedef ITSResultTyped<ZKP_QUERYTRANS_RECORD> ITSResultQueryTrans;
typedef ITSResultTyped<ZKP_UNGAINS_REC> ITSResultUnGains;
typedef ITSResultTyped<ZKP_TFX_QUERYHISMATCH_REC> ITSResultTFXQueryHisMatch;
typedef ITSResultTyped<ZKP_TFX_PRIVILEGE_REC> ITSResultTFXQueryPrivilege;
typedef ITSResultTyped<ZKP_TFX_REPORT3_REC> ITSResultTFXQueryReport3;
typedef ITSResultTyped<ZKP_PURCHASEQUERY_REC> ITSResultPurchaseQuery;
typedef ITSResultTyped<ZKP_PURCHASE_REPLY_REC> ITSResultPurchase;
typedef ITSResultTyped<ZKP_QUERYORDERDETAIL_RECORD> ITSResultQueryOrderDetail;
typedef ITSResultTyped<ZKP_TFX_QUERYORDERDETAIL_RECORD> ITSResultTFXQueryOrderDetail;
typedef ITSResultTyped<ZKP_TFX_WITHDRAWBANK_REC> ITSResultTFXWithdrawBankAccount;
typedef ITSResultTyped<ZKP_TFX_QUERYHISWITHDRAW_REC> ITSResultTFXQueryWithdraw;
typedef ITSResultTyped<ZKP_TFX_QUERYHISWITHDRAW_REC> ITSResultTFXQueryHisWithdraw;
typedef ITSResultTyped<ZKP_TFX_WITHDRAW_REC> ITSResultTFXWithdraw;
typedef ITSResultTyped<ZKP_TFX_WITHDRAW_REC> ITSResultTFXWithdrawCancel;
typedef ITSResultTyped<ZKP_TFX_HISPRIVILEGE_REC> ITSResultTFXHisPrivilege;
typedef ITSResultTyped<ZKP_CAVEATOR_REC> ITSResultCaveator;

// Request kinds of the table, as ITSRequest::GetKind and a result's kind
// give them.
#define ZKP_REQ_QUERYHOLDING 20
#define ZKP_REQ_HKQUERYHOLDING 21
#define ZKP_REQ_TFXQUERYOI 22
#define ZKP_REQ_TFXQUERYOI2 23
#define ZKP_REQ_QUERYMYHOLDING 24
#define ZKP_REQ_TFXQUERYMYOI 25
#define ZKP_REQ_TFXQUERYCLOSEDOI 26
#define ZKP_REQ_QUOTA 27
#define ZKP_REQ_QUERYALL 28
#define ZKP_REQ_QUERYMATCH 29
#define ZKP_REQ_TFXQUERYALL 30
#define ZKP_REQ_TFXQUERYMATCH 31
#define ZKP_REQ_HKQUERYMERGEORDER 32
#define ZKP_REQ_HKQUERYMATCH 33
#define ZKP_REQ_QUERYHISORDER2 34
#define ZKP_REQ_QUERYTRANS 35
#define ZKP_REQ_RTTRANS 36
#define ZKP_REQ_UNGAINS 37
#define ZKP_REQ_TFXQUERYHISMATCH 38
#define ZKP_REQ_TFXQUERYPRIVILEGE 39
#define ZKP_REQ_TFXQUERYREPORT3 40
#define ZKP_REQ_PURCHASEQUERY 41
#define ZKP_REQ_PURCHASEORDER 42
#define ZKP_REQ_PURCHASECANCEL 43
#define ZKP_REQ_QUERYORDER 44
#define ZKP_REQ_QUERYORDERDETAIL 45
#define ZKP_REQ_QUERYORDERDETAILBYTDATE 46
#define ZKP_REQ_TFXQUERYORDER 47
#define ZKP_REQ_TFXQUERYORDERDETAIL 48
#define ZKP_REQ_TFXQUERYORDERDETAILBYTDATE 49
#define ZKP_REQ_QUERYCREDIT 50
#define ZKP_REQ_QUERYHKMYHOLDING 51
#define ZKP_REQ_QUERYTRADE 52
#define ZKP_REQ_TFXQUERYTRADE 53
#define ZKP_REQ_TFXWITHDRAWBANKACCOUNT 54
#define ZKP_REQ_TFXQUERYWITHDRAW 55
#define ZKP_REQ_TFXWITHDRAW 56
#define ZKP_REQ_TFXWITHDRAWCANCEL 57
#define ZKP_REQ_TFXQUERYHISWITHDRAW 58
#define ZKP_REQ_TFXHISPRIVILEGE 59
#define ZKP_REQ_CAVEATOR 60

// ROW(kind name, request kind, information, market, sub-command, result record).
// The one-order kinds ask the order lists for the order number of the
// information's second text; the futures history by date takes the date
// from the information's last word.
#define ZKP_TYPED_KINDS(ROW)                                                          \
    ROW(QueryHolding, ZKP_REQ_QUERYHOLDING, ZKP_QUERY_INFO2, 2, 6, ZKP_HOLDING)       \
    ROW(HKQueryHolding, ZKP_REQ_HKQUERYHOLDING, ZKP_QUERY_INFO2, 5, 7, ZKP_HOLDING)   \
    ROW(TFXQueryOI, ZKP_REQ_TFXQUERYOI, ZKP_TFX_QUERYOI_INFO, 4, 7, ZKP_FUTOI)        \
    ROW(TFXQueryOI2, ZKP_REQ_TFXQUERYOI2, ZKP_TFX_QUERYOI_INFO, 4, 43, ZKP_FUTOI)      \
    ROW(QueryMyHolding, ZKP_REQ_QUERYMYHOLDING, ZKP_QUERY_INFO2, 2, 18, ZKP_MYHOLDING) \
    ROW(TFXQueryMyOI, ZKP_REQ_TFXQUERYMYOI, ZKP_TFX_QUERYOI_INFO, 4, 26, ZKP_FUTMYOI)  \
    ROW(TFXQueryClosedOI, ZKP_REQ_TFXQUERYCLOSEDOI, ZKP_TFX_QUERYCLOSEDOI_INFO, 4, 20, ZKP_TFX_QUERYCLOSEDOI_REC) \
    ROW(Quota, ZKP_REQ_QUOTA, ZKP_QUOTA_INFO, 2, 20, ZKP_QUOTA_REC)                   \
    ROW(QueryAll, ZKP_REQ_QUERYALL, ZKP_QUERY_INFO, 2, 3, ZKP_QUERYORDER_RECORD)      \
    ROW(QueryMatch, ZKP_REQ_QUERYMATCH, ZKP_QUERY_INFO, 2, 4, ZKP_QUERYMATCH_RECORD)  \
    ROW(TFXQueryAll, ZKP_REQ_TFXQUERYALL, ZKP_TFX_QUERY_INFO, 4, 3, ZKP_TFX_QUERYORDER_RECORD) \
    ROW(TFXQueryMatch, ZKP_REQ_TFXQUERYMATCH, ZKP_TFX_QUERY_INFO, 4, 4, ZKP_TFX_QUERYMATCH_RECORD) \
    ROW(HKQueryMergeOrder, ZKP_REQ_HKQUERYMERGEORDER, ZKP_QUERY_INFO, 5, 24, ZKP_QUERYORDER_RECORD) \
    ROW(HKQueryMatch, ZKP_REQ_HKQUERYMATCH, ZKP_QUERY_INFO, 5, 5, ZKP_QUERYMATCH_RECORD) \
    ROW(QueryHisOrder2, ZKP_REQ_QUERYHISORDER2, ZKP_QUERYHISORDER_INFO, 2, 32, ZKP_QUERYHISORDER2_REC) \
    ROW(QueryTrans, ZKP_REQ_QUERYTRANS, ZKP_QUERYTRANS, 2, 5, ZKP_QUERYTRANS_RECORD) \
    ROW(RtTrans, ZKP_REQ_RTTRANS, ZKP_QUERYTRANS, 2, 39, ZKP_RTTRANS_RECORD)         \
    ROW(UnGains, ZKP_REQ_UNGAINS, ZKP_UNGAINS_INFO, 2, 24, ZKP_UNGAINS_REC)          \
    ROW(TFXQueryHisMatch, ZKP_REQ_TFXQUERYHISMATCH, ZKP_TFX_QUERYHISMATCH_INFO, 4, 6, ZKP_TFX_QUERYHISMATCH_REC) \
    ROW(TFXQueryPrivilege, ZKP_REQ_TFXQUERYPRIVILEGE, ZKP_TFX_QUERYPRIVILEGE_INFO, 4, 8, ZKP_TFX_PRIVILEGE_REC) \
    ROW(TFXQueryReport3, ZKP_REQ_TFXQUERYREPORT3, ZKP_TFX_QUERYREPORT3_INFO, 6, 3, ZKP_TFX_REPORT3_REC) \
    ROW(PurchaseQuery, ZKP_REQ_PURCHASEQUERY, ZKP_PURCHASEQUERY_PARAM, 3, 1, ZKP_PURCHASEQUERY_REC) \
    ROW(PurchaseOrder, ZKP_REQ_PURCHASEORDER, ZKP_PURCHASEORDER_PARAM, 3, 3, ZKP_PURCHASE_REPLY_REC) \
    ROW(PurchaseCancel, ZKP_REQ_PURCHASECANCEL, ZKP_PURCHASECANCEL_PARAM, 3, 2, ZKP_PURCHASE_REPLY_REC) \
    ROW(QueryOrder, ZKP_REQ_QUERYORDER, ZKP_QUERY_INFO, 2, 3, ZKP_QUERYORDER_RECORD)  \
    ROW(QueryOrderDetail, ZKP_REQ_QUERYORDERDETAIL, ZKP_QUERY_INFO, 2, 14, ZKP_QUERYORDERDETAIL_RECORD) \
    ROW(QueryOrderDetailByTDate, ZKP_REQ_QUERYORDERDETAILBYTDATE, ZKP_QUERY_INFO, 2, 14, ZKP_QUERYORDERDETAIL_RECORD) \
    ROW(TFXQueryOrder, ZKP_REQ_TFXQUERYORDER, ZKP_TFX_QUERY_INFO, 4, 3, ZKP_TFX_QUERYORDER_RECORD) \
    ROW(TFXQueryOrderDetail, ZKP_REQ_TFXQUERYORDERDETAIL, ZKP_TFX_QUERY_INFO, 4, 3, ZKP_TFX_QUERYORDERDETAIL_RECORD) \
    ROW(TFXQueryOrderDetailByTDate, ZKP_REQ_TFXQUERYORDERDETAILBYTDATE, ZKP_TFX_QUERY_INFO, 4, 3, \
        ZKP_TFX_QUERYORDERDETAIL_RECORD)                                              \
    ROW(QueryHKMyHolding, ZKP_REQ_QUERYHKMYHOLDING, ZKP_QUERY_INFO2, 0, 0, ZKP_MYHOLDING)             \
    ROW(TFXWithdrawBankAccount, ZKP_REQ_TFXWITHDRAWBANKACCOUNT, ZKP_TFX_QUERY_INFO2, 4, 29, ZKP_TFX_WITHDRAWBANK_REC) \
    ROW(TFXQueryWithdraw, ZKP_REQ_TFXQUERYWITHDRAW, ZKP_TFX_QUERYWITHDRAW_INFO, 4, 9, ZKP_TFX_QUERYHISWITHDRAW_REC) \
    ROW(TFXWithdraw, ZKP_REQ_TFXWITHDRAW, ZKP_TFX_WithdrawParam, 4, 13, ZKP_TFX_WITHDRAW_REC)          \
    ROW(TFXWithdrawCancel, ZKP_REQ_TFXWITHDRAWCANCEL, ZKP_TFX_WithdrawCancelParam, 4, 14, ZKP_TFX_WITHDRAW_REC) \
    ROW(TFXQueryHisWithdraw, ZKP_REQ_TFXQUERYHISWITHDRAW, ZKP_TFX_DATES_INFO, 4, 28, ZKP_TFX_QUERYHISWITHDRAW_REC) \
    ROW(TFXHisPrivilege, ZKP_REQ_TFXHISPRIVILEGE, ZKP_TFX_DATES_INFO, 4, 22, ZKP_TFX_HISPRIVILEGE_REC)  \
    ROW(Caveator, ZKP_REQ_CAVEATOR, ZKP_CAVEATOR_INFO, 2, 21, ZKP_CAVEATOR_REC)

// The account's credit figures (the answer's summary) and its credit
// positions (its records), asked with no information.
int ZKPRequest_QueryCredit(ITSObject* pObject, ITSRequest** ppRequest);
class ITSResultQueryCredit : public ITSResultTyped<ZKP_QUERYCREDIT_REC> {
public:
    // NULL when the answer carries no figures.
    virtual const ZKP_QUERYCREDIT_SUMMARY* GetSummary() = 0;

protected:
    ~ITSResultQueryCredit() = default;
};
template <>
struct ZKPTypedResultOf<ZKP_QUERYCREDIT_REC> {
    typedef ITSResultQueryCredit Type;
};
int ZKPResult_QueryCredit(ITSResult* pResult, ITSResultQueryCredit** ppTyped, const ZKP_FILTER_INFO* pFilter = NULL);
// Today's trades of a securities or a futures and options account, asked
// with the request's account information: the securities answer is its
// orders, fills and positions. The service has no futures page for them
// yet, so the proxy refuses that query itself.
int ZKPRequest_QueryTrade(ITSObject* pObject, ITSRequest** ppRequest);
int ZKPRequest_TFX_QueryTrade(ITSObject* pObject, ITSRequest** ppRequest);

// A filter keeps the records of its symbol, where a record has one.
#define ZKP_DECLARE_TYPED_KIND(Name, nKind, Info, nMarket, nSubCmd, Record)             \
    int ZKPRequest_##Name(ITSObject* pObject, ITSRequest** ppRequest, Info* pInfo); \
    int ZKPResult_##Name(ITSResult* pResult, ZKPTypedResultOf<Record>::Type** ppTyped, \
        const ZKP_FILTER_INFO* pFilter = NULL);
ZKP_TYPED_KINDS(ZKP_DECLARE_TYPED_KIND)
#undef ZKP_DECLARE_TYPED_KIND

// Synchronous fetches of the order a trade notification names, answered
// from the proxy's book of the account; an order the book does not hold is
// asked of the service once, for at most ZKP_FETCH_TIMEOUT_MS. 0 without
// an object, an account or a key, or when the order is not found.
#define ZKP_FETCH_TIMEOUT_MS 5000
int ZKPGet_QueryOrderMatch(ITSObject* pObject, const ZKP_ACCOUNT_INFO* pAccount, const ZKP_QUERYOID_INFO* pInfo,
    ITSResultQueryOrderMatch** ppResult);
int ZKPGet_QueryOrderMatch2(ITSObject* pObject, const ZKP_ACCOUNT_INFO* pAccount, const ZKP_QUERYORDERNO_INFO* pInfo,
    ITSResultQueryOrderMatch** ppResult);
int ZKPGet_TFXQueryOrderMatch(ITSObject* pObject, const ZKP_ACCOUNT_INFO* pAccount,
    const ZKP_TFX_QUERYOID_INFO* pInfo, ITSResultTFXQueryOrderMatch** ppResult);
int ZKPGet_TFXQueryOrderMatch2(ITSObject* pObject, const ZKP_ACCOUNT_INFO* pAccount,
    const ZKP_TFX_QUERYORDERNO_INFO* pInfo, ITSResultTFXQueryOrderMatch** ppResult);

// An answer equal to the one whose kind pair and raw text (GetRawText)
// are given, with a reference for the caller; 0 for a text that is no
// answer.
int ZKPCreateResult(int nKind, int nSubKind, LPCTSTR lpszText, ITSResult** ppResult);
