#include "platform/core/FileSystem.h"

#include "platform/core/LastError.h"
#include "platform/core/PathMap.h"
#include "platform/core/String.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace {

constexpr ULONGLONG kSecondsFrom1601To1970 = 11644473600ULL;

bool IsSeparator(char ch)
{
    return ch == '\\' || ch == '/';
}

std::string ParentOf(const std::string& native)
{
    size_t slash = native.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return native.substr(0, slash);
}

std::string LeafOf(const std::string& native)
{
    size_t slash = native.find_last_of('/');
    return slash == std::string::npos ? native : native.substr(slash + 1);
}

// rename() that fails with EEXIST instead of replacing. File systems without
// RENAME_NOREPLACE get a check first, which leaves a small race.
int RenameNoReplace(const std::string& from, const std::string& to)
{
    int result = ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
    if (result == 0 || errno != EINVAL)
        return result;
    struct stat st;
    if (::lstat(to.c_str(), &st) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::rename(from.c_str(), to.c_str());
}

BOOL Fail(DWORD error)
{
    SetLastError(error);
    return FALSE;
}

BOOL FailErrno(const std::string& native)
{
    return Fail(ZulErrorFromErrno(errno, native));
}

// Win32's rule for handing out a text: the length without the NUL when it
// fits, else the size the caller must give.
DWORD CopyOut(const CString& text, DWORD size, LPTSTR buffer)
{
    DWORD length = static_cast<DWORD>(text.GetLength());
    if (buffer == nullptr || size <= length)
        return length + 1;
    std::memcpy(buffer, text.GetString(), length + 1);
    return length;
}

// A file's bytes into a new temporary beside the target, which is then
// renamed into place, so that the target is never seen half written.
bool CopyContents(const std::string& from, const std::string& to, bool replace, int* err)
{
    int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        *err = errno;
        return false;
    }
    struct stat st;
    if (::fstat(in, &st) != 0) {
        *err = errno;
        ::close(in);
        return false;
    }
    if (S_ISDIR(st.st_mode)) {
        *err = EISDIR;
        ::close(in);
        return false;
    }
    std::string temp = ParentOf(to) + "/." + LeafOf(to) + ".XXXXXX";
    int out = ::mkostemp(temp.data(), O_CLOEXEC);
    if (out < 0) {
        *err = errno;
        ::close(in);
        return false;
    }
    bool ok = true;
    char buffer[65536];
    while (ok) {
        ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            ok = (got == 0);
            *err = ok ? 0 : errno;
            break;
        }
        for (ssize_t done = 0; done < got;) {
            ssize_t put = ::write(out, buffer + done, static_cast<size_t>(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0) {
                ok = false;
                *err = put < 0 ? errno : ENOSPC;
                break;
            }
            done += put;
        }
    }
    ::close(in);
    // Windows keeps the attributes and the time of the last write.
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    ::futimens(out, times);
    ::fchmod(out, st.st_mode & 07777);
    if (::close(out) != 0 && ok) {
        ok = false;
        *err = errno;
    }
    if (ok) {
        int result = replace ? ::rename(temp.c_str(), to.c_str()) : RenameNoReplace(temp, to);
        if (result != 0) {
            ok = false;
            *err = errno;
        }
    }
    if (!ok)
        ::unlink(temp.c_str());
    return ok;
}

bool IsDirectory(const std::string& native)
{
    struct stat st;
    return ::stat(native.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsReadOnlyFile(const std::string& native)
{
    struct stat st;
    return ::lstat(native.c_str(), &st) == 0 && !S_ISDIR(st.st_mode) && !S_ISLNK(st.st_mode) &&
           (st.st_mode & S_IWUSR) == 0;
}

// The shell helpers' texts live in buffers of MAX_PATH characters.
bool FitsPath(size_t length)
{
    return length < MAX_PATH;
}

} // namespace

DWORD ZulErrorFromErrno(int err, const std::string& nativePath)
{
    switch (err) {
    case 0:
        return ERROR_SUCCESS;
    case ENOENT:
        if (!nativePath.empty() && !IsDirectory(ParentOf(nativePath)))
            return ERROR_PATH_NOT_FOUND;
        return ERROR_FILE_NOT_FOUND;
    case ENOTDIR:
    case ELOOP:
        return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return ERROR_ACCESS_DENIED;
    case EEXIST:
        return ERROR_ALREADY_EXISTS;
    case ENOTEMPTY:
        return ERROR_DIR_NOT_EMPTY;
    case ENOSPC:
    case EDQUOT:
        return ERROR_DISK_FULL;
    case ENAMETOOLONG:
        return ERROR_FILENAME_EXCED_RANGE;
    case EMFILE:
    case ENFILE:
        return ERROR_TOO_MANY_OPEN_FILES;
    case EBUSY:
    case ETXTBSY:
        return ERROR_SHARING_VIOLATION;
    case ENOMEM:
        return ERROR_NOT_ENOUGH_MEMORY;
    case EINVAL:
        return ERROR_INVALID_PARAMETER;
    default:
        return ERROR_GEN_FAILURE;
    }
}

DWORD ZulFileAttributesOf(const std::string& name, const struct stat& st)
{
    DWORD attributes = 0;
    if (S_ISDIR(st.st_mode))
        attributes |= FILE_ATTRIBUTE_DIRECTORY;
    else if ((st.st_mode & S_IWUSR) == 0)
        attributes |= FILE_ATTRIBUTE_READONLY;
    if (name.size() > 1 && name[0] == '.' && name != "..")
        attributes |= FILE_ATTRIBUTE_HIDDEN;
    return attributes == 0 ? FILE_ATTRIBUTE_NORMAL : attributes;
}

FILETIME ZulFileTimeOf(const struct timespec& time)
{
    ULONGLONG ticks = 0;
    if (time.tv_sec >= -static_cast<LONGLONG>(kSecondsFrom1601To1970)) {
        ticks = (static_cast<ULONGLONG>(time.tv_sec + static_cast<LONGLONG>(kSecondsFrom1601To1970))) * 10000000ULL +
                static_cast<ULONGLONG>(time.tv_nsec / 100);
    }
    FILETIME out;
    out.dwLowDateTime = static_cast<DWORD>(ticks & 0xFFFFFFFFULL);
    out.dwHighDateTime = static_cast<DWORD>(ticks >> 32);
    return out;
}

WIN32_FILE_ATTRIBUTE_DATA ZulFileAttributeDataOf(const std::string& name, const struct stat& st)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    data.dwFileAttributes = ZulFileAttributesOf(name, st);
    data.ftCreationTime = ZulFileTimeOf(st.st_ctim);
    data.ftLastAccessTime = ZulFileTimeOf(st.st_atim);
    data.ftLastWriteTime = ZulFileTimeOf(st.st_mtim);
    ULONGLONG size = S_ISDIR(st.st_mode) ? 0 : static_cast<ULONGLONG>(st.st_size);
    data.nFileSizeHigh = static_cast<DWORD>(size >> 32);
    data.nFileSizeLow = static_cast<DWORD>(size & 0xFFFFFFFFULL);
    return data;
}

BOOL CreateDirectory(LPCTSTR lpPathName, LPSECURITY_ATTRIBUTES)
{
    if (lpPathName == nullptr || *lpPathName == '\0')
        return Fail(ERROR_PATH_NOT_FOUND);
    std::string native = ZulNativePath(lpPathName);
    if (::mkdir(native.c_str(), 0777) != 0)
        return Fail(errno == ENOENT ? ERROR_PATH_NOT_FOUND : ZulErrorFromErrno(errno, native));
    return TRUE;
}

BOOL RemoveDirectory(LPCTSTR lpPathName)
{
    if (lpPathName == nullptr)
        return Fail(ERROR_INVALID_PARAMETER);
    std::string native = ZulNativePath(lpPathName);
    if (::rmdir(native.c_str()) != 0) {
        if (errno == EEXIST)
            return Fail(ERROR_DIR_NOT_EMPTY);
        if (errno == ENOTDIR && !IsDirectory(native))
            return Fail(ERROR_DIRECTORY);
        return FailErrno(native);
    }
    return TRUE;
}

BOOL DeleteFile(LPCTSTR lpFileName)
{
    if (lpFileName == nullptr)
        return Fail(ERROR_INVALID_PARAMETER);
    std::string native = ZulNativePath(lpFileName);
    // Windows refuses to delete a read-only file.
    if (IsReadOnlyFile(native))
        return Fail(ERROR_ACCESS_DENIED);
    if (::unlink(native.c_str()) != 0)
        return FailErrno(native);
    return TRUE;
}

BOOL MoveFile(LPCTSTR lpExistingFileName, LPCTSTR lpNewFileName)
{
    return MoveFileEx(lpExistingFileName, lpNewFileName, MOVEFILE_COPY_ALLOWED);
}

BOOL MoveFileEx(LPCTSTR lpExistingFileName, LPCTSTR lpNewFileName, DWORD dwFlags)
{
    if (lpExistingFileName == nullptr || lpNewFileName == nullptr)
        return Fail(ERROR_INVALID_PARAMETER);
    std::string from = ZulNativePath(lpExistingFileName);
    std::string to = ZulNativePath(lpNewFileName);
    struct stat fromStat;
    if (::lstat(from.c_str(), &fromStat) != 0)
        return FailErrno(from);

    struct stat toStat;
    bool toExists = ::lstat(to.c_str(), &toStat) == 0;
    if (toExists && toStat.st_dev == fromStat.st_dev && toStat.st_ino == fromStat.st_ino) {
        // The same entry under another case: a rename to the caller's spelling.
        std::string given = lpNewFileName;
        size_t cut = given.find_last_of("\\/");
        std::string spelled = ParentOf(to) + "/" + (cut == std::string::npos ? given : given.substr(cut + 1));
        if (::rename(from.c_str(), spelled.c_str()) != 0)
            return FailErrno(spelled);
        return TRUE;
    }
    if (toExists) {
        if ((dwFlags & MOVEFILE_REPLACE_EXISTING) == 0)
            return Fail(ERROR_ALREADY_EXISTS);
        if (S_ISDIR(toStat.st_mode) || S_ISDIR(fromStat.st_mode))
            return Fail(ERROR_ACCESS_DENIED);
    }
    int result = (dwFlags & MOVEFILE_REPLACE_EXISTING) ? ::rename(from.c_str(), to.c_str()) : RenameNoReplace(from, to);
    if (result == 0)
        return TRUE;
    if (errno == EEXIST)
        return Fail(ERROR_ALREADY_EXISTS);
    if (errno == EXDEV && (dwFlags & MOVEFILE_COPY_ALLOWED) != 0 && !S_ISDIR(fromStat.st_mode)) {
        int err = 0;
        if (!CopyContents(from, to, (dwFlags & MOVEFILE_REPLACE_EXISTING) != 0, &err))
            return Fail(err == EEXIST ? ERROR_ALREADY_EXISTS : ZulErrorFromErrno(err, to));
        ::unlink(from.c_str());
        return TRUE;
    }
    return FailErrno(to);
}

BOOL CopyFile(LPCTSTR lpExistingFileName, LPCTSTR lpNewFileName, BOOL bFailIfExists)
{
    if (lpExistingFileName == nullptr || lpNewFileName == nullptr)
        return Fail(ERROR_INVALID_PARAMETER);
    std::string from = ZulNativePath(lpExistingFileName);
    std::string to = ZulNativePath(lpNewFileName);
    struct stat toStat;
    if (::lstat(to.c_str(), &toStat) == 0) {
        if (bFailIfExists)
            return Fail(ERROR_FILE_EXISTS);
        if (S_ISDIR(toStat.st_mode) || IsReadOnlyFile(to))
            return Fail(ERROR_ACCESS_DENIED);
    }
    int err = 0;
    if (!CopyContents(from, to, !bFailIfExists, &err)) {
        if (err == EEXIST)
            return Fail(ERROR_FILE_EXISTS);
        return Fail(ZulErrorFromErrno(err, ::access(from.c_str(), F_OK) == 0 ? to : from));
    }
    return TRUE;
}

DWORD GetFileAttributes(LPCTSTR lpFileName)
{
    if (lpFileName == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_FILE_ATTRIBUTES;
    }
    std::string native = ZulNativePath(lpFileName);
    struct stat st;
    if (::stat(native.c_str(), &st) != 0) {
        SetLastError(ZulErrorFromErrno(errno, native));
        return INVALID_FILE_ATTRIBUTES;
    }
    return ZulFileAttributesOf(LeafOf(native), st);
}

BOOL GetFileAttributesEx(LPCTSTR lpFileName, GET_FILEEX_INFO_LEVELS fInfoLevelId, LPVOID lpFileInformation)
{
    if (lpFileName == nullptr || lpFileInformation == nullptr || fInfoLevelId != GetFileExInfoStandard)
        return Fail(ERROR_INVALID_PARAMETER);
    std::string native = ZulNativePath(lpFileName);
    struct stat st;
    if (::stat(native.c_str(), &st) != 0)
        return FailErrno(native);
    *static_cast<LPWIN32_FILE_ATTRIBUTE_DATA>(lpFileInformation) = ZulFileAttributeDataOf(LeafOf(native), st);
    return TRUE;
}

BOOL SetFileAttributes(LPCTSTR lpFileName, DWORD dwFileAttributes)
{
    if (lpFileName == nullptr)
        return Fail(ERROR_INVALID_PARAMETER);
    std::string native = ZulNativePath(lpFileName);
    struct stat st;
    if (::stat(native.c_str(), &st) != 0)
        return FailErrno(native);
    // Only the read-only bit has a meaning here; it is the write permission.
    if (S_ISDIR(st.st_mode))
        return TRUE;
    mode_t mode = st.st_mode & 07777;
    if (dwFileAttributes & FILE_ATTRIBUTE_READONLY)
        mode &= ~static_cast<mode_t>(S_IWUSR | S_IWGRP | S_IWOTH);
    else
        mode |= S_IWUSR;
    if (::chmod(native.c_str(), mode) != 0)
        return FailErrno(native);
    return TRUE;
}

DWORD GetCurrentDirectory(DWORD nBufferLength, LPTSTR lpBuffer)
{
    char* cwd = ::getcwd(nullptr, 0);
    if (cwd == nullptr) {
        SetLastError(ZulErrorFromErrno(errno));
        return 0;
    }
    CString text = ZulWindowsPath(cwd);
    std::free(cwd);
    return CopyOut(text, nBufferLength, lpBuffer);
}

BOOL SetCurrentDirectory(LPCTSTR lpPathName)
{
    if (lpPathName == nullptr)
        return Fail(ERROR_INVALID_PARAMETER);
    std::string native = ZulNativePath(lpPathName);
    if (::chdir(native.c_str()) != 0)
        return FailErrno(native);
    return TRUE;
}

DWORD GetTempPath(DWORD nBufferLength, LPTSTR lpBuffer)
{
    const char* folder = std::getenv("TMPDIR");
    std::string native = (folder != nullptr && *folder != '\0') ? folder : "/tmp";
    if (native.back() != '/')
        native += '/';
    return CopyOut(ZulWindowsPath(native), nBufferLength, lpBuffer);
}

UINT GetTempFileName(LPCTSTR lpPathName, LPCTSTR lpPrefixString, UINT uUnique, LPTSTR lpTempFileName)
{
    if (lpPathName == nullptr || lpTempFileName == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    CString folder(lpPathName);
    if (!folder.IsEmpty() && !IsSeparator(folder[folder.GetLength() - 1]))
        folder += '\\';
    CString prefix = CString(lpPrefixString != nullptr ? lpPrefixString : "").Left(3);
    auto nameOf = [&](UINT unique) {
        CString name;
        name.Format("%s%s%X.TMP", folder.GetString(), prefix.GetString(), unique & 0xFFFFu);
        return name;
    };

    if (uUnique != 0) {
        CString name = nameOf(uUnique);
        if (!FitsPath(static_cast<size_t>(name.GetLength()))) {
            SetLastError(ERROR_BUFFER_OVERFLOW);
            return 0;
        }
        std::memcpy(lpTempFileName, name.GetString(), static_cast<size_t>(name.GetLength()) + 1);
        return uUnique & 0xFFFFu;
    }

    struct timespec now;
    ::clock_gettime(CLOCK_REALTIME, &now);
    UINT start = static_cast<UINT>((now.tv_nsec / 1000) ^ ::getpid()) & 0xFFFFu;
    for (UINT step = 0; step < 0x10000u; ++step) {
        UINT unique = (start + step) & 0xFFFFu;
        if (unique == 0)
            continue;
        CString name = nameOf(unique);
        if (!FitsPath(static_cast<size_t>(name.GetLength()))) {
            SetLastError(ERROR_BUFFER_OVERFLOW);
            return 0;
        }
        std::string native = ZulNativePath(name);
        int fd = ::open(native.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            std::memcpy(lpTempFileName, name.GetString(), static_cast<size_t>(name.GetLength()) + 1);
            return unique;
        }
        if (errno != EEXIST) {
            SetLastError(ZulErrorFromErrno(errno, native));
            return 0;
        }
    }
    SetLastError(ERROR_FILE_EXISTS);
    return 0;
}

DWORD GetFullPathName(LPCTSTR lpFileName, DWORD nBufferLength, LPTSTR lpBuffer, LPTSTR* lpFilePart)
{
    if (lpFilePart != nullptr)
        *lpFilePart = nullptr;
    if (lpFileName == nullptr || *lpFileName == '\0') {
        SetLastError(ERROR_INVALID_NAME);
        return 0;
    }
    std::string text;
    if (!IsSeparator(lpFileName[0])) {
        char* cwd = ::getcwd(nullptr, 0);
        if (cwd == nullptr) {
            SetLastError(ZulErrorFromErrno(errno));
            return 0;
        }
        text = cwd;
        std::free(cwd);
        text += '/';
    }
    text += lpFileName;

    // "." and ".." are resolved on the text, as Windows does, without the disk.
    std::string full;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t end = pos;
        while (end < text.size() && !IsSeparator(text[end]))
            ++end;
        std::string component = text.substr(pos, end - pos);
        if (component == "..") {
            size_t cut = full.find_last_of('\\');
            full.erase(cut == std::string::npos ? 0 : cut);
        } else if (!component.empty() && component != ".") {
            full += '\\';
            full += component;
        }
        if (end == text.size())
            break;
        pos = end + 1;
    }
    bool trailing = IsSeparator(text.back());
    if (full.empty() || trailing)
        full += '\\';

    DWORD result = CopyOut(CString(full), nBufferLength, lpBuffer);
    if (result < nBufferLength && lpBuffer != nullptr && lpFilePart != nullptr && !trailing) {
        size_t cut = full.find_last_of('\\');
        if (cut + 1 < full.size())
            *lpFilePart = lpBuffer + cut + 1;
    }
    return result;
}

BOOL PathFileExists(LPCTSTR pszPath)
{
    return GetFileAttributes(pszPath) != INVALID_FILE_ATTRIBUTES;
}

BOOL PathIsDirectory(LPCTSTR pszPath)
{
    DWORD attributes = GetFileAttributes(pszPath);
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return FALSE;
    return static_cast<BOOL>(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

BOOL PathAppend(LPTSTR pszPath, LPCTSTR pszMore)
{
    if (pszPath == nullptr || pszMore == nullptr)
        return FALSE;
    while (IsSeparator(*pszMore))
        ++pszMore;
    size_t length = std::strlen(pszPath);
    bool needSeparator = length > 0 && !IsSeparator(pszPath[length - 1]) && *pszMore != '\0';
    size_t more = std::strlen(pszMore);
    if (!FitsPath(length + (needSeparator ? 1 : 0) + more))
        return FALSE;
    if (needSeparator)
        pszPath[length++] = '\\';
    std::memcpy(pszPath + length, pszMore, more + 1);
    return TRUE;
}

BOOL PathRemoveFileSpec(LPTSTR pszPath)
{
    if (pszPath == nullptr || *pszPath == '\0')
        return FALSE;
    LPTSTR cut = nullptr;
    for (LPTSTR p = pszPath; *p != '\0'; ++p) {
        if (IsSeparator(*p))
            cut = p;
    }
    if (cut == nullptr) {
        *pszPath = '\0';
        return TRUE;
    }
    // A root keeps its separator.
    if (cut == pszPath)
        ++cut;
    if (*cut == '\0')
        return FALSE;
    *cut = '\0';
    return TRUE;
}

LPTSTR PathFindFileName(LPCTSTR pszPath)
{
    if (pszPath == nullptr)
        return nullptr;
    const char* name = pszPath;
    for (const char* p = pszPath; *p != '\0'; ++p) {
        if (IsSeparator(*p) && p[1] != '\0' && !IsSeparator(p[1]))
            name = p + 1;
    }
    return const_cast<LPTSTR>(name);
}

LPTSTR PathFindExtension(LPCTSTR pszPath)
{
    if (pszPath == nullptr)
        return nullptr;
    const char* dot = nullptr;
    const char* p = pszPath;
    for (; *p != '\0'; ++p) {
        if (*p == '.')
            dot = p;
        else if (IsSeparator(*p) || *p == ' ')
            dot = nullptr;
    }
    return const_cast<LPTSTR>(dot != nullptr ? dot : p);
}

void PathRemoveExtension(LPTSTR pszPath)
{
    if (pszPath != nullptr)
        *PathFindExtension(pszPath) = '\0';
}

BOOL PathRenameExtension(LPTSTR pszPath, LPCTSTR pszExt)
{
    if (pszPath == nullptr || pszExt == nullptr)
        return FALSE;
    LPTSTR ext = PathFindExtension(pszPath);
    size_t keep = static_cast<size_t>(ext - pszPath);
    size_t add = std::strlen(pszExt);
    if (!FitsPath(keep + add))
        return FALSE;
    std::memcpy(ext, pszExt, add + 1);
    return TRUE;
}

LPTSTR PathAddBackslash(LPTSTR pszPath)
{
    if (pszPath == nullptr)
        return nullptr;
    size_t length = std::strlen(pszPath);
    if (length == 0 || IsSeparator(pszPath[length - 1]))
        return pszPath + length;
    if (!FitsPath(length + 1))
        return nullptr;
    pszPath[length] = '\\';
    pszPath[length + 1] = '\0';
    return pszPath + length + 1;
}

BOOL ZulCreateFolderTree(LPCTSTR path)
{
    if (path == nullptr || *path == '\0')
        return Fail(ERROR_PATH_NOT_FOUND);
    std::string native = ZulNativePath(path);
    if (IsDirectory(native))
        return TRUE;
    for (size_t pos = native.find('/', 1); ; pos = native.find('/', pos + 1)) {
        std::string prefix = native.substr(0, pos);
        if (!prefix.empty() && ::mkdir(prefix.c_str(), 0777) != 0 && errno != EEXIST)
            return FailErrno(prefix);
        if (pos == std::string::npos || pos + 1 >= native.size())
            break;
    }
    if (!IsDirectory(native))
        return Fail(ERROR_ALREADY_EXISTS);
    return TRUE;
}
