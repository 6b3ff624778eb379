// Posts that may wait: a feed's records reach a busy thread once a batch
// instead of waking it for each.
#pragma once

#include "platform/user/Messages.h"

// PostMessage for a message that may reach its thread up to MILLISECONDS
// late: a thread that keeps taking such posts naps that long between them and
// wakes once for all that came meanwhile, where it would wake for each. Posts
// keep their order; anything else that arrives ends the nap at once.
BOOL ZulPostMessageWithin(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam, DWORD milliseconds);
