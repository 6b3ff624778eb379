// The trade workspace's certificate menu handler of this edition: opens a
// brokerage's certificate address.
#pragma once

#include "trade/MenuCustomHandler.h"

// As a trade menu item's handler it opens the item's address as the base does.
class CMenuKORCAHandler : public CMenuCustomHandler {
    DECLARE_DYNCREATE(CMenuKORCAHandler)
public:

    // The address in the user's browser; FALSE for an empty address.
    virtual BOOL OpenCAUrl(LPCTSTR pszUrl, LPCTSTR pszTSID);
};
