// The kit's controls light up while the mouse is over them.
#pragma once

#include "platform/user/Window.h"

// Follows the mouse into and out of HWND from its MESSAGE; true when bHot changed.
bool XTTrackHot(HWND hWnd, UINT message, BOOL& bHot);
