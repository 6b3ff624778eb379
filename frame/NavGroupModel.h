// What the navigator's symbol tabs hold of the symbol-list manager: the user's
// lists of types 1 and 6 and the groups of kinds 1 and 3, read one tree level
// at a time, and how a tree item maps back to them. Sub-groups are found by
// their place under their own parent, never by their text alone, so two
// groups of one name under different parents stay apart.
#pragma once

#include "outside/muSymbol/ListID.h"
#include "outside/muSymbol/muSymbolConstants.h"
#include "platform/mfc/TreeCtrl.h"

#include <deque>
#include <optional>
#include <vector>

class CMUSymbolListMgr;
struct NAVNOTIFY;

#define NAVSTR_FIRST_LIST_ROOT 46001
#define NAVSTR_SECOND_LIST_ROOT 46004
// Item data of a top-level group of kind 3.
#define NAVGROUP_KIND3_BIT 0x80000000u

class CNavGroupModel {
public:
    struct Group {
        int nKind = 0;
        // The group's id text and display text.
        CString strName;
        CString strText;
        BOOL bHasSubs = FALSE;
        // The manager's name of the group: "group" or "group,sub-group".
        CString strPath;
    };

    CNavGroupModel(int nOpenImage, int nClosedImage, int nLeafImage);
    virtual ~CNavGroupModel() = default;

    virtual BOOL ExpandNode(CTreeCtrl* pTree, HTREEITEM hNode) = 0;
    // The root of the type-6 lists below hParent after hAfter, when there is one.
    virtual BOOL AddSecondListRoot(CTreeCtrl* pTree, HTREEITEM hParent, HTREEITEM hAfter);

    BOOL LoadLists(int nType);
    BOOL LoadTopGroups(int nKind);
    BOOL LoadSubGroups(int nKind, const CString& strPath);
    BOOL LoadGroupSymbols(const Group& group);
    BOOL UpdateTopGroup(int nKind, LPCSTR pszName);
    BOOL ListCountChanged(int nType) const;

    CListID ListIDByName(int nType, const CString& strName) const;
    BOOL ParentIsList(CTreeCtrl* pTree, HTREEITEM hItem, int nType) const;
    CString SymbolOfListItem(CTreeCtrl* pTree, HTREEITEM hItem, int nType);
    BOOL ListHasSymbols(int nType, int nIndex) const;
    std::optional<Group> GroupOfItem(CTreeCtrl* pTree, HTREEITEM hItem);
    std::optional<SymbolInfo> SymbolOfGroupItem(CTreeCtrl* pTree, HTREEITEM hItem);
    BOOL IsGroupNode(CTreeCtrl* pTree, HTREEITEM hItem);
    BOOL GroupPair(CTreeCtrl* pTree, HTREEITEM hItem, Group& first, Group& second);
    static CListID GroupListID(const Group* pFirst, const Group* pSecond);

    void CollapseSiblings(CTreeCtrl* pTree, HTREEITEM hItem);
    void RememberPath(CTreeCtrl* pTree, HTREEITEM hItem);
    static HTREEITEM FindByText(CTreeCtrl* pTree, HTREEITEM hStart, const CString& strText);

    void RefreshTopGroups(CTreeCtrl* pTree, int nKind);
    void RefreshTopGroup(CTreeCtrl* pTree, int nKind, LPCSTR pszName);
    void RefreshFirstListRoot(CTreeCtrl* pTree, int nImage, int nSelImage);
    void RefreshSecondListRoot(CTreeCtrl* pTree);

    // 1 below the first list root, 6 below the second, 0 elsewhere.
    static int ListTypeOfItem(CTreeCtrl* pTree, HTREEITEM hItem);
    static BOOL IsListRoot(CTreeCtrl* pTree, HTREEITEM hItem);
    // A top-level node for each group of the kind: kind 1 after the list
    // roots, kind 3 at the end.
    void InsertTopGroups(CTreeCtrl* pTree, int nKind);
    // The first list root at the top, TVI_LAST or TVI_FIRST.
    HTREEITEM InsertFirstListRoot(CTreeCtrl* pTree, HTREEITEM hAfter, int nImage, int nSelImage);

    // What both symbol tabs do alike; bKind3 adds the groups of kind 3.
    BOOL FillTabTree(CTreeCtrl* pTree, BOOL bKind3);
    BOOL ExpandForTab(NAVNOTIFY* p);
    BOOL DataNotifyForTab(NAVNOTIFY* p, WPARAM wParam, LPARAM lParam, BOOL bKind3);
    // The tab refills the whole tree through pRefill.
    BOOL LoginNotifyForTab(NAVNOTIFY* p, WPARAM wParam, LPARAM lParam, class CNavTab* pRefill);

    const std::vector<MUSymbolListInfo>& GetLists(int nType) const { return m_lists[Idx(nType)]; }
    const std::vector<Group>& GetTopGroups(int nKind) const { return m_groups[Idx(nKind)]; }
    const std::deque<CString>& GetPath() const { return m_path; }

    // A symbol's item: name "(" symbol ")".
    static CString SymbolItemText(const CString& strName, const CString& strSymbol);
    static int Idx(int nTypeOrKind) { return nTypeOrKind == 1 ? 0 : 1; }

protected:
    // The lists below a list root, with nListImage; a type-1 list always
    // gets a placeholder, a type-6 one only with symbols.
    void ExpandListRoot(CTreeCtrl* pTree, HTREEITEM hRoot, int nListImage);
    // FALSE when the group has no sub-groups to insert; bKind3Folders gives
    // every sub-group of kind 3 a placeholder.
    BOOL InsertSubGroups(CTreeCtrl* pTree, HTREEITEM hNode, const Group& group, int nImage, BOOL bKind3Folders);
    // Inserts the symbols of the list shown at hList below it.
    BOOL InsertListSymbols(CTreeCtrl* pTree, HTREEITEM hList, int nType);
    void ReopenPath(CTreeCtrl* pTree, HTREEITEM hNode);

    std::vector<MUSymbolListInfo> m_lists[2];
    std::vector<Group> m_groups[2];
    std::vector<Group> m_subGroups[2];
    std::vector<SymbolInfo> m_symbols[2];
    std::deque<CString> m_path;
    int m_nOpenImage;
    int m_nClosedImage;
    int m_nLeafImage;

private:
    static CMUSymbolListMgr* Manager();
    static Group TopRecord(const GroupInfo& info, BOOL bHasSubs);
};

// Redrawing off for the life of the object, on again (and repainted) at its end.
class CNavRedrawOff {
public:
    explicit CNavRedrawOff(CWnd* pWnd);
    ~CNavRedrawOff();
    CNavRedrawOff(const CNavRedrawOff&) = delete;
    CNavRedrawOff& operator=(const CNavRedrawOff&) = delete;

private:
    CWnd* m_pWnd;
};
