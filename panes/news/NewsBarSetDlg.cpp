/*
 * Runs the settings dialog on its own copy of the settings, m_settings. SetSettings fills the copy
 * before the dialog opens, OnInitDialog puts it into the controls, OnOK reads the controls back
 * into it and GetSettings hands it out. The two trees and their filter boxes are worked by
 * m_trees, which is passed the box clicks and tree reports and can refuse the user's choice when
 * OK is pressed.
 */
#include "panes/news/NewsBarSetDlg.h"

#include "base/AppContext.h"
#include "base/FontMgr2.h"
#include "base/FontSizeCombo.h"
#include "panes/news/NewsProviderList.h"
#include "quotedata/StockMgr.h"

#include <cstring>
#include <memory>

namespace {

const int kLines = 1242;
const int kSizes = 1243;
const int kFaces = 1244;
const int kProviderFilter = CNewsFilterTrees::PROVIDER_FILTER;
const int kCategoryFilter = CNewsFilterTrees::CATEGORY_FILTER;

// N comes from the field itself. At most N - 1 bytes are copied over zeros, so the text stays
// terminated: an 8-byte field takes 7 bytes. A null text gives an empty field.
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
    m_trees.SetSources(providers, categories);
    // Set even for empty lists, so that OnInitDialog does not replace them with the quote hub's.
    // Call this before the dialog opens.
    m_bSourcesGiven = TRUE;
}

void CNewsBarSetDlg::ReadHubSources()
{
    // The list is owned here and deleted on return. Without a quote hub, or when it gives no list,
    // the trees are left without sources.
    std::unique_ptr<CNewsProviderList> pList(g_pStockMgr != nullptr ? g_pStockMgr->CreateNewsProviderList() : nullptr);
    if (pList != nullptr)
        m_trees.ReadSources(*pList);
}

BOOL CNewsBarSetDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_lines.SubclassDlgItem(kLines, this);
    m_sizes.SubclassDlgItem(kSizes, this);
    m_faces.SubclassDlgItem(kFaces, this);
    m_providerFilter.SubclassDlgItem(kProviderFilter, this);
    m_categoryFilter.SubclassDlgItem(kCategoryFilter, this);
    m_providerTree.SubclassDlgItem(CNewsFilterTrees::PROVIDER_TREE, this);
    m_categoryTree.SubclassDlgItem(CNewsFilterTrees::CATEGORY_TREE, this);
    // Needs both trees subclassed first. The sources must in turn be in place before FillProviders
    // and FillCategories below.
    m_trees.Attach(this, &m_providerTree, &m_categoryTree);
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
    // Entries "3" to "10" get indexes 0 to 7, so an index is the row count less MIN_ROWS. This
    // needs the combo to keep the order of insertion; a sorted one would put "10" first.
    for (int n = CNewsBarModeData::MIN_ROWS; n <= CNewsBarModeData::MAX_ROWS; ++n) {
        CString str;
        str.Format("%d", n);
        m_lines.AddString(str);
    }
    // Brings the row count into range, so the index below falls on an entry of the list.
    m_settings.Validate();
    m_lines.SetCurSel(m_settings.GetRows() - CNewsBarModeData::MIN_ROWS);

    m_providerFilter.SetCheck(m_settings.GetFilterProvider() ? BST_CHECKED : BST_UNCHECKED);
    m_trees.FillProviders(m_settings.GetProviders());
    m_categoryFilter.SetCheck(m_settings.GetFilterCat() ? BST_CHECKED : BST_UNCHECKED);
    m_trees.FillCategories(m_settings.GetCategories());

    FillFontSizeCombo(&m_sizes);
    SelectFontSizeCombo(&m_sizes, m_settings.GetFontSize());
    CString strFace = m_settings.GetTextFontFace();
    // A face that is not installed gives way to the default one. If that is missing too, the
    // search gives -1, which clears the selection, and OnOK then keeps the face already set.
    if (strFace.IsEmpty() || m_faces.FindStringExact(-1, strFace) < 0)
        strFace = GetFontMgr2()->GetDefaultFace();
    m_faces.SetCurSel(m_faces.FindStringExact(-1, strFace));
    return TRUE;
}

void CNewsBarSetDlg::OnProviderFilter()
{
    m_trees.OnFilterBox(CNewsFilterTrees::PROVIDER_FILTER);
}

void CNewsBarSetDlg::OnCategoryFilter()
{
    m_trees.OnFilterBox(CNewsFilterTrees::CATEGORY_FILTER);
}

LRESULT CNewsBarSetDlg::OnTreeReport(WPARAM wParam, LPARAM lParam)
{
    // The reports arrive as WM_LBUTTONDOWN, a message that a plain click on the dialog sends too.
    // What m_trees does not take goes on to the default handling.
    return m_trees.OnTreeReport(wParam, lParam) ? 0 : Default();
}

void CNewsBarSetDlg::OnOK()
{
    const int nLine = m_lines.GetCurSel();
    // Index 4 gives 7 rows; no selection (-1) gives MIN_ROWS.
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
    // A refusal is the ID of the message to show, 0 meaning none. Returning before CDialog::OnOK
    // keeps the dialog open, with the former filter still in m_settings.
    if (const UINT nRefusal = m_trees.GetRefusal()) {
        ShowMessageID(this, nRefusal, MB_OK | MB_ICONWARNING);
        return;
    }
    CStringArray providers;
    m_trees.GetCheckedProviders(providers);
    CStringArray categories;
    m_trees.GetCheckedCategories(categories);
    m_settings.SetFilterProvider(bProviders);
    m_settings.SetProviders(providers);
    m_settings.SetFilterCat(bCategories);
    m_settings.SetCategories(categories);
    // Ends the dialog, so it follows the last read of the controls.
    CDialog::OnOK();
}
