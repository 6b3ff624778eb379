// A second start hands over to the running terminal's frame manager and ends.
#pragma once

#include "platform/afx.h"

// Asks the running terminal for one more main window; FALSE when its frame
// manager is not found.
BOOL ActivateRunningInstance();
// Sends "ShellCmd:" + strArgs, without a terminating zero; FALSE when the
// frame manager is not found. What it answers is not used.
BOOL SendShellCommand(const CString& strArgs);
