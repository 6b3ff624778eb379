// How symbol edit fields resolve what the user types, and how symbols are
// titled. Every look-up does nothing (FALSE, or the input as it stands)
// while there is no stock manager.
#pragma once

#include "platform/mfc.h"

#include "outside/muSymbol/muSymbolConstants.h"

class CStockMgr;

// Code, code.exchange, or either followed by a blank and a name; the table,
// then the quote server's search, then the symbol search dialog decide.
BOOL LookupSymbolInput(HWND hParent, CString strInput, CString& strSymbol);
BOOL LookupSymbolAndTitle(CWnd* pParent, CString strInput, CString& strSymbol, CString& strTitle);
// An empty input takes the edit's text; on success the edit shows the title.
BOOL LookupSymbolForEdit(CWnd* pEdit, CWnd* pParent, CString strInput, CString& strSymbol, CString& strTitle);
BOOL GetSymbolTitle(CString strSymbol, CString& strTitle);
CString FormatSymbolTitle(const SymbolInfo& info);
CString GetSymbolDisplayNameEx(CString strSymbol, CString strKey, BOOL bWithCode, BOOL bKeyFromSymbol);
// The name from the stock manager's table, with the code when bWithCode; the
// symbol itself when the table does not know it.
CString GetSymbolDisplayName(LPCTSTR lpszSymbol, LPCTSTR lpszKey, BOOL bWithCode);
BOOL IsKnownSymbol(CStockMgr* pStockMgr, CString strSymbol);

BOOL DoSearchFinIndi(HWND hParent, CString& strText, CString& strSymbol);
BOOL DoSearchCommIndi(HWND hParent, CString& strText, CString& strSymbol);
BOOL DoSearchOptionIndi(HWND hParent, CString& strText, CString& strSymbol);
