// A stock list that several threads use (a pane and its event sinks): every
// call takes the section first. The wrapper owns the list.
#pragma once

#include "quotedata/StockList.h"

#include "platform/kernel/CriticalSection.h"

class CLockedStockList : public CCriticalSection {
public:
    explicit CLockedStockList(CStockList* pList);
    ~CLockedStockList() override;
    CLockedStockList(const CLockedStockList&) = delete;
    CLockedStockList& operator=(const CLockedStockList&) = delete;

    int OnDataNotify(int nKind, void* pRecord, CArray<int>* pIndices, CStockTable* pTable);
    BOOL Init(CStockMgr* pOwner, CMUSymbolListMgr* pMgr, CListID* pID, BOOL* pbRetry, int nFlag);
    BOOL IsUpToDate();
    BOOL GetSourceCodes(CString& strCodes);
    int GetSymbol(int nIndex, LPTSTR pszCode, BOOL bNoExch);
    int GetSymbolStr(int nIndex, CString& strCode, BOOL bNoExch);
    int GetCount();
    void BuildTable();
    CListID GetListID();
    // *pnIndex -1 when the code is not in the table.
    BOOL LookupCode(CString strCode, int* pnIndex);
    // The second codes enter the table beside the codes.
    void BuildTableBySecondCode();
    // The codes joined by ","; each one appended to pCodes as well.
    CString JoinCodes(CStringArray* pCodes);

private:
    CStockList* m_pList;
};
