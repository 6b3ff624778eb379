// CTextBuffer: appends many short pieces to a CString through its open buffer,
// growing it in steps, so a long answer costs one reallocation per step
// rather than one per piece. The target learns its length on Release.
#pragma once

#include "platform/core/String.h"

class CTextBuffer {
public:
    CTextBuffer(CString* pTarget, int nGrowBy);
    virtual ~CTextBuffer();
    CTextBuffer(const CTextBuffer&) = delete;
    CTextBuffer& operator=(const CTextBuffer&) = delete;

    // FALSE when memory runs out; the text appended before stays.
    BOOL Append(LPCSTR lpszText);
    void Release();
    CString GetText() const;
    int GetLength() const;
    int GetCapacity() const;

private:
    CString* m_pTarget;
    int m_nGrowBy;
    char* m_pBuf = nullptr;
    int m_nLength = 0;
    int m_nCapacity = 0;
};
