// The program's folders: the writable root (the Parts' program folder) and the
// install's share folder. Both are worked out once and cached.
#pragma once

#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <string>

// $ZUL_HOME, else $XDG_DATA_HOME/zulKOR, else ~/.local/share/zulKOR; created on
// first use. Native form, without a trailing slash.
std::string ZulWritableRoot();
CString ZulWritableRootWindows();

// <folder of the program's bin/>/share, or $ZUL_SHARE. Native form.
std::string ZulShareFolder();
CString ZulShareFolderWindows();

// A file of the install: RELATIVE (either separator) under the writable root,
// else under the share folder, matched without case. Empty when in neither.
std::string ZulFindInstallFile(LPCTSTR relative);
CString ZulFindInstallFileWindows(LPCTSTR relative);

// The user's own folder: $HOME, else the password database's, else /tmp.
// Native form.
std::string ZulHomeFolder();

// Forgets the cached folders, so that they follow a changed environment.
void ZulResetAppPaths();
