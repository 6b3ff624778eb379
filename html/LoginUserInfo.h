// What the login server tells of the user, as texts: empty when it has no
// such value.
#pragma once

#include "platform/mfc.h"

CString GetLoginUserInfo(int nFlag);
CString GetLoginExtraValue(LPCSTR pszName);
