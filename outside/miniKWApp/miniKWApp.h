// miniKWApp: the mini-mode library: the hot keys that switch the display
// mode, kept in the user's "minimode.xml":
//   <MiniMode><HotKey Which="0" Key="112"/><HotKey Which="1" Key="113"/></MiniMode>
// (Key a virtual-key code).
#pragma once

#include "platform/core/String.h"
#include "platform/core/Types.h"

// Hot key nWhich (0 or 1) of strFile, a path under the program folder when
// bRelative ("\User\Data\minimode.xml"); FALSE, leaving nKey, without the
// file, the entry or a key from 1 to 254.
BOOL GetHotkey(int& nKey, int nWhich, const CString& strFile, bool bRelative);
