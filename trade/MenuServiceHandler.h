// The service page of a trade menu item: the item's address with the
// user's identity, accounts, login time and a session code the brokerage's
// page checks, opened in the user's browser.
#pragma once

#include "trade/MenuCustomHandler.h"

#include <vector>

class CMenuServiceHandler : public CMenuCustomHandler {
    DECLARE_DYNCREATE(CMenuServiceHandler)
public:
    // FALSE without an identity of the service or an account of its UID.
    BOOL Execute(LPCTSTR pszParam, LPCTSTR pszTSID, const CTradeMenuHandler* pEntry) override;

    // What the page is given: accounts "broker-number" split at their
    // first '-' (both parts empty without one).
    struct CServiceRequest {
        CString strUID;
        CString strName;
        std::vector<CString> accounts;
        CString strLoginTime;
        // The word the service shares with its page.
        CString strWord;
    };
    static void SplitAccount(const CString& strAccount, CString& strBroker, CString& strNumber);
    // The login server's time "a-b" as the page takes it: "%d%d" of the
    // two numbers, 0 for one that is missing. Unpadded, 1-23 and 12-3 give
    // the same text; the page checks this form.
    static CString LoginTimeText(const CString& strServerTime);
    // uid + the numbers + the brokers + login time + word.
    static CString CodeInput(const CServiceRequest& request);
    // Base64 of the upper-case hexadecimal SHA-256 of the input's bytes.
    static CString SessionCode(const CString& strInput);
    static CString BuildAddress(const CString& strPage, const CServiceRequest& request);
};
