// The quote hub's interface: what windows, the mini-mode window and plug-ins
// call to register for notifications and to make keys, lists and title sets.
// The slot order is fixed; new operations go at the end.
#pragma once

#include "platform/afx.h"

class CNewsList;
class CNewsProviderList;
class CColorSet;
class CStockKey;
class CMUSymbolListMgr;
class CSymbolTableMgr;
class CMUTitleMgr;
class CListID;
class CStockList;
class CTitleColumnSet;

// The BOOL operations hand their result back through a pointer or reference argument, so the
// return value stays free for success or a plain yes or no.
class IStockMgr {
public:
    virtual BOOL CreateNewsTitleListObj(CNewsList** ppList) = 0;
    virtual CNewsProviderList* CreateNewsProviderList() = 0;
    virtual CColorSet* GetColorSet() = 0;
    // Registration goes by window handle, not by object, so the same HWND has to be given to
    // RemoveNotifyWnd.
    virtual BOOL AddNotifyWnd(HWND hWnd) = 0;
    virtual BOOL RemoveNotifyWnd(HWND hWnd) = 0;
    // The symbol strings come by value, so an implementation may alter its copies; lValue is the
    // caller's own variable.
    virtual BOOL LookUpSymbolValue(int nField, CString strSymbol, CString strExtra, long& lValue) = 0;
    virtual BOOL LookUpSymbolString(int nField, CString strSymbol, CString strExtra, CString& strValue) = 0;
    virtual BOOL LookUpAuthorizedSymbolString(CString strSymbol, BOOL* pbAuthorized) = 0;
    virtual BOOL CreateStockKey(LPCSTR pszSymbol, CStockKey** ppKey, int nFlag) = 0;
    virtual CString HandleDefaultExchangeSymbol(CString strSymbol) = 0;
    virtual CMUSymbolListMgr* GetSymbolListMgr() = 0;
    virtual CSymbolTableMgr* GetSymbolTableMgr() = 0;
    virtual CMUTitleMgr* GetTitleMgr() = 0;
    // pID is not const: an implementation may rewrite the caller's identifier, so pass a copy if
    // the original is still needed.
    virtual BOOL CheckSymbolList(CMUSymbolListMgr* pMgr, CListID* pID, int nFlag) = 0;
    virtual BOOL AddSymbolList(CListID* pID) = 0;
    virtual BOOL CreateStockList(CListID* pID, CStockList** ppList, int nFlag) = 0;
    // The same holds for the title identifiers, which are passed by non-const reference.
    virtual BOOL HasTitle(CString& strTitleID) = 0;
    virtual BOOL GetDefaultTitleID(CString& strTitleID) = 0;
    virtual BOOL GetDefaultListID(CMUSymbolListMgr* pMgr, CListID* pID, int nFlag) = 0;
    virtual BOOL GetDefaultGroupID(CMUSymbolListMgr* pMgr, CListID* pID, int nFlag) = 0;
    virtual BOOL LookUpSymbolInt(int nField, CString strSymbol, CString strExtra, int& nValue) = 0;
    virtual BOOL CreateTitleSetByID(CString& strTitleID, CTitleColumnSet** ppSet) = 0;
    virtual BOOL CreateTitleSetByIndex(int nIndex, CTitleColumnSet** ppSet) = 0;
    virtual BOOL GetListFirstSymbol(CString& strSymbol, CListID* pID) = 0;
    virtual void ClearNewsHeadlines() = 0;
    virtual void RemoveNewsProviderHeadlines(LPCSTR pszProvider) = 0;

protected:
    // Protected and not virtual: nobody can delete the hub through this interface, and the
    // destructor takes no slot in the table.
    ~IStockMgr() = default;
};
