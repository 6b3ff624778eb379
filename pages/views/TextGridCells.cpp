/*
 * Splits Big5 bytes into characters and paints them on a grid of fixed cells. IsLeadByte alone
 * decides whether a character takes one byte or two, and the walks built on it assume that their
 * text begins on a character boundary.
 */
#include "pages/views/TextGridCells.h"

#include "base/ColorSet.h"

namespace TextGridCells {

COLORREF ColorOf(CColorSet* pColors, int nIndex)
{
    return pColors != NULL ? pColors->GetColor(nIndex) : RGB(0, 0, 0);
}

BOOL IsLeadByte(BYTE c)
{
    return c >= 0x81 && c <= 0xFE;
}

int WholeCharacters(LPCSTR pText, int nLength)
{
    int i = 0;
    while (i < nLength) {
        int nSize = IsLeadByte(static_cast<BYTE>(pText[i])) ? 2 : 1;
        if (i + nSize > nLength)
            break;
        i += nSize;
    }
    return i;
}

BOOL IsTrailCell(LPCSTR pText, int nLength, int nColumn)
{
    // The walk starts at the row's beginning because a trail byte can itself lie in the lead
    // range. For the bytes A4 A4 and column 1 it stops at 2, past the column, so the answer is
    // TRUE.
    int i = 0;
    while (i < nColumn && i < nLength)
        i += IsLeadByte(static_cast<BYTE>(pText[i])) ? 2 : 1;
    return i > nColumn;
}

void Draw(CDC* pDC, LPCSTR pText, int nLength, int nFirstColumn, int nCharWidth)
{
    int i = 0;
    while (i < nLength) {
        int nStart = i;
        if (IsLeadByte(static_cast<BYTE>(pText[i]))) {
            i = i + 2 <= nLength ? i + 2 : nLength;
        } else {
            while (i < nLength && !IsLeadByte(static_cast<BYTE>(pText[i])))
                ++i;
        }
        CString strPiece = ZulBig5ToUtf8(CString(pText + nStart, i - nStart));
        pDC->TextOut((nFirstColumn + nStart) * nCharWidth, 0, strPiece);
    }
}

} // namespace TextGridCells
