// The trading proxy's order and fill records: what the order and match
// queries are asked with, what their answers hold per order and per fill,
// and the keys a trade notification names an order by. Texts are UTF-8,
// zero-padded; integers native 32-bit, doubles native.
#pragma once

#include "outside/ZKProxy2/TSUnknown.h"
#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <cstddef>

// A list query of the day's orders or fills: the trade date (yyyymmdd),
// the request's trade type, 1 for a query nobody asked for (0 for the
// query button), two texts (the second an order number) and a last word.
struct ZKP_QUERY_INFO {
    int nDate = 0;
    int nTradeType = 0;
    int nFlag = 1;
    char szText1[32] = {};
    char szText2[32] = {};
    int nReserved = 0;
};

// The futures and options list query: the same fields, trade type 5.
struct ZKP_TFX_QUERY_INFO {
    int nDate = 0;
    int nTradeType = 5;
    int nFlag = 1;
    char szText1[32] = {};
    char szText2[32] = {};
    int nReserved = 0;
};

// What to fetch of an order: the order itself, or its fills.
#define ZKP_FETCH_ORDER 1
#define ZKP_FETCH_MATCHES 2

// One securities order by its numbers: the market code, the first order
// text, the order number, what to fetch and two fill selectors.
struct ZKP_QUERYORDERNO_INFO {
    int nCode = 0;
    char szID1[20] = {};
    char szOrderNo[32] = {};
    int nMode = ZKP_FETCH_ORDER;
    int nSelector1 = 0;
    int nSelector2 = 0;
};

// One futures or options order by its numbers: as the securities one, with
// a further order text.
struct ZKP_TFX_QUERYORDERNO_INFO {
    int nCode = 0;
    char szID1[20] = {};
    char szID2[20] = {};
    char szOrderNo[32] = {};
    int nMode = ZKP_FETCH_ORDER;
    int nSelector1 = 0;
    int nSelector2 = 0;
};

// One order by the id a kind-4 notification names: the market code, the
// order id, what to fetch.
struct ZKP_QUERYOID_INFO {
    int nCode = 0;
    char szOID[32] = {};
    int nMode = ZKP_FETCH_ORDER;
};
typedef ZKP_QUERYOID_INFO ZKP_TFX_QUERYOID_INFO;

// Keeps only the records of a symbol: the first text, at most 19
// characters; the other texts are not looked at. An empty first text keeps
// every record.
struct ZKP_FILTER_INFO {
    char szText1[20] = {};
    char szText2[20] = {};
    char szText3[20] = {};
    char szText4[20] = {};
};

// One securities order as the order queries answer it. Times are the
// service's local date (yyyymmdd), time (hhmmss) and milliseconds.
#define ZKP_QO_DEAL_OFFSET 0
#define ZKP_QO_TRADETYPE_OFFSET 4
#define ZKP_QO_SYMBOL_OFFSET 8
#define ZKP_QO_SYMBOL_SIZE 20
// 1 buy, 2 sell.
#define ZKP_QO_SIDE_OFFSET 28
#define ZKP_QO_ORDERTYPE_OFFSET 32
#define ZKP_QO_PRICETYPE_OFFSET 36
#define ZKP_QO_PRICE_OFFSET 40 // double
#define ZKP_QO_QTY_OFFSET 48
#define ZKP_QO_QTYCURRENT_OFFSET 52
// 'R', 'I', 'F'.
#define ZKP_QO_TIMEINFORCE_OFFSET 56
#define ZKP_QO_CREATEDATE_OFFSET 60
#define ZKP_QO_CREATETIME_OFFSET 64
#define ZKP_QO_CREATEMS_OFFSET 68
#define ZKP_QO_UPDATEDATE_OFFSET 72
#define ZKP_QO_UPDATETIME_OFFSET 76
#define ZKP_QO_UPDATEMS_OFFSET 80
#define ZKP_QO_QTYCANCEL_OFFSET 84
#define ZKP_QO_QTYMATCHED_OFFSET 88
// Bit 0 the order may be cancelled, bit 1 changed, bit 2 its price raised.
#define ZKP_QO_FLAGS_OFFSET 92
#define ZKP_QO_AVGPRICE_OFFSET 96 // double
// 1 the service took the order, 0 it failed.
#define ZKP_QO_STATE_OFFSET 104
// The service's own state: 10 working, 30 cancelled, 40 filled.
#define ZKP_QO_SVCSTATE_OFFSET 108
#define ZKP_QO_ORDERNO_OFFSET 112
#define ZKP_QO_OID_OFFSET 144
#define ZKP_QO_ACCOUNT_OFFSET 176
#define ZKP_QO_SOURCE_OFFSET 208
#define ZKP_QO_ID_SIZE 32
#define ZKP_QO_NAME_OFFSET 240
#define ZKP_QO_NAME_SIZE 40
// The service's reply to a failed order: its code and message.
#define ZKP_QO_CODE_OFFSET 280
#define ZKP_QO_CODE_SIZE 32
#define ZKP_QO_CODEMSG_OFFSET 312
#define ZKP_QO_CODEMSG_SIZE 256
#define ZKP_QO_STATEMSG_OFFSET 568
#define ZKP_QO_STATEMSG_SIZE 64
// The order's key within an answer: the account, then the order id.
#define ZKP_QO_KEY_OFFSET 700
#define ZKP_QO_KEY_SIZE 64
#define ZKP_QO_SIZE 764

struct ZKP_QUERYORDER_RECORD {
    BYTE data[ZKP_QO_SIZE];
};

// One securities fill. The group key of the fills of one order is its
// order number, trade type, side, order type and symbol; the fill's own key
// puts its fill id first.
#define ZKP_QM_DEAL_OFFSET 0
#define ZKP_QM_TRADETYPE_OFFSET 4
#define ZKP_QM_SYMBOL_OFFSET 8
#define ZKP_QM_SYMBOL_SIZE 20
#define ZKP_QM_NAME_OFFSET 28
#define ZKP_QM_NAME_SIZE 40
#define ZKP_QM_DATE_OFFSET 68
#define ZKP_QM_TIME_OFFSET 72
#define ZKP_QM_SOURCE_OFFSET 76
#define ZKP_QM_ORDERTYPE_OFFSET 80
// 1 buy, 2 sell.
#define ZKP_QM_SIDE_OFFSET 84
#define ZKP_QM_PRICE_OFFSET 88 // double
#define ZKP_QM_QTY_OFFSET 96
#define ZKP_QM_AMOUNT_OFFSET 104 // double
#define ZKP_QM_FEE_OFFSET 112 // double
#define ZKP_QM_TAX_OFFSET 120 // double
#define ZKP_QM_ACCOUNT_OFFSET 136
#define ZKP_QM_ID_SIZE 32
#define ZKP_QM_ORDERNO_OFFSET 212
#define ZKP_QM_OID_OFFSET 244
#define ZKP_QM_OMID_OFFSET 276
// The fill's time: seconds since 1970 (64-bit) and milliseconds.
#define ZKP_QM_TIMEMS_OFFSET 312
#define ZKP_QM_MS_OFFSET 320
#define ZKP_QM_SIZE 328

struct ZKP_QUERYMATCH_RECORD {
    BYTE data[ZKP_QM_SIZE];
};

// One futures or options order. Trade types 7 and 10 are two-leg orders,
// whose first leg's side is at ZKP_TFO_SIDE1_OFFSET; 5 and 6 keep theirs at
// ZKP_TFO_SIDE_OFFSET.
#define ZKP_TFO_PRODUCT_OFFSET 0
#define ZKP_TFO_TRADETYPE_OFFSET 4
#define ZKP_TFO_SYMBOL_OFFSET 8
#define ZKP_TFO_SYMBOL_SIZE 32
#define ZKP_TFO_NAME_OFFSET 40
#define ZKP_TFO_NAME_SIZE 40
#define ZKP_TFO_SIDE_OFFSET 80
// 0 opens, 1 closes, 2 either.
#define ZKP_TFO_OFFSETKIND_OFFSET 84
#define ZKP_TFO_PRICE_OFFSET 88 // double
#define ZKP_TFO_QTY_OFFSET 96
#define ZKP_TFO_PRICETYPE_OFFSET 100
#define ZKP_TFO_SYMBOL2_OFFSET 104
#define ZKP_TFO_NAME2_OFFSET 136
#define ZKP_TFO_TIMEINFORCE_OFFSET 176
#define ZKP_TFO_SIDE1_OFFSET 180
#define ZKP_TFO_KEY_OFFSET 184
#define ZKP_TFO_KEY_SIZE 64
#define ZKP_TFO_QTYMATCHED_OFFSET 248
#define ZKP_TFO_QTYCANCEL_OFFSET 252
#define ZKP_TFO_FLAGS_OFFSET 256
#define ZKP_TFO_QTYCURRENT_OFFSET 260
#define ZKP_TFO_SVCSTATE_OFFSET 264
#define ZKP_TFO_STATE_OFFSET 268
#define ZKP_TFO_ORDERNO_OFFSET 272
#define ZKP_TFO_OID_OFFSET 304
#define ZKP_TFO_ACCOUNT_OFFSET 336
#define ZKP_TFO_ID_SIZE 32
#define ZKP_TFO_CREATEDATE_OFFSET 368
#define ZKP_TFO_CREATETIME_OFFSET 372
#define ZKP_TFO_CREATEMS_OFFSET 376
#define ZKP_TFO_UPDATEDATE_OFFSET 380
#define ZKP_TFO_UPDATETIME_OFFSET 384
#define ZKP_TFO_UPDATEMS_OFFSET 388
#define ZKP_TFO_SIDE2_OFFSET 392
#define ZKP_TFO_CODE_OFFSET 396
#define ZKP_TFO_CODE_SIZE 32
#define ZKP_TFO_CODEMSG_OFFSET 428
#define ZKP_TFO_CODEMSG_SIZE 256
#define ZKP_TFO_CURRENCY_OFFSET 684
#define ZKP_TFO_CURRENCY_SIZE 8
#define ZKP_TFO_SOURCE_OFFSET 692
#define ZKP_TFO_SOURCE_SIZE 32
#define ZKP_TFO_SIZE 724

struct ZKP_TFX_QUERYORDER_RECORD {
    BYTE data[ZKP_TFO_SIZE];
};

// One futures or options fill; a two-leg fill carries both legs. The
// group key of an order's fills is its order number with the fill's date
// and time.
#define ZKP_TFM_PRODUCT_OFFSET 0
#define ZKP_TFM_TRADETYPE_OFFSET 4
#define ZKP_TFM_SYMBOL_OFFSET 8
#define ZKP_TFM_SYMBOL_SIZE 32
#define ZKP_TFM_NAME_OFFSET 40
#define ZKP_TFM_NAME_SIZE 40
#define ZKP_TFM_SIDE_OFFSET 80
#define ZKP_TFM_OFFSETKIND_OFFSET 84
#define ZKP_TFM_PRICE_OFFSET 88 // double
#define ZKP_TFM_QTY_OFFSET 96
#define ZKP_TFM_DATE_OFFSET 100
#define ZKP_TFM_TIME_OFFSET 104
#define ZKP_TFM_SYMBOL2_OFFSET 108
#define ZKP_TFM_NAME2_OFFSET 140
#define ZKP_TFM_SIDE2_OFFSET 180
#define ZKP_TFM_PRICE2_OFFSET 184 // double
#define ZKP_TFM_QTY2_OFFSET 192
#define ZKP_TFM_MS_OFFSET 196
#define ZKP_TFM_ACCOUNT_OFFSET 200
#define ZKP_TFM_CURRENCY_OFFSET 232
#define ZKP_TFM_CURRENCY_SIZE 8
#define ZKP_TFM_FEE_OFFSET 240 // double
#define ZKP_TFM_TAX_OFFSET 248 // double
#define ZKP_TFM_ORDERNO_OFFSET 256
#define ZKP_TFM_OID_OFFSET 288
#define ZKP_TFM_OMID_OFFSET 320
#define ZKP_TFM_SOURCE_OFFSET 352
#define ZKP_TFM_ID_SIZE 32
#define ZKP_TFM_SIZE 392

struct ZKP_TFX_QUERYMATCH_RECORD {
    BYTE data[ZKP_TFM_SIZE];
};

// One entry of a securities order's history, as the detail queries answer
// it: the order's own fields, then what the entry did. The entry kind is the
// service's action code (0 entry, 3 change, 4 cancellation, 5 fill); the
// quantities are the entry's own (ordered, cancelled or filled by it) and
// the open quantity after it. The flag word is 1 for an entry that takes
// quantity back (a change or a cancellation).
#define ZKP_QD_DEAL_OFFSET 0
#define ZKP_QD_TRADETYPE_OFFSET 4
#define ZKP_QD_SYMBOL_OFFSET 8
#define ZKP_QD_SYMBOL_SIZE 20
// 1 buy, 2 sell.
#define ZKP_QD_SIDE_OFFSET 28
#define ZKP_QD_ORDERTYPE_OFFSET 32
#define ZKP_QD_PRICETYPE_OFFSET 36
#define ZKP_QD_PRICE_OFFSET 40 // double: the order's price, a fill's own price
#define ZKP_QD_KIND_OFFSET 48
#define ZKP_QD_QTYOPEN_OFFSET 52
#define ZKP_QD_QTYORDER_OFFSET 56
#define ZKP_QD_QTYCANCEL_OFFSET 60
#define ZKP_QD_QTYMATCHED_OFFSET 64
#define ZKP_QD_DATE_OFFSET 68
#define ZKP_QD_TIME_OFFSET 72
#define ZKP_QD_MS_OFFSET 76
#define ZKP_QD_FLAG_OFFSET 80
// 1 the entry succeeded.
#define ZKP_QD_RESULT_OFFSET 84
// 'R', 'I', 'F'.
#define ZKP_QD_TIMEINFORCE_OFFSET 88
#define ZKP_QD_ORDERNO_OFFSET 92
#define ZKP_QD_OID_OFFSET 124
#define ZKP_QD_ACCOUNT_OFFSET 156
#define ZKP_QD_ID_SIZE 32
#define ZKP_QD_NAME_OFFSET 188
#define ZKP_QD_NAME_SIZE 40
#define ZKP_QD_SIZE 232

struct ZKP_QUERYORDERDETAIL_RECORD {
    BYTE data[ZKP_QD_SIZE];
};

// One entry of a futures or options order's history. The offsets the order
// detail dialog writes itself when it makes a record of an order are fixed;
// the entry kind is at ZKP_TFD_KIND_OFFSET as in the stock record.
#define ZKP_TFD_DATE_OFFSET 0
#define ZKP_TFD_TRADETYPE_OFFSET 4
#define ZKP_TFD_SYMBOL_OFFSET 8
#define ZKP_TFD_SYMBOL_SIZE 20
#define ZKP_TFD_NAME_OFFSET 28
#define ZKP_TFD_NAME_SIZE 49
// 1 buy, 2 sell.
#define ZKP_TFD_SIDE_OFFSET 80
#define ZKP_TFD_PRICE_OFFSET 88 // double
#define ZKP_TFD_QTYORDER_OFFSET 96
// 0 opens, 1 closes, 2 either.
#define ZKP_TFD_OFFSETKIND_OFFSET 100
#define ZKP_TFD_SYMBOL2_OFFSET 108
#define ZKP_TFD_NAME2_OFFSET 128
#define ZKP_TFD_SIDE2_OFFSET 180
#define ZKP_TFD_ORDERNO2_OFFSET 184
#define ZKP_TFD_ORDERNO_OFFSET 216
#define ZKP_TFD_ID_SIZE 32
#define ZKP_TFD_QTYMATCHED_OFFSET 248
#define ZKP_TFD_QTYCANCEL_OFFSET 252
#define ZKP_TFD_QTYOPEN_OFFSET 256
#define ZKP_TFD_UPDATEDATE_OFFSET 260
#define ZKP_TFD_UPDATETIME_OFFSET 264
#define ZKP_TFD_ERROR_OFFSET 268
#define ZKP_TFD_MESSAGE_OFFSET 272
#define ZKP_TFD_MESSAGE_SIZE 256
#define ZKP_TFD_CODE_OFFSET 528
#define ZKP_TFD_OID_OFFSET 560
// 1 working, 2 done.
#define ZKP_TFD_STATUS_OFFSET 592
#define ZKP_TFD_TIMEINFORCE_OFFSET 596 // byte: 'R', 'I', 'F'
#define ZKP_TFD_ACCOUNT_OFFSET 597
#define ZKP_TFD_PRODUCT_OFFSET 632
#define ZKP_TFD_MATCHPRICE_OFFSET 640 // double
#define ZKP_TFD_CREATEDATE_OFFSET 648
#define ZKP_TFD_CREATETIME_OFFSET 652
#define ZKP_TFD_CURRENCY_OFFSET 656
#define ZKP_TFD_CURRENCY_SIZE 16
#define ZKP_TFD_SOURCE_OFFSET 672
#define ZKP_TFD_SOURCE_SIZE 256
#define ZKP_TFD_KIND_OFFSET 960
#define ZKP_TFD_KINDDATE_OFFSET 964
#define ZKP_TFD_KINDTIME_OFFSET 968
#define ZKP_TFD_PRICETYPE_OFFSET 1080
#define ZKP_TFD_CONDITION_OFFSET 1084
#define ZKP_TFD_SIZE 1088

struct ZKP_TFX_QUERYORDERDETAIL_RECORD {
    BYTE data[ZKP_TFD_SIZE];
};

static_assert(sizeof(ZKP_QUERY_INFO) == 80);
static_assert(offsetof(ZKP_QUERY_INFO, szText2) == 44 && offsetof(ZKP_QUERY_INFO, nReserved) == 76);
static_assert(sizeof(ZKP_TFX_QUERY_INFO) == 80);
static_assert(sizeof(ZKP_QUERYORDERNO_INFO) == 68);
static_assert(offsetof(ZKP_QUERYORDERNO_INFO, szOrderNo) == 24 && offsetof(ZKP_QUERYORDERNO_INFO, nMode) == 56);
static_assert(sizeof(ZKP_TFX_QUERYORDERNO_INFO) == 88);
static_assert(offsetof(ZKP_TFX_QUERYORDERNO_INFO, szOrderNo) == 44 && offsetof(ZKP_TFX_QUERYORDERNO_INFO, nMode) == 76);
static_assert(sizeof(ZKP_QUERYOID_INFO) == 40);
static_assert(offsetof(ZKP_QUERYOID_INFO, nMode) == 36);
static_assert(sizeof(ZKP_QUERYORDER_RECORD) == ZKP_QO_SIZE);
static_assert(ZKP_QO_STATEMSG_OFFSET + ZKP_QO_STATEMSG_SIZE <= ZKP_QO_KEY_OFFSET);
static_assert(ZKP_QO_PRICE_OFFSET % 8 == 0 && ZKP_QO_AVGPRICE_OFFSET % 8 == 0);
static_assert(sizeof(ZKP_QUERYMATCH_RECORD) == 328);
static_assert(ZKP_QM_OMID_OFFSET + ZKP_QM_ID_SIZE <= ZKP_QM_TIMEMS_OFFSET && ZKP_QM_TIMEMS_OFFSET % 8 == 0);
static_assert(ZKP_QM_ACCOUNT_OFFSET + ZKP_QM_ID_SIZE <= ZKP_QM_ORDERNO_OFFSET);
static_assert(ZKP_TFO_KEY_OFFSET + ZKP_TFO_KEY_SIZE == ZKP_TFO_QTYMATCHED_OFFSET);
static_assert(ZKP_TFO_SOURCE_OFFSET + ZKP_TFO_SOURCE_SIZE == ZKP_TFO_SIZE);
static_assert(sizeof(ZKP_TFX_QUERYMATCH_RECORD) == 392);
static_assert(sizeof(ZKP_QUERYORDERDETAIL_RECORD) == ZKP_QD_SIZE && ZKP_QD_PRICE_OFFSET % 8 == 0);
static_assert(ZKP_QD_NAME_OFFSET + ZKP_QD_NAME_SIZE <= ZKP_QD_SIZE);
static_assert(sizeof(ZKP_TFX_QUERYORDERDETAIL_RECORD) == 1088);
static_assert(ZKP_TFD_PRICE_OFFSET % 8 == 0 && ZKP_TFD_MATCHPRICE_OFFSET % 8 == 0);
static_assert(ZKP_TFD_ACCOUNT_OFFSET + ZKP_TFD_ID_SIZE <= ZKP_TFD_PRODUCT_OFFSET);
static_assert(ZKP_TFD_SOURCE_OFFSET + ZKP_TFD_SOURCE_SIZE <= ZKP_TFD_KIND_OFFSET);
static_assert(ZKP_TFM_SOURCE_OFFSET + ZKP_TFM_ID_SIZE <= ZKP_TFM_SIZE);

// The records of an order query's answer, which also takes orders fetched
// later: MergeRecord replaces the record of the same key, or adds one at
// the end, and says which. -1 for a record without a key.
template <class Record>
class ITSResultOrderTyped : public ITSUnknown {
public:
    virtual int GetCount() = 0;
    virtual const Record* GetRecord(int nIndex) = 0;
    virtual int MergeRecord(const Record* pRecord, BOOL* pbNew) = 0;

protected:
    ~ITSResultOrderTyped() = default;
};

// One order fetched for a trade notification: the answer's time text, the
// order (ZKP_FETCH_ORDER), or its fills (ZKP_FETCH_MATCHES).
template <class Order, class Match>
class ITSResultOrderMatch : public ITSUnknown {
public:
    virtual CString GetTime() = 0;
    // NULL when the order was not fetched.
    virtual const Order* GetOrderRecord() = 0;
    virtual int GetMatchCount() = 0;
    virtual const Match* GetMatchRecord(int nIndex) = 0;

protected:
    ~ITSResultOrderMatch() = default;
};

typedef ITSResultOrderMatch<ZKP_QUERYORDER_RECORD, ZKP_QUERYMATCH_RECORD> ITSResultQueryOrderMatch;
typedef ITSResultOrderMatch<ZKP_TFX_QUERYORDER_RECORD, ZKP_TFX_QUERYMATCH_RECORD> ITSResultTFXQueryOrderMatch;
