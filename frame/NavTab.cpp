/*
 * Supplies the defaults of a navigator page and the tab and tool-tip handling that pages share. A
 * handler that a page does not override answers TRUE without doing anything. A page that keeps the
 * default GetTabInfo has no tab, which InsertTab and AddTabTip count as success.
 */
#include "frame/NavTab.h"

#include "base/TextUtil.h"

BOOL CNavTab::OnSelChanged(NAVNOTIFY*) { return TRUE; }
BOOL CNavTab::OnSelChanging(NAVNOTIFY*) { return TRUE; }
BOOL CNavTab::OnItemExpanding(NAVNOTIFY*) { return TRUE; }
BOOL CNavTab::OnItemExpanded(NAVNOTIFY*) { return TRUE; }
BOOL CNavTab::OnClick(NAVNOTIFY*) { return TRUE; }
BOOL CNavTab::OnRClick(NAVNOTIFY*) { return TRUE; }
BOOL CNavTab::OnDataNotify(NAVNOTIFY*, WPARAM, LPARAM) { return TRUE; }
BOOL CNavTab::OnLoginNotify(NAVNOTIFY*, WPARAM, LPARAM) { return TRUE; }
BOOL CNavTab::OnPageMenu(int, CString*) { return TRUE; }
void CNavTab::Reset() {}
BOOL CNavTab::GetTabInfo(NAVTABINFO*) const { return FALSE; }

void CNavTab::AddPlaceholder(CTreeCtrl* pTree, HTREEITEM hItem)
{
    pTree->InsertItem("", hItem);
}

void CNavTab::CloseFolder(CTreeCtrl* pTree, HTREEITEM hItem, int nImage)
{
    pTree->SetItemImage(hItem, nImage, nImage);
    pTree->Expand(hItem, TVE_COLLAPSE | TVE_COLLAPSERESET);
    // Collapsing with TVE_COLLAPSERESET deletes the children, so the placeholder has to come after
    // it; without one the folder would have nothing to open.
    AddPlaceholder(pTree, hItem);
}

BOOL CNavTab::InsertTab(CTabCtrl* pTabs, int nIndex)
{
    NAVTABINFO info;
    if (!GetTabInfo(&info))
        return TRUE;
    if (pTabs == NULL)
        return FALSE;
    pTabs->InsertItem(nIndex, LoadResString(info.nTextID), info.nImage);
    return TRUE;
}

BOOL CNavTab::AddTabTip(CTabCtrl* pTabs, CToolTipCtrl* pTip, int nPos)
{
    NAVTABINFO info;
    if (!GetTabInfo(&info))
        return TRUE;
    if (pTabs == NULL || pTabs->GetSafeHwnd() == NULL || pTip == NULL || pTip->GetSafeHwnd() == NULL)
        return FALSE;
    CRect rcTab;
    pTabs->GetItemRect(nPos, &rcTab);
    // The old tool is removed first, so a repeated call moves the tip to the tab's present
    // rectangle instead of registering it twice. In AddTool, nToolID serves as both the string id
    // of the text and the tool's id.
    pTip->DelTool(pTabs, info.nToolID);
    pTip->AddTool(pTabs, info.nToolID, &rcTab, info.nToolID);
    return TRUE;
}

void CNavTab::RemoveTabTip(CTabCtrl* pTabs, CToolTipCtrl* pTip)
{
    NAVTABINFO info;
    if (GetTabInfo(&info) && pTabs != NULL && pTip != NULL && pTip->GetSafeHwnd() != NULL)
        pTip->DelTool(pTabs, info.nToolID);
}

NMTREEVIEW* NavTreeNotify(NAVNOTIFY* p)
{
    // The cast holds only for notifications whose record is an NMTREEVIEW, such as selection
    // changes and expansions, so the caller has to know which one it handles.
    return p != NULL && p->pHdr != NULL ? reinterpret_cast<NMTREEVIEW*>(p->pHdr) : NULL;
}
