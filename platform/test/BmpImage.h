// The bytes of a 24-bit BMP file, for tests that put bitmaps in resources.
#pragma once

#include "platform/core/Types.h"

#include <functional>
#include <string>

namespace zultest {

// CX x CY pixels, each the colour PIXEL gives for (x, y), y from the top.
std::string Bmp24(int cx, int cy, const std::function<COLORREF(int x, int y)>& pixel);

} // namespace zultest
