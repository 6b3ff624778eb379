/*
 * Lets the user edit a private copy of the news bar settings: rows, font, and the provider and
 * category filters shown as check trees. SetSettings, and SetSources if the lists do not come from
 * the hub, belong before the dialog is shown; OnInitDialog fills the controls from them. Each tree
 * item carries an index into its record vector, through which CodeOf finds the code. OnOK checks
 * the filters, rebuilds the code lists from the trees and stores them for GetSettings to copy out.
 */
#include "app/util/NewsBarSetDlg.h"

#include "app/muApp.h"
#include "app/util/FontMgr2.h"
#include "app/util/FontSizeCombo.h"
#include "panes/news/NewsProviderList.h"
#include "quotedata/StockMgr.h"

#include <cstring>
#include <memory>

namespace {

const int kLines = 1242;
const int kSizes = 1243;
const int kFaces = 1244;
const int kProviderTree = 1202;
const int kCategoryTree = 1203;
const int kProviderFilter = 1181;
const int kCategoryFilter = 1182;
const UINT kNoProvider = 43513;
const UINT kNoCategory = 43514;

// Clearing the whole field and copying at most N - 1 characters keeps the text terminated: with N
// of 8, a ten-character text is cut to seven. A null text leaves the field empty.
template <size_t N>
void CopyField(char (&field)[N], LPCSTR pszText)
{
    std::memset(field, 0, N);
    if (pszText != nullptr)
        std::strncpy(field, pszText, N - 1);
}

} // namespace

BEGIN_MESSAGE_MAP(CNewsBarSetDlg, CDialog)
    ON_BN_CLICKED(kProviderFilter, OnProviderFilter)
    ON_BN_CLICKED(kCategoryFilter, OnCategoryFilter)
    ON_MESSAGE(WM_LBUTTONDOWN, OnTreeReport)
END_MESSAGE_MAP()

CNewsBarSetDlg::CNewsBarSetDlg(CWnd* pParent) : CDialog(NEWSBARSETDLG_IDD, pParent) {}

NewsProviderRecord CNewsBarSetDlg::MakeProvider(LPCSTR pszCode, LPCSTR pszName)
{
    NewsProviderRecord record;
    CopyField(record.m_szCode, pszCode);
    CopyField(record.m_szName, pszName);
    return record;
}

NewsCategoryRecord CNewsBarSetDlg::MakeCategory(LPCSTR pszParent, LPCSTR pszCode, LPCSTR pszName)
{
    NewsCategoryRecord record;
    CopyField(record.m_szParent, pszParent);
    CopyField(record.m_szCode, pszCode);
    CopyField(record.m_szName, pszName);
    return record;
}

void CNewsBarSetDlg::SetSettings(const CNewsBarModeData& settings)
{
    m_settings.CopyFrom(&settings);
}

void CNewsBarSetDlg::GetSettings(CNewsBarModeData& settings) const
{
    settings.CopyFrom(&m_settings);
}

void CNewsBarSetDlg::SetSources(
    const std::vector<NewsProviderRecord>& providers, const std::vector<NewsCategoryRecord>& categories)
{
    m_providers = providers;
    m_categories = categories;
    // The flag, not the vectors' contents, stops OnInitDialog from asking the hub, so empty lists
    // given here stay empty.
    m_bSourcesGiven = TRUE;
}

void CNewsBarSetDlg::ReadHubSources()
{
    m_providers.clear();
    m_categories.clear();
    // The list is owned here and freed on return; without a stock manager or a list both vectors
    // stay empty.
    std::unique_ptr<CNewsProviderList> pList(g_pStockMgr != nullptr ? g_pStockMgr->CreateNewsProviderList() : nullptr);
    if (pList == nullptr)
        return;
    for (int i = 0; i < pList->GetProviderCount(); ++i)
        m_providers.push_back(MakeProvider(pList->GetProviderCode(i), pList->GetProviderName(i)));
    // The hub names its categories by code only: each is a top category.
    for (int i = 0; i < pList->GetCategoryCount(); ++i) {
        const CString strCode = pList->GetCategoryCode(i);
        m_categories.push_back(MakeCategory("", strCode, strCode));
    }
}

BOOL CNewsBarSetDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_lines.SubclassDlgItem(kLines, this);
    m_sizes.SubclassDlgItem(kSizes, this);
    m_faces.SubclassDlgItem(kFaces, this);
    m_providerFilter.SubclassDlgItem(kProviderFilter, this);
    m_categoryFilter.SubclassDlgItem(kCategoryFilter, this);
    m_providerTree.SubclassDlgItem(kProviderTree, this);
    m_categoryTree.SubclassDlgItem(kCategoryTree, this);
    for (CCheckTreeCtrl* pTree : {&m_providerTree, &m_categoryTree}) {
        pTree->SetFont(GetFont());
        pTree->InitImages();
    }
    if (!m_bSourcesGiven)
        ReadHubSources();

    m_faces.ResetContent();
    CMapStringToString& faces = GetFontMgr2()->GetInstalledFaces();
    for (POSITION pos = faces.GetStartPosition(); pos != nullptr;) {
        CString strKey;
        CString strFace;
        faces.GetNextAssoc(pos, strKey, strFace);
        m_faces.AddString(strFace);
    }
    for (int n = CNewsBarModeData::MIN_ROWS; n <= CNewsBarModeData::MAX_ROWS; ++n) {
        CString str;
        str.Format("%d", n);
        m_lines.AddString(str);
    }
    // Validation comes before the row count is turned into a list index: MIN_ROWS is index 0,
    // MIN_ROWS + 2 is index 2.
    m_settings.Validate();
    m_lines.SetCurSel(m_settings.GetRows() - CNewsBarModeData::MIN_ROWS);

    m_providerFilter.SetCheck(m_settings.GetFilterProvider() ? BST_CHECKED : BST_UNCHECKED);
    FillProviders();
    m_categoryFilter.SetCheck(m_settings.GetFilterCat() ? BST_CHECKED : BST_UNCHECKED);
    FillCategories();

    FillFontSizeCombo(&m_sizes);
    SelectFontSizeCombo(&m_sizes, m_settings.GetFontSize());
    CString strFace = m_settings.GetTextFontFace();
    // A saved face that is not among the installed ones gives way to the font manager's default
    // face.
    if (strFace.IsEmpty() || m_faces.FindStringExact(-1, strFace) < 0)
        strFace = GetFontMgr2()->GetDefaultFace();
    m_faces.SetCurSel(m_faces.FindStringExact(-1, strFace));
    return TRUE;
}

void CNewsBarSetDlg::FillProviders()
{
    m_providerTree.DeleteAllItems();
    for (size_t i = 0; i < m_providers.size(); ++i) {
        HTREEITEM hItem = m_providerTree.InsertItem(m_providers[i].m_szName, 0, 0);
        // CodeOf reads this index back, so m_providers must not be reordered while the tree is
        // filled.
        m_providerTree.SetItemData(hItem, i);
        m_providerTree.EnsureVisible(hItem);
    }
    // All marks are cleared first, since CheckSaved only adds them.
    m_providerTree.SetAllItems(CHECKTREE_NONE);
    CheckSaved(m_providerTree, m_settings.GetProviders());
}

void CNewsBarSetDlg::FillCategories()
{
    m_categoryTree.DeleteAllItems();
    // The first pass makes top items of the records without a parent, so that the tops exist
    // before any child is placed.
    std::vector<HTREEITEM> tops;
    for (size_t i = 0; i < m_categories.size(); ++i) {
        if (m_categories[i].m_szParent[0] != '\0')
            continue;
        HTREEITEM hItem = m_categoryTree.InsertItem(m_categories[i].m_szName, 0, 0);
        m_categoryTree.SetItemData(hItem, i);
        tops.push_back(hItem);
    }
    // Children follow their parents' order: the search only moves forward, and
    // a child past the last parent becomes a top item from there on.
    size_t nTop = 0;
    // With tops A and B, a child of B moves nTop to 1; a child of A after it runs past the end and
    // goes to the root, as does each child that follows.
    BOOL bPastEnd = FALSE;
    for (size_t i = 0; i < m_categories.size(); ++i) {
        const NewsCategoryRecord& record = m_categories[i];
        if (record.m_szParent[0] == '\0')
            continue;
        while (!bPastEnd && nTop < tops.size()
            && std::strcmp(m_categories[m_categoryTree.GetItemData(tops[nTop])].m_szCode, record.m_szParent) != 0)
            ++nTop;
        bPastEnd = nTop >= tops.size();
        HTREEITEM hItem = m_categoryTree.InsertItem(record.m_szName, 0, 0, bPastEnd ? TVI_ROOT : tops[nTop]);
        m_categoryTree.SetItemData(hItem, i);
    }
    for (HTREEITEM hTop : tops)
        m_categoryTree.Expand(hTop, TVE_EXPAND);
    m_categoryTree.SetAllItems(CHECKTREE_NONE);
    CheckSaved(m_categoryTree, m_settings.GetCategories());
    // OnOK stores a partly marked top under its own code, and CheckSaved brings it back as fully
    // marked. This pass restores the partial mark when some child is not fully marked; a top
    // without children keeps the full one.
    for (HTREEITEM hTop = m_categoryTree.GetRootItem(); hTop != nullptr; hTop = m_categoryTree.GetNextSiblingItem(hTop)) {
        if (m_categoryTree.GetCheckImage(hTop) != CHECKTREE_ALL)
            continue;
        for (HTREEITEM hChild = m_categoryTree.GetChildItem(hTop); hChild != nullptr;
             hChild = m_categoryTree.GetNextSiblingItem(hChild)) {
            if (m_categoryTree.GetCheckImage(hChild) != CHECKTREE_ALL) {
                m_categoryTree.SetItemImage(hTop, CHECKTREE_SOME, CHECKTREE_SOME);
                break;
            }
        }
    }
}

// The tree's address decides which vector the item's index belongs to; an index out of range gives
// an empty code.
CString CNewsBarSetDlg::CodeOf(CCheckTreeCtrl& tree, HTREEITEM hItem) const
{
    const size_t i = tree.GetItemData(hItem);
    if (&tree == &m_providerTree)
        return i < m_providers.size() ? CString(m_providers[i].m_szCode) : CString();
    return i < m_categories.size() ? CString(m_categories[i].m_szCode) : CString();
}

// Searches depth first over two levels and without regard to case: a top is tried before its
// children, and the first match wins.
HTREEITEM CNewsBarSetDlg::FindItem(CCheckTreeCtrl& tree, LPCSTR pszCode)
{
    for (HTREEITEM hTop = tree.GetRootItem(); hTop != nullptr; hTop = tree.GetNextSiblingItem(hTop)) {
        if (CodeOf(tree, hTop).CompareNoCase(pszCode) == 0)
            return hTop;
        for (HTREEITEM hChild = tree.GetChildItem(hTop); hChild != nullptr; hChild = tree.GetNextSiblingItem(hChild)) {
            if (CodeOf(tree, hChild).CompareNoCase(pszCode) == 0)
                return hChild;
        }
    }
    return nullptr;
}

void CNewsBarSetDlg::CheckSaved(CCheckTreeCtrl& tree, const CStringArray& codes)
{
    for (INT_PTR i = 0; i < codes.GetSize(); ++i) {
        // A saved code with no item is passed over, and since OnOK rebuilds the lists from the
        // trees, it is dropped from the settings there.
        if (HTREEITEM hItem = FindItem(tree, codes[i])) {
            tree.SetItemImage(hItem, CHECKTREE_ALL, CHECKTREE_ALL);
            tree.SetCheck(hItem, TRUE);
        }
    }
}

void CNewsBarSetDlg::OnProviderFilter()
{
    // Turning the filter off clears the tree; turning it on marks nothing here, so OnOK insists on
    // a choice.
    if (m_providerFilter.GetCheck() != BST_CHECKED)
        m_providerTree.SetAllItems(CHECKTREE_NONE);
}

void CNewsBarSetDlg::OnCategoryFilter()
{
    if (m_categoryFilter.GetCheck() != BST_CHECKED)
        m_categoryTree.SetAllItems(CHECKTREE_NONE);
}

LRESULT CNewsBarSetDlg::OnTreeReport(WPARAM wParam, LPARAM lParam)
{
    // wParam names the tree and a nonzero lParam ticks its filter box. Other values are left to
    // the default handling as an ordinary message.
    const int nBox = wParam == kProviderTree ? kProviderFilter : wParam == kCategoryTree ? kCategoryFilter : 0;
    if (nBox == 0)
        return Default();
    // CheckDlgButton sends no click notification, so the filter handlers do not run and clear the
    // tree.
    CheckDlgButton(nBox, lParam != 0 ? BST_CHECKED : BST_UNCHECKED);
    return 0;
}

void CNewsBarSetDlg::OnOK()
{
    const int nLine = m_lines.GetCurSel();
    // No selection is -1 and falls back to MIN_ROWS; otherwise the index is shifted back, the
    // reverse of OnInitDialog.
    m_settings.SetRows(nLine >= 0 ? nLine + CNewsBarModeData::MIN_ROWS : CNewsBarModeData::MIN_ROWS);
    m_settings.SetFontSize(GetFontSizeComboSel(&m_sizes));
    const int nFace = m_faces.GetCurSel();
    if (nFace >= 0) {
        CString strFace;
        m_faces.GetLBText(nFace, strFace);
        m_settings.SetTextFontFace(strFace);
    }
    const BOOL bProviders = m_providerFilter.GetCheck() == BST_CHECKED;
    const BOOL bCategories = m_categoryFilter.GetCheck() == BST_CHECKED;
    // A filter that is on needs at least one mark; returning here without CDialog::OnOK keeps the
    // dialog open.
    if (bProviders && !m_providerTree.IsAnyChecked()) {
        ShowMessageID(this, kNoProvider, MB_OK | MB_ICONWARNING);
        return;
    }
    if (bCategories && !m_categoryTree.IsAnyChecked()) {
        ShowMessageID(this, kNoCategory, MB_OK | MB_ICONWARNING);
        return;
    }
    CStringArray providers;
    for (HTREEITEM h = m_providerTree.GetRootItem(); h != nullptr; h = m_providerTree.GetNextSiblingItem(h)) {
        if (m_providerTree.GetCheckImage(h) == CHECKTREE_ALL)
            providers.Add(CodeOf(m_providerTree, h));
    }
    CStringArray categories;
    for (HTREEITEM hTop = m_categoryTree.GetRootItem(); hTop != nullptr; hTop = m_categoryTree.GetNextSiblingItem(hTop)) {
        // Partly marked tops count as well, unlike in the flat provider list, which takes full
        // marks only.
        if (m_categoryTree.GetCheckImage(hTop) != CHECKTREE_NONE)
            categories.Add(CodeOf(m_categoryTree, hTop));
        for (HTREEITEM hChild = m_categoryTree.GetChildItem(hTop); hChild != nullptr;
             hChild = m_categoryTree.GetNextSiblingItem(hChild)) {
            if (m_categoryTree.GetCheckImage(hChild) != CHECKTREE_NONE)
                categories.Add(CodeOf(m_categoryTree, hChild));
        }
    }
    m_settings.SetFilterProvider(bProviders);
    m_settings.SetProviders(providers);
    m_settings.SetFilterCat(bCategories);
    m_settings.SetCategories(categories);
    CDialog::OnOK();
}
