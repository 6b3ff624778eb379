#include "pages/ZULXML.h"

#include "outside/muUtil/XmlDoc.h"
#include "outside/muUtil/XmlUtil.h"

#include <climits>
#include <cstring>

namespace {

// The number an ID attribute names as "%d" writes it: digits, no sign, no
// leading zero; FALSE for any other text.
BOOL ParseMenuID(const char* pszID, size_t& nID)
{
    size_t nLength = std::strlen(pszID);
    if (nLength == 0 || nLength > 10 || (pszID[0] == '0' && nLength > 1))
        return FALSE;
    unsigned long long nValue = 0;
    for (size_t i = 0; i < nLength; ++i) {
        if (pszID[i] < '0' || pszID[i] > '9')
            return FALSE;
        nValue = nValue * 10 + static_cast<unsigned>(pszID[i] - '0');
    }
    if (nValue > INT_MAX)
        return FALSE;
    nID = static_cast<size_t>(nValue);
    return TRUE;
}

} // namespace

CTopMenuDef* CZULXML::GetTopMenu(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetTopMenuCount() ? m_topMenus[static_cast<size_t>(nIndex)].get() : NULL;
}

// The menus of IDs 0 to n, each the first of its ID in document order; only
// IDs below the number of menus can belong to such a run.
void CZULXML::LoadTopMenus(CXmlDoc& doc)
{
    m_topMenus.clear();
    pugi::xml_node root = doc.GetRoot();
    if (std::strcmp(root.name(), "Configuration") != 0)
        return;
    std::vector<pugi::xml_node> menus;
    for (pugi::xml_node list : root.children("TopMenu"))
        for (pugi::xml_node node : list.children("Menu"))
            menus.push_back(node);
    std::vector<pugi::xml_node> byID(menus.size());
    for (pugi::xml_node node : menus) {
        for (pugi::xml_attribute attr : node.attributes()) {
            size_t nID = 0;
            if (std::strcmp(attr.name(), "ID") == 0 && ParseMenuID(attr.value(), nID) && nID < byID.size()
                && !byID[nID])
                byID[nID] = node;
        }
    }
    for (size_t n = 0; n < byID.size() && byID[n]; ++n) {
        auto pMenu = std::make_unique<CTopMenuDef>();
        pMenu->m_nIndex = static_cast<int>(n);
        pMenu->m_strName = CXmlUtil::GetAttr(byID[n], "name");
        pMenu->BuildMenuItems(byID[n]);
        m_topMenus.push_back(std::move(pMenu));
    }
}
