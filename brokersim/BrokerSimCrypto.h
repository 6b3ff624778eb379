// The service's side of the M1 scheme and of the account fields: the same RC4
// (40-bit key from an MD5 hash, as CryptoAPI's base provider derives it),
// key texts and SHA-1 token as the connector, written apart from it so that
// each side checks the other.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class CBrokerSimCrypto {
public:
    // The 32 key lines the service shares with the connector; M1 fails
    // without exactly 32.
    void SetKeyLines(const std::vector<std::string>& lines) { m_keyLines = lines; }
    bool HasKeyLines() const { return m_keyLines.size() == 32; }

    // RC4 over the text and its terminating zero; the key is the first 5
    // bytes of MD5(phrase) followed by 11 zero bytes.
    static std::string EncryptRaw(const std::string& phrase, const std::string& text);
    // The text up to the first zero byte of the decrypted bytes.
    static std::string DecryptRaw(const std::string& phrase, const std::string& bytes);

    static std::string Base64(const std::string& bytes);
    static bool Unbase64(const std::string& text, std::string* pBytes);
    static std::string Sha1Base64(const std::string& text);
    // SHA-256 of a salt drawn once per process and the password: equal for
    // equal passwords while the service runs, without keeping the password.
    static std::string PasswordDigest(const std::string& password);
    // PBKDF2-HMAC-SHA256 of the password under a salt, to be kept.
    static std::string KeptDigest(const std::string& password, const std::string& salt);
    // How many KeptDigest has worked out in this process.
    static unsigned long long KeptDigestCount();
    // Random bytes of the system's.
    static std::string RandomBytes(size_t nBytes);

    // Two rounds of RC4 and Base64 over the seed, reversed, cut to 16 characters.
    static bool DeriveKeyText(const std::string& seed, std::string* pKey);
    // The key text of "%08d-%d-%s" (date, index, line index mod 32).
    bool DeriveKeyFromNumbers(int nDate, int nIndex, std::string* pKey) const;

    // "D-N" of an X-YQ-EncKey value; false without a dash or for a negative number.
    static bool ParseKeyHeader(const std::string& value, int* pDate, int* pIndex);

private:
    std::vector<std::string> m_keyLines;
};
