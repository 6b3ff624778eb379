// The login server's accounts: a users file that holds, per user, a salted
// PBKDF2-HMAC-SHA256 digest of the password and never the password itself.
// The file is readable by its owner only and saved whole, never in place.
#pragma once

#include "outside/muUtil/PasswordDigest.h"

#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <string>
#include <vector>

class CMUSUserStore {
public:
    // The store's file: <writable root>/Config/MUSUsers.dat.
    CMUSUserStore();
    explicit CMUSUserStore(const std::string& nativePath);

    // MUS_LOGIN_OK, MUS_LOGIN_REFUSED for an unknown name or a wrong password
    // alike, or MUS_LOGIN_LASTERROR when the file cannot be read or written
    // (GetLastErrorText says why). Without a users file the first login
    // creates the account from the name and password given.
    int Verify(LPCTSTR lpszName, LPCTSTR lpszPassword);
    // Replaces a known user's password; FALSE for an unknown user or a file
    // that cannot be saved.
    BOOL ChangePassword(LPCTSTR lpszName, LPCTSTR lpszNewPassword);

    const CString& GetLastErrorText() const { return m_strLastError; }
    const std::string& GetPath() const { return m_path; }

    static const int s_nIterations = CPasswordDigest::s_nIterations;

private:
    struct CUser {
        std::string m_name;
        int m_nIterations = 0;
        std::string m_salt;
        std::string m_digest;
    };

    BOOL Load(std::vector<CUser>& users, BOOL& bExists);
    BOOL Save(const std::vector<CUser>& users);
    static BOOL IsValidName(LPCTSTR lpszName);
    static BOOL MakeUser(LPCTSTR lpszName, LPCTSTR lpszPassword, CUser& user);

    std::string m_path;
    CString m_strLastError;
};
