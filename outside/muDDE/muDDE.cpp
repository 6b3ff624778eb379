#include "outside/muDDE/muDDE.h"

#include "platform/kernel/Error.h"

BOOL InitDDEServer(LPCSTR, LPCSTR, int)
{
    SetLastError(ERROR_NOT_SUPPORTED);
    return FALSE;
}

void FiniDDEServer()
{
}

LRESULT OnDDEDSNotify(WPARAM, LPARAM)
{
    return 0;
}
