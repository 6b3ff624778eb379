/*
 * Shows provider and category records as check trees and turns the checks back into lists of
 * codes. Attach comes first, then SetSources or ReadSources, then the fills, which build the items
 * from the records kept here. An item carries the index of its record, so items and records are
 * dropped together, and CodeOf leads from an item back to its code. Boxes and trees follow each
 * other: clearing a box clears its tree, and a tree's report sets its box.
 */
#include "panes/news/NewsFilterTrees.h"

#include "panes/news/NewsItem.h"
#include "panes/news/NewsProviderList.h"

namespace {

constexpr UINT kNoProvider = 43513;
constexpr UINT kNoCategory = 43514;

BOOL IsBoxChecked(CWnd* pHost, int nID)
{
    return pHost != NULL && pHost->IsDlgButtonChecked(nID) == BST_CHECKED;
}

} // namespace

void CNewsFilterTrees::Attach(CWnd* pHost, CCheckTreeCtrl* pProviders, CCheckTreeCtrl* pCategories)
{
    m_pHost = pHost;
    m_pProviders = pProviders;
    m_pCategories = pCategories;
    for (CCheckTreeCtrl* pTree : {pCategories, pProviders}) {
        pTree->SetFont(pHost->GetFont());
        pTree->InitImages();
    }
}

void CNewsFilterTrees::SetSources(
    const std::vector<NewsProviderRecord>& providers, const std::vector<NewsCategoryRecord>& categories)
{
    // The old items go before the records change, since their indices would otherwise name other
    // records.
    Release();
    m_providers = providers;
    m_categories = categories;
}

void CNewsFilterTrees::ReadSources(const CNewsProviderList& list)
{
    Release();
    for (int i = 0; i < list.GetProviderCount(); ++i) {
        NewsProviderRecord record = {};
        if (list.GetProvider(i, &record))
            m_providers.push_back(record);
    }
    for (int i = 0; i < list.GetCategoryCount(); ++i) {
        NewsCategoryRecord record = {};
        if (list.GetCategory(i, &record))
            m_categories.push_back(record);
    }
}

void CNewsFilterTrees::Release()
{
    // A tree may not be attached yet, or its window may already be gone, so both are tested before
    // the items are deleted. The records are cleared either way.
    for (CCheckTreeCtrl* pTree : {m_pProviders, m_pCategories})
        if (pTree != NULL && pTree->GetSafeHwnd() != NULL)
            pTree->DeleteAllItems();
    m_providers.clear();
    m_categories.clear();
}

HTREEITEM CNewsFilterTrees::AddItem(CCheckTreeCtrl& tree, LPCTSTR pszName, size_t nRecord, HTREEITEM hParent)
{
    HTREEITEM hItem = tree.InsertItem(pszName, CHECKTREE_NONE, CHECKTREE_NONE, hParent);
    tree.SetItemData(hItem, nRecord);
    // Making a sub-category visible expands its parent, so the tree comes up unfolded. The
    // scrolling this causes is why the fills end with ShowFromTop.
    tree.EnsureVisible(hItem);
    tree.SetCheck(hItem, FALSE);
    return hItem;
}

void CNewsFilterTrees::FillProviders(const CStringArray& saved)
{
    m_pProviders->DeleteAllItems();
    for (size_t i = 0; i < m_providers.size(); ++i)
        AddItem(*m_pProviders, NewsFieldText(m_providers[i].m_szName, sizeof(m_providers[i].m_szName)), i, TVI_ROOT);
    CheckSaved(*m_pProviders, saved);
    ShowFromTop(*m_pProviders);
}

// Each item was made visible as it came; the list starts at its top.
void CNewsFilterTrees::ShowFromTop(CCheckTreeCtrl& tree)
{
    if (HTREEITEM hFirst = tree.GetRootItem())
        tree.SelectSetFirstVisible(hFirst);
}

void CNewsFilterTrees::FillCategories(const CStringArray& saved)
{
    CCheckTreeCtrl& tree = *m_pCategories;
    tree.DeleteAllItems();
    // All parents go in before any child, so a sub-category may stand ahead of its parent in the
    // records.
    for (size_t i = 0; i < m_categories.size(); ++i)
        if (m_categories[i].m_szParent[0] == '\0')
            AddItem(tree, NewsFieldText(m_categories[i].m_szName, sizeof(m_categories[i].m_szName)), i, TVI_ROOT);
    HTREEITEM hCursor = tree.GetRootItem();
    for (size_t i = 0; i < m_categories.size(); ++i) {
        const NewsCategoryRecord& record = m_categories[i];
        if (record.m_szParent[0] == '\0')
            continue;
        const CString strParent = NewsFieldText(record.m_szParent, sizeof(record.m_szParent));
        // The cursor only moves forward. With parents A, B, C and children of A, C and B in that
        // order, it stops at A, moves on to C, then runs off the end looking for B, so the third
        // child lands at the top level.
        while (hCursor != NULL && CodeOf(tree, hCursor) != strParent)
            hCursor = tree.GetNextSiblingItem(hCursor);
        AddItem(tree, NewsFieldText(record.m_szName, sizeof(record.m_szName)), i, hCursor != NULL ? hCursor : TVI_ROOT);
    }
    CheckSaved(tree, saved);
    // A saved code says only that a parent was checked or partly checked, so the difference is
    // worked out again here. If P and P1 were saved but P's other child P2 was not, CheckSaved
    // marks P as full, and P2 turns it to partly checked. A parent without children stays full.
    for (HTREEITEM hTop = tree.GetRootItem(); hTop != NULL; hTop = tree.GetNextSiblingItem(hTop)) {
        if (tree.GetCheckImage(hTop) != CHECKTREE_ALL)
            continue;
        for (HTREEITEM hChild = tree.GetChildItem(hTop); hChild != NULL; hChild = tree.GetNextSiblingItem(hChild)) {
            if (tree.GetCheckImage(hChild) != CHECKTREE_ALL) {
                tree.SetItemImage(hTop, CHECKTREE_SOME, CHECKTREE_SOME);
                break;
            }
        }
    }
    ShowFromTop(tree);
}

// The tree's address decides which records the index refers to. An index beyond them gives an
// empty text.
CString CNewsFilterTrees::CodeOf(const CCheckTreeCtrl& tree, HTREEITEM hItem) const
{
    const size_t i = tree.GetItemData(hItem);
    if (&tree == m_pProviders)
        return i < m_providers.size() ? NewsFieldText(m_providers[i].m_szCode, sizeof(m_providers[i].m_szCode)) : CString();
    return i < m_categories.size() ? NewsFieldText(m_categories[i].m_szCode, sizeof(m_categories[i].m_szCode)) : CString();
}

// Searches two levels, each parent before its children, and ignores case. The first match wins.
HTREEITEM CNewsFilterTrees::FindItem(CCheckTreeCtrl& tree, const CString& strCode) const
{
    const auto matches = [&](HTREEITEM hItem) { return CodeOf(tree, hItem).CompareNoCase(strCode) == 0; };
    for (HTREEITEM hTop = tree.GetRootItem(); hTop != NULL; hTop = tree.GetNextSiblingItem(hTop)) {
        if (matches(hTop))
            return hTop;
        for (HTREEITEM hChild = tree.GetChildItem(hTop); hChild != NULL; hChild = tree.GetNextSiblingItem(hChild))
            if (matches(hChild))
                return hChild;
    }
    return NULL;
}

void CNewsFilterTrees::CheckSaved(CCheckTreeCtrl& tree, const CStringArray& codes)
{
    for (INT_PTR i = 0; i < codes.GetSize(); ++i) {
        // A saved code that is no longer among the records finds no item and is passed over.
        if (HTREEITEM hItem = FindItem(tree, codes[i])) {
            tree.SetItemImage(hItem, CHECKTREE_ALL, CHECKTREE_ALL);
            tree.SetCheck(hItem, TRUE);
        }
    }
}

// Gives the codes in tree order. With bPartly, a parent that is only partly checked is taken too,
// which FillCategories relies on when it restores the tree.
void CNewsFilterTrees::Collect(const CCheckTreeCtrl& tree, BOOL bPartly, CStringArray& codes) const
{
    codes.RemoveAll();
    const auto take = [&](HTREEITEM hItem) {
        const int nImage = tree.GetCheckImage(hItem);
        if (nImage == CHECKTREE_ALL || (bPartly && nImage == CHECKTREE_SOME))
            codes.Add(CodeOf(tree, hItem));
    };
    for (HTREEITEM hTop = tree.GetRootItem(); hTop != NULL; hTop = tree.GetNextSiblingItem(hTop)) {
        take(hTop);
        for (HTREEITEM hChild = tree.GetChildItem(hTop); hChild != NULL; hChild = tree.GetNextSiblingItem(hChild))
            take(hChild);
    }
}

void CNewsFilterTrees::GetCheckedProviders(CStringArray& codes) const
{
    Collect(*m_pProviders, FALSE, codes);
}

void CNewsFilterTrees::GetCheckedCategories(CStringArray& codes) const
{
    Collect(*m_pCategories, TRUE, codes);
}

UINT CNewsFilterTrees::GetRefusal() const
{
    // Providers are tested first, so when both trees fail, only the provider message is returned.
    if (IsBoxChecked(m_pHost, PROVIDER_FILTER) && !m_pProviders->IsAnyChecked())
        return kNoProvider;
    if (IsBoxChecked(m_pHost, CATEGORY_FILTER) && !m_pCategories->IsAnyChecked())
        return kNoCategory;
    return 0;
}

BOOL CNewsFilterTrees::OnFilterBox(int nID)
{
    CCheckTreeCtrl* pTree = nID == PROVIDER_FILTER ? m_pProviders : nID == CATEGORY_FILTER ? m_pCategories : NULL;
    if (pTree == NULL)
        return FALSE;
    // Only unchecking acts on the tree. A box checked over an empty tree is left for GetRefusal to
    // catch.
    if (!IsBoxChecked(m_pHost, nID))
        pTree->SetAllItems(CHECKTREE_NONE);
    return TRUE;
}

BOOL CNewsFilterTrees::OnTreeReport(WPARAM wParam, LPARAM lParam)
{
    const int nBox = wParam == PROVIDER_TREE ? PROVIDER_FILTER : wParam == CATEGORY_TREE ? CATEGORY_FILTER : 0;
    if (nBox == 0 || (lParam != 0 && lParam != 1))
        return FALSE;
    // CheckDlgButton sends no click notification, so setting the box here does not come back as a
    // click on it.
    m_pHost->CheckDlgButton(nBox, lParam != 0 ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}
