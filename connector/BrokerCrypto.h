// CBrokerCrypto: the connector's "M1" request encryption (RC4 with a 40-bit
// key derived from an MD5 hash, as CryptoAPI's base RSA provider derives it),
// SHA-1 digests in Base64, and the key texts of the request base.
#pragma once

#include "connector/TSKeySettings.h"
#include "platform/afx.h"

#include <atomic>

// Bytes of an RC4 key: the 5 key bytes followed by 11 zero bytes, which is
// what CryptDeriveKey hands RC4 for a 40-bit key of PROV_RSA_FULL.
#define BROKER_RC4_KEY_SIZE 16
#define BROKER_RC4_KEY_BITS 40
#define BROKER_KEY_TEXT_LENGTH 16

struct BrokerRc4Key {
    BYTE bytes[BROKER_RC4_KEY_SIZE];
};

class CBrokerCrypto {
public:
    CBrokerCrypto() = default;
    CBrokerCrypto(const CBrokerCrypto&) = delete;
    CBrokerCrypto& operator=(const CBrokerCrypto&) = delete;

    // Marks the provider acquired and takes the key settings, once: a later
    // call keeps the first keys. A missing settings file leaves only the
    // operations that need a key text failing.
    HRESULT AcquireProvider();
    HRESULT AcquireProvider(const CTSKeySettings& keys);
    BOOL HasProvider() const { return m_bProvider.load(std::memory_order_acquire); }
    const CTSKeySettings& GetKeys() const { return m_keys; }

    HRESULT DeriveKey(LPCTSTR lpszPhrase, BrokerRc4Key& key) const;
    // The text and its terminating zero, enciphered: GetSize() is length + 1.
    HRESULT EncryptRaw(LPCTSTR lpszPhrase, LPCTSTR lpszText, CByteArray& out) const;
    HRESULT EncryptRaw(LPCTSTR lpszPhrase, const CString& text, CByteArray& out) const;
    // Deciphers in place; the text ends at the first zero byte.
    HRESULT DecryptRaw(LPCTSTR lpszPhrase, BYTE* pData, int nLength, CString& text) const;
    HRESULT EncryptToBase64(LPCTSTR lpszPhrase, LPCTSTR lpszText, CString& out) const;
    HRESULT HashSha1Base64(LPCTSTR lpszText, CString& out) const;
    HRESULT DeriveKeyText(LPCTSTR lpszSeed, CString& out) const;
    HRESULT DeriveKeyFromNumbers(int nDate, int nIndex, CString& out) const;

    // M1 framing. The body already carries "&Enc=M1"; the two header pairs
    // (name, value) are appended to headers.
    HRESULT EncryptRequestM1(const CString& body, const CTime& serverNow, CByteArray& out,
        CStringArray& headers) const;
    HRESULT DecryptReplyM1(LPCTSTR lpszEncKey, BYTE* pData, int nLength, CString& text) const;

private:
    CCriticalSection m_lock;
    std::atomic<BOOL> m_bProvider { FALSE };
    CTSKeySettings m_keys;
};

// The library's encryption object once its provider is acquired, else NULL:
// until then every encryption, decryption and digest of the connector fails.
CBrokerCrypto* GetBrokerCrypto();
// Acquires the library object's provider (the first Init does); TRUE when
// it is, or already was, acquired.
BOOL AcquireBrokerCrypto();
