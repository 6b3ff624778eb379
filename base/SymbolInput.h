// How symbol edit fields resolve what the user types, and how symbols are
// titled. Every look-up does nothing (FALSE, or the input as it stands)
// while there is no stock manager.
#pragma once

#include "platform/mfc.h"

#include "outside/muSymbol/muSymbolConstants.h"

class ISymbolLookup;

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
BOOL IsKnownSymbol(ISymbolLookup* pStockMgr, CString strSymbol);

// The information searches: strText is the current code, then the chosen
// entry's name; strSymbol its code. FALSE without a symbol-list manager.
BOOL DoSearchFinIndi(HWND hParent, CString& strText, CString& strSymbol);
BOOL DoSearchCommIndi(HWND hParent, CString& strText, CString& strSymbol, const CString& strCategoryTitle,
    const CString& strNameTitle, int nInfoType);
// strNumber: the number the chosen option entry carries, as text.
BOOL DoSearchOptionIndi(HWND hParent, CString& strText, CString& strSymbol, CString& strNumber);
// The search of information list nInfoType (8, 10, 11 or 24; list 24 with
// its category and commodity titles); FALSE for another list. *pNumber gets
// the number of a chosen entry of list 11.
BOOL DoSearchInfoIndi(HWND hParent, int nInfoType, CString& strText, CString& strSymbol, CString* pNumber = nullptr);
