// How both group-bar themes size and draw a button: its icon alone, or its
// caption over the theme's button face.
#pragma once

#include "platform/kit.h"

// Buttons only; bWide gives the flat bar's roomier sizes.
CSize DrawGroupThemeButton(CXTPPaintManager* pTheme, CDC* pDC, CXTPControl* pControl, BOOL bDraw, BOOL bWide);
