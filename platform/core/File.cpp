#include "platform/core/File.h"

#include "platform/core/FileSystem.h"
#include "platform/core/LastError.h"
#include "platform/core/PathMap.h"

#include <cerrno>
#include <cstdio>
#include <exception>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

IMPLEMENT_DYNAMIC(CFile, CObject)

const HANDLE CFile::hFileNull = INVALID_HANDLE_VALUE;

namespace {

HANDLE HandleOf(int fd)
{
    return reinterpret_cast<HANDLE>(static_cast<INT_PTR>(fd));
}

std::string AbsoluteNativePath(LPCTSTR lpszFileName)
{
    std::string native = ZulNativePath(lpszFileName);
    if (!native.empty() && native[0] == '/')
        return native;
    char cwd[4096];
    if (getcwd(cwd, sizeof(cwd)) == NULL)
        return native;
    std::string absolute = cwd;
    if (absolute.back() != '/')
        absolute += '/';
    return absolute + native;
}

// Windows tells a missing folder (ERROR_PATH_NOT_FOUND) from a missing file.
int CauseOfErrno(int nErrno, const std::string& nativePath)
{
    if (nErrno == ENOENT) {
        size_t slash = nativePath.rfind('/');
        std::string folder = slash == std::string::npos ? "." : nativePath.substr(0, slash == 0 ? 1 : slash);
        struct stat st;
        if (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
            return CFileException::badPath;
    }
    return CFileException::ErrnoToException(nErrno);
}

[[noreturn]] void ThrowForPath(int nErrno, const std::string& nativePath, LPCTSTR lpszFileName)
{
    SetLastError(ZulErrorFromErrno(nErrno, nativePath));
    throw new CFileException(CauseOfErrno(nErrno, nativePath), nErrno, lpszFileName);
}

void FillStatus(const struct stat& st, const CString& fullName, CFileStatus& rStatus)
{
    rStatus.m_ctime = CTime(st.st_ctime);
    rStatus.m_mtime = CTime(st.st_mtime);
    rStatus.m_atime = CTime(st.st_atime);
    rStatus.m_size = S_ISDIR(st.st_mode) ? 0 : static_cast<ULONGLONG>(st.st_size);
    // The attributes of GetFileAttributes, whose NORMAL has no bit in CFile's.
    CString name = fullName.Mid(fullName.ReverseFind('\\') + 1);
    rStatus.m_attribute = static_cast<BYTE>(ZulFileAttributesOf(name.GetString(), st) & ~FILE_ATTRIBUTE_NORMAL);
    rStatus._m_padding = 0;
    std::snprintf(rStatus.m_szFullName, sizeof(rStatus.m_szFullName), "%s", fullName.GetString());
}

} // namespace

CFile::CFile() : m_hFile(hFileNull), m_bCloseOnDelete(FALSE)
{
}

CFile::CFile(HANDLE hFile) : m_hFile(hFile), m_bCloseOnDelete(FALSE)
{
}

CFile::CFile(LPCTSTR lpszFileName, UINT nOpenFlags) : CFile()
{
    CFileException error;
    if (!Open(lpszFileName, nOpenFlags, &error))
        throw new CFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

CFile::~CFile()
{
    if (m_hFile == hFileNull || !m_bCloseOnDelete)
        return;
    if (m_pAtomic && std::uncaught_exceptions() > m_nUncaughtAtOpen)
        Abort();
    else {
        int nErrno = 0;
        FinishClose(&nErrno);
    }
}

int CFile::Descriptor() const
{
    return static_cast<int>(reinterpret_cast<INT_PTR>(m_hFile));
}

void CFile::ThrowErrno(int nErrno) const
{
    SetLastError(ZulErrorFromErrno(nErrno));
    CFileException::ThrowErrno(nErrno, m_strFileName);
}

BOOL CFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    m_bCloseOnDelete = FALSE;
    m_hFile = hFileNull;
    m_strFileName.Empty();
    m_pAtomic.reset();

    // Callers of Open test GetLastError as they would after CreateFile.
    std::string native;
    auto fail = [&](int cause, int nErrno) {
        SetLastError(ZulErrorFromErrno(nErrno, native));
        if (pError != NULL) {
            pError->m_cause = cause;
            pError->m_lOsError = nErrno;
            pError->m_strFileName = lpszFileName;
        }
        m_pAtomic.reset();
        return FALSE;
    };

    UINT access = nOpenFlags & (modeWrite | modeReadWrite);
    if (lpszFileName == NULL || *lpszFileName == '\0' || access == (modeWrite | modeReadWrite))
        return fail(CFileException::badPath, EINVAL);

    native = AbsoluteNativePath(lpszFileName);
    int fd = -1;
    if ((nOpenFlags & modeCreate) && !(nOpenFlags & modeNoTruncate)) {
        m_pAtomic = std::make_unique<CAtomicFile>();
        if (!m_pAtomic->Create(native))
            return fail(CauseOfErrno(errno, native), errno);
        fd = m_pAtomic->GetDescriptor();
    } else {
        // Always close-on-exec: child processes get the handles they are given explicitly.
        int flags = O_CLOEXEC;
        flags |= access == modeRead ? O_RDONLY : (access == modeWrite ? O_WRONLY : O_RDWR);
        if (nOpenFlags & modeCreate)
            flags |= O_CREAT;
        fd = open(native.c_str(), flags, 0644);
        if (fd < 0)
            return fail(CauseOfErrno(errno, native), errno);
        struct stat st;
        if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
            ::close(fd);
            return fail(CFileException::accessDenied, EISDIR);
        }
    }

    m_hFile = HandleOf(fd);
    m_bCloseOnDelete = TRUE;
    m_strFileName = ZulWindowsPath(native);
    m_nUncaughtAtOpen = std::uncaught_exceptions();
    return TRUE;
}

CFile* CFile::Duplicate() const
{
    int fd = fcntl(Descriptor(), F_DUPFD_CLOEXEC, 0);
    if (fd < 0)
        ThrowErrno(errno);
    CFile* pFile = new CFile(HandleOf(fd));
    pFile->m_bCloseOnDelete = TRUE;
    pFile->m_strFileName = m_strFileName;
    return pFile;
}

ULONGLONG CFile::GetPosition() const
{
    off_t position = lseek(Descriptor(), 0, SEEK_CUR);
    if (position < 0)
        ThrowErrno(errno);
    return static_cast<ULONGLONG>(position);
}

BOOL CFile::GetStatus(CFileStatus& rStatus) const
{
    struct stat st;
    if (m_hFile == hFileNull || fstat(Descriptor(), &st) != 0)
        return FALSE;
    FillStatus(st, m_strFileName, rStatus);
    return TRUE;
}

BOOL PASCAL CFile::GetStatus(LPCTSTR lpszFileName, CFileStatus& rStatus)
{
    if (lpszFileName == NULL || *lpszFileName == '\0')
        return FALSE;
    std::string native = AbsoluteNativePath(lpszFileName);
    struct stat st;
    if (stat(native.c_str(), &st) != 0)
        return FALSE;
    FillStatus(st, ZulWindowsPath(native), rStatus);
    return TRUE;
}

CString CFile::GetFileName() const
{
    return m_strFileName.Mid(m_strFileName.ReverseFind('\\') + 1);
}

CString CFile::GetFileTitle() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    return dot > 0 ? name.Left(dot) : name;
}

CString CFile::GetFilePath() const
{
    return m_strFileName;
}

void CFile::SetFilePath(LPCTSTR lpszNewName)
{
    m_strFileName = lpszNewName;
}

void PASCAL CFile::Rename(LPCTSTR lpszOldName, LPCTSTR lpszNewName)
{
    std::string oldNative = AbsoluteNativePath(lpszOldName);
    std::string newNative = AbsoluteNativePath(lpszNewName);
    // As MoveFile: an existing target is an error, never replaced.
    if (renameat2(AT_FDCWD, oldNative.c_str(), AT_FDCWD, newNative.c_str(), RENAME_NOREPLACE) == 0)
        return;
    if (errno != EINVAL && errno != ENOSYS)
        ThrowForPath(errno, oldNative, lpszOldName);
    struct stat st;
    if (lstat(newNative.c_str(), &st) == 0)
        ThrowForPath(EEXIST, newNative, lpszOldName);
    if (rename(oldNative.c_str(), newNative.c_str()) != 0)
        ThrowForPath(errno, oldNative, lpszOldName);
}

void PASCAL CFile::Remove(LPCTSTR lpszFileName)
{
    std::string native = AbsoluteNativePath(lpszFileName);
    if (unlink(native.c_str()) != 0)
        ThrowForPath(errno, native, lpszFileName);
}

void PASCAL CFile::SetStatus(LPCTSTR lpszFileName, const CFileStatus& status)
{
    std::string native = AbsoluteNativePath(lpszFileName);
    timespec times[2] = {{status.m_atime.GetTime(), 0}, {status.m_mtime.GetTime(), 0}};
    if (utimensat(AT_FDCWD, native.c_str(), times, 0) != 0)
        ThrowForPath(errno, native, lpszFileName);
}

ULONGLONG CFile::SeekToEnd()
{
    return Seek(0, end);
}

void CFile::SeekToBegin()
{
    Seek(0, begin);
}

ULONGLONG CFile::Seek(LONGLONG lOff, UINT nFrom)
{
    int whence = nFrom == begin ? SEEK_SET : (nFrom == current ? SEEK_CUR : SEEK_END);
    off_t position = lseek(Descriptor(), static_cast<off_t>(lOff), whence);
    if (position < 0)
        ThrowErrno(errno);
    return static_cast<ULONGLONG>(position);
}

void CFile::SetLength(ULONGLONG dwNewLen)
{
    if (ftruncate(Descriptor(), static_cast<off_t>(dwNewLen)) != 0)
        ThrowErrno(errno);
}

ULONGLONG CFile::GetLength() const
{
    struct stat st;
    if (fstat(Descriptor(), &st) != 0)
        ThrowErrno(errno);
    return static_cast<ULONGLONG>(st.st_size);
}

UINT CFile::Read(void* lpBuf, UINT nCount)
{
    char* bytes = static_cast<char*>(lpBuf);
    UINT total = 0;
    while (total < nCount) {
        ssize_t got = ::read(Descriptor(), bytes + total, nCount - total);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            ThrowErrno(errno);
        }
        if (got == 0)
            break;
        total += static_cast<UINT>(got);
    }
    return total;
}

void CFile::Write(const void* lpBuf, UINT nCount)
{
    const char* bytes = static_cast<const char*>(lpBuf);
    while (nCount > 0) {
        ssize_t written = ::write(Descriptor(), bytes, nCount);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            // A descriptor opened for reading only: Windows denies the access.
            ThrowErrno(errno == EBADF && m_hFile != hFileNull ? EACCES : errno);
        }
        if (written == 0)
            ThrowErrno(ENOSPC);
        bytes += written;
        nCount -= static_cast<UINT>(written);
    }
}

void CFile::LockRange(ULONGLONG dwPos, ULONGLONG dwCount)
{
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = static_cast<off_t>(dwPos);
    lock.l_len = static_cast<off_t>(dwCount);
    if (fcntl(Descriptor(), F_OFD_SETLK, &lock) != 0) {
        int nErrno = errno;
        if (nErrno == EAGAIN || nErrno == EACCES)
            AfxThrowFileException(CFileException::lockViolation, nErrno, m_strFileName);
        ThrowErrno(nErrno);
    }
}

void CFile::UnlockRange(ULONGLONG dwPos, ULONGLONG dwCount)
{
    struct flock lock = {};
    lock.l_type = F_UNLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = static_cast<off_t>(dwPos);
    lock.l_len = static_cast<off_t>(dwCount);
    if (fcntl(Descriptor(), F_OFD_SETLK, &lock) != 0)
        ThrowErrno(errno);
}

void CFile::Abort()
{
    if (m_hFile != hFileNull) {
        if (m_pAtomic)
            m_pAtomic->Discard();
        else
            ::close(Descriptor());
    }
    m_pAtomic.reset();
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
    m_strFileName.Empty();
}

void CFile::Flush()
{
    if (m_hFile != hFileNull && fsync(Descriptor()) != 0 && errno != EINVAL)
        ThrowErrno(errno);
}

void CFile::Close()
{
    int nErrno = 0;
    BOOL ok = FinishClose(&nErrno);
    CString name = m_strFileName;
    m_strFileName.Empty();
    if (!ok)
        CFileException::ThrowErrno(nErrno, name);
}

BOOL CFile::FinishClose(int* pErrno)
{
    BOOL ok = TRUE;
    if (m_hFile != hFileNull) {
        if (m_pAtomic)
            ok = m_pAtomic->Commit();
        else
            ok = ::close(Descriptor()) == 0;
        if (!ok)
            *pErrno = errno;
    }
    m_pAtomic.reset();
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
    return ok;
}
