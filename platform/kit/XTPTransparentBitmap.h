// A bitmap whose top-left pixel's colour is transparent.
#pragma once

#include "platform/core/Types.h"

class CXTPTransparentBitmap {
public:
    explicit CXTPTransparentBitmap(HBITMAP hBitmap) : m_hBitmap(hBitmap) {}

    // A new icon of the bitmap's size, which the caller destroys; NULL for no bitmap.
    HICON ConvertToIcon() const;

private:
    HBITMAP m_hBitmap;
};
