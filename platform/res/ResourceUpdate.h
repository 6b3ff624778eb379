// Listing and rewriting a module's resources under Win32's names. A module
// here is a folder of resource files: LoadLibrary of the folder's path loads
// it, and an update writes its raw-data resources (RT_RCDATA, the only type
// an update takes) as one file each under "rcdata/", listed by a generated
// "rcdata.rc" in the folder. The other resource files are left alone.
#pragma once

#include "platform/core/Types.h"

#ifndef ERROR_RESOURCE_ENUM_USER_STOP
#define ERROR_RESOURCE_ENUM_USER_STOP 15106
#endif

typedef BOOL(CALLBACK* ENUMRESNAMEPROC)(HMODULE hModule, LPCTSTR lpType, LPTSTR lpName, LONG_PTR lParam);

// Text names in upper case, numbered ones as MAKEINTRESOURCE; FALSE with
// ERROR_RESOURCE_TYPE_NOT_FOUND when the module has none of the type, with
// ERROR_RESOURCE_ENUM_USER_STOP when the callback stopped it.
BOOL EnumResourceNames(HMODULE hModule, LPCTSTR lpType, ENUMRESNAMEPROC lpEnumFunc, LONG_PTR lParam);

// NULL with ERROR_PATH_NOT_FOUND unless pFileName is a module folder.
HANDLE BeginUpdateResource(LPCTSTR pFileName, BOOL bDeleteExistingResources);
// No data (NULL or 0 bytes) removes the resource. Only RT_RCDATA:
// ERROR_NOT_SUPPORTED for any other type.
BOOL UpdateResource(HANDLE hUpdate, LPCTSTR lpType, LPCTSTR lpName, WORD wLanguage, LPVOID lpData, DWORD cb);
// Writes the changes unless fDiscard, each file through a temporary renamed
// over it; the handle is closed either way.
BOOL EndUpdateResource(HANDLE hUpdate, BOOL fDiscard);
