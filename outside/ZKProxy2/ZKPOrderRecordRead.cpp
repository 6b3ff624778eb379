#include "outside/ZKProxy2/ZKPOrderRecordRead.h"

#include "outside/ZKProxy2/ZKRecordText.h"
#include "platform/core/Time.h"

#include <cstdlib>
#include <cstring>

namespace {

CString Field(const CStringArray& fields, int nField)
{
    return nField < fields.GetSize() ? fields[nField] : CString();
}

int IntField(const CStringArray& fields, int nField)
{
    return std::atoi(Field(fields, nField));
}

void PutDouble(BYTE* pRecord, int nOffset, double dValue)
{
    memcpy(pRecord + nOffset, &dValue, sizeof dValue);
}

void PutDoubleField(BYTE* pRecord, int nOffset, const CStringArray& fields, int nField)
{
    PutDouble(pRecord, nOffset, std::atof(Field(fields, nField)));
}

// The milliseconds of a "hhmmss.mmm" text.
// Local date and time as seconds since the epoch. Each conversion of a local
// time reads the zone again, so the start of the last hour asked is kept:
// offsets change on the hour, and a page's fills fall in a few hours.
long long LocalSeconds(int nDate, int nTime)
{
    thread_local int nLastDate = 0;
    thread_local int nLastHour = -1;
    thread_local long long nLastStart = 0;
    const int nHour = nTime / 10000;
    if (nDate != nLastDate || nHour != nLastHour) {
        nLastStart = CTime(nDate / 10000, nDate / 100 % 100, nDate % 100, nHour, 0, 0).GetTime();
        nLastDate = nDate;
        nLastHour = nHour;
    }
    return nLastStart + nTime / 100 % 100 * 60 + nTime % 100;
}

int Millis(const CString& text)
{
    int nPoint = text.Find('.');
    return nPoint < 0 ? 0 : std::atoi(text.Mid(nPoint + 1));
}

// The connector's time-in-force numbers: 0 ROD, 1 FOK, 2 IOC.
int TimeInForce(const CString& number)
{
    if (number == "1")
        return 'F';
    if (number == "2")
        return 'I';
    return 'R';
}

// 10 working, 30 cancelled (wholly or after part fills), 40 filled, 90 a
// failed order: what remains open, what was taken back and what filled.
int ServiceState(BOOL bAccepted, int nOriginal, int nReduced, int nMatched)
{
    if (!bAccepted)
        return 90;
    if (nOriginal - nReduced - nMatched > 0)
        return 10;
    if (nReduced > 0)
        return 30;
    return nMatched > 0 ? 40 : 10;
}

BOOL IsAccepted(const CString& stateFlag, const CString& code)
{
    return stateFlag != "1" && (code.IsEmpty() || code == "0");
}

// Connector fields of an order query's record.
enum {
    kQoTDate = 0, kQoTT = 1, kQoSymbol = 2, kQoSide = 3, kQoOT = 4, kQoPriceType = 5, kQoPrice = 6,
    kQoOriginal = 7, kQoOrderNo = 8, kQoMatched = 10, kQoReduced = 11, kQoFlags = 12, kQoCreateDate = 13,
    kQoCreateTime = 14, kQoStateFlag = 15, kQoStateMsg = 16, kQoOID = 17, kQoSource = 18, kQoCodeMsg = 19,
    kQoAccount = 21, kQoCurrent = 22, kQoAvgPrice = 24, kQoUpdateDate = 25, kQoUpdateTime = 26, kQoCode = 27,
    kQoTimeInForce = 33, kQoCreateMs = 34, kQoUpdateMs = 35,
};

// Connector fields of a fill query's record.
enum {
    kQmTT = 1, kQmSymbol = 2, kQmSide = 3, kQmOT = 4, kQmPrice = 5, kQmQty = 6, kQmAmount = 7, kQmOrderNo = 8,
    kQmDate = 9, kQmTime = 10, kQmFee = 11, kQmTax = 12, kQmAccount = 13, kQmOID = 14, kQmOMID = 15,
    kQmName = 16, kQmSource = 17, kQmTimeMs = 19,
};

// Connector fields of a futures order query's record.
enum {
    kFoAccount = 1, kFoOID = 2, kFoOrderNo = 3, kFoProduct = 4, kFoSymbol = 5, kFoName = 6, kFoSide = 7,
    kFoSymbol2 = 8, kFoName2 = 9, kFoSide2 = 10, kFoPriceType = 11, kFoPrice = 12, kFoCreateDate = 13,
    kFoCreateTime = 14, kFoCond = 15, kFoOffset = 16, kFoOriginal = 17, kFoCurrent = 18, kFoMatched = 19,
    kFoReduced = 20, kFoStateFlag = 21, kFoSource = 23, kFoUpdateDate = 26, kFoUpdateTime = 27, kFoFlags = 28,
    kFoCodeMsg = 30, kFoCode = 31,
};

// Connector fields of a futures fill query's record.
enum {
    kFmDate = 0, kFmProduct = 1, kFmSymbol = 2, kFmName = 3, kFmSide = 4, kFmPrice = 6, kFmQty = 7, kFmOffset = 8,
    kFmSymbol2 = 10, kFmName2 = 11, kFmSide2 = 12, kFmPrice2 = 13, kFmQty2 = 14, kFmOrderNo = 15,
    kFmTime = 16, kFmOMID = 17, kFmFee = 18, kFmTax = 19, kFmAccount = 20, kFmCurrency = 21, kFmOID = 22,
    kFmSource = 23,
};

// The proxy's futures trade types: 5 futures, 6 options, 10 a futures
// spread, 7 an option combination.
int FutTradeType(int nProduct, bool bTwoLegs)
{
    const bool bOption = nProduct == 1 || nProduct == 2;
    return bOption ? (bTwoLegs ? 7 : 6) : (bTwoLegs ? 10 : 5);
}

CString JoinKey(const CString& account, const CString& id)
{
    return account + "_" + id;
}

}

BOOL ZKPReadOrderRecord(const CStringArray& fields, ZKP_QUERYORDER_RECORD& record)
{
    memset(&record, 0, sizeof record);
    CString oid = Field(fields, kQoOID);
    if (oid.IsEmpty())
        return FALSE;
    BYTE* p = record.data;
    ZKPPutInt(p, ZKP_QO_TRADETYPE_OFFSET, IntField(fields, kQoTT));
    ZKPPutText(p, ZKP_QO_SYMBOL_OFFSET, ZKP_QO_SYMBOL_SIZE, Field(fields, kQoSymbol));
    ZKPPutInt(p, ZKP_QO_SIDE_OFFSET, IntField(fields, kQoSide));
    ZKPPutInt(p, ZKP_QO_ORDERTYPE_OFFSET, IntField(fields, kQoOT));
    ZKPPutInt(p, ZKP_QO_PRICETYPE_OFFSET, IntField(fields, kQoPriceType));
    PutDoubleField(p, ZKP_QO_PRICE_OFFSET, fields, kQoPrice);
    const int nOriginal = IntField(fields, kQoOriginal);
    const int nReduced = IntField(fields, kQoReduced);
    const int nMatched = IntField(fields, kQoMatched);
    ZKPPutInt(p, ZKP_QO_QTY_OFFSET, nOriginal);
    ZKPPutInt(p, ZKP_QO_QTYCURRENT_OFFSET, IntField(fields, kQoCurrent));
    ZKPPutInt(p, ZKP_QO_TIMEINFORCE_OFFSET, TimeInForce(Field(fields, kQoTimeInForce)));
    ZKPPutInt(p, ZKP_QO_CREATEDATE_OFFSET, IntField(fields, kQoCreateDate));
    ZKPPutInt(p, ZKP_QO_CREATETIME_OFFSET, IntField(fields, kQoCreateTime));
    ZKPPutInt(p, ZKP_QO_CREATEMS_OFFSET, Millis(Field(fields, kQoCreateMs)));
    ZKPPutInt(p, ZKP_QO_UPDATEDATE_OFFSET, IntField(fields, kQoUpdateDate));
    ZKPPutInt(p, ZKP_QO_UPDATETIME_OFFSET, IntField(fields, kQoUpdateTime));
    ZKPPutInt(p, ZKP_QO_UPDATEMS_OFFSET, Millis(Field(fields, kQoUpdateMs)));
    ZKPPutInt(p, ZKP_QO_QTYCANCEL_OFFSET, nReduced);
    ZKPPutInt(p, ZKP_QO_QTYMATCHED_OFFSET, nMatched);
    ZKPPutInt(p, ZKP_QO_FLAGS_OFFSET, IntField(fields, kQoFlags));
    PutDoubleField(p, ZKP_QO_AVGPRICE_OFFSET, fields, kQoAvgPrice);
    const BOOL bAccepted = IsAccepted(Field(fields, kQoStateFlag), Field(fields, kQoCode));
    ZKPPutInt(p, ZKP_QO_STATE_OFFSET, bAccepted ? 1 : 0);
    ZKPPutInt(p, ZKP_QO_SVCSTATE_OFFSET, ServiceState(bAccepted, nOriginal, nReduced, nMatched));
    ZKPPutText(p, ZKP_QO_ORDERNO_OFFSET, ZKP_QO_ID_SIZE, Field(fields, kQoOrderNo));
    ZKPPutText(p, ZKP_QO_OID_OFFSET, ZKP_QO_ID_SIZE, oid);
    ZKPPutText(p, ZKP_QO_ACCOUNT_OFFSET, ZKP_QO_ID_SIZE, Field(fields, kQoAccount));
    ZKPPutText(p, ZKP_QO_SOURCE_OFFSET, ZKP_QO_ID_SIZE, Field(fields, kQoSource));
    ZKPPutText(p, ZKP_QO_CODE_OFFSET, ZKP_QO_CODE_SIZE, Field(fields, kQoCode));
    ZKPPutText(p, ZKP_QO_CODEMSG_OFFSET, ZKP_QO_CODEMSG_SIZE, Field(fields, kQoCodeMsg));
    ZKPPutText(p, ZKP_QO_STATEMSG_OFFSET, ZKP_QO_STATEMSG_SIZE, Field(fields, kQoStateMsg));
    ZKPPutText(p, ZKP_QO_KEY_OFFSET, ZKP_QO_KEY_SIZE, JoinKey(Field(fields, kQoAccount), oid));
    return TRUE;
}

BOOL ZKPReadOrderRecord(const CStringArray& fields, ZKP_QUERYMATCH_RECORD& record)
{
    memset(&record, 0, sizeof record);
    CString omid = Field(fields, kQmOMID);
    if (omid.IsEmpty())
        return FALSE;
    BYTE* p = record.data;
    ZKPPutInt(p, ZKP_QM_TRADETYPE_OFFSET, IntField(fields, kQmTT));
    ZKPPutText(p, ZKP_QM_SYMBOL_OFFSET, ZKP_QM_SYMBOL_SIZE, Field(fields, kQmSymbol));
    ZKPPutText(p, ZKP_QM_NAME_OFFSET, ZKP_QM_NAME_SIZE, Field(fields, kQmName));
    const int nDate = IntField(fields, kQmDate);
    const int nTime = IntField(fields, kQmTime);
    ZKPPutInt(p, ZKP_QM_DATE_OFFSET, nDate);
    ZKPPutInt(p, ZKP_QM_TIME_OFFSET, nTime);
    ZKPPutInt(p, ZKP_QM_SOURCE_OFFSET, IntField(fields, kQmSource));
    ZKPPutInt(p, ZKP_QM_ORDERTYPE_OFFSET, IntField(fields, kQmOT));
    ZKPPutInt(p, ZKP_QM_SIDE_OFFSET, IntField(fields, kQmSide));
    PutDoubleField(p, ZKP_QM_PRICE_OFFSET, fields, kQmPrice);
    ZKPPutInt(p, ZKP_QM_QTY_OFFSET, IntField(fields, kQmQty));
    PutDoubleField(p, ZKP_QM_AMOUNT_OFFSET, fields, kQmAmount);
    PutDoubleField(p, ZKP_QM_FEE_OFFSET, fields, kQmFee);
    PutDoubleField(p, ZKP_QM_TAX_OFFSET, fields, kQmTax);
    ZKPPutText(p, ZKP_QM_ACCOUNT_OFFSET, ZKP_QM_ID_SIZE, Field(fields, kQmAccount));
    ZKPPutText(p, ZKP_QM_ORDERNO_OFFSET, ZKP_QM_ID_SIZE, Field(fields, kQmOrderNo));
    ZKPPutText(p, ZKP_QM_OID_OFFSET, ZKP_QM_ID_SIZE, Field(fields, kQmOID));
    ZKPPutText(p, ZKP_QM_OMID_OFFSET, ZKP_QM_ID_SIZE, omid);
    if (nDate > 0) {
        const long long nSeconds = LocalSeconds(nDate, nTime);
        memcpy(p + ZKP_QM_TIMEMS_OFFSET, &nSeconds, sizeof nSeconds);
    }
    ZKPPutInt(p, ZKP_QM_MS_OFFSET, Millis(Field(fields, kQmTimeMs)));
    return TRUE;
}

BOOL ZKPReadOrderRecord(const CStringArray& fields, ZKP_TFX_QUERYORDER_RECORD& record)
{
    memset(&record, 0, sizeof record);
    CString oid = Field(fields, kFoOID);
    if (oid.IsEmpty())
        return FALSE;
    BYTE* p = record.data;
    CString symbol2 = Field(fields, kFoSymbol2);
    const int nProduct = IntField(fields, kFoProduct);
    const int nTradeType = FutTradeType(nProduct, !symbol2.IsEmpty());
    const int nSide = IntField(fields, kFoSide);
    ZKPPutInt(p, ZKP_TFO_PRODUCT_OFFSET, nProduct);
    ZKPPutInt(p, ZKP_TFO_TRADETYPE_OFFSET, nTradeType);
    ZKPPutText(p, ZKP_TFO_SYMBOL_OFFSET, ZKP_TFO_SYMBOL_SIZE, Field(fields, kFoSymbol));
    ZKPPutText(p, ZKP_TFO_NAME_OFFSET, ZKP_TFO_NAME_SIZE, Field(fields, kFoName));
    ZKPPutInt(p, ZKP_TFO_SIDE_OFFSET, nSide);
    ZKPPutInt(p, ZKP_TFO_SIDE1_OFFSET, nSide);
    ZKPPutInt(p, ZKP_TFO_OFFSETKIND_OFFSET, IntField(fields, kFoOffset));
    PutDoubleField(p, ZKP_TFO_PRICE_OFFSET, fields, kFoPrice);
    const int nOriginal = IntField(fields, kFoOriginal);
    const int nReduced = IntField(fields, kFoReduced);
    const int nMatched = IntField(fields, kFoMatched);
    ZKPPutInt(p, ZKP_TFO_QTY_OFFSET, nOriginal);
    ZKPPutInt(p, ZKP_TFO_PRICETYPE_OFFSET, IntField(fields, kFoPriceType));
    ZKPPutText(p, ZKP_TFO_SYMBOL2_OFFSET, ZKP_TFO_SYMBOL_SIZE, symbol2);
    ZKPPutText(p, ZKP_TFO_NAME2_OFFSET, ZKP_TFO_NAME_SIZE, Field(fields, kFoName2));
    ZKPPutInt(p, ZKP_TFO_TIMEINFORCE_OFFSET, TimeInForce(Field(fields, kFoCond)));
    ZKPPutText(p, ZKP_TFO_KEY_OFFSET, ZKP_TFO_KEY_SIZE, JoinKey(Field(fields, kFoAccount), oid));
    ZKPPutInt(p, ZKP_TFO_QTYMATCHED_OFFSET, nMatched);
    ZKPPutInt(p, ZKP_TFO_QTYCANCEL_OFFSET, nReduced);
    ZKPPutInt(p, ZKP_TFO_FLAGS_OFFSET, IntField(fields, kFoFlags));
    ZKPPutInt(p, ZKP_TFO_QTYCURRENT_OFFSET, IntField(fields, kFoCurrent));
    const BOOL bAccepted = IsAccepted(Field(fields, kFoStateFlag), Field(fields, kFoCode));
    ZKPPutInt(p, ZKP_TFO_SVCSTATE_OFFSET, ServiceState(bAccepted, nOriginal, nReduced, nMatched));
    ZKPPutInt(p, ZKP_TFO_STATE_OFFSET, bAccepted ? 1 : 0);
    ZKPPutText(p, ZKP_TFO_ORDERNO_OFFSET, ZKP_TFO_ID_SIZE, Field(fields, kFoOrderNo));
    ZKPPutText(p, ZKP_TFO_OID_OFFSET, ZKP_TFO_ID_SIZE, oid);
    ZKPPutText(p, ZKP_TFO_ACCOUNT_OFFSET, ZKP_TFO_ID_SIZE, Field(fields, kFoAccount));
    ZKPPutInt(p, ZKP_TFO_CREATEDATE_OFFSET, IntField(fields, kFoCreateDate));
    ZKPPutInt(p, ZKP_TFO_CREATETIME_OFFSET, IntField(fields, kFoCreateTime));
    ZKPPutInt(p, ZKP_TFO_UPDATEDATE_OFFSET, IntField(fields, kFoUpdateDate));
    ZKPPutInt(p, ZKP_TFO_UPDATETIME_OFFSET, IntField(fields, kFoUpdateTime));
    ZKPPutInt(p, ZKP_TFO_SIDE2_OFFSET, IntField(fields, kFoSide2));
    ZKPPutText(p, ZKP_TFO_CODE_OFFSET, ZKP_TFO_CODE_SIZE, Field(fields, kFoCode));
    ZKPPutText(p, ZKP_TFO_CODEMSG_OFFSET, ZKP_TFO_CODEMSG_SIZE, Field(fields, kFoCodeMsg));
    ZKPPutText(p, ZKP_TFO_SOURCE_OFFSET, ZKP_TFO_SOURCE_SIZE, Field(fields, kFoSource));
    return TRUE;
}

BOOL ZKPReadOrderRecord(const CStringArray& fields, ZKP_TFX_QUERYMATCH_RECORD& record)
{
    memset(&record, 0, sizeof record);
    CString omid = Field(fields, kFmOMID);
    if (omid.IsEmpty())
        return FALSE;
    BYTE* p = record.data;
    CString symbol2 = Field(fields, kFmSymbol2);
    const int nProduct = IntField(fields, kFmProduct);
    ZKPPutInt(p, ZKP_TFM_PRODUCT_OFFSET, nProduct);
    ZKPPutInt(p, ZKP_TFM_TRADETYPE_OFFSET, FutTradeType(nProduct, !symbol2.IsEmpty()));
    ZKPPutText(p, ZKP_TFM_SYMBOL_OFFSET, ZKP_TFM_SYMBOL_SIZE, Field(fields, kFmSymbol));
    ZKPPutText(p, ZKP_TFM_NAME_OFFSET, ZKP_TFM_NAME_SIZE, Field(fields, kFmName));
    ZKPPutInt(p, ZKP_TFM_SIDE_OFFSET, IntField(fields, kFmSide));
    ZKPPutInt(p, ZKP_TFM_OFFSETKIND_OFFSET, IntField(fields, kFmOffset));
    PutDoubleField(p, ZKP_TFM_PRICE_OFFSET, fields, kFmPrice);
    ZKPPutInt(p, ZKP_TFM_QTY_OFFSET, IntField(fields, kFmQty));
    ZKPPutInt(p, ZKP_TFM_DATE_OFFSET, IntField(fields, kFmDate));
    const CString time = Field(fields, kFmTime);
    ZKPPutInt(p, ZKP_TFM_TIME_OFFSET, std::atoi(time.Left(6)));
    ZKPPutInt(p, ZKP_TFM_MS_OFFSET, time.GetLength() == 9 ? std::atoi(time.Mid(6)) : 0);
    ZKPPutText(p, ZKP_TFM_SYMBOL2_OFFSET, ZKP_TFM_SYMBOL_SIZE, symbol2);
    ZKPPutText(p, ZKP_TFM_NAME2_OFFSET, ZKP_TFM_NAME_SIZE, Field(fields, kFmName2));
    ZKPPutInt(p, ZKP_TFM_SIDE2_OFFSET, IntField(fields, kFmSide2));
    PutDoubleField(p, ZKP_TFM_PRICE2_OFFSET, fields, kFmPrice2);
    ZKPPutInt(p, ZKP_TFM_QTY2_OFFSET, IntField(fields, kFmQty2));
    ZKPPutText(p, ZKP_TFM_ACCOUNT_OFFSET, ZKP_TFM_ID_SIZE, Field(fields, kFmAccount));
    ZKPPutText(p, ZKP_TFM_CURRENCY_OFFSET, ZKP_TFM_CURRENCY_SIZE, Field(fields, kFmCurrency));
    PutDoubleField(p, ZKP_TFM_FEE_OFFSET, fields, kFmFee);
    PutDoubleField(p, ZKP_TFM_TAX_OFFSET, fields, kFmTax);
    ZKPPutText(p, ZKP_TFM_ORDERNO_OFFSET, ZKP_TFM_ID_SIZE, Field(fields, kFmOrderNo));
    ZKPPutText(p, ZKP_TFM_OID_OFFSET, ZKP_TFM_ID_SIZE, Field(fields, kFmOID));
    ZKPPutText(p, ZKP_TFM_OMID_OFFSET, ZKP_TFM_ID_SIZE, omid);
    ZKPPutText(p, ZKP_TFM_SOURCE_OFFSET, ZKP_TFM_ID_SIZE, Field(fields, kFmSource));
    return TRUE;
}

CString ZKPRecordKey(const ZKP_QUERYORDER_RECORD& record)
{
    return ZKPGetText(record.data, ZKP_QO_KEY_OFFSET, ZKP_QO_KEY_SIZE);
}

CString ZKPRecordKey(const ZKP_QUERYMATCH_RECORD& record)
{
    return JoinKey(ZKPGetText(record.data, ZKP_QM_ACCOUNT_OFFSET, ZKP_QM_ID_SIZE),
        ZKPGetText(record.data, ZKP_QM_OMID_OFFSET, ZKP_QM_ID_SIZE));
}

CString ZKPRecordKey(const ZKP_TFX_QUERYORDER_RECORD& record)
{
    return ZKPGetText(record.data, ZKP_TFO_KEY_OFFSET, ZKP_TFO_KEY_SIZE);
}

CString ZKPRecordKey(const ZKP_TFX_QUERYMATCH_RECORD& record)
{
    return JoinKey(ZKPGetText(record.data, ZKP_TFM_ACCOUNT_OFFSET, ZKP_TFM_ID_SIZE),
        ZKPGetText(record.data, ZKP_TFM_OMID_OFFSET, ZKP_TFM_ID_SIZE));
}

CString ZKPRecordSymbol(const ZKP_QUERYORDER_RECORD& record)
{
    return ZKPGetText(record.data, ZKP_QO_SYMBOL_OFFSET, ZKP_QO_SYMBOL_SIZE);
}

CString ZKPRecordSymbol(const ZKP_QUERYMATCH_RECORD& record)
{
    return ZKPGetText(record.data, ZKP_QM_SYMBOL_OFFSET, ZKP_QM_SYMBOL_SIZE);
}

CString ZKPRecordSymbol(const ZKP_TFX_QUERYORDER_RECORD& record)
{
    return ZKPGetText(record.data, ZKP_TFO_SYMBOL_OFFSET, ZKP_TFO_SYMBOL_SIZE);
}

CString ZKPRecordSymbol(const ZKP_TFX_QUERYMATCH_RECORD& record)
{
    return ZKPGetText(record.data, ZKP_TFM_SYMBOL_OFFSET, ZKP_TFM_SYMBOL_SIZE);
}

CString ZKPRecordOID(const ZKP_QUERYORDER_RECORD& record)
{
    return ZKPGetText(record.data, ZKP_QO_OID_OFFSET, ZKP_QO_ID_SIZE);
}

CString ZKPRecordOID(const ZKP_QUERYMATCH_RECORD& record)
{
    return ZKPGetText(record.data, ZKP_QM_OID_OFFSET, ZKP_QM_ID_SIZE);
}

CString ZKPRecordOID(const ZKP_TFX_QUERYORDER_RECORD& record)
{
    return ZKPGetText(record.data, ZKP_TFO_OID_OFFSET, ZKP_TFO_ID_SIZE);
}

CString ZKPRecordOID(const ZKP_TFX_QUERYMATCH_RECORD& record)
{
    return ZKPGetText(record.data, ZKP_TFM_OID_OFFSET, ZKP_TFM_ID_SIZE);
}

CString ZKPRecordOrderNo(const ZKP_QUERYORDER_RECORD& record)
{
    return ZKPGetText(record.data, ZKP_QO_ORDERNO_OFFSET, ZKP_QO_ID_SIZE);
}

CString ZKPRecordOrderNo(const ZKP_QUERYMATCH_RECORD& record)
{
    return ZKPGetText(record.data, ZKP_QM_ORDERNO_OFFSET, ZKP_QM_ID_SIZE);
}

CString ZKPRecordOrderNo(const ZKP_TFX_QUERYORDER_RECORD& record)
{
    return ZKPGetText(record.data, ZKP_TFO_ORDERNO_OFFSET, ZKP_TFO_ID_SIZE);
}

CString ZKPRecordOrderNo(const ZKP_TFX_QUERYMATCH_RECORD& record)
{
    return ZKPGetText(record.data, ZKP_TFM_ORDERNO_OFFSET, ZKP_TFM_ID_SIZE);
}
