// Whether an address from a service's settings or a server's notice may go to a browser.
#pragma once

#include "platform/afx.h"

// Only web addresses: a configured link must not be able to open a file or
// run a program.
BOOL IsWebLink(const CString& strLink);
