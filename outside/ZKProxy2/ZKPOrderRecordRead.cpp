/*
 * Turns the numbered text fields of order and fill queries into fixed byte records, and reads key
 * texts back out of them. For securities, one reader per record kind is driven by a table of
 * column numbers, so the stock and Hong Kong pages share code; futures have their own readers with
 * fixed columns. A reader first clears the record, then refuses a row without its id, and finally
 * writes values at the layout's offsets. The working, cancelled, filled or failed state is derived
 * here from the quantities and codes. The ZKPRecord accessors rely on records that these readers
 * have filled.
 */
#include "outside/ZKProxy2/ZKPOrderRecordRead.h"

#include "outside/ZKProxy2/ZKRecordText.h"
#include "platform/core/Time.h"

#include <cstdlib>
#include <cstring>

namespace {

CString Field(const CStringArray& fields, int nField)
{
    // The -1 that the tables use for a missing column lands here as well and gives an empty text,
    // so the readers need no test of their own; numbers then come out as 0.
    return nField >= 0 && nField < fields.GetSize() ? fields[nField] : CString();
}

int IntField(const CStringArray& fields, int nField)
{
    return std::atoi(Field(fields, nField));
}

void PutDouble(BYTE* pRecord, int nOffset, double dValue)
{
    // Copied bytewise because the offset in the record need not be aligned for a double.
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
    // Kept per thread, so no lock is needed and one thread's hour cannot disturb another's. The
    // hour of -1 matches no real time, so a thread's first call always converts.
    thread_local int nLastDate = 0;
    thread_local int nLastHour = -1;
    thread_local long long nLastStart = 0;
    // Times are hhmmss as a number: 93015 is 09:30:15, and dividing by 10000 gives 9.
    const int nHour = nTime / 10000;
    if (nDate != nLastDate || nHour != nLastHour) {
        // A date is yyyymmdd as a number, so 20240315 splits into 2024, 3 and 15. Minutes and
        // seconds are left at 0, which makes the result reusable for the whole hour.
        nLastStart = CTime(nDate / 10000, nDate / 100 % 100, nDate % 100, nHour, 0, 0).GetTime();
        nLastDate = nDate;
        nLastHour = nHour;
    }
    // Adds what lies past the hour: for 93015 that is 30 * 60 + 15 = 1815 seconds.
    return nLastStart + nTime / 100 % 100 * 60 + nTime % 100;
}

int Millis(const CString& text)
{
    int nPoint = text.Find('.');
    // "093015.250" gives 250; a text with no point gives 0.
    return nPoint < 0 ? 0 : std::atoi(text.Mid(nPoint + 1));
}

// The connector's time-in-force numbers: 0 ROD, 1 FOK, 2 IOC.
int TimeInForce(const CString& number)
{
    // The letters go into the record as their character codes. Texts are compared, not numbers,
    // and whatever is neither "1" nor "2", an empty field included, counts as ROD.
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
    // Refusal comes first: a refused order can still have its whole quantity unfilled and would
    // otherwise look like a working one.
    if (!bAccepted)
        return 90;
    // Of 10 ordered with 4 filled and none taken back, 6 remain, so the order is working although
    // part is filled.
    if (nOriginal - nReduced - nMatched > 0)
        return 10;
    // Nothing is open here. With 10 ordered, 3 taken back and 7 filled, the state is 30, not 40: a
    // reduction outweighs the fills.
    if (nReduced > 0)
        return 30;
    // An order with all quantities 0 has neither fills nor reductions and stays at working.
    return nMatched > 0 ? 40 : 10;
}

BOOL IsAccepted(const CString& stateFlag, const CString& code)
{
    // Both signs must agree: a state flag of "1" refuses the order, and so does a code other than
    // empty or "0". An empty flag passes, which ReadOrder uses to leave the flag out.
    return stateFlag != "1" && (code.IsEmpty() || code == "0");
}

// Where the connector puts an order's fields in an order query's record;
// -1 where the page has none.
struct OrderFields {
    // Column numbers into the row's fields, for ReadOrder to look up.
    int nTT, nSymbol, nSide, nOT, nPriceType, nPrice, nOriginal, nOrderNo, nMatched, nReduced, nFlags;
    int nCreateDate, nCreateTime, nCreateMs, nUpdateDate, nUpdateTime, nUpdateMs, nTimeInForce;
    int nStateFlag, nStateMsg, nOID, nSource, nCodeMsg, nAccount, nCurrent, nAvgPrice, nCode;
    // Not a column: this value itself is written to the record's deal word.
    int nDeal;
    // The Hong Kong desk's high state marks a cancelled order as well as a
    // refused one: an order taken back or filled was accepted.
    bool bHighStateAfterTaking;
};

// The stock page has the milliseconds in columns of their own, apart from the times they belong
// to.
const OrderFields kStockOrder = { .nTT = 1, .nSymbol = 2, .nSide = 3, .nOT = 4, .nPriceType = 5, .nPrice = 6,
    .nOriginal = 7, .nOrderNo = 8, .nMatched = 10, .nReduced = 11, .nFlags = 12, .nCreateDate = 13,
    .nCreateTime = 14, .nCreateMs = 34, .nUpdateDate = 25, .nUpdateTime = 26, .nUpdateMs = 35, .nTimeInForce = 33,
    .nStateFlag = 15, .nStateMsg = 16, .nOID = 17, .nSource = 18, .nCodeMsg = 19, .nAccount = 21, .nCurrent = 22,
    .nAvgPrice = 24, .nCode = 27, .nDeal = 0, .bHighStateAfterTaking = false };

// This page has no update time, no milliseconds and no time in force, so those words come out as 0
// and the time in force as 'R'. The 4 of nOT is a column, the 4 of nDeal a value.
const OrderFields kHKOrder = { .nTT = 1, .nSymbol = 2, .nSide = 3, .nOT = 4, .nPriceType = 5, .nPrice = 6,
    .nOriginal = 7, .nOrderNo = 8, .nMatched = 9, .nReduced = 10, .nFlags = 11, .nCreateDate = 12,
    .nCreateTime = 13, .nCreateMs = -1, .nUpdateDate = -1, .nUpdateTime = -1, .nUpdateMs = -1, .nTimeInForce = -1,
    .nStateFlag = 14, .nStateMsg = 15, .nOID = 16, .nSource = 17, .nCodeMsg = 20, .nAccount = 25, .nCurrent = 28,
    .nAvgPrice = 23, .nCode = 29, .nDeal = 4, .bHighStateAfterTaking = true };

// The same for a fill query's record.
struct MatchFields {
    // Column numbers for ReadMatch, with -1 for a missing one as in OrderFields; nDeal is again a
    // plain value.
    int nTT, nSymbol, nName, nSide, nOT, nPrice, nQty, nAmount, nOrderNo, nDate, nTime, nTimeMs;
    int nFee, nTax, nAccount, nOID, nOMID, nSource;
    int nDeal;
};

const MatchFields kStockMatch = { .nTT = 1, .nSymbol = 2, .nName = 16, .nSide = 3, .nOT = 4, .nPrice = 5, .nQty = 6,
    .nAmount = 7, .nOrderNo = 8, .nDate = 9, .nTime = 10, .nTimeMs = 19, .nFee = 11, .nTax = 12, .nAccount = 13,
    .nOID = 14, .nOMID = 15, .nSource = 17, .nDeal = 0 };

// Name, milliseconds, tax and source are not on this page, so they read as empty or 0. Fee,
// account and ids sit in other columns than on the stock page.
const MatchFields kHKMatch = { .nTT = 1, .nSymbol = 2, .nName = -1, .nSide = 3, .nOT = 4, .nPrice = 5, .nQty = 6,
    .nAmount = 7, .nOrderNo = 8, .nDate = 9, .nTime = 10, .nTimeMs = -1, .nFee = 12, .nTax = -1, .nAccount = 22,
    .nOID = 13, .nOMID = 20, .nSource = -1, .nDeal = 4 };


// Connector fields of a futures order query's record.
enum {
    // Fixed columns suffice because a single page layout is read for futures; a shift in the
    // service's columns has to be followed here.
    kFoAccount = 1, kFoOID = 2, kFoOrderNo = 3, kFoProduct = 4, kFoSymbol = 5, kFoName = 6, kFoSide = 7,
    kFoSymbol2 = 8, kFoName2 = 9, kFoSide2 = 10, kFoPriceType = 11, kFoPrice = 12, kFoCreateDate = 13,
    kFoCreateTime = 14, kFoCond = 15, kFoOffset = 16, kFoOriginal = 17, kFoCurrent = 18, kFoMatched = 19,
    kFoReduced = 20, kFoStateFlag = 21, kFoSource = 23, kFoUpdateDate = 26, kFoUpdateTime = 27, kFoFlags = 28,
    kFoCodeMsg = 30, kFoCode = 31,
};

// Connector fields of a futures fill query's record.
enum {
    // A separate numbering from the order page: column 1 is the product here but the account
    // there, so the two sets must not be mixed.
    kFmDate = 0, kFmProduct = 1, kFmSymbol = 2, kFmName = 3, kFmSide = 4, kFmPrice = 6, kFmQty = 7, kFmOffset = 8,
    kFmSymbol2 = 10, kFmName2 = 11, kFmSide2 = 12, kFmPrice2 = 13, kFmQty2 = 14, kFmOrderNo = 15,
    kFmTime = 16, kFmOMID = 17, kFmFee = 18, kFmTax = 19, kFmAccount = 20, kFmCurrency = 21, kFmOID = 22,
    kFmSource = 23,
};

// The proxy's futures trade types: 5 futures, 6 options, 10 a futures
// spread, 7 an option combination.
int FutTradeType(int nProduct, bool bTwoLegs)
{
    // Products 1 and 2 are options; any other number counts as futures. Product 1 with a second
    // symbol gives 7, product 0 without one gives 5.
    const bool bOption = nProduct == 1 || nProduct == 2;
    return bOption ? (bTwoLegs ? 7 : 6) : (bTwoLegs ? 10 : 5);
}

CString JoinKey(const CString& account, const CString& id)
{
    // Account "123" and id "A7" give "123_A7". Orders and fills share this form, so a change here
    // alters the keys of both.
    return account + "_" + id;
}

// Fills a securities order record from the columns that f names. FALSE means the row has no order
// id and the record is left all zero.
BOOL ReadOrder(const CStringArray& fields, ZKP_QUERYORDER_RECORD& record, const OrderFields& f)
{
    // Clears leftovers of an earlier row when the caller reuses a record, and makes sure that
    // words not written below are 0.
    memset(&record, 0, sizeof record);
    CString oid = Field(fields, f.nOID);
    // The id is part of the record's key, so a row without one could not be told from others of
    // the account.
    if (oid.IsEmpty())
        return FALSE;
    BYTE* p = record.data;
    ZKPPutInt(p, ZKP_QO_DEAL_OFFSET, f.nDeal);
    ZKPPutInt(p, ZKP_QO_TRADETYPE_OFFSET, IntField(fields, f.nTT));
    ZKPPutText(p, ZKP_QO_SYMBOL_OFFSET, ZKP_QO_SYMBOL_SIZE, Field(fields, f.nSymbol));
    ZKPPutInt(p, ZKP_QO_SIDE_OFFSET, IntField(fields, f.nSide));
    ZKPPutInt(p, ZKP_QO_ORDERTYPE_OFFSET, IntField(fields, f.nOT));
    ZKPPutInt(p, ZKP_QO_PRICETYPE_OFFSET, IntField(fields, f.nPriceType));
    PutDoubleField(p, ZKP_QO_PRICE_OFFSET, fields, f.nPrice);
    // Read once and kept, because the quantities are stored and also decide the state further
    // down.
    const int nOriginal = IntField(fields, f.nOriginal);
    const int nReduced = IntField(fields, f.nReduced);
    const int nMatched = IntField(fields, f.nMatched);
    ZKPPutInt(p, ZKP_QO_QTY_OFFSET, nOriginal);
    ZKPPutInt(p, ZKP_QO_QTYCURRENT_OFFSET, IntField(fields, f.nCurrent));
    // Where the table has -1 the text is empty and the order is taken as ROD.
    ZKPPutInt(p, ZKP_QO_TIMEINFORCE_OFFSET, TimeInForce(Field(fields, f.nTimeInForce)));
    ZKPPutInt(p, ZKP_QO_CREATEDATE_OFFSET, IntField(fields, f.nCreateDate));
    ZKPPutInt(p, ZKP_QO_CREATETIME_OFFSET, IntField(fields, f.nCreateTime));
    ZKPPutInt(p, ZKP_QO_CREATEMS_OFFSET, Millis(Field(fields, f.nCreateMs)));
    ZKPPutInt(p, ZKP_QO_UPDATEDATE_OFFSET, IntField(fields, f.nUpdateDate));
    ZKPPutInt(p, ZKP_QO_UPDATETIME_OFFSET, IntField(fields, f.nUpdateTime));
    ZKPPutInt(p, ZKP_QO_UPDATEMS_OFFSET, Millis(Field(fields, f.nUpdateMs)));
    ZKPPutInt(p, ZKP_QO_QTYCANCEL_OFFSET, nReduced);
    ZKPPutInt(p, ZKP_QO_QTYMATCHED_OFFSET, nMatched);
    ZKPPutInt(p, ZKP_QO_FLAGS_OFFSET, IntField(fields, f.nFlags));
    PutDoubleField(p, ZKP_QO_AVGPRICE_OFFSET, fields, f.nAvgPrice);
    const CString code = Field(fields, f.nCode);
    // On the Hong Kong page, an order with some quantity filled or taken back must have been
    // accepted, so its state flag is not held against it.
    const BOOL bTaken = f.bHighStateAfterTaking && (nReduced > 0 || nMatched > 0);
    // An empty flag stands in for the one to be ignored, which leaves the decision to the code: a
    // cancelled order with flag "1" and code "0" is accepted, one with another code is still
    // refused.
    const BOOL bAccepted = IsAccepted(bTaken ? CString() : Field(fields, f.nStateFlag), code);
    ZKPPutInt(p, ZKP_QO_STATE_OFFSET, bAccepted ? 1 : 0);
    // Stored beside the plain 1 or 0 above; this one also tells working, cancelled and filled
    // orders apart.
    ZKPPutInt(p, ZKP_QO_SVCSTATE_OFFSET, ServiceState(bAccepted, nOriginal, nReduced, nMatched));
    ZKPPutText(p, ZKP_QO_ORDERNO_OFFSET, ZKP_QO_ID_SIZE, Field(fields, f.nOrderNo));
    ZKPPutText(p, ZKP_QO_OID_OFFSET, ZKP_QO_ID_SIZE, oid);
    ZKPPutText(p, ZKP_QO_ACCOUNT_OFFSET, ZKP_QO_ID_SIZE, Field(fields, f.nAccount));
    ZKPPutText(p, ZKP_QO_SOURCE_OFFSET, ZKP_QO_ID_SIZE, Field(fields, f.nSource));
    ZKPPutText(p, ZKP_QO_CODE_OFFSET, ZKP_QO_CODE_SIZE, code);
    ZKPPutText(p, ZKP_QO_CODEMSG_OFFSET, ZKP_QO_CODEMSG_SIZE, Field(fields, f.nCodeMsg));
    ZKPPutText(p, ZKP_QO_STATEMSG_OFFSET, ZKP_QO_STATEMSG_SIZE, Field(fields, f.nStateMsg));
    // The key is stored ready made, so ZKPRecordKey can read it back without joining the parts
    // again.
    ZKPPutText(p, ZKP_QO_KEY_OFFSET, ZKP_QO_KEY_SIZE, JoinKey(Field(fields, f.nAccount), oid));
    return TRUE;
}

// Works like ReadOrder for a fill, but the id that must be present is the fill's OMID; a missing
// order id does not refuse the row.
BOOL ReadMatch(const CStringArray& fields, ZKP_QUERYMATCH_RECORD& record, const MatchFields& f)
{
    memset(&record, 0, sizeof record);
    CString omid = Field(fields, f.nOMID);
    if (omid.IsEmpty())
        return FALSE;
    BYTE* p = record.data;
    ZKPPutInt(p, ZKP_QM_DEAL_OFFSET, f.nDeal);
    ZKPPutInt(p, ZKP_QM_TRADETYPE_OFFSET, IntField(fields, f.nTT));
    ZKPPutText(p, ZKP_QM_SYMBOL_OFFSET, ZKP_QM_SYMBOL_SIZE, Field(fields, f.nSymbol));
    ZKPPutText(p, ZKP_QM_NAME_OFFSET, ZKP_QM_NAME_SIZE, Field(fields, f.nName));
    // Kept as numbers because they are stored as they are and also converted to seconds below.
    const int nDate = IntField(fields, f.nDate);
    const int nTime = IntField(fields, f.nTime);
    ZKPPutInt(p, ZKP_QM_DATE_OFFSET, nDate);
    ZKPPutInt(p, ZKP_QM_TIME_OFFSET, nTime);
    ZKPPutInt(p, ZKP_QM_SOURCE_OFFSET, IntField(fields, f.nSource));
    ZKPPutInt(p, ZKP_QM_ORDERTYPE_OFFSET, IntField(fields, f.nOT));
    ZKPPutInt(p, ZKP_QM_SIDE_OFFSET, IntField(fields, f.nSide));
    PutDoubleField(p, ZKP_QM_PRICE_OFFSET, fields, f.nPrice);
    ZKPPutInt(p, ZKP_QM_QTY_OFFSET, IntField(fields, f.nQty));
    PutDoubleField(p, ZKP_QM_AMOUNT_OFFSET, fields, f.nAmount);
    PutDoubleField(p, ZKP_QM_FEE_OFFSET, fields, f.nFee);
    PutDoubleField(p, ZKP_QM_TAX_OFFSET, fields, f.nTax);
    ZKPPutText(p, ZKP_QM_ACCOUNT_OFFSET, ZKP_QM_ID_SIZE, Field(fields, f.nAccount));
    ZKPPutText(p, ZKP_QM_ORDERNO_OFFSET, ZKP_QM_ID_SIZE, Field(fields, f.nOrderNo));
    ZKPPutText(p, ZKP_QM_OID_OFFSET, ZKP_QM_ID_SIZE, Field(fields, f.nOID));
    ZKPPutText(p, ZKP_QM_OMID_OFFSET, ZKP_QM_ID_SIZE, omid);
    // Without a date there is no moment to convert, so the seconds stay at the 0 from the memset.
    if (nDate > 0) {
        const long long nSeconds = LocalSeconds(nDate, nTime);
        // Eight bytes are copied at once, since ZKPPutInt writes an int and the seconds are a long
        // long. Milliseconds are not included; they have their own word.
        memcpy(p + ZKP_QM_TIMEMS_OFFSET, &nSeconds, sizeof nSeconds);
    }
    ZKPPutInt(p, ZKP_QM_MS_OFFSET, Millis(Field(fields, f.nTimeMs)));
    return TRUE;
}

}

// The overloads of this name let templates such as ReadHead choose the layout by record type
// alone.
BOOL ZKPReadOrderRecord(const CStringArray& fields, ZKP_QUERYORDER_RECORD& record)
{
    return ReadOrder(fields, record, kStockOrder);
}

BOOL ZKPReadOrderRecord(const CStringArray& fields, ZKP_QUERYMATCH_RECORD& record)
{
    return ReadMatch(fields, record, kStockMatch);
}

// Needs its own name: it fills the same record type as the stock reader, so an overload could not
// tell the two pages apart.
BOOL ZKPReadHKOrderRecord(const CStringArray& fields, ZKP_QUERYORDER_RECORD& record)
{
    return ReadOrder(fields, record, kHKOrder);
}

// As with the orders, the Hong Kong page fills the stock record type and differs only in its
// table.
BOOL ZKPReadHKMatchRecord(const CStringArray& fields, ZKP_QUERYMATCH_RECORD& record)
{
    return ReadMatch(fields, record, kHKMatch);
}

// The futures order reader writes the two-leg layout. As in ReadOrder, a row without an order id
// gives FALSE and a zeroed record.
BOOL ZKPReadOrderRecord(const CStringArray& fields, ZKP_TFX_QUERYORDER_RECORD& record)
{
    memset(&record, 0, sizeof record);
    CString oid = Field(fields, kFoOID);
    if (oid.IsEmpty())
        return FALSE;
    BYTE* p = record.data;
    CString symbol2 = Field(fields, kFoSymbol2);
    const int nProduct = IntField(fields, kFoProduct);
    // A filled second symbol is what marks an order as having two legs; the page's columns used
    // here carry no trade type.
    const int nTradeType = FutTradeType(nProduct, !symbol2.IsEmpty());
    const int nSide = IntField(fields, kFoSide);
    ZKPPutInt(p, ZKP_TFO_PRODUCT_OFFSET, nProduct);
    ZKPPutInt(p, ZKP_TFO_TRADETYPE_OFFSET, nTradeType);
    ZKPPutText(p, ZKP_TFO_SYMBOL_OFFSET, ZKP_TFO_SYMBOL_SIZE, Field(fields, kFoSymbol));
    ZKPPutText(p, ZKP_TFO_NAME_OFFSET, ZKP_TFO_NAME_SIZE, Field(fields, kFoName));
    ZKPPutInt(p, ZKP_TFO_SIDE_OFFSET, nSide);
    // The first leg's side is written to two words of the layout; keep them equal.
    ZKPPutInt(p, ZKP_TFO_SIDE1_OFFSET, nSide);
    ZKPPutInt(p, ZKP_TFO_OFFSETKIND_OFFSET, IntField(fields, kFoOffset));
    PutDoubleField(p, ZKP_TFO_PRICE_OFFSET, fields, kFoPrice);
    // The same three quantities as for securities, read before use because ServiceState needs them
    // together.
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
    // The state flag always counts for futures; the exception for taken or filled orders applies
    // to the Hong Kong page alone.
    const BOOL bAccepted = IsAccepted(Field(fields, kFoStateFlag), Field(fields, kFoCode));
    // An order for 5 with 2 filled and 3 taken back gives 5 - 3 - 2 = 0 open and the state 30.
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

// The futures fill reader needs the OMID, as ReadMatch does, and takes the trade type from product
// and second symbol like the order reader.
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
    // The time may come as hhmmss with or without three more digits. The first six are cut out
    // before conversion, so "093015250" gives 93015 and not the whole number.
    ZKPPutInt(p, ZKP_TFM_TIME_OFFSET, std::atoi(time.Left(6)));
    // Milliseconds are taken only from a text of exactly nine characters: "093015250" gives 250,
    // while "093015" gives 0.
    ZKPPutInt(p, ZKP_TFM_MS_OFFSET, time.GetLength() == 9 ? std::atoi(time.Mid(6)) : 0);
    // Empty for a single-leg fill, whose other second-leg words then come from empty or zero
    // fields.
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

// Reads the account and order id key that ReadOrder stored; a record that was refused or never
// filled has only zero bytes there.
CString ZKPRecordKey(const ZKP_QUERYORDER_RECORD& record)
{
    return ZKPGetText(record.data, ZKP_QO_KEY_OFFSET, ZKP_QO_KEY_SIZE);
}

// A fill record has no key word, so the key is joined on each call. It uses the OMID and not the
// order id, because one order can have several fills.
CString ZKPRecordKey(const ZKP_QUERYMATCH_RECORD& record)
{
    return JoinKey(ZKPGetText(record.data, ZKP_QM_ACCOUNT_OFFSET, ZKP_QM_ID_SIZE),
        ZKPGetText(record.data, ZKP_QM_OMID_OFFSET, ZKP_QM_ID_SIZE));
}

// The futures order also carries its key ready made, as the securities order does.
CString ZKPRecordKey(const ZKP_TFX_QUERYORDER_RECORD& record)
{
    return ZKPGetText(record.data, ZKP_TFO_KEY_OFFSET, ZKP_TFO_KEY_SIZE);
}

// Joined from the account and OMID, like the securities fill's key.
CString ZKPRecordKey(const ZKP_TFX_QUERYMATCH_RECORD& record)
{
    return JoinKey(ZKPGetText(record.data, ZKP_TFM_ACCOUNT_OFFSET, ZKP_TFM_ID_SIZE),
        ZKPGetText(record.data, ZKP_TFM_OMID_OFFSET, ZKP_TFM_ID_SIZE));
}

// The symbol, id and number accessors are overloaded on the record type, so templates can work on
// any of the four kinds without knowing their offsets.
CString ZKPRecordSymbol(const ZKP_QUERYORDER_RECORD& record)
{
    return ZKPGetText(record.data, ZKP_QO_SYMBOL_OFFSET, ZKP_QO_SYMBOL_SIZE);
}

CString ZKPRecordSymbol(const ZKP_QUERYMATCH_RECORD& record)
{
    return ZKPGetText(record.data, ZKP_QM_SYMBOL_OFFSET, ZKP_QM_SYMBOL_SIZE);
}

// For a two-leg order this is the first leg's symbol; the second has its own word.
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

// The id of the order the fill belongs to, not the fill's own; it may be empty, as ReadMatch does
// not require it.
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

// May be empty: the readers insist on the order id but not on the number.
CString ZKPRecordOrderNo(const ZKP_QUERYORDER_RECORD& record)
{
    return ZKPGetText(record.data, ZKP_QO_ORDERNO_OFFSET, ZKP_QO_ID_SIZE);
}

CString ZKPRecordOrderNo(const ZKP_QUERYMATCH_RECORD& record)
{
    return ZKPGetText(record.data, ZKP_QM_ORDERNO_OFFSET, ZKP_QM_ID_SIZE);
}

// Fetch calls this or the securities overload, by its Order type, to find the fills of an order it
// has found.
CString ZKPRecordOrderNo(const ZKP_TFX_QUERYORDER_RECORD& record)
{
    return ZKPGetText(record.data, ZKP_TFO_ORDERNO_OFFSET, ZKP_TFO_ID_SIZE);
}

CString ZKPRecordOrderNo(const ZKP_TFX_QUERYMATCH_RECORD& record)
{
    return ZKPGetText(record.data, ZKP_TFM_ORDERNO_OFFSET, ZKP_TFM_ID_SIZE);
}
