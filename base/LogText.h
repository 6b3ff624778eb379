// The time-stamped lines of the login and refresh dialogs' log boxes.
#pragma once

#include "platform/mfc.h"

// Appends "hh:mm:ss <line>\r\n" at the end of the edit control's text and
// scrolls to it; FALSE for a NULL control.
BOOL AppendLogLine(CWnd* pEdit, const CString& strLine);
