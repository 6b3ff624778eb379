// A growable byte buffer for result texts, form bodies and record texts:
// one block, grown in whole steps, at least half its size at a time,
// never built by joining strings.
#pragma once

#include "platform/core/String.h"
#include "platform/core/Types.h"

class CGrowBuffer {
public:
    // A grow step of 0 means 1024.
    explicit CGrowBuffer(int nCapacity = 1024, int nGrowStep = 1024);
    CGrowBuffer(const CGrowBuffer&) = delete;
    CGrowBuffer& operator=(const CGrowBuffer&) = delete;
    virtual ~CGrowBuffer();

    // Length and high-water length 0; the block stays.
    void Reset();
    // A negative count appends the zero-terminated length of pData.
    void Append(const void* pData, int nCount);
    void Append(const CString& text) { Append(text.GetString(), text.GetLength()); }
    void AppendByte(char c);
    // Appends the whole formatted text, however long; answers 0.
    template <class... Args>
    int AppendFormat(LPCTSTR lpszFormat, const Args&... args)
    {
        CString text;
        text.Format(lpszFormat, args...);
        Append(text);
        return 0;
    }
    // Throws CMemoryException when the block cannot grow.
    void Grow(int nNeeded);

    // Zero-terminated at the length.
    LPCTSTR GetText();
    int GetLength() const { return m_nLength; }
    int GetCapacity() const { return m_nCapacity; }
    int GetHighWater() const { return m_nHighWater; }

private:
    char* m_pData = NULL;
    int m_nLength = 0;
    int m_nCapacity = 0;
    int m_nGrowStep = 1024;
    int m_nHighWater = 0;
};
