// The maker's user-data library: the folders of the user's tree.
#pragma once

#include "platform/core/Types.h"

// Creates every missing folder of the path, its last component included; a
// trailing separator is allowed. Components that exist keep their spelling,
// new ones take the caller's. A ".." component is refused (ERROR_BAD_PATHNAME):
// callers build these paths from names read out of files.
BOOL gfnBuildFolders(LPCTSTR lpszPath);

// The user folder tree under the writable root: "User", or "User\<account>"
// when lpszAccount is not empty, with Data, Favorite, Layout, Page, Recent,
// Sound and Config; beside "User" the folders LOG, CommLog, MsgRec, Download,
// UID, Strategy, OrderBucket and Plugin. An account that is not one plain
// folder name is refused with ERROR_INVALID_NAME before anything is created.
BOOL gfnBuildUserFolders(LPCTSTR lpszAccount);

// TRUE when the account can name a folder below "User" and nothing else.
BOOL gfnIsValidAccountFolder(LPCTSTR lpszAccount);
