// The trade workspace's certificate menu handler of this edition: opens a
// brokerage's certificate address.
#pragma once

#include "platform/afx.h"

class CMenuKORCAHandler {
public:
    virtual ~CMenuKORCAHandler() = default;

    // The address in the user's browser; FALSE for an empty address.
    virtual BOOL OpenCAUrl(LPCTSTR pszUrl, LPCTSTR pszTSID);
};
