// The reader of the program's configuration document (root "Configuration"):
// the address items of its Urls list, the descriptions of known addresses
// and the symbol page map. One instance lives for the whole program.
#pragma once

#include "pages/MenuItemDef.h"
#include "pages/PageMap.h"
#include "platform/afx.h"

#include <memory>
#include <vector>

class CXmlDoc;

class CZULXML {
public:
    CZULXML() = default;
    ~CZULXML();

    // FALSE, and the tables as they were, when the document does not load.
    BOOL Load();
    // Empties the tables that Load fills.
    void Release();

    // The Url of the document's "//Urls/Item[@Type='nType']", the document
    // loaded anew; FALSE when the document, the item or its Url is missing.
    // A Desc beside it describes the address's path.
    BOOL GetUrlItem(int nType, CString& strUrl);
    // Ignored when either text is empty; the last description wins.
    void AddDescription(const CString& strAddress, const CString& strDesc);
    // The description of an address; a page number after ";PG," and
    // further ";" parts do not count.
    BOOL GetUrlTitle(const CString& strAddress, CString& strDesc) const;

    CPageMap* GetSymbolPageMap() { return &m_pageMap; }

    // The Urls item type of the page that serves a symbol: nKind (0 or 1)
    // refined by the symbol table's kind (field 112) and sub-type (field 110,
    // taken for an nSubType of -1); nKind for a symbol the table lacks.
    int GetSymbolUrlType(const CString& strSymbol, int nKind, int nSubType, int nFlag) const;
    static int UrlTypeOf(int nKind, int nSymbolKind, int nSubType, BOOL bFlag);

    // The command of a name that "command://" addresses carry; FALSE for an
    // empty name or one the table lacks.
    static BOOL LookupCommand(const CString& strName, int* pnCmd);

    // The top menus "/Configuration/TopMenu/Menu[@ID='n']" for n from 0 up
    // to the first missing one; NULL out of range.
    int GetTopMenuCount() const { return static_cast<int>(m_topMenus.size()); }
    CTopMenuDef* GetTopMenu(int nIndex) const;

    // The menu of a symbol by its type and sub-type: the symbol's quote and
    // information addresses first (and its members' address for types 3, 4
    // and 15 with a member group), then the configuration's
    // "SymbolMenu/Menu" items of the type, from the branch the user's menu
    // key names when the symbol's exchange is authorised; NULL when the
    // configuration has none for the type. The caller owns it.
    CTopMenuDef* BuildSymbolMenu(int nSymbolType, int nSubType, LPCTSTR lpszSymbol);

private:
    BOOL LoadUrls(CXmlDoc& doc);
    BOOL LoadPageMaps(CXmlDoc& doc);
    void LoadTopMenus(CXmlDoc& doc);

    // Addresses described by the items, menus and home document (table A),
    // and by the Urls list alone (table B).
    CMapStringToString m_descriptions;
    CMapStringToString m_urlDescriptions;
    CPageMap m_pageMap;
    std::vector<std::unique_ptr<CTopMenuDef>> m_topMenus;
};

// The one configuration reader.
CZULXML* GetZULXML();
