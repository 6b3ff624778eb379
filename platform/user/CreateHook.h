// A per-thread call made when a window exists but has had no message yet: the
// class library attaches its window object there, as it does with a CBT hook.
#pragma once

#include "platform/core/Types.h"

typedef void (*ZULCREATEHOOK)(HWND hwnd);

// Returns the call it replaces.
ZULCREATEHOOK ZulSetCreateHook(ZULCREATEHOOK hook);
void ZulCallCreateHook(HWND hwnd);
