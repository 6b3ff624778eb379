// The real-time message and warning toasts take no notification yet.
#include "frame/FrameMgr.h"

BOOL CFrameMgr::OnDataPopupNotify(WPARAM, LPARAM)
{
    return FALSE;
}
