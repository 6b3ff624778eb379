// The colour rules of the option and list cell builders: the same rise, fall
// and limit colours as the quote table's rules over fewer fields, with the
// user's per-field choice.
#pragma once

#include "platform/mfc.h"

class CColorSet;
class CStockKey;

// The user's setting of the field decides with bUserColors (also the limit
// mode of the rules); pDC is not read.
COLORREF GetFieldValueColor(CWnd* pWnd, CDC* pDC, CColorSet* pColors, CStockKey* pKey, int nFieldID, int nValue,
    BOOL bUserColors, CString strText);
COLORREF GetFieldDefaultColor(CWnd* pWnd, CDC* pDC, CColorSet* pColors, CStockKey* pKey, int nFieldID, int nValue,
    CString strText, BOOL bLimitMode);
// Plain fields normal, sign fields by sign, prices by the default rule, and
// every other column in the colour of the last price.
COLORREF GetFieldDirectionColor(CWnd* pWnd, CDC* pDC, CColorSet* pColors, CStockKey* pKey, int nFieldID, int nValue,
    CString strText, BOOL bLimitMode);
COLORREF GetChangeColor(CStockKey* pKey, CColorSet* pColors);
BOOL GetSignColor(CColorSet* pColors, int nFieldID, int nValue, COLORREF* pColor);
BOOL IsPlainColorField(int nFieldID);
BOOL IsPriceColorField(int nFieldID);
