// A stock list of one symbol group of the symbol lists ("group,sub-group").
#pragma once

#include "quotedata/StockList.h"

class CGroupList : public CStockList {
    DECLARE_DYNCREATE(CGroupList)

public:
    BOOL Init(CStockMgr* pOwner, CMUSymbolListMgr* pMgr, CListID* pID, BOOL* pbRetry, int nFlag) override;
    // A list still equal to its group need not be made again.
    BOOL IsUpToDate() override;
    CString GetName() override { return m_strGroupName; }
    virtual int OnGroupHook(int nValue, void* pData) { return 0; }

    BOOL LoadGroup(HANDLE hGroup);
    BOOL IsSameGroupContent(HANDLE hGroup) const;

protected:
    // The group of the identifier's type and kind; a group that cannot be
    // found keeps the identifier and stays empty.
    BOOL InitGroup(CStockMgr* pOwner, CMUSymbolListMgr* pMgr, CListID* pID, BOOL* pbRetry, int nType, int nKind);
    virtual BOOL LoadFound(HANDLE hGroup) { return LoadGroup(hGroup); }

    CString m_strGroupName;
};
