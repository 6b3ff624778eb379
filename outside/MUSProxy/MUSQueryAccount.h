// What the query server asks of the login server: whether an account is one
// that a logged-in trade service announced.
#pragma once

#include "platform/core/Types.h"

// TRUE when a service of status 1 lists an account of that trade id.
BOOL MUSIsAnnouncedAccount(LPCSTR pszTradeID);
