// One scroll bar's values and its layout along the bar: the arrows, the
// track and the thumb, how a point hits them and how they draw. Shared by
// the scroll-bar control, a window's own bars and bars that draw a look of
// their own over the same geometry.
#pragma once

#include "platform/user/ScrollBars.h"

struct CScrollValues {
    int min = 0;
    int max = 100;
    UINT page = 0;
    int pos = 0;
    int trackPos = 0;
    UINT arrows = ESB_ENABLE_BOTH;
    bool disabled = false;

    // The range is larger than the page: there is something to scroll.
    bool Needed() const;
    // The last position the thumb can reach with the page shown.
    int MaxPos() const;
    void Clamp();
    // SetScrollInfo's work on the values; SIF_DISABLENOSCROLL decides the
    // disabled look when the range fits.
    void Apply(const SCROLLINFO& info);
    void Fill(SCROLLINFO& info) const;
    void EnableArrows(UINT flags);
    bool ArrowDisabled(bool down) const;
};

enum class ZulScrollPart { None, LineUp, LineDown, PageUp, PageDown, Thumb };

class CScrollBarLayout {
public:
    // RECT is the whole bar; POS the position the thumb shows.
    CScrollBarLayout(const RECT& rect, bool vertical, const CScrollValues& values, int pos);

    ZulScrollPart HitTest(POINT pt) const;
    // A point's distance along the bar from its start.
    int Along(POINT pt) const;
    int ThumbStart() const { return m_thumbStart; }
    // The position for the thumb's start dragged to ALONG.
    int PositionAt(int along) const;
    RECT PartRect(ZulScrollPart part) const;
    // The bar with TRACK behind the thumb; PRESSED drawn pushed in.
    void Paint(HDC hdc, HBRUSH track, ZulScrollPart pressed, bool enabled) const;

    // The WM_xSCROLL code a held part repeats.
    static UINT CodeOf(ZulScrollPart part);

private:
    RECT Span(int from, int to) const;
    void PaintArrow(HDC hdc, ZulScrollPart part, bool pressed, bool enabled) const;

    RECT m_rect;
    bool m_vertical;
    CScrollValues m_values;
    int m_arrow;
    int m_length;
    int m_thumbStart;
    int m_thumbLength;
};
