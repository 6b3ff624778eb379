// Small colour and text helpers of the quote windows: the user's colour of a
// field, the preset list and mark colours, and texts for menus and settings.
#pragma once

#include "platform/afx.h"
#include "platform/core/StringArray.h"

#include <vector>

class CColorSet;
class CFontRef;
class CToolTipCtrl;
class CWnd;

// The user's colour of a field for the colour set's style, or a rule code
// (-1, -2, -3); 0 without a setting. A list made for another number of title
// fields is first brought to the title list's length, its entries kept.
COLORREF GetUserFieldColor(int nFieldID, CColorSet* pColors);
BOOL IsPresetListColor(COLORREF cr, CColorSet* pColors);
// ">>", or empty for a window of no main window or of one in borderless full
// screen.
CString GetRowMarkText(CWnd* pWnd);
// The symbol's list colour when its exchange is authorised, else colour 25.
COLORREF GetSymbolColor(CString strSymbol, CColorSet* pColors);
// The font manager's default font of its largest size; NULL without one.
CFontRef* GetLargestDefaultFont();
// Whether the login server gives the exchange (8 or 9) its full quote level:
// the level-2 entitlement of the mainland exchanges.
BOOL CheckExchangeLoginLevel(int nExchID);
// The symbol right-trimmed and, with bStrip, without its exchange suffix as
// the symbol table splits it (by the last "." without a table).
void StripExchangeByTable(CString* pSymbol, BOOL bStrip);
// Item nIndex of symbols, through StripExchangeByTable; unchanged outside them.
void GetListSymbolByTable(CString* pSymbol, const std::vector<CString>& symbols, int nIndex, BOOL bStrip);
BOOL IsPresetMarkColor(COLORREF cr, CColorSet* pColors);
// The count of replacements.
int ReplaceAll(CString* pText, CString strOld, CString strNew);
// Every "&" doubled, so that a menu or a static control shows it as it is.
CString DoubleAmpersands(CString strText);
// The atoi value of every field; an empty field is 0, an empty rest after the
// last separator adds nothing.
void SplitFieldsToUIntArray(const CString& strText, CUIntArray& arr, char chSep);
// Every piece between separators of one character, empty ones and the last included.
void SplitTextKeepEmpty(CString strText, CString strSep, CStringArray* pArr);

// A control as a tool of its parent, known by its handle.
void AddCtrlToolTip(CToolTipCtrl* pTip, CWnd* pCtrl, LPCTSTR lpszText);
void AddRectToolTip(CToolTipCtrl* pTip, CWnd* pWnd, LPCTSTR lpszText, LPCRECT lpRect, UINT nID);
// Removes the tool of pWnd with nID, and any copies of it.
BOOL RemoveToolTip(CToolTipCtrl* pTip, CWnd* pWnd, UINT nID);
// Removes every area tool of pWnd.
BOOL RemoveWindowToolTips(CToolTipCtrl* pTip, CWnd* pWnd);
