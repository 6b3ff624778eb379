// The frames of an animated image (a GIF), decoded by Qt's image reader.
#pragma once

#include "platform/core/Types.h"

#include <cstddef>
#include <vector>

struct ZUL_IMAGE_FRAME {
    HBITMAP hBitmap;
    // As the image gives it; 0 when it gives none.
    int nDelayMs;
};

// Every frame, each a 32-bit bitmap of the image's whole size; FALSE, with
// no frames, when the data do not decode. The caller deletes the bitmaps.
BOOL ZulDecodeImageFrames(const void* data, size_t size, std::vector<ZUL_IMAGE_FRAME>& frames);
