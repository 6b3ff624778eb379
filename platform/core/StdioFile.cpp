#include "platform/core/StdioFile.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CStdioFile, CFile)

namespace {
constexpr UINT kReadAhead = 4096;
}

CStdioFile::CStdioFile() = default;

CStdioFile::CStdioFile(LPCTSTR lpszFileName, UINT nOpenFlags)
{
    CFileException error;
    if (!Open(lpszFileName, nOpenFlags, &error))
        throw new CFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

BOOL CStdioFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    m_readAhead.clear();
    m_nNext = 0;
    m_bText = (nOpenFlags & typeBinary) == 0;
    return CFile::Open(lpszFileName, nOpenFlags, pError);
}

BOOL CStdioFile::FillReadAhead()
{
    m_readAhead.resize(kReadAhead);
    UINT got = CFile::Read(m_readAhead.data(), kReadAhead);
    m_readAhead.resize(got);
    m_nNext = 0;
    return got > 0;
}

void CStdioFile::DropReadAhead()
{
    size_t unread = m_readAhead.size() - m_nNext;
    m_readAhead.clear();
    m_nNext = 0;
    if (unread > 0)
        CFile::Seek(-static_cast<LONGLONG>(unread), current);
}

BOOL CStdioFile::PeekChar(char& ch)
{
    if (m_nNext == m_readAhead.size() && !FillReadAhead())
        return FALSE;
    ch = m_readAhead[m_nNext];
    return TRUE;
}

BOOL CStdioFile::NextChar(char& ch)
{
    if (!PeekChar(ch))
        return FALSE;
    ++m_nNext;
    return TRUE;
}

void CStdioFile::WriteString(LPCTSTR lpsz)
{
    Write(lpsz, static_cast<UINT>(std::strlen(lpsz)));
}

LPTSTR CStdioFile::ReadString(LPTSTR lpsz, UINT nMax)
{
    if (nMax == 0)
        return NULL;
    UINT n = 0;
    char ch = 0;
    while (n + 1 < nMax && NextChar(ch)) {
        char next = 0;
        if (ch == '\r' && PeekChar(next) && next == '\n') {
            ++m_nNext;
            ch = '\n';
        }
        lpsz[n++] = ch;
        if (ch == '\n')
            break;
    }
    lpsz[n] = '\0';
    return n == 0 ? NULL : lpsz;
}

BOOL CStdioFile::ReadString(CString& rString)
{
    std::string line;
    BOOL any = FALSE;
    BOOL newline = FALSE;
    while (!newline && (m_nNext < m_readAhead.size() || FillReadAhead())) {
        any = TRUE;
        size_t found = m_readAhead.find('\n', m_nNext);
        size_t stop = found == std::string::npos ? m_readAhead.size() : found;
        line.append(m_readAhead, m_nNext, stop - m_nNext);
        m_nNext = found == std::string::npos ? stop : stop + 1;
        newline = found != std::string::npos;
    }
    if (newline && !line.empty() && line.back() == '\r')
        line.pop_back();
    rString = CString(line);
    return any;
}

ULONGLONG CStdioFile::GetPosition() const
{
    return CFile::GetPosition() - (m_readAhead.size() - m_nNext);
}

ULONGLONG CStdioFile::Seek(LONGLONG lOff, UINT nFrom)
{
    DropReadAhead();
    return CFile::Seek(lOff, nFrom);
}

void CStdioFile::SetLength(ULONGLONG dwNewLen)
{
    DropReadAhead();
    CFile::SetLength(dwNewLen);
}

UINT CStdioFile::Read(void* lpBuf, UINT nCount)
{
    char* out = static_cast<char*>(lpBuf);
    UINT n = 0;
    if (!m_bText) {
        size_t buffered = m_readAhead.size() - m_nNext;
        n = static_cast<UINT>(buffered < nCount ? buffered : nCount);
        std::memcpy(out, m_readAhead.data() + m_nNext, n);
        m_nNext += n;
        return n + CFile::Read(out + n, nCount - n);
    }
    char ch = 0;
    while (n < nCount && NextChar(ch)) {
        char next = 0;
        if (ch == '\r' && PeekChar(next) && next == '\n') {
            ++m_nNext;
            ch = '\n';
        }
        out[n++] = ch;
    }
    return n;
}

void CStdioFile::Write(const void* lpBuf, UINT nCount)
{
    DropReadAhead();
    if (!m_bText) {
        CFile::Write(lpBuf, nCount);
        return;
    }
    const char* text = static_cast<const char*>(lpBuf);
    std::string translated;
    translated.reserve(nCount + nCount / 16);
    for (UINT i = 0; i < nCount; ++i) {
        if (text[i] == '\n')
            translated += '\r';
        translated += text[i];
    }
    CFile::Write(translated.data(), static_cast<UINT>(translated.size()));
}

void CStdioFile::Flush()
{
}

void CStdioFile::Abort()
{
    m_readAhead.clear();
    m_nNext = 0;
    CFile::Abort();
}

void CStdioFile::Close()
{
    m_readAhead.clear();
    m_nNext = 0;
    CFile::Close();
}
