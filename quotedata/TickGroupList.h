// A special group: one server symbol whose tick records (series 10) name the
// list's members, so the server can change the membership while it is shown.
#pragma once

#include "quotedata/GroupList.h"

class CSpecialList : public CGroupList {
    DECLARE_DYNCREATE(CSpecialList)

public:
    CSpecialList();
    ~CSpecialList() override;

    BOOL Init(CStockMgr* pOwner, CMUSymbolListMgr* pMgr, CListID* pID, BOOL* pbRetry, int nFlag) override;
    int OnDataNotify(int nKind, void* pRecord, CArray<int>* pIndices, CStockTable* pTable) override;
    void Activate(BOOL bActive) override;
    void RemoveAll() override;

    BOOL LoadSpecial(HANDLE hGroup);
    CString GetSpecialSubtitle() const;
    CString GetSpecialSymbol() const { return m_strSpecialSymbol; }
    CStockKey* GetSpecialKey() const { return m_pSpecialKey; }

protected:
    BOOL LoadFound(HANDLE hGroup) override { return LoadSpecial(hGroup); }

private:
    BOOL MembersMatchTicks() const;
    BOOL RebuildFromTicks();
    BOOL FetchMemberAttrs();
    void DeleteKey();

    CString m_strSpecialSymbol;
    CStockKey* m_pSpecialKey;
};
