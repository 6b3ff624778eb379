// A settings database that SQLite cannot read is set aside under a
// timestamped name before anything opens it, so that the program starts
// from a fresh one and the damaged file stays for the user or support.
#pragma once

#include "platform/afx.h"

#include <string>

// TRUE when the file was damaged and has been moved to *pAside (its
// journal files with it). A missing or sound file is left alone.
BOOL SetAsideDamagedStore(const std::string& file, std::string* pAside);
