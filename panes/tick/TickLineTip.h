// What the tick charts' line tips share: the few pixels under the mouse a
// line must touch, and whether a segment of a line touches them.
#pragma once

#include "platform/afx.h"
#include "platform/core/Rect.h"

class CTickLineTip {
public:
    // The 2 x 2 pixels around the mouse, right and bottom edges excluded.
    static CRect TipRect(POINT pt);
    // FALSE when rc's four corners lie strictly on one side of the straight
    // line through a and b, or rc lies wholly above or below both points;
    // the segment's horizontal extent is not tested.
    static BOOL SegmentCrossesRect(POINT a, POINT b, RECT rc);
};
