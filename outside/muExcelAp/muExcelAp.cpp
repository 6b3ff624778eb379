#include "outside/muExcelAp/muExcelAp.h"

#include "platform/kernel/Error.h"

BOOL InitExcelServer(LPCSTR)
{
    SetLastError(ERROR_NOT_SUPPORTED);
    return FALSE;
}

void FiniExcelServer()
{
}

BOOL IsExcelServerAvailable()
{
    return FALSE;
}
