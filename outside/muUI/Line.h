// CLine: a straight line between two points, as the drawing code passes it.
#pragma once

#include "platform/core/Point.h"

class CLine {
public:
    CLine() = default;
    CLine(int x1, int y1, int x2, int y2) : m_pt1(x1, y1), m_pt2(x2, y2) {}

    CPoint& pt1() { return m_pt1; }
    CPoint& pt2() { return m_pt2; }
    const CPoint& pt1() const { return m_pt1; }
    const CPoint& pt2() const { return m_pt2; }

private:
    CPoint m_pt1;
    CPoint m_pt2;
};
