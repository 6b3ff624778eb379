// Win32's profile-file calls over CIniFile. A file name without a folder is
// looked up in the writable root, where Windows would use its own folder.
#pragma once

#include "platform/core/String.h"
#include "platform/core/Types.h"

// lpAppName NULL lists the sections, lpKeyName NULL the section's keys, each
// ending in a NUL and the list in another; what does not fit is cut and the
// answer is nSize - 2. A value that does not fit is cut and the answer is nSize - 1.
DWORD GetPrivateProfileString(LPCTSTR lpAppName, LPCTSTR lpKeyName, LPCTSTR lpDefault, LPTSTR lpReturnedString,
                              DWORD nSize, LPCTSTR lpFileName);
UINT GetPrivateProfileInt(LPCTSTR lpAppName, LPCTSTR lpKeyName, INT nDefault, LPCTSTR lpFileName);
DWORD GetPrivateProfileSection(LPCTSTR lpAppName, LPTSTR lpReturnedString, DWORD nSize, LPCTSTR lpFileName);
DWORD GetPrivateProfileSectionNames(LPTSTR lpszReturnBuffer, DWORD nSize, LPCTSTR lpFileName);
// lpKeyName NULL deletes the section, lpString NULL the key.
BOOL WritePrivateProfileString(LPCTSTR lpAppName, LPCTSTR lpKeyName, LPCTSTR lpString, LPCTSTR lpFileName);
// lpString: "key=value" strings, each ending in a NUL, the list in another.
BOOL WritePrivateProfileSection(LPCTSTR lpAppName, LPCTSTR lpString, LPCTSTR lpFileName);

// The native path the profile calls use for lpFileName.
CString ZulProfileFilePath(LPCTSTR lpFileName);
