// The text, colour and value of a quote cell, field by field: where the
// value comes from (the key, the list's symbol or the calculation service),
// which fields take the terminal's own number formats, which texts mean no
// value, and which colour rule applies.
#pragma once

#include "platform/mfc.h"

#include <vector>

class IQuoteCellValues;
class CColorSet;
class CFontRef;
class CStockKey;
class CStockList;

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
    // pFont's record when the caller holds it, so that a cell need not find it.
    CFontRef* pFontRef = NULL;
    CRect rcFill;
    int nCol = 0;
    int nRow = 0;
    // Receives the text as drawn.
    CString* pDrawn = NULL;
    // The pane's computed cells, whose ranges scale the bar fields.
    IQuoteCellValues* pCells = NULL;
    // The calculation service that stands in for the key, by row and field.
    IQuoteCellValues* pCalc = NULL;
    // The list builder's symbols by row, each with its exchange.
    const std::vector<CString>* pSymbols = NULL;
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
    // A cell the service marks gets a frame around its text, else a
    // background over the whole cell.
    BOOL bFrameMark = TRUE;
    // Whether the service's marks are drawn; a grid that cues changed cells
    // itself takes only the texts.
    BOOL bServiceMarks = TRUE;
};


// The builders of one family; they differ in the symbol source, the name and
// symbol colour calls, a few fields and the colour rules.
enum class ECellTextKind { Quote, Option, List };

// pColor is always written; pText and pValue only where the field's rule
// reads something, else they keep what the caller put there.
BOOL BuildCellText(const CQuoteCellArgs& args, ECellTextKind nKind, CString* pText, COLORREF* pColor, int* pValue);
// The quote table's builder, with the quote table's colour rules.
BOOL GetQuoteCellText(const CQuoteCellArgs& args, CString* pText, COLORREF* pColor, int* pValue = NULL);
// The option tables' builder: pCalc's cell of row key nItem where it is given.
BOOL GetOptionCellText(const CQuoteCellArgs& args, CString* pText, COLORREF* pColor, int* pValue = NULL);
// The sector and sortable grids' builder: the row's symbol is args.pSymbols' entry.
BOOL GetListCellText(const CQuoteCellArgs& args, CString* pText, COLORREF* pColor, int* pValue = NULL);
