/*
 * Keeps binary content or its text form in a single malloc buffer and converts it in place when
 * the other form is asked for. A pointer from a getter therefore holds only until the next call
 * that converts, refills or clears the blob.
 */
#include "pages/store/CppSQLite3Blob.h"

#include "pages/store/BlobText.h"
#include "pages/store/CppSQLite3Exception.h"

#include <cstdlib>
#include <cstring>
#include <vector>

CppSQLite3Blob::~CppSQLite3Blob()
{
    Clear();
}

void CppSQLite3Blob::Clear()
{
    std::free(m_pBuf);
    m_pBuf = NULL;
    m_nBinaryLen = 0;
    m_nBufferLen = 0;
    m_nEncodedLen = 0;
    m_bEncoded = false;
}

BYTE* CppSQLite3Blob::AllocBuffer(int nLen)
{
    Clear();
    m_nBinaryLen = nLen;
    // Sized for the text form, so that GetEncoded can write back into the same buffer: 254 bytes
    // get 260, 0 bytes get 3. The product is taken in 64 bits because it would overflow an int
    // above about 8.3 million bytes.
    m_nBufferLen = static_cast<int>((static_cast<long long>(nLen) * 257) / 254 + 3);
    m_pBuf = static_cast<BYTE*>(std::malloc(static_cast<size_t>(m_nBufferLen)));
    if (m_pBuf == NULL)
        throw CppSQLite3Exception(CPPSQLITE_ERROR, "Cannot allocate memory");
    m_bEncoded = false;
    return m_pBuf;
}

void CppSQLite3Blob::SetBinary(const BYTE* pBuf, int nLen)
{
    // AllocBuffer frees the old content first, so pBuf must not point into this blob.
    BYTE* pTarget = AllocBuffer(nLen);
    if (nLen > 0)
        std::memcpy(pTarget, pBuf, static_cast<size_t>(nLen));
}

void CppSQLite3Blob::SetEncoded(const BYTE* pBuf)
{
    Clear();
    size_t nLen = std::strlen(reinterpret_cast<const char*>(pBuf));
    m_pBuf = static_cast<BYTE*>(std::malloc(nLen + 1));
    if (m_pBuf == NULL)
        throw CppSQLite3Exception(CPPSQLITE_ERROR, "Cannot allocate memory");
    std::memcpy(m_pBuf, pBuf, nLen + 1);
    m_nBufferLen = static_cast<int>(nLen + 1);
    m_nEncodedLen = static_cast<int>(nLen);
    m_bEncoded = true;
}

const BYTE* CppSQLite3Blob::GetEncoded()
{
    if (m_pBuf == NULL)
        AllocBuffer(0);
    if (!m_bEncoded) {
        // The encoder needs a separate input, since its output starts with an added byte and would
        // overwrite bytes not yet read.
        std::vector<BYTE> binary(m_pBuf, m_pBuf + m_nBinaryLen);
        m_nEncodedLen = EncodeBlobText(binary.data(), m_nBinaryLen, m_pBuf);
        m_bEncoded = true;
    }
    return m_pBuf;
}

// Gives NULL for a blob that was never filled.
const BYTE* CppSQLite3Blob::GetBinary()
{
    if (m_bEncoded) {
        int nLen = DecodeBlobText(m_pBuf, m_pBuf);
        if (nLen == -1)
            throw CppSQLite3Exception(CPPSQLITE_ERROR, "Cannot decode binary");
        m_nBinaryLen = nLen;
        m_bEncoded = false;
    }
    return m_pBuf;
}

int CppSQLite3Blob::GetBinaryLength()
{
    // The length of a text is known only after decoding, so this call may convert the buffer.
    GetBinary();
    return m_nBinaryLen;
}
