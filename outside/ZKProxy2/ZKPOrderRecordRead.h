// The proxy's order and fill records from the connector's result records of
// the order and fill queries, and the keys that name them in the book and
// in a trade notification.
#pragma once

#include "outside/ZKProxy2/ZKPOrderRecords.h"
#include "platform/core/String.h"
#include "platform/core/StringArray.h"

#include <cstring>

// FALSE for a record without an order id or fill id; the record is zeroed first.
BOOL ZKPReadOrderRecord(const CStringArray& fields, ZKP_QUERYORDER_RECORD& record);
BOOL ZKPReadOrderRecord(const CStringArray& fields, ZKP_QUERYMATCH_RECORD& record);
BOOL ZKPReadOrderRecord(const CStringArray& fields, ZKP_TFX_QUERYORDER_RECORD& record);
BOOL ZKPReadOrderRecord(const CStringArray& fields, ZKP_TFX_QUERYMATCH_RECORD& record);
// The same from the Hong Kong desk's order and fill lists.
BOOL ZKPReadHKOrderRecord(const CStringArray& fields, ZKP_QUERYORDER_RECORD& record);
BOOL ZKPReadHKMatchRecord(const CStringArray& fields, ZKP_QUERYMATCH_RECORD& record);

// The key an answer merges a record by: the account and the order id, or
// for a fill, the account and the fill id.
CString ZKPRecordKey(const ZKP_QUERYORDER_RECORD& record);
CString ZKPRecordKey(const ZKP_QUERYMATCH_RECORD& record);
CString ZKPRecordKey(const ZKP_TFX_QUERYORDER_RECORD& record);
CString ZKPRecordKey(const ZKP_TFX_QUERYMATCH_RECORD& record);

// The symbol a filter compares.
CString ZKPRecordSymbol(const ZKP_QUERYORDER_RECORD& record);
CString ZKPRecordSymbol(const ZKP_QUERYMATCH_RECORD& record);
CString ZKPRecordSymbol(const ZKP_TFX_QUERYORDER_RECORD& record);
CString ZKPRecordSymbol(const ZKP_TFX_QUERYMATCH_RECORD& record);

// The order id and number, and the fill's order's id.
CString ZKPRecordOID(const ZKP_QUERYORDER_RECORD& record);
CString ZKPRecordOID(const ZKP_QUERYMATCH_RECORD& record);
CString ZKPRecordOID(const ZKP_TFX_QUERYORDER_RECORD& record);
CString ZKPRecordOID(const ZKP_TFX_QUERYMATCH_RECORD& record);
CString ZKPRecordOrderNo(const ZKP_QUERYORDER_RECORD& record);
CString ZKPRecordOrderNo(const ZKP_QUERYMATCH_RECORD& record);
CString ZKPRecordOrderNo(const ZKP_TFX_QUERYORDER_RECORD& record);
CString ZKPRecordOrderNo(const ZKP_TFX_QUERYMATCH_RECORD& record);

// Whether a record of the symbol passes a filter: always without one, else
// when the symbol is the filter's first text (an empty text passes all).
inline BOOL ZKPSymbolPasses(const CString& symbol, const ZKP_FILTER_INFO* pFilter)
{
    if (pFilter == NULL || pFilter->szText1[0] == '\0')
        return TRUE;
    return symbol == CString(pFilter->szText1, static_cast<int>(strnlen(pFilter->szText1, sizeof pFilter->szText1)));
}

template <class Record>
BOOL ZKPPassesFilter(const Record& record, const ZKP_FILTER_INFO* pFilter)
{
    return ZKPSymbolPasses(ZKPRecordSymbol(record), pFilter);
}
