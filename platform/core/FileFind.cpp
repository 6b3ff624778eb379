#include "platform/core/FileFind.h"

#include <cstring>

namespace {

ULONGLONG FileTimeValue(const FILETIME& time)
{
    return (static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

} // namespace

CFileFind::~CFileFind()
{
    Close();
}

BOOL CFileFind::FindFile(LPCTSTR pstrName, DWORD)
{
    Close();
    if (pstrName == NULL)
        pstrName = "*.*";
    m_hContext = ::FindFirstFile(pstrName, &m_next);
    if (m_hContext == INVALID_HANDLE_VALUE) {
        m_hContext = NULL;
        return FALSE;
    }
    // MFC keeps the root as the full path of the pattern's folder, as text.
    char full[MAX_PATH];
    LPTSTR filePart = NULL;
    DWORD length = ::GetFullPathName(pstrName, sizeof full, full, &filePart);
    if (length == 0 || length >= sizeof full) {
        m_strRoot = pstrName;
        int cut = m_strRoot.ReverseFind('\\');
        m_strRoot = cut < 0 ? CString() : m_strRoot.Left(cut);
    } else {
        m_strRoot = full;
        int cut = m_strRoot.ReverseFind('\\');
        m_strRoot = m_strRoot.Left(cut <= 0 ? 1 : cut);
    }
    return TRUE;
}

BOOL CFileFind::FindNextFile()
{
    if (m_hContext == NULL)
        return FALSE;
    m_found = m_next;
    m_hasFound = TRUE;
    return ::FindNextFile(m_hContext, &m_next);
}

void CFileFind::Close()
{
    if (m_hContext != NULL) {
        ::FindClose(m_hContext);
        m_hContext = NULL;
    }
    m_hasFound = FALSE;
    m_strRoot.Empty();
    std::memset(&m_found, 0, sizeof m_found);
    std::memset(&m_next, 0, sizeof m_next);
}

ULONGLONG CFileFind::GetLength() const
{
    if (!m_hasFound)
        return 0;
    return (static_cast<ULONGLONG>(m_found.nFileSizeHigh) << 32) | m_found.nFileSizeLow;
}

CString CFileFind::GetFileName() const
{
    return m_hasFound ? CString(m_found.cFileName) : CString();
}

CString CFileFind::GetFilePath() const
{
    CString path = m_strRoot;
    if (!path.IsEmpty() && path[path.GetLength() - 1] != '\\' && path[path.GetLength() - 1] != '/')
        path += '\\';
    path += GetFileName();
    return path;
}

CString CFileFind::GetFileTitle() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    return dot > 0 ? name.Left(dot) : name;
}

CString CFileFind::GetFileURL() const
{
    CString url("file://");
    url += GetFilePath();
    return url;
}

CString CFileFind::GetRoot() const
{
    return m_strRoot;
}

BOOL CFileFind::GetLastWriteTime(FILETIME* pTimeStamp) const
{
    if (!m_hasFound || pTimeStamp == NULL)
        return FALSE;
    *pTimeStamp = m_found.ftLastWriteTime;
    return TRUE;
}

BOOL CFileFind::GetLastAccessTime(FILETIME* pTimeStamp) const
{
    if (!m_hasFound || pTimeStamp == NULL)
        return FALSE;
    *pTimeStamp = m_found.ftLastAccessTime;
    return TRUE;
}

BOOL CFileFind::GetCreationTime(FILETIME* pTimeStamp) const
{
    if (!m_hasFound || pTimeStamp == NULL)
        return FALSE;
    *pTimeStamp = m_found.ftCreationTime;
    return TRUE;
}

BOOL CFileFind::GetLastWriteTime(CTime& refTime) const
{
    if (!m_hasFound || FileTimeValue(m_found.ftLastWriteTime) == 0)
        return FALSE;
    refTime = CTime(m_found.ftLastWriteTime);
    return TRUE;
}

BOOL CFileFind::GetLastAccessTime(CTime& refTime) const
{
    if (!m_hasFound || FileTimeValue(m_found.ftLastAccessTime) == 0)
        return FALSE;
    refTime = CTime(m_found.ftLastAccessTime);
    return TRUE;
}

BOOL CFileFind::GetCreationTime(CTime& refTime) const
{
    if (!m_hasFound || FileTimeValue(m_found.ftCreationTime) == 0)
        return FALSE;
    refTime = CTime(m_found.ftCreationTime);
    return TRUE;
}

BOOL CFileFind::MatchesMask(DWORD dwMask) const
{
    return m_hasFound && (m_found.dwFileAttributes & dwMask) != 0;
}

BOOL CFileFind::IsDots() const
{
    if (!IsDirectory())
        return FALSE;
    return std::strcmp(m_found.cFileName, ".") == 0 || std::strcmp(m_found.cFileName, "..") == 0;
}
