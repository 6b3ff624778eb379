/*
 * Shows a folder of the file system as a tree that is read one level at a time. FillTree stores
 * the tree control and lists the top level; the other handlers refuse to work until it has run.
 * Nodes hold no path: FullPathOf rebuilds it from the item texts, so the texts must stay equal to
 * the names on disk. Expanding a folder reads it afresh, and selecting a link turns its path into
 * a URL for the main window.
 */
#include "frame/NavFavoriteTab.h"

#include "base/AppPaths.h"
#include "frame/MainFrame.h"
#include "frame/NavGroupModel.h"
#include "frame/NavTreeCtrl.h"

namespace {
const UINT kTabText = 62913;
const int kTabImage = 3;
const DWORD_PTR kFolderData = 1;
const DWORD_PTR kLinkData = 2;
// Page documents are not links.
const char kPageDocExt[] = "mup";
}

BOOL CNavFavoriteTab::GetTabInfo(NAVTABINFO* pInfo) const
{
    *pInfo = NAVTABINFO{kTabText, kTabImage, kTabText};
    return TRUE;
}

CString CNavFavoriteTab::Folder() const
{
    return m_strFolder.IsEmpty() ? GetAppPaths()->GetFavoriteFolder() : m_strFolder;
}

// Folders first, then links, each in the order the file system gives them.
void CNavFavoriteTab::AddEntries(const CString& strPath, HTREEITEM hParent)
{
    CFileFind finder;
    // FindNextFile must run before the getters, and its FALSE marks the last entry, which is still
    // valid; hence the body handles the entry before bMore is tested.
    for (BOOL bMore = finder.FindFile(strPath + "\\*.*"); bMore;) {
        bMore = finder.FindNextFile();
        if (!finder.IsDirectory() || finder.IsDots())
            continue;
        HTREEITEM hFolder = m_pTree->InsertItem(finder.GetFileName(), NAVIMAGE_CLOSED, NAVIMAGE_CLOSED, hParent);
        m_pTree->SetItemData(hFolder, kFolderData);
        // The placeholder stands in for contents not read yet, so even an empty folder can be
        // expanded.
        AddPlaceholder(m_pTree, hFolder);
    }
    finder.Close();
    for (BOOL bMore = finder.FindFile(strPath + "\\*.*"); bMore;) {
        bMore = finder.FindNextFile();
        if (finder.IsDirectory())
            continue;
        const CString strName = finder.GetFileName();
        const CString strTitle = finder.GetFileTitle();
        // The extension is what the name has beyond the title: "a.mup" has the title "a", which
        // leaves "mup". A name without an extension gives an empty string and is listed as a link.
        const CString strExt = strName.GetLength() > strTitle.GetLength() ? strName.Mid(strTitle.GetLength() + 1) : CString();
        if (strExt == kPageDocExt)
            continue;
        HTREEITEM hLink = m_pTree->InsertItem(strTitle, NAVIMAGE_LEAF, NAVIMAGE_LEAF, hParent);
        m_pTree->SetItemData(hLink, kLinkData);
    }
}

BOOL CNavFavoriteTab::FillTree(CTreeCtrl* pTree)
{
    if (pTree == NULL)
        return FALSE;
    m_pTree = pTree;
    const CString strFolder = Folder();
    if (!strFolder.IsEmpty())
        AddEntries(strFolder, TVI_ROOT);
    return TRUE;
}

CString CNavFavoriteTab::FullPathOf(HTREEITEM hItem) const
{
    const CString strFolder = Folder();
    if (strFolder.IsEmpty() || m_pTree == NULL || hItem == NULL)
        return CString();
    CString strPath;
    // Walks upwards and prepends, so Today under News gives "News\Today", and the result is the
    // folder plus "\News\Today".
    for (HTREEITEM h = hItem; h != NULL; h = m_pTree->GetParentItem(h))
        strPath = m_pTree->GetItemText(h) + (strPath.IsEmpty() ? "" : "\\") + strPath;
    if (strPath.Left(1) != "\\")
        strPath = "\\" + strPath;
    strPath.TrimRight('\\');
    return strFolder + strPath;
}

BOOL CNavFavoriteTab::OnItemExpanding(NAVNOTIFY* p)
{
    NMTREEVIEW* pNotify = NavTreeNotify(p);
    if (pNotify == NULL || p->pTree == NULL || m_pTree == NULL)
        return FALSE;
    HTREEITEM hNode = pNotify->itemNew.hItem;
    CNavRedrawOff redraw(m_pTree);
    if ((pNotify->action & TVE_EXPAND) != 0) {
        for (HTREEITEM h = m_pTree->GetPrevSiblingItem(hNode); h != NULL; h = m_pTree->GetPrevSiblingItem(h))
            if (m_pTree->ItemHasChildren(h))
                CloseFolder(m_pTree, h, NAVIMAGE_CLOSED);
        for (HTREEITEM h = m_pTree->GetNextSiblingItem(hNode); h != NULL; h = m_pTree->GetNextSiblingItem(h))
            if (m_pTree->ItemHasChildren(h))
                CloseFolder(m_pTree, h, NAVIMAGE_CLOSED);
        // The reset deletes the children, placeholder included; without it AddEntries would add
        // the same entries a second time.
        m_pTree->Expand(hNode, TVE_COLLAPSE | TVE_COLLAPSERESET);
        AddEntries(FullPathOf(hNode), hNode);
        m_pTree->SetItemImage(hNode, NAVIMAGE_OPEN, NAVIMAGE_OPEN);
    } else if ((pNotify->action & TVE_COLLAPSE) != 0) {
        m_pTree->Expand(hNode, TVE_COLLAPSE);
        m_pTree->SetItemImage(hNode, NAVIMAGE_CLOSED, NAVIMAGE_CLOSED);
    }
    return TRUE;
}

BOOL CNavFavoriteTab::OnSelChanged(NAVNOTIFY* p)
{
    NMTREEVIEW* pNotify = NavTreeNotify(p);
    if (pNotify == NULL || m_pTree == NULL)
        return FALSE;
    HTREEITEM hItem = pNotify->itemNew.hItem;
    CString strPath = FullPathOf(hItem);
    // An empty path also covers a null item, so the item data is read from a real item. Folders
    // stop here.
    if (strPath.IsEmpty() || m_pTree->GetItemData(hItem) != kLinkData)
        return FALSE;
    strPath.Replace("file://", "");
    // The tree shows titles without their extension, so one has to be put back.
    strPath += ".mul";
    CMainFrame* pMain = GetMainFrameOf(p->pOwner);
    if (pMain != NULL)
        pMain->OpenUrl(strPath, 0);
    return TRUE;
}
