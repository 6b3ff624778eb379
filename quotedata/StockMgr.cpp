#include "quotedata/StockMgr.h"

#include "app/muApp.h"
#include "app/MucMgr.h"
#include "app/GlobalServices.h"
#include "outside/muSymbol/MUSymbolListMgr.h"

namespace {
CStockMgr* s_pStockMgr = NULL;
}

CStockMgr* GetStockMgr()
{
    return s_pStockMgr;
}

void SetStockMgr(CStockMgr* pStockMgr)
{
    s_pStockMgr = pStockMgr;
}

CStockMgr::CStockMgr() : m_pSymbolLists(std::make_unique<CMUSymbolListMgr>())
{
    m_pSymbolLists->GetSymbolTableMgr()->RebuildSymbolTable("", -1);
}

CStockMgr::~CStockMgr()
{
    if (s_pStockMgr == this)
        s_pStockMgr = NULL;
}

BOOL CStockMgr::SetKeyValue(int nKey, LPCTSTR lpszValue)
{
    return nKey == 110 || nKey == 111;
}

BOOL CStockMgr::LookUpSymbolString(int nKind, CString strSymbol, CString strExtra, CString& strText)
{
    CSymbolTableMgr* pTable = GetSymbolTableMgr();
    return pTable != NULL && pTable->LookUpSymbolGetString(nKind, strSymbol, strExtra, strText);
}

BOOL CStockMgr::LookUpSymbolValue(int nKind, CString strSymbol, CString strExtra, long* pValue)
{
    CSymbolTableMgr* pTable = GetSymbolTableMgr();
    long lValue = 0;
    if (pTable == NULL || pValue == NULL || !pTable->LookUpSymbolGetValue(nKind, strSymbol, strExtra, lValue))
        return FALSE;
    *pValue = lValue;
    return TRUE;
}

BOOL CStockMgr::LookUpAuthorizedSymbolString(CString strSymbol, BOOL* pAuthorized)
{
    CSymbolTableMgr* pTable = GetSymbolTableMgr();
    CString strExch;
    BOOL bFound = pTable != NULL && pTable->LookUpSymbolGetString(112, strSymbol, "", strExch);
    if (pAuthorized != NULL)
        *pAuthorized = !strExch.IsEmpty() && pTable != NULL && pTable->IsAuthorizedExch(strExch);
    return bFound;
}

CSymbolTableMgr* CStockMgr::GetSymbolTableMgr()
{
    return m_pSymbolLists != NULL ? m_pSymbolLists->GetSymbolTableMgr() : NULL;
}

CMUTitleMgr* CStockMgr::GetTitleMgr()
{
    return NULL;
}

CMUSymbolListMgr* CStockMgr::GetSymbolListMgr()
{
    return m_pSymbolLists.get();
}

void CStockMgr::HandleDefaultExchangeSymbol(CString& strOut, CString strSymbol)
{
    CSymbolTableMgr* pTable = GetSymbolTableMgr();
    strOut = pTable != NULL ? pTable->HandleDefaultExchangeSymbol(strSymbol) : strSymbol;
}

BOOL CStockMgr::GetNewsProviders(CNewsProviderList* pList)
{
    return FALSE;
}

void CStockMgr::OnTradeTypeUpdate(int nTradeType)
{
    if (CmuApp* pApp = GetMuApp())
        pApp->SetTradeType(nTradeType);
}

BOOL IsExcludedFieldID(int nFieldID)
{
    switch (nFieldID) {
    case 1: case 2: case 3: case 47: case 80: case 81: case 99: case 100: case 126: case 129: case 132:
    case 134: case 135: case 152: case 153: case 155: case 156: case 157: case 160: case 161: case 164:
    case 168: case 253:
        return TRUE;
    default:
        return FALSE;
    }
}
