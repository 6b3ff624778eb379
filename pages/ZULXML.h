// The reader of the program's configuration document (root "Configuration"):
// its menus and menu sets, the address items of its Urls list, the
// descriptions of known addresses, the address rewrites, the home document,
// the tick modes per symbol type, the trade view records and the symbol page
// map. One instance lives for the whole program.
#pragma once

#include "pages/GroupDocTable.h"
#include "pages/HomeDoc.h"
#include "pages/HtmlMoneyMenus.h"
#include "pages/MenuItemDef.h"
#include "pages/MenuSet.h"
#include "pages/PageMap.h"
#include "pages/SymbolTickModeTable.h"
#include "pages/TradeViewSetTable.h"
#include "platform/afx.h"

#include <map>
#include <memory>
#include <vector>

class CXmlDoc;

class CZULXML {
public:
    // The command names are known from the start.
    CZULXML() { BuildMenuMapTable(); }
    ~CZULXML();

    // FALSE, and the tables as they were, when the document does not load.
    BOOL Load();
    // Load unless a load succeeded since the last Release: the frame manager
    // loads it at its start, and a main window made after needs no read again.
    BOOL LoadOnce();
    // Load again, keeping the page numbers, the favourites and the page maps.
    BOOL Reload();
    void OnReloadRequest() { Reload(); }
    // The command names and the address rewrites go.
    void Clear();
    // Empties every table but the command names.
    void Release();

    // The Url of the document's "//Urls/Item[@Type='nType']", the document
    // loaded anew; FALSE when the document, the item or its Url is missing.
    // A Desc beside it describes the address's path.
    BOOL GetUrlItem(int nType, CString& strUrl);
    // The Functions of "//SymbolKindFunctions/Kind[@ST][@SST]", the
    // document loaded anew; FALSE without the kind.
    BOOL GetSymbolKindFunctions(int nSymbolType, int nSubType, CString& strText);
    // Ignored when either text is empty; the last description wins.
    void AddDescription(const CString& strAddress, const CString& strDesc);
    // The description of an address; a page number after ";PG," and
    // further ";" parts do not count.
    BOOL GetUrlTitle(const CString& strAddress, CString& strDesc) const;
    // Every text of the rewrite table in strUrl made its address; FALSE when
    // there is nothing to rewrite with.
    BOOL ApplyReplaceMenu(CString& strUrl) const;

    CPageMap* GetSymbolPageMap() { return &m_pageMap; }
    CSymbolTickModeTable* GetSymbolTickModes() { return &m_tickModes; }
    CHomeDoc* GetHomeDoc() { return &m_homeDoc; }
    CHtmlMoneyMenus* GetHtmlMoneyMenus() { return &m_htmlMoneyMenus; }
    CGroupDocTable* GetGroupDocs() { return &m_groupDocs; }
    CTradeViewSetTable* GetTradeViewSets() { return &m_tradeViewSets; }

    // The set that holds a map number: 1500 to 1506 the sales set, 0 to
    // 1999 and 7000 the module set, 2000 to 4999 the favourites, 5000 to
    // 5999 the news; NULL for any other.
    CMenuSet* GetMenuSet(int nID);
    // Rebuilds the set of a number; strArg is the news set's address template.
    BOOL LoadMenuSet(int nID, const CString& strArg);
    // The page numbers (the paths) of the nodes of the sales maps that the
    // nodes of map nMapID link to (by their queries), in order.
    BOOL GetSalesLinkedCodes(CUIntArray* pCodes, int nMapID);

    // The Urls item type of the page that serves a symbol: nKind (0 or 1)
    // refined by the symbol table's kind (field 112) and sub-type (field 110,
    // taken for an nSubType of -1); nKind for a symbol the table lacks.
    int GetSymbolUrlType(const CString& strSymbol, int nKind, int nSubType, int nFlag) const;
    static int UrlTypeOf(int nKind, int nSymbolKind, int nSubType, BOOL bFlag);

    // The command of a name that "command://" addresses carry; FALSE for an
    // empty name or one the table lacks.
    BOOL GetMenuMapID(const CString& strName, int* pID) const;

    // The top menus "/Configuration/TopMenu/Menu[@ID='n']" for n from 0 up
    // to the first missing one, then those of the user's own menu document;
    // NULL out of range.
    int GetTopMenuCount() const { return static_cast<int>(m_topMenus.size()); }
    CTopMenuDef* GetTopMenu(int nIndex) const;
    // The compact layouts' menu sets: set n serves layout kind 4 + n, its
    // menus "/Configuration/ModeMenu/MenuSet[@ID='n']/Menu[@ID='i']" for i
    // from 0 up to the first missing one, at most ten; 0 and NULL out of range.
    static constexpr int kModeMenuSets = 3;
    static constexpr int kModeSetMenus = 10;
    int GetMenuSetCount(int nSet) const;
    CTopMenuDef* GetMenuSetItem(int nSet, int nIndex) const;
    // NULL when it cannot be made.
    static CMenuItemDef* NewMenuItem(LPCTSTR lpszText, LPCTSTR lpszUrl, LPCTSTR lpszDesc);

    // The menu of a symbol by its type and sub-type: the symbol's quote and
    // information addresses first (and its members' address for types 3, 4
    // and 15 with a member group), then the configuration's
    // "SymbolMenu/Menu" items of the type, from the branch the user's menu
    // key names when the symbol's exchange is authorised; NULL when the
    // configuration has none for the type. The caller owns it.
    CTopMenuDef* BuildSymbolMenu(int nSymbolType, int nSubType, LPCTSTR lpszSymbol);

    // The user's menu key ("FullMenuKey"); empty unless it is a plain
    // element name, since it becomes a step of an XPath.
    static CString GetUserMenuKey();

private:
    void LoadTables(CXmlDoc& doc);
    void SeedFavorites();
    void BuildMenuMapTable();
    BOOL LoadUrls(CXmlDoc& doc);
    BOOL LoadPageMaps(CXmlDoc& doc);
    void LoadTopMenus(CXmlDoc& doc);
    void LoadModeMenus(const CXmlDoc& doc);
    void ReadTopMenus(const CXmlDoc& doc, const CString& strRoot, BOOL bStopAtGap, int nIndex);
    BOOL LoadUserTopMenus();
    void LoadReplaceMenu();
    BOOL LoadSymbolTickModes(CXmlDoc& doc);
    BOOL LoadHomeDoc(CXmlDoc& doc);

    // Addresses described by the items, menus and home document (table A),
    // and by the Urls list alone (table B).
    CMapStringToString m_descriptions;
    CMapStringToString m_urlDescriptions;
    CSymbolTickModeTable m_tickModes;
    CHomeDoc m_homeDoc;
    bool m_bLoaded = false;
    CMenuSet m_moduleSet;
    CSalesMenuSet m_salesSet;
    CMenuSet m_newsSet;
    CMenuSet m_favoriteSet;
    CGroupDocTable m_groupDocs;
    CPageMap m_pageMap;
    CHtmlMoneyMenus m_htmlMoneyMenus;
    CTradeViewSetTable m_tradeViewSets;
    std::map<CString, int> m_menuMapIDs;
    CMapStringToString m_replaceMenu;
    std::vector<std::unique_ptr<CTopMenuDef>> m_topMenus;
    std::vector<std::unique_ptr<CTopMenuDef>> m_modeMenus[kModeMenuSets];
};

// The one configuration reader.
CZULXML* GetZULXML();
