// Binary content and its text form in one buffer; the flag tells which form
// the buffer holds, and each getter converts on demand.
#pragma once

#include "platform/afx.h"

class CppSQLite3Blob {
public:
    CppSQLite3Blob() = default;
    ~CppSQLite3Blob();
    CppSQLite3Blob(const CppSQLite3Blob&) = delete;
    CppSQLite3Blob& operator=(const CppSQLite3Blob&) = delete;

    void SetBinary(const BYTE* pBuf, int nLen);
    void SetEncoded(const BYTE* pBuf);
    const BYTE* GetEncoded();
    const BYTE* GetBinary();
    int GetBinaryLength();
    // Room for the text form of nLen bytes; the buffer holds binary form.
    BYTE* AllocBuffer(int nLen);
    void Clear();

private:
    BYTE* m_pBuf = NULL;
    int m_nBinaryLen = 0;
    int m_nBufferLen = 0;
    int m_nEncodedLen = 0;
    bool m_bEncoded = false;
};
