// The history entries of one order from the order queries' answers: each
// entry of an order record becomes a detail record that carries the order's
// own fields beside what the entry did.
#pragma once

#include "outside/ZKProxy2/ZKPOrderRecords.h"
#include "platform/core/String.h"

#include <vector>

typedef std::vector<CString> ZKPFields;

// One order record's fields and its entries' fields, in the service's order.
struct ZKPOrderWithEntries {
    ZKPFields order;
    std::vector<ZKPFields> entries;
};

// The orders of an answer's raw text with their entries; empty for a text
// that is no answer.
std::vector<ZKPOrderWithEntries> ZKPReadOrdersWithEntries(const CString& strRawText);

// An entry's quantities are its own: the difference of the service's running
// totals from the entry before it.
void ZKPReadOrderDetails(const ZKPOrderWithEntries& order, std::vector<ZKP_QUERYORDERDETAIL_RECORD>& records);
void ZKPReadOrderDetails(const ZKPOrderWithEntries& order, std::vector<ZKP_TFX_QUERYORDERDETAIL_RECORD>& records);
