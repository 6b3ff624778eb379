// SaveDIB: a bitmap written as a 24-bit BMP file, saved whole or not at all.
#pragma once

#include "platform/core/Types.h"

// HPALETTE is the DC's; a 24-bit file needs none, so it may be NULL. FALSE
// when the bitmap's pixels cannot be read or the file cannot be written.
BOOL SaveDIB(LPCTSTR lpszPath, HBITMAP hBitmap, HPALETTE hPalette);
