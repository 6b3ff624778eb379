#include "outside/muUtil/MuLogMgr.h"

#include "outside/MULog/MULog.h"
#include "platform/kernel/CriticalSection.h"
#include "platform/kernel/SingleLock.h"
#include "platform/kernel/Thread.h"
#include "platform/kernel/TickCount.h"

#include <cstring>
#include <map>
#include <string>
#include <utility>

namespace {

struct LogMgrState {
    CCriticalSection lock;
    char channel[MULOG_CHANNEL_MAX + 1] = MULOG_CHANNEL_TS;
    std::map<std::pair<DWORD, std::string>, ULONGLONG> sections;
};

LogMgrState& State()
{
    static LogMgrState state;
    return state;
}

CMULog Logger()
{
    LogMgrState& state = State();
    CSingleLock lock(&state.lock, TRUE);
    return CMULog(state.channel)(MULOG_LEVEL_TRACE);
}

LPCTSTR Text(LPCTSTR text)
{
    return text != NULL ? text : "";
}

} // namespace

BOOL CMuLogMgr::Init(LPCTSTR lpszChannel)
{
    if (lpszChannel == NULL || *lpszChannel == '\0')
        return FALSE;
    LogMgrState& state = State();
    CSingleLock lock(&state.lock, TRUE);
    std::strncpy(state.channel, lpszChannel, MULOG_CHANNEL_MAX);
    state.channel[MULOG_CHANNEL_MAX] = '\0';
    return TRUE;
}

void CMuLogMgr::WriteLog(LPCTSTR lpszModule, LPCTSTR lpszTag, LPCTSTR lpszText)
{
    Logger().Write("%s - [%s] %s", Text(lpszModule), Text(lpszTag), Text(lpszText));
}

void CMuLogMgr::WriteProcStart(LPCTSTR lpszName)
{
    LogMgrState& state = State();
    {
        CSingleLock lock(&state.lock, TRUE);
        state.sections[{ GetCurrentThreadId(), Text(lpszName) }] = GetTickCount64();
    }
    Logger().Write("%s - [Start]", Text(lpszName));
}

void CMuLogMgr::WriteProcEnd(LPCTSTR lpszName)
{
    LogMgrState& state = State();
    BOOL bStarted = FALSE;
    ULONGLONG elapsed = 0;
    {
        CSingleLock lock(&state.lock, TRUE);
        auto it = state.sections.find({ GetCurrentThreadId(), Text(lpszName) });
        if (it != state.sections.end()) {
            bStarted = TRUE;
            elapsed = GetTickCount64() - it->second;
            state.sections.erase(it);
        }
    }
    if (bStarted)
        Logger().Write("%s - [End] %llu ms", Text(lpszName), elapsed);
    else
        Logger().Write("%s - [End]", Text(lpszName));
}
