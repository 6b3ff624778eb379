#include "platform/core/Rect.h"

#include "platform/core/RectFunctions.h"

namespace {

// MulDiv's rounding: half away from zero; -1 when the divisor is 0 or the result overflows.
int ScaleRounded(int value, int numerator, int denominator)
{
    if (denominator == 0)
        return -1;
    LONGLONG product = static_cast<LONGLONG>(value) * numerator;
    bool negative = (product < 0) != (denominator < 0);
    LONGLONG absProduct = product < 0 ? -product : product;
    LONGLONG absDenominator = denominator < 0 ? -static_cast<LONGLONG>(denominator) : denominator;
    LONGLONG result = (absProduct + absDenominator / 2) / absDenominator;
    if (result > 0x7FFFFFFF)
        return -1;
    return static_cast<int>(negative ? -result : result);
}

} // namespace

CRect::CRect(POINT point, SIZE size) noexcept
{
    left = point.x;
    top = point.y;
    right = point.x + size.cx;
    bottom = point.y + size.cy;
}

CRect::CRect(POINT topLeft, POINT bottomRight) noexcept
{
    left = topLeft.x;
    top = topLeft.y;
    right = bottomRight.x;
    bottom = bottomRight.y;
}

CSize CRect::Size() const noexcept
{
    return CSize(Width(), Height());
}

CPoint& CRect::TopLeft() noexcept
{
    return *reinterpret_cast<CPoint*>(&left);
}

CPoint& CRect::BottomRight() noexcept
{
    return *reinterpret_cast<CPoint*>(&right);
}

const CPoint& CRect::TopLeft() const noexcept
{
    return *reinterpret_cast<const CPoint*>(&left);
}

const CPoint& CRect::BottomRight() const noexcept
{
    return *reinterpret_cast<const CPoint*>(&right);
}

CPoint CRect::CenterPoint() const noexcept
{
    return CPoint((left + right) / 2, (top + bottom) / 2);
}

void CRect::SwapLeftRight() noexcept
{
    SwapLeftRight(this);
}

void CRect::SwapLeftRight(LPRECT rect) noexcept
{
    LONG temp = rect->left;
    rect->left = rect->right;
    rect->right = temp;
}

BOOL CRect::IsRectEmpty() const noexcept
{
    return ::IsRectEmpty(this);
}

BOOL CRect::IsRectNull() const noexcept
{
    return left == 0 && top == 0 && right == 0 && bottom == 0;
}

BOOL CRect::PtInRect(POINT point) const noexcept
{
    return ::PtInRect(this, point);
}

void CRect::SetRect(int x1, int y1, int x2, int y2) noexcept
{
    ::SetRect(this, x1, y1, x2, y2);
}

void CRect::SetRect(POINT topLeft, POINT bottomRight) noexcept
{
    ::SetRect(this, topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
}

void CRect::SetRectEmpty() noexcept
{
    ::SetRectEmpty(this);
}

void CRect::CopyRect(LPCRECT srcRect) noexcept
{
    ::CopyRect(this, srcRect);
}

BOOL CRect::EqualRect(LPCRECT rect) const noexcept
{
    return ::EqualRect(this, rect);
}

void CRect::InflateRect(int x, int y) noexcept
{
    ::InflateRect(this, x, y);
}

void CRect::InflateRect(SIZE size) noexcept
{
    ::InflateRect(this, size.cx, size.cy);
}

void CRect::InflateRect(LPCRECT rect) noexcept
{
    InflateRect(rect->left, rect->top, rect->right, rect->bottom);
}

void CRect::InflateRect(int l, int t, int r, int b) noexcept
{
    left -= l;
    top -= t;
    right += r;
    bottom += b;
}

void CRect::DeflateRect(int x, int y) noexcept
{
    ::InflateRect(this, -x, -y);
}

void CRect::DeflateRect(SIZE size) noexcept
{
    ::InflateRect(this, -size.cx, -size.cy);
}

void CRect::DeflateRect(LPCRECT rect) noexcept
{
    DeflateRect(rect->left, rect->top, rect->right, rect->bottom);
}

void CRect::DeflateRect(int l, int t, int r, int b) noexcept
{
    left += l;
    top += t;
    right -= r;
    bottom -= b;
}

void CRect::OffsetRect(int x, int y) noexcept
{
    ::OffsetRect(this, x, y);
}

void CRect::OffsetRect(SIZE size) noexcept
{
    ::OffsetRect(this, size.cx, size.cy);
}

void CRect::OffsetRect(POINT point) noexcept
{
    ::OffsetRect(this, point.x, point.y);
}

void CRect::NormalizeRect() noexcept
{
    if (left > right)
        SwapLeftRight();
    if (top > bottom) {
        LONG temp = top;
        top = bottom;
        bottom = temp;
    }
}

void CRect::MoveToY(int y) noexcept
{
    bottom = Height() + y;
    top = y;
}

void CRect::MoveToX(int x) noexcept
{
    right = Width() + x;
    left = x;
}

void CRect::MoveToXY(int x, int y) noexcept
{
    MoveToX(x);
    MoveToY(y);
}

void CRect::MoveToXY(POINT point) noexcept
{
    MoveToXY(point.x, point.y);
}

BOOL CRect::IntersectRect(LPCRECT rect1, LPCRECT rect2) noexcept
{
    return ::IntersectRect(this, rect1, rect2);
}

BOOL CRect::UnionRect(LPCRECT rect1, LPCRECT rect2) noexcept
{
    return ::UnionRect(this, rect1, rect2);
}

BOOL CRect::SubtractRect(LPCRECT rectSrc1, LPCRECT rectSrc2) noexcept
{
    return ::SubtractRect(this, rectSrc1, rectSrc2);
}

CRect& CRect::operator=(const RECT& srcRect) noexcept
{
    *static_cast<RECT*>(this) = srcRect;
    return *this;
}

BOOL CRect::operator==(const RECT& rect) const noexcept
{
    return ::EqualRect(this, &rect);
}

BOOL CRect::operator!=(const RECT& rect) const noexcept
{
    return !::EqualRect(this, &rect);
}

void CRect::operator+=(POINT point) noexcept
{
    OffsetRect(point);
}

void CRect::operator+=(SIZE size) noexcept
{
    OffsetRect(size);
}

void CRect::operator+=(LPCRECT rect) noexcept
{
    InflateRect(rect);
}

void CRect::operator-=(POINT point) noexcept
{
    OffsetRect(-point.x, -point.y);
}

void CRect::operator-=(SIZE size) noexcept
{
    OffsetRect(-size.cx, -size.cy);
}

void CRect::operator-=(LPCRECT rect) noexcept
{
    DeflateRect(rect);
}

void CRect::operator&=(const RECT& rect) noexcept
{
    ::IntersectRect(this, this, &rect);
}

void CRect::operator|=(const RECT& rect) noexcept
{
    ::UnionRect(this, this, &rect);
}

CRect CRect::operator+(POINT point) const noexcept
{
    CRect result(*this);
    result.OffsetRect(point);
    return result;
}

CRect CRect::operator-(POINT point) const noexcept
{
    CRect result(*this);
    result.OffsetRect(-point.x, -point.y);
    return result;
}

CRect CRect::operator+(LPCRECT rect) const noexcept
{
    CRect result(*this);
    result.InflateRect(rect);
    return result;
}

CRect CRect::operator-(LPCRECT rect) const noexcept
{
    CRect result(*this);
    result.DeflateRect(rect);
    return result;
}

CRect CRect::operator-(const RECT& rect) const noexcept
{
    return *this - &rect;
}

CRect CRect::operator+(SIZE size) const noexcept
{
    CRect result(*this);
    result.OffsetRect(size);
    return result;
}

CRect CRect::operator-(SIZE size) const noexcept
{
    CRect result(*this);
    result.OffsetRect(-size.cx, -size.cy);
    return result;
}

CRect CRect::operator&(const RECT& rect) const noexcept
{
    CRect result;
    ::IntersectRect(&result, this, &rect);
    return result;
}

CRect CRect::operator|(const RECT& rect) const noexcept
{
    CRect result;
    ::UnionRect(&result, this, &rect);
    return result;
}

CRect CRect::MulDiv(int numerator, int denominator) const noexcept
{
    return CRect(ScaleRounded(left, numerator, denominator), ScaleRounded(top, numerator, denominator),
                 ScaleRounded(right, numerator, denominator), ScaleRounded(bottom, numerator, denominator));
}
