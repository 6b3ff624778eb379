/*
 * Ties the DDE server to the manager life cycle: InitPos starts it without creating a window,
 * TermPre ends it, and notifications pass on to OnDDEDSNotify.
 */
#include "servers/MgrDDE.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "outside/MULog/MULog.h"
#include "outside/muDDE/muDDE.h"

namespace {
const CMULog s_log;
const UINT kServiceName = 47300;
}

CMgrDDE::CMgrDDE() : CMgrBase("MgrDDE") {}

// DDE is not available here: a server that says so leaves start-up going.
BOOL CMgrDDE::InitPos(CWnd*)
{
    if (InitDDEServer(GetAppId(), LoadResString(kServiceName), 9))
        return TRUE;
    // Read before the log call, which could change the last error; another error code fails
    // start-up.
    if (::GetLastError() != ERROR_NOT_SUPPORTED)
        return FALSE;
    s_log(MULOG_LEVEL_TRACE).Write("CMgrDDE::InitPos() - the DDE server is not available");
    return TRUE;
}

BOOL CMgrDDE::TermPre()
{
    FiniDDEServer();
    return CMgrBase::TermPre();
}

BOOL CMgrDDE::TermPos()
{
    return CMgrBase::TermPos();
}

LRESULT CMgrDDE::OnDataNotify(WPARAM wParam, LPARAM lParam)
{
    OnDDEDSNotify(wParam, lParam);
    return 0;
}
