// The option catalogue's exchanges the login may see: an exchange of the
// quote server's list whose number one of the login's authorisations names.
#pragma once

#include "platform/afx.h"

// Drops, from the last to the first, each exchange (pCodes, its name, with
// pGroups, its id) that no authorisation allows; none is allowed when
// either list cannot be had.
void FilterOptionExchangesByLogin(CStringArray* pCodes, CStringArray* pGroups);
