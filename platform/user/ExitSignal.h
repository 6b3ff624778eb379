// SIGTERM, SIGINT and SIGHUP as the window system's way to close the program: the
// signal handler only wakes a watcher thread, which hands the request to the
// application's windows.
#pragma once

#include "platform/core/Types.h"

typedef void (*ZULEXITPROC)();

// The call runs on the thread that first registers one (the main thread),
// from its message loop. NULL unregisters it.
void ZulSetExitCall(ZULEXITPROC call);
// Without an exit call, a signal posts WM_CLOSE to this window. With neither
// (or once the window is gone) the signal ends the process as it would anyway.
void ZulSetMainWindow(HWND hwnd);
HWND ZulGetMainWindow();
