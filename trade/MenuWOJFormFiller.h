// The web order page of a trade menu item, its login form filled with the
// user's name and password and submitted, in the program's own page window.
// Only an https address is filled, and only on a page of its host.
#pragma once

#include "trade/MenuCustomHandler.h"

class CMenuWOJFormFiller : public CMenuCustomHandler {
    DECLARE_DYNCREATE(CMenuWOJFormFiller)
public:
    // FALSE, opening nothing, for an address that is not https.
    BOOL Execute(LPCTSTR pszParam, LPCTSTR pszTSID, const CTradeMenuHandler* pEntry) override;
};
