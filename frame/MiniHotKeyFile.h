// The mini mode's hot-key file, relative to the program folder: the user's
// data folder, per user when the user has a sub-folder of their own.
#pragma once

#include "platform/core/String.h"

CString GetMiniHotKeyFile(const CString& strUserSubFolder);
