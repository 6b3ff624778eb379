// CPoint: MFC's POINT with its operators.
#pragma once

#include "platform/core/Types.h"

class CSize;
class CRect;

class CPoint : public tagPOINT {
public:
    CPoint() noexcept { x = 0; y = 0; }
    CPoint(int initX, int initY) noexcept { x = initX; y = initY; }
    CPoint(POINT initPt) noexcept { x = initPt.x; y = initPt.y; }
    CPoint(SIZE initSize) noexcept { x = initSize.cx; y = initSize.cy; }
    // x and y as signed 16-bit halves, as mouse messages pack them.
    CPoint(LPARAM dwPoint) noexcept { x = static_cast<SHORT>(LOWORD(dwPoint)); y = static_cast<SHORT>(HIWORD(dwPoint)); }

    void Offset(int xOffset, int yOffset) noexcept { x += xOffset; y += yOffset; }
    void Offset(POINT point) noexcept { Offset(point.x, point.y); }
    void Offset(SIZE size) noexcept { Offset(size.cx, size.cy); }
    void SetPoint(int newX, int newY) noexcept { x = newX; y = newY; }

    bool operator==(POINT point) const noexcept { return x == point.x && y == point.y; }
    bool operator!=(POINT point) const noexcept { return !(*this == point); }
    void operator+=(SIZE size) noexcept { Offset(size); }
    void operator-=(SIZE size) noexcept { Offset(-size.cx, -size.cy); }
    void operator+=(POINT point) noexcept { Offset(point); }
    void operator-=(POINT point) noexcept { Offset(-point.x, -point.y); }

    CPoint operator+(SIZE size) const noexcept;
    CPoint operator-(SIZE size) const noexcept;
    CPoint operator-() const noexcept;
    CPoint operator+(POINT point) const noexcept;
    CSize operator-(POINT point) const noexcept;
    CRect operator+(LPCRECT rect) const noexcept;
    CRect operator-(LPCRECT rect) const noexcept;
};

#include "platform/core/Rect.h"
#include "platform/core/Size.h"
