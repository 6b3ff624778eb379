// The program as a whole losing and regaining the user: a switch to another
// program and back. Each thread with windows does its part on itself: the
// active window is deactivated and remembered with its focus, and comes back
// active with that focus. Internal to platform_ui.
#pragma once

#include "platform/core/Types.h"

// A message of ours that carries a switch to a thread with windows; WPARAM
// TRUE when the program comes back.
#define ZUL_WM_APPSWITCH 0x0397

// Any thread.
void ZulApplicationDeactivated();
void ZulApplicationActivated();
// The calling thread's part of a switch.
void ZulSwitchThisThread(bool active);
// The window that had the focus inside TOPLEVEL when the program was left,
// for WM_ACTIVATE to give it back; NULL when none is left to restore.
HWND ZulFocusToRestore(HWND topLevel);
