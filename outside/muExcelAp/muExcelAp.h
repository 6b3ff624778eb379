// muExcelAp: the Excel quote server. Excel automation does not exist here: the
// server starts with no clients and never gets one. A quote selection goes to
// the clipboard instead, as a table a spreadsheet pastes.
#pragma once

#include "platform/core/String.h"
#include "platform/core/Types.h"

// TRUE: the server runs, without clients; the first start logs that no
// spreadsheet link exists here.
BOOL InitExcelServer(LPCSTR pszAppID);
void FiniExcelServer();
// FALSE: no spreadsheet can be linked.
BOOL IsExcelServerAvailable();
// The symbols ("a,b,", as a pane lists them) and the first-line fields of a
// title's field list ("1,0,0;48,79,0") as tab-separated rows: a header of
// field ids, then a row per symbol with a DDE formula of server pszServer per
// field. FALSE, leaving the clipboard, without symbols or fields or when the
// clipboard cannot be opened.
BOOL ddeQuoteSeltitle(HWND hWnd, LPCSTR pszServer, LPCSTR pszSymbols, LPCSTR pszFields, int nFlag);
// The table itself.
CString ddeQuoteSelText(LPCSTR pszServer, LPCSTR pszSymbols, LPCSTR pszFields);
// The spreadsheet links of the quotes (with the user's data folder), the
// K-lines and the history under DDE server pszServer: FALSE, as no
// spreadsheet can be linked here; each refusal is logged.
BOOL DDEQuote(LPCSTR pszServer, LPCSTR pszDataFolder);
BOOL DDEKLine(LPCSTR pszServer);
BOOL DDEHist(LPCSTR pszServer);
