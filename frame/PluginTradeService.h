// The trade service of the application service: number texts and
// comparisons for the plug-ins, and the trade side's message.
#pragma once

#include "frame/KWTradeService.h"

class CPluginTradeService : public IKWTradeService {
public:
    int Reserved0() override { return 0; }
    int Reserved1() override { return 0; }
    CString FormatNumber(double dValue) override;
    // Empty while the trade side keeps no identity list.
    CString GetTradeMainUID() override { return CString(); }
    BOOL IsNumberText(CString str) override;
    // TRUE when closed with OK.
    BOOL ShowMessage(CString strHtml, CString strText, HWND hParent) override;
    int Reserved6(int, int) override { return 1; }
    // Empty: the quote library names no trade ids.
    CString GetTradeID(CString) override { return CString(); }
    BOOL ResolveSymbol(CWnd*, CString, CString*, CString*) override { return FALSE; }
    BOOL IsEqual(double a, double b) override;
    BOOL IsGreaterOrEqual(double a, double b) override;
    BOOL IsLessOrEqual(double a, double b) override;
};
