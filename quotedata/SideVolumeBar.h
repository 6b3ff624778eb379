// The side-volume ratio of a quote board: the four values behind it and the
// bar that shows them.
#pragma once

#include "platform/mfc.h"

class CColorSet;
class CFont;
class CStockKey;

// Empties pValues; FALSE without a key, an array or a quote. Otherwise four
// values: the day's side-1 and side-2 volumes (fields 14 and 15; from the
// last entry of tick list 5 for the index-like types 2, 3, 4, 11 and 15),
// both 0 when either is missing, then the same two over the last 15 minutes.
BOOL LoadQuoteRatioValues(CStockKey* pKey, CArray<int, int>* pValues);
// The two percentage texts ("0.00%" each without the key's field 80 or with
// both day values 0); with a non-empty rc also the bar: a row of the day's
// values over a thin row of the last 15 minutes', side 1 in colour 29 from
// the left and side 2 in colour 28. pFont is not read.
void DrawQuoteRatioBar(CDC* pDC, CColorSet* pColors, CRect rc, CStockKey* pKey, CFont* pFont, CString* pLeft,
                       CString* pRight, CArray<int, int>* pValues);
