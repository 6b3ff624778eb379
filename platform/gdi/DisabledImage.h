// The disabled look of a drawn image: each pixel of a rectangle becomes a
// grey between a light and a shadow colour by its brightness.
#pragma once

#include "platform/core/Types.h"
#include "platform/gdi/DeviceContext.h"

// FALSE for an unknown DC or one without 32-bit pixels.
BOOL ZulDisableImage(HDC hdc, const RECT& rc, COLORREF clrLight, COLORREF clrShadow);
