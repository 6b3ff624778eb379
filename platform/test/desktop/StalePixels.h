// Whether a window shows what it would draw now: its pixels beside those of
// its top-level window redrawn whole, children and frame included.
#pragma once

#include "platform/core/Types.h"

#include <string>

namespace zultest {

// Empty when every pixel of HWND (frame included) is as a full redraw of its
// top-level window leaves it, and that redraw paints each of them; else the
// bounding rectangle of the others in HWND's window coordinates, with both
// pictures saved as NAME-stale and NAME-drawn under build/test-artifacts/.
// The redraw stays on screen.
std::string StalePixels(HWND hwnd, const std::string& name);

} // namespace zultest
