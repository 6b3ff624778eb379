// A trade menu item's handler: the class a service's trade menu names for an
// item without a view, made for the one call and given the item's parameter
// (a page of the brokerage's web site), the service and the item's entry.
#pragma once

#include "platform/mfc.h"

struct CTradeMenuHandler;

class CMenuCustomHandler : public CWnd {
    DECLARE_DYNCREATE(CMenuCustomHandler)
public:
    // The page in the user's browser; FALSE, opening nothing, for an
    // address that is not http or https, as the service's menu gives it.
    virtual BOOL Execute(LPCTSTR pszParam, LPCTSTR pszTSID, const CTradeMenuHandler* pEntry);

    static BOOL IsWebAddress(const CString& strUrl);
};
