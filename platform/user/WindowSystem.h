// The window system's start: on the first thread that registers a class or
// creates a window, which must be the program's main thread.
#pragma once

#include "platform/core/Types.h"

// Idempotent: starts the GUI application, picks the backend and keeps it
// running during the main thread's kernel waits.
void ZulEnsureWindowSystem();

// The thread that started the window system (0 before); it alone touches the backend.
DWORD ZulWindowSystemThreadId();
