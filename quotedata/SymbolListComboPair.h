// The two combo boxes behind the symbol-list chooser of a tool bar: the
// category combo 5003 offers the user's lists (kinds 1 and 6, two fixed
// entries) and the directory's groups of kinds 1 and 3, the item combo 5004
// the lists of the category chosen there.
#pragma once

#include "outside/muSymbol/MUSymbolListMgr.h"
#include "platform/kit.h"

#include <vector>

class CListID;

class CSymbolListComboPair {
public:
    // Without a manager the quote data hub's is asked at each load.
    explicit CSymbolListComboPair(CMUSymbolListMgr* pMgr = NULL) : m_pMgr(pMgr) {}

    BOOL Init(CXTPControlComboBox* pGroups, CXTPControlComboBox* pLists);
    // Modes 1, 5, 8, 10, 11, 12 and 16 offer the groups of kind 1, mode 4
    // those of kinds 1 and 3, every other mode none.
    void FillCategories(int nMode);
    int GetMode() const { return m_nMode; }
    // Also loads again the sub-groups of the group chosen, when of that kind.
    BOOL ReloadGroups(int nKind, BOOL bKeepSelection);
    // The sub-groups of one group of kind 1 or 3; FALSE for a group the
    // manager does not know. With bKeepSelection, when that group is the one
    // shown, its items are filled again and the sub-group chosen stays.
    BOOL ReloadSubGroups(int nKind, LPCSTR pszGroup, BOOL bKeepSelection);
    // The user's lists of kind 1, and those of kind 6.
    BOOL ReloadLists(BOOL bKeepSelection) { return ReloadListsOfKind(MU_LIST_USER, bKeepSelection); }
    BOOL ReloadLists6(BOOL bKeepSelection) { return ReloadListsOfKind(MU_LIST_TYPE6, bKeepSelection); }

    // TRUE when pCombo is this picker's group combo; its lists are refilled
    // when the group changed, the list combo is empty or bForce is set.
    BOOL FillItems(CXTPControlComboBox* pCombo, BOOL bForce);
    BOOL SelectCategory(int nIndex);
    BOOL SelectItem(int nIndex);
    // The list now chosen; FALSE, pID as it was, when none is.
    BOOL GetSelectedListID(CListID* pID) const;
    // The main window's names for the four above.
    BOOL OnGroupChosen(CXTPControlComboBox* pCombo, BOOL bForce) { return FillItems(pCombo, bForce); }
    BOOL SelectGroup(int nIndex) { return SelectCategory(nIndex); }
    BOOL SelectList(int nIndex) { return SelectItem(nIndex); }
    BOOL GetListID(CListID* pID) const { return GetSelectedListID(pID); }

    // Empties every table the picker copied.
    void FreeAll();

    CXTPControlComboBox* GetGroupCombo() const { return m_pGroups; }
    CXTPControlComboBox* GetListCombo() const { return m_pLists; }

private:
    // A fixed group holds the user's lists of its kind (1 or 6); any other
    // is a directory group of kind 1 or 3.
    struct CGroupEntry {
        BOOL bFixed;
        int nKind;
        CString strID;
        CString strName;
    };
    struct CListEntry {
        CString strID;
        CString strName;
    };
    struct CSubGroupTable {
        CString strGroup;
        std::vector<CListEntry> entries;
    };

    CMUSymbolListMgr* GetMgr() const;
    BOOL ReloadListsOfKind(int nKind, BOOL bKeepSelection);
    void LoadGroupInfos(int nKind);
    void LoadListInfos(int nKind);
    const CGroupEntry* GetChosenGroup() const;
    std::vector<CListEntry> ListsOf(const CGroupEntry& group) const;
    BOOL LoadSubGroups(int nKind, const CString& strGroup, std::vector<CListEntry>* pEntries) const;
    CSubGroupTable& SubGroupsOf(int nKind) { return m_subGroups[nKind == MU_GROUP_NORMAL ? 0 : 1]; }
    void FillLists(int nSelect);
    void AddGroups(int nKind, BOOL bFixed);

    CMUSymbolListMgr* m_pMgr;
    CXTPControlComboBox* m_pGroups = NULL;
    CXTPControlComboBox* m_pLists = NULL;
    std::vector<CGroupEntry> m_groups;
    std::vector<CListEntry> m_userLists[2];
    // The sub-groups of the group last shown, by kind 1 and 3.
    CSubGroupTable m_subGroups[2];
    int m_nMode = 0;
    int m_nListsOfGroup = -1;
};

// The main window's name for the chooser.
using CSymbolListPicker = CSymbolListComboPair;
