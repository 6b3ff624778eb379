/*
 * Fills a SCROLLINFO whose mask names just the parts to change: (-1, -1, 40, 0) sets the position
 * alone.
 */
#include "base/ScrollParams.h"

SCROLLINFO ScrollParamsInfo(int nMin, int nMax, int nPos, int nPage)
{
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_DISABLENOSCROLL;
    // One end of -1 drops the other end as well.
    if (nMin != -1 && nMax != -1) {
        info.fMask |= SIF_RANGE;
        info.nMin = nMin;
        info.nMax = nMax;
    }
    if (nPos != -1) {
        info.fMask |= SIF_POS;
        info.nPos = nPos;
    }
    if (nPage != 0 && nPage != -1) {
        info.fMask |= SIF_PAGE;
        info.nPage = static_cast<UINT>(nPage);
    }
    return info;
}
