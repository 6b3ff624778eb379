// The measures, value texts and page indicator that every account report
// window shares.
#pragma once

#include "platform/mfc.h"

#include <string>

class CReportFonts;
class CStockAttr;
class CStockKey;

// Line heights: the taller of "國" in the text font and "W" in the digit
// font, of the first pair and of the second.
int CalcReportRowHeight(CWnd* pWnd, const CReportFonts* pFonts);
int CalcReportRowHeight2(CWnd* pWnd, const CReportFonts* pFonts);
// "國" in the text font and "8" in the digit font of the first pair.
int CalcTextCharWidth(CWnd* pWnd, const CReportFonts* pFonts);
int CalcDigitCharWidth(CWnd* pWnd, const CReportFonts* pFonts);
// 0 for an empty text.
int CalcTextWidth(CWnd* pWnd, const CString& str, CFont* pFont);

// With a symbol: its own price text of the value rounded half away from
// zero at its decimals; without one, pszFormat of the value.
CString FormatReportPrice(double dValue, const CStockAttr* pAttr, LPCSTR pszFormat);
// The quote server's form of a symbol (a brokerage code becomes its
// symbol ID); the symbol itself when the server knows no other.
CString GetKWSymbol(const CString& strSymbol);
// Whether dPrice shows as the symbol's quote field 10 (11) does: the key's
// valid quote, else the symbol table's item 170 (171); no value, or 0,
// matches nothing.
bool MatchesQuoteField10(const std::string& strSymbol, double dPrice, CStockKey* pKey);
bool MatchesQuoteField11(const std::string& strSymbol, double dPrice, CStockKey* pKey);
bool IsSymbolType6(const std::string& strSymbol, const CStockAttr* pAttr);
// Which query-server function a query code asks: "F022" 1, "F030" 2,
// "F031" 3, "F040" 4, "Q011" 5, else 0.
int GetQueryCodeIndex(const std::string& strCode);
// "page/pages" of an account report grid's rows; "1/1" while they fit.
CString GetReportPageText(CWnd* pReport);
