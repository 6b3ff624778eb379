// Drawing one quote cell: the field's text of a stock key in its colour,
// fitted to the cell, and the small marks the tables share.
#pragma once

#include "platform/mfc.h"

class CCalcFieldService;
class CColorSet;
class CStockKey;
class CStockList;

// Fields drawn with the text font and left-aligned.
BOOL IsTextField(int nFieldID);

// Shortens or empties strText so that it fits rect in hFont; for number
// fields *pAlign becomes DT_RIGHT while the text or "1..." fits, else 0.
void FitCellTextToRect(CDC* pDC, HFONT hFont, CString& strText, int* pAlign, CRect rect, int nFieldID);

// A three-dimensional triangle in rect, pointing down or up.
void DrawSortArrow(CDC* pDC, const CRect& rect, BOOL bDown, COLORREF crLight, COLORREF crShadow);

struct CQuoteCellArgs {
    CWnd* pWnd = NULL;
    CDC* pDC = NULL;
    CColorSet* pColorSet = NULL;
    int nField = 0;
    int nItem = -1;
    CStockKey* pKey = NULL;
    CStockList* pList = NULL;
    CRect rcText;
    CFont* pFont = NULL;
    CRect rcFill;
    int nCol = 0;
    int nRow = 0;
    // Receives the text as drawn.
    CString* pDrawn = NULL;
    // The cell texts the pane keeps; the key's own field text without one.
    CCalcFieldService* pCells = NULL;
    // The last price's state mark or tick arrow at its right.
    BOOL bShowMarks = TRUE;
};

// The value of the field, in its colour; nothing without a key. TRUE when
// something was drawn.
BOOL DrawQuoteCell(const CQuoteCellArgs& args);
// The text and colour DrawQuoteCell would draw.
BOOL GetQuoteCellText(const CQuoteCellArgs& args, CString* pText, COLORREF* pColor);
