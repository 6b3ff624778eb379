/*
 * Fills the program's menu, address and page tables from the main configuration document and
 * answers lookups on them. Load builds everything, while Reload repeats only the part gathered in
 * LoadTables; Release empties the tables and lets LoadOnce read again. Map numbers choose among
 * four menu sets, and addresses are matched to descriptions by their path. A few queries load the
 * document anew for each call instead of using the tables. Symbol lookups end in a fixed decision
 * table that turns kind and sub-type into an address type.
 */
#include "pages/ZULXML.h"

#include "base/AppPaths.h"
#include "base/TextUtil.h"
#include "outside/muUtil/XmlDoc.h"
#include "outside/muUtil/XmlUtil.h"
#include "outside/muSymbol/SymbolTableMgr.h"
#include "pages/PageNumberTable.h"
#include "pages/PageUrl.h"
#include "pages/document/muDoc.h"
#include "base/FileUtil.h"
#include "platform/core/PathMap.h"
#include "quotedata/StockMgr.h"

#include <cstdlib>
#include <filesystem>
#include <set>

namespace {
const UINT kFavoriteTitle = 43791;
const UINT kLinkExt = 43695;

// The path of an address ("scheme://path?query"); empty when it does not parse.
CString PathOf(const CString& strUrl)
{
    CPageUrl url;
    return url.Parse(strUrl) ? url.GetPath() : CString();
}
}

// A function static, so that it exists before any static of another file
// asks for it.
CZULXML* GetZULXML()
{
    static CZULXML s_zulXml;
    return &s_zulXml;
}

CZULXML::~CZULXML()
{
    Release();
}

// Load and Reload share the tables a reload refreshes.
void CZULXML::LoadTables(CXmlDoc& doc)
{
    // Must come before LoadUrls: it empties both description tables, so descriptions read from the
    // Urls list earlier would be lost.
    LoadTopMenus(doc);
    LoadModeMenus(doc);
    LoadUrls(doc);
    LoadSymbolTickModes(doc);
    LoadHomeDoc(doc);
    m_moduleSet.LoadModules(doc);
    m_salesSet.Load(doc);
}

BOOL CZULXML::Load()
{
    CXmlDoc doc;
    if (!GetAppPaths()->LoadMainConfigXml(doc))
        return FALSE;
    // Reached only once the document has loaded, so a failed load leaves the page numbers and
    // tables untouched.
    GetPageNumberTable()->ClearMenuPages();
    BuildMenuMapTable();
    LoadTables(doc);
    // Needs the module maps that LoadTables has just read, and must precede the favourites' load
    // below, which reads the folder this may fill with link files.
    SeedFavorites();
    LoadMenuSet(CMenuSet::kFirstFavoriteMap, CString());
    LoadPageMaps(doc);
    // Set last; the results of the single table loads do not count, so an absent section does not
    // make the load fail.
    m_bLoaded = true;
    return TRUE;
}

BOOL CZULXML::LoadOnce()
{
    // A failed load leaves the flag unset, so the next call tries again.
    return m_bLoaded || Load();
}

// A user without a favourites folder starts with the pages the
// configuration's maps link, each once; a folder the user emptied stays so.
void CZULXML::SeedFavorites()
{
    const CString strFolder = GetAppPaths()->GetFavoriteFolder();
    std::error_code error;
    // create_directories returns true only when it made a folder. An existing folder, even an
    // empty one, and a failed creation therefore both end here without any links being written.
    if (IsDirectory(strFolder) || !std::filesystem::create_directories(ZulNativePath(strFolder), error))
        return;
    const CString strExt = LoadResString(kLinkExt);
    std::set<CString> seeded;
    for (const CMenuMap& map : m_moduleSet.GetMaps()) {
        for (const CMenuNode& node : map.m_nodes) {
            CPageUrl url;
            // Only addresses that parse as pages are linked. The insert both tests and records the
            // address, so a page found in several maps is written for the first node alone, under
            // that node's name.
            if (url.Parse(node.m_strUrl) != PAGEURL_PAGE || !seeded.insert(url.GetUrl()).second)
                continue;
            CmuDoc::WriteLinkFile(url, strFolder + "\\" + node.m_strName + "." + strExt);
        }
    }
}

BOOL CZULXML::Reload()
{
    CXmlDoc doc;
    if (!GetAppPaths()->LoadMainConfigXml(doc))
        return FALSE;
    // The loaded flag, the command names and the page maps are not touched here, and no favourites
    // are seeded.
    LoadTables(doc);
    return TRUE;
}

void CZULXML::Clear()
{
    // GetMenuMapID finds nothing from here on until Load rebuilds the names; Reload does not do
    // so.
    m_menuMapIDs.clear();
    m_replaceMenu.RemoveAll();
}

void CZULXML::Release()
{
    // Makes the next LoadOnce read the document again instead of reporting the emptied tables as
    // loaded.
    m_bLoaded = false;
    m_replaceMenu.RemoveAll();
    m_descriptions.RemoveAll();
    m_urlDescriptions.RemoveAll();
    m_pageMap.Clear();
    m_topMenus.clear();
    for (auto& menus : m_modeMenus)
        menus.clear();
    m_tickModes.Clear();
    m_homeDoc = CHomeDoc();
    // The casts give the list one element type, since the first two sets are of classes derived
    // from CMenuSet.
    for (CMenuSet* pSet : {static_cast<CMenuSet*>(&m_moduleSet), static_cast<CMenuSet*>(&m_salesSet), &m_newsSet,
             &m_favoriteSet}) {
        pSet->RemoveAll();
        pSet->SetText(CString());
    }
    m_groupDocs.RemoveAll();
    m_htmlMoneyMenus.Clear();
    m_tradeViewSets.RemoveAll();
}

void CZULXML::BuildMenuMapTable()
{
    static const struct {
        const char* pszName;
        int nCmd;
    } kCommands[] = {
        {"sz_MAP_Favorite_Main", 6432}, {"sz_Map_SymbolMgr", 6410}, {"sz_Map_TitleMgr", 6411},
        {"sz_Map_SymbolColor", 6419}, {"sz_Map_FieldColor", 6420}, {"sz_Map_RiseFallColor", 6421}, {"sz_Map_AlertSet", 6412},
        {"sz_Map_AlertHist", 6413}, {"sz_Map_Notice", 6414}, {"sz_Map_NetWork", 6415}, {"sz_Map_SysUser", 6416},
        {"sz_Map_SysColor1", 6401}, {"sz_Map_SysColor2", 6402}, {"sz_Map_SysColor3", 6403},
        {"sz_Map_SysColor4", 6404}, {"sz_Map_SysColor5", 6405}, {"sz_Map_SysColor6", 6406},
        {"sz_MAP_Report_Main", 6470}, {"sz_MAP_Plugin", 9450}, {"sz_Map_NewsEmbed", 26078},
        {"sz_Map_Navigator", 6256}, {"sz_Map_TradeAccountMgr", 6699}, {"sz_Map_LoginOtherAccount", 6422},
        {"sz_Map_DDEQuote", 6427}, {"sz_Map_DDEKLine", 6428}, {"sz_Map_DDEHist", 6429},
        {"sz_Map_MatchReportBar", 6262}, {"sz_Map_MatchReportBarSet", 6263}, {"sz_Map_QuickTradeFutOpt", 6296},
        {"sz_Map_QuickTradeStock", 6297}, {"sz_Map_QuickTrade3", 6298}, {"sz_Map_CommStatus", 1920},
    };
    // Runs in the constructor and again in each Load, so names dropped by Clear come back. For
    // example, "sz_Map_SymbolMgr" leads to 6410.
    m_menuMapIDs.clear();
    for (const auto& command : kCommands)
        m_menuMapIDs[command.pszName] = command.nCmd;
}

BOOL CZULXML::GetMenuMapID(const CString& strName, int* pID) const
{
    // An empty name is treated as not found without a search. On failure *pID keeps its value, and
    // a NULL pID merely asks whether the name exists.
    auto it = strName.IsEmpty() ? m_menuMapIDs.end() : m_menuMapIDs.find(strName);
    if (it == m_menuMapIDs.end())
        return FALSE;
    if (pID != NULL)
        *pID = it->second;
    return TRUE;
}

BOOL CZULXML::LoadUrls(CXmlDoc& doc)
{
    // Emptied before the list is looked for, so a document without Urls leaves no old descriptions
    // behind.
    m_urlDescriptions.RemoveAll();
    pugi::xml_node list = doc.GetRoot().child("Urls");
    if (!list)
        return FALSE;
    for (pugi::xml_node item : list.children("Item")) {
        CString strUrl;
        CString strDesc;
        if (!CXmlUtil::GetAttr(item, "Url", strUrl) || !CXmlUtil::GetAttr(item, "Desc", strDesc))
            continue;
        // The key is the path alone, without scheme or query. Items that differ only in those
        // share one entry, and the last one's description stays.
        CString strPath = PathOf(strUrl);
        if (!strPath.IsEmpty())
            m_urlDescriptions.SetAt(strPath, strDesc);
    }
    return TRUE;
}

// The user's menu key may name a branch of its own.
BOOL CZULXML::LoadSymbolTickModes(CXmlDoc& doc)
{
    CString strPath = "/Configuration/SymbolTickMode";
    const CString strKey = GetUserMenuKey();
    if (!strKey.IsEmpty()) {
        const CString strUser = "//" + strKey + "/SymbolTickMode";
        // In pugixml a null node has a null first child, so this one test turns down both a
        // missing and an empty user branch. The general branch is then used.
        if (doc.SelectSingleNode(strUser).first_child())
            strPath = strUser;
    }
    return m_tickModes.Load(doc, strPath);
}

BOOL CZULXML::LoadHomeDoc(CXmlDoc& doc)
{
    return m_homeDoc.Load(doc, this);
}

BOOL CZULXML::LoadPageMaps(CXmlDoc& doc)
{
    return m_pageMap.Load(&doc);
}

CMenuSet* CZULXML::GetMenuSet(int nID)
{
    // Tested first because the sales numbers lie inside the module range below: 1503 gives the
    // sales set, 1507 the module set.
    if (nID >= 1500 && nID <= 1506)
        return &m_salesSet;
    if ((nID >= 0 && nID < CMenuSet::kFirstFavoriteMap) || nID == CMenuSet::kCombinedMap)
        return &m_moduleSet;
    if (nID >= CMenuSet::kFirstFavoriteMap && nID < CMenuSet::kNewsMap)
        return &m_favoriteSet;
    if (nID >= CMenuSet::kNewsMap && nID < 6000)
        return &m_newsSet;
    return NULL;
}

BOOL CZULXML::LoadMenuSet(int nID, const CString& strArg)
{
    // These numbers rebuild a whole set from a freshly loaded document, not just the one map asked
    // for. The argument strArg matters only to the news range.
    if (nID >= 0 && nID < CMenuSet::kFirstFavoriteMap) {
        CXmlDoc doc;
        if (!GetAppPaths()->LoadMainConfigXml(doc))
            return FALSE;
        return nID >= 1500 && nID <= 1505 ? m_salesSet.Load(doc) : m_moduleSet.LoadModules(doc);
    }
    if (nID >= CMenuSet::kFirstFavoriteMap && nID < CMenuSet::kNewsMap) {
        m_favoriteSet.SetText(LoadResString(kFavoriteTitle));
        return m_favoriteSet.LoadFolderTree(GetAppPaths()->GetFavoriteFolder(), nID);
    }
    if (nID >= CMenuSet::kNewsMap && nID < 6000) {
        m_newsSet.SetText(strArg);
        return m_newsSet.LoadNews(strArg);
    }
    return FALSE;
}

// Callers may hold a reader of their own: the program's sales maps answer.
BOOL CZULXML::GetSalesLinkedCodes(CUIntArray* pCodes, int nMapID)
{
    // Follows two levels of maps. If a node of nMapID has the query "1502", map 1502 is opened,
    // and a node there with the path "123" adds 123 to pCodes.
    CSalesMenuSet& sales = GetZULXML()->m_salesSet;
    CMenuMap map;
    // The result tells whether the starting map has nodes, not whether codes were found: TRUE may
    // come with nothing added. Codes are appended to what pCodes already holds.
    if (pCodes == NULL || !sales.GetMap(nMapID, map) || map.GetCount() == 0)
        return FALSE;
    for (const CMenuNode& node : map.m_nodes) {
        if (node.m_strUrl.IsEmpty())
            continue;
        CPageUrl url;
        const BOOL bParsed = url.Parse(node.m_strUrl);
        CMenuMap linked;
        // An address that does not parse, or whose query has no leading number, asks for map 0. A
        // node whose map is not in the sales set is passed over.
        if (!sales.GetMap(bParsed ? atoi(url.GetQuery()) : 0, linked))
            continue;
        for (const CMenuNode& code : linked.m_nodes) {
            CPageUrl codeUrl;
            // A path without a leading number, or an address that does not parse, still adds an
            // entry, with the value 0.
            if (!code.m_strUrl.IsEmpty())
                pCodes->Add(static_cast<UINT>(codeUrl.Parse(code.m_strUrl) ? atoi(codeUrl.GetPath()) : 0));
        }
    }
    return TRUE;
}

BOOL CZULXML::GetUrlItem(int nType, CString& strUrl)
{
    CXmlDoc doc;
    if (!GetAppPaths()->LoadMainConfigXml(doc))
        return FALSE;
    CString strXPath;
    strXPath.Format("//Urls/Item[@Type='%d']", nType);
    pugi::xml_node item = doc.SelectSingleNode(strXPath);
    CString strValue;
    if (!item || !CXmlUtil::GetAttr(item, "Url", strValue))
        return FALSE;
    // Written only on success, so the caller's text survives a failure.
    strUrl = strValue;
    CString strDesc;
    // Goes into the table GetUrlTitle searches first, and stays until a Load, Reload or Release
    // empties it. An address that does not parse has an empty path, which AddDescription ignores.
    if (CXmlUtil::GetAttr(item, "Desc", strDesc) && !strDesc.IsEmpty())
        AddDescription(PathOf(strUrl), strDesc);
    return TRUE;
}

BOOL CZULXML::GetSymbolKindFunctions(int nSymbolType, int nSubType, CString& strText)
{
    // Emptied first, so a failure to load the document or find the kind never leaves an earlier
    // answer in strText.
    strText.Empty();
    CXmlDoc doc;
    if (!GetAppPaths()->LoadMainConfigXml(doc))
        return FALSE;
    CString strXPath;
    strXPath.Format("//SymbolKindFunctions/Kind[@ST='%d'][@SST='%d']", nSymbolType, nSubType);
    pugi::xml_node kind = doc.SelectSingleNode(strXPath);
    return kind && CXmlUtil::GetAttr(kind, "Functions", strText);
}

void CZULXML::AddDescription(const CString& strAddress, const CString& strDesc)
{
    if (strAddress.IsEmpty() || strDesc.IsEmpty())
        return;
    m_descriptions.SetAt(strAddress, strDesc);
}

BOOL CZULXML::GetUrlTitle(const CString& strAddress, CString& strDesc) const
{
    // Looks up ever shorter keys. For "a/b;x;PG,3" it tries "a/b;x" in both tables, then "a/b" in
    // m_descriptions alone.
    CString strKey = strAddress;
    // The form with the question mark is tried first so that the mark is cut off too; otherwise
    // "a/b?" would remain and match no path.
    int nPage = strKey.Find("?;PG,");
    if (nPage < 0)
        nPage = strKey.Find(";PG,");
    if (nPage >= 0)
        strKey = strKey.Left(nPage);
    if (m_descriptions.Lookup(strKey, strDesc) || m_urlDescriptions.Lookup(strKey, strDesc))
        return TRUE;
    int nSemi = strKey.Find(';');
    // Without a semicolon the key is empty, and AddDescription stores no empty key, so the lookup
    // fails.
    return m_descriptions.Lookup(nSemi >= 0 ? strKey.Left(nSemi) : CString(), strDesc);
}

int CZULXML::GetSymbolUrlType(const CString& strSymbol, int nKind, int nSubType, int nFlag) const
{
    CSymbolTableMgr* pTable = g_pStockMgr != NULL ? g_pStockMgr->GetSymbolTableMgr() : NULL;
    int nSymbolKind = 0;
    // With no symbol table, or for a symbol without a kind, the caller's nKind is returned
    // unrefined.
    if (pTable == NULL || !pTable->LookUpSymbolGetInt(112, strSymbol, "", nSymbolKind))
        return nKind;
    // A failed lookup puts -1 back, whatever it may have written. UrlTypeOf then decides by kind
    // alone where it can: for nKind 0, kind 3 gives 92, but kind 2 keeps 0.
    if (nSubType == -1 && !pTable->LookUpSymbolGetInt(110, strSymbol, "", nSubType))
        nSubType = -1;
    return UrlTypeOf(nKind, nSymbolKind, nSubType, nFlag != 0);
}

// K is the symbol's kind, S its sub-type; a pair the table does not list
// keeps nKind.
int CZULXML::UrlTypeOf(int nKind, int K, int S, BOOL bFlag)
{
    // The two values of nKind have separate tables: kind 3 gives 92 here and 93 for nKind 1.
    if (nKind == 0) {
        switch (K) {
        case 1:
            // Sub-type 3 depends on the flag: 77 with it, 80 without. Sub-types 2 and 4 give 77
            // either way, and others 76.
            return S == 2 || S == 4 || (S == 3 && bFlag) ? 77 : S == 3 ? 80 : 76;
        case 2:
            return S == 12 ? 68 : nKind;
        case 3:
        case 4:
            return 92;
        case 6:
            return S == 15 ? 78 : nKind;
        case 7:
            return S == 16 ? 63 : S == 4 ? 80 : nKind;
        case 8:
            // Here the flag matters only for sub-type 4: it gives 80 with the flag and 66 without,
            // the same as sub-type 15.
            return S == 16 ? 67 : S == 15 ? 66 : S == 4 ? (bFlag ? 80 : 66) : nKind;
        case 9:
            return S == 16 ? 65 : S == 15 ? 64 : S == 4 ? (bFlag ? 80 : 64) : nKind;
        case 10:
            return S == 16 ? 74 : nKind;
        case 11:
            return S == 16 ? 70 : nKind;
        case 12:
            return S == 16 ? 72 : nKind;
        default:
            return nKind;
        }
    }
    // Values other than 0 and 1 are passed through unchanged.
    if (nKind != 1)
        return nKind;
    // Shared by kinds 8 and 9 below. Kind 8 with sub-type 3 gives 87 when the flag is set, and
    // otherwise stays at 1.
    const BOOL bTraded = S == 15 || S == 4 || (S == 3 && bFlag);
    switch (K) {
    case 1:
        // Unlike the table for nKind 0, sub-type 3 without the flag has no number of its own and
        // falls to 82.
        return S == 2 || S == 4 || (S == 3 && bFlag) ? 86 : 82;
    case 2:
        return S == 12 ? 69 : nKind;
    case 3:
    case 4:
        return 93;
    case 7:
        return S == 16 ? 83 : nKind;
    case 8:
        return S == 16 ? 85 : bTraded ? 87 : nKind;
    case 9:
        return S == 16 ? 84 : bTraded ? 88 : nKind;
    case 10:
        return S == 16 ? 75 : nKind;
    case 11:
        return S == 16 ? 71 : nKind;
    case 12:
        return S == 16 ? 73 : nKind;
    default:
        return nKind;
    }
}
