// The trade command that opens the report view of an order.
#pragma once

#include "platform/afx.h"

class COrder;

// The order's own template with "[TSID]", "[TYPE]", "[TT]" and "[UID]"
// filled in, or else "Q:TSID:type:trade type:user:flags". The service is
// the one of the order's symbol, service 0 for an order without one;
// without an order "Q:TSID of service 0:0:0::1".
CString BuildActReportCommand(const COrder* pOrder);
