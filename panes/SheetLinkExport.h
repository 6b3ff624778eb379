// The quote panes' export to a spreadsheet: the symbols' quote links go on
// the clipboard, and the user is told what was copied or that nothing was.
#pragma once

#include "platform/mfc.h"

// The links of the comma-separated symbols and the fields; TRUE when the
// clipboard took them.
BOOL ExportSheetLinks(CWnd* pOwner, const CString& strSymbols, const CString& strFields);
