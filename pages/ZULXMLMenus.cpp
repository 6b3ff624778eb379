/*
 * Builds the top menus and the compact layouts' menus from XML, and keeps the text rewrites for
 * addresses. Menu elements are first sorted into slots by their ID, then read in slot order, so
 * document order does not matter. The configuration's menus come first and the user's own are
 * appended, because their shared index is the number of menus before them. A checked menu key can
 * switch the reading to a branch of its own.
 */
#include "base/AppPaths.h"
#include "pages/ZULXML.h"

#include "outside/MUSProxy/MUSObj.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "outside/muUtil/XmlDoc.h"
#include "outside/muUtil/XmlUtil.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <cstring>
#include <new>

namespace {

// The user's own menus are looked up by these numbers only.
const int kUserMenuIDs = 9;
const int kUserMenuInfo = 11;
const int kUserMenuSize = 64 * 1024;

// The number an ID attribute names as "%d" writes it: digits, no sign, no
// leading zero; FALSE for any other text.
BOOL ParseMenuID(const char* pszID, size_t& nID)
{
    size_t nLength = std::strlen(pszID);
    // "0" is accepted but "07" is not. Ten digits are enough for INT_MAX, and the limit keeps the
    // sum below from overflowing.
    if (nLength == 0 || nLength > 10 || (pszID[0] == '0' && nLength > 1))
        return FALSE;
    unsigned long long nValue = 0;
    for (size_t i = 0; i < nLength; ++i) {
        if (pszID[i] < '0' || pszID[i] > '9')
            return FALSE;
        nValue = nValue * 10 + static_cast<unsigned>(pszID[i] - '0');
    }
    // Still needed after the length test: "2147483648" has ten digits but exceeds INT_MAX.
    if (nValue > INT_MAX)
        return FALSE;
    nID = static_cast<size_t>(nValue);
    return TRUE;
}

// Slot n holds the first Menu of the path whose ID reads n, as the XPath
// "[@ID='n']" picks it; numbers from nLimit on are not looked for.
std::vector<pugi::xml_node> MenusByID(const CXmlDoc& doc, const CString& strPath, size_t nLimit)
{
    pugi::xpath_node_set menus = doc.SelectNodes(strPath);
    // An unbroken run of IDs from 0 cannot be longer than the number of menus, which keeps a huge
    // ID from sizing the vector. With IDs 0, 1 and 7 there are three slots: 7 is dropped and slot
    // 2 stays null.
    std::vector<pugi::xml_node> byID(std::min(menus.size(), nLimit));
    for (pugi::xpath_node found : menus) {
        size_t nID = 0;
        for (pugi::xml_attribute attr : found.node().attributes()) {
            // The test for an empty slot comes last and lets the first menu found keep a
            // duplicated ID.
            if (std::strcmp(attr.name(), "ID") == 0 && ParseMenuID(attr.value(), nID) && nID < byID.size()
                && !byID[nID])
                byID[nID] = found.node();
        }
    }
    return byID;
}

std::unique_ptr<CTopMenuDef> ReadTopMenu(const pugi::xml_node& node, int nIndex)
{
    auto pMenu = std::make_unique<CTopMenuDef>();
    pMenu->m_nIndex = nIndex;
    pMenu->m_strName = CXmlUtil::GetAttr(node, "name");
    pMenu->BuildMenuItems(node);
    return pMenu;
}

// The Menu elements of the user's branch when it has a menu 0, else the configuration's.
CString TopMenuPath(const CXmlDoc& doc)
{
    const CString strKey = CZULXML::GetUserMenuKey();
    if (!strKey.IsEmpty()) {
        const CString strUser = "//" + strKey + "/TopMenu/Menu";
        // Asking for menu 0 ensures that the chosen branch has a start, since the configuration's
        // menus are read from 0 up to the first gap.
        if (doc.SelectSingleNode(strUser + "[@ID='0']"))
            return strUser;
    }
    return "/Configuration/TopMenu/Menu";
}

} // namespace

CTopMenuDef* CZULXML::GetTopMenu(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetTopMenuCount() ? m_topMenus[static_cast<size_t>(nIndex)].get() : NULL;
}

CMenuItemDef* CZULXML::NewMenuItem(LPCTSTR lpszText, LPCTSTR lpszUrl, LPCTSTR lpszDesc)
{
    // A failed allocation yields NULL instead of an exception. The new item is put in no table
    // here, so it belongs to the caller.
    auto* pItem = new (std::nothrow) CMenuItemDef;
    if (pItem == NULL)
        return NULL;
    pItem->SetAttr("Text", lpszText);
    pItem->SetAttr("Url", lpszUrl);
    pItem->SetAttr("Desc", lpszDesc);
    return pItem;
}

// The configuration's menus 0 to n, then the user's own menus, all of the
// index that follows the configuration's.
void CZULXML::LoadTopMenus(CXmlDoc& doc)
{
    m_topMenus.clear();
    // LoadUrls fills the second table again later in LoadTables.
    m_descriptions.RemoveAll();
    m_urlDescriptions.RemoveAll();
    std::vector<pugi::xml_node> byID = MenusByID(doc, TopMenuPath(doc), SIZE_MAX);
    // Stops at the first empty slot, so IDs 0, 1 and 3 give two menus and a menu's position equals
    // its ID.
    for (size_t n = 0; n < byID.size() && byID[n]; ++n)
        m_topMenus.push_back(ReadTopMenu(byID[n], static_cast<int>(n)));
    // Must follow the loop, because it takes its index from the number of menus already stored.
    LoadUserTopMenus();
}

void CZULXML::LoadModeMenus(const CXmlDoc& doc)
{
    for (int nSet = 0; nSet < kModeMenuSets; ++nSet) {
        auto& menus = m_modeMenus[nSet];
        // Emptied for each set, so a set gone from the document does not keep its old menus after
        // a reload.
        menus.clear();
        CString strPath;
        strPath.Format("/Configuration/ModeMenu/MenuSet[@ID='%d']/Menu", nSet);
        std::vector<pugi::xml_node> byID = MenusByID(doc, strPath, kModeSetMenus);
        for (size_t n = 0; n < byID.size() && byID[n]; ++n)
            menus.push_back(ReadTopMenu(byID[n], static_cast<int>(n)));
    }
}

int CZULXML::GetMenuSetCount(int nSet) const
{
    return nSet >= 0 && nSet < kModeMenuSets ? static_cast<int>(m_modeMenus[nSet].size()) : 0;
}

CTopMenuDef* CZULXML::GetMenuSetItem(int nSet, int nIndex) const
{
    // An nSet out of range has a count of 0, so this test also guards the array access below.
    if (nIndex < 0 || nIndex >= GetMenuSetCount(nSet))
        return NULL;
    return m_modeMenus[nSet][static_cast<size_t>(nIndex)].get();
}

BOOL CZULXML::LoadUserTopMenus()
{
    std::vector<char> xml(kUserMenuSize, '\0');
    CXmlDoc user;
    // No user information, an empty text and a text that is not XML all end here, leaving just the
    // configuration's menus.
    if (!MUSGetUserInfo(kUserMenuInfo, xml.data(), "", kUserMenuSize) || xml[0] == '\0'
        || !user.LoadString(xml.data()))
        return FALSE;
    LoadReplaceMenu();
    // Taken before any menu is added, so all of the user's menus share it: after configuration
    // menus 0 to 3, each gets index 4.
    const int nIndex = GetTopMenuCount();
    std::vector<pugi::xml_node> byID = MenusByID(user, TopMenuPath(user), kUserMenuIDs);
    // Empty slots are skipped here; a gap does not end the walk as it does for the configuration's
    // menus.
    for (const pugi::xml_node& node : byID)
        if (node)
            m_topMenus.push_back(ReadTopMenu(node, nIndex));
    return TRUE;
}

void CZULXML::LoadReplaceMenu()
{
    // Emptied before the document is loaded, so a failed load leaves no rewrites and
    // ApplyReplaceMenu returns FALSE.
    m_replaceMenu.RemoveAll();
    CXmlDoc doc;
    if (!GetAppPaths()->LoadMainConfigXml(doc))
        return;
    pugi::xml_node list = doc.SelectSingleNode("//ReplaceMenu");
    for (pugi::xml_node child : list.children()) {
        CString strText;
        CString strUrl;
        // Both attributes are required; when a Text is repeated, the last Url wins.
        if (CXmlUtil::GetAttr(child, "Text", strText) && CXmlUtil::GetAttr(child, "Url", strUrl))
            m_replaceMenu.SetAt(strText, strUrl);
    }
}

BOOL CZULXML::ApplyReplaceMenu(CString& strUrl) const
{
    if (strUrl.IsEmpty() || m_replaceMenu.IsEmpty())
        return FALSE;
    POSITION pos = m_replaceMenu.GetStartPosition();
    while (pos != NULL) {
        CString strText;
        CString strAddress;
        // Each rewrite works on the result of those before it, in the map's own order, not the
        // configuration's. Texts that occur in one another's addresses can therefore affect the
        // outcome.
        m_replaceMenu.GetNextAssoc(pos, strText, strAddress);
        if (!strText.IsEmpty())
            strUrl.Replace(strText, strAddress);
    }
    // Means that rewrites were available, not that strUrl changed.
    return TRUE;
}

CString CZULXML::GetUserMenuKey()
{
    char szKey[1024] = {};
    if (!MUSGetUserExtraValue("", "FullMenuKey", szKey, sizeof(szKey)))
        return CString();
    CString strKey = szKey;
    strKey.Trim();
    for (int i = 0; i < strKey.GetLength(); ++i) {
        // The casts matter because isalpha and isdigit are undefined for negative char values.
        const char ch = strKey[i];
        const BOOL bLetter = isalpha(static_cast<unsigned char>(ch)) || ch == '_';
        const BOOL bOther = isdigit(static_cast<unsigned char>(ch)) || ch == '-' || ch == '.';
        // The first character must be a letter or underscore. "Abc-1" passes, while "1abc" and
        // "a/b" give an empty key; a slash would otherwise add a step to the callers' XPath.
        if (!bLetter && !(i > 0 && bOther))
            return CString();
    }
    return strKey;
}
