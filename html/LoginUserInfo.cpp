#include "html/LoginUserInfo.h"

#include "outside/MUSProxy/MUSObj.h"
#include "outside/MUSProxy/MUSProxy.h"

namespace {
const int kUserInfoSize = 1024;
}

CString GetLoginUserInfo(int nFlag)
{
    char szBuffer[kUserInfoSize] = {};
    if (!MUSGetUserInfo(nFlag, szBuffer, "", sizeof szBuffer))
        return CString();
    return szBuffer;
}

CString GetLoginExtraValue(LPCSTR pszName)
{
    char szBuffer[kUserInfoSize] = {};
    if (!MUSGetUserExtraValue("", pszName, szBuffer, sizeof szBuffer))
        return CString();
    return szBuffer;
}
