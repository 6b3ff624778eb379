/*
 * Shows the indicator catalogue as top-level groups whose entries are built only when a group is
 * opened. FillTree gives each group a placeholder, OnItemExpanding swaps it for the entries and
 * closes the group opened before, and OnSelChanged posts an entry's command to the main frame.
 * Item data is a group number at the top level and a command id below it, so the level must be
 * known before the data is read.
 */
#include "frame/NavIndicatorTab.h"

#include "charts/indicators/IndicatorCatalog.h"
#include "frame/MainFrame.h"
#include "frame/NavGroupModel.h"
#include "frame/NavTreeCtrl.h"

namespace {
const UINT kTabText = 62912;
const int kTabImage = 2;
}

const int CNavIndicatorTab::m_nGroups[5] = {1000, 2000, 0, 100, 200};

BOOL CNavIndicatorTab::GetTabInfo(NAVTABINFO* pInfo) const
{
    *pInfo = NAVTABINFO{kTabText, kTabImage, kTabText};
    return TRUE;
}

BOOL CNavIndicatorTab::FillTree(CTreeCtrl* pTree)
{
    if (pTree == NULL)
        return FALSE;
    // A handle kept from an earlier fill may name an item that is gone, and the next opening would
    // try to collapse it.
    m_hOpenGroup = NULL;
    for (int nGroup : m_nGroups) {
        HTREEITEM hGroup = pTree->InsertItem(
            GetIndicatorGroupInfo(static_cast<UINT>(nGroup)).strName, NAVIMAGE_CLOSED, NAVIMAGE_OPEN, TVI_ROOT);
        pTree->SetItemData(hGroup, static_cast<DWORD_PTR>(nGroup));
        AddPlaceholder(pTree, hGroup);
    }
    return TRUE;
}

BOOL CNavIndicatorTab::OnItemExpanding(NAVNOTIFY* p)
{
    NMTREEVIEW* pNotify = NavTreeNotify(p);
    if (pNotify == NULL || p->pTree == NULL)
        return FALSE;
    CTreeCtrl* pTree = p->pTree;
    HTREEITEM hNode = pNotify->itemNew.hItem;
    if (m_hOpenGroup != NULL && m_hOpenGroup != hNode)
        CloseFolder(pTree, m_hOpenGroup, NAVIMAGE_CLOSED);
    m_hOpenGroup = hNode;
    if ((pNotify->action & TVE_EXPAND) == 0)
        return TRUE;
    CNavRedrawOff redraw(pTree);
    // The first child is fetched anew on each pass, since a deleted item cannot lead to its
    // sibling. The placeholder goes here too.
    for (HTREEITEM hChild = pTree->GetChildItem(hNode); hChild != NULL; hChild = pTree->GetChildItem(hNode))
        pTree->DeleteItem(hChild);
    const UINT nGroup = static_cast<UINT>(pTree->GetItemData(hNode));
    const int nCount = GetIndicatorGroupInfo(nGroup).nCount;
    for (int i = 0; i < nCount; ++i) {
        IndicatorCatalogEntry entry = BuildIndicatorGroup(nGroup, static_cast<UINT>(i));
        HTREEITEM hEntry = pTree->InsertItem(entry.command.second, NAVIMAGE_LEAF, NAVIMAGE_LEAF, hNode);
        pTree->SetItemData(hEntry, static_cast<DWORD_PTR>(entry.command.first));
    }
    return TRUE;
}

BOOL CNavIndicatorTab::OnSelChanged(NAVNOTIFY* p)
{
    NMTREEVIEW* pNotify = NavTreeNotify(p);
    CMainFrame* pMain = p != NULL ? GetMainFrameOf(p->pOwner) : NULL;
    if (pNotify == NULL || p->pTree == NULL || pMain == NULL || pNotify->itemNew.hItem == NULL)
        return FALSE;
    CTreeCtrl* pTree = p->pTree;
    HTREEITEM hItem = pNotify->itemNew.hItem;
    int nImage = 0;
    int nSelected = 0;
    // A group is inserted with the open image for its selected state. Copying the plain image over
    // it keeps a closed folder from looking open just because it is selected.
    if (pTree->GetItemImage(hItem, nImage, nSelected) && (nImage == NAVIMAGE_OPEN || nImage == NAVIMAGE_CLOSED))
        pTree->SetItemImage(hItem, nImage, nImage);
    // Top-level data is a group number: if posted, group 100 would reach the main frame as command
    // 100.
    if (pTree->GetParentItem(hItem) != NULL)
        pMain->PostMessage(WM_COMMAND, static_cast<WPARAM>(pTree->GetItemData(hItem)), 0);
    return TRUE;
}
