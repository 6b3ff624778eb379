// The user's symbol lists (kind 1, and kind 6), the symbol groups of the
// directory (kind 1 by exchange and tag; kind 3 special groups; kind 4 the
// bid/ask statistics groups, a sub-group for TSE.TW and one for OTC.TW) and the
// default exchanges. Lists are kept in the data folder's SymbolList.xml.
#pragma once

#include "outside/muSymbol/ListID.h"
#include "outside/muSymbol/SymbolList.h"
#include "outside/muSymbol/SymbolTableMgr.h"

#include "platform/core/UIntArray.h"

#include <map>
#include <memory>
#include <mutex>
#include <vector>

#define MU_SYMBOLLIST_FILE "SymbolList.xml"

class CWnd;

class CMUSymbolListMgr {
public:
    CMUSymbolListMgr();
    virtual ~CMUSymbolListMgr();
    CMUSymbolListMgr(const CMUSymbolListMgr&) = delete;
    CMUSymbolListMgr& operator=(const CMUSymbolListMgr&) = delete;

    // FALSE when the symbol table cannot be built or the lists file cannot be read.
    BOOL Init(LPCTSTR pszFolder, int nFlag1, int nFlag2, BOOL bBroker, CStringArray* pNames, int nFlag3, BOOL bBroker2);
    CSymbolTableMgr* GetSymbolTableMgr() { return m_pTable.get(); }

    // Lists. A list's items are codes, or header lines holding ':'.
    int GetMUSymbolListCount(int nType) const;
    BOOL GetMUSymbolListInfo(int nIndex, MUSymbolListInfo* pInfo, int nType) const;
    // The list of the record's key is one the manager ships (the default
    // list), not one the user made.
    BOOL IsSystemList(const MUSymbolListInfo* pInfo, int nType) const;
    int GetMUSymbolCount(LPCTSTR pszListID, int nType) const;
    BOOL GetMUSymbolInfo(LPCTSTR pszListID, int nPos, SymbolInfo* pInfo, int nType) const;
    // The items joined by ","; each item into pItems when given.
    BOOL GetSymbolListIDs(int nType, LPCTSTR pszListID, CString& strCodes, CStringArray* pItems) const;
    BOOL GetListNameAndCodes(int nType, LPCTSTR pszListID, CString& strName, CString& strCodes) const;
    BOOL GetDefaultListIdx(int* pnIndex) const;
    BOOL CheckSymbolListExist(LPCTSTR pszListID, int nType) const;
    // The name and the codes (joined by ",") of a list; empty when there is none.
    CString GetMUSymbolListName(LPCTSTR pszListID, int nType) const;
    CString GetSymoblIDList(LPCTSTR pszListID, int nType) const;
    // A list of kind 1 (or, with bAnyKind, of kind 1 or 6) with this id and name.
    BOOL CheckListAndNameExist(LPCTSTR pszListID, LPCTSTR pszName, BOOL bAnyKind) const;
    // The id of the first list of the kind with this name; empty when none.
    CString FindListIDByName(int nType, LPCTSTR pszName) const;
    // A symbol of exchange suffix pszOld ("2330.TE") takes pszNew ("2330.TW"); TRUE when it changed.
    static BOOL ReplaceSymbolListExchID(CString& strSymbol, LPCTSTR pszOld, LPCTSTR pszNew);
    BOOL CheckValidSymbolList(LPCTSTR pszListID, int nType) const;
    BOOL AddSymbolList(LPCTSTR pszListID, int nType, LPCTSTR pszName, LPCTSTR pszCodes, BOOL bSave);
    // Editing of kind-1 lists; positions count header lines.
    BOOL DeleteSymbolList(LPCTSTR pszListID, int nPos);
    BOOL InsertSymbolList(LPCTSTR pszListID, int nPos, LPCTSTR pszCode, int nBefore);
    BOOL ReplaceSymbolList(LPCTSTR pszListID, int nPos, LPCTSTR pszCode);
    BOOL SwapSymbolList(LPCTSTR pszListID, int nPosA, int nPosB);
    BOOL SaveSymbolList();
    // 1 + the index of the first kind-1 list holding the code; 0 for none.
    int GetUserListGroup(const CString& strCode) const;

    // All symbols (nExch, nType -1: every one); the block is the caller's to free().
    BOOL GetSymbolInfos(int nExch, int nType, char** ppRecords, int* pnCount) const;
    BOOL GetSymbolInfo(LPCTSTR pszSymbol, SymbolInfo* pInfo) const;

    // Groups: hParent NULL for the top groups of a kind, else a group's sub-groups.
    int GetGroupCount(int nKind, HANDLE hParent) const;
    BOOL GetGroupInfo(int nKind, HANDLE hParent, int nIndex, GroupInfo* pInfo) const;
    // pszText: a group id, a sub-group id, or "group,sub-group".
    BOOL GetGroupHandle(int nKind, LPCTSTR pszText, HANDLE* phGroup, BOOL bExact) const;
    BOOL GetGroupName(int nKind, LPCTSTR pszText, CString& strName, BOOL bExact) const;
    CString GetGroupName(int nKind, LPCTSTR pszText) const;
    int GetGroupSymbolCount(HANDLE hGroup) const;
    BOOL GetGroupSymbolInfo(HANDLE hGroup, int nIndex, SymbolInfo* pInfo) const;
    // The base attributes of a group's kind (MU_ATTR_ALERT: the alerts of a
    // market, nGroup the market's number); the block is the caller's to
    // free(). FALSE, with no block, when there are none.
    BOOL GetBaseAttrs(int nGroup, int nType, ZNBaseAttr** ppAttrs, int* pnCount, int nFlag) const;

    // Default exchanges: names in the order the user set.
    void SetUseUserDefExch(int nUse) { m_nUseUserDefExch = nUse; }
    BOOL UpdateDefaultExch(LPCTSTR pszOrder);
    BOOL ReLoadDefaultExch(int nFlag);
    BOOL LoadDefExchOrder(CStringArray& names) const;
    BOOL IsDefaultExchange(LPCTSTR pszExch) const;
    // The exchange order searches go by: exchange numbers, those the directory
    // does not know and repeats dropped (the array is given back so).
    BOOL LoadDefExchOrder(CUIntArray& arExch);
    // FALSE when no order is set; any thread.
    BOOL GetDefExchOrder(CUIntArray& arExch) const;
    // pszGroup as GetGroupHandle takes it; the symbol's code without case.
    BOOL FindSymoblInGroupList(LPCTSTR pszGroup, LPCTSTR pszSymbol) const;

    // What the quote and login servers tell; the lists here are local, so
    // these only keep the directory current.
    BOOL UpdateMUSymbolList();
    BOOL UpdateExchSymbolChange(int nCount, LPCTSTR pszCodes, int nExchID, int nChangeType);
    BOOL UpdateGroupType(int nKind);
    BOOL UpdateGroup(int nKind, LPCTSTR pszName);
    BOOL UpdateTSLogin(LPCTSTR pszRecord);
    BOOL UpDataTSAccHodling(LPCTSTR pszAccount, LPCTSTR pszText, int nType);

    // The search dialog, modal over hParent from strText: TRUE with the
    // symbol picked; strText keeps what was typed last.
    BOOL DoSearchUI(HWND hParent, CString& strText, CString& strSymbol);
    // The add-to-list dialog over hParent for pszSymbol, pszListID preselected:
    // TRUE once the symbol is in the list picked (it is not added twice) and
    // the lists are saved. pMgr NULL: this manager's lists.
    BOOL DoSymbolAddUI(CMUSymbolListMgr* pMgr, CSymbolTableMgr* pTable, HWND hParent, LPCTSTR pszSymbol,
        LPCTSTR pszListID);
    // The same dialog over pParent for the symbols of pszSymbols (joined by
    // ","), to be put in a group of a user list or at the list's head: TRUE
    // once they are all in the list (one it holds stays where it is) and the
    // lists are saved.
    BOOL DoGroupSymbolAdd(CSymbolTableMgr* pTable, CWnd* pParent, LPCTSTR pszSymbols);
    // The list chooser, modal over hOwner from *pType and strID: TRUE with
    // the list chosen (a user list, kind 1 or 6).
    static BOOL DoSelectUI(CMUSymbolListMgr* pMgr, CSymbolTableMgr* pTable, HWND hOwner, int* pType,
        CString& strID, int nOption, bool bFlag);
    // The list object of a user list (kind 1 or 6); FALSE when there is none.
    BOOL GetSymbolList(LPCTSTR pszListID, CSymbolList** ppList, int nType);
    // The group editor of a kind-1 list, modal over pParent: TRUE when OK
    // changed the groups, which are then saved with the lists.
    static BOOL DoGroupListUI(CMUSymbolListMgr* pMgr, CSymbolTableMgr* pTable, CSymbolList* pList, int nFlag,
        CWnd* pParent, int nOption);
    // The manager of the user lists (kind 1) over hParent: TRUE when OK
    // changed them, which are then saved; Cancel keeps them. pMgr NULL: this
    // manager's lists.
    BOOL DoSymbolListUI(CMUSymbolListMgr* pMgr, CSymbolTableMgr* pTable, HWND hParent);
    // One user list (kind 1) as the manager's dialog edits it.
    struct CUserList {
        CString m_strID;
        CString m_strName;
        std::vector<CString> m_items;
        bool operator==(const CUserList& other) const = default;
    };
    std::vector<CUserList> GetUserLists() const;
    // The user lists become these, in this order, and are saved; FALSE, the
    // lists kept as they were, for a bad id or item or a failed save.
    BOOL ReplaceUserLists(const std::vector<CUserList>& lists);
    // An id no user list has had: ids are time-based, so that a page still
    // naming a deleted list never takes over a new one.
    CString NewUserListID(const std::vector<CUserList>& taken) const;
    // The information searches (InfoEntryChooserDlg.cpp): strText is the
    // current code, then the chosen entry's name; strSymbol its code. The
    // commodities' lists are 10 and 24; empty titles keep the chooser's own.
    // The option search gives the chosen entry's number too (strNumber).
    BOOL DoSearchFinIndi(HWND hParent, CString& strText, CString& strSymbol);
    BOOL DoSearchCommIndi(HWND hParent, CString& strText, CString& strSymbol, const CString& strCategoryTitle,
        const CString& strNameTitle, int nInfoType);
    BOOL DoSearchOptionIndi(HWND hParent, CString& strText, CString& strSymbol, CString& strNumber);

private:
    struct CList {
        int m_nType;
        CString m_strID;
        CString m_strName;
        std::vector<CString> m_items;
        BOOL m_bSystem = FALSE;
    };
    struct CGroup {
        int m_nKind;
        CString m_strID;
        CString m_strName;
        std::vector<std::unique_ptr<CGroup>> m_subs;
        std::vector<SymbolInfo> m_symbols;
    };

    // The end of a kind-1 list, unless it holds the code already; saved.
    BOOL AddToList(const CString& strListID, LPCTSTR pszSymbol);
    BOOL AddToGroup(const CString& strListID, int nGroup, const std::vector<CString>& codes);
    void LoadDefaults();
    BOOL LoadLists();
    // The quote library's list table 6 names the user lists in this order.
    void PublishUserLists() const;
    void BuildGroups();
    // A group of kind nKind whose sub-groups are the tags of the exchange's
    // symbols (every exchange's for a negative nExchID).
    static std::unique_ptr<CGroup> TagGroup(int nKind, LPCTSTR pszID, LPCTSTR pszName, int nExchID);
    void BuildAlertGroups();
    // The index futures and options group: its near contracts of the
    // index futures, and the index options.
    static std::unique_ptr<CGroup> FutOptGroup();
    CList* FindList(LPCTSTR pszListID, int nType);
    const CList* FindList(LPCTSTR pszListID, int nType) const;
    const CGroup* FindGroup(int nKind, LPCTSTR pszText) const;
    const CGroup* FindIn(const std::vector<std::unique_ptr<CGroup>>& groups, LPCTSTR pszText) const;
    void BuildMarketGroups() const;
    const std::vector<std::unique_ptr<CGroup>>* GroupsOf(int nKind, HANDLE hParent) const;
    static BOOL IsValidCode(LPCTSTR pszCode);

    CString m_strFolder;
    std::unique_ptr<CSymbolTableMgr> m_pTable;
    std::vector<CList> m_lists;
    std::map<std::pair<int, CString>, std::unique_ptr<CSymbolList>> m_listObjects;
    std::vector<std::unique_ptr<CGroup>> m_groups;
    std::vector<std::unique_ptr<CGroup>> m_specialGroups;
    std::vector<std::unique_ptr<CGroup>> m_bidAskGroups;
    std::vector<std::unique_ptr<CGroup>> m_alertGroups;
    // The market's own groups: found by their codes, listed nowhere; read
    // at the first search once the market is open.
    mutable std::vector<std::unique_ptr<CGroup>> m_marketGroups;
    CStringArray m_defaultExch;
    int m_nUseUserDefExch = 0;
    mutable std::mutex m_orderLock;
    std::vector<UINT> m_searchOrder;
};
