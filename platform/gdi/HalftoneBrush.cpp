/*
 * Packs an 8 by 8 checkerboard into a one-bit bitmap, makes a pattern brush of it and deletes the
 * bitmap whether or not that worked.
 */
#include "platform/gdi/HalftoneBrush.h"

#include "platform/gdi/Bitmaps.h"
#include "platform/gdi/GdiObjects.h"

HBRUSH CreateHalftoneBrush()
{
    // CreateBitmap reads one-bit rows padded to 16 bits, so each row takes a WORD though only 8
    // pixels are used.
    const WORD rows[8] = {0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA};
    HBITMAP hBitmap = CreateBitmap(8, 8, 1, 1, rows);
    if (hBitmap == nullptr)
        return nullptr;
    HBRUSH hBrush = CreatePatternBrush(hBitmap);
    DeleteObject(hBitmap);
    return hBrush;
}
