// What the program object's files share: its log, its id and the settings file reader.
#pragma once

#include "outside/MULog/MULog.h"
#include "platform/core/String.h"
#include "platform/kernel/PrivateProfile.h"

// The application id; the version information may replace it.
extern CString s_strAppId;

namespace {

const CMULog s_log;

inline CString ReadIniString(LPCTSTR lpszSection, LPCTSTR lpszKey, LPCTSTR lpszIni)
{
    char szValue[1024] = {};
    ::GetPrivateProfileString(lpszSection, lpszKey, "", szValue, sizeof(szValue), lpszIni);
    return szValue;
}

} // namespace
