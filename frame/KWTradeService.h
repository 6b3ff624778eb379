// The trade helpers the host offers plug-in libraries: a table of virtual
// operations in a fixed slot order, since its callers are built apart.
#pragma once

#include "platform/afx.h"

class CWnd;

class IKWTradeService {
public:
    virtual int Reserved0() = 0;
    virtual int Reserved1() = 0;
    // "%.4f" without the zeros that end its fraction, and the point when
    // nothing is left of it.
    virtual CString FormatNumber(double dValue) = 0;
    virtual CString GetTradeMainUID() = 0;
    // At least one digit, at most one "-" and one "."; other characters pass.
    virtual BOOL IsNumberText(CString str) = 0;
    virtual BOOL ShowMessage(CString strHtml, CString strText, HWND hParent) = 0;
    virtual int Reserved6(int, int) = 0;
    virtual CString GetTradeID(CString strSymbol) = 0;
    virtual BOOL ResolveSymbol(CWnd* pParent, CString strInput, CString* pSymbol, CString* pTitle) = 0;
    virtual BOOL IsEqual(double a, double b) = 0;
    virtual BOOL IsGreaterOrEqual(double a, double b) = 0;
    virtual BOOL IsLessOrEqual(double a, double b) = 0;
    virtual ~IKWTradeService() = default;
};
