// The program's command line as Windows gives it, and Windows' rules for
// turning a command line into arguments and back, so that CreateProcess can
// start a program without a shell.
#pragma once

#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <string>
#include <vector>

// The program's arguments quoted by Windows' rules; splitting it again with
// ZulSplitCommandLine gives the same arguments.
LPTSTR GetCommandLine();

// Splits as the C runtime does: the first word is the program name (quotes
// group, backslashes are literal); in the other words, 2n backslashes before
// a quote give n and the quote groups, 2n+1 give n and a literal quote, and
// "" inside quotes is a literal quote.
std::vector<std::string> ZulSplitCommandLine(LPCTSTR commandLine);

// One argument quoted so that ZulSplitCommandLine gives it back unchanged.
CString ZulQuoteArgument(const std::string& argument);

// A whole command line; the first argument is quoted as a program name.
CString ZulJoinCommandLine(const std::vector<std::string>& arguments);
