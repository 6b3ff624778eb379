#include "base/TimeCostLog.h"

#include "outside/MULog/MULog.h"
#include "platform/win32.h"

namespace {
const CMULog s_log;
}

CTimeCostLog::CTimeCostLog(LPCTSTR lpszLabel) : m_strLabel(lpszLabel), m_dwStart(::GetTickCount()) {}

CTimeCostLog::~CTimeCostLog()
{
    s_log(MULOG_LEVEL_SUMMARY).Write("%s\t\tTimeCost: %d", (LPCTSTR)m_strLabel,
        static_cast<int>(::GetTickCount() - m_dwStart));
}
