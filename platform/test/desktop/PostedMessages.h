// Takes a window's posted messages off the queue without dispatching them:
// the way a test reads the notifications a library posts to its window.
#pragma once

#include "platform/user/Messages.h"

#include <vector>

namespace zultest {

// Every MESSAGE waiting for HWND, oldest first.
std::vector<MSG> TakePosted(HWND hwnd, UINT message);

} // namespace zultest
