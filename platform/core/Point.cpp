#include "platform/core/Point.h"

CPoint CPoint::operator+(SIZE size) const noexcept
{
    return CPoint(x + size.cx, y + size.cy);
}

CPoint CPoint::operator-(SIZE size) const noexcept
{
    return CPoint(x - size.cx, y - size.cy);
}

CPoint CPoint::operator-() const noexcept
{
    return CPoint(-x, -y);
}

CPoint CPoint::operator+(POINT point) const noexcept
{
    return CPoint(x + point.x, y + point.y);
}

CSize CPoint::operator-(POINT point) const noexcept
{
    return CSize(x - point.x, y - point.y);
}

CRect CPoint::operator+(LPCRECT rect) const noexcept
{
    return CRect(rect) + *this;
}

CRect CPoint::operator-(LPCRECT rect) const noexcept
{
    return CRect(rect) - *this;
}
