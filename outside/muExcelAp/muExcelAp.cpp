#include "outside/muExcelAp/muExcelAp.h"

#include "outside/MULog/MULog.h"

#include <atomic>

namespace {

const CMULog s_log;
std::atomic<bool> s_bSaid {false};

}

BOOL InitExcelServer(LPCSTR)
{
    if (!s_bSaid.exchange(true))
        s_log(MULOG_LEVEL_SUMMARY).Write("InitExcelServer() - no spreadsheet link exists here: the server has no clients");
    return TRUE;
}

void FiniExcelServer()
{
}

BOOL IsExcelServerAvailable()
{
    return FALSE;
}
