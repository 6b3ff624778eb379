// User-typed text made fit for a log line: it can neither start a line of its
// own nor make the line long. Every log line that carries such text (IDs,
// symbols, addresses, what a server echoes of them) passes it through here.
#pragma once

#include "outside/MULog/MULogConstants.h"
#include "platform/core/String.h"

// Control characters and '\' escaped (\n, \r, \t, \\, \xHH); cut after
// nMaxChars characters (code points of UTF-8 text, double-byte pairs of text
// in a legacy code page) and ended with "…" ("..." for legacy text). A
// nMaxChars of 0 or less escapes without a cut.
CString MULogTyped(LPCTSTR lpszText, int nMaxChars = MULOG_TYPED_MAX);
