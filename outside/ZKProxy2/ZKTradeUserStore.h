// The trade identities of the simulated trading server: per service and
// login id a salted PBKDF2-HMAC-SHA256 digest of the trade password (never
// the password) and the accounts a login gives. The file is readable by its
// owner only and saved whole. A service without any identity yet takes the
// first login's id and password as its first identity, with a 7-digit
// securities account (the id itself when it is a free 7-digit number, else
// the next number free in the store) and a futures and options account of
// "F" and that number.
// A first login whose id begins "PWD" makes a demo identity the same way,
// whose password must be changed before it trades; one whose id begins "CA"
// makes one whose logins need a certificate, and one whose id begins "MU"
// makes it and two more identities, the id followed by "A" and by "B", with
// the same password. Each identity made so also gets a securities account
// under branch 9800 and a futures account under branch 9810, numbered in
// turn ("9800-0000001"), which a login by branch and account number reaches
// with the same password.
#pragma once

#include "outside/muUtil/PasswordDigest.h"

#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <string>
#include <vector>

struct CZKTradeAccount {
    int m_nKind = 0;
    std::string m_tradeID;
    std::string m_tradeKey;
};

class CZKTradeUserStore {
public:
    enum Outcome { Accepted, Refused, StoreError };

    // The store's file: <writable root>/Config/ZKTradeUsers.dat.
    CZKTradeUserStore();
    explicit CZKTradeUserStore(const std::string& nativePath);

    // Refused alike for an unknown id and a wrong password. lpszBranch is
    // the first identity's account key; pbChangePassword tells whether the
    // password must be changed, pbCertificate whether a certificate is.
    Outcome Verify(LPCTSTR lpszTSID, LPCTSTR lpszID, LPCTSTR lpszPassword, LPCTSTR lpszBranch,
        std::vector<CZKTradeAccount>& accounts, BOOL* pbChangePassword = NULL, BOOL* pbCertificate = NULL);
    // An accepted change lifts the need to change.
    Outcome ChangePassword(LPCTSTR lpszTSID, LPCTSTR lpszID, LPCTSTR lpszOldPassword, LPCTSTR lpszNewPassword);
    // Adds or replaces an identity (the brokerage's provisioning).
    BOOL SetUser(LPCTSTR lpszTSID, LPCTSTR lpszID, LPCTSTR lpszPassword, const std::vector<CZKTradeAccount>& accounts);

    const CString& GetLastErrorText() const { return m_strLastError; }
    const std::string& GetPath() const { return m_path; }

    static const int s_nIterations = CPasswordDigest::s_nIterations;

private:
    struct CUser {
        std::string m_tsid;
        std::string m_id;
        int m_nIterations = 0;
        std::string m_salt;
        std::string m_digest;
        std::vector<CZKTradeAccount> m_accounts;
        BOOL m_bChangePassword = FALSE;
        BOOL m_bCertificate = FALSE;
    };

    BOOL Load(std::vector<CUser>& users);
    // FALSE, with the log line and the error text of a damaged file.
    BOOL Damaged(int nLine);
    BOOL Save(const std::vector<CUser>& users);
    CUser* Find(std::vector<CUser>& users, LPCTSTR lpszTSID, LPCTSTR lpszID);
    CUser* FindBranchAccount(std::vector<CUser>& users, LPCTSTR lpszTSID, LPCTSTR lpszBranch, LPCTSTR lpszID);
    static BOOL AddBranchAccounts(std::vector<CUser>& users, const CUser& owner, LPCTSTR lpszPassword);
    // Empty when every number is taken.
    static std::string NewAccountNumber(const std::vector<CUser>& users, const std::string& id);
    BOOL CheckPassword(const CUser* pUser, LPCTSTR lpszPassword) const;
    static BOOL IsValidText(LPCTSTR lpszText);
    static BOOL SetPassword(CUser& user, LPCTSTR lpszPassword);

    std::string m_path;
    CString m_strLastError;
};
