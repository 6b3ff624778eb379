#include "outside/ZKProxy2/ZKPAccountRecordRead.h"

#include "outside/ZKProxy2/ZKRecordText.h"

#include <cstdlib>
#include <cstring>

namespace {

// A page without the field (-1) reads empty.
CString Field(const CStringArray& fields, int nField)
{
    return nField >= 0 && nField < fields.GetSize() ? fields[nField] : CString();
}

int IntField(const CStringArray& fields, int nField)
{
    return std::atoi(Field(fields, nField));
}

void PutDoubleField(BYTE* pRecord, int nOffset, const CStringArray& fields, int nField)
{
    const double dValue = std::atof(Field(fields, nField));
    memcpy(pRecord + nOffset, &dValue, sizeof dValue);
}

// Where a deal page's fields go: date, symbol, name, category, trade
// type, order type, side, price, quantity, time, and the amounts in
// record order.
struct CDealFields {
    int nDate, nSymbol, nName, nCategory, nTradeType, nOrderType, nSide, nPrice, nQty, nTime;
    int amounts[ZKP_RTT_AMOUNTS];
};

// The day's deals: the net, then the page's twelve figures.
const CDealFields s_rtTrans = { 0, 2, 3, -1, 5, 4, 6, 7, 8, 26, { 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20 } };
// Deals between dates: the net, the page's nine figures, then the tax.
const CDealFields s_trans = { 0, 2, -1, 1, 3, 5, 4, 7, 6, -1, { 18, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, -1 } };

BOOL ReadDeal(const CStringArray& fields, const CDealFields& at, BYTE* p)
{
    memset(p, 0, ZKP_RTT_SIZE);
    const CString symbol = Field(fields, at.nSymbol);
    if (symbol.IsEmpty())
        return FALSE;
    ZKPPutText(p, ZKP_RTT_SYMBOL_OFFSET, ZKP_RTT_SYMBOL_SIZE, symbol);
    ZKPPutText(p, ZKP_RTT_NAME_OFFSET, ZKP_RTT_NAME_SIZE, Field(fields, at.nName));
    ZKPPutText(p, ZKP_RTT_CATEGORY_OFFSET, ZKP_RTT_CATEGORY_SIZE, Field(fields, at.nCategory));
    ZKPPutInt(p, ZKP_RTT_DATE_OFFSET, IntField(fields, at.nDate));
    ZKPPutInt(p, ZKP_RTT_TIME_OFFSET, IntField(fields, at.nTime));
    ZKPPutInt(p, ZKP_RTT_TRADETYPE_OFFSET, IntField(fields, at.nTradeType));
    ZKPPutInt(p, ZKP_RTT_ORDERTYPE_OFFSET, IntField(fields, at.nOrderType));
    ZKPPutInt(p, ZKP_RTT_SIDE_OFFSET, IntField(fields, at.nSide));
    PutDoubleField(p, ZKP_RTT_PRICE_OFFSET, fields, at.nPrice);
    ZKPPutInt(p, ZKP_RTT_QTY_OFFSET, IntField(fields, at.nQty));
    for (int i = 0; i < ZKP_RTT_AMOUNTS; ++i)
        PutDoubleField(p, ZKP_RTT_AMOUNTS_OFFSET + 8 * i, fields, at.amounts[i]);
    return TRUE;
}

}

// The past orders page: id, account, date, side, order type, trade type,
// symbol, price, quantities, state flag and order number.
BOOL ZKPReadAccountRecord(const CStringArray& fields, ZKP_QUERYHISORDER2_REC& record)
{
    BYTE* p = record.data;
    memset(p, 0, sizeof record.data);
    const CString oid = Field(fields, 0);
    if (oid.IsEmpty())
        return FALSE;
    ZKPPutText(p, ZKP_QHO_OID_OFFSET, ZKP_QHO_ID_SIZE, oid);
    ZKPPutText(p, ZKP_QHO_ACCOUNT_OFFSET, ZKP_QHO_ID_SIZE, Field(fields, 1));
    ZKPPutInt(p, ZKP_QHO_DATE_OFFSET, IntField(fields, 2));
    ZKPPutInt(p, ZKP_QHO_SIDE_OFFSET, IntField(fields, 7));
    ZKPPutInt(p, ZKP_QHO_ORDERTYPE_OFFSET, IntField(fields, 6));
    ZKPPutInt(p, ZKP_QHO_TRADETYPE_OFFSET, IntField(fields, 5));
    ZKPPutText(p, ZKP_QHO_SYMBOL_OFFSET, ZKP_QHO_SYMBOL_SIZE, Field(fields, 8));
    PutDoubleField(p, ZKP_QHO_PRICE_OFFSET, fields, 10);
    ZKPPutInt(p, ZKP_QHO_QTY_OFFSET, IntField(fields, 9));
    ZKPPutInt(p, ZKP_QHO_QTYMATCHED_OFFSET, IntField(fields, 14));
    ZKPPutInt(p, ZKP_QHO_QTYCANCEL_OFFSET, IntField(fields, 13));
    ZKPPutInt(p, ZKP_QHO_STATE_OFFSET, IntField(fields, 20));
    ZKPPutText(p, ZKP_QHO_ORDERNO_OFFSET, ZKP_QHO_ID_SIZE, Field(fields, 12));
    ZKPPutText(p, ZKP_QHO_CODE_OFFSET, ZKP_QHO_CODE_SIZE, Field(fields, 18));
    ZKPPutText(p, ZKP_QHO_MESSAGE_OFFSET, ZKP_QHO_MESSAGE_SIZE, Field(fields, 19));
    ZKPPutInt(p, ZKP_QHO_PRICETYPE_OFFSET, IntField(fields, 11));
    ZKPPutInt(p, ZKP_QHO_TIME_OFFSET, IntField(fields, 4));
    return TRUE;
}

BOOL ZKPReadAccountRecord(const CStringArray& fields, ZKP_RTTRANS_RECORD& record)
{
    return ReadDeal(fields, s_rtTrans, record.data);
}

BOOL ZKPReadAccountRecord(const CStringArray& fields, ZKP_QUERYTRANS_RECORD& record)
{
    return ReadDeal(fields, s_trans, record.data);
}

// The gains page: symbol, name, trade type, quantity, average cost, the
// benefit, the buying cost and the amount.
BOOL ZKPReadAccountRecord(const CStringArray& fields, ZKP_UNGAINS_REC& record)
{
    BYTE* p = record.data;
    memset(p, 0, sizeof record.data);
    const CString symbol = Field(fields, 1);
    if (symbol.IsEmpty())
        return FALSE;
    ZKPPutText(p, ZKP_UG_SYMBOL_OFFSET, ZKP_UG_SYMBOL_SIZE, symbol);
    ZKPPutText(p, ZKP_UG_NAME_OFFSET, ZKP_UG_NAME_SIZE, Field(fields, 2));
    ZKPPutInt(p, ZKP_UG_TRADETYPE_OFFSET, IntField(fields, 3));
    ZKPPutInt(p, ZKP_UG_QTY_OFFSET, IntField(fields, 7));
    PutDoubleField(p, ZKP_UG_AVGPRICE_OFFSET, fields, 9);
    PutDoubleField(p, ZKP_UG_GAIN_OFFSET, fields, 10);
    PutDoubleField(p, ZKP_UG_COST_OFFSET, fields, 26);
    PutDoubleField(p, ZKP_UG_VALUE_OFFSET, fields, 28);
    return TRUE;
}

// The past fills page: date, product, contract, side, price, quantity, the
// second leg's contract, side, price and quantity, the order number and
// the fill's time.
BOOL ZKPReadAccountRecord(const CStringArray& fields, ZKP_TFX_QUERYHISMATCH_REC& record)
{
    BYTE* p = record.data;
    memset(p, 0, sizeof record.data);
    const CString symbol = Field(fields, 2);
    if (symbol.IsEmpty())
        return FALSE;
    const CString symbol2 = Field(fields, 7);
    const int nProduct = IntField(fields, 1);
    const bool bOption = nProduct == 1 || nProduct == 2;
    const bool bTwoLegs = !symbol2.IsEmpty();
    ZKPPutInt(p, ZKP_TFHM_PRODUCT_OFFSET, nProduct);
    ZKPPutInt(p, ZKP_TFHM_TRADETYPE_OFFSET, bOption ? (bTwoLegs ? 7 : 6) : (bTwoLegs ? 10 : 5));
    ZKPPutInt(p, ZKP_TFHM_DATE_OFFSET, IntField(fields, 0));
    ZKPPutInt(p, ZKP_TFHM_TIME_OFFSET, std::atoi(Field(fields, 13).Left(6)));
    ZKPPutText(p, ZKP_TFHM_SYMBOL_OFFSET, ZKP_TFHM_SYMBOL_SIZE, symbol);
    ZKPPutText(p, ZKP_TFHM_SYMBOL2_OFFSET, ZKP_TFHM_SYMBOL_SIZE, symbol2);
    ZKPPutInt(p, ZKP_TFHM_SIDE_OFFSET, IntField(fields, 4));
    ZKPPutInt(p, ZKP_TFHM_SIDE2_OFFSET, IntField(fields, 9));
    PutDoubleField(p, ZKP_TFHM_PRICE_OFFSET, fields, 5);
    PutDoubleField(p, ZKP_TFHM_PRICE2_OFFSET, fields, 10);
    ZKPPutInt(p, ZKP_TFHM_QTY_OFFSET, IntField(fields, 6));
    ZKPPutInt(p, ZKP_TFHM_QTY2_OFFSET, IntField(fields, 11));
    ZKPPutText(p, ZKP_TFHM_ORDERNO_OFFSET, ZKP_TFHM_ORDERNO_SIZE, Field(fields, 12));
    return TRUE;
}

// The credit positions page: kind, date, symbol, name, price, shares and
// those still open, then its amounts (MarketAmt, DepositValue, unfee2,
// ExpectInt, MarketValue).
BOOL ZKPReadAccountRecord(const CStringArray& fields, ZKP_QUERYCREDIT_REC& record)
{
    BYTE* p = record.data;
    memset(p, 0, sizeof record.data);
    const CString symbol = Field(fields, 2);
    if (symbol.IsEmpty())
        return FALSE;
    ZKPPutInt(p, ZKP_QC_KIND_OFFSET, IntField(fields, 0));
    ZKPPutInt(p, ZKP_QC_DATE_OFFSET, IntField(fields, 1));
    ZKPPutText(p, ZKP_QC_SYMBOL_OFFSET, ZKP_QC_SYMBOL_SIZE, symbol);
    ZKPPutText(p, ZKP_QC_NAME_OFFSET, ZKP_QC_NAME_SIZE, Field(fields, 3));
    ZKPPutInt(p, ZKP_QC_QTY_OFFSET, IntField(fields, 5));
    ZKPPutInt(p, ZKP_QC_OPENQTY_OFFSET, IntField(fields, 6));
    PutDoubleField(p, ZKP_QC_PRICE_OFFSET, fields, 4);
    PutDoubleField(p, ZKP_QC_AMOUNT_OFFSET, fields, 23);
    PutDoubleField(p, ZKP_QC_DEPOSIT_OFFSET, fields, 27);
    PutDoubleField(p, ZKP_QC_PROCEEDS_OFFSET, fields, 12);
    PutDoubleField(p, ZKP_QC_INTEREST_OFFSET, fields, 24);
    PutDoubleField(p, ZKP_QC_VALUE_OFFSET, fields, 22);
    return TRUE;
}
