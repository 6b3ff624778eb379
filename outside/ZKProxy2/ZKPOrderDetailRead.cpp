/*
 * Parses an order query's XML answer into plain field lists and flattens those lists into detail
 * records. ZKPReadOrdersWithEntries does the parsing: a Record's F attributes become the order's
 * fields, and its Detail children become the entries. ZKPReadOrderDetails, one overload for
 * securities and one for futures, then decodes the order's fields through ZKPReadOrderRecord into
 * a head record and appends one detail record per entry. Fields common to the order come from the
 * head, the rest from the entry. The entries must stay in the answer's order, because their
 * quantities are differences of running totals.
 */
#include "outside/ZKProxy2/ZKPOrderDetailRead.h"

#include "outside/ZKProxy2/ZKPOrderRecordRead.h"
#include "outside/ZKProxy2/ZKRecordText.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <cstring>

namespace {

CString Field(const ZKPFields& fields, int nField)
{
    // A service may send fewer fields than the layout names, so an index outside the list gives an
    // empty text instead of reading past the end.
    return nField >= 0 && static_cast<size_t>(nField) < fields.size() ? fields[static_cast<size_t>(nField)] : CString();
}

int IntField(const ZKPFields& fields, int nField)
{
    // An absent or empty field reads as 0, since atoi finds no digits in it; a text like
    // "93015.250" gives 93015, as parsing stops at the point.
    return std::atoi(Field(fields, nField));
}

double DoubleAt(const BYTE* pRecord, int nOffset)
{
    // Records are raw bytes, so the value is copied out bytewise; that works at an offset of any
    // alignment, where a cast to a double pointer might not.
    double dValue = 0;
    memcpy(&dValue, pRecord + nOffset, sizeof dValue);
    return dValue;
}

void PutDouble(BYTE* pRecord, int nOffset, double dValue)
{
    memcpy(pRecord + nOffset, &dValue, sizeof dValue);
}

void CopyInt(BYTE* pTo, int nTo, const BYTE* pFrom, int nFrom)
{
    ZKPPutInt(pTo, nTo, ZKPGetInt(pFrom, nFrom));
}

void CopyText(BYTE* pTo, int nTo, int nSize, const BYTE* pFrom, int nFrom, int nFromSize)
{
    // The two layouts may give the same text different room, so the source and the target are each
    // passed with their own size.
    ZKPPutText(pTo, nTo, nSize, ZKPGetText(pFrom, nFrom, nFromSize));
}

// The fields F0, F1, ... of an element.
ZKPFields Fields(pugi::xml_node node)
{
    ZKPFields fields;
    for (pugi::xml_attribute field : node.attributes()) {
        // Other attributes of the element are passed over; the number after the F is the field's
        // place in the list, whatever order the attributes come in.
        if (field.name()[0] != 'F')
            continue;
        const int nIndex = std::atoi(field.name() + 1);
        // The bound keeps a stray large number in the answer from growing the list without limit:
        // F1000 is taken, F1001 is dropped.
        if (nIndex < 0 || nIndex > 1000)
            continue;
        // The list grows to the highest index seen, and gaps stay empty texts. With F0 and F5
        // present the size is 6 and fields 1 to 4 are empty.
        if (fields.size() <= static_cast<size_t>(nIndex))
            fields.resize(static_cast<size_t>(nIndex) + 1);
        fields[static_cast<size_t>(nIndex)] = field.value();
    }
    return fields;
}

// Repacks the fields as the CStringArray that ZKPReadOrderRecord takes; the type of record picks
// the overload and so the column layout. It gives FALSE when the order has no id.
template <class Record>
BOOL ReadHead(const ZKPFields& fields, Record& record)
{
    CStringArray array;
    for (const CString& field : fields)
        array.Add(field);
    return ZKPReadOrderRecord(array, record);
}

// Connector fields of a securities order's entries.
enum { kSdKind = 0, kSdDate = 1, kSdTime = 2, kSdCancel = 3, kSdCurrent = 4, kSdPrice = 5, kSdMatched = 6, kSdMs = 11 };

// Connector fields of a futures order's entries.
enum { kFdKind = 0, kFdDate = 1, kFdTime = 2, kFdCancel = 3, kFdCurrent = 4, kFdPrice = 5, kFdMatched = 6 };

// The milliseconds of a "hhmmss.mmm" or "mmm" text.
int Millis(const CString& text)
{
    // With a point the part after it counts, so "093015.250" gives 250; without one the whole text
    // is the number, so "250" gives 250 too.
    const int nPoint = text.Find('.');
    return std::atoi(nPoint < 0 ? text : text.Mid(nPoint + 1));
}

} // namespace

std::vector<ZKPOrderWithEntries> ZKPReadOrdersWithEntries(const CString& strRawText)
{
    std::vector<ZKPOrderWithEntries> orders;
    pugi::xml_document document;
    // A text that does not parse gives an empty list, the same as an answer without orders. If a
    // level of the path below is missing, pugixml hands on a null node and the loop has nothing to
    // visit.
    if (!document.load_buffer(strRawText.GetString(), strRawText.GetLength(), pugi::parse_default, pugi::encoding_utf8))
        return orders;
    for (pugi::xml_node record : document.child("Result").child("Data").child("Records").children("Record")) {
        ZKPOrderWithEntries order;
        order.order = Fields(record);
        // Details are kept in document order, which the running totals in ZKPReadOrderDetails
        // depend on.
        for (pugi::xml_node entry : record.children("Detail"))
            order.entries.push_back(Fields(entry));
        orders.push_back(std::move(order));
    }
    return orders;
}

// Appends to records without clearing it, so the details of several orders can be gathered in one
// vector. An order without an id, or without entries, adds nothing.
void ZKPReadOrderDetails(const ZKPOrderWithEntries& order, std::vector<ZKP_QUERYORDERDETAIL_RECORD>& records)
{
    ZKP_QUERYORDER_RECORD head {};
    if (!ReadHead(order.order, head))
        return;
    const BYTE* h = head.data;
    // The totals of the entry before, zero at the start, so the first entry's difference is its
    // whole total. They belong to one order and must start anew with the next.
    int nCancelled = 0;
    int nMatched = 0;
    for (const ZKPFields& entry : order.entries) {
        // Zeroed for each entry, so words not set below are 0 and nothing carries over from the
        // previous row.
        ZKP_QUERYORDERDETAIL_RECORD record {};
        BYTE* p = record.data;
        CopyInt(p, ZKP_QD_DEAL_OFFSET, h, ZKP_QO_DEAL_OFFSET);
        CopyInt(p, ZKP_QD_TRADETYPE_OFFSET, h, ZKP_QO_TRADETYPE_OFFSET);
        CopyText(p, ZKP_QD_SYMBOL_OFFSET, ZKP_QD_SYMBOL_SIZE, h, ZKP_QO_SYMBOL_OFFSET, ZKP_QO_SYMBOL_SIZE);
        CopyInt(p, ZKP_QD_SIDE_OFFSET, h, ZKP_QO_SIDE_OFFSET);
        CopyInt(p, ZKP_QD_ORDERTYPE_OFFSET, h, ZKP_QO_ORDERTYPE_OFFSET);
        CopyInt(p, ZKP_QD_PRICETYPE_OFFSET, h, ZKP_QO_PRICETYPE_OFFSET);
        CopyInt(p, ZKP_QD_TIMEINFORCE_OFFSET, h, ZKP_QO_TIMEINFORCE_OFFSET);
        CopyText(p, ZKP_QD_ORDERNO_OFFSET, ZKP_QD_ID_SIZE, h, ZKP_QO_ORDERNO_OFFSET, ZKP_QO_ID_SIZE);
        CopyText(p, ZKP_QD_OID_OFFSET, ZKP_QD_ID_SIZE, h, ZKP_QO_OID_OFFSET, ZKP_QO_ID_SIZE);
        CopyText(p, ZKP_QD_ACCOUNT_OFFSET, ZKP_QD_ID_SIZE, h, ZKP_QO_ACCOUNT_OFFSET, ZKP_QO_ID_SIZE);
        CopyText(p, ZKP_QD_NAME_OFFSET, ZKP_QD_NAME_SIZE, h, ZKP_QO_NAME_OFFSET, ZKP_QO_NAME_SIZE);
        const int nKind = IntField(entry, kSdKind);
        ZKPPutInt(p, ZKP_QD_KIND_OFFSET, nKind);
        const CString price = Field(entry, kSdPrice);
        // An entry without a price of its own shows the order's price; the test is on the text, so
        // a sent "0" stays 0.
        PutDouble(p, ZKP_QD_PRICE_OFFSET, price.IsEmpty() ? DoubleAt(h, ZKP_QO_PRICE_OFFSET) : std::atof(price));
        const int nEntryCancelled = IntField(entry, kSdCancel);
        const int nEntryMatched = IntField(entry, kSdMatched);
        // Only an entry of kind 0 carries the order's quantity; the other kinds show 0, so adding
        // up the rows does not count it again.
        ZKPPutInt(p, ZKP_QD_QTYORDER_OFFSET, nKind == 0 ? ZKPGetInt(h, ZKP_QO_QTY_OFFSET) : 0);
        ZKPPutInt(p, ZKP_QD_QTYCANCEL_OFFSET, nEntryCancelled - nCancelled);
        // Matched totals of 0, 3 and 5 in three entries give 0, 3 and 2. The open quantity below
        // uses the total itself: with a current quantity of 10 and 3 matched so far, 7 remain.
        ZKPPutInt(p, ZKP_QD_QTYMATCHED_OFFSET, nEntryMatched - nMatched);
        ZKPPutInt(p, ZKP_QD_QTYOPEN_OFFSET, IntField(entry, kSdCurrent) - nEntryMatched);
        // Moved on only after both differences are taken; set earlier, they would come out as 0.
        nCancelled = nEntryCancelled;
        nMatched = nEntryMatched;
        ZKPPutInt(p, ZKP_QD_DATE_OFFSET, IntField(entry, kSdDate));
        ZKPPutInt(p, ZKP_QD_TIME_OFFSET, IntField(entry, kSdTime));
        ZKPPutInt(p, ZKP_QD_MS_OFFSET, Millis(Field(entry, kSdMs)));
        // Every entry is a row of the order's history: word 0 is for a row
        // that only carries a message.
        ZKPPutInt(p, ZKP_QD_FLAG_OFFSET, 1);
        // The result is the head's accepted state, 1 or 0, so all rows of one order show the same.
        CopyInt(p, ZKP_QD_RESULT_OFFSET, h, ZKP_QO_STATE_OFFSET);
        records.push_back(record);
    }
}

// The futures counterpart works the same way from its own head layout and entry columns. It also
// repeats the order's second leg, code and message in each row.
void ZKPReadOrderDetails(const ZKPOrderWithEntries& order, std::vector<ZKP_TFX_QUERYORDERDETAIL_RECORD>& records)
{
    ZKP_TFX_QUERYORDER_RECORD head {};
    if (!ReadHead(order.order, head))
        return;
    const BYTE* h = head.data;
    int nCancelled = 0;
    int nMatched = 0;
    for (const ZKPFields& entry : order.entries) {
        ZKP_TFX_QUERYORDERDETAIL_RECORD record {};
        BYTE* p = record.data;
        CopyInt(p, ZKP_TFD_DATE_OFFSET, h, ZKP_TFO_CREATEDATE_OFFSET);
        CopyInt(p, ZKP_TFD_TRADETYPE_OFFSET, h, ZKP_TFO_TRADETYPE_OFFSET);
        CopyText(p, ZKP_TFD_SYMBOL_OFFSET, ZKP_TFD_SYMBOL_SIZE, h, ZKP_TFO_SYMBOL_OFFSET, ZKP_TFO_SYMBOL_SIZE);
        CopyText(p, ZKP_TFD_NAME_OFFSET, ZKP_TFD_NAME_SIZE, h, ZKP_TFO_NAME_OFFSET, ZKP_TFO_NAME_SIZE);
        CopyInt(p, ZKP_TFD_SIDE_OFFSET, h, ZKP_TFO_SIDE_OFFSET);
        PutDouble(p, ZKP_TFD_PRICE_OFFSET, DoubleAt(h, ZKP_TFO_PRICE_OFFSET));
        // The order's quantity goes into each futures row, whatever the entry's kind.
        CopyInt(p, ZKP_TFD_QTYORDER_OFFSET, h, ZKP_TFO_QTY_OFFSET);
        CopyInt(p, ZKP_TFD_OFFSETKIND_OFFSET, h, ZKP_TFO_OFFSETKIND_OFFSET);
        CopyText(p, ZKP_TFD_SYMBOL2_OFFSET, ZKP_TFD_SYMBOL_SIZE, h, ZKP_TFO_SYMBOL2_OFFSET, ZKP_TFO_SYMBOL_SIZE);
        CopyText(p, ZKP_TFD_NAME2_OFFSET, ZKP_TFD_NAME_SIZE, h, ZKP_TFO_NAME2_OFFSET, ZKP_TFO_NAME_SIZE);
        CopyInt(p, ZKP_TFD_SIDE2_OFFSET, h, ZKP_TFO_SIDE2_OFFSET);
        CopyText(p, ZKP_TFD_ORDERNO_OFFSET, ZKP_TFD_ID_SIZE, h, ZKP_TFO_ORDERNO_OFFSET, ZKP_TFO_ID_SIZE);
        CopyText(p, ZKP_TFD_OID_OFFSET, ZKP_TFD_ID_SIZE, h, ZKP_TFO_OID_OFFSET, ZKP_TFO_ID_SIZE);
        CopyText(p, ZKP_TFD_ACCOUNT_OFFSET, ZKP_TFD_ID_SIZE, h, ZKP_TFO_ACCOUNT_OFFSET, ZKP_TFO_ID_SIZE);
        CopyText(p, ZKP_TFD_CODE_OFFSET, ZKP_TFD_ID_SIZE, h, ZKP_TFO_CODE_OFFSET, ZKP_TFO_CODE_SIZE);
        CopyText(p, ZKP_TFD_MESSAGE_OFFSET, ZKP_TFD_MESSAGE_SIZE, h, ZKP_TFO_CODEMSG_OFFSET, ZKP_TFO_CODEMSG_SIZE);
        CopyText(p, ZKP_TFD_CURRENCY_OFFSET, ZKP_TFD_CURRENCY_SIZE, h, ZKP_TFO_CURRENCY_OFFSET, ZKP_TFO_CURRENCY_SIZE);
        CopyText(p, ZKP_TFD_SOURCE_OFFSET, ZKP_TFD_SOURCE_SIZE, h, ZKP_TFO_SOURCE_OFFSET, ZKP_TFO_SOURCE_SIZE);
        CopyInt(p, ZKP_TFD_PRODUCT_OFFSET, h, ZKP_TFO_PRODUCT_OFFSET);
        CopyInt(p, ZKP_TFD_CREATEDATE_OFFSET, h, ZKP_TFO_CREATEDATE_OFFSET);
        CopyInt(p, ZKP_TFD_CREATETIME_OFFSET, h, ZKP_TFO_CREATETIME_OFFSET);
        CopyInt(p, ZKP_TFD_PRICETYPE_OFFSET, h, ZKP_TFO_PRICETYPE_OFFSET);
        CopyInt(p, ZKP_TFD_CONDITION_OFFSET, h, ZKP_TFO_TIMEINFORCE_OFFSET);
        // The same letter as the condition word above, here as a single byte; TimeInForce yields
        // 'R', 'F' or 'I', which fit.
        p[ZKP_TFD_TIMEINFORCE_OFFSET] = static_cast<BYTE>(ZKPGetInt(h, ZKP_TFO_TIMEINFORCE_OFFSET));
        // The head's state word is 0 when the order was refused, so the error word is its inverse.
        const bool bFailed = ZKPGetInt(h, ZKP_TFO_STATE_OFFSET) == 0;
        ZKPPutInt(p, ZKP_TFD_ERROR_OFFSET, bFailed ? 1 : 0);
        const int nKind = IntField(entry, kFdKind);
        const int nEntryCancelled = IntField(entry, kFdCancel);
        const int nEntryMatched = IntField(entry, kFdMatched);
        ZKPPutInt(p, ZKP_TFD_QTYCANCEL_OFFSET, nEntryCancelled - nCancelled);
        ZKPPutInt(p, ZKP_TFD_QTYMATCHED_OFFSET, nEntryMatched - nMatched);
        ZKPPutInt(p, ZKP_TFD_QTYOPEN_OFFSET, IntField(entry, kFdCurrent) - nEntryMatched);
        nCancelled = nEntryCancelled;
        nMatched = nEntryMatched;
        // Unlike the securities rows, an entry without a price gives 0 here, because the order's
        // price has its own word.
        PutDouble(p, ZKP_TFD_MATCHPRICE_OFFSET, std::atof(Field(entry, kFdPrice)));
        const int nDate = IntField(entry, kFdDate);
        const int nTime = IntField(entry, kFdTime);
        ZKPPutInt(p, ZKP_TFD_UPDATEDATE_OFFSET, nDate);
        ZKPPutInt(p, ZKP_TFD_UPDATETIME_OFFSET, nTime);
        // 10 is the working state that ServiceState gives; a cancelled, filled or failed order
        // gets 2.
        ZKPPutInt(p, ZKP_TFD_STATUS_OFFSET, ZKPGetInt(h, ZKP_TFO_SVCSTATE_OFFSET) == 10 ? 1 : 2);
        ZKPPutInt(p, ZKP_TFD_KIND_OFFSET, nKind);
        ZKPPutInt(p, ZKP_TFD_KINDDATE_OFFSET, nDate);
        ZKPPutInt(p, ZKP_TFD_KINDTIME_OFFSET, nTime);
        records.push_back(record);
    }
}
