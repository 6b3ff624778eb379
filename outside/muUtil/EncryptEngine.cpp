#include "outside/muUtil/EncryptEngine.h"

#include <cstring>
#include <nettle/base64.h>
#include <nettle/gcm.h>
#include <nettle/memops.h>
#include <nettle/sha2.h>
#include <string>
#include <sys/random.h>
#include <vector>

namespace {

const int kFailed = -1;
const size_t kNonceSize = GCM_IV_SIZE;

void Sha256(const void* data, size_t length, uint8_t digest[SHA256_DIGEST_SIZE])
{
    struct sha256_ctx ctx;
    sha256_init(&ctx);
    sha256_update(&ctx, length, static_cast<const uint8_t*>(data));
    sha256_digest(&ctx, SHA256_DIGEST_SIZE, digest);
}

CString HexOf(const uint8_t* data, size_t length)
{
    static const char kHex[] = "0123456789abcdef";
    std::string text;
    for (size_t i = 0; i < length; ++i) {
        text += kHex[data[i] >> 4];
        text += kHex[data[i] & 15];
    }
    return CString(text);
}

bool FillRandom(uint8_t* data, size_t length)
{
    while (length > 0) {
        ssize_t got = getrandom(data, length, 0);
        if (got <= 0)
            return false;
        data += got;
        length -= static_cast<size_t>(got);
    }
    return true;
}

std::string Base64Of(const std::vector<uint8_t>& data)
{
    std::string text(BASE64_ENCODE_RAW_LENGTH(data.size()), '\0');
    base64_encode_raw(text.data(), data.size(), data.data());
    return text;
}

bool FromBase64(const char* text, size_t length, std::vector<uint8_t>& data)
{
    struct base64_decode_ctx ctx;
    base64_decode_init(&ctx);
    data.assign(BASE64_DECODE_LENGTH(length) + 1, 0);
    size_t got = data.size();
    if (!base64_decode_update(&ctx, &got, data.data(), length, text) || !base64_decode_final(&ctx))
        return false;
    data.resize(got);
    return true;
}

void KeyOf(LPCTSTR lpszSeed, struct gcm_aes256_ctx& ctx)
{
    uint8_t key[SHA256_DIGEST_SIZE];
    Sha256(lpszSeed, std::strlen(lpszSeed), key);
    gcm_aes256_set_key(&ctx, key);
    std::memset(key, 0, sizeof key);
}

bool Seal(LPCTSTR lpszSeed, const uint8_t* plain, size_t length, std::string& out)
{
    std::vector<uint8_t> sealed(kNonceSize + length + GCM_DIGEST_SIZE);
    if (!FillRandom(sealed.data(), kNonceSize))
        return false;
    struct gcm_aes256_ctx ctx;
    KeyOf(lpszSeed, ctx);
    gcm_aes256_set_iv(&ctx, kNonceSize, sealed.data());
    gcm_aes256_encrypt(&ctx, length, sealed.data() + kNonceSize, plain);
    gcm_aes256_digest(&ctx, GCM_DIGEST_SIZE, sealed.data() + kNonceSize + length);
    std::memset(&ctx, 0, sizeof ctx);
    out = Base64Of(sealed);
    return true;
}

bool Open(LPCTSTR lpszSeed, const char* text, size_t length, std::vector<uint8_t>& plain)
{
    std::vector<uint8_t> sealed;
    if (!FromBase64(text, length, sealed) || sealed.size() < kNonceSize + GCM_DIGEST_SIZE)
        return false;
    size_t plainLength = sealed.size() - kNonceSize - GCM_DIGEST_SIZE;
    plain.assign(plainLength, 0);
    struct gcm_aes256_ctx ctx;
    KeyOf(lpszSeed, ctx);
    gcm_aes256_set_iv(&ctx, kNonceSize, sealed.data());
    gcm_aes256_decrypt(&ctx, plainLength, plain.data(), sealed.data() + kNonceSize);
    uint8_t tag[GCM_DIGEST_SIZE];
    gcm_aes256_digest(&ctx, GCM_DIGEST_SIZE, tag);
    std::memset(&ctx, 0, sizeof ctx);
    if (!memeql_sec(tag, sealed.data() + kNonceSize + plainLength, GCM_DIGEST_SIZE)) {
        std::fill(plain.begin(), plain.end(), 0);
        plain.clear();
        return false;
    }
    return true;
}

BYTE* CopyOut(const void* data, size_t length)
{
    BYTE* buffer = new BYTE[length + 1];
    std::memcpy(buffer, data, length);
    buffer[length] = 0;
    return buffer;
}

} // namespace

CEncryptEngine::~CEncryptEngine()
{
    if (!m_strSeed.IsEmpty())
        std::memset(m_strSeed.GetBuffer(), 0, static_cast<size_t>(m_strSeed.GetLength()));
}

int CEncryptEngine::Init()
{
    m_bStarted = TRUE;
    return 0;
}

int CEncryptEngine::GenSeed(LPCTSTR lpszText, CString& strSeed)
{
    if (!m_bStarted || lpszText == nullptr)
        return kFailed;
    uint8_t digest[SHA256_DIGEST_SIZE];
    Sha256(lpszText, std::strlen(lpszText), digest);
    m_strSeed = HexOf(digest, sizeof digest);
    strSeed = m_strSeed;
    return 0;
}

int CEncryptEngine::GenSeed(int nFirst, int nSecond)
{
    CString text;
    text.Format("%d-%d", nFirst, nSecond);
    CString seed;
    return GenSeed(text, seed);
}

int CEncryptEngine::EncryptMessage(LPCTSTR lpszSeed, LPCTSTR lpszPlain, CString& strCipher)
{
    if (!m_bStarted || lpszSeed == nullptr || lpszPlain == nullptr)
        return kFailed;
    std::string cipher;
    if (!Seal(lpszSeed, reinterpret_cast<const uint8_t*>(lpszPlain), std::strlen(lpszPlain), cipher))
        return kFailed;
    strCipher = CString(cipher);
    return 0;
}

int CEncryptEngine::DecryptMessage(LPCTSTR lpszSeed, LPCTSTR lpszCipher, CString& strPlain)
{
    if (!m_bStarted || lpszSeed == nullptr || lpszCipher == nullptr)
        return kFailed;
    std::vector<uint8_t> plain;
    if (!Open(lpszSeed, lpszCipher, std::strlen(lpszCipher), plain))
        return kFailed;
    strPlain = CString(reinterpret_cast<const char*>(plain.data()), static_cast<int>(plain.size()));
    return 0;
}

int CEncryptEngine::EncryptData(const void* pData, int nLength, BYTE** ppOut, int* pnOutLength)
{
    if (!m_bStarted || m_strSeed.IsEmpty() || (pData == nullptr && nLength > 0) || nLength < 0 ||
        ppOut == nullptr || pnOutLength == nullptr)
        return kFailed;
    std::string cipher;
    if (!Seal(m_strSeed, static_cast<const uint8_t*>(pData), static_cast<size_t>(nLength), cipher))
        return kFailed;
    *ppOut = CopyOut(cipher.data(), cipher.size());
    *pnOutLength = static_cast<int>(cipher.size());
    return 0;
}

int CEncryptEngine::DecryptData(const void* pData, int nLength, BYTE** ppOut, int* pnOutLength)
{
    if (!m_bStarted || m_strSeed.IsEmpty() || pData == nullptr || nLength < 0 || ppOut == nullptr ||
        pnOutLength == nullptr)
        return kFailed;
    std::vector<uint8_t> plain;
    if (!Open(m_strSeed, static_cast<const char*>(pData), static_cast<size_t>(nLength), plain))
        return kFailed;
    *ppOut = CopyOut(plain.data(), plain.size());
    *pnOutLength = static_cast<int>(plain.size());
    return 0;
}

void CEncryptEngine::FreeBuffer(BYTE* pBuffer)
{
    delete[] pBuffer;
}

int CEncryptEngine::HashMessage(LPCTSTR lpszText, CString& strDigest)
{
    if (!m_bStarted || lpszText == nullptr)
        return kFailed;
    uint8_t digest[SHA256_DIGEST_SIZE];
    Sha256(lpszText, std::strlen(lpszText), digest);
    strDigest = HexOf(digest, sizeof digest);
    return 0;
}
