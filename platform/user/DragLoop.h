// Dragging with the mouse captured: the nested loop that follows the pointer
// until the button goes up, and the inverted frame that shows where a
// dragged thing would go. Internal to platform_ui.
#pragma once

#include "platform/core/Types.h"

#include <functional>

// Runs while hwnd keeps the capture (the caller takes it first). onMove gets
// each pointer position in screen coordinates, the drop's too; onKey each key
// message but Escape. True when the button went up; false for Escape, the
// right button or a lost capture.
bool ZulRunDragLoop(HWND hwnd, UINT kind, const std::function<void(POINT)>& onMove,
    const std::function<void(UINT message, WPARAM vk)>& onKey = nullptr);

// A frame WIDTH thick inverted on hwnd's window DC at rcScreen; drawn twice
// the pixels are as they were.
void ZulInvertFrame(HWND hwnd, const RECT& rcScreen, int width);
