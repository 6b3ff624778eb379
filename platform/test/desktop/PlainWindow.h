// A window that only takes the default handling: somewhere to post
// notifications to, or a window to hand a call that wants one.
#pragma once

#include "platform/user/Window.h"

namespace zultest {

LRESULT CALLBACK PlainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Its class is registered on first use; nullptr when that or the window fails.
HWND CreatePlainWindow(
    DWORD style = WS_POPUP, int x = 0, int y = 0, int width = 10, int height = 10, HWND hParent = nullptr);

} // namespace zultest
