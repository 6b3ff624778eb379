// Layered windows: a top-level window with WS_EX_LAYERED drawn at an opacity
// of its own. Only LWA_ALPHA acts; a colour key is kept and reported.
#pragma once

#include "platform/core/Types.h"

#define LWA_COLORKEY 0x00000001
#define LWA_ALPHA 0x00000002

BOOL SetLayeredWindowAttributes(HWND hwnd, COLORREF crKey, BYTE bAlpha, DWORD dwFlags);
BOOL GetLayeredWindowAttributes(HWND hwnd, COLORREF* pcrKey, BYTE* pbAlpha, DWORD* pdwFlags);
