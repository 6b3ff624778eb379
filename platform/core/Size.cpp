#include "platform/core/Size.h"

CSize CSize::operator+(SIZE size) const noexcept
{
    return CSize(cx + size.cx, cy + size.cy);
}

CSize CSize::operator-(SIZE size) const noexcept
{
    return CSize(cx - size.cx, cy - size.cy);
}

CSize CSize::operator-() const noexcept
{
    return CSize(-cx, -cy);
}

CPoint CSize::operator+(POINT point) const noexcept
{
    return CPoint(cx + point.x, cy + point.y);
}

CPoint CSize::operator-(POINT point) const noexcept
{
    return CPoint(cx - point.x, cy - point.y);
}

CRect CSize::operator+(LPCRECT rect) const noexcept
{
    return CRect(rect) + *this;
}

CRect CSize::operator-(LPCRECT rect) const noexcept
{
    return CRect(rect) - *this;
}
