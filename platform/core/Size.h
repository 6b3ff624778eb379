// CSize: MFC's SIZE with its operators.
#pragma once

#include "platform/core/Types.h"

class CPoint;
class CRect;

class CSize : public tagSIZE {
public:
    CSize() noexcept { cx = 0; cy = 0; }
    CSize(int initCX, int initCY) noexcept { cx = initCX; cy = initCY; }
    CSize(SIZE initSize) noexcept { cx = initSize.cx; cy = initSize.cy; }
    CSize(POINT initPt) noexcept { cx = initPt.x; cy = initPt.y; }
    // cx and cy as signed 16-bit halves.
    CSize(DWORD dwSize) noexcept { cx = static_cast<SHORT>(LOWORD(dwSize)); cy = static_cast<SHORT>(HIWORD(dwSize)); }

    void SetSize(int newCX, int newCY) noexcept { cx = newCX; cy = newCY; }

    bool operator==(SIZE size) const noexcept { return cx == size.cx && cy == size.cy; }
    bool operator!=(SIZE size) const noexcept { return !(*this == size); }
    void operator+=(SIZE size) noexcept { cx += size.cx; cy += size.cy; }
    void operator-=(SIZE size) noexcept { cx -= size.cx; cy -= size.cy; }

    CSize operator+(SIZE size) const noexcept;
    CSize operator-(SIZE size) const noexcept;
    CSize operator-() const noexcept;
    CPoint operator+(POINT point) const noexcept;
    CPoint operator-(POINT point) const noexcept;
    CRect operator+(LPCRECT rect) const noexcept;
    CRect operator-(LPCRECT rect) const noexcept;
};

#include "platform/core/Point.h"
#include "platform/core/Rect.h"
