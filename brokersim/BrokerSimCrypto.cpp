/*
 * Wraps nettle's RC4, hashes and Base64 for the service and builds the M1 key texts from them.
 * DeriveKeyFromNumbers formats a seed from a date, an index and a key line and hands it to
 * DeriveKeyText, which runs EncryptRaw and Base64 twice; it needs SetKeyLines to have been called
 * with 32 lines. The rest is static, and the only state shared between calls is the process's
 * password salt and the count of kept digests.
 */
#include "brokersim/BrokerSimCrypto.h"

#include <nettle/arcfour.h>
#include <nettle/base64.h>
#include <nettle/md5.h>
#include <nettle/pbkdf2.h>
#include <nettle/sha1.h>
#include <nettle/sha2.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

// Atomic, so that digests worked out on several threads are all counted.
std::atomic<unsigned long long> s_nKeptDigests { 0 };

// RC4 is its own inverse, so this one routine serves both directions. The cipher is set up afresh
// on each call: the same phrase gives the same key stream from its first byte.
std::string Rc4(const std::string& phrase, const std::string& bytes)
{
    md5_ctx md5;
    md5_init(&md5);
    md5_update(&md5, phrase.size(), reinterpret_cast<const uint8_t*>(phrase.data()));
    uint8_t digest[MD5_DIGEST_SIZE];
    md5_digest(&md5, sizeof(digest), digest);

    // The zero bytes are part of the key: RC4 mixes in the key's length, so a 5-byte key would
    // give another stream than these 16 bytes.
    uint8_t key[16] = {};
    std::copy(digest, digest + 5, key);
    arcfour_ctx rc4;
    arcfour_set_key(&rc4, sizeof(key), key);
    std::string out(bytes.size(), '\0');
    arcfour_crypt(&rc4, bytes.size(), reinterpret_cast<uint8_t*>(out.data()),
        reinterpret_cast<const uint8_t*>(bytes.data()));
    return out;
}

int LeadingNumber(const std::string& text)
{
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

} // namespace

std::string CBrokerSimCrypto::EncryptRaw(const std::string& phrase, const std::string& text)
{
    return Rc4(phrase, text + std::string(1, '\0'));
}

std::string CBrokerSimCrypto::DecryptRaw(const std::string& phrase, const std::string& bytes)
{
    std::string plain = Rc4(phrase, bytes);
    // Without a zero byte find gives npos and the whole text is returned.
    return plain.substr(0, plain.find('\0'));
}

std::string CBrokerSimCrypto::Base64(const std::string& bytes)
{
    std::string out(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(out.data(), bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data()));
    return out;
}

bool CBrokerSimCrypto::Unbase64(const std::string& text, std::string* pBytes)
{
    base64_decode_ctx ctx;
    base64_decode_init(&ctx);
    std::string out(BASE64_DECODE_LENGTH(text.size()) + 1, '\0');
    size_t length = out.size();
    if (!base64_decode_update(&ctx, &length, reinterpret_cast<uint8_t*>(out.data()), text.size(), text.data())
        || !base64_decode_final(&ctx))
        return false;
    // The buffer was sized for the longest possible result; length now holds the bytes really
    // decoded. *pBytes is written only on success.
    out.resize(length);
    *pBytes = out;
    return true;
}

std::string CBrokerSimCrypto::Sha1Base64(const std::string& text)
{
    sha1_ctx sha;
    sha1_init(&sha);
    sha1_update(&sha, text.size(), reinterpret_cast<const uint8_t*>(text.data()));
    uint8_t digest[SHA1_DIGEST_SIZE];
    sha1_digest(&sha, sizeof(digest), digest);
    return Base64(std::string(reinterpret_cast<const char*>(digest), sizeof(digest)));
}

std::string CBrokerSimCrypto::PasswordDigest(const std::string& password)
{
    // Drawn at the first call and kept until the process ends, so these digests cannot be compared
    // across restarts.
    static const std::string salt = RandomBytes(16);
    std::string text = salt + password;
    sha256_ctx sha;
    sha256_init(&sha);
    sha256_update(&sha, text.size(), reinterpret_cast<const uint8_t*>(text.data()));
    uint8_t digest[SHA256_DIGEST_SIZE];
    sha256_digest(&sha, sizeof(digest), digest);
    return Base64(std::string(reinterpret_cast<const char*>(digest), sizeof(digest)));
}

std::string CBrokerSimCrypto::KeptDigest(const std::string& password, const std::string& salt)
{
    // As many rounds as the terminal's own password stores take.
    const unsigned kRounds = 100000;
    ++s_nKeptDigests;
    uint8_t digest[SHA256_DIGEST_SIZE];
    pbkdf2_hmac_sha256(password.size(), reinterpret_cast<const uint8_t*>(password.data()), kRounds, salt.size(),
        reinterpret_cast<const uint8_t*>(salt.data()), sizeof(digest), digest);
    // Neither salt nor round count is in the result: the caller has to keep the salt, and another
    // round count would no longer match digests already kept.
    return Base64(std::string(reinterpret_cast<const char*>(digest), sizeof(digest)));
}

unsigned long long CBrokerSimCrypto::KeptDigestCount()
{
    return s_nKeptDigests;
}

std::string CBrokerSimCrypto::RandomBytes(size_t nBytes)
{
    std::random_device device;
    std::string bytes;
    for (size_t i = 0; i < nBytes; ++i)
        bytes += static_cast<char>(device() & 0xFF);
    return bytes;
}

bool CBrokerSimCrypto::DeriveKeyText(const std::string& seed, std::string* pKey)
{
    if (seed.empty())
        return false;
    std::string a = Base64(EncryptRaw(seed, seed));
    std::reverse(a.begin(), a.end());
    std::string b = Base64(EncryptRaw(seed, a));
    std::reverse(b.begin(), b.end());
    // Takes the middle 16 characters. A 10-character seed encrypts to 11 bytes, 16 in Base64; the
    // second round makes 17 bytes, 24 in Base64, so the cut starts at 4. A one-character seed
    // yields only 8, all of them kept.
    size_t start = b.size() > 16 ? (b.size() - 16) / 2 : 0;
    *pKey = b.substr(start, 16);
    return true;
}

bool CBrokerSimCrypto::DeriveKeyFromNumbers(int nDate, int nIndex, std::string* pKey) const
{
    if (!HasKeyLines() || nIndex < 0)
        return false;
    char seed[512];
    std::snprintf(seed, sizeof(seed), "%08d-%d-%s", nDate, nIndex, m_keyLines[nIndex % 32].c_str());
    return DeriveKeyText(seed, pKey);
}

bool CBrokerSimCrypto::ParseKeyHeader(const std::string& value, int* pDate, int* pIndex)
{
    size_t dash = value.find('-');
    if (dash == std::string::npos)
        return false;
    *pDate = LeadingNumber(value.substr(0, dash));
    *pIndex = LeadingNumber(value.substr(dash + 1));
    // "7-3" gives 7 and 3. The first dash splits, so "7--3" reads -3 and fails; a part without
    // leading digits counts as 0.
    return *pDate >= 0 && *pIndex >= 0;
}
