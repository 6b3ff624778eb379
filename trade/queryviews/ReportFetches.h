// The fetches a trade server's report names, as the query views ask the
// proxy's book for them: each order of a report of orders by its id, and
// an order of a fill report by its numbers, with the fills that are new.
#pragma once

#include "outside/ZKProxy2/ZKPTypedKinds.h"

#include <vector>

std::vector<ZKP_QUERYOID_INFO> ReportOrderFetches(const BYTE* pNotice, int nMode);
ZKP_QUERYORDERNO_INFO ReportFillFetch(const BYTE* pNotice, int nMode);
// The order of a fill report by its id.
ZKP_QUERYOID_INFO ReportFillOrderFetch(const BYTE* pNotice, int nMode);
