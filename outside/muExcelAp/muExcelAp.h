// muExcelAp: the Excel quote server. Excel automation does not exist here:
// the server never starts and says so.
#pragma once

#include "platform/core/Types.h"

// FALSE with ERROR_NOT_SUPPORTED: not available.
BOOL InitExcelServer(LPCSTR pszAppID);
void FiniExcelServer();
BOOL IsExcelServerAvailable();
