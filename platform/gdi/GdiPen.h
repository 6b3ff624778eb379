// A pen: cosmetic (width 0 or 1 draws one pixel) or geometric. Internal.
#pragma once

#include "platform/gdi/GdiRecord.h"
#include "platform/gdi/GdiObjects.h"

#include <vector>

class CGdiPen : public CGdiRecord {
public:
    CGdiPen() : CGdiRecord(OBJ_PEN) {}

    UINT Style() const { return m_style & PS_STYLE_MASK; }
    bool IsNull() const { return Style() == PS_NULL; }
    // Wider than one pixel: drawn as a stroked outline with its caps and joins.
    bool IsWide() const { return m_width > 1; }

    DWORD m_style = PS_SOLID;
    int m_width = 0;
    COLORREF m_color = 0;
    bool m_extended = false;
    // On/off run lengths in pixels; empty for solid pens.
    std::vector<int> m_dashes;
};
