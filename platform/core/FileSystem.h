// The Win32 file and folder calls and the shell's path helpers. Paths are
// taken in either separator form and matched without case (see PathMap.h);
// paths handed out are in the backslash form.
#pragma once

#include "platform/core/Types.h"

#include <string>

struct stat;
struct timespec;

#define FILE_ATTRIBUTE_READONLY 0x00000001
#define FILE_ATTRIBUTE_HIDDEN 0x00000002
#define FILE_ATTRIBUTE_SYSTEM 0x00000004
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010
#define FILE_ATTRIBUTE_ARCHIVE 0x00000020
#define FILE_ATTRIBUTE_NORMAL 0x00000080
#define FILE_ATTRIBUTE_TEMPORARY 0x00000100
#define FILE_ATTRIBUTE_COMPRESSED 0x00000800
#define INVALID_FILE_ATTRIBUTES ((DWORD)-1)

#define MOVEFILE_REPLACE_EXISTING 0x00000001
#define MOVEFILE_COPY_ALLOWED 0x00000002
#define MOVEFILE_DELAY_UNTIL_REBOOT 0x00000004
#define MOVEFILE_WRITE_THROUGH 0x00000008

typedef enum _GET_FILEEX_INFO_LEVELS {
    GetFileExInfoStandard,
    GetFileExMaxInfoLevel
} GET_FILEEX_INFO_LEVELS;

typedef struct _WIN32_FILE_ATTRIBUTE_DATA {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
} WIN32_FILE_ATTRIBUTE_DATA, *LPWIN32_FILE_ATTRIBUTE_DATA;

BOOL CreateDirectory(LPCTSTR lpPathName, LPSECURITY_ATTRIBUTES lpSecurityAttributes);
BOOL RemoveDirectory(LPCTSTR lpPathName);
BOOL DeleteFile(LPCTSTR lpFileName);
BOOL MoveFile(LPCTSTR lpExistingFileName, LPCTSTR lpNewFileName);
BOOL MoveFileEx(LPCTSTR lpExistingFileName, LPCTSTR lpNewFileName, DWORD dwFlags);
BOOL CopyFile(LPCTSTR lpExistingFileName, LPCTSTR lpNewFileName, BOOL bFailIfExists);

DWORD GetFileAttributes(LPCTSTR lpFileName);
BOOL GetFileAttributesEx(LPCTSTR lpFileName, GET_FILEEX_INFO_LEVELS fInfoLevelId, LPVOID lpFileInformation);
BOOL SetFileAttributes(LPCTSTR lpFileName, DWORD dwFileAttributes);

// Buffer rules of Win32: the length copied without the NUL, or the size
// needed with the NUL when the buffer is too small.
DWORD GetCurrentDirectory(DWORD nBufferLength, LPTSTR lpBuffer);
BOOL SetCurrentDirectory(LPCTSTR lpPathName);
DWORD GetTempPath(DWORD nBufferLength, LPTSTR lpBuffer);
UINT GetTempFileName(LPCTSTR lpPathName, LPCTSTR lpPrefixString, UINT uUnique, LPTSTR lpTempFileName);
DWORD GetFullPathName(LPCTSTR lpFileName, DWORD nBufferLength, LPTSTR lpBuffer, LPTSTR* lpFilePart);

BOOL PathFileExists(LPCTSTR pszPath);
BOOL PathIsDirectory(LPCTSTR pszPath);

// The shell's path helpers work on the text only, with '\' separators, in
// buffers of MAX_PATH characters.
BOOL PathAppend(LPTSTR pszPath, LPCTSTR pszMore);
BOOL PathRemoveFileSpec(LPTSTR pszPath);
LPTSTR PathFindFileName(LPCTSTR pszPath);
LPTSTR PathFindExtension(LPCTSTR pszPath);
void PathRemoveExtension(LPTSTR pszPath);
BOOL PathRenameExtension(LPTSTR pszPath, LPCTSTR pszExt);
LPTSTR PathAddBackslash(LPTSTR pszPath);

// A folder with all its missing parents; TRUE when it already exists.
BOOL ZulCreateFolderTree(LPCTSTR path);

// The Win32 error code for an errno value of a call on NATIVEPATH: a missing
// entry whose folder is missing too is ERROR_PATH_NOT_FOUND, as on Windows.
DWORD ZulErrorFromErrno(int err, const std::string& nativePath = std::string());

// What Windows would report of a file: attributes (names starting with '.'
// are hidden; no write permission is read-only) and times.
DWORD ZulFileAttributesOf(const std::string& name, const struct stat& st);
FILETIME ZulFileTimeOf(const struct timespec& time);
// Attributes, times and size of a stat result, as Windows reports them for NAME.
WIN32_FILE_ATTRIBUTE_DATA ZulFileAttributeDataOf(const std::string& name, const struct stat& st);
