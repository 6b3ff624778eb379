// The pages of a page document and its header flags, and the root element
// "Page" of the page document format.
#pragma once

#include "platform/afx.h"

#include <vector>

class IAttrSet;
class CPageLayout;

#define PAGESET_VERSION 109
#define PAGESET_MAX_ITEMS 64

class CPageSet {
public:
    CPageSet() = default;
    CPageSet(const CPageSet& other);
    CPageSet& operator=(const CPageSet&) = delete;
    virtual ~CPageSet();

    // bSystem: from the store of system pages, whose checksum is not checked.
    BOOL Load(IAttrSet* pRoot, BOOL bSystem);
    BOOL Save(IAttrSet* pRoot);
    static BOOL VerifyCheckSum(IAttrSet* pRoot, BOOL bSystem);

    CPageLayout* GetPage(int i) const;
    CPageLayout* GetActivePage() const;
    BOOL InsertPage(int nAt, CPageLayout* pPage);
    void InsertPageAt(int nAt, CPageLayout* pPage);
    BOOL RemovePage(int i);
    // Page i becomes the page that stood at order[i]; FALSE, nothing moved,
    // unless order holds each index once.
    BOOL ReorderPages(const std::vector<int>& order);
    void Clear(BOOL bDelete);
    BOOL AreAllPagesBlank() const;
    int GetPaneItemCount() const;
    // TRUE, after telling the user, when nAdd more items pass the limit.
    BOOL CheckPaneItemLimit(int nAdd) const;
    BOOL HasPageNamed(const CString& strName) const;
    int GetPageCount() const { return static_cast<int>(m_Pages.size()); }

    int GetPageNo() const { return m_nPageNo; }
    void SetPageNo(int nPageNo) { m_nPageNo = nPageNo; }
    int GetActive() const { return m_nActive; }
    void SetActive(int nActive) { m_nActive = nActive; }
    BOOL IsSystemPage() const { return m_bSystem; }
    void SetSystemPage(BOOL bSystem) { m_bSystem = bSystem; }
    BOOL IsSystemSave() const { return m_bSystemSave; }
    void SetSystemSave(BOOL bSystemSave) { m_bSystemSave = bSystemSave; }
    BOOL IsLock() const { return m_bLock; }
    void SetLock(BOOL bLock) { m_bLock = bLock; }
    BOOL IsShowTab() const { return m_bShowTab; }
    void SetShowTab(BOOL bShowTab) { m_bShowTab = bShowTab; }
    BOOL IsSyncSymbol() const { return m_bSyncSymbol; }
    void SetSyncSymbol(BOOL bSyncSymbol) { m_bSyncSymbol = bSyncSymbol; }
    BOOL IsRotate() const { return m_bRotate; }
    void SetRotate(BOOL bRotate) { m_bRotate = bRotate; }
    int GetRotateTimer() const { return m_nRotateTimer; }
    void SetRotateTimer(int nSeconds) { m_nRotateTimer = nSeconds; }
    CString GetSyncSymbolText() const { return m_strSyncSymbol; }
    void SetSyncSymbolText(LPCTSTR pszSymbol) { m_strSyncSymbol = pszSymbol; }

private:
    BOOL LoadPages(IAttrSet* pRoot, BOOL bSystem, int nVersion);

    int m_nPageNo = 0;
    int m_nActive = 0;
    BOOL m_bSystem = FALSE;
    BOOL m_bSystemSave = FALSE;
    BOOL m_bLock = FALSE;
    BOOL m_bShowTab = FALSE;
    BOOL m_bSyncSymbol = FALSE;
    std::vector<CPageLayout*> m_Pages;
    BOOL m_bRotate = FALSE;
    int m_nRotateTimer = 3;
    CString m_strSyncSymbol;
};
