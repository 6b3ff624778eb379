// The trade service of the application service: number texts and
// comparisons for the plug-ins, and the trade side's message.
#pragma once

#include "frame/KWTradeService.h"

class CPluginTradeService : public IKWTradeService {
public:
    int Reserved0() override { return 0; }
    int Reserved1() override { return 0; }
    CString FormatNumber(double dValue) override;
    // The main UID of the active trade service's identity; empty without one.
    CString GetTradeMainUID() override;
    BOOL IsNumberText(CString str) override;
    // The trade bar's message dialog with OK and Cancel; TRUE when closed
    // with OK.
    BOOL ShowMessage(CString strHtml, CString strText, HWND hParent) override;
    int Reserved6(int, int) override { return 1; }
    // The quote library's trade id of the symbol; empty when it has none.
    CString GetTradeID(CString strSymbol) override;
    // Typed text to a symbol and its title; TRUE when both were found.
    BOOL ResolveSymbol(CWnd* pParent, CString strInput, CString* pSymbol, CString* pTitle) override;
    BOOL IsEqual(double a, double b) override;
    BOOL IsGreaterOrEqual(double a, double b) override;
    BOOL IsLessOrEqual(double a, double b) override;
};
