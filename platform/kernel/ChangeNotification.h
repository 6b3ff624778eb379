// FindFirstChangeNotification and its two companions over inotify: a handle
// that is signalled when the folder (and, asked so, every folder below it)
// changes in a way the filter names, and stays so until
// FindNextChangeNotification arms it again.
#pragma once

#include "platform/core/Types.h"

#define FILE_NOTIFY_CHANGE_FILE_NAME 0x00000001
#define FILE_NOTIFY_CHANGE_DIR_NAME 0x00000002
#define FILE_NOTIFY_CHANGE_ATTRIBUTES 0x00000004
#define FILE_NOTIFY_CHANGE_SIZE 0x00000008
#define FILE_NOTIFY_CHANGE_LAST_WRITE 0x00000010

// INVALID_HANDLE_VALUE with ERROR_PATH_NOT_FOUND for a missing folder, or
// ERROR_INVALID_PARAMETER for an empty filter.
HANDLE FindFirstChangeNotification(LPCTSTR lpPathName, BOOL bWatchSubtree, DWORD dwNotifyFilter);
BOOL FindNextChangeNotification(HANDLE hChangeHandle);
BOOL FindCloseChangeNotification(HANDLE hChangeHandle);
