// The program folder, its user sub-folders, and small file tests. Folder
// results of the builders end with a backslash; GetAppPath does not.
#pragma once

#include "platform/afx.h"

// The program folder (the writable root), worked out on the first call and
// kept for the process, whatever handle later calls pass.
CString GetAppPath(HINSTANCE hInstance = NULL);
CString GetUserDataPath(HINSTANCE hInstance = NULL);
CString GetUserSoundPath(HINSTANCE hInstance = NULL);

BOOL IsDirectory(LPCTSTR lpszPath);
BOOL FileExists(LPCTSTR lpszPath);
// The last three characters are "exe" in any case; no dot needed.
BOOL HasExeExtension(LPCTSTR lpszPath);
// A relative name is taken under the program folder. FALSE for a missing
// file and for a program that is running.
BOOL CanOpenForExecute(LPCTSTR lpszPath);
// The whole content as text, read from its start.
CString MemFileText(CMemFile& file);
// Removes the folder's files that match the pattern; the first file that
// cannot be removed ends the run. Sub-folders are left alone.
void DeleteFilesInFolder(CString strFolder, CString strPattern);
