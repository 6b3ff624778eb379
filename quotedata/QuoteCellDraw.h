// Drawing one quote cell: the field's text of a stock key in its colour,
// fitted to the cell, and the small marks the tables share.
#pragma once

#include "quotedata/QuoteCellTexts.h"

// Fields drawn with the text font and left-aligned.
BOOL IsTextField(int nFieldID);
// The same with the fields of the second state set's names.
BOOL IsTextFieldID(int nFieldID);
inline BOOL IsTextField2(int nFieldID)
{
    return IsTextFieldID(nFieldID);
}

// Shortens or empties strText so that it fits rect in hFont; for number
// fields *pAlign becomes DT_RIGHT while the text or "1..." fits, else 0.
void FitCellTextToRect(CDC* pDC, HFONT hFont, CString& strText, int* pAlign, CRect rect, int nFieldID);

class CFontRef;

// Whether the service marks the row's field; a service that keeps no field
// marks marks no cell, and a row it does not know (no value) is unmarked.
template <class TService>
BOOL IsMarkedCell(TService* pService, int nRow, int nField)
{
    constexpr int kNone = static_cast<int>(0x80000000);
    if constexpr (requires { pService->IsFieldMarked(nRow, nField) != 0 && pService->GetFieldMark(nRow, nField) != 0; }) {
        if (pService == NULL)
            return FALSE;
        const int nMarked = pService->IsFieldMarked(nRow, nField);
        const int nMark = pService->GetFieldMark(nRow, nField);
        return nMarked != 0 && nMark != 0 && nMarked != kNone && nMark != kNone;
    } else {
        return FALSE;
    }
}

// A marked cell: with bFrameMark a one-pixel frame of colour 60 around the
// text and the room its marks take, else colour 35 behind the whole cell.
// A text holding the market-price word is never marked.
void DrawMarkedCell(CDC* pDC, CFontRef* pFont, CColorSet* pColors, CStockKey* pKey, const CString& strText,
    CRect rcText, CRect rcCell, int nFieldID, BOOL bShowMarks, BOOL bShowArrows, BOOL bFrameMark);

// The value of the field in its colour with its marks; "--" without a key.
// TRUE when something was drawn.
BOOL DrawQuoteCell(const CQuoteCellArgs& args);
// The option tables' cell: GetOptionCellText's text, and the cell framed
// (bFrameMark) or filled while the calculation service marks it.
BOOL DrawOptionCell(const CQuoteCellArgs& args);
// The sector and sortable grids' cell: GetListCellText's text with the
// state marks always flagged, no forced colour, and an arrow in place of a
// bid or ask price flagged 1 or 2.
BOOL DrawListCell(const CQuoteCellArgs& args);
