#include "platform/gdi/DirectPixels.h"

#include <algorithm>

bool CDirectPixels::Holds(const QRect& rect) const
{
    if (!limit.contains(rect))
        return false;
    for (const QRect& part : *clip)
        if (part.contains(rect))
            return true;
    return false;
}

void CDirectPixels::FillRect(const QRect& rect, QRgb ink) const
{
    const QRect limited = rect & limit;
    if (limited.isEmpty())
        return;
    for (const QRect& part : *clip) {
        const QRect area = limited & part;
        for (int y = area.top(); y <= area.bottom(); ++y)
            std::fill_n(bits + y * stride + area.left(), area.width(), ink);
    }
}

void CDirectPixels::FillRow(int y, int left, int right, QRgb ink) const
{
    if (y < limit.top() || y > limit.bottom())
        return;
    left = std::max(left, limit.left());
    right = std::min(right, limit.right() + 1);
    for (const QRect& part : *clip) {
        if (y < part.top() || y > part.bottom())
            continue;
        const int from = std::max(left, part.left());
        const int to = std::min(right, part.right() + 1);
        if (from < to)
            std::fill_n(bits + y * stride + from, to - from, ink);
    }
}
