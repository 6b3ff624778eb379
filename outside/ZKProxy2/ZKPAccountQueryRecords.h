// The trading proxy's records of the account queries beside the order
// lists: past orders, deals, unrealised gains, the futures account's past
// fills, privileges and statements, and share subscriptions. Texts are
// UTF-8, zero-padded; integers native 32-bit, doubles native.
#pragma once

#include "platform/core/Types.h"

// Past orders between two trade dates (yyyymmdd) of a trade type (4 all).
struct ZKP_QUERYHISORDER_INFO {
    int nFrom = 0;
    int nTo = 0;
    int nTradeType = 4;
    int nFlag = 1;
};

// One past order: its id and account, the trade date, side, order type,
// the trade type's code at ZKP_QHO_TRADETYPE_OFFSET, the symbol, price,
// quantities, 1 for a failed order, the order number, the service's reply
// code and message, the price type (4 the market's price) and the time
// (hhmmss) the order was made.
#define ZKP_QHO_OID_OFFSET 0
#define ZKP_QHO_ACCOUNT_OFFSET 32
#define ZKP_QHO_ID_SIZE 32
#define ZKP_QHO_DATE_OFFSET 64
#define ZKP_QHO_SIDE_OFFSET 68
#define ZKP_QHO_ORDERTYPE_OFFSET 72
#define ZKP_QHO_TRADETYPE_OFFSET 76
#define ZKP_QHO_SYMBOL_OFFSET 80
#define ZKP_QHO_SYMBOL_SIZE 20
#define ZKP_QHO_PRICE_OFFSET 104 // double
#define ZKP_QHO_QTY_OFFSET 112
#define ZKP_QHO_QTYMATCHED_OFFSET 116
#define ZKP_QHO_QTYCANCEL_OFFSET 120
#define ZKP_QHO_STATE_OFFSET 124
#define ZKP_QHO_ORDERNO_OFFSET 128
#define ZKP_QHO_CODE_OFFSET 160
#define ZKP_QHO_CODE_SIZE 16
#define ZKP_QHO_MESSAGE_OFFSET 176
#define ZKP_QHO_MESSAGE_SIZE 72
#define ZKP_QHO_PRICETYPE_OFFSET 248
#define ZKP_QHO_TIME_OFFSET 252
#define ZKP_QHO_SIZE 256

struct ZKP_QUERYHISORDER2_REC {
    BYTE data[ZKP_QHO_SIZE];
};

// Deals between two dates (yyyymmdd), 0 and a symbol (empty for all).
struct ZKP_QUERYTRANS {
    int nFrom = 0;
    int nTo = 0;
    int nFlag = 0;
    char szSymbol[20] = {};
};

// One deal: the symbol and its name, its market's category, the trade
// type, the side (1 buy), the price and quantity, then its amounts.
#define ZKP_RTT_SYMBOL_OFFSET 12
#define ZKP_RTT_SYMBOL_SIZE 20
#define ZKP_RTT_NAME_OFFSET 32
#define ZKP_RTT_NAME_SIZE 40
// The market's category code ("T" listed, "O" over the counter, "E"
// emerging), where the page gives one.
#define ZKP_RTT_CATEGORY_OFFSET 72
#define ZKP_RTT_CATEGORY_SIZE 4
#define ZKP_RTT_DATE_OFFSET 76
#define ZKP_RTT_TIME_OFFSET 80
#define ZKP_RTT_TRADETYPE_OFFSET 84
#define ZKP_RTT_ORDERTYPE_OFFSET 88
#define ZKP_RTT_SIDE_OFFSET 92
#define ZKP_RTT_PRICE_OFFSET 96 // double
#define ZKP_RTT_QTY_OFFSET 104
// Doubles from ZKP_RTT_AMOUNTS_OFFSET: net, amount, fee, tax, interest,
// margin, loan, collateral, deposit, fees, other, proceeds.
#define ZKP_RTT_AMOUNTS_OFFSET 112
#define ZKP_RTT_AMOUNTS 12
#define ZKP_RTT_SIZE 208

struct ZKP_RTTRANS_RECORD {
    BYTE data[ZKP_RTT_SIZE];
};

// A deal of the deals query between two dates: the same fields.
struct ZKP_QUERYTRANS_RECORD {
    BYTE data[ZKP_RTT_SIZE];
};

// Unrealised gains of a symbol (empty for all), at most 19 characters.
struct ZKP_UNGAINS_INFO {
    char szSymbol[20] = {};
    int nFlag = 0;
};

// One position's unrealised gain: the symbol, its name, the trade
// category, quantity, then the average price, cost, market value and gain.
#define ZKP_UG_SYMBOL_OFFSET 0
#define ZKP_UG_SYMBOL_SIZE 20
#define ZKP_UG_NAME_OFFSET 20
#define ZKP_UG_NAME_SIZE 40
#define ZKP_UG_TRADETYPE_OFFSET 60
#define ZKP_UG_QTY_OFFSET 64
#define ZKP_UG_AVGPRICE_OFFSET 72 // double
#define ZKP_UG_COST_OFFSET 80 // double
#define ZKP_UG_VALUE_OFFSET 88 // double
#define ZKP_UG_GAIN_OFFSET 96 // double
#define ZKP_UG_SIZE 104

struct ZKP_UNGAINS_REC {
    BYTE data[ZKP_UG_SIZE];
};

// The futures account's past fills between two dates (yyyymmdd).
struct ZKP_TFX_QUERYHISMATCH_INFO {
    int nFrom = 0;
    int nTo = 0;
    int nTradeType = 5;
    int nFlag = 1;
};

// One past futures or options fill; trade types 7 and 10 are two-leg.
#define ZKP_TFHM_PRODUCT_OFFSET 0
#define ZKP_TFHM_TRADETYPE_OFFSET 4
#define ZKP_TFHM_DATE_OFFSET 8
#define ZKP_TFHM_TIME_OFFSET 12
#define ZKP_TFHM_SYMBOL_OFFSET 16
#define ZKP_TFHM_SYMBOL2_OFFSET 48
#define ZKP_TFHM_SYMBOL_SIZE 32
#define ZKP_TFHM_SIDE_OFFSET 80
#define ZKP_TFHM_SIDE2_OFFSET 84
#define ZKP_TFHM_PRICE_OFFSET 88 // double
#define ZKP_TFHM_PRICE2_OFFSET 96 // double
#define ZKP_TFHM_QTY_OFFSET 104
#define ZKP_TFHM_QTY2_OFFSET 108
#define ZKP_TFHM_ORDERNO_OFFSET 112
#define ZKP_TFHM_ORDERNO_SIZE 32
#define ZKP_TFHM_SIZE 144

struct ZKP_TFX_QUERYHISMATCH_REC {
    BYTE data[ZKP_TFHM_SIZE];
};

// One withdrawal of a futures account: its date (yyyymmdd), the time it
// was applied for (hhmmss), the kind (1 applied, 2 cancelled), the amount, the currency,
// the bank's code and the account at it, the bank's name, the status text
// and where it was applied from.
#define ZKP_TFWD_DATE_OFFSET 0
#define ZKP_TFWD_TIME_OFFSET 4
#define ZKP_TFWD_KIND_OFFSET 8
#define ZKP_TFWD_AMOUNT_OFFSET 16 // double
#define ZKP_TFWD_CURRENCY_OFFSET 24
#define ZKP_TFWD_CURRENCY_SIZE 8
#define ZKP_TFWD_BANK_OFFSET 32
#define ZKP_TFWD_BANK_SIZE 16
#define ZKP_TFWD_BANKACCOUNT_OFFSET 48
#define ZKP_TFWD_BANKACCOUNT_SIZE 32
#define ZKP_TFWD_BANKNAME_OFFSET 80
#define ZKP_TFWD_BANKNAME_SIZE 40
#define ZKP_TFWD_STATUS_OFFSET 120
#define ZKP_TFWD_STATUS_SIZE 64
#define ZKP_TFWD_SOURCE_OFFSET 184
#define ZKP_TFWD_SOURCE_SIZE 16
// Today's applications also carry their number and whether they may still
// be cancelled (1).
#define ZKP_TFWD_OID_OFFSET 200
#define ZKP_TFWD_OID_SIZE 32
#define ZKP_TFWD_CANCEL_OFFSET 232
#define ZKP_TFWD_SIZE 236

struct ZKP_TFX_QUERYHISWITHDRAW_REC {
    BYTE data[ZKP_TFWD_SIZE];
};

// The futures account's equity page of a day (yyyymmdd) in one currency,
// its code cut to 5 characters and NUL-padded, no terminator at 5.
struct ZKP_TFX_QUERYPRIVILEGE_INFO {
    int nDate = 0;
    char szCurrency[5] = {};
};

// The equity page's text, as the service formats it.
#define ZKP_TFP_TEXT_OFFSET 0
#define ZKP_TFP_SIZE 32768

struct ZKP_TFX_PRIVILEGE_REC {
    BYTE data[ZKP_TFP_SIZE];
};

// Two dates (yyyymmdd) of the withdrawal and equity histories.
struct ZKP_TFX_DATES_INFO {
    int nFrom = 0;
    int nTo = 0;
};

// One day of a futures account's equity history in one currency: the date
// (yyyymmdd), the currency and the day's eleven amounts.
#define ZKP_TFHP_DATE_OFFSET 0
#define ZKP_TFHP_CURRENCY_OFFSET 4
#define ZKP_TFHP_CURRENCY_SIZE 8
#define ZKP_TFHP_AMOUNT_OFFSET 16 // doubles
#define ZKP_TFHP_AMOUNTS 11
#define ZKP_TFHP_SIZE (ZKP_TFHP_AMOUNT_OFFSET + 8 * ZKP_TFHP_AMOUNTS)

struct ZKP_TFX_HISPRIVILEGE_REC {
    BYTE data[ZKP_TFHP_SIZE];
};

// The bank accounts and amounts query: one word, 1.
struct ZKP_TFX_QUERY_INFO2 {
    int nFlag = 1;
};

// One bank account a futures account withdraws to, for one currency: the
// bank's code, the account at it, the currency and the bank's name; then
// what may be withdrawn in that currency.
#define ZKP_TFWB_BANK_OFFSET 0
#define ZKP_TFWB_BANK_SIZE 11
#define ZKP_TFWB_ACCOUNT_OFFSET 11
#define ZKP_TFWB_ACCOUNT_SIZE 32
#define ZKP_TFWB_CURRENCY_OFFSET 43
#define ZKP_TFWB_CURRENCY_SIZE 6
#define ZKP_TFWB_NAME_OFFSET 49
#define ZKP_TFWB_NAME_SIZE 71
#define ZKP_TFWB_AMOUNT_OFFSET 120 // double
#define ZKP_TFWB_SIZE 128

struct ZKP_TFX_WITHDRAWBANK_REC {
    BYTE data[ZKP_TFWB_SIZE];
};

// Today's withdrawal applications: no information.
struct ZKP_TFX_QUERYWITHDRAW_INFO {
};

// A withdrawal to a bank account, zero-filled, then: the bank's code (at
// most 10 characters), the account (at most 31), the amount, the currency
// (at most 5) and '5'.
#define ZKP_TFXW_BANK_OFFSET 0
#define ZKP_TFXW_BANK_SIZE 11
#define ZKP_TFXW_ACCOUNT_OFFSET 11
#define ZKP_TFXW_ACCOUNT_SIZE 32
#define ZKP_TFXW_AMOUNT_OFFSET 48 // double
#define ZKP_TFXW_CURRENCY_OFFSET 56
#define ZKP_TFXW_CURRENCY_SIZE 6
#define ZKP_TFXW_SOURCE_OFFSET 62
#define ZKP_TFXW_SIZE 64

struct ZKP_TFX_WithdrawParam {
    BYTE data[ZKP_TFXW_SIZE] = {};
};

// A cancellation: the bank's code and account as above, the application's
// time, its number (at most 31) and '5'.
#define ZKP_TFXC_TIME_OFFSET 44
#define ZKP_TFXC_OID_OFFSET 48
#define ZKP_TFXC_OID_SIZE 32
#define ZKP_TFXC_SOURCE_OFFSET 80
#define ZKP_TFXC_SIZE 84

struct ZKP_TFX_WithdrawCancelParam {
    BYTE data[ZKP_TFXC_SIZE] = {};
};

// The outcome of a withdrawal or its cancellation: the status (0 done) and
// the service's message.
#define ZKP_TFXR_STATUS_OFFSET 0
#define ZKP_TFXR_MSG_OFFSET 4
#define ZKP_TFXR_MSG_SIZE 256
#define ZKP_TFXR_SIZE 260

struct ZKP_TFX_WITHDRAW_REC {
    BYTE data[ZKP_TFXR_SIZE];
};

// A symbol's caveator entries: the whole symbol id asked for, empty for
// every symbol listed.
struct ZKP_CAVEATOR_INFO {
    int nReserved = 0;
    char szSymbol[20] = {};
    int nFlag = 0;
};

// One caveator entry: the symbol and its name, the kind's name, the kind,
// the days it has been listed, the note and the amount.
#define ZKP_CAV_SYMBOL_OFFSET 4
#define ZKP_CAV_SYMBOL_SIZE 20
#define ZKP_CAV_NAME_OFFSET 24
#define ZKP_CAV_NAME_SIZE 49
#define ZKP_CAV_KINDNAME_OFFSET 73
#define ZKP_CAV_KINDNAME_SIZE 267
#define ZKP_CAV_KIND_OFFSET 340
#define ZKP_CAV_DAYS_OFFSET 344
#define ZKP_CAV_NOTE_OFFSET 348
#define ZKP_CAV_NOTE_SIZE 516
#define ZKP_CAV_AMOUNT_OFFSET 864 // double
#define ZKP_CAV_SIZE 872

struct ZKP_CAVEATOR_REC {
    BYTE data[ZKP_CAV_SIZE];
};

// A futures account's report: kind 1 of a month (value yyyymm), kind 0 of
// a day (value yyyymmdd).
struct ZKP_TFX_QUERYREPORT3_INFO {
    int nKind = 0;
    int nValue = 0;
};

// The report's HTML document.
#define ZKP_TFR_TEXT_SIZE 32768

struct ZKP_TFX_REPORT3_REC {
    BYTE data[ZKP_TFR_TEXT_SIZE];
};

// The share subscriptions open between two dates (yyyymmdd); the kind is
// 0 for every subscription.
struct ZKP_PURCHASEQUERY_PARAM {
    int nKind = 0;
    int nFrom = 0;
    int nTo = 0;
};

// A subscription applied for: the symbol and the subscription's date.
struct ZKP_PURCHASEORDER_PARAM {
    char szSymbol[32] = {};
    int nDate = 0;
};

// A subscription withdrawn: the symbol, its date and the application key.
struct ZKP_PURCHASECANCEL_PARAM {
    char szSymbol[32] = {};
    int nDate = 0;
    char szKey[32] = {};
};

// One subscription: the symbol and its name, its dates, price, lot, fee,
// whether it was applied for and the application's key; the date of the
// record, whether it may be applied for and withdrawn, the second lot,
// the third to seventh of its seven dates (yyyymmdd; the first two are
// FROM and TO) and the service's status text.
#define ZKP_PQ_SYMBOL_OFFSET 0
#define ZKP_PQ_SYMBOL_SIZE 32
#define ZKP_PQ_NAME_OFFSET 32
#define ZKP_PQ_NAME_SIZE 40
#define ZKP_PQ_FROM_OFFSET 72
#define ZKP_PQ_TO_OFFSET 76
#define ZKP_PQ_PRICE_OFFSET 80 // double
#define ZKP_PQ_QTY_OFFSET 88
#define ZKP_PQ_APPLIED_OFFSET 92
#define ZKP_PQ_FEE_OFFSET 96 // double
#define ZKP_PQ_KEY_OFFSET 104
#define ZKP_PQ_KEY_SIZE 32
#define ZKP_PQ_TDATE_OFFSET 136
#define ZKP_PQ_CANORDER_OFFSET 140
#define ZKP_PQ_CANCANCEL_OFFSET 144
#define ZKP_PQ_QTY2_OFFSET 148
#define ZKP_PQ_DATES_OFFSET 152 // five ints
#define ZKP_PQ_STATUS_OFFSET 172
#define ZKP_PQ_STATUS_SIZE 64
#define ZKP_PQ_SIZE 236

struct ZKP_PURCHASEQUERY_REC {
    BYTE data[ZKP_PQ_SIZE];
};

// One credit position: its kind (5 financed, 6 sold short), the date it
// was opened (yyyymmdd), the symbol and its name, the shares opened and
// those not yet repaid; doubles: the opening price, the loan of a financed
// position or the collateral of a short one, the buyer's own part (a short
// one's deposit), the proceeds a short sale left with the broker, the
// interest due and the position's market value.
#define ZKP_QC_KIND_OFFSET 0
#define ZKP_QC_DATE_OFFSET 4
#define ZKP_QC_SYMBOL_OFFSET 8
#define ZKP_QC_SYMBOL_SIZE 20
#define ZKP_QC_NAME_OFFSET 28
#define ZKP_QC_NAME_SIZE 40
#define ZKP_QC_QTY_OFFSET 68
#define ZKP_QC_OPENQTY_OFFSET 72
#define ZKP_QC_PRICE_OFFSET 80
#define ZKP_QC_AMOUNT_OFFSET 88
#define ZKP_QC_DEPOSIT_OFFSET 96
#define ZKP_QC_PROCEEDS_OFFSET 104
#define ZKP_QC_INTEREST_OFFSET 112
#define ZKP_QC_VALUE_OFFSET 120
#define ZKP_QC_SIZE 128

struct ZKP_QUERYCREDIT_REC {
    BYTE data[ZKP_QC_SIZE];
};

// The credit query's figures: the account's maintenance ratio (percent)
// and the financing and short-sale credit still open.
struct ZKP_QUERYCREDIT_SUMMARY {
    double dRatio = 0;
    int nFinancingLeft = 0;
    int nShortLeft = 0;
};

// The answer to an application or withdrawal: its code and message.
#define ZKP_PR_CODE_OFFSET 0
#define ZKP_PR_CODE_SIZE 32
#define ZKP_PR_MSG_OFFSET 32
#define ZKP_PR_MSG_SIZE 256
#define ZKP_PR_SIZE 288

struct ZKP_PURCHASE_REPLY_REC {
    BYTE data[ZKP_PR_SIZE];
};

static_assert(sizeof(ZKP_QUERYTRANS) == 32);
static_assert(ZKP_RTT_AMOUNTS_OFFSET + 8 * ZKP_RTT_AMOUNTS <= ZKP_RTT_SIZE);
static_assert(sizeof(ZKP_PURCHASEORDER_PARAM) == 36 && sizeof(ZKP_PURCHASECANCEL_PARAM) == 68);
