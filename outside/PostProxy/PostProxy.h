// PostObj and PostProxy: the message server. The login server lists no
// message server beside the simulated market, so channels are kept as
// configured but never connect: connecting answers "not available".
#pragma once

#include "platform/core/Types.h"

BOOL ZNMsgSetAuth(LPCSTR pszZNKey);
BOOL ZNMsgAddConnectInfo(LPCSTR pszName, LPCSTR pszAddress, LPCSTR pszBackupAddress, int nPort, LPCSTR pszText);
BOOL ZNMsgRemoveConnectInfo(LPCSTR pszName);
BOOL ZNMsgHasConnectInfo(LPCSTR pszName);
BOOL ZNMsgConnect(LPCSTR pszName, int nDataMode);
BOOL ZNMsgDisconnect(LPCSTR pszName);
