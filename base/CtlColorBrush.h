// Radio buttons and static texts on a colour-set background: the brush is
// made again of colour 20 at each ask (the old one deleted), so a colour-set
// change shows at the next paint.
#pragma once

#include "platform/mfc.h"

class CColorSet;

// For a static control: transparent text in colour 21 and *phBrush renewed;
// NULL for other kinds, which keep their default colours.
HBRUSH RenewStaticColors(CDC* pDC, CColorSet* pColors, UINT nCtlColor, HBRUSH* phBrush);
