// The symbol look-ups the utilities need of the quote hub, which stands
// above them and implements this interface.
#pragma once

#include "platform/afx.h"

class CMUSymbolListMgr;
class CSymbolTableMgr;
class CMUTitleMgr;

class ISymbolLookup {
public:
    virtual BOOL LookUpSymbolValue(int nField, CString strSymbol, CString strExtra, long& lValue) = 0;
    virtual BOOL LookUpSymbolString(int nField, CString strSymbol, CString strExtra, CString& strValue) = 0;
    virtual BOOL LookUpAuthorizedSymbolString(CString strSymbol, BOOL* pbAuthorized) = 0;
    virtual CString HandleDefaultExchangeSymbol(CString strSymbol) = 0;
    virtual CMUSymbolListMgr* GetSymbolListMgr() = 0;
    virtual CSymbolTableMgr* GetSymbolTableMgr() = 0;
    virtual CMUTitleMgr* GetTitleMgr() = 0;

protected:
    ~ISymbolLookup() = default;
};

// The quote hub; NULL before it is made and after it is gone.
ISymbolLookup* GetSymbolLookup();
