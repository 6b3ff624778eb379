/*
 * Builds a tree from menu XML and ties its items to addresses and codes. OnPageMenu stores the
 * text and BuildMenu rebuilds the tree with two maps: m_mapUrl, from numeric code to address,
 * serves a user's pick, and m_mapItem, from code text to tree item, serves SelectCode. FillTree
 * must have run first, as it supplies the tree pointer the other steps work on; until then
 * OnPageMenu returns TRUE and drops its text. A build clears both maps, because the handles in
 * m_mapItem die with the old items.
 */
#include "frame/NavMenuTab.h"

#include "frame/MainFrame.h"
#include "frame/NavGroupModel.h"
#include "frame/NavTreeCtrl.h"
#include "outside/muUtil/XmlDoc.h"

#include <cstdlib>
#include <cstring>

namespace {
const UINT kTabText = 62914;
const int kTabImage = 4;
const UINT kTabTip = 62908;
const DWORD_PTR kNoCode = static_cast<DWORD_PTR>(-1);
const int kToHtmlView = 1;

// Digits alone make a code; anything else leaves the item without one.
int CodeOf(const char* pszCode)
{
    // "0042" gives 42, while "", "-5" and "4a" give -1: the digit test refuses the sign or leading
    // blank that strtol would take.
    if (pszCode == NULL || *pszCode == '\0' || strspn(pszCode, "0123456789") != strlen(pszCode))
        return -1;
    return static_cast<int>(strtol(pszCode, NULL, 10));
}
} // namespace

BOOL CNavMenuTab::GetTabInfo(NAVTABINFO* pInfo) const
{
    *pInfo = NAVTABINFO{kTabText, kTabImage, kTabTip};
    return TRUE;
}

BOOL CNavMenuTab::FillTree(CTreeCtrl* pTree)
{
    if (pTree == NULL)
        return FALSE;
    if (m_pTree == NULL)
        m_pTree = pTree;
    if (m_pTree->GetCount() == 0) {
        BuildMenu();
        SelectCode();
    }
    return TRUE;
}

void CNavMenuTab::ClearTree()
{
    CNavRedrawOff redraw(m_pTree);
    // With nothing selected, the deletion has no selection to move on to another item. The
    // notification sent here has a NULL new item, which OnSelChanged turns away.
    m_pTree->SelectItem(NULL);
    m_pTree->DeleteAllItems();
}

BOOL CNavMenuTab::BuildMenu()
{
    if (m_pTree == NULL)
        return TRUE;
    if (m_strXml.IsEmpty())
        return FALSE;
    m_mapUrl.clear();
    m_mapItem.clear();
    CNavRedrawOff redraw(m_pTree);
    m_pTree->DeleteAllItems();
    CXmlDoc doc;
    if (!doc.LoadString(m_strXml))
        return FALSE;
    pugi::xml_node menu = doc.SelectSingleNode("/Menu");
    return menu ? AddChildren(menu, TVI_ROOT) : FALSE;
}

BOOL CNavMenuTab::AddChildren(const pugi::xml_node& node, HTREEITEM hParent)
{
    if (!node || !node.first_child())
        return FALSE;
    for (pugi::xml_node child : node.children()) {
        const pugi::xml_attribute text = child.attribute("Text");
        // An element without Text is skipped together with everything below it.
        if (!text)
            continue;
        if (strcmp(child.name(), "PopupMenu") == 0) {
            HTREEITEM hFolder = m_pTree->InsertItem(text.as_string(), NAVIMAGE_CLOSED, NAVIMAGE_CLOSED, hParent);
            m_pTree->SetItemData(hFolder, kNoCode);
            AddChildren(child, hFolder);
        } else if (strcmp(child.name(), "MenuItem") == 0 && child.attribute("Url")) {
            const char* pszCode = child.attribute("Code").as_string();
            const int nCode = CodeOf(pszCode);
            // Items without a numeric code share the key -1, but OnSelChanged turns them away
            // before it looks up an address. Where two items have the same code, the later one's
            // address and handle replace the earlier one's.
            m_mapUrl[nCode] = child.attribute("Url").as_string();
            HTREEITEM hItem = m_pTree->InsertItem(text.as_string(), NAVIMAGE_LEAF, NAVIMAGE_LEAF, hParent);
            m_pTree->SetItemData(hItem, nCode >= 0 ? static_cast<DWORD_PTR>(nCode) : kNoCode);
            m_mapItem[pszCode] = hItem;
        }
    }
    return TRUE;
}

// The item is selected with every folder above it open, and nothing navigates.
BOOL CNavMenuTab::SelectCode()
{
    if (m_pTree == NULL)
        return TRUE;
    if (m_strCode.IsEmpty() || m_pTree->GetCount() == 0)
        return FALSE;
    // SelectItem sends the selection notification before it returns. The flag lets OnSelChanged
    // tell it from a user's pick and leave the code, the address and the HTML view alone.
    m_bSelecting = TRUE;
    auto it = m_mapItem.find(m_strCode);
    if (it != m_mapItem.end()) {
        for (HTREEITEM hUp = m_pTree->GetParentItem(it->second); hUp != NULL; hUp = m_pTree->GetParentItem(hUp)) {
            // Expand raises the expanding notification only until a folder has been expanded once,
            // so the image is set here as well.
            m_pTree->SetItemImage(hUp, NAVIMAGE_OPEN, NAVIMAGE_OPEN);
            m_pTree->Expand(hUp, TVE_EXPAND);
        }
        m_pTree->SelectItem(it->second);
    }
    m_bSelecting = FALSE;
    return TRUE;
}

BOOL CNavMenuTab::OnSelChanged(NAVNOTIFY* p)
{
    NMTREEVIEW* pNotify = NavTreeNotify(p);
    if (pNotify == NULL || p->pTree == NULL || pNotify->itemNew.hItem == NULL)
        return FALSE;
    const DWORD_PTR dwCode = p->pTree->GetItemData(pNotify->itemNew.hItem);
    if (dwCode == kNoCode)
        return FALSE;
    if (m_bSelecting)
        return TRUE;
    const int nCode = static_cast<int>(dwCode);
    m_strCode.Format("%d", nCode);
    auto it = m_mapUrl.find(nCode);
    if (it == m_mapUrl.end())
        return FALSE;
    m_strUrl = it->second;
    if (CMainFrame* pMain = p->pOwner != NULL ? GetMainFrameOf(p->pOwner) : NULL)
        pMain->SendTextToHtmlView(kToHtmlView, m_strUrl);
    return TRUE;
}

// The tree keeps a page menu's children: only the folder's image follows.
BOOL CNavMenuTab::OnItemExpanding(NAVNOTIFY* p)
{
    NMTREEVIEW* pNotify = NavTreeNotify(p);
    if (pNotify == NULL || p->pTree == NULL)
        return FALSE;
    CNavRedrawOff redraw(p->pTree);
    if ((pNotify->action & TVE_EXPAND) != 0)
        p->pTree->SetItemImage(pNotify->itemNew.hItem, NAVIMAGE_OPEN, NAVIMAGE_OPEN);
    else if ((pNotify->action & TVE_COLLAPSE) != 0)
        p->pTree->SetItemImage(pNotify->itemNew.hItem, NAVIMAGE_CLOSED, NAVIMAGE_CLOSED);
    return TRUE;
}

BOOL CNavMenuTab::OnPageMenu(int nAction, CString* pText)
{
    if (m_pTree == NULL)
        return TRUE;
    const CString strText = pText != NULL ? *pText : CString();
    switch (nAction) {
    case 0: {
        if (strText.CompareNoCase(m_strXml) != 0) {
            m_strXml = strText;
            const BOOL bBuilt = BuildMenu();
            // BuildMenu leaves before touching the tree when the text is empty, so the old menu
            // has to be cleared here.
            if (!bBuilt && m_pTree->GetCount() > 0)
                ClearTree();
            return bBuilt;
        }
        if (!m_strXml.IsEmpty())
            return TRUE;
        if (m_pTree->GetCount() > 0)
            ClearTree();
        return FALSE;
    }
    case 1:
        if (m_pTree->GetCount() > 0) {
            m_strCode = strText;
            return SelectCode();
        }
        // With no items yet, the code waits for FillTree, which selects it after building. Without
        // a menu text there is nothing it could belong to, and it is dropped.
        m_strCode = m_strXml.IsEmpty() ? CString() : strText;
        return FALSE;
    case 2:
        return FALSE;
    default:
        return TRUE;
    }
}

void CNavMenuTab::Reset()
{
    m_strUrl.Empty();
    m_strCode.Empty();
    // With the text gone, the same menu handed over again differs from the stored one and is built
    // anew.
    m_strXml.Empty();
}
