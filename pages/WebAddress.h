// Whether a text is a web address a browser window can be sent to.
#pragma once

#include "platform/win32.h"

// A scheme, a host and what follows, at most 2047 characters, with no blank
// or control character; FALSE for an empty text.
BOOL IsValidWebAddress(LPCSTR pszUrl);
