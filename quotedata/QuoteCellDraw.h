// Drawing one quote cell: the field's text of a stock key in its colour,
// fitted to the cell, and the small marks the tables share.
#pragma once

#include "quotedata/QuoteCellTexts.h"

// Fields drawn with the text font and left-aligned.
BOOL IsTextField(int nFieldID);
// The same with the fields of the second state set's names.
BOOL IsTextField2(int nFieldID);

// Shortens or empties strText so that it fits rect in hFont; for number
// fields *pAlign becomes DT_RIGHT while the text or "1..." fits, else 0.
void FitCellTextToRect(CDC* pDC, HFONT hFont, CString& strText, int* pAlign, CRect rect, int nFieldID);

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
