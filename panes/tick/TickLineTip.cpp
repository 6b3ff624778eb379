#include "panes/tick/TickLineTip.h"

#include <algorithm>

CRect CTickLineTip::TipRect(POINT pt)
{
    return CRect(pt.x - 1, pt.y - 1, pt.x + 1, pt.y + 1);
}

BOOL CTickLineTip::SegmentCrossesRect(POINT a, POINT b, RECT rc)
{
    const POINT corners[] = {{rc.left, rc.top}, {rc.right, rc.top}, {rc.left, rc.bottom}, {rc.right, rc.bottom}};
    int nSide = 0;
    for (const POINT& c : corners) {
        const long long s = static_cast<long long>(c.x - a.x) * (b.y - a.y)
            - static_cast<long long>(c.y - a.y) * (b.x - a.x);
        nSide += s > 0 ? 1 : s < 0 ? -1 : 0;
    }
    if (nSide == 4 || nSide == -4)
        return FALSE;
    return std::max(a.y, b.y) >= rc.top && rc.bottom >= std::min(a.y, b.y);
}
