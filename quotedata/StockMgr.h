// The quote data hub: the symbol services of the data layer, and what the
// login server told it (the HTML-server host, the user id).
#pragma once

#include "platform/mfc.h"

#include <memory>

class CMUSymbolListMgr;
class CSymbolTableMgr;
class CMUTitleMgr;
class CNewsProviderList;

class CStockMgr : public CWnd {
public:
    CStockMgr();
    ~CStockMgr() override;

    CString GetHtmlHost() const { return m_strHtmlHost; }
    CString GetUserID() const { return m_strUserID; }
    void SetHtmlHost(const CString& strHost) { m_strHtmlHost = strHost; }
    void SetUserID(const CString& strUserID) { m_strUserID = strUserID; }

    // Key-value calls on the data layer (110 and 111 before a symbol page look-up).
    BOOL SetKeyValue(int nKey, LPCTSTR lpszValue);

    virtual BOOL LookUpSymbolString(int nKind, CString strSymbol, CString strExtra, CString& strText);
    virtual BOOL LookUpSymbolValue(int nKind, CString strSymbol, CString strExtra, long* pValue);
    virtual BOOL LookUpAuthorizedSymbolString(CString strSymbol, BOOL* pAuthorized);
    virtual CSymbolTableMgr* GetSymbolTableMgr();
    virtual CMUTitleMgr* GetTitleMgr();
    CMUSymbolListMgr* GetSymbolListMgr();
    void HandleDefaultExchangeSymbol(CString& strOut, CString strSymbol);
    BOOL GetNewsProviders(CNewsProviderList* pList);

    // The data layer's trade-type notification.
    void OnTradeTypeUpdate(int nTradeType);

private:
    std::unique_ptr<CMUSymbolListMgr> m_pSymbolLists;
    CString m_strHtmlHost;
    CString m_strUserID;
};

// The global stock-manager pointer: NULL until start-up publishes it.
CStockMgr* GetStockMgr();
void SetStockMgr(CStockMgr* pStockMgr);

// Fields left out of the field colour dialog.
BOOL IsExcludedFieldID(int nFieldID);
