/*
 * Edits the news pane's three filters: a watch list, the providers and the categories.
 * ReadModeData copies the flags, codes and list id into members, and LoadData shows them and fills
 * both trees from a provider snapshot. Clicks keep the flags current, but the checked codes stay
 * in the trees until WriteModeData collects them through CollectCodes. SaveData can refuse while a
 * tree has nothing to filter by. The trees must be subclassed and attached before they are filled.
 */
#include "modesettings/pages/NewsFilterPage.h"

#include "base/AppContext.h"
#include "modesettings/SymbolEditInput.h"
#include "modesettings/wizard/WizardNavigation.h"
#include "modesettings/wizard/WizardPropertySheet.h"
#include "panes/news/NewsModeData.h"
#include "panes/news/NewsProviderList.h"
#include "quotedata/StockMgr.h"

namespace wizpages {

namespace {

constexpr UINT kTemplate = 284;
constexpr int kMode = 11;
constexpr int kSymbolFilter = 1183;
constexpr int kListName = 1122;
constexpr int kChooseList = 1102;

} // namespace

// WM_LBUTTONDOWN is mapped with ON_MESSAGE so that OnButtonDown gets the raw wParam and lParam,
// which the trees use for their reports. OnFilterBox takes any id of the command range other than
// PROVIDER_FILTER as the category box, so no other control's id may lie between the two.
BEGIN_MESSAGE_MAP(CNewsFilterPage, CWizardSettingsPage)
    ON_MESSAGE(WM_LBUTTONDOWN, OnButtonDown)
    ON_BN_CLICKED(kSymbolFilter, OnSymbolFilterClick)
    ON_BN_CLICKED(kChooseList, OnChooseWatchList)
    ON_COMMAND_RANGE(CNewsFilterTrees::PROVIDER_FILTER, CNewsFilterTrees::CATEGORY_FILTER, OnFilterBox)
END_MESSAGE_MAP()

CNewsFilterPage::CNewsFilterPage() : CWizardSettingsPage(kTemplate, 2, FALSE) {}

BOOL CNewsFilterPage::OnInitDialog()
{
    CWizardSettingsPage::OnInitDialog();
    m_providerTree.SubclassDlgItem(CNewsFilterTrees::PROVIDER_TREE, this);
    m_categoryTree.SubclassDlgItem(CNewsFilterTrees::CATEGORY_TREE, this);
    m_trees.Attach(this, &m_providerTree, &m_categoryTree);
    RefreshControls();
    return TRUE;
}

void CNewsFilterPage::LoadData()
{
    ShowSymbolFilter();
    // Without a stock manager the snapshot stays empty and the trees are still read and filled
    // from it. It is a local, gone when LoadData returns.
    CNewsProviderList snapshot;
    if (g_pStockMgr != NULL)
        g_pStockMgr->GetNewsProviders(&snapshot);
    m_trees.ReadSources(snapshot);
    SetCheck(CNewsFilterTrees::PROVIDER_FILTER, m_bFilterProvider);
    m_trees.FillProviders(m_arProviders);
    SetCheck(CNewsFilterTrees::CATEGORY_FILTER, m_bFilterCat);
    m_trees.FillCategories(m_arCategories);
    BuildStepTab();
}

void CNewsFilterPage::ShowSymbolFilter()
{
    SetCheck(kSymbolFilter, m_bFilterSymbol);
    // List type 0 means that no list is chosen: the default list's name is shown, but m_listID
    // stays as it is.
    if (m_listID.GetType() != 0)
        ShowListName();
    else
        SetDlgItemText(kListName, GetDefaultListName());
}

void CNewsFilterPage::ShowListName()
{
    auto* pData = CWizardPropertySheet::GetPageModeData<CNewsModeData>(this, kMode);
    const CListID* pSettingsList = pData != NULL ? pData->GetListID(1) : NULL;
    SetDlgItemText(kListName, GetListIDName(m_listID.GetType(), m_listID.GetID(), pSettingsList));
}

// The flags follow the boxes; a box over an empty tree refuses.
BOOL CNewsFilterPage::SaveData()
{
    // Without a tree window there are no boxes to read, so the members stand and nothing is
    // refused.
    if (m_providerTree.GetSafeHwnd() == NULL)
        return TRUE;
    m_bFilterProvider = IsChecked(CNewsFilterTrees::PROVIDER_FILTER);
    m_bFilterCat = IsChecked(CNewsFilterTrees::CATEGORY_FILTER);
    // A nonzero refusal is the string id of the message to show. The flags above have already
    // taken the boxes' state by then.
    if (const UINT nRefusal = m_trees.GetRefusal()) {
        ShowMessageID(this, nRefusal, MB_OK);
        return FALSE;
    }
    return TRUE;
}

void CNewsFilterPage::StoreData()
{
    WriteModeData(CWizardPropertySheet::GetPageModeData<CNewsModeData>(this, kMode));
}

BOOL CNewsFilterPage::ReadModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CNewsModeData*>(pModeData);
    if (pData == NULL)
        return FALSE;
    const CListID* pList = pData->GetListID(1);
    m_listID.SetData(pList->GetType(), pList->GetID(), 1);
    // Copy duplicates the strings, so later changes to the page's arrays reach the mode data only
    // through WriteModeData.
    m_arProviders.Copy(pData->GetProviders());
    m_arCategories.Copy(pData->GetCategories());
    m_bFilterSymbol = pData->GetFilterSymbol();
    m_bFilterProvider = pData->GetFilterProvider();
    m_bFilterCat = pData->GetFilterCat();
    return TRUE;
}

void CNewsFilterPage::CollectCodes()
{
    // While the trees have no window the arrays keep the codes from ReadModeData, and
    // WriteModeData writes those same codes back instead of empty lists.
    if (m_providerTree.GetSafeHwnd() == NULL)
        return;
    m_trees.GetCheckedProviders(m_arProviders);
    m_trees.GetCheckedCategories(m_arCategories);
}

void CNewsFilterPage::WriteModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CNewsModeData*>(pModeData);
    if (pData == NULL)
        return;
    CollectCodes();
    pData->SetFilterSymbol(m_bFilterSymbol);
    pData->GetListID(1)->SetData(m_listID.GetType(), m_listID.GetID(), 1);
    pData->SetFilterProvider(m_bFilterProvider);
    pData->SetProviders(m_arProviders);
    pData->SetFilterCat(m_bFilterCat);
    pData->SetCategories(m_arCategories);
}

void CNewsFilterPage::OnSymbolFilterClick()
{
    m_bFilterSymbol = IsChecked(kSymbolFilter);
}

// A chosen list is the filter's: the box goes on with it.
void CNewsFilterPage::OnChooseWatchList()
{
    if (!ChoosePageList(this, m_listID))
        return;
    ShowListName();
    SetCheck(kSymbolFilter, TRUE);
    // Setting a check from code sends no BN_CLICKED, so OnSymbolFilterClick does not run and the
    // flag is set here.
    m_bFilterSymbol = 1;
}

void CNewsFilterPage::OnFilterBox(UINT nID)
{
    // The trees handle the click first; the box is read afterwards, so the flag takes whatever
    // state they leave it in.
    m_trees.OnFilterBox(static_cast<int>(nID));
    if (static_cast<int>(nID) == CNewsFilterTrees::PROVIDER_FILTER)
        m_bFilterProvider = IsChecked(CNewsFilterTrees::PROVIDER_FILTER);
    else
        m_bFilterCat = IsChecked(CNewsFilterTrees::CATEGORY_FILTER);
}

LRESULT CNewsFilterPage::OnButtonDown(WPARAM wParam, LPARAM lParam)
{
    // A check in a tree may change either filter box, so both flags are read again after a report.
    if (m_trees.OnTreeReport(wParam, lParam)) {
        m_bFilterProvider = IsChecked(CNewsFilterTrees::PROVIDER_FILTER);
        m_bFilterCat = IsChecked(CNewsFilterTrees::CATEGORY_FILTER);
        return Default();
    }
    const CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    // A click that is not a tree report is a real mouse position, read as signed coordinates. Once
    // the step strip takes it, default handling is skipped.
    if (!CWizardNavigation::ForwardStepClick(this, static_cast<UINT>(wParam), point))
        return Default();
    return 0;
}

} // namespace wizpages
