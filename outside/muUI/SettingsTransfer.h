// The settings export and import of the maker's control library: the files of
// the user folder in one section file. Secrets, log keys, the connector's
// keys and the identity stores never travel.
#pragma once

#include "platform/mfc.h"

// Asks where to save (default name lpszFileName) and packs every settings
// file below lpszFolder (empty: the program folder's "User"); TRUE when the
// file was written.
BOOL ShowExportFiles(CWnd* pOwner, LPCTSTR lpszFolder, LPCTSTR lpszFileName, LPCTSTR lpszAppId);
// Asks for an exported file: strSource its path; TRUE when one was chosen.
BOOL ShowImportDlg(CWnd* pOwner, CString& strSource, CString& strOther);
// Puts the files of lpszSource back below lpszFolder (empty: as for the
// export), each whole or not at all; FALSE when the file cannot be read or
// an entry could not be written. Entries that would leave the folder, and
// the files that never travel, are passed over.
BOOL ShowImportFiles(CWnd* pOwner, LPCTSTR lpszSource, LPCTSTR lpszFolder, LPCTSTR lpszAppId);

// The files under lpszFolder an export takes, relative, in '\' form.
void CollectSettingsFiles(LPCTSTR lpszFolder, CStringArray& arrFiles);
// TRUE for a name that may travel: neither a kept secret nor outside its folder.
BOOL IsTransferableSettingsFile(const CString& strRelative);

// The whole file at once, its folders made first, or nothing when it fails.
BOOL muWriteWholeFile(LPCTSTR lpszPath, const void* pData, DWORD nSize);
