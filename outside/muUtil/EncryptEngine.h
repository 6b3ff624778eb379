// Request encryption for the web services. A seed text is the lower-case hex
// SHA-256 of what it is made from; the cipher is AES-256-GCM under the
// SHA-256 of the seed, with a fresh 12-byte nonce, given as Base64 of nonce,
// cipher text and tag. Digests are lower-case hex SHA-256. Every call answers
// 0 on success and a negative value on failure; nothing here is logged.
#pragma once

#include "platform/afx.h"

class CEncryptEngine {
public:
    CEncryptEngine() = default;
    ~CEncryptEngine();
    CEncryptEngine(const CEncryptEngine&) = delete;
    CEncryptEngine& operator=(const CEncryptEngine&) = delete;

    // Every other call fails until the engine has started.
    int Init();

    // A seed from a text, handed back and kept as the engine's seed.
    int GenSeed(LPCTSTR lpszText, CString& strSeed);
    // A seed from two numbers, the text "%d-%d" of them, kept as the engine's
    // seed for EncryptData and DecryptData.
    int GenSeed(int nFirst, int nSecond);

    int EncryptMessage(LPCTSTR lpszSeed, LPCTSTR lpszPlain, CString& strCipher);
    // Fails for a cipher text that was changed or made with another seed.
    int DecryptMessage(LPCTSTR lpszSeed, LPCTSTR lpszCipher, CString& strPlain);

    // With the engine's seed. The output is a Base64 text (so it holds no
    // zero byte) in a buffer released with FreeBuffer.
    int EncryptData(const void* pData, int nLength, BYTE** ppOut, int* pnOutLength);
    int DecryptData(const void* pData, int nLength, BYTE** ppOut, int* pnOutLength);
    static void FreeBuffer(BYTE* pBuffer);

    int HashMessage(LPCTSTR lpszText, CString& strDigest);

private:
    BOOL m_bStarted = FALSE;
    CString m_strSeed;
};
