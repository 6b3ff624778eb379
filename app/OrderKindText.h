// The order-kind texts of an order as the report notices show them: the
// offset, the side and the condition, each chosen by a bit of nParts.
#pragma once

#include "platform/afx.h"

class COrder;

// The condition's text: 'F', 'I', 'R'; empty for any other.
CString FormatOrderCondition(char cCondition);
// Bit 1 the offset (kinds 0, 1, 3), bit 2 the side of chSide, bit 4 the
// condition ('F', 'I', 'R'), in that order; empty for NULL.
CString FormatOrderKind(const COrder* pOrder, TCHAR chSide, UINT nParts);
// Bit 1 the credit kind (5 and 6, and 16 by side), bit 2 the order's side,
// bit 4 the condition; cash orders have no kind text. Empty for NULL.
CString FormatStockOrderKind(const COrder* pOrder, UINT nParts);
