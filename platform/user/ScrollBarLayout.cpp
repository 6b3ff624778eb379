#include "platform/user/ScrollBarLayout.h"

#include "platform/core/RectFunctions.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/SysColors.h"

#include <algorithm>

namespace {

const int kMinThumb = 8;

} // namespace

bool CScrollValues::Needed() const
{
    return max > min && page <= static_cast<UINT>(max - min);
}

int CScrollValues::MaxPos() const
{
    return max - std::max<int>(static_cast<int>(page) - 1, 0);
}

void CScrollValues::Clamp()
{
    if (max < min)
        max = min;
    page = std::min<UINT>(page, static_cast<UINT>(max - min) + 1);
    pos = std::clamp(pos, min, std::max(min, MaxPos()));
}

void CScrollValues::Apply(const SCROLLINFO& info)
{
    if (info.fMask & SIF_RANGE) {
        min = info.nMin;
        max = info.nMax;
    }
    if (info.fMask & SIF_PAGE)
        page = info.nPage;
    if (info.fMask & SIF_POS)
        pos = info.nPos;
    Clamp();
    if (info.fMask & (SIF_RANGE | SIF_PAGE))
        disabled = !Needed() && (info.fMask & SIF_DISABLENOSCROLL) != 0;
}

void CScrollValues::Fill(SCROLLINFO& info) const
{
    if (info.fMask & SIF_RANGE) {
        info.nMin = min;
        info.nMax = max;
    }
    if (info.fMask & SIF_PAGE)
        info.nPage = page;
    if (info.fMask & SIF_POS)
        info.nPos = pos;
    if (info.fMask & SIF_TRACKPOS)
        info.nTrackPos = trackPos;
}

void CScrollValues::EnableArrows(UINT flags)
{
    arrows = flags & ESB_DISABLE_BOTH;
    disabled = arrows == ESB_DISABLE_BOTH;
}

bool CScrollValues::ArrowDisabled(bool down) const
{
    return disabled || (arrows & (down ? ESB_DISABLE_DOWN : ESB_DISABLE_UP)) != 0;
}

CScrollBarLayout::CScrollBarLayout(const RECT& rect, bool vertical, const CScrollValues& values, int pos)
    : m_rect(rect), m_vertical(vertical), m_values(values)
{
    m_length = vertical ? rect.bottom - rect.top : rect.right - rect.left;
    int across = vertical ? rect.right - rect.left : rect.bottom - rect.top;
    m_arrow = std::min(across, m_length / 2);
    int track = m_length - 2 * m_arrow;
    int range = values.max - values.min + 1;
    int thumb = values.page == 0 ? std::min(across, track)
                                 : static_cast<int>(static_cast<long long>(track) * values.page / range);
    m_thumbLength = std::min(track, std::max(thumb, kMinThumb));
    int travel = std::max(0, values.MaxPos() - values.min);
    m_thumbStart = m_arrow
        + (travel == 0 ? 0
                       : static_cast<int>(static_cast<long long>(track - m_thumbLength) * (pos - values.min) / travel));
}

int CScrollBarLayout::Along(POINT pt) const
{
    return m_vertical ? pt.y - m_rect.top : pt.x - m_rect.left;
}

ZulScrollPart CScrollBarLayout::HitTest(POINT pt) const
{
    if (!PtInRect(&m_rect, pt))
        return ZulScrollPart::None;
    int at = Along(pt);
    if (at < m_arrow)
        return ZulScrollPart::LineUp;
    if (at >= m_length - m_arrow)
        return ZulScrollPart::LineDown;
    if (!m_values.Needed())
        return ZulScrollPart::None;
    if (at < m_thumbStart)
        return ZulScrollPart::PageUp;
    if (at >= m_thumbStart + m_thumbLength)
        return ZulScrollPart::PageDown;
    return ZulScrollPart::Thumb;
}

int CScrollBarLayout::PositionAt(int along) const
{
    int track = m_length - 2 * m_arrow - m_thumbLength;
    int travel = std::max(0, m_values.MaxPos() - m_values.min);
    int offset = along - m_arrow;
    int pos = track <= 0 ? m_values.min
                         : m_values.min + static_cast<int>((static_cast<long long>(offset) * travel + track / 2) / track);
    return std::clamp(pos, m_values.min, std::max(m_values.min, m_values.MaxPos()));
}

RECT CScrollBarLayout::Span(int from, int to) const
{
    return m_vertical ? RECT{m_rect.left, m_rect.top + from, m_rect.right, m_rect.top + to}
                      : RECT{m_rect.left + from, m_rect.top, m_rect.left + to, m_rect.bottom};
}

RECT CScrollBarLayout::PartRect(ZulScrollPart part) const
{
    switch (part) {
    case ZulScrollPart::LineUp:
        return Span(0, m_arrow);
    case ZulScrollPart::LineDown:
        return Span(m_length - m_arrow, m_length);
    case ZulScrollPart::PageUp:
        return Span(m_arrow, m_thumbStart);
    case ZulScrollPart::PageDown:
        return Span(m_thumbStart + m_thumbLength, m_length - m_arrow);
    case ZulScrollPart::Thumb:
        return Span(m_thumbStart, m_thumbStart + m_thumbLength);
    default:
        return RECT{0, 0, 0, 0};
    }
}

UINT CScrollBarLayout::CodeOf(ZulScrollPart part)
{
    switch (part) {
    case ZulScrollPart::LineUp:
        return SB_LINEUP;
    case ZulScrollPart::LineDown:
        return SB_LINEDOWN;
    case ZulScrollPart::PageUp:
        return SB_PAGEUP;
    default:
        return SB_PAGEDOWN;
    }
}

void CScrollBarLayout::PaintArrow(HDC hdc, ZulScrollPart part, bool pressed, bool enabled) const
{
    RECT box = PartRect(part);
    FillRect(hdc, &box, GetSysColorBrush(COLOR_BTNFACE));
    RECT edge = box;
    DrawEdge(hdc, &edge, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    // A small triangle pointing away from the track, grey when the arrow is off.
    int cx = (box.left + box.right) / 2 + (pressed ? 1 : 0);
    int cy = (box.top + box.bottom) / 2 + (pressed ? 1 : 0);
    int size = std::max(1, std::min(box.right - box.left, box.bottom - box.top) / 4);
    bool down = part == ZulScrollPart::LineDown;
    POINT points[3];
    if (m_vertical) {
        int tip = down ? cy + size / 2 : cy - size / 2;
        int base = down ? tip - size : tip + size;
        points[0] = {cx, tip};
        points[1] = {cx - size, base};
        points[2] = {cx + size, base};
    } else {
        int tip = down ? cx + size / 2 : cx - size / 2;
        int base = down ? tip - size : tip + size;
        points[0] = {tip, cy};
        points[1] = {base, cy - size};
        points[2] = {base, cy + size};
    }
    COLORREF color = GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
    HBRUSH brush = CreateSolidBrush(color);
    HPEN pen = CreatePen(PS_SOLID, 1, color);
    HGDIOBJ oldBrush = SelectObject(hdc, brush);
    HGDIOBJ oldPen = SelectObject(hdc, pen);
    Polygon(hdc, points, 3);
    SelectObject(hdc, oldPen);
    SelectObject(hdc, oldBrush);
    DeleteObject(pen);
    DeleteObject(brush);
}

void CScrollBarLayout::Paint(HDC hdc, HBRUSH track, ZulScrollPart pressed, bool enabled) const
{
    FillRect(hdc, &m_rect, track);
    bool active = enabled && !m_values.disabled;
    PaintArrow(hdc, ZulScrollPart::LineUp, pressed == ZulScrollPart::LineUp, active && !m_values.ArrowDisabled(false));
    PaintArrow(hdc, ZulScrollPart::LineDown, pressed == ZulScrollPart::LineDown, active && !m_values.ArrowDisabled(true));
    if (pressed == ZulScrollPart::PageUp || pressed == ZulScrollPart::PageDown) {
        RECT page = PartRect(pressed);
        FillRect(hdc, &page, GetSysColorBrush(COLOR_3DDKSHADOW));
    }
    if (active && m_values.Needed()) {
        RECT thumb = PartRect(ZulScrollPart::Thumb);
        FillRect(hdc, &thumb, GetSysColorBrush(COLOR_BTNFACE));
        DrawEdge(hdc, &thumb, EDGE_RAISED, BF_RECT);
    }
}
