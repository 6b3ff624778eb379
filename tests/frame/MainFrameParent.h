// A main window made the test's parent window, for panes that need what a
// main window gives them (a tool manager, a colour set, bars and menus).
#pragma once

#include "frame/MainFrame.h"

// The old parent is destroyed; the frame deletes itself when the test's
// teardown destroys the new one. NULL, the parent kept, when it was not made.
inline CMainFrame* MakeMainFrameTheParent(HWND& hParent, BOOL bShow)
{
    auto* pFrame = new CMainFrame;
    if (!pFrame->CreateMain(0, "Main"))
        return nullptr;
    if (bShow)
        pFrame->ShowWindow(SW_SHOW);
    ::DestroyWindow(hParent);
    hParent = pFrame->GetSafeHwnd();
    return pFrame;
}
