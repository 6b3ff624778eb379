// Paths inside the system keep Windows' form with '\' separators; these turn
// them into paths of the file system and back.
#pragma once

#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <string>

// The native path of a path text in either separator form. Each component
// that exists is matched without case, as on Windows; the rest keep the
// caller's spelling, so a new file or folder is named as asked. Relative
// paths stay relative to the current directory.
std::string ZulNativePath(LPCTSTR path);

// The backslash form of a native path.
CString ZulWindowsPath(const std::string& nativePath);

// PATH in the backslash form from the root, its "." and ".." walked on the
// text and empty components dropped: "\\" for the root itself.
CString ZulCollapsedPath(LPCTSTR path);
