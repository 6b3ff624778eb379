// Dialog units, as the dialog manager turns them into pixels.
#pragma once

#include "platform/core/Rect.h"
#include "platform/core/Size.h"
#include "platform/core/Types.h"

// The base units of FONT: the average width of the 52 Latin letters, rounded,
// and the font's height.
CSize ZulDialogBaseUnits(HFONT hFont);

// nUnits * nBase / nDivisor rounded half away from zero (4 across, 8 down).
int ZulScaleDialogUnits(int nUnits, int nBase, int nDivisor);

// A template item's rectangle in pixels.
CRect ZulDialogUnitsToPixels(const CSize& base, int x, int y, int cx, int cy);
