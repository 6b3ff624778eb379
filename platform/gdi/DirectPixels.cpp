#include "platform/gdi/DirectPixels.h"

#include <algorithm>
#include <cwchar>

namespace {

static_assert(sizeof(wchar_t) == sizeof(quint32));

// COUNT pixels of INK from AT: the C library fills wide characters with the
// widest stores the processor has, as a loop built for any processor cannot.
void FillPixels(quint32* at, int count, QRgb ink)
{
    std::wmemset(reinterpret_cast<wchar_t*>(at), static_cast<wchar_t>(ink), static_cast<size_t>(count));
}

} // namespace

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
            FillPixels(bits + y * stride + area.left(), area.width(), ink);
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
            FillPixels(bits + y * stride + from, to - from, ink);
    }
}
