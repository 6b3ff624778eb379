// The purchase page of a trade menu item: posted, with the user's identity
// header lines, the time and the login password encrypted, in the program's
// own page window. The password goes only to an https address.
#pragma once

#include "trade/MenuCustomHandler.h"

class CMenuPurchaseHandler : public CMenuCustomHandler {
    DECLARE_DYNCREATE(CMenuPurchaseHandler)
public:
    // FALSE, opening nothing, for an address that is not https, a service
    // without an identity or a body that cannot be encrypted.
    BOOL Execute(LPCTSTR pszParam, LPCTSTR pszTSID, const CTradeMenuHandler* pEntry) override;
};
