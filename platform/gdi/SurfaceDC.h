// The window system's way into drawing: DCs over a top-level window's backing
// image, and regions as Qt regions; and the class library's solid fill.
// Internal to platform_ui.
#pragma once

#include "platform/core/Types.h"

class QImage;
class QRegion;

// A DC that draws into IMAGE with its (0,0) at ORIGIN and everything clipped to
// CLIP (both in image coordinates). The image must outlive the DC.
HDC ZulCreateSurfaceDC(QImage* image, POINT origin, const QRegion& clip, HWND hwnd);
void ZulDeleteSurfaceDC(HDC hdc);
// The window a surface DC was made for; NULL for memory DCs and unknown handles.
HWND ZulWindowFromDC(HDC hdc);
// What an opaque empty text run under COLOR paints, with the DC's background
// colour left as it is: one look-up of the DC instead of three.
BOOL ZulFillSolidRect(HDC hdc, const RECT* rect, COLORREF color);

// An empty region for an unknown handle.
QRegion ZulRegionOf(HRGN hrgn);
HRGN ZulCreateRegion(const QRegion& region);
