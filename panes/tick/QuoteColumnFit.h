// The fitting rules that spread a board's width over its columns, shared by
// the quote field board and the best bid/ask ladder: both fit four columns of
// a field or level table and six columns of a level table with bars.
#pragma once

#include "platform/core/Rect.h"

#include <utility>
#include <vector>

// Widths at or below nTotal / nCount grow to share what the wider ones leave;
// equal widths stay equal. FALSE (nothing changed) without columns.
BOOL DistributeColumnWidths(int nTotal, int* pWidths, int nCount);
// Columns 0 and 2 of a caption and value table.
constexpr unsigned kCaptionColumns = 0x5;
// A row of nCount columns wider than nRoom narrows until it fits: the
// columns of nCaptionMask (bit k for column k) give way first, then the
// others, the widest first each time, none below 0.
void NarrowToRoom(int* pWidths, int nCount, int nRoom, unsigned nCaptionMask);
// Four columns parted by three gaps: overflowing columns stay; a wide
// rectangle makes them all as wide as the widest and spreads the rest over
// the gaps; between the two the narrow columns grow. Returns 0 (each column
// keeps its own width).
int FitFourColumns(int* pWidths, CRect rc, int* pGap);
// FitFourColumns for a board that draws a figure too wide for its column
// in a smaller size: overflowing columns narrow to the rectangle instead,
// the columns of nCaptionMask first, as a figure past the edge would be cut.
int FitFourColumnsToFigures(int* pWidths, CRect rc, int* pGap, unsigned nCaptionMask);
// Six columns with bars at 1 and 4 and two fixed gaps of 15: the bars give
// up a pixel each until the columns fit, or vanish; then the rest goes to the
// three gaps. Returns 0.
int FitBarColumns(int* pWidths, CRect rc, int* pGap);
// The same rule for nCount columns with bars at nBar1 and nBar2 and nFixed
// pixels of fixed gaps.
int FitBarColumnsOf(int* pWidths, int nCount, int nBar1, int nBar2, int nFixed, CRect rc, int* pGap);
// The columns of a row from nLeft: column k starts pGaps[k] right of column
// k - 1 and is nFixedWidth wide when that is not 0, else pWidths[k].
void PlaceColumns(int nLeft, int nTop, int nBottom, const int* pWidths, const int* pGaps, int nCount,
                  int nFixedWidth, CRect* pColumns);
// The first of the drawn value cells that holds pt: (true, its field), else (false, 1).
std::pair<bool, int> HitTestFieldAreas(const std::vector<std::pair<CRect, int>>& areas, CPoint pt);
