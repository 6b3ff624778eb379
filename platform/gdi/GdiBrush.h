// A brush: solid, hatched, pattern or null. Internal.
#pragma once

#include "platform/gdi/GdiRecord.h"
#include "platform/gdi/GdiObjects.h"

#include <QImage>

class CGdiBrush : public CGdiRecord {
public:
    CGdiBrush() : CGdiRecord(OBJ_BRUSH) {}

    UINT m_style = BS_SOLID;
    COLORREF m_color = 0;
    int m_hatch = 0;
    QImage m_pattern;
    // A monochrome pattern: black pixels take the text colour, white the background.
    bool m_monoPattern = false;
};
