#include "base/TextBuffer.h"

#include <algorithm>
#include <cstring>
#include <new>

CTextBuffer::CTextBuffer(CString* pTarget, int nGrowBy) : m_pTarget(pTarget), m_nGrowBy(std::max(1, nGrowBy)) {}

CTextBuffer::~CTextBuffer()
{
    Release();
}

BOOL CTextBuffer::Append(LPCSTR lpszText)
{
    if (m_pTarget == nullptr)
        return FALSE;
    const int nText = lpszText != nullptr ? static_cast<int>(std::strlen(lpszText)) : 0;
    if (m_pBuf == nullptr || m_nCapacity < m_nLength + nText + 1) {
        Release();
        const int nCurrent = m_pTarget->GetLength();
        const int nCapacity = (nText + nCurrent + m_nGrowBy) / m_nGrowBy * m_nGrowBy;
        try {
            m_pBuf = m_pTarget->GetBuffer(nCapacity);
        } catch (const std::bad_alloc&) {
            return FALSE;
        }
        m_nLength = nCurrent;
        m_nCapacity = nCapacity;
    }
    std::memcpy(m_pBuf + m_nLength, lpszText, static_cast<size_t>(nText));
    m_nLength += nText;
    m_pBuf[m_nLength] = '\0';
    return TRUE;
}

void CTextBuffer::Release()
{
    if (m_pBuf == nullptr)
        return;
    m_pTarget->ReleaseBuffer(m_nLength);
    m_pBuf = nullptr;
    m_nLength = 0;
    m_nCapacity = 0;
}

CString CTextBuffer::GetText() const
{
    return m_pBuf != nullptr ? CString(m_pBuf, m_nLength) : CString();
}

int CTextBuffer::GetLength() const
{
    return m_nLength;
}

int CTextBuffer::GetCapacity() const
{
    return m_nCapacity;
}
