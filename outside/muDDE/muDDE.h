// muDDE: the DDE quote server. DDE does not exist here: the server never
// starts and says so, and notifications handed to it are dropped.
#pragma once

#include "platform/core/Types.h"

// FALSE with ERROR_NOT_SUPPORTED: not available.
BOOL InitDDEServer(LPCSTR pszAppID, LPCSTR pszServiceName, int nMode);
void FiniDDEServer();
// Answers 0 for every notification kind.
LRESULT OnDDEDSNotify(WPARAM nKind, LPARAM lRecord);
