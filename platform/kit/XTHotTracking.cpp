/*
 * Keeps the caller's hover flag in step with the mouse, reporting only real changes.
 */
#include "platform/kit/XTHotTracking.h"

#include "platform/user/Messages.h"

bool XTTrackHot(HWND hWnd, UINT message, BOOL& bHot)
{
    if (message == WM_MOUSEMOVE && !bHot) {
        bHot = TRUE;
        // A leave request serves once, so each new entry asks again.
        TRACKMOUSEEVENT track = {sizeof(TRACKMOUSEEVENT), TME_LEAVE, hWnd, 0};
        ::TrackMouseEvent(&track);
        return true;
    }
    if (message == WM_MOUSELEAVE && bHot) {
        bHot = FALSE;
        return true;
    }
    return false;
}
