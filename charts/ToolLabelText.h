// A drawing tool's value and time texts as a chart object gives them.
#pragma once

#include "platform/mfc.h"

class CStockKey;
class CTAObj;
struct CToolPoint;

// FALSE without a text.
BOOL FormatToolValueText(CTAObj& obj, CStockKey* pKey, int nChart, const CRect& rcArea, UINT nGap, double dValue,
    CString* pText);
// The time and value, two blanks apart; pText left as it was without them.
void FormatToolTimeText(CTAObj& obj, CStockKey* pKey, int nChart, const CRect& rcArea, UINT nGap,
    const CToolPoint& point, CString* pText);
