// CTradeServiceMut: one trade service's logged-in accounts, in the order its
// trading-system object holds them, as the account views list them.
#pragma once

#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <vector>

class ITSObject;

// One account of a service: its type (1 securities, 2 futures and options,
// 0, 3 and 4 the others), its id, the companion text passed with the id
// into requests, and the text the lists show.
struct TSAccountRecord {
    int m_nType = 0;
    CString m_strID;
    CString m_strKey;
    CString m_strName;
    CString m_strText;
    // The account's credit type: 0 cash only, 2 margin trading.
    int m_nCredit = 0;

    // The shown text; the account name where the service gives none.
    CString GetDisplayName() const { return m_strText.IsEmpty() ? m_strName : m_strText; }
};

class CTradeServiceMut {
public:
    explicit CTradeServiceMut(LPCTSTR lpszTSID) : m_strTSID(lpszTSID) {}

    const CString& GetTSID() const { return m_strTSID; }
    // The object's accounts anew; FALSE, with none, without an object.
    BOOL Load(ITSObject* pObject);
    const std::vector<TSAccountRecord>& GetAccounts() const { return m_accounts; }
    // The credit type of an account of the service; 0 for one it lacks.
    int AccCreditType(LPCTSTR lpszAccount) const;

private:
    CString m_strTSID;
    std::vector<TSAccountRecord> m_accounts;
};
