/*
 * Turns the two XML texts a builder returns for a trade service into a layout node and a menu
 * node, then prunes the menu against the layout. The layout part has to come first, because it may
 * name the type the menu is asked for and because the pruning looks its groups up. The service
 * type and id are recorded only after both parts have parsed. GetTradeLayout reaches a finished
 * layout through the main window, its pane manager and the service's pane.
 */
#include "trade/workspace/TradeLayout.h"

#include "base/MainWindow.h"
#include "outside/muTrade/LayoutBuilder.h"
#include "trade/workspace/TradePane.h"
#include "trade/workspace/TradePaneManager.h"

#include <cstdio>
#include <cstring>

namespace {
const char kMenuRoot[] = "TradeMenu";
const char kSupportTrade[] = "SupportTrade";
const char kMenuItem[] = "MenuItem";
const char kPopupMenu[] = "PopupMenu";

BOOL IsMenuEntry(pugi::xml_node node)
{
    return strcmp(node.name(), kMenuItem) == 0 || strcmp(node.name(), kPopupMenu) == 0;
}

// The group document a leaf's "Url" ("x,y") opens; 0 for none.
int UrlGroup(pugi::xml_node item)
{
    int x = 0;
    int y = 0;
    // Both numbers must parse and the first be positive: "6,2" gives 6, while "6", "0,2" and a
    // missing attribute give 0, so such an entry is kept.
    return sscanf(item.attribute("Url").as_string(""), "%d,%d", &x, &y) == 2 && x > 0 ? x : 0;
}
} // namespace

CTradeLayout::CTradeLayout(BOOL bLoading)
    : CXTPPropExchangeXMLNode(bLoading, pugi::xml_node(), KEY_GroupDocs)
    , m_pMenu(std::make_unique<CXTPPropExchangeXMLNode>(bLoading, pugi::xml_node(), kMenuRoot))
{
}

BOOL CTradeLayout::Load(int nServiceType, LPCTSTR pszTSID, CLayoutBuilder* pBuilder)
{
    const CString strTSID = pszTSID != NULL ? pszTSID : "";
    if (nServiceType == m_nLoadedType && strTSID == m_strTSID)
        return TRUE;
    if (m_pMenu == nullptr)
        return FALSE;
    CLayoutBuilder builder;
    if (pBuilder == NULL)
        pBuilder = &builder;
    const CString strLayout = pBuilder->GetLayoutXML(nServiceType, strTSID);
    if (strLayout.IsEmpty() || !LoadFromString(strLayout))
        return FALSE;
    m_nSupportTrade = GetGroupDocs().attribute(kSupportTrade).as_int(-1);
    // -1 stands for a missing attribute, so a named type of 0 still counts: with nServiceType 3
    // and "SupportTrade" 0 the menu is asked for type 0.
    const int nMenuType = m_nSupportTrade != -1 ? m_nSupportTrade : nServiceType;
    const CString strMenu = pBuilder->GetMenuXML(nMenuType, strTSID);
    if (strMenu.IsEmpty() || !m_pMenu->LoadFromString(strMenu))
        return FALSE;
    DropEntriesOfMissingGroups(m_pMenu->GetSectionNode());
    m_nLoadedType = nServiceType;
    m_strTSID = strTSID;
    return TRUE;
}

BOOL CTradeLayout::LoadText(const char* pszXml)
{
    return pszXml != nullptr && LoadFromString(CString(pszXml));
}

pugi::xml_node CTradeLayout::FindGroupDoc(int nDocID) const
{
    for (pugi::xml_node doc : GetGroupDocs().children(KEY_GroupDoc))
        if (doc.attribute(KEY_ID).as_int(-1) == nDocID)
            return doc;
    return pugi::xml_node();
}

void CTradeLayout::DropEntriesOfMissingGroups(pugi::xml_node node) const
{
    for (pugi::xml_node child = node.first_child(); child;) {
        // The sibling is taken before the child can be removed, since a removed node no longer
        // leads to the next one.
        const pugi::xml_node next = child.next_sibling();
        if (IsMenuEntry(child)) {
            // Asked before the recursion: an entry that had no sub-entries to begin with is judged
            // by its "Url", and only one that loses them below counts as emptied.
            const BOOL bPopup = static_cast<bool>(child.find_child(IsMenuEntry));
            if (bPopup)
                DropEntriesOfMissingGroups(child);
            const BOOL bEmptied = bPopup && !child.find_child(IsMenuEntry);
            const int nGroup = bPopup ? 0 : UrlGroup(child);
            if (bEmptied || (nGroup != 0 && !FindGroupDoc(nGroup)))
                node.remove_child(child);
        } else {
            DropEntriesOfMissingGroups(child);
        }
        child = next;
    }
}

CTradeLayout* GetTradeLayout(CWnd* pWnd, LPCTSTR pszTSID)
{
    IMainWindow* pFrame = GetMainWindowOf(pWnd);
    CTradePaneManager* pManager = pFrame != nullptr ? pFrame->GetTradePaneManager() : nullptr;
    CTradePane* pPane = pManager != nullptr ? pManager->FindPaneByTSID(pszTSID != nullptr ? pszTSID : "") : nullptr;
    return pPane != nullptr ? pPane->GetLayout() : nullptr;
}
