// Salted PBKDF2-SHA256 digests of passwords, and the private files that keep
// them: what the login and the trade identity stores share.
#pragma once

#include "platform/core/Types.h"

#include <string>

class CPasswordDigest {
public:
    static const int s_nIterations = 100000;
    static const size_t s_nSaltBytes = 16;

    // Fresh random salt; FALSE when the system gives no randomness.
    static BOOL NewSalt(std::string& salt);
    static std::string Digest(LPCTSTR lpszPassword, const std::string& salt, int nIterations);
    // A stored iteration count: only the one the stores write. Any other is
    // damage, and a huge one would stall the login for minutes.
    static BOOL ReadIterations(const std::string& text, int& nIterations);
    // Compares in constant time.
    static BOOL Matches(const std::string& digest, const std::string& expected);
    // The work of a check against no stored digest, so that timing tells nothing.
    static void DigestForNobody(LPCTSTR lpszPassword);

    static std::string ToHex(const std::string& bytes);
    static BOOL FromHex(const std::string& hex, std::string& bytes);

    // Writes TEXT to PATH readable by the user only, replacing it whole; its folders are made.
    static BOOL SavePrivateFile(const std::string& path, const std::string& text);
};
