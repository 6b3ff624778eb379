#include "outside/MUSProxy/MUSUserStore.h"

#include "outside/MUSProxy/MUSProxyConstants.h"
#include "platform/core/AtomicFile.h"
#include "platform/kernel/AppPaths.h"

#include <nettle/memops.h>
#include <nettle/pbkdf2.h>
#include <nettle/sha2.h>

#include <sys/random.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

const char s_szHeader[] = "MUSUsers 1";
const size_t s_nSaltBytes = 16;

std::string ToHex(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : bytes) {
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return hex;
}

BOOL FromHex(const std::string& hex, std::string& bytes)
{
    if (hex.empty() || hex.size() % 2 != 0)
        return FALSE;
    bytes.clear();
    for (size_t i = 0; i < hex.size(); i += 2) {
        int value = 0;
        for (size_t j = i; j < i + 2; ++j) {
            char c = hex[j];
            int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
            if (digit < 0)
                return FALSE;
            value = value * 16 + digit;
        }
        bytes += static_cast<char>(value);
    }
    return TRUE;
}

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
        std::string digest = Digest(lpszPassword, user.m_salt, user.m_nIterations);
        BOOL bSame = digest.size() == user.m_digest.size()
            && memeql_sec(digest.data(), user.m_digest.data(), digest.size());
        return bSame ? MUS_LOGIN_OK : MUS_LOGIN_REFUSED;
    }
    // Spend the same time as for a known name, so timing tells nothing either.
    Digest(lpszPassword, std::string(s_nSaltBytes, '\0'), s_nIterations);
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
    while (std::getline(file, line)) {
        if (line.empty())
            continue;
        std::istringstream fields(line);
        CUser user;
        std::string salt;
        std::string digest;
        if (!std::getline(fields, user.m_name, '\t') || !(fields >> user.m_nIterations >> salt >> digest)
            || user.m_nIterations <= 0 || !FromHex(salt, user.m_salt) || !FromHex(digest, user.m_digest)) {
            m_strLastError = "The users file is damaged.";
            return FALSE;
        }
        users.push_back(user);
    }
    return TRUE;
}

BOOL CMUSUserStore::Save(const std::vector<CUser>& users)
{
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(m_path).parent_path(), error);

    std::string text = std::string(s_szHeader) + "\n";
    for (const CUser& user : users)
        text += user.m_name + "\t" + std::to_string(user.m_nIterations) + " " + ToHex(user.m_salt) + " "
            + ToHex(user.m_digest) + "\n";

    CAtomicFile file;
    if (!file.Create(m_path) || fchmod(file.GetDescriptor(), S_IRUSR | S_IWUSR) != 0
        || !file.Write(text.data(), text.size()) || !file.Commit()) {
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
    std::string salt(s_nSaltBytes, '\0');
    if (getrandom(salt.data(), salt.size(), 0) != static_cast<ssize_t>(salt.size()))
        return FALSE;
    user.m_name = lpszName;
    user.m_nIterations = s_nIterations;
    user.m_salt = salt;
    user.m_digest = Digest(lpszPassword, salt, s_nIterations);
    return TRUE;
}

std::string CMUSUserStore::Digest(LPCTSTR lpszPassword, const std::string& salt, int nIterations)
{
    std::string digest(SHA256_DIGEST_SIZE, '\0');
    pbkdf2_hmac_sha256(strlen(lpszPassword), reinterpret_cast<const uint8_t*>(lpszPassword), nIterations,
        salt.size(), reinterpret_cast<const uint8_t*>(salt.data()), digest.size(),
        reinterpret_cast<uint8_t*>(digest.data()));
    return digest;
}
