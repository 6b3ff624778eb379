// Big5 cells of a text grid row: a lead byte and its trail are one
// character over two cells.
#pragma once

#include "platform/mfc.h"

class CColorSet;

namespace TextGridCells {
// Without a main window's colour set: black.
COLORREF ColorOf(CColorSet* pColors, int nIndex);
BOOL IsLeadByte(BYTE c);
// The bytes of the first nLength that end on a whole character.
int WholeCharacters(LPCSTR pText, int nLength);
// Whether the byte at nColumn is the second half of a full-width character.
BOOL IsTrailCell(LPCSTR pText, int nLength, int nColumn);
// Each piece at its own cell, so full-width glyphs of another width than two
// cells do not shift the columns after them.
void Draw(CDC* pDC, LPCSTR pText, int nLength, int nFirstColumn, int nCharWidth);
} // namespace TextGridCells
