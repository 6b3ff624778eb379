/*
 * Forwards the free functions of base/AppContext.h to the application and the main frame, so that
 * callers need neither class.
 */
#include "base/AppContext.h"
#include "app/muApp.h"
#include "frame/MainFrame.h"

IAppContext* GetAppContext()
{
    return GetMuApp();
}

CString GetAppId()
{
    return CmuApp::GetAppId();
}

CString GetMuIniPath()
{
    return CmuApp::GetMuIniPath();
}

CString GetFrameMgrClassName()
{
    return CmuApp::GetFrameMgrClassName();
}

CWnd* GetMainFrameWndOf(CWnd* pWnd)
{
    return GetMainFrameOf(pWnd);
}

BOOL IsBorderlessFullScreenOf(CWnd* pWnd)
{
    // A null window, or one without a main frame, counts as not full screen.
    CMainFrame* pFrame = pWnd != NULL ? GetMainFrameOf(pWnd) : NULL;
    return pFrame != NULL && pFrame->IsBorderlessFullScreen();
}
