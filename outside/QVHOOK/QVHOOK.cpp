/*
 * Answers each hook call by logging its name at trace level and returning FALSE; the parameters
 * are unnamed because nothing reads them, and no state is kept between calls.
 */
#include "outside/QVHOOK/QVHOOK.h"

#include "outside/MULog/MULog.h"

namespace {

const CMULog s_log;

BOOL NotAvailable(LPCTSTR lpszCall)
{
    s_log(MULOG_LEVEL_TRACE).Write("%s: no global keyboard hook on this platform", lpszCall);
    return FALSE;
}

}

BOOL QVInstallHook(HWND)
{
    return NotAvailable("QVInstallHook()");
}

BOOL QVAddHotKey(int, int, int)
{
    return NotAvailable("QVAddHotKey()");
}

BOOL QVRemoveHotKey(int, int, int)
{
    return NotAvailable("QVRemoveHotKey()");
}

BOOL QVStartHook()
{
    return NotAvailable("QVStartHook()");
}

BOOL QVRemoveHook()
{
    return NotAvailable("QVRemoveHook()");
}
