// QVHOOK: the global keyboard hook that delivers the mini-mode hot keys
// from any program. This platform offers no global hook: every call
// answers FALSE.
#pragma once

#include "platform/core/Types.h"

BOOL QVInstallHook(HWND hWnd);
BOOL QVAddHotKey(int nKey, int nModifiers, int nFlags);
BOOL QVRemoveHotKey(int nKey, int nModifiers, int nFlags);
BOOL QVStartHook();
BOOL QVRemoveHook();
