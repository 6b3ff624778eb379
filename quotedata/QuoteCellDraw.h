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
// The same with the fields of the second state set's names.
BOOL IsTextField2(int nFieldID);

// Shortens or empties strText so that it fits rect in hFont; for number
// fields *pAlign becomes DT_RIGHT while the text or "1..." fits, else 0.
void FitCellTextToRect(CDC* pDC, HFONT hFont, CString& strText, int* pAlign, CRect rect, int nFieldID);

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
    // Receives the width the text and its marks need.
    int* pNeedWidth = NULL;
    // The change triangles and the room they take.
    BOOL bShowArrows = TRUE;
    BOOL bUserColors = TRUE;
    // Names of two full-width characters drawn apart.
    BOOL bSpreadName = FALSE;
    // A colour index in place of the text's colour, or -1.
    int nForceColor = -1;
    // The "*" and "#" state marks.
    BOOL bMarkFlag = TRUE;
};

// The value of the field, in its colour; nothing without a key. TRUE when
// something was drawn.
BOOL DrawQuoteCell(const CQuoteCellArgs& args);
// The text and colour DrawQuoteCell would draw.
BOOL GetQuoteCellText(const CQuoteCellArgs& args, CString* pText, COLORREF* pColor);
