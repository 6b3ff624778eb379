#include "outside/MUSProxy/MUSUserStore.h"

#include "outside/MULog/MULog.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "outside/muUtil/PasswordDigest.h"
#include "platform/kernel/AppPaths.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

const char s_szHeader[] = "MUSUsers 1";
const CMULog s_log;

}

CMUSUserStore::CMUSUserStore()
    : m_path(ZulWritableRoot() + "/" MUS_USERS_FOLDER "/" MUS_USERS_FILE)
{
}

CMUSUserStore::CMUSUserStore(const std::string& nativePath)
    : m_path(nativePath)
{
}

int CMUSUserStore::Verify(LPCTSTR lpszName, LPCTSTR lpszPassword)
{
    m_strLastError.Empty();
    if (!IsValidName(lpszName) || lpszPassword == NULL || *lpszPassword == '\0')
        return MUS_LOGIN_REFUSED;

    std::vector<CUser> users;
    BOOL bExists = FALSE;
    if (!Load(users, bExists))
        return MUS_LOGIN_LASTERROR;

    if (!bExists) {
        CUser user;
        if (!MakeUser(lpszName, lpszPassword, user)) {
            m_strLastError = "The account could not be created.";
            return MUS_LOGIN_LASTERROR;
        }
        users.push_back(user);
        return Save(users) ? MUS_LOGIN_OK : MUS_LOGIN_LASTERROR;
    }

    for (const CUser& user : users) {
        if (user.m_name != lpszName)
            continue;
        std::string digest = CPasswordDigest::Digest(lpszPassword, user.m_salt, user.m_nIterations);
        return CPasswordDigest::Matches(digest, user.m_digest) ? MUS_LOGIN_OK : MUS_LOGIN_REFUSED;
    }
    // Spend the same time as for a known name, so timing tells nothing either.
    CPasswordDigest::DigestForNobody(lpszPassword);
    return MUS_LOGIN_REFUSED;
}

BOOL CMUSUserStore::ChangePassword(LPCTSTR lpszName, LPCTSTR lpszNewPassword)
{
    m_strLastError.Empty();
    if (!IsValidName(lpszName) || lpszNewPassword == NULL || *lpszNewPassword == '\0')
        return FALSE;
    std::vector<CUser> users;
    BOOL bExists = FALSE;
    if (!Load(users, bExists) || !bExists)
        return FALSE;
    for (CUser& user : users) {
        if (user.m_name == lpszName)
            return MakeUser(lpszName, lpszNewPassword, user) && Save(users);
    }
    return FALSE;
}

BOOL CMUSUserStore::Load(std::vector<CUser>& users, BOOL& bExists)
{
    users.clear();
    std::error_code error;
    bExists = std::filesystem::exists(m_path, error);
    if (!bExists)
        return !error;

    std::ifstream file(m_path);
    std::string line;
    if (!file || !std::getline(file, line) || line != s_szHeader) {
        m_strLastError = "The users file cannot be read.";
        return FALSE;
    }
    for (int nLine = 2; std::getline(file, line); ++nLine) {
        if (line.empty())
            continue;
        std::istringstream fields(line);
        CUser user;
        std::string iterations;
        std::string salt;
        std::string digest;
        if (!std::getline(fields, user.m_name, '\t') || !(fields >> iterations >> salt >> digest)
            || !CPasswordDigest::ReadIterations(iterations, user.m_nIterations)
            || !CPasswordDigest::FromHex(salt, user.m_salt) || !CPasswordDigest::FromHex(digest, user.m_digest)) {
            s_log(MULOG_LEVEL_ERROR).Write("CMUSUserStore::Load() %s: damaged entry on line %d", m_path.c_str(), nLine);
            m_strLastError = "The users file is damaged.";
            return FALSE;
        }
        users.push_back(user);
    }
    return TRUE;
}

BOOL CMUSUserStore::Save(const std::vector<CUser>& users)
{

    std::string text = std::string(s_szHeader) + "\n";
    for (const CUser& user : users)
        text += user.m_name + "\t" + std::to_string(user.m_nIterations) + " " + CPasswordDigest::ToHex(user.m_salt)
            + " " + CPasswordDigest::ToHex(user.m_digest) + "\n";

    if (!CPasswordDigest::SavePrivateFile(m_path, text)) {
        m_strLastError = "The users file cannot be saved.";
        return FALSE;
    }
    return TRUE;
}

BOOL CMUSUserStore::IsValidName(LPCTSTR lpszName)
{
    if (lpszName == NULL || *lpszName == '\0')
        return FALSE;
    for (LPCTSTR p = lpszName; *p != '\0'; ++p) {
        if (static_cast<unsigned char>(*p) < 0x20)
            return FALSE;
    }
    return TRUE;
}

BOOL CMUSUserStore::MakeUser(LPCTSTR lpszName, LPCTSTR lpszPassword, CUser& user)
{
    std::string salt;
    if (!CPasswordDigest::NewSalt(salt))
        return FALSE;
    user.m_name = lpszName;
    user.m_nIterations = s_nIterations;
    user.m_salt = salt;
    user.m_digest = CPasswordDigest::Digest(lpszPassword, salt, s_nIterations);
    return TRUE;
}
