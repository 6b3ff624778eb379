// The texts that describe an order as the order views, confirmations and
// report notices show them. Each assembles the parts its caller's flags
// choose, in this order and without separators: 1 the kind, 2 the side,
// 4 the type in parentheses, 8 the time in force. Empty without an order.
#pragma once

#include "platform/afx.h"

class COrder;

// Kind 0 to 3 of a futures or options order; empty for another.
CString GetOrderKindName(int nKind);
// 'F', 'I', 'R'; empty for any other.
CString GetTimeInForceName(char cTimeInForce);
// Credit kinds 5 and 6, a day trade (16) as one text; the time in force
// only outside simulated trading.
CString FormatStockOrderText(const COrder* pOrder, UINT nFlags);
CString FormatFutOptOrderText(const COrder* pOrder, UINT nFlags);
// Kinds 1, 3, 5 open and 2, 4, 6 close.
CString FormatFutOptOrderTextEx(const COrder* pOrder, UINT nFlags);
// The offset condition (0 open, 1 close, 3 day trade), the side given and
// the time in force; flag 4 has no part here.
CString FormatOrderConditionText(const COrder* pOrder, TCHAR chSide, UINT nFlags);
// The report rows' texts, by the order's own type fields. Side: 1 the credit
// word of the order type, 2 the side, 4 the trade type in parentheses, 8 the
// time in force outside simulated trading; a day trade (order type 16) is its
// two words and the time in force.
CString GetOrderSideText(const COrder* pOrder, UINT nParts);
// One leg: 1 the position effect of the order's m_nOpenClose, 2 the side
// nBS, 4 the time in force.
CString GetLegSideText(const COrder* pOrder, int nBS, UINT nParts);
// 'F', 'I', 'R' as a number; empty for any other.
CString GetConditionName(int nCondition);
