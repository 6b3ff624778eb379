/*
 * Holds the process's one alert manager: a repeated successful init replaces the object and fini
 * destroys it, so a pointer from GetIKWSymbolAlertMgr must not be kept across either call.
 */
#include "outside/muKWSymbolAlertMgr/muKWSymbolAlertMgr.h"

#include "outside/muKWSymbolAlertMgr/KWSymbolAlertWatch.h"

#include <memory>

namespace {

std::unique_ptr<CKWSymbolAlertWatch>& Watch()
{
    static std::unique_ptr<CKWSymbolAlertWatch> s_watch;
    return s_watch;
}

}

BOOL InitKWSymbolAlertMgr(IKWSymbolAlertData* pData, IKWApp* pApp)
{
    if (pData == NULL || pApp == NULL)
        return FALSE;
    Watch() = std::make_unique<CKWSymbolAlertWatch>(pData, pApp);
    return TRUE;
}

void FiniKWSymbolAlertMgr()
{
    Watch().reset();
}

IKWSymbolAlertMgr* GetIKWSymbolAlertMgr()
{
    return Watch().get();
}
