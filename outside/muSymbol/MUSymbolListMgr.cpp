/*
 * Keeps the symbol lists and the symbol groups in memory and serves the queries, edits and dialogs
 * that work on them. Init loads the stock catalog first, since the groups are built from it, and
 * then reads the lists from an XML file in its folder. A list is known by its type and id
 * together. Some edits save the file themselves; after the others the caller has to call
 * SaveSymbolList. Groups are trees that BuildGroups makes anew, and a group handle is a plain
 * pointer into them.
 */
#include "outside/muSymbol/MUSymbolListMgr.h"

#include "outside/MULog/MULog.h"
#include "outside/ZNProxy/ZNSectors.h"
#include "outside/ZNProxy/ZNSymbolGroups.h"
#include "outside/muStock/StockCatalog.h"
#include "outside/muStock/StockKeyInfoLists.h"
#include "outside/muSymbol/SymbolAddDlg.h"
#include "outside/muSymbol/SymbolListGroups.h"
#include "outside/muSymbol/SymbolSearchDlg.h"
#include "platform/mfc.h"
#include "platform/res/Resources.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/PathMap.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <sstream>
#include <sys/stat.h>

namespace {

const CMULog s_log;

struct CTopGroup {
    int m_nExchID;
    LPCTSTR m_pszName;
};

const CTopGroup g_topGroups[] = {
    {ZN_EXCH_TWSE, "上市"}, {ZN_EXCH_TPEX, "上櫃"}, {ZN_EXCH_TAIFEX, "期貨選擇權"}, {ZN_EXCH_HKEX, "港股"},
};

const char g_tagGroupID[] = "TAG";

// The index futures and options, by product.
const char g_futOptGroupID[] = "G01010";
const char g_futOptGroupName[] = "台指期權";
// A sub-group of the symbols whose m_szCode2 equals one of its products; a null fills an unused
// place.
struct CFutOptSubGroup {
    LPCTSTR m_pszID;
    LPCTSTR m_pszName;
    LPCTSTR m_products[2];
};
const CFutOptSubGroup g_futOptSubGroups[] = {
    {"G11010010", "台指期貨", {"FITX", "FIMTX"}},
    {"G11010110", "台指選擇權", {"TXO", nullptr}},
};
const char g_tagGroupName[] = "指數成分";

// The money-flow sectors of a market as a subgroup of their indices, under
// the quote server's group codes.
struct CSectorSubGroup {
    LPCTSTR m_pszGroupID;
    LPCTSTR m_pszGroupName;
    LPCTSTR m_pszID;
    LPCTSTR m_pszFlowGroup;
    LPCTSTR m_pszFlowSubgroup;
};
// Entries of one group must stand next to each other, because BuildGroups compares an entry only
// with the last group it made. The two G02040 entries so become two sub-groups of one group.
const CSectorSubGroup g_sectorSubGroups[] = {
    {"G00010", "類股指數", "G10010050", "1", "1"},
    {"G02040", "陸港類股指數", "G12M10050", "2", "1"},
    {"G02040", "陸港類股指數", "G12M20050", "3", "1"},
};

struct CBidAskGroup {
    LPCTSTR m_pszID;
    LPCTSTR m_pszName;
    LPCTSTR m_pszSymbol;
};

const CBidAskGroup g_bidAskGroups[] = {{"TSE", "上市委買賣", "TSE.TW"}, {"OTC", "上櫃委買賣", "OTC.TW"}};

const char* const g_defaultCodes[] = {"2330.TW", "2317.TW", "2454.TW", "0050.TW", "TSE.TW"};

// Copies a UTF-8 text into a fixed field, zero-filled and always ended, without cutting a
// character in half. With a size of 6 and two three-byte characters the length starts at 5; bytes
// 5 and 4 are continuation bytes, byte 3 starts a character, so 3 bytes are copied. The text must
// not be null.
void CopyText(char* target, size_t size, LPCTSTR text)
{
    memset(target, 0, size);
    size_t length = strlen(text);
    if (length > size - 1) {
        length = size - 1;
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
            length--;
    }
    memcpy(target, text, length);
}

// Cuts a text at its commas, trims the parts and drops the empty ones: "a, ,b," gives "a" and "b",
// and null gives nothing.
std::vector<CString> Split(LPCTSTR text)
{
    std::vector<CString> parts;
    CString all = text != nullptr ? text : "";
    int start = 0;
    while (start <= all.GetLength()) {
        int end = all.Find(',', start);
        CString part = end < 0 ? all.Mid(start) : all.Mid(start, end - start);
        part.Trim();
        if (!part.IsEmpty())
            parts.push_back(part);
        if (end < 0)
            break;
        start = end + 1;
    }
    return parts;
}

CString FolderFile(const CString& folder)
{
    CString path = folder;
    // A folder that already ends in either kind of slash gets no second one; an empty folder gives
    // the bare file name.
    if (!path.IsEmpty() && path[path.GetLength() - 1] != '\\' && path[path.GetLength() - 1] != '/')
        path += "\\";
    return path + MU_SYMBOLLIST_FILE;
}

} // namespace

CMUSymbolListMgr::CMUSymbolListMgr() : m_pTable(std::make_unique<CSymbolTableMgr>(this))
{
    m_defaultExch.Add("TWSE");
    m_defaultExch.Add("TPEx");
}

CMUSymbolListMgr::~CMUSymbolListMgr() = default;

BOOL CMUSymbolListMgr::Init(LPCTSTR pszFolder, int, int, BOOL, CStringArray* pNames, int, BOOL)
{
    m_strFolder = pszFolder != nullptr ? pszFolder : "";
    // The groups take the symbol directory as it was first read; the table
    // reads it again when first looked in or once the first frame is up.
    if (!CStockCatalog::Instance().Load())
        return FALSE;
    m_pTable->RebuildLater();
    BuildGroups();
    // A folder without the list file is no failure, the default list serves then. Only a file that
    // cannot be parsed ends Init here, with the groups already built but the list names not yet
    // published.
    if (!LoadLists())
        return FALSE;
    PublishUserLists();
    if (pNames != nullptr) {
        pNames->RemoveAll();
        for (const CList& list : m_lists)
            if (list.m_nType == MU_LIST_USER)
                pNames->Add(list.m_strName);
    }
    return TRUE;
}

void CMUSymbolListMgr::LoadDefaults()
{
    m_lists.clear();
    // The default list is marked as a system list, which IsSystemList reports.
    CList list{MU_LIST_USER, "L1", "自選股", {}, TRUE};
    for (const char* code : g_defaultCodes)
        list.m_items.push_back(code);
    m_lists.push_back(list);
}

BOOL CMUSymbolListMgr::LoadLists()
{
    // Set first, so that the returns below leave a usable list: without a folder, without a file,
    // and also when the file cannot be parsed and FALSE is returned.
    LoadDefaults();
    if (m_strFolder.IsEmpty())
        return TRUE;
    std::string path = ZulNativePath(FolderFile(m_strFolder));
    struct stat info;
    if (stat(path.c_str(), &info) != 0)
        return TRUE;
    pugi::xml_document doc;
    if (!doc.load_file(path.c_str()))
        return FALSE;
    // From here on the file alone decides: the defaults go, and a file without List nodes leaves
    // no lists at all.
    m_lists.clear();
    for (pugi::xml_node node : doc.child("SymbolLists").children("List")) {
        // A List node without a Type is read as a user list, one without System as an ordinary
        // list.
        CList list{node.attribute("Type").as_int(MU_LIST_USER), node.attribute("ID").as_string(),
                   node.attribute("Name").as_string(), {}, node.attribute("System").as_bool()};
        // Ids have the same limit of 36 bytes as in AddSymbolList. Of two lists with the same type
        // and id the first in the file stays.
        if (list.m_strID.IsEmpty() || list.m_strID.GetLength() > 36 || FindList(list.m_strID, list.m_nType) != nullptr)
            continue;
        for (pugi::xml_node item : node.children("Item")) {
            CString text = item.text().as_string();
            text.Trim();
            // Blank items and those of 20 bytes or more are dropped without failing the load.
            if (!text.IsEmpty() && text.GetLength() < 20)
                list.m_items.push_back(text);
        }
        m_lists.push_back(list);
    }
    return TRUE;
}

BOOL CMUSymbolListMgr::SaveSymbolList()
{
    // Without a folder nothing can be saved, so every edit that saves reports FALSE as well.
    if (m_strFolder.IsEmpty())
        return FALSE;
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    pugi::xml_node root = doc.append_child("SymbolLists");
    // Lists of every type are written in their order in m_lists, which is the order LoadLists
    // restores and the indexes of GetMUSymbolListInfo follow.
    for (const CList& list : m_lists) {
        pugi::xml_node node = root.append_child("List");
        node.append_attribute("Type") = list.m_nType;
        node.append_attribute("ID") = list.m_strID.GetString();
        node.append_attribute("Name") = list.m_strName.GetString();
        if (list.m_bSystem)
            node.append_attribute("System") = 1;
        for (const CString& item : list.m_items)
            node.append_child("Item").text() = item.GetString();
    }
    std::ostringstream text;
    doc.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
    std::string bytes = text.str();
    CAtomicFile file;
    // Commit comes only after the whole text was written; a failed Create or Write ends the chain
    // before it.
    return file.Create(ZulNativePath(FolderFile(m_strFolder))) && file.Write(bytes.data(), bytes.size()) && file.Commit();
}

void CMUSymbolListMgr::BuildGroups()
{
    // This destroys the old groups, so handles from GetGroupHandle must not be used after a
    // rebuild. UpdateExchSymbolChange and UpdateGroupType lead here as well as Init.
    m_groups.clear();
    m_specialGroups.clear();
    m_bidAskGroups.clear();
    m_alertGroups.clear();
    // Each exchange's group has the exchange's name as its id and one sub-group for each tag its
    // symbols carry.
    for (const CTopGroup& top : g_topGroups)
        m_groups.push_back(TagGroup(MU_GROUP_NORMAL, CStockCatalog::GetExchName(top.m_nExchID), top.m_pszName,
            top.m_nExchID));
    m_groups.push_back(FutOptGroup());
    std::vector<CSimSectorRow> flow;
    ZNGetMoneyFlow(flow);
    for (const CSectorSubGroup& entry : g_sectorSubGroups) {
        // FutOptGroup was pushed just before, so there is a last group, and its id differs from
        // the first entry's. A new group starts when the id changes; otherwise the sub-group joins
        // the last one.
        if (m_groups.back()->m_strID != entry.m_pszGroupID) {
            auto group = std::make_unique<CGroup>();
            group->m_nKind = MU_GROUP_NORMAL;
            group->m_strID = entry.m_pszGroupID;
            group->m_strName = entry.m_pszGroupName;
            m_groups.push_back(std::move(group));
        }
        auto sub = std::make_unique<CGroup>();
        sub->m_nKind = MU_GROUP_NORMAL;
        sub->m_strID = entry.m_pszID;
        for (const CSimSectorRow& row : flow) {
            const CStockCatalog::CEntry* found = CStockCatalog::Instance().Find(row.m_strCode);
            // A row must match both the flow group and the flow subgroup, and the catalog must
            // know its code, since the symbol record is taken from there.
            if (row.m_strGroupID != entry.m_pszFlowGroup || row.m_strSubgroupID != entry.m_pszFlowSubgroup || found == nullptr)
                continue;
            // The table above gives no sub-group name, so it comes from the matching rows. An
            // entry that matches none is still added, with an empty name and no symbols.
            sub->m_strName = row.m_strSubgroupName;
            SymbolInfo info;
            // The bytes are copied over as they are, so SymbolInfo and the catalog's m_info must
            // agree in layout; a change to one needs the same change in the other. The other group
            // builders copy in the same way.
            memcpy(&info, &found->m_attr.m_info, sizeof(info));
            sub->m_symbols.push_back(info);
        }
        m_groups.back()->m_subs.push_back(std::move(sub));
    }
    // Every market's tags in one special group, so that a tag's members
    // from several exchanges show as one list.
    auto tags = TagGroup(MU_GROUP_SPECIAL, g_tagGroupID, g_tagGroupName, -1);
    if (!tags->m_subs.empty())
        m_specialGroups.push_back(std::move(tags));
    CStockCatalog& catalog = CStockCatalog::Instance();
    auto bidAsk = std::make_unique<CGroup>();
    bidAsk->m_nKind = MU_GROUP_BIDASK;
    bidAsk->m_strID = "BA";
    bidAsk->m_strName = "委買委賣統計";
    // Each sub-group holds one symbol, the market's own. A market the catalog does not list is
    // left out, but the group itself is added even when empty.
    for (const CBidAskGroup& entry : g_bidAskGroups) {
        const CStockCatalog::CEntry* found = catalog.Find(entry.m_pszSymbol);
        if (found == nullptr)
            continue;
        auto sub = std::make_unique<CGroup>();
        sub->m_nKind = MU_GROUP_BIDASK;
        sub->m_strID = entry.m_pszID;
        sub->m_strName = entry.m_pszName;
        SymbolInfo info;
        memcpy(&info, &found->m_attr.m_info, sizeof(info));
        sub->m_symbols.push_back(info);
        bidAsk->m_subs.push_back(std::move(sub));
    }
    m_bidAskGroups.push_back(std::move(bidAsk));
    BuildAlertGroups();
    BuildMarketGroups();
}

// Const because FindGroup, a const method, also calls it on demand; that is why m_marketGroups has
// to be mutable.
void CMUSymbolListMgr::BuildMarketGroups() const
{
    // Cleared before the tree is asked for: when that fails the groups stay empty, and FindGroup
    // tries again at its next miss.
    m_marketGroups.clear();
    std::vector<ZNGroupTree> trees;
    if (!ZNGetSymbolGroupTree(trees))
        return;
    CStockCatalog& catalog = CStockCatalog::Instance();
    for (const ZNGroupTree& tree : trees) {
        auto group = std::make_unique<CGroup>();
        group->m_nKind = MU_GROUP_NORMAL;
        group->m_strID = tree.m_strCode;
        group->m_strName = tree.m_strName;
        for (const ZNGroupTreeItem& item : tree.m_items) {
            auto sub = std::make_unique<CGroup>();
            sub->m_nKind = MU_GROUP_NORMAL;
            sub->m_strID = item.m_strCode;
            sub->m_strName = item.m_strName;
            for (const CString& strCode : item.m_members) {
                const CStockCatalog::CEntry* found = catalog.Find(strCode);
                // Members the catalog does not know are dropped, while their sub-group stays even
                // if that empties it.
                if (found == nullptr)
                    continue;
                SymbolInfo info;
                memcpy(&info, &found->m_attr.m_info, sizeof(info));
                sub->m_symbols.push_back(info);
            }
            group->m_subs.push_back(std::move(sub));
        }
        m_marketGroups.push_back(std::move(group));
    }
}

std::unique_ptr<CMUSymbolListMgr::CGroup> CMUSymbolListMgr::FutOptGroup()
{
    auto group = std::make_unique<CGroup>();
    group->m_nKind = MU_GROUP_NORMAL;
    group->m_strID = g_futOptGroupID;
    group->m_strName = g_futOptGroupName;
    for (const CFutOptSubGroup& entry : g_futOptSubGroups) {
        auto sub = std::make_unique<CGroup>();
        sub->m_nKind = MU_GROUP_NORMAL;
        sub->m_strID = entry.m_pszID;
        sub->m_strName = entry.m_pszName;
        CStockCatalog& catalog = CStockCatalog::Instance();
        // The catalog is walked once for each sub-group, so symbols stand in catalog order and not
        // in the order of the products.
        for (int i = 0; i < catalog.GetCount(); i++) {
            SymbolInfo info;
            memcpy(&info, &catalog.GetAt(i).m_attr.m_info, sizeof(info));
            const CString strProduct = info.m_szCode2;
            // Codes with a "*" in them are left out even when their product matches.
            for (LPCTSTR pszProduct : entry.m_products)
                if (pszProduct != nullptr && strProduct == pszProduct && strchr(info.m_szCode, '*') == nullptr)
                    sub->m_symbols.push_back(info);
        }
        group->m_subs.push_back(std::move(sub));
    }
    return group;
}

// Builds a group with one sub-group a tag, from the symbols of exchange nExchID, or of every
// exchange when that is negative. A symbol with two tags stands in both sub-groups, one without
// tags in none.
std::unique_ptr<CMUSymbolListMgr::CGroup> CMUSymbolListMgr::TagGroup(int nKind, LPCTSTR pszID, LPCTSTR pszName,
    int nExchID)
{
    auto group = std::make_unique<CGroup>();
    group->m_nKind = nKind;
    group->m_strID = pszID;
    group->m_strName = pszName;
    // Finds a tag's sub-group again. The plain pointers stay good while m_subs grows, because only
    // the unique_ptrs move and not the groups they own.
    std::map<CString, CGroup*> byTag;
    CStockCatalog& catalog = CStockCatalog::Instance();
    for (int i = 0; i < catalog.GetCount(); i++) {
        const CStockCatalog::CEntry& entry = catalog.GetAt(i);
        if (nExchID >= 0 && entry.m_attr.m_info.m_nExchID != nExchID)
            continue;
        for (const CString& tag : entry.m_tags) {
            if (tag.GetLength() > 16)
                continue;
            // A tag seen for the first time gets a null entry; assigning through the reference
            // below fills the map itself. Sub-groups so stand in the order in which their tags
            // first appear.
            CGroup*& sub = byTag[tag];
            if (sub == nullptr) {
                group->m_subs.push_back(std::make_unique<CGroup>());
                sub = group->m_subs.back().get();
                sub->m_nKind = nKind;
                sub->m_strID = tag;
                sub->m_strName = tag;
            }
            SymbolInfo info;
            memcpy(&info, &entry.m_attr.m_info, sizeof(info));
            sub->m_symbols.push_back(info);
        }
    }
    return group;
}

// The pointer leads into the vector m_lists, so it must not be kept across a call that adds or
// replaces lists. A null id finds nothing.
CMUSymbolListMgr::CList* CMUSymbolListMgr::FindList(LPCTSTR pszListID, int nType)
{
    if (pszListID == nullptr)
        return nullptr;
    for (CList& list : m_lists)
        if (list.m_nType == nType && list.m_strID == pszListID)
            return &list;
    return nullptr;
}

const CMUSymbolListMgr::CList* CMUSymbolListMgr::FindList(LPCTSTR pszListID, int nType) const
{
    // Shares the loop above, which changes nothing, so dropping const here alters no list.
    return const_cast<CMUSymbolListMgr*>(this)->FindList(pszListID, nType);
}

int CMUSymbolListMgr::GetMUSymbolListCount(int nType) const
{
    return static_cast<int>(std::count_if(m_lists.begin(), m_lists.end(), [&](const CList& list) { return list.m_nType == nType; }));
}

// The index counts only lists of the asked type: with types 1, 6 and 1 in m_lists, index 1 of type
// 1 is the third list. A null pInfo merely asks whether the index exists.
BOOL CMUSymbolListMgr::GetMUSymbolListInfo(int nIndex, MUSymbolListInfo* pInfo, int nType) const
{
    int seen = 0;
    for (const CList& list : m_lists) {
        if (list.m_nType != nType)
            continue;
        if (seen++ != nIndex)
            continue;
        if (pInfo != nullptr) {
            CopyText(pInfo->m_szID, sizeof(pInfo->m_szID), list.m_strID);
            CopyText(pInfo->m_szName, sizeof(pInfo->m_szName), list.m_strName);
        }
        return TRUE;
    }
    return FALSE;
}

BOOL CMUSymbolListMgr::IsSystemList(const MUSymbolListInfo* pInfo, int nType) const
{
    if (pInfo == nullptr)
        return FALSE;
    // The id field may be full without a closing zero, so its length is bounded by the field's
    // size.
    const CString strID(pInfo->m_szID, static_cast<int>(strnlen(pInfo->m_szID, sizeof(pInfo->m_szID))));
    const CList* list = FindList(strID, nType);
    return list != nullptr && list->m_bSystem;
}

int CMUSymbolListMgr::GetMUSymbolCount(LPCTSTR pszListID, int nType) const
{
    const CList* list = FindList(pszListID, nType);
    return list == nullptr ? 0 : static_cast<int>(list->m_items.size());
}

BOOL CMUSymbolListMgr::GetMUSymbolInfo(LPCTSTR pszListID, int nPos, SymbolInfo* pInfo, int nType) const
{
    const CList* list = FindList(pszListID, nType);
    if (list == nullptr || nPos < 0 || nPos >= static_cast<int>(list->m_items.size()) || pInfo == nullptr)
        return FALSE;
    const CString& item = list->m_items[static_cast<size_t>(nPos)];
    // Header lines are told by their ":" and are never looked up as symbols.
    if (item.Find(':') < 0 && m_pTable->GetSymbolInfo(item, pInfo))
        return TRUE;
    // A header line, or a code the directory does not list: the text alone.
    memset(pInfo, 0, sizeof(*pInfo));
    CopyText(pInfo->m_szCode, sizeof(pInfo->m_szCode), item);
    return TRUE;
}

BOOL CMUSymbolListMgr::GetSymbolListIDs(int nType, LPCTSTR pszListID, CString& strCodes, CStringArray* pItems) const
{
    const CList* list = FindList(pszListID, nType);
    if (list == nullptr)
        return FALSE;
    strCodes.Empty();
    if (pItems != nullptr)
        pItems->RemoveAll();
    // Header lines are joined in like codes, so the result is the list's full content in order. An
    // empty list gives an empty text and TRUE, which tells it from an unknown one.
    for (const CString& item : list->m_items) {
        if (!strCodes.IsEmpty())
            strCodes += ",";
        strCodes += item;
        if (pItems != nullptr)
            pItems->Add(item);
    }
    return TRUE;
}

BOOL CMUSymbolListMgr::GetListNameAndCodes(int nType, LPCTSTR pszListID, CString& strName, CString& strCodes) const
{
    const CList* list = FindList(pszListID, nType);
    if (list == nullptr)
        return FALSE;
    strName = list->m_strName;
    return GetSymbolListIDs(nType, pszListID, strCodes, nullptr);
}

// The first user list is the default, so the index is 0 whenever there is one.
BOOL CMUSymbolListMgr::GetDefaultListIdx(int* pnIndex) const
{
    if (pnIndex == nullptr || GetMUSymbolListCount(MU_LIST_USER) == 0)
        return FALSE;
    *pnIndex = 0;
    return TRUE;
}

BOOL CMUSymbolListMgr::CheckSymbolListExist(LPCTSTR pszListID, int nType) const
{
    return FindList(pszListID, nType) != nullptr;
}

CString CMUSymbolListMgr::GetMUSymbolListName(LPCTSTR pszListID, int nType) const
{
    const CList* list = FindList(pszListID, nType);
    return list != nullptr ? list->m_strName : CString();
}

CString CMUSymbolListMgr::GetSymoblIDList(LPCTSTR pszListID, int nType) const
{
    CString codes;
    GetSymbolListIDs(nType, pszListID, codes, nullptr);
    return codes;
}

BOOL CMUSymbolListMgr::CheckListAndNameExist(LPCTSTR pszListID, LPCTSTR pszName, BOOL bAnyKind) const
{
    const CString name = pszName != nullptr ? pszName : "";
    const CList* list = FindList(pszListID, MU_LIST_USER);
    // A type 6 list is tried only when no user list has the id; a user list with the id but
    // another name already decides for FALSE.
    if (list == nullptr && bAnyKind)
        list = FindList(pszListID, MU_LIST_TYPE6);
    return list != nullptr && list->m_strName == name;
}

CString CMUSymbolListMgr::FindListIDByName(int nType, LPCTSTR pszName) const
{
    for (const CList& list : m_lists) {
        // Names need not be unique: the first match in the order of m_lists wins. An empty id
        // means none, as no stored id is empty.
        if (list.m_nType == nType && pszName != nullptr && list.m_strName == pszName)
            return list.m_strID;
    }
    return CString();
}

BOOL CMUSymbolListMgr::ReplaceSymbolListExchID(CString& strSymbol, LPCTSTR pszOld, LPCTSTR pszNew)
{
    if (pszOld == nullptr || pszNew == nullptr || *pszOld == '\0')
        return FALSE;
    const CString suffix = CString(".") + pszOld;
    // For "2330.TW" and "TW" the suffix is ".TW" and the length 7 - 3 = 4, so "HK" as the new one
    // gives "2330.HK". A bare ".TW" leaves 0 and is refused, since no code would remain.
    const int length = strSymbol.GetLength() - suffix.GetLength();
    if (length <= 0 || strSymbol.Mid(length).CompareNoCase(suffix) != 0)
        return FALSE;
    strSymbol = strSymbol.Left(length) + "." + pszNew;
    return TRUE;
}

BOOL CMUSymbolListMgr::CheckValidSymbolList(LPCTSTR pszListID, int nType) const
{
    // Type 0 stands for the user lists, as it does in CListID::SetNameAndList.
    return FindList(pszListID, nType == 0 ? MU_LIST_USER : nType) != nullptr;
}

// A code has 1 to 19 bytes and no comma, because lists are joined with commas and cut at them
// again. Header lines pass by the same rule.
BOOL CMUSymbolListMgr::IsValidCode(LPCTSTR pszCode)
{
    size_t length = pszCode != nullptr ? strlen(pszCode) : 0;
    return length > 0 && length < 20 && strchr(pszCode, ',') == nullptr;
}

BOOL CMUSymbolListMgr::AddSymbolList(LPCTSTR pszListID, int nType, LPCTSTR pszName, LPCTSTR pszCodes, BOOL bSave)
{
    if (pszListID == nullptr || *pszListID == '\0' || strlen(pszListID) > 36)
        return FALSE;
    CList list{nType, pszListID, pszName != nullptr ? pszName : "", {}};
    // Codes that break the rule are left out silently; the list is still added with the others.
    for (const CString& code : Split(pszCodes))
        if (IsValidCode(code))
            list.m_items.push_back(code);
    CList* existing = FindList(pszListID, nType);
    // A list with this type and id is replaced whole, at its old place and with its system flag
    // kept.
    if (existing != nullptr) {
        list.m_bSystem = existing->m_bSystem;
        *existing = list;
    }
    else
        m_lists.push_back(list);
    if (nType == MU_LIST_USER)
        PublishUserLists();
    // A failed save gives FALSE, but the list stays in memory and its name stays published.
    return !bSave || SaveSymbolList();
}

void CMUSymbolListMgr::PublishUserLists() const
{
    std::vector<CString> names;
    for (const CList& list : m_lists)
        if (list.m_nType == MU_LIST_USER)
            names.push_back(list.m_strName);
    MuSetSymbolListNames(names);
}

std::vector<CMUSymbolListMgr::CUserList> CMUSymbolListMgr::GetUserLists() const
{
    std::vector<CUserList> lists;
    for (const CList& list : m_lists)
        if (list.m_nType == MU_LIST_USER)
            lists.push_back({list.m_strID, list.m_strName, list.m_items});
    return lists;
}

// Puts the given lists in place of all user lists, or changes nothing. Every list is checked
// before m_lists is touched: a bad or repeated id or a single invalid item refuses the whole set.
BOOL CMUSymbolListMgr::ReplaceUserLists(const std::vector<CUserList>& lists)
{
    std::vector<CList> user;
    for (const CUserList& given : lists) {
        const BOOL bTaken = std::any_of(user.begin(), user.end(), [&](const CList& list) { return list.m_strID == given.m_strID; });
        if (given.m_strID.IsEmpty() || given.m_strID.GetLength() > 36 || bTaken
            || !std::all_of(given.m_items.begin(), given.m_items.end(), [](const CString& item) { return IsValidCode(item); }))
            return FALSE;
        const CList* old = FindList(given.m_strID, MU_LIST_USER);
        // The caller's lists carry no system flag, so it is taken over from the stored list of the
        // same id; new ids get none.
        user.push_back({MU_LIST_USER, given.m_strID, given.m_strName, given.m_items, old != nullptr && old->m_bSystem});
    }
    // The user lists stand where the first of them stood among the other kinds.
    std::vector<CList> after;
    BOOL bPlaced = FALSE;
    // With A (user), X (type 6) and B (user) stored and C and D given, the result is C, D, X.
    for (const CList& list : m_lists) {
        if (list.m_nType != MU_LIST_USER)
            after.push_back(list);
        else if (!bPlaced) {
            after.insert(after.end(), user.begin(), user.end());
            bPlaced = TRUE;
        }
    }
    if (!bPlaced)
        after.insert(after.end(), user.begin(), user.end());
    // The old lists are kept until the save has succeeded. When it fails they come back, so memory
    // and file do not drift apart, and the names are published only on success.
    std::vector<CList> before = std::move(m_lists);
    m_lists = std::move(after);
    if (SaveSymbolList()) {
        PublishUserLists();
        return TRUE;
    }
    m_lists = std::move(before);
    return FALSE;
}

// Makes an id from the current second, "U1000" at second 1000, then "U1000_1", "U1000_2" and so on
// while taken. The lists in the argument count too, so a caller can make several ids before
// storing any.
CString CMUSymbolListMgr::NewUserListID(const std::vector<CUserList>& taken) const
{
    const long long nNow = static_cast<long long>(std::time(nullptr));
    for (int n = 0;; ++n) {
        CString strID;
        if (n == 0)
            strID.Format("U%lld", nNow);
        else
            strID.Format("U%lld_%d", nNow, n);
        const BOOL bTaken = FindList(strID, MU_LIST_USER) != nullptr
            || std::any_of(taken.begin(), taken.end(), [&](const CUserList& list) { return list.m_strID == strID; });
        if (!bTaken)
            return strID;
    }
}

// Removes one item, not the list. Like the insert, replace and swap below it works in memory only,
// and the caller saves.
BOOL CMUSymbolListMgr::DeleteSymbolList(LPCTSTR pszListID, int nPos)
{
    CList* list = FindList(pszListID, MU_LIST_USER);
    if (list == nullptr || nPos < 0 || nPos >= static_cast<int>(list->m_items.size()))
        return FALSE;
    list->m_items.erase(list->m_items.begin() + nPos);
    return TRUE;
}

BOOL CMUSymbolListMgr::InsertSymbolList(LPCTSTR pszListID, int nPos, LPCTSTR pszCode, int nBefore)
{
    CList* list = FindList(pszListID, MU_LIST_USER);
    // A user list comes before a type 6 list of the same id.
    if (list == nullptr)
        list = FindList(pszListID, MU_LIST_TYPE6);
    if (list == nullptr || !IsValidCode(pszCode))
        return FALSE;
    int size = static_cast<int>(list->m_items.size());
    // A nonzero nBefore inserts at nPos, otherwise behind it: with 3 items, position 2 and nBefore
    // 0 the place is 3, the end. An empty list has no item to go behind, so nPos is taken as it is
    // and must be 0.
    int at = nBefore != 0 || size == 0 ? nPos : nPos + 1;
    if (at < 0 || at > size)
        return FALSE;
    list->m_items.insert(list->m_items.begin() + at, CString(pszCode));
    return TRUE;
}

BOOL CMUSymbolListMgr::ReplaceSymbolList(LPCTSTR pszListID, int nPos, LPCTSTR pszCode)
{
    CList* list = FindList(pszListID, MU_LIST_USER);
    if (list == nullptr || !IsValidCode(pszCode) || nPos < 0 || nPos >= static_cast<int>(list->m_items.size()))
        return FALSE;
    list->m_items[static_cast<size_t>(nPos)] = pszCode;
    return TRUE;
}

BOOL CMUSymbolListMgr::SwapSymbolList(LPCTSTR pszListID, int nPosA, int nPosB)
{
    CList* list = FindList(pszListID, MU_LIST_USER);
    int size = list != nullptr ? static_cast<int>(list->m_items.size()) : 0;
    if (list == nullptr || nPosA < 0 || nPosB < 0 || nPosA >= size || nPosB >= size)
        return FALSE;
    std::swap(list->m_items[static_cast<size_t>(nPosA)], list->m_items[static_cast<size_t>(nPosB)]);
    return TRUE;
}

// The place of the first user list holding the code, counted from 1 among the user lists alone; 0
// means that none holds it.
int CMUSymbolListMgr::GetUserListGroup(const CString& strCode) const
{
    int index = 0;
    for (const CList& list : m_lists) {
        if (list.m_nType != MU_LIST_USER)
            continue;
        index++;
        for (const CString& item : list.m_items)
            if (item == strCode)
                return index;
    }
    return 0;
}

BOOL CMUSymbolListMgr::GetSymbolInfos(int nExch, int, char** ppRecords, int* pnCount) const
{
    if (ppRecords == nullptr || pnCount == nullptr)
        return FALSE;
    std::vector<SymbolInfo> infos;
    m_pTable->GetAllSymbols(infos);
    // A negative exchange keeps the symbols of all exchanges.
    if (nExch >= 0)
        infos.erase(std::remove_if(infos.begin(), infos.end(), [&](const SymbolInfo& info) { return info.m_nExchID != nExch; }),
            infos.end());
    *ppRecords = nullptr;
    *pnCount = static_cast<int>(infos.size());
    // No symbols is a success with a null pointer and a count of 0, so callers should test the
    // count before reading.
    if (infos.empty())
        return TRUE;
    *ppRecords = static_cast<char*>(malloc(infos.size() * sizeof(SymbolInfo)));
    if (*ppRecords == nullptr)
        return FALSE;
    // The records are handed over as one block from malloc, which the caller must release with
    // free.
    memcpy(*ppRecords, infos.data(), infos.size() * sizeof(SymbolInfo));
    return TRUE;
}

BOOL CMUSymbolListMgr::GetSymbolInfo(LPCTSTR pszSymbol, SymbolInfo* pInfo) const
{
    return m_pTable->GetSymbolInfo(pszSymbol, pInfo);
}

const std::vector<std::unique_ptr<CMUSymbolListMgr::CGroup>>* CMUSymbolListMgr::GroupsOf(int nKind, HANDLE hParent) const
{
    // With a parent the kind is ignored and its sub-groups are returned. The handle must be one
    // from GetGroupHandle, as it is cast without a check.
    if (hParent != nullptr)
        return &static_cast<const CGroup*>(hParent)->m_subs;
    if (nKind == MU_GROUP_NORMAL)
        return &m_groups;
    if (nKind == MU_GROUP_SPECIAL)
        return &m_specialGroups;
    if (nKind == MU_GROUP_BIDASK)
        return &m_bidAskGroups;
    // Both alert kinds share one set of groups. m_marketGroups is returned for no kind, so these
    // groups cannot be listed by index; only FindGroup reaches them.
    if (nKind == MU_GROUP_ALERT || nKind == MU_GROUP_QUOTE_ALERT)
        return &m_alertGroups;
    return nullptr;
}

int CMUSymbolListMgr::GetGroupCount(int nKind, HANDLE hParent) const
{
    const auto* groups = GroupsOf(nKind, hParent);
    return groups == nullptr ? 0 : static_cast<int>(groups->size());
}

BOOL CMUSymbolListMgr::GetGroupInfo(int nKind, HANDLE hParent, int nIndex, GroupInfo* pInfo) const
{
    const auto* groups = GroupsOf(nKind, hParent);
    if (groups == nullptr || pInfo == nullptr || nIndex < 0 || nIndex >= static_cast<int>(groups->size()))
        return FALSE;
    const CGroup& group = *(*groups)[static_cast<size_t>(nIndex)];
    memset(pInfo, 0, sizeof(*pInfo));
    pInfo->m_nKind = static_cast<short>(group.m_nKind);
    CopyText(pInfo->m_szID, sizeof(pInfo->m_szID), group.m_strID);
    CopyText(pInfo->m_szName, sizeof(pInfo->m_szName), group.m_strName);
    return TRUE;
}

// Finds a group of the kind by id or name. A normal group is sought in the listed groups first and
// then in the market groups, which are built at that moment if there are none yet.
const CMUSymbolListMgr::CGroup* CMUSymbolListMgr::FindGroup(int nKind, LPCTSTR pszText) const
{
    const auto* groups = GroupsOf(nKind, nullptr);
    if (groups == nullptr || pszText == nullptr)
        return nullptr;
    const CGroup* found = FindIn(*groups, pszText);
    if (found != nullptr || nKind != MU_GROUP_NORMAL)
        return found;
    if (m_marketGroups.empty())
        BuildMarketGroups();
    return FindIn(m_marketGroups, pszText);
}

const CMUSymbolListMgr::CGroup* CMUSymbolListMgr::FindIn(const std::vector<std::unique_ptr<CGroup>>& groups,
    LPCTSTR pszText) const
{
    CString text = pszText;
    int comma = text.Find(',');
    // "G02040,G12M10050" first finds the parent and then looks only among its sub-groups. The part
    // before the first comma has none itself, so the call goes one level deep.
    if (comma >= 0) {
        const CGroup* parent = FindIn(groups, text.Left(comma));
        if (parent == nullptr)
            return nullptr;
        CString sub = text.Mid(comma + 1);
        for (const auto& group : parent->m_subs)
            if (group->m_strID == sub || group->m_strName == sub)
                return group.get();
        return nullptr;
    }
    // All top groups are tried before any sub-group, so a top group wins over a sub-group of the
    // same id or name. Among equal sub-groups the first parent's wins.
    for (const auto& group : groups)
        if (group->m_strID == text || group->m_strName == text)
            return group.get();
    for (const auto& group : groups)
        for (const auto& sub : group->m_subs)
            if (sub->m_strID == text || sub->m_strName == text)
                return sub.get();
    return nullptr;
}

BOOL CMUSymbolListMgr::GetGroupHandle(int nKind, LPCTSTR pszText, HANDLE* phGroup, BOOL) const
{
    const CGroup* group = FindGroup(nKind, pszText);
    if (group == nullptr || phGroup == nullptr)
        return FALSE;
    *phGroup = const_cast<CGroup*>(group);
    return TRUE;
}

BOOL CMUSymbolListMgr::GetGroupName(int nKind, LPCTSTR pszText, CString& strName, BOOL) const
{
    const CGroup* group = FindGroup(nKind, pszText);
    if (group == nullptr)
        return FALSE;
    strName = group->m_strName;
    return TRUE;
}

CString CMUSymbolListMgr::GetGroupName(int nKind, LPCTSTR pszText) const
{
    CString name;
    // An unknown group leaves the name empty.
    GetGroupName(nKind, pszText, name, TRUE);
    return name;
}

int CMUSymbolListMgr::GetGroupSymbolCount(HANDLE hGroup) const
{
    return hGroup == nullptr ? 0 : static_cast<int>(static_cast<const CGroup*>(hGroup)->m_symbols.size());
}

BOOL CMUSymbolListMgr::GetGroupSymbolInfo(HANDLE hGroup, int nIndex, SymbolInfo* pInfo) const
{
    if (hGroup == nullptr || pInfo == nullptr)
        return FALSE;
    const CGroup* group = static_cast<const CGroup*>(hGroup);
    if (nIndex < 0 || nIndex >= static_cast<int>(group->m_symbols.size()))
        return FALSE;
    *pInfo = group->m_symbols[static_cast<size_t>(nIndex)];
    return TRUE;
}

BOOL CMUSymbolListMgr::UpdateDefaultExch(LPCTSTR pszOrder)
{
    CStringArray names;
    // Names the catalog does not know are dropped. If none is left the old order stays in force
    // and nothing reaches the table.
    for (const CString& name : Split(pszOrder))
        if (CStockCatalog::GetExchID(name) != 0)
            names.Add(name);
    if (names.GetSize() == 0)
        return FALSE;
    m_defaultExch.Copy(names);
    m_pTable->SetDefaultExchanges(m_defaultExch);
    return TRUE;
}

BOOL CMUSymbolListMgr::ReLoadDefaultExch(int)
{
    m_pTable->SetDefaultExchanges(m_defaultExch);
    return TRUE;
}

BOOL CMUSymbolListMgr::LoadDefExchOrder(CStringArray& names) const
{
    names.Copy(m_defaultExch);
    return names.GetSize() > 0;
}

BOOL CMUSymbolListMgr::IsDefaultExchange(LPCTSTR pszExch) const
{
    return pszExch != nullptr && m_pTable->IsDefaultExchange(CStockCatalog::GetExchID(pszExch));
}

// Stores an order, where the CStringArray overload only reads one. The caller's array is tidied in
// place as well: unknown exchanges and repeats go, the first place of each stays. An empty result
// is stored too.
BOOL CMUSymbolListMgr::LoadDefExchOrder(CUIntArray& arExch)
{
    std::vector<UINT> order;
    for (INT_PTR i = 0; i < arExch.GetSize(); i++) {
        const UINT exch = arExch[i];
        const BOOL bKnown = !CStockCatalog::GetExchName(static_cast<int>(exch)).IsEmpty();
        if (bKnown && std::find(order.begin(), order.end(), exch) == order.end())
            order.push_back(exch);
    }
    arExch.RemoveAll();
    for (UINT exch : order)
        arExch.Add(exch);
    // The lock covers just the assignment; the tidying above works on local data and the caller's
    // array. GetDefExchOrder takes the same lock, so it never reads a half-written order.
    std::lock_guard<std::mutex> guard(m_orderLock);
    m_searchOrder = order;
    return TRUE;
}

BOOL CMUSymbolListMgr::GetDefExchOrder(CUIntArray& arExch) const
{
    arExch.RemoveAll();
    std::lock_guard<std::mutex> guard(m_orderLock);
    for (UINT exch : m_searchOrder)
        arExch.Add(exch);
    // The result is worked out before the guard is released, so it fits the copied array.
    return !m_searchOrder.empty();
}

BOOL CMUSymbolListMgr::FindSymoblInGroupList(LPCTSTR pszGroup, LPCTSTR pszSymbol) const
{
    const CGroup* group = FindGroup(MU_GROUP_NORMAL, pszGroup);
    if (group == nullptr || pszSymbol == nullptr)
        return FALSE;
    // Only the group's own symbols are searched, not those of its sub-groups. The top groups built
    // here keep their symbols in sub-groups, so callers have to name the sub-group, as in
    // "group,sub".
    for (const SymbolInfo& info : group->m_symbols) {
        CString code(info.m_szCode, static_cast<int>(strnlen(info.m_szCode, sizeof(info.m_szCode))));
        if (code.CompareNoCase(pszSymbol) == 0)
            return TRUE;
    }
    return FALSE;
}

BOOL CMUSymbolListMgr::UpdateMUSymbolList()
{
    return TRUE;
}

BOOL CMUSymbolListMgr::UpdateExchSymbolChange(int, LPCTSTR, int, int)
{
    // The arguments are not looked at: any change rebuilds all groups, and old handles end with
    // it.
    BuildGroups();
    return TRUE;
}

BOOL CMUSymbolListMgr::UpdateGroupType(int nKind)
{
    // Only the normal kind starts a rebuild, but that renews the groups of every kind.
    if (nKind == MU_GROUP_NORMAL)
        BuildGroups();
    return TRUE;
}

BOOL CMUSymbolListMgr::UpdateGroup(int nKind, LPCTSTR)
{
    return UpdateGroupType(nKind);
}

BOOL CMUSymbolListMgr::UpdateTSLogin(LPCTSTR)
{
    return TRUE;
}

BOOL CMUSymbolListMgr::UpDataTSAccHodling(LPCTSTR, LPCTSTR, int)
{
    return TRUE;
}

BOOL CMUSymbolListMgr::DoSearchUI(HWND hParent, CString& strText, CString& strSymbol)
{
    if (ZulFindDialogTemplate(AfxGetResourceHandle(), MAKEINTRESOURCE(MU_IDD_SYMBOLSEARCH)) == nullptr) {
        s_log(MULOG_LEVEL_ERROR).Write("DoSearchUI() no search dialog in the resources");
        return FALSE;
    }
    CSymbolSearchDlg dlg(*this, strText, CWnd::FromHandle(hParent));
    const INT_PTR result = dlg.DoModal();
    // The typed text is handed back even after a cancel, while strSymbol changes only on OK.
    strText = dlg.GetText();
    if (result != IDOK)
        return FALSE;
    strSymbol = dlg.GetSymbol();
    return TRUE;
}

BOOL CMUSymbolListMgr::DoSymbolAddUI(
    CMUSymbolListMgr* pMgr, CSymbolTableMgr*, HWND hParent, LPCTSTR pszSymbol, LPCTSTR pszListID)
{
    // A given manager takes the place of this one, for the lists shown and for the one that
    // receives the code.
    CMUSymbolListMgr& lists = pMgr != nullptr ? *pMgr : *this;
    if (!IsValidCode(pszSymbol) || lists.GetMUSymbolListCount(MU_LIST_USER) == 0)
        return FALSE;
    if (ZulFindDialogTemplate(AfxGetResourceHandle(), MAKEINTRESOURCE(MU_IDD_SYMBOLADD)) == nullptr) {
        s_log(MULOG_LEVEL_ERROR).Write("DoSymbolAddUI() no add dialog in the resources");
        return FALSE;
    }
    CSymbolAddDlg dlg(lists, pszSymbol, pszListID != nullptr ? pszListID : "", CWnd::FromHandle(hParent));
    if (dlg.DoModal() != IDOK)
        return FALSE;
    return lists.AddToList(dlg.GetListID(), pszSymbol);
}

BOOL CMUSymbolListMgr::DoGroupSymbolAdd(CSymbolTableMgr*, CWnd* pParent, LPCTSTR pszSymbols)
{
    std::vector<CString> codes;
    CString strSymbols = pszSymbols != nullptr ? pszSymbols : "";
    int nStart = 0;
    // Tokenize sets nStart to -1 once no part is left, so it is tested after each call and before
    // the part is used.
    for (CString strCode = strSymbols.Tokenize(",", nStart); nStart >= 0; strCode = strSymbols.Tokenize(",", nStart)) {
        strCode.Trim();
        if (IsValidCode(strCode))
            codes.push_back(strCode);
    }
    if (codes.empty() || GetMUSymbolListCount(MU_LIST_USER) == 0)
        return FALSE;
    if (ZulFindDialogTemplate(AfxGetResourceHandle(), MAKEINTRESOURCE(MU_IDD_SYMBOLADD)) == nullptr) {
        s_log(MULOG_LEVEL_ERROR).Write("DoGroupSymbolAdd() no add dialog in the resources");
        return FALSE;
    }
    // The dialog shows the text as given, but only the codes that passed the check above are
    // added.
    CSymbolAddDlg dlg(*this, strSymbols, "", pParent, TRUE);
    if (dlg.DoModal() != IDOK)
        return FALSE;
    return AddToGroup(dlg.GetListID(), dlg.GetGroup(), codes);
}

BOOL CMUSymbolListMgr::AddToGroup(const CString& strListID, int nGroup, const std::vector<CString>& codes)
{
    CList* list = FindList(strListID, MU_LIST_USER);
    if (list == nullptr)
        return FALSE;
    CSymbolListGroups groups(list->m_items);
    for (const CString& strCode : codes) {
        // A code the list already holds, in any group and in any case, is passed over and not
        // moved to nGroup.
        const auto held = std::find_if(list->m_items.begin(), list->m_items.end(),
            [&](const CString& item) { return item.CompareNoCase(strCode) == 0; });
        if (held == list->m_items.end() && !groups.AddCode(nGroup, strCode))
            return FALSE;
    }
    // Set only after every code went in: when AddCode refuses one, the return above comes before
    // this and before the save.
    list->m_items = groups.ToItems();
    return SaveSymbolList();
}

BOOL CMUSymbolListMgr::AddToList(const CString& strListID, LPCTSTR pszSymbol)
{
    CList* list = FindList(strListID, MU_LIST_USER);
    if (list == nullptr || !IsValidCode(pszSymbol))
        return FALSE;
    for (const CString& item : list->m_items) {
        if (item.CompareNoCase(pszSymbol) == 0)
            return TRUE;
    }
    list->m_items.push_back(pszSymbol);
    return SaveSymbolList();
}

BOOL CMUSymbolListMgr::GetSymbolList(LPCTSTR pszListID, CSymbolList** ppList, int nType)
{
    if (ppList == nullptr)
        return FALSE;
    *ppList = nullptr;
    if (pszListID == nullptr || FindList(pszListID, nType) == nullptr)
        return FALSE;
    // One object is kept for each type and id, so repeated calls return the same pointer. The
    // manager owns it, and callers must not delete it. The reference is to the map's own slot,
    // which is filled on first use.
    std::unique_ptr<CSymbolList>& pList = m_listObjects[std::make_pair(nType, CString(pszListID))];
    if (!pList)
        pList = std::make_unique<CSymbolList>(nType, pszListID);
    *ppList = pList.get();
    return TRUE;
}
