// The query accounts of the simulated query server: per account a salted
// PBKDF2-HMAC-SHA256 digest of its query password (never the password), in
// a file readable by its owner only and saved whole. An account's first
// login sets its password; whether the account may log in at all is the
// login server's business, not the store's.
#pragma once

#include "platform/core/Types.h"

#include <string>
#include <vector>

class CVEXUserStore {
public:
    enum Outcome { Accepted, Refused, StoreError };

    // The store's file: <writable root>/Config/VEXUsers.dat.
    CVEXUserStore();
    explicit CVEXUserStore(const std::string& nativePath);

    // Refused for a wrong password or an empty one.
    Outcome Verify(LPCTSTR lpszAccount, LPCTSTR lpszPassword);
    // Refused for an account without a password yet, as for a wrong old one.
    Outcome ChangePassword(LPCTSTR lpszAccount, LPCTSTR lpszOldPassword, LPCTSTR lpszNewPassword);

    const std::string& GetPath() const { return m_path; }

private:
    struct CUser {
        std::string m_account;
        int m_nIterations = 0;
        std::string m_salt;
        std::string m_digest;
    };

    BOOL Load(std::vector<CUser>& users) const;
    BOOL Save(const std::vector<CUser>& users) const;
    static CUser* Find(std::vector<CUser>& users, LPCTSTR lpszAccount);
    static BOOL CheckPassword(const CUser* pUser, LPCTSTR lpszPassword);
    static BOOL SetPassword(CUser& user, LPCTSTR lpszPassword);
    static BOOL IsValidAccount(LPCTSTR lpszAccount);

    std::string m_path;
};
