// The login server's file times: "yyyymmddhhmmss" in its own zone, UTC+8.
#pragma once

#include "platform/afx.h"

// Seconds since 1970 (UTC) of a server time; FALSE unless it is exactly 14
// digits of a real date and time.
BOOL ParseServerFileTime(const CString& strTime, time_t* ptTime);
// The file's modification time becomes the server time; a text that does not
// parse leaves the file as it is.
BOOL SetServerFileTime(LPCTSTR lpszFile, const CString& strTime);
