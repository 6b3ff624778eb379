#include "connector/BrokerCrypto.h"

#include "connector/Base64.h"

#include <nettle/arcfour.h>
#include <nettle/md5.h>
#include <nettle/sha1.h>

#include <cstdlib>
#include <cstring>

namespace {

bool IsMissing(LPCTSTR lpszText)
{
    return lpszText == NULL || *lpszText == '\0';
}

CString Base64Of(const BYTE* pData, size_t nLength)
{
    CString out;
    Base64Encode(pData, static_cast<int>(nLength), out);
    return out;
}

void Rc4(const BrokerRc4Key& key, BYTE* pData, size_t nLength)
{
    arcfour_ctx ctx;
    arcfour_set_key(&ctx, sizeof(key.bytes), key.bytes);
    arcfour_crypt(&ctx, nLength, pData, pData);
    std::memset(&ctx, 0, sizeof(ctx));
}

// The leading decimal digits of text as a number, 0 without any; -1 when a
// sign makes it negative.
long LeadingNumber(const CString& text)
{
    return std::strtol(text, NULL, 10);
}

} // namespace

HRESULT CBrokerCrypto::AcquireProvider()
{
    if (HasProvider())
        return S_OK;
    CTSKeySettings keys;
    keys.LoadDefault();
    return AcquireProvider(keys);
}

HRESULT CBrokerCrypto::AcquireProvider(const CTSKeySettings& keys)
{
    CSingleLock lock(&m_lock, TRUE);
    if (!HasProvider()) {
        m_keys = keys;
        m_bProvider.store(TRUE, std::memory_order_release);
    }
    return S_OK;
}

HRESULT CBrokerCrypto::DeriveKey(LPCTSTR lpszPhrase, BrokerRc4Key& key) const
{
    if (!HasProvider())
        return E_FAIL;
    if (IsMissing(lpszPhrase))
        return E_INVALIDARG;
    BYTE digest[MD5_DIGEST_SIZE];
    md5_ctx ctx;
    md5_init(&ctx);
    md5_update(&ctx, std::strlen(lpszPhrase), reinterpret_cast<const uint8_t*>(lpszPhrase));
    md5_digest(&ctx, sizeof(digest), digest);
    std::memset(key.bytes, 0, sizeof(key.bytes));
    std::memcpy(key.bytes, digest, BROKER_RC4_KEY_BITS / 8);
    std::memset(digest, 0, sizeof(digest));
    return S_OK;
}

HRESULT CBrokerCrypto::EncryptRaw(LPCTSTR lpszPhrase, LPCTSTR lpszText, CByteArray& out) const
{
    if (!HasProvider())
        return E_FAIL;
    if (IsMissing(lpszText))
        return E_INVALIDARG;
    return EncryptRaw(lpszPhrase, CString(lpszText), out);
}

HRESULT CBrokerCrypto::EncryptRaw(LPCTSTR lpszPhrase, const CString& text, CByteArray& out) const
{
    out.RemoveAll();
    if (!HasProvider())
        return E_FAIL;
    if (text.IsEmpty())
        return E_INVALIDARG;
    BrokerRc4Key key;
    HRESULT hr = DeriveKey(lpszPhrase, key);
    if (hr != S_OK)
        return hr;
    out.SetSize(text.GetLength() + 1);
    std::memcpy(out.GetData(), text.GetString(), static_cast<size_t>(text.GetLength()) + 1);
    Rc4(key, out.GetData(), static_cast<size_t>(out.GetSize()));
    std::memset(&key, 0, sizeof(key));
    return S_OK;
}

HRESULT CBrokerCrypto::DecryptRaw(LPCTSTR lpszPhrase, BYTE* pData, int nLength, CString& text) const
{
    text.Empty();
    if (!HasProvider())
        return E_FAIL;
    if (pData == NULL || nLength <= 0)
        return E_INVALIDARG;
    BrokerRc4Key key;
    HRESULT hr = DeriveKey(lpszPhrase, key);
    if (hr != S_OK)
        return hr;
    Rc4(key, pData, static_cast<size_t>(nLength));
    std::memset(&key, 0, sizeof(key));
    const void* pZero = std::memchr(pData, 0, static_cast<size_t>(nLength));
    int n = pZero == NULL ? nLength : static_cast<int>(static_cast<const BYTE*>(pZero) - pData);
    text = CString(reinterpret_cast<LPCSTR>(pData), n);
    return S_OK;
}

HRESULT CBrokerCrypto::EncryptToBase64(LPCTSTR lpszPhrase, LPCTSTR lpszText, CString& out) const
{
    out.Empty();
    CByteArray raw;
    HRESULT hr = EncryptRaw(lpszPhrase, lpszText, raw);
    if (hr == S_OK)
        out = Base64Of(raw.GetData(), static_cast<size_t>(raw.GetSize()));
    return hr;
}

HRESULT CBrokerCrypto::HashSha1Base64(LPCTSTR lpszText, CString& out) const
{
    out.Empty();
    if (!HasProvider())
        return E_FAIL;
    if (IsMissing(lpszText))
        return E_INVALIDARG;
    BYTE digest[SHA1_DIGEST_SIZE];
    sha1_ctx ctx;
    sha1_init(&ctx);
    sha1_update(&ctx, std::strlen(lpszText), reinterpret_cast<const uint8_t*>(lpszText));
    sha1_digest(&ctx, sizeof(digest), digest);
    out = Base64Of(digest, sizeof(digest));
    return S_OK;
}

HRESULT CBrokerCrypto::DeriveKeyText(LPCTSTR lpszSeed, CString& out) const
{
    out.Empty();
    CString a;
    HRESULT hr = EncryptToBase64(lpszSeed, lpszSeed, a);
    if (hr != S_OK)
        return hr;
    a.MakeReverse();
    CString b;
    hr = EncryptToBase64(lpszSeed, a, b);
    if (hr != S_OK)
        return hr;
    b.MakeReverse();
    int start = (b.GetLength() - BROKER_KEY_TEXT_LENGTH) / 2;
    out = b.Mid(start < 0 ? 0 : start, BROKER_KEY_TEXT_LENGTH);
    return S_OK;
}

HRESULT CBrokerCrypto::DeriveKeyFromNumbers(int nDate, int nIndex, CString& out) const
{
    out.Empty();
    if (!HasProvider())
        return E_FAIL;
    if (!m_keys.HasKeyLines())
        return E_FAIL;
    CString seed;
    seed.Format("%08d-%d-%s", nDate, nIndex, m_keys.GetKeyLine(nIndex).GetString());
    return DeriveKeyText(seed, out);
}

HRESULT CBrokerCrypto::EncryptRequestM1(const CString& body, const CTime& serverNow, CByteArray& out,
    CStringArray& headers) const
{
    out.RemoveAll();
    if (!HasProvider())
        return E_FAIL;
    int nDate = serverNow.GetYear() * 10000 + serverNow.GetMonth() * 100 + serverNow.GetDay();
    int nIndex = serverNow.GetMinute() + serverNow.GetSecond();
    CString key;
    HRESULT hr = DeriveKeyFromNumbers(nDate, nIndex, key);
    if (hr == S_OK)
        hr = EncryptRaw(key, body, out);
    if (hr != S_OK)
        return hr;
    CString encKey;
    encKey.Format("%d-%d", nDate, nIndex);
    headers.Add("X-YQ-EncMethod");
    headers.Add("M1");
    headers.Add("X-YQ-EncKey");
    headers.Add(encKey);
    return S_OK;
}

HRESULT CBrokerCrypto::DecryptReplyM1(LPCTSTR lpszEncKey, BYTE* pData, int nLength, CString& text) const
{
    text.Empty();
    if (!HasProvider())
        return E_FAIL;
    CString encKey(lpszEncKey != NULL ? lpszEncKey : "");
    int dash = encKey.Find('-');
    if (dash < 0)
        return E_INVALIDARG;
    long nDate = LeadingNumber(encKey.Left(dash));
    long nIndex = LeadingNumber(encKey.Mid(dash + 1));
    if (nDate < 0 || nIndex < 0 || nDate > 99999999 || nIndex > 0x7FFFFFFF)
        return E_INVALIDARG;
    CString key;
    HRESULT hr = DeriveKeyFromNumbers(static_cast<int>(nDate), static_cast<int>(nIndex), key);
    if (hr != S_OK)
        return hr;
    return DecryptRaw(key, pData, nLength, text);
}

namespace {

CBrokerCrypto& LibraryCrypto()
{
    static CBrokerCrypto crypto;
    return crypto;
}

} // namespace

CBrokerCrypto* GetBrokerCrypto()
{
    CBrokerCrypto& crypto = LibraryCrypto();
    return crypto.HasProvider() ? &crypto : NULL;
}

BOOL AcquireBrokerCrypto()
{
    return LibraryCrypto().AcquireProvider() == S_OK;
}
