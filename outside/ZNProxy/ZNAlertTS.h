// The server's side of the trade-alert stream: whether a symbol's alert
// trades are wanted, and their delivery to the callbacks on the calling
// (feed) thread.
#pragma once

#include "outside/ZNProxy/ZNProxyConstants.h"

#include <vector>

// Named by a text of ZNAddAlertTS in force ("2330.TW").
BOOL ZNIsAlertTSSymbol(LPCSTR pszSymbol);
BOOL ZNHasAlertTSEvent();
// Called without the server's lock: a callback may call the library.
void ZNDeliverAlertTS(const std::vector<ZNAlertTSRecord>& records);
