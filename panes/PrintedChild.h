// Whether a pane prints one of its children: a print preview hides the page
// view, and with it every pane, while the panes still print what they show.
#pragma once

#include "platform/mfc.h"

inline BOOL IsPrintedChild(const CWnd& wnd)
{
    return wnd.GetSafeHwnd() != NULL && (wnd.GetStyle() & WS_VISIBLE) != 0;
}
