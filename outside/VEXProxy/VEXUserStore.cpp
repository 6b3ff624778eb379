/*
 * Checks and changes account passwords in a tab-separated text file. Verify and ChangePassword
 * each load the records into a local vector, find the account and save the whole vector if a
 * record was added or altered. The object keeps only the path between calls, so each call sees the
 * file as it then stands. A file that fails to load ends the call with StoreError before anything
 * is written.
 */
#include "outside/VEXProxy/VEXUserStore.h"

#include "outside/MULog/MULog.h"
#include "outside/muUtil/PasswordDigest.h"
#include "platform/kernel/AppPaths.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

const char s_szHeader[] = "VEXUsers 1";
const char s_szFile[] = "Config/VEXUsers.dat";

const CMULog s_log;

}

CVEXUserStore::CVEXUserStore()
    : m_path(ZulWritableRoot() + "/" + s_szFile)
{
}

CVEXUserStore::CVEXUserStore(const std::string& nativePath)
    : m_path(nativePath)
{
}

CVEXUserStore::Outcome CVEXUserStore::Verify(LPCTSTR lpszAccount, LPCTSTR lpszPassword)
{
    if (!IsValidAccount(lpszAccount) || lpszPassword == NULL || *lpszPassword == '\0')
        return Refused;
    std::vector<CUser> users;
    // Going on after a failed load would be destructive: Save would replace the file with a list
    // holding just the new account.
    if (!Load(users))
        return StoreError;
    CUser* pUser = Find(users, lpszAccount);
    if (pUser != NULL)
        return CheckPassword(pUser, lpszPassword) ? Accepted : Refused;
    // An account not in the file is enrolled with the password given. Accepted then also means the
    // record was written.
    CUser user;
    user.m_account = lpszAccount;
    if (!SetPassword(user, lpszPassword))
        return StoreError;
    users.push_back(user);
    return Save(users) ? Accepted : StoreError;
}

CVEXUserStore::Outcome CVEXUserStore::ChangePassword(
    LPCTSTR lpszAccount, LPCTSTR lpszOldPassword, LPCTSTR lpszNewPassword)
{
    if (!IsValidAccount(lpszAccount) || lpszOldPassword == NULL || lpszNewPassword == NULL
        || *lpszNewPassword == '\0')
        return Refused;
    std::vector<CUser> users;
    if (!Load(users))
        return StoreError;
    CUser* pUser = Find(users, lpszAccount);
    // pUser may be NULL here. CheckPassword answers FALSE for it, so the dereference below is
    // reached only with a record.
    if (!CheckPassword(pUser, lpszOldPassword))
        return Refused;
    if (!SetPassword(*pUser, lpszNewPassword) || !Save(users))
        return StoreError;
    return Accepted;
}

BOOL CVEXUserStore::Load(std::vector<CUser>& users) const
{
    users.clear();
    std::error_code error;
    // A missing file is an empty store and succeeds; a path that cannot be examined sets error and
    // fails.
    if (!std::filesystem::exists(m_path, error))
        return !error;
    std::ifstream file(m_path);
    std::string line;
    if (!file || !std::getline(file, line) || line != s_szHeader) {
        s_log(MULOG_LEVEL_ERROR).Write("CVEXUserStore::Load() %s: not a query accounts file", m_path.c_str());
        return FALSE;
    }
    for (int nLine = 2; std::getline(file, line); ++nLine) {
        if (line.empty())
            continue;
        std::istringstream fields(line);
        CUser user;
        std::string iterations, salt, digest, rest;
        // A line needs four fields, and the fifth read must fail, so text after a fourth tab is
        // damage. One bad line fails the whole load: if it were skipped, the next Save would drop
        // that account and its next login would set a new password.
        if (!std::getline(fields, user.m_account, '\t') || !std::getline(fields, iterations, '\t')
            || !std::getline(fields, salt, '\t') || !std::getline(fields, digest, '\t')
            || std::getline(fields, rest, '\t') || !IsValidAccount(user.m_account.c_str())
            || !CPasswordDigest::ReadIterations(iterations, user.m_nIterations)
            || !CPasswordDigest::FromHex(salt, user.m_salt) || !CPasswordDigest::FromHex(digest, user.m_digest)) {
            s_log(MULOG_LEVEL_ERROR).Write("CVEXUserStore::Load() %s: damaged entry on line %d", m_path.c_str(), nLine);
            return FALSE;
        }
        users.push_back(user);
    }
    return TRUE;
}

BOOL CVEXUserStore::Save(const std::vector<CUser>& users) const
{
    std::string text = std::string(s_szHeader) + "\n";
    // The field order must match Load's. Tabs cannot occur inside a field, as IsValidAccount
    // refuses them and the other fields are digits or hex.
    for (const CUser& user : users)
        text += user.m_account + "\t" + std::to_string(user.m_nIterations) + "\t" + CPasswordDigest::ToHex(user.m_salt)
            + "\t" + CPasswordDigest::ToHex(user.m_digest) + "\n";
    return CPasswordDigest::SavePrivateFile(m_path, text);
}

CVEXUserStore::CUser* CVEXUserStore::Find(std::vector<CUser>& users, LPCTSTR lpszAccount)
{
    for (CUser& user : users) {
        // The pointer leads into the caller's vector and holds only until that vector grows.
        if (user.m_account == lpszAccount)
            return &user;
    }
    return NULL;
}

BOOL CVEXUserStore::CheckPassword(const CUser* pUser, LPCTSTR lpszPassword)
{
    if (pUser == NULL) {
        CPasswordDigest::DigestForNobody(lpszPassword);
        return FALSE;
    }
    // The digest is recomputed with the record's own iteration count, so records stay valid when
    // s_nIterations changes.
    return CPasswordDigest::Matches(
        CPasswordDigest::Digest(lpszPassword, pUser->m_salt, pUser->m_nIterations), pUser->m_digest);
}

BOOL CVEXUserStore::SetPassword(CUser& user, LPCTSTR lpszPassword)
{
    std::string salt;
    // The salt is drawn first, so a failure leaves the record untouched.
    if (!CPasswordDigest::NewSalt(salt))
        return FALSE;
    user.m_nIterations = CPasswordDigest::s_nIterations;
    user.m_salt = salt;
    user.m_digest = CPasswordDigest::Digest(lpszPassword, salt, user.m_nIterations);
    return TRUE;
}

// No control characters: the file keeps one account a line.
BOOL CVEXUserStore::IsValidAccount(LPCTSTR lpszAccount)
{
    if (lpszAccount == NULL || *lpszAccount == '\0')
        return FALSE;
    for (LPCTSTR p = lpszAccount; *p != '\0'; ++p) {
        // The cast matters where char is signed: byte 0xE4 would read as -28 and be refused as a
        // control character.
        if (static_cast<unsigned char>(*p) < 0x20)
            return FALSE;
    }
    return TRUE;
}
