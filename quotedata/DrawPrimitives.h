// Small drawing functions of the quote windows and charts: marks beside
// numbers, fitting a text into a cell and scaling a value to a column. Each leaves
// the DC's pens, brushes, fonts and colours as it found them.
#pragma once

#include "platform/mfc.h"

class CFontRef;

// The size of strText in pFont through its cache, or in the DC's selected
// font without one.
CSize CalcCellTextSize(CDC* pDC, CFontRef* pFont, const CString& strText);

// A text wider than rc keeps its end behind "...": from the last character
// on the tail as wide as rc, less as many characters as "..." is wide.
void FitTextLeftEllipsis(CDC* pDC, CFontRef* pFont, CString* pText, CRect rc);
// Name fields align left and empty below the width of "..."; numbers align
// right while "1..." fits, else by their own width, and empty below "1".
void FitCellTextAndAlign(CDC* pDC, CFontRef* pFont, CString* pText, int* pAlign, CRect rc, int nFieldID);

// A filled arrow pointing up or down in the cx by cy box at (x, y), centred
// vertically in a row nBoxHeight high.
void DrawUpDownArrow(CDC* pDC, BOOL bUp, COLORREF cr, int x, int y, int cx, int cy, int nBoxHeight);
// The unchanged mark: two short lines.
void DrawEqualMark(CDC* pDC, COLORREF cr, int x, int y, int cx, int cy);
// A filled triangle over rc grown by one pixel, pointing up or down.
void DrawUpDownTriangle(CDC* pDC, CRect rc, COLORREF cr, BOOL bUp);
// The etched triangle of a sorted column: nOrder 1 points up, 0 down, any
// other value draws nothing.
void DrawSortMark(CDC* pDC, int nOrder, CRect rc);
// A one-pixel horizontal or vertical line painted with an 8 x 8 pattern brush
// made from nPattern, each row rotated one bit further; 170 gives alternate
// pixels in the two colours.
void DrawPatternLine(CDC* pDC, int x1, int y1, int x2, int y2, BYTE nPattern, COLORREF crFore, COLORREF crBack);
// The text one pixel down-right and one up-left of rc in crShade, the DC's
// text colour kept; the caller then draws the text in place.
void DrawEmbossedText(CDC* pDC, const CString& strText, CRect rc, COLORREF crShade, UINT nFormat);
// The pixel column of nValue in rc scaled over nMin to nMax, inside rc.
int ValueToX(int nValue, int nMin, int nMax, CRect rc);
// rcSrc of the bitmap selected in pSrcDC, read as a device-independent
// bitmap, to rcDst of pDstDC.
void StretchDIBCopy(CDC* pDstDC, CDC* pSrcDC, CRect rcDst, CRect rcSrc);
// rc of the memory DC to the same place in pDstDC: one copy when bDirect,
// else in 50 x 50 tiles, each its own small DIB, as printer drivers want them.
int PaintFromMemDC(CDC* pDstDC, CDC* pSrcDC, CRect rc, BOOL bDirect);
// PaintFromMemDC with the source first, as the dialogs call it.
inline int PrintBitmapTiled(CDC* pSrc, CDC* pDst, CRect rc, BOOL bDirect)
{
    return PaintFromMemDC(pDst, pSrc, rc, bDirect);
}
