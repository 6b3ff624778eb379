#include "outside/ZKProxy2/ZKPTypedKinds.h"

#include "outside/MULog/MULog.h"
#include "outside/ZKProxy2/ZKGatewayRequest.h"
#include "outside/ZKProxy2/ZKPAccountRecordRead.h"
#include "outside/ZKProxy2/ZKPOrderDetailRead.h"
#include "outside/ZKProxy2/ZKPOrderRecordRead.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "platform/core/CodePage.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

const CMULog s_log;

// Fields of the connector's holding records: type, symbol, the 24 share
// counts in the record's own order, then the name.
const int s_nHoldingTypeField = 0;
const int s_nHoldingSymbolField = 1;
const int s_nHoldingFirstQtyField = 2;
const int s_nHoldingNameField = 28;

CString Field(const CStringArray& fields, int nField)
{
    return nField < fields.GetSize() ? fields[nField] : CString();
}

// A holding from the fields that hold its type, symbol, first of nQtyCount
// share counts and name; the counts after them stay 0.
BOOL ReadHolding(const CStringArray& fields, ZKP_HOLDING& record, int nTypeField, int nSymbolField,
    int nFirstQtyField, int nQtyCount, int nNameField)
{
    CString symbol = Field(fields, nSymbolField);
    if (symbol.IsEmpty())
        return FALSE;
    memset(&record, 0, sizeof record);
    ZKPPutInt(record.data, ZKP_HOLDING_TYPE_OFFSET, atoi(Field(fields, nTypeField)));
    ZKPPutText(record.data, ZKP_HOLDING_SYMBOL_OFFSET, ZKP_HOLDING_SYMBOL_SIZE, symbol);
    for (int i = 0; i < nQtyCount; ++i)
        ZKPPutInt(record.data, ZKP_HOLDING_QTY_OFFSET + 4 * i, atoi(Field(fields, nFirstQtyField + i)));
    ZKPPutText(record.data, ZKP_HOLDING_NAME_OFFSET, ZKP_HOLDING_NAME_SIZE, Field(fields, nNameField));
    return TRUE;
}

BOOL ReadRecord(const CStringArray& fields, ZKP_HOLDING& record)
{
    return ReadHolding(fields, record, s_nHoldingTypeField, s_nHoldingSymbolField, s_nHoldingFirstQtyField,
        ZKP_HOLDING_QTY_COUNT, s_nHoldingNameField);
}

// Fields of the connector's Hong Kong holding records: symbol, the cash
// block's six counts in the record's order, currency, name and trade type.
const int s_nHKSymbolField = 0;
const int s_nHKFirstQtyField = 1;
const int s_nHKQtyCount = 6;
const int s_nHKNameField = 8;
const int s_nHKTypeField = 9;

// A Hong Kong account holds cash shares only: the other blocks stay 0.
BOOL ReadHKHolding(const CStringArray& fields, ZKP_HOLDING& record)
{
    return ReadHolding(fields, record, s_nHKTypeField, s_nHKSymbolField, s_nHKFirstQtyField, s_nHKQtyCount,
        s_nHKNameField);
}

// Fields of the connector's full open-interest records.
enum {
    kOIType = 0,
    kOISymbol = 1,
    kOIName = 2,
    kOISide = 3,
    kOISymbol2 = 4,
    kOIName2 = 5,
    kOISide2 = 6,
    kOIQty = 7,
    kOIAvgPrice = 8,
    kOIGain = 9,
    kOIRefPrice = 10,
    kOIDeposit = 11,
    kOIDate = 12,
    kOIQty2 = 13,
    kOIAvgPrice2 = 14,
    kOIRefPrice2 = 16,
    kOIDeposit2 = 17,
    kOICurrency = 21,
    kOICurPrice = 33,
};

void PutDouble(BYTE* pRecord, int nOffset, const CString& text)
{
    const double dValue = atof(text);
    memcpy(pRecord + nOffset, &dValue, sizeof dValue);
}

void PutDouble(ZKP_FUTOI& record, int nIndex, const CString& text)
{
    PutDouble(record.data, ZKP_FUTOI_DOUBLE_OFFSET + 8 * nIndex, text);
}

BOOL ReadRecord(const CStringArray& fields, ZKP_FUTOI& record)
{
    CString symbol = Field(fields, kOISymbol);
    if (symbol.IsEmpty())
        return FALSE;
    memset(&record, 0, sizeof record);
    ZKPPutInt(record.data, ZKP_FUTOI_TYPE_OFFSET, atoi(Field(fields, kOIType)));
    ZKPPutText(record.data, ZKP_FUTOI_SYMBOL_OFFSET, ZKP_FUTOI_SYMBOL_SIZE, symbol);
    ZKPPutText(record.data, ZKP_FUTOI_NAME_OFFSET, ZKP_FUTOI_NAME_SIZE, Field(fields, kOIName));
    ZKPPutInt(record.data, ZKP_FUTOI_SIDE_OFFSET, atoi(Field(fields, kOISide)));
    ZKPPutText(record.data, ZKP_FUTOI_SYMBOL2_OFFSET, ZKP_FUTOI_SYMBOL_SIZE, Field(fields, kOISymbol2));
    ZKPPutText(record.data, ZKP_FUTOI_NAME2_OFFSET, ZKP_FUTOI_NAME_SIZE, Field(fields, kOIName2));
    ZKPPutInt(record.data, ZKP_FUTOI_SIDE2_OFFSET, atoi(Field(fields, kOISide2)));
    ZKPPutInt(record.data, ZKP_FUTOI_QTY_OFFSET, atoi(Field(fields, kOIQty)));
    ZKPPutInt(record.data, ZKP_FUTOI_QTY2_OFFSET, atoi(Field(fields, kOIQty2)));
    ZKPPutInt(record.data, ZKP_FUTOI_DATE_OFFSET, atoi(Field(fields, kOIDate)));
    ZKPPutText(record.data, ZKP_FUTOI_CURRENCY_OFFSET, ZKP_FUTOI_CURRENCY_SIZE, Field(fields, kOICurrency));
    PutDouble(record, ZKP_FUTOI_AVG_PRICE, Field(fields, kOIAvgPrice));
    PutDouble(record, ZKP_FUTOI_AVG_PRICE2, Field(fields, kOIAvgPrice2));
    PutDouble(record, ZKP_FUTOI_REF_PRICE, Field(fields, kOIRefPrice));
    PutDouble(record, ZKP_FUTOI_REF_PRICE2, Field(fields, kOIRefPrice2));
    PutDouble(record, ZKP_FUTOI_CUR_PRICE, Field(fields, kOICurPrice));
    PutDouble(record, ZKP_FUTOI_DEPOSIT, Field(fields, kOIDeposit));
    PutDouble(record, ZKP_FUTOI_DEPOSIT2, Field(fields, kOIDeposit2));
    PutDouble(record, ZKP_FUTOI_GAIN, Field(fields, kOIGain));
    return TRUE;
}

// The short holding records: type, symbol, name.
BOOL ReadRecord(const CStringArray& fields, ZKP_MYHOLDING& record)
{
    CString symbol = Field(fields, 1);
    if (symbol.IsEmpty())
        return FALSE;
    memset(&record, 0, sizeof record);
    ZKPPutInt(record.data, ZKP_MYHOLDING_TYPE_OFFSET, atoi(Field(fields, 0)));
    ZKPPutText(record.data, ZKP_MYHOLDING_SYMBOL_OFFSET, ZKP_MYHOLDING_SYMBOL_SIZE, symbol);
    ZKPPutText(record.data, ZKP_MYHOLDING_NAME_OFFSET, ZKP_MYHOLDING_NAME_SIZE, Field(fields, 2));
    return TRUE;
}

// The contracts-only open-interest records: type, contract, name, second
// contract, its name.
BOOL ReadRecord(const CStringArray& fields, ZKP_FUTMYOI& record)
{
    CString symbol = Field(fields, 1);
    if (symbol.IsEmpty())
        return FALSE;
    memset(&record, 0, sizeof record);
    ZKPPutInt(record.data, ZKP_FUTMYOI_TYPE_OFFSET, atoi(Field(fields, 0)));
    ZKPPutText(record.data, ZKP_FUTMYOI_SYMBOL_OFFSET, ZKP_FUTMYOI_SYMBOL_SIZE, symbol);
    ZKPPutText(record.data, ZKP_FUTMYOI_NAME_OFFSET, ZKP_FUTMYOI_NAME_SIZE, Field(fields, 2));
    ZKPPutText(record.data, ZKP_FUTMYOI_SYMBOL2_OFFSET, ZKP_FUTMYOI_SYMBOL_SIZE, Field(fields, 3));
    ZKPPutText(record.data, ZKP_FUTMYOI_NAME2_OFFSET, ZKP_FUTMYOI_NAME_SIZE, Field(fields, 4));
    return TRUE;
}

// Fields of the connector's closed-position records.
enum {
    kClosedType = 0,
    kClosedDate = 1,
    kClosedTime = 2,
    kClosedSymbol = 3,
    kClosedSide = 4,
    kClosedQty = 5,
    kClosedPrice = 6,
    kClosedCurrency = 7,
    kClosedGain = 11,
    kClosedName = 13,
    kClosedOrderNo = 14,
    kClosedSymbol2 = 19,
};

// The proxy's trade-type code of a product type (0 and 3 futures, 1 and 2
// options) and whether a second leg is named: 7 is an options combination,
// as in the proxy's other futures records (8 stands for every kind).
int ClosedTradeType(int nProductType, bool bTwoLegs)
{
    const bool bOption = nProductType == 1 || nProductType == 2;
    return bOption ? (bTwoLegs ? 7 : 6) : (bTwoLegs ? 10 : 5);
}

BOOL ReadRecord(const CStringArray& fields, ZKP_TFX_QUERYCLOSEDOI_REC& record)
{
    CString symbol = Field(fields, kClosedSymbol);
    if (symbol.IsEmpty())
        return FALSE;
    memset(&record, 0, sizeof record);
    CString symbol2 = Field(fields, kClosedSymbol2);
    ZKPPutInt(record.data, ZKP_CLOSEDOI_TRADETYPE_OFFSET,
        ClosedTradeType(atoi(Field(fields, kClosedType)), !symbol2.IsEmpty()));
    ZKPPutInt(record.data, ZKP_CLOSEDOI_DATE_OFFSET, atoi(Field(fields, kClosedDate)));
    ZKPPutInt(record.data, ZKP_CLOSEDOI_TIME_OFFSET, atoi(Field(fields, kClosedTime)));
    ZKPPutText(record.data, ZKP_CLOSEDOI_SYMBOL_OFFSET, ZKP_CLOSEDOI_SYMBOL_SIZE, symbol);
    ZKPPutInt(record.data, ZKP_CLOSEDOI_QTY_OFFSET, atoi(Field(fields, kClosedQty)));
    PutDouble(record.data, ZKP_CLOSEDOI_PRICE_OFFSET, Field(fields, kClosedPrice));
    ZKPPutText(record.data, ZKP_CLOSEDOI_CURRENCY_OFFSET, ZKP_CLOSEDOI_CURRENCY_SIZE, Field(fields, kClosedCurrency));
    PutDouble(record.data, ZKP_CLOSEDOI_GAIN_OFFSET, Field(fields, kClosedGain));
    ZKPPutText(record.data, ZKP_CLOSEDOI_NAME_OFFSET, ZKP_CLOSEDOI_NAME_SIZE, Field(fields, kClosedName));
    ZKPPutText(record.data, ZKP_CLOSEDOI_ORDERNO_OFFSET, ZKP_CLOSEDOI_ORDERNO_SIZE, Field(fields, kClosedOrderNo));
    ZKPPutText(record.data, ZKP_CLOSEDOI_SYMBOL2_OFFSET, ZKP_CLOSEDOI_SYMBOL2_SIZE, symbol2);
    ZKPPutInt(record.data, ZKP_CLOSEDOI_SIDE_OFFSET, atoi(Field(fields, kClosedSide)));
    return TRUE;
}

// Fields of the connector's withdrawal bank-account records.
enum { kBankNo = 0, kBankAccount = 1, kBankCurrency = 2, kBankName = 3, kBankAmount = 5 };

BOOL ReadRecord(const CStringArray& fields, ZKP_TFX_WITHDRAWBANK_REC& record)
{
    CString bank = Field(fields, kBankNo);
    if (bank.IsEmpty())
        return FALSE;
    memset(&record, 0, sizeof record);
    ZKPPutText(record.data, ZKP_TFWB_BANK_OFFSET, ZKP_TFWB_BANK_SIZE, bank);
    ZKPPutText(record.data, ZKP_TFWB_ACCOUNT_OFFSET, ZKP_TFWB_ACCOUNT_SIZE, Field(fields, kBankAccount));
    ZKPPutText(record.data, ZKP_TFWB_CURRENCY_OFFSET, ZKP_TFWB_CURRENCY_SIZE, Field(fields, kBankCurrency));
    ZKPPutText(record.data, ZKP_TFWB_NAME_OFFSET, ZKP_TFWB_NAME_SIZE, Field(fields, kBankName));
    PutDouble(record.data, ZKP_TFWB_AMOUNT_OFFSET, Field(fields, kBankAmount));
    return TRUE;
}

// Fields both withdrawal lists share; the bank's name, the source and the
// action sit where each list puts them.
enum {
    kWdDate = 1, kWdTime = 3, kWdOID = 4, kWdAmount = 6, kWdCurrency = 7, kWdBankNo = 8, kWdBankAccount = 9,
    kWdStatus = 10, kWdCanModify = 13,
};
struct WithdrawListFields {
    int nBankName;
    int nSource;
    int nAction;
};
const WithdrawListFields kTodayWithdrawals = { -1, 15, 16 };
const WithdrawListFields kPastWithdrawals = { 14, 17, 15 };

BOOL ReadWithdrawal(const CStringArray& fields, ZKP_TFX_QUERYHISWITHDRAW_REC& record, const WithdrawListFields& list)
{
    const int nDate = atoi(Field(fields, kWdDate));
    if (nDate <= 0)
        return FALSE;
    memset(&record, 0, sizeof record);
    ZKPPutInt(record.data, ZKP_TFWD_DATE_OFFSET, nDate);
    ZKPPutInt(record.data, ZKP_TFWD_TIME_OFFSET, atoi(Field(fields, kWdTime)));
    // A cancelled application is the service's action "D".
    ZKPPutInt(record.data, ZKP_TFWD_KIND_OFFSET, Field(fields, list.nAction) == "D" ? 2 : 1);
    PutDouble(record.data, ZKP_TFWD_AMOUNT_OFFSET, Field(fields, kWdAmount));
    ZKPPutText(record.data, ZKP_TFWD_CURRENCY_OFFSET, ZKP_TFWD_CURRENCY_SIZE, Field(fields, kWdCurrency));
    ZKPPutText(record.data, ZKP_TFWD_BANK_OFFSET, ZKP_TFWD_BANK_SIZE, Field(fields, kWdBankNo));
    ZKPPutText(record.data, ZKP_TFWD_BANKACCOUNT_OFFSET, ZKP_TFWD_BANKACCOUNT_SIZE, Field(fields, kWdBankAccount));
    if (list.nBankName >= 0)
        ZKPPutText(record.data, ZKP_TFWD_BANKNAME_OFFSET, ZKP_TFWD_BANKNAME_SIZE, Field(fields, list.nBankName));
    ZKPPutText(record.data, ZKP_TFWD_STATUS_OFFSET, ZKP_TFWD_STATUS_SIZE, Field(fields, kWdStatus));
    ZKPPutText(record.data, ZKP_TFWD_SOURCE_OFFSET, ZKP_TFWD_SOURCE_SIZE, Field(fields, list.nSource));
    ZKPPutText(record.data, ZKP_TFWD_OID_OFFSET, ZKP_TFWD_OID_SIZE, Field(fields, kWdOID));
    ZKPPutInt(record.data, ZKP_TFWD_CANCEL_OFFSET, Field(fields, kWdCanModify) == "1" ? 1 : 0);
    return TRUE;
}
BOOL ReadTodayWithdrawal(const CStringArray& fields, ZKP_TFX_QUERYHISWITHDRAW_REC& record)
{
    return ReadWithdrawal(fields, record, kTodayWithdrawals);
}
BOOL ReadPastWithdrawal(const CStringArray& fields, ZKP_TFX_QUERYHISWITHDRAW_REC& record)
{
    return ReadWithdrawal(fields, record, kPastWithdrawals);
}

// The equity history: date, currency, then the eleven amounts.
BOOL ReadRecord(const CStringArray& fields, ZKP_TFX_HISPRIVILEGE_REC& record)
{
    const int nDate = atoi(Field(fields, 0));
    if (nDate <= 0)
        return FALSE;
    memset(&record, 0, sizeof record);
    ZKPPutInt(record.data, ZKP_TFHP_DATE_OFFSET, nDate);
    ZKPPutText(record.data, ZKP_TFHP_CURRENCY_OFFSET, ZKP_TFHP_CURRENCY_SIZE, Field(fields, 1));
    for (int i = 0; i < ZKP_TFHP_AMOUNTS; ++i)
        PutDouble(record.data, ZKP_TFHP_AMOUNT_OFFSET + 8 * i, Field(fields, 2 + i));
    return TRUE;
}

// A withdrawal's or cancellation's outcome: the service's code and message.
BOOL ReadRecord(const CStringArray& fields, ZKP_TFX_WITHDRAW_REC& record)
{
    CString code = Field(fields, 0);
    if (code.IsEmpty())
        return FALSE;
    memset(&record, 0, sizeof record);
    ZKPPutInt(record.data, ZKP_TFXR_STATUS_OFFSET, code == "0" ? 0 : 1);
    ZKPPutText(record.data, ZKP_TFXR_MSG_OFFSET, ZKP_TFXR_MSG_SIZE, Field(fields, 1));
    return TRUE;
}

// A caveator entry of the answer's information block.
BOOL ReadCaveator(pugi::xml_node row, ZKP_CAVEATOR_REC& record)
{
    CString symbol = row.attribute("StockID").value();
    if (symbol.IsEmpty())
        return FALSE;
    memset(&record, 0, sizeof record);
    ZKPPutText(record.data, ZKP_CAV_SYMBOL_OFFSET, ZKP_CAV_SYMBOL_SIZE, symbol);
    ZKPPutText(record.data, ZKP_CAV_NAME_OFFSET, ZKP_CAV_NAME_SIZE, row.attribute("StockName").value());
    ZKPPutInt(record.data, ZKP_CAV_KIND_OFFSET, row.attribute("Kind").as_int());
    ZKPPutInt(record.data, ZKP_CAV_DAYS_OFFSET, row.attribute("Days").as_int());
    ZKPPutText(record.data, ZKP_CAV_KINDNAME_OFFSET, ZKP_CAV_KINDNAME_SIZE, row.attribute("KindName").value());
    ZKPPutDouble(record.data, ZKP_CAV_AMOUNT_OFFSET, row.attribute("Amount").as_double());
    ZKPPutText(record.data, ZKP_CAV_NOTE_OFFSET, ZKP_CAV_NOTE_SIZE, row.attribute("Note").value());
    return TRUE;
}

// Fields of the connector's subscription records.
enum {
    kPQSymbol = 0, kPQName = 1, kPQDate = 3, kPQKey = 4, kPQStatus = 5, kPQMsg = 6, kPQCanOrder = 8, kPQCanCancel = 9,
    kPQPrice = 10, kPQQty = 12, kPQQty2 = 13, kPQFrom = 15, kPQTo = 16, kPQDate3 = 17, kPQDates = 5,
};

// A subscription; one applied for has the status 1.
BOOL ReadRecord(const CStringArray& fields, ZKP_PURCHASEQUERY_REC& record)
{
    CString symbol = Field(fields, kPQSymbol);
    if (symbol.IsEmpty())
        return FALSE;
    memset(&record, 0, sizeof record);
    ZKPPutText(record.data, ZKP_PQ_SYMBOL_OFFSET, ZKP_PQ_SYMBOL_SIZE, symbol);
    ZKPPutText(record.data, ZKP_PQ_NAME_OFFSET, ZKP_PQ_NAME_SIZE, Field(fields, kPQName));
    ZKPPutInt(record.data, ZKP_PQ_FROM_OFFSET, atoi(Field(fields, kPQFrom)));
    ZKPPutInt(record.data, ZKP_PQ_TO_OFFSET, atoi(Field(fields, kPQTo)));
    PutDouble(record.data, ZKP_PQ_PRICE_OFFSET, Field(fields, kPQPrice));
    ZKPPutInt(record.data, ZKP_PQ_QTY_OFFSET, atoi(Field(fields, kPQQty)));
    ZKPPutInt(record.data, ZKP_PQ_APPLIED_OFFSET, Field(fields, kPQStatus) == "1" ? 1 : 0);
    ZKPPutText(record.data, ZKP_PQ_KEY_OFFSET, ZKP_PQ_KEY_SIZE, Field(fields, kPQKey));
    ZKPPutInt(record.data, ZKP_PQ_TDATE_OFFSET, atoi(Field(fields, kPQDate)));
    ZKPPutInt(record.data, ZKP_PQ_CANORDER_OFFSET, Field(fields, kPQCanOrder) == "Y" ? 1 : 0);
    ZKPPutInt(record.data, ZKP_PQ_CANCANCEL_OFFSET, Field(fields, kPQCanCancel) == "Y" ? 1 : 0);
    ZKPPutInt(record.data, ZKP_PQ_QTY2_OFFSET, atoi(Field(fields, kPQQty2)));
    for (int i = 0; i < kPQDates; ++i)
        ZKPPutInt(record.data, ZKP_PQ_DATES_OFFSET + 4 * i, atoi(Field(fields, kPQDate3 + i)));
    ZKPPutText(record.data, ZKP_PQ_STATUS_OFFSET, ZKP_PQ_STATUS_SIZE, Field(fields, kPQMsg));
    return TRUE;
}

// A quota answer's information block: one Data element per symbol.
BOOL ReadQuota(pugi::xml_node data, ZKP_QUOTA_REC& record)
{
    CString symbol = data.attribute("StockID").value();
    if (symbol.IsEmpty())
        return FALSE;
    memset(&record, 0, sizeof record);
    ZKPPutText(record.data, ZKP_QUOTA_SYMBOL_OFFSET, ZKP_QUOTA_SYMBOL_SIZE, symbol);
    ZKPPutText(record.data, ZKP_QUOTA_NAME_OFFSET, ZKP_QUOTA_NAME_SIZE, data.attribute("StockName").value());
    const std::pair<const char*, int> values[] = { { "MarginQty", ZKP_QUOTA_MARGIN_OFFSET },
        { "MarginRate", ZKP_QUOTA_MARGINRATE_OFFSET }, { "ShortQty", ZKP_QUOTA_SHORT_OFFSET },
        { "ShortRate", ZKP_QUOTA_SHORTRATE_OFFSET } };
    for (const auto& [pszName, nOffset] : values)
        ZKPPutText(record.data, nOffset, ZKP_QUOTA_VALUE_SIZE, data.attribute(pszName).value());
    ZKPPutInt(record.data, ZKP_QUOTA_MARGINDATE_OFFSET, data.attribute("MarginDate").as_int());
    ZKPPutInt(record.data, ZKP_QUOTA_SHORTDATE_OFFSET, data.attribute("ShortDate").as_int());
    record.data[ZKP_QUOTA_MARGINFLAG_OFFSET] = static_cast<BYTE>(data.attribute("MarginStop").as_int() != 0);
    record.data[ZKP_QUOTA_SHORTFLAG_OFFSET] = static_cast<BYTE>(data.attribute("ShortStop").as_int() != 0);
    return TRUE;
}

// The order, fill, deal, gain and past-fill queries' records; a kind
// without a page is refused before it is sent, so nothing reads its records.
template <class Record>
BOOL ReadRecord(const CStringArray& fields, Record& record)
{
    if constexpr (requires { ZKPReadOrderRecord(fields, record); })
        return ZKPReadOrderRecord(fields, record);
    else if constexpr (requires { ZKPReadAccountRecord(fields, record); })
        return ZKPReadAccountRecord(fields, record);
    else
        return FALSE;
}

// Records with a symbol pass a filter by it; the others always pass.
template <class Record>
BOOL Passes(const Record& record, const ZKP_FILTER_INFO* pFilter)
{
    if constexpr (requires { ZKPRecordSymbol(record); })
        return ZKPPassesFilter(record, pFilter);
    else
        return TRUE;
}
BOOL Passes(const ZKP_RTTRANS_RECORD& record, const ZKP_FILTER_INFO* pFilter)
{
    return ZKPSymbolPasses(ZKPGetText(record.data, ZKP_RTT_SYMBOL_OFFSET, ZKP_RTT_SYMBOL_SIZE), pFilter);
}
BOOL Passes(const ZKP_QUERYHISORDER2_REC& record, const ZKP_FILTER_INFO* pFilter)
{
    return ZKPSymbolPasses(ZKPGetText(record.data, ZKP_QHO_SYMBOL_OFFSET, ZKP_QHO_SYMBOL_SIZE), pFilter);
}
BOOL Passes(const ZKP_FUTOI& record, const ZKP_FILTER_INFO* pFilter)
{
    return ZKPSymbolPasses(ZKPGetText(record.data, ZKP_FUTOI_SYMBOL_OFFSET, ZKP_FUTOI_SYMBOL_SIZE), pFilter);
}
BOOL Passes(const ZKP_QUERYCREDIT_REC& record, const ZKP_FILTER_INFO* pFilter)
{
    return ZKPSymbolPasses(ZKPGetText(record.data, ZKP_QC_SYMBOL_OFFSET, ZKP_QC_SYMBOL_SIZE), pFilter);
}

// The page's parameters from a kind's information: the holdings and
// open-interest pages take none, the closed positions their date range,
// the order and fill lists the query's date, trade type and texts.
template <class Info>
void FillRow(const Info&, CStringArray&)
{
}
void FillRow(const ZKP_QUOTA_INFO& info, CStringArray& row)
{
    row.Add(ZKPGetText(info.szSymbol, sizeof info.szSymbol));
}
void FillRow(const ZKP_TFX_QUERYCLOSEDOI_INFO& info, CStringArray& row)
{
    CString date;
    date.Format("%d", info.nFrom);
    row.Add(date);
    date.Format("%d", info.nTo);
    row.Add(date);
}
template <class ListInfo>
void FillListRow(const ListInfo& info, CStringArray& row)
{
    CString text;
    text.Format("%d", info.nTradeType);
    row.Add(text);
    text.Format("%d", info.nDate);
    row.Add(text);
    row.Add(ZKPGetText(info.szText1, sizeof info.szText1));
    row.Add(ZKPGetText(info.szText2, sizeof info.szText2));
    // The fourth cell 0 asks for the rows newest first.
    row.Add("0");
}
void FillRow(const ZKP_QUERY_INFO& info, CStringArray& row)
{
    FillListRow(info, row);
}
// The deals between two dates, of a symbol or all.
void FillRow(const ZKP_QUERYTRANS& info, CStringArray& row)
{
    CString date;
    date.Format("%d", info.nFrom);
    row.Add(date);
    date.Format("%d", info.nTo);
    row.Add(date);
    row.Add(ZKPGetText(info.szSymbol, sizeof info.szSymbol));
}
void FillRow(const ZKP_QUERYHISORDER_INFO& info, CStringArray& row)
{
    CString text;
    for (int nValue : { info.nFrom, info.nTo, info.nTradeType }) {
        text.Format("%d", nValue);
        row.Add(text);
    }
}
void FillRow(const ZKP_UNGAINS_INFO& info, CStringArray& row)
{
    row.Add(ZKPGetText(info.szSymbol, sizeof info.szSymbol));
}
void FillRow(const ZKP_TFX_QUERYHISMATCH_INFO& info, CStringArray& row)
{
    CString date;
    date.Format("%d", info.nFrom);
    row.Add(date);
    date.Format("%d", info.nTo);
    row.Add(date);
}
void FillRow(const ZKP_TFX_QUERY_INFO& info, CStringArray& row)
{
    FillListRow(info, row);
}
void AddNumber(CStringArray& row, int nValue)
{
    CString text;
    text.Format("%d", nValue);
    row.Add(text);
}
// The subscriptions of a kind between two dates.
void FillRow(const ZKP_PURCHASEQUERY_PARAM& info, CStringArray& row)
{
    for (int nValue : { info.nKind, info.nFrom, info.nTo })
        AddNumber(row, nValue);
}
// An application or withdrawal: the symbol, the date and, to withdraw, the
// application's key.
void FillRow(const ZKP_PURCHASEORDER_PARAM& info, CStringArray& row)
{
    row.Add(ZKPGetText(info.szSymbol, sizeof info.szSymbol));
    AddNumber(row, info.nDate);
}
void FillRow(const ZKP_PURCHASECANCEL_PARAM& info, CStringArray& row)
{
    row.Add(ZKPGetText(info.szSymbol, sizeof info.szSymbol));
    AddNumber(row, info.nDate);
    row.Add(ZKPGetText(info.szKey, sizeof info.szKey));
}

// The withdrawal and equity histories between two dates.
void FillRow(const ZKP_TFX_DATES_INFO& info, CStringArray& row)
{
    AddNumber(row, info.nFrom);
    AddNumber(row, info.nTo);
}
// The equity page of a day in a currency.
// The report's kind and its month or day.
void FillRow(const ZKP_TFX_QUERYREPORT3_INFO& info, CStringArray& row)
{
    AddNumber(row, info.nKind);
    AddNumber(row, info.nValue);
}
void FillRow(const ZKP_TFX_QUERYPRIVILEGE_INFO& info, CStringArray& row)
{
    AddNumber(row, info.nDate);
    row.Add(ZKPGetText(info.szCurrency, sizeof info.szCurrency));
}
void FillRow(const ZKP_CAVEATOR_INFO& info, CStringArray& row)
{
    row.Add(ZKPGetText(info.szSymbol, sizeof info.szSymbol));
}
// An amount is sent in whole units when it has no cents.
CString AmountText(double dAmount)
{
    CString text;
    text.Format(dAmount == static_cast<double>(static_cast<long long>(dAmount)) ? "%.0f" : "%.2f", dAmount);
    return text;
}
// A withdrawal: the currency, the amount, the bank's code and the account.
void FillRow(const ZKP_TFX_WithdrawParam& info, CStringArray& row)
{
    row.Add(ZKPGetText(info.data, ZKP_TFXW_CURRENCY_OFFSET, ZKP_TFXW_CURRENCY_SIZE));
    row.Add(AmountText(ZKPGetDouble(info.data, ZKP_TFXW_AMOUNT_OFFSET)));
    row.Add(ZKPGetText(info.data, ZKP_TFXW_BANK_OFFSET, ZKP_TFXW_BANK_SIZE));
    row.Add(ZKPGetText(info.data, ZKP_TFXW_ACCOUNT_OFFSET, ZKP_TFXW_ACCOUNT_SIZE));
}
// A cancellation: the application's number, the bank's code and account
// and the application's time.
void FillRow(const ZKP_TFX_WithdrawCancelParam& info, CStringArray& row)
{
    row.Add(ZKPGetText(info.data, ZKP_TFXC_OID_OFFSET, ZKP_TFXC_OID_SIZE));
    row.Add(ZKPGetText(info.data, ZKP_TFXW_BANK_OFFSET, ZKP_TFXW_BANK_SIZE));
    row.Add(ZKPGetText(info.data, ZKP_TFXW_ACCOUNT_OFFSET, ZKP_TFXW_ACCOUNT_SIZE));
    AddNumber(row, ZKPGetInt(info.data, ZKP_TFXC_TIME_OFFSET));
}

// A kind's parameters: its information's, but the futures history by date
// asks for the date its information keeps last.
template <class Info>
void FillKindRow(int, const Info& info, CStringArray& row)
{
    FillRow(info, row);
}
void FillKindRow(int nKind, const ZKP_TFX_QUERY_INFO& info, CStringArray& row)
{
    ZKP_TFX_QUERY_INFO asked = info;
    if (nKind == ZKP_REQ_TFXQUERYORDERDETAILBYTDATE)
        asked.nDate = info.nReserved;
    FillRow(asked, row);
}

template <class Record>
class CZKTypedResult : public CTSRefCounted<typename ZKPTypedResultOf<Record>::Type> {
public:
    int GetCount() override { return static_cast<int>(m_records.size()); }
    const Record* GetRecord(int nIndex) override
    {
        if (nIndex < 0 || nIndex >= GetCount() || !m_valid[nIndex])
            return NULL;
        return &m_records[nIndex];
    }

    void Add(const CStringArray& fields, const ZKP_FILTER_INFO* pFilter,
        BOOL (*pRead)(const CStringArray&, Record&) = &ReadRecord)
    {
        Record record {};
        BOOL bValid = pRead(fields, record);
        if (bValid && !Passes(record, pFilter))
            return;
        Keep(record, bValid);
    }
    void AddRead(const Record& record) { Keep(record, TRUE); }
    void AddQuota(pugi::xml_node data)
    {
        Record record {};
        BOOL bValid = ReadQuota(data, record);
        Keep(record, bValid);
    }

protected:
    void Keep(const Record& record, BOOL bValid)
    {
        m_valid.push_back(bValid);
        m_records.push_back(record);
    }

    // A deque, so that records handed out stay where they are when more come.
    std::deque<Record> m_records;
    std::vector<bool> m_valid;
};

// Order answers take fetched orders in by their key.
template <class Record>
class CZKOrderTypedResult : public CZKTypedResult<Record> {
public:
    int MergeRecord(const Record* pRecord, BOOL* pbNew) override
    {
        if (pRecord == NULL)
            return -1;
        const CString key = ZKPRecordKey(*pRecord);
        if (key.IsEmpty())
            return -1;
        if (!m_bIndexed)
            Reindex();
        auto found = m_index.find(key.GetString());
        if (pbNew != NULL)
            *pbNew = found == m_index.end();
        if (found != m_index.end()) {
            this->m_records[found->second] = *pRecord;
            this->m_valid[found->second] = true;
            return found->second;
        }
        const int nIndex = static_cast<int>(this->m_records.size());
        this->Keep(*pRecord, TRUE);
        m_index.emplace(key.GetString(), nIndex);
        return nIndex;
    }

private:
    // Records without a key are never merged into; they still count.
    void Reindex()
    {
        m_index.clear();
        for (size_t i = 0; i < this->m_records.size(); ++i)
            if (this->m_valid[i])
                m_index.emplace(ZKPRecordKey(this->m_records[i]).GetString(), static_cast<int>(i));
        m_bIndexed = true;
    }

    bool m_bIndexed = false;
    std::unordered_map<std::string, int> m_index;
};

template <class Record>
struct CZKTypedResultImpl {
    typedef CZKTypedResult<Record> Type;
};
template <>
struct CZKTypedResultImpl<ZKP_QUERYORDER_RECORD> {
    typedef CZKOrderTypedResult<ZKP_QUERYORDER_RECORD> Type;
};
template <>
struct CZKTypedResultImpl<ZKP_TFX_QUERYORDER_RECORD> {
    typedef CZKOrderTypedResult<ZKP_TFX_QUERYORDER_RECORD> Type;
};

// The credit answer also keeps the account's figures.
class CZKCreditTypedResult : public CZKTypedResult<ZKP_QUERYCREDIT_REC> {
public:
    const ZKP_QUERYCREDIT_SUMMARY* GetSummary() override { return m_bSummary ? &m_summary : NULL; }
    void SetSummary(const ZKP_QUERYCREDIT_SUMMARY& summary)
    {
        m_summary = summary;
        m_bSummary = true;
    }

private:
    ZKP_QUERYCREDIT_SUMMARY m_summary;
    bool m_bSummary = false;
};
template <>
struct CZKTypedResultImpl<ZKP_QUERYCREDIT_REC> {
    typedef CZKCreditTypedResult Type;
};

CZKTSResult* RefusedResult(int nKind, int nSubCmd)
{
    s_log(MULOG_LEVEL_TRACE).Write("ZKPRequest kind %d: the service has no page for it", nKind);
    CZKTSResult* pResult = new CZKTSResult(nKind, nSubCmd);
    pResult->SetOutcome(ZKP_ERROR_REFUSED, "8003", "The service does not offer this query.");
    return pResult;
}

// The connector's named page a kind asks for, where it has no endpoint of
// its own; NULL for the others.
const char* NamedPageOf(int nKind)
{
    return nKind == ZKP_REQ_TFXQUERYREPORT3 ? "efReport3" : NULL;
}

// The request of a kind; a kind without a page is refused by the proxy
// itself, as the connector refuses an unknown one.
template <class Info>
int TypedRequest(ITSObject* pObject, ITSRequest** ppRequest, const Info* pInfo, int nKind, int nMarket, int nSubCmd)
{
    CZKTSObject* pImpl = dynamic_cast<CZKTSObject*>(pObject);
    if (pImpl == NULL || ppRequest == NULL || pInfo == NULL)
        return 0;
    const Info info = *pInfo;
    *ppRequest = new CZKTSRequest(nKind, pImpl, [nKind, nMarket, nSubCmd, info](CZKTSRequest& request) {
        if (nMarket == 0)
            return RefusedResult(nKind, nSubCmd);
        TSCertificate certificate;
        // A signed request carries its signature to the pages that take one.
        certificate.m_strCa0 = request.GetInitSignString();
        certificate.m_strCa1 = request.GetSignature();
        TSParamRows rows;
        FillKindRow(nKind, info, rows.AddRow());
        return ZKPGatewayRequest(request, nKind, nMarket, nSubCmd, NamedPageOf(nKind), certificate, rows);
    });
    return 1;
}

template <class Record>
void AddRecords(ITSResult& result, CZKTypedResult<Record>& typed, const ZKP_FILTER_INFO* pFilter)
{
    CStringArray fields;
    for (int i = 0; i < result.GetRecordCount(); ++i)
        if (result.GetRecord(i, fields))
            typed.Add(fields, pFilter);
}

// The records of an answer whose kind reads them its own way: pOwnRead for
// the kind nOwnKind, the record's usual reader for the others.
template <class Record>
void AddRecordsOfKind(ITSResult& result, CZKTypedResult<Record>& typed, const ZKP_FILTER_INFO* pFilter,
    int nOwnKind, BOOL (*pOwnRead)(const CStringArray&, Record&))
{
    int nKind = 0;
    result.GetKind(&nKind, NULL);
    BOOL (*pRead)(const CStringArray&, Record&) = &ReadRecord;
    if (nKind == nOwnKind)
        pRead = pOwnRead;
    CStringArray fields;
    for (int i = 0; i < result.GetRecordCount(); ++i)
        if (result.GetRecord(i, fields))
            typed.Add(fields, pFilter, pRead);
}

// The Hong Kong holdings, orders and fills come in their pages' own fields.
void AddRecords(ITSResult& result, CZKTypedResult<ZKP_HOLDING>& typed, const ZKP_FILTER_INFO* pFilter)
{
    AddRecordsOfKind(result, typed, pFilter, ZKP_REQ_HKQUERYHOLDING, &ReadHKHolding);
}
void AddRecords(ITSResult& result, CZKTypedResult<ZKP_QUERYORDER_RECORD>& typed, const ZKP_FILTER_INFO* pFilter)
{
    AddRecordsOfKind(result, typed, pFilter, ZKP_REQ_HKQUERYMERGEORDER, &ZKPReadHKOrderRecord);
}
void AddRecords(ITSResult& result, CZKTypedResult<ZKP_QUERYMATCH_RECORD>& typed, const ZKP_FILTER_INFO* pFilter)
{
    AddRecordsOfKind(result, typed, pFilter, ZKP_REQ_HKQUERYMATCH, &ZKPReadHKMatchRecord);
}

// An order's history: an entry of its record each, the orders one after
// the other.
template <class Detail>
void AddDetails(ITSResult& result, CZKTypedResult<Detail>& typed)
{
    std::vector<Detail> details;
    for (const ZKPOrderWithEntries& order : ZKPReadOrdersWithEntries(result.GetRawText()))
        ZKPReadOrderDetails(order, details);
    for (const Detail& detail : details)
        typed.AddRead(detail);
}
void AddRecords(ITSResult& result, CZKTypedResult<ZKP_QUERYORDERDETAIL_RECORD>& typed, const ZKP_FILTER_INFO*)
{
    AddDetails(result, typed);
}
void AddRecords(ITSResult& result, CZKTypedResult<ZKP_TFX_QUERYORDERDETAIL_RECORD>& typed, const ZKP_FILTER_INFO*)
{
    AddDetails(result, typed);
}

// The credit positions are the answer's records, its figures its summary,
// in the credit page's order: the ratio, the financing and the short credit
// left, then their limits.
void AddRecords(ITSResult& result, CZKCreditTypedResult& typed, const ZKP_FILTER_INFO* pFilter)
{
    CStringArray fields;
    for (int i = 0; i < result.GetRecordCount(); ++i)
        if (result.GetRecord(i, fields))
            typed.Add(fields, pFilter, &ZKPReadAccountRecord);
    const CString raw = result.GetRawText();
    pugi::xml_document document;
    if (!document.load_buffer(raw.GetString(), raw.GetLength(), pugi::parse_default, pugi::encoding_utf8))
        return;
    pugi::xml_node figures = document.child("Result").child("Data").child("Summary");
    if (!figures)
        return;
    ZKP_QUERYCREDIT_SUMMARY summary;
    summary.dRatio = figures.attribute("F0").as_double();
    summary.nFinancingLeft = figures.attribute("F1").as_int();
    summary.nShortLeft = figures.attribute("F2").as_int();
    typed.SetSummary(summary);
}

// The answer's information block; FALSE when it does not read.
BOOL LoadInfo(ITSResult& result, pugi::xml_document& document)
{
    const CString data = result.GetData();
    return document.load_buffer(data.GetString(), data.GetLength(), pugi::parse_default, pugi::encoding_utf8)
        ? TRUE : FALSE;
}

// A quota comes as the answer's information block.
void AddRecords(ITSResult& result, CZKTypedResult<ZKP_QUOTA_REC>& typed, const ZKP_FILTER_INFO*)
{
    pugi::xml_document document;
    if (!LoadInfo(result, document))
        return;
    // A symbol's quota is the Data element itself; the quotas of every
    // symbol are its rows. An empty Data element is an answer without quota.
    for (pugi::xml_node entry : document.child("Info").children("Data")) {
        if (entry.attributes_begin() != entry.attributes_end())
            typed.AddQuota(entry);
        for (pugi::xml_node row : entry.children("Row"))
            typed.AddQuota(row);
    }
}

// Today's and past withdrawals come in their lists' own fields.
void AddRecords(ITSResult& result, CZKTypedResult<ZKP_TFX_QUERYHISWITHDRAW_REC>& typed, const ZKP_FILTER_INFO* pFilter)
{
    int nKind = 0;
    result.GetKind(&nKind, NULL);
    BOOL (*pRead)(const CStringArray&, ZKP_TFX_QUERYHISWITHDRAW_REC&)
        = nKind == ZKP_REQ_TFXQUERYWITHDRAW ? &ReadTodayWithdrawal : &ReadPastWithdrawal;
    CStringArray fields;
    for (int i = 0; i < result.GetRecordCount(); ++i)
        if (result.GetRecord(i, fields))
            typed.Add(fields, pFilter, pRead);
}

// The equity page comes whole as the answer's information text.
void AddRecords(ITSResult& result, CZKTypedResult<ZKP_TFX_PRIVILEGE_REC>& typed, const ZKP_FILTER_INFO*)
{
    pugi::xml_document document;
    if (!LoadInfo(result, document))
        return;
    ZKP_TFX_PRIVILEGE_REC record;
    ZKPPutText(record.data, ZKP_TFP_TEXT_OFFSET, ZKP_TFP_SIZE, document.child("Info").child("Data").text().get());
    typed.AddRead(record);
}

// The report comes whole as the page's information text.
void AddRecords(ITSResult& result, CZKTypedResult<ZKP_TFX_REPORT3_REC>& typed, const ZKP_FILTER_INFO*)
{
    pugi::xml_document document;
    if (!LoadInfo(result, document))
        return;
    ZKP_TFX_REPORT3_REC record;
    ZKPPutText(record.data, 0, ZKP_TFR_TEXT_SIZE, document.child("Info").child("Data").text().get());
    typed.AddRead(record);
}

// The caveator entries are rows of the answer's information block.
void AddRecords(ITSResult& result, CZKTypedResult<ZKP_CAVEATOR_REC>& typed, const ZKP_FILTER_INFO*)
{
    pugi::xml_document document;
    if (!LoadInfo(result, document))
        return;
    for (pugi::xml_node row : document.child("Info").child("Data").children("Row")) {
        ZKP_CAVEATOR_REC record {};
        if (ReadCaveator(row, record))
            typed.AddRead(record);
    }
}

// An application's or withdrawal's answer: the service's text, in place of
// the records.
void AddRecords(ITSResult& result, CZKTypedResult<ZKP_PURCHASE_REPLY_REC>& typed, const ZKP_FILTER_INFO*)
{
    pugi::xml_document document;
    if (!LoadInfo(result, document))
        return;
    ZKP_PURCHASE_REPLY_REC record {};
    CString code;
    code.Format("%d", result.GetResultCode());
    ZKPPutText(record.data, ZKP_PR_CODE_OFFSET, ZKP_PR_CODE_SIZE, code);
    ZKPPutText(record.data, ZKP_PR_MSG_OFFSET, ZKP_PR_MSG_SIZE, document.child("Info").child("Data").text().get());
    typed.AddRead(record);
}

template <class Record>
int TypedResult(ITSResult* pResult, typename ZKPTypedResultOf<Record>::Type** ppTyped, int nKind,
    const ZKP_FILTER_INFO* pFilter)
{
    if (pResult == NULL || ppTyped == NULL)
        return 0;
    int nResultKind = 0;
    pResult->GetKind(&nResultKind, NULL);
    if (nResultKind != nKind || pResult->GetResultCode() != 0)
        return 0;
    auto* pTyped = new typename CZKTypedResultImpl<Record>::Type;
    AddRecords(*pResult, *pTyped, pFilter);
    *ppTyped = pTyped;
    return 1;
}

}

#define ZKP_DEFINE_TYPED_KIND(Name, nKind, Info, nMarket, nSubCmd, Record)              \
    int ZKPRequest_##Name(ITSObject* pObject, ITSRequest** ppRequest, Info* pInfo)  \
    {                                                                               \
        return TypedRequest(pObject, ppRequest, pInfo, nKind, nMarket, nSubCmd);    \
    }                                                                               \
    int ZKPResult_##Name(ITSResult* pResult, ZKPTypedResultOf<Record>::Type** ppTyped, \
        const ZKP_FILTER_INFO* pFilter)                                             \
    {                                                                               \
        return TypedResult<Record>(pResult, ppTyped, nKind, pFilter);               \
    }
ZKP_TYPED_KINDS(ZKP_DEFINE_TYPED_KIND)
#undef ZKP_DEFINE_TYPED_KIND

namespace {
// A page asked with the request's account and no parameters.
int PageRequest(int nKind, ITSObject* pObject, ITSRequest** ppRequest, int nMarket, int nSubCmd)
{
    CZKTSObject* pImpl = dynamic_cast<CZKTSObject*>(pObject);
    if (pImpl == NULL || ppRequest == NULL)
        return 0;
    *ppRequest = new CZKTSRequest(nKind, pImpl, [nKind, nMarket, nSubCmd](CZKTSRequest& request) {
        TSCertificate certificate;
        TSParamRows rows;
        return ZKPGatewayRequest(request, nKind, nMarket, nSubCmd, NULL, certificate, rows);
    });
    return 1;
}
}

int ZKPRequest_QueryCredit(ITSObject* pObject, ITSRequest** ppRequest)
{
    return PageRequest(ZKP_REQ_QUERYCREDIT, pObject, ppRequest, 2, 7);
}

int ZKPResult_QueryCredit(ITSResult* pResult, ITSResultQueryCredit** ppTyped, const ZKP_FILTER_INFO* pFilter)
{
    return TypedResult<ZKP_QUERYCREDIT_REC>(pResult, ppTyped, ZKP_REQ_QUERYCREDIT, pFilter);
}

int ZKPRequest_QueryTrade(ITSObject* pObject, ITSRequest** ppRequest)
{
    return PageRequest(ZKP_REQ_QUERYTRADE, pObject, ppRequest, 2, 22);
}

int ZKPRequest_TFX_QueryTrade(ITSObject* pObject, ITSRequest** ppRequest)
{
    return PageRequest(ZKP_REQ_TFXQUERYTRADE, pObject, ppRequest, 4, 30);
}

int ZKPCreateResult(int nKind, int nSubKind, LPCTSTR lpszText, ITSResult** ppResult)
{
    if (lpszText == NULL || ppResult == NULL)
        return 0;
    CZKTSResult* pResult = new CZKTSResult(nKind, nSubKind);
    CString big5 = ZulUtf8ToBig5(lpszText);
    big5.Replace("encoding='utf-8'", "encoding='big5'");
    pResult->ReadXml(big5);
    if (pResult->GetResultCode() == ZKP_ERROR_TRANSPORT) {
        pResult->Release();
        return 0;
    }
    *ppResult = pResult;
    return 1;
}
