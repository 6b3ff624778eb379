// muExcelAp: the Excel quote server. Excel automation does not exist here: the
// server starts with no clients and never gets one.
#pragma once

#include "platform/core/Types.h"

// TRUE: the server runs, without clients; the first start logs that no
// spreadsheet link exists here.
BOOL InitExcelServer(LPCSTR pszAppID);
void FiniExcelServer();
// FALSE: no spreadsheet can be linked.
BOOL IsExcelServerAvailable();
