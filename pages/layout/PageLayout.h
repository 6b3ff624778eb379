// One page of a page document: its size, parameters, rule text and up to 32
// panes, and the page's part of the page document format.
#pragma once

#include "platform/afx.h"

#include "panes/PaneLayout.h"

#include <memory>

class CArea;
class IAttrSet;

#define PAGE_MAX_PANES 32

class CPageLayout {
public:
    CPageLayout();
    CPageLayout(const CPageLayout& other);
    CPageLayout& operator=(const CPageLayout&) = delete;
    virtual ~CPageLayout();

    BOOL Load(IAttrSet* pPage, BOOL bSystem, int nVersion);
    BOOL Save(IAttrSet* pPage, BOOL bSystemSave);
    BOOL SaveSymbolLists(IAttrSet* pPage);
    BOOL SaveTitleLists(IAttrSet* pPage);

    // Slot i, or the next free slot for -1; a new entry there has one tab.
    void SetPaneItem(int i, CPaneItem* pItem);
    BOOL InsertPane(int i, CPaneItem* pItem);
    void RemovePane(int i);
    // On the active pane's tabs.
    BOOL InsertTab(int nAt, CPaneItem* pItem);
    BOOL RemoveTab(int nAt);
    CPaneItem* GetActiveItem(int i) const;
    void InitPaneItems();
    BOOL IsBlank() const;
    int GetItemCount() const;
    int FindFreeSyncID() const;
    void ClearLonelySyncIDs();
    CPaneLayout* FindEntryByFrame(CWnd* pFrame) const;
    CPaneLayout* FindEntryByItem(CPaneItem* pItem) const;
    BOOL MoveEntryTo(int nTo, int nFrom, CPaneItem* pItem);
    BOOL HasWarrantRule() const { return m_strPageRule.Find("Warrant") >= 0; }
    void ClearPanes();
    // The area's size and panes, each pane one new item over its rectangle.
    void FromArea(const CArea& area);
    // One pane's record, as a page holds it under "Pane"; an empty pane
    // leaves pEntry empty and still reads, a ModeNo beyond what a page
    // document holds does not.
    static BOOL LoadPaneRecord(IAttrSet* pPane, int& nVersion, std::unique_ptr<CPaneLayout>& pEntry);
    static BOOL SavePaneRecord(IAttrSet* pPane, const CPaneLayout* pEntry);

    CPaneLayout* GetEntry(int i) const { return i >= 0 && i < PAGE_MAX_PANES ? m_Panes[i] : NULL; }
    CPaneItemArray* GetTabs(int i) const;
    BOOL IsMultiSync(int i) const;
    BOOL IsShowTab(int i) const;
    BOOL IsAssignTab(int i) const;
    // -1 for an empty slot.
    int GetActiveTab(int i) const;
    BOOL IsRotate(int i) const;
    BOOL IsShowModeTB(int i) const;
    int GetRotateTime(int i) const;
    CString GetPaneText(int i) const;
    void SetPaneText(int i, LPCTSTR pszText);

    CString GetName() const { return m_strName; }
    void SetName(LPCTSTR pszName) { m_strName = pszName; }
    CString GetPageRule() const { return m_strPageRule; }
    void SetPageRule(LPCTSTR pszRule) { m_strPageRule = pszRule; }
    BOOL GetShowCrossLine() const { return m_bShowCrossLine; }
    void SetShowCrossLine(BOOL bShow) { m_bShowCrossLine = bShow ? 1 : 0; }
    int GetVersion() const { return m_nVersion; }
    CSize GetSize() const { return m_Size; }
    void SetSize(const CSize& size) { m_Size = size; }
    int GetPaneNo() const { return m_nPaneNo; }
    int GetActive() const { return m_nActive; }
    void SetActive(int nActive) { m_nActive = nActive; }
    int GetZoom() const { return m_bZoom; }
    void SetZoom(int bZoom) { m_bZoom = bZoom; }
    int GetInherit() const { return m_bInherit; }
    void SetInherit(int bInherit) { m_bInherit = bInherit; }

private:
    BOOL LoadParam(IAttrSet* pPage);
    void LoadSymbolLists(IAttrSet* pPage);
    void LoadTitleLists(IAttrSet* pPage);
    BOOL LoadPanes(IAttrSet* pPage, int& nVersion);
    BOOL SavePane(IAttrSet* pPage, int i);
    // Hands each tab in slot order its own numbered child of pPage.
    template <class WRITE>
    BOOL SaveTabLists(IAttrSet* pPage, LPCTSTR pszChild, WRITE write);

    CSize m_Size;
    int m_nPaneNo = 0;
    int m_nActive = 0;
    CPaneLayout* m_Panes[PAGE_MAX_PANES];
    int m_bZoom = 0;
    int m_bInherit = 0;
    CString m_strName;
    CString m_strPageRule;
    int m_nVersion = 0;
    BYTE m_bShowCrossLine = 0;
};
