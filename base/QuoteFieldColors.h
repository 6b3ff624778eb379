// The colour of a quote field or a symbol name, the same in every quote
// window: rise and fall against the reference, the limits, the user's
// per-field and per-list colours, and the exchanges the user may see.
#pragma once

#include "platform/mfc.h"

class CColorSet;
class CStockKey;

// The user's setting for a field: a colour, or -1 rule, -2 compare, -3
// compare with rise and fall swapped.
#define FIELDCOLOR_RULE (-1)
#define FIELDCOLOR_COMPARE (-2)
#define FIELDCOLOR_COMPARE_SWAPPED (-3)

// pOptions' first int: 0 leaves the user's field colours off; any other
// value turns them on and is the limit mark.
COLORREF GetFieldValueColor(CWnd* pWnd, CColorSet* pColorSet, CStockKey* pKey, int nField, long nValue,
    int* pOptions, CString strCell);
COLORREF GetRuleColor(CWnd* pWnd, CColorSet* pColorSet, CStockKey* pKey, int nField, long nValue, CString strCell,
    int nColorOption);
COLORREF GetCompareColor(CWnd* pWnd, CColorSet* pColorSet, CStockKey* pKey, int nField, long nValue,
    CString strCell, int nColorOption);
COLORREF GetPriceColor(CWnd* pWnd, CColorSet* pColorSet, CStockKey* pKey, long nValue, int nField, int nLimitMark,
    int nSameAsLast, BOOL bCompare);
// The same rule's colour index (21, 28, 29, 347 or 348); 21 for a price not
// above 0.
int GetPriceColorIndex(CWnd* pWnd, CColorSet* pColorSet, CStockKey* pKey, long nValue, int nField, int nLimitMark,
    int nSameAsLast, BOOL bCompare);
BOOL GetSignedFieldColor(CColorSet* pColorSet, int nField, long nValue, COLORREF* pColor);
int GetFieldColorSetting(int nField, CColorSet* pColorSet);
// Brings the user's field colours to six per field of nCount title fields
// when a title list gained or lost fields: entries kept, new fields -1 (the
// rule), saved, and request 24 made. FALSE when the list already fits.
BOOL FitFieldColorList(CColorSet* pColorSet, int nCount);
COLORREF GetChangeColor2(CStockKey* pKey, CColorSet* pColorSet);
COLORREF GetField863Color(CStockKey* pKey, CColorSet* pColorSet);
BOOL IsNeutralColorField(int nField);

COLORREF GetSymbolColor2(CString strSymbol, CColorSet* pColorSet);
COLORREF GetSymbolColorOfStyle2(CString strSymbol, CColorSet* pColorSet, int nStyle);
COLORREF GetSymbolListColor(CString strSymbol, CColorSet* pColorSet);
COLORREF GetSymbolListColorOfStyle(CString strSymbol, CColorSet* pColorSet, int nStyle);
