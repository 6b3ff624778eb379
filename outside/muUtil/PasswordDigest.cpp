#include "outside/muUtil/PasswordDigest.h"

#include "platform/core/AtomicFile.h"

#include <nettle/memops.h>
#include <nettle/pbkdf2.h>
#include <nettle/sha2.h>

#include <sys/random.h>
#include <sys/stat.h>

#include <charconv>
#include <cstring>
#include <filesystem>

BOOL CPasswordDigest::NewSalt(std::string& salt)
{
    salt.assign(s_nSaltBytes, '\0');
    return getrandom(salt.data(), salt.size(), 0) == static_cast<ssize_t>(salt.size());
}

std::string CPasswordDigest::Digest(LPCTSTR lpszPassword, const std::string& salt, int nIterations)
{
    std::string digest(SHA256_DIGEST_SIZE, '\0');
    pbkdf2_hmac_sha256(strlen(lpszPassword), reinterpret_cast<const uint8_t*>(lpszPassword),
        static_cast<unsigned>(nIterations), salt.size(), reinterpret_cast<const uint8_t*>(salt.data()), digest.size(),
        reinterpret_cast<uint8_t*>(digest.data()));
    return digest;
}

BOOL CPasswordDigest::ReadIterations(const std::string& text, int& nIterations)
{
    int n = 0;
    const char* last = text.data() + text.size();
    std::from_chars_result read = std::from_chars(text.data(), last, n);
    if (read.ec != std::errc() || read.ptr != last || n != s_nIterations)
        return FALSE;
    nIterations = n;
    return TRUE;
}

BOOL CPasswordDigest::Matches(const std::string& digest, const std::string& expected)
{
    return digest.size() == expected.size() && memeql_sec(digest.data(), expected.data(), digest.size());
}

void CPasswordDigest::DigestForNobody(LPCTSTR lpszPassword)
{
    Digest(lpszPassword, std::string(s_nSaltBytes, '\0'), s_nIterations);
}

std::string CPasswordDigest::ToHex(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : bytes) {
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return hex;
}

BOOL CPasswordDigest::FromHex(const std::string& hex, std::string& bytes)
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

BOOL CPasswordDigest::SavePrivateFile(const std::string& path, const std::string& text)
{
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    CAtomicFile file;
    return file.Create(path) && fchmod(file.GetDescriptor(), S_IRUSR | S_IWUSR) == 0 &&
        file.Write(text.data(), text.size()) && file.Commit();
}
