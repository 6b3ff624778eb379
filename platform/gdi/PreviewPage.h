// A page of a print preview: a DC with the device, paper and resolution of a
// printer DC, drawing into a white image of the printable area that StretchBlt
// can show elsewhere. It prints nothing.
#pragma once

#include "platform/core/Types.h"

// NULL when hdcPrinter is not a printer DC or the page finds no memory.
HDC ZulCreatePreviewPageDC(HDC hdcPrinter);
// Makes the whole page white again.
BOOL ZulClearPreviewPage(HDC hdcPage);
// The page scaled smoothly into (x, y, cx, cy), device pixels of hdcDest,
// within its clip; thin printer lines stay visible at small scales.
BOOL ZulShowPreviewPage(HDC hdcPage, HDC hdcDest, int x, int y, int cx, int cy);
