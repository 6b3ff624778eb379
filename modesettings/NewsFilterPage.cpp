/*
 * Lets the user narrow the news by watch list, provider and category, holding every change in the
 * page until it is applied. The chosen list waits in m_listID and the ticks wait in the two trees,
 * which m_trees fills, checks and reads. SaveData first asks m_trees for a refusal and only then
 * writes to the sheet's working copy. OnApply and OnCancel release the records behind the trees,
 * so they come last in the page's life.
 */
#include "modesettings/NewsFilterPage.h"

#include "base/AppContext.h"
#include "modesettings/NewsModeSheet.h"
#include "modesettings/SymbolEditInput.h"
#include "panes/news/NewsModeData.h"
#include "panes/news/NewsProviderList.h"
#include "quotedata/StockMgr.h"

namespace {

// Zero-based position in the sheet; it must match the order in which the sheet adds its pages.
constexpr int kFilterPageIndex = 1;

} // namespace

BEGIN_MESSAGE_MAP(CNewsFilterPage, CModePropertyPage)
    ON_MESSAGE(WM_LBUTTONDOWN, OnTreeReport)
END_MESSAGE_MAP()

CNewsFilterPage::CNewsFilterPage() : CModePropertyPage(NEWS_FILTER_PAGE) {}

CNewsModeData* CNewsFilterPage::GetNewsModeData() const
{
    auto* pSheet = dynamic_cast<CNewsModeSheet*>(GetSheet());
    return pSheet != NULL ? pSheet->GetNewsModeData() : NULL;
}

BOOL CNewsFilterPage::OnInitDialog()
{
    CModePropertyPage::OnInitDialog();
    m_providerTree.SubclassDlgItem(CNewsFilterTrees::PROVIDER_TREE, this);
    m_categoryTree.SubclassDlgItem(CNewsFilterTrees::CATEGORY_TREE, this);
    // Both tree controls get their windows before m_trees receives them, and LoadData needs all
    // three ready.
    m_trees.Attach(this, &m_providerTree, &m_categoryTree);
    LoadData();
    return TRUE;
}

void CNewsFilterPage::ShowListName()
{
    CNewsModeData* pData = GetNewsModeData();
    SetDlgItemText(LIST_NAME_ID, GetListIDName(m_listID.GetType(), m_listID.GetID(), pData->GetListID(1)));
}

void CNewsFilterPage::LoadData()
{
    CNewsModeData* pData = GetNewsModeData();
    if (pData == NULL || m_providerTree.GetSafeHwnd() == NULL)
        return;
    SetCheck(SYMBOL_FILTER_ID, pData->GetFilterSymbol());
    const CListID* pList = pData->GetListID(1);
    // The page works on its own copy of the list, so a new choice can still be dropped by
    // cancelling.
    m_listID.SetData(pList->GetType(), pList->GetID(), 1);
    // Type 0 means no particular list is set, and the default list's name is shown instead.
    if (m_listID.GetType() != 0)
        ShowListName();
    else
        SetDlgItemText(LIST_NAME_ID, GetDefaultListName());
    CNewsProviderList snapshot;
    // Without a stock manager the snapshot stays as constructed, and the page still loads.
    if (g_pStockMgr != NULL)
        g_pStockMgr->GetNewsProviders(&snapshot);
    m_trees.ReadSources(snapshot);
    SetCheck(CNewsFilterTrees::PROVIDER_FILTER, pData->GetFilterProvider());
    m_trees.FillProviders(pData->GetProviderArray());
    SetCheck(CNewsFilterTrees::CATEGORY_FILTER, pData->GetFilterCat());
    m_trees.FillCategories(pData->GetCatArray());
}

BOOL CNewsFilterPage::SaveData()
{
    CNewsModeData* pData = GetNewsModeData();
    if (pData == NULL || m_providerTree.GetSafeHwnd() == NULL)
        return TRUE;
    // A nonzero refusal is the id of the message to show. The test precedes every write, so a
    // refused save leaves the working copy unchanged.
    if (const UINT nRefusal = m_trees.GetRefusal()) {
        ShowMessageID(this, nRefusal, MB_OK);
        // Another page may be in front when the sheet applies, so this one is brought forward to
        // show what was refused.
        if (auto* pSheet = dynamic_cast<CPropertySheet*>(GetSheet()))
            pSheet->SetActivePage(kFilterPageIndex);
        return FALSE;
    }
    pData->SetFilterSymbol(IsChecked(SYMBOL_FILTER_ID));
    pData->GetListID(1)->SetData(m_listID.GetType(), m_listID.GetID(), 1);
    pData->SetFilterProvider(IsChecked(CNewsFilterTrees::PROVIDER_FILTER));
    CStringArray codes;
    m_trees.GetCheckedProviders(codes);
    pData->SetProviders(codes);
    pData->SetFilterCat(IsChecked(CNewsFilterTrees::CATEGORY_FILTER));
    m_trees.GetCheckedCategories(codes);
    pData->SetCategories(codes);
    return TRUE;
}

BOOL CNewsFilterPage::OnApply()
{
    // After a refusal the page stays in use, so the records are released only once the save has
    // succeeded.
    if (!SaveData())
        return FALSE;
    m_trees.Release();
    return TRUE;
}

void CNewsFilterPage::OnCancel()
{
    m_trees.Release();
    CModePropertyPage::OnCancel();
}

void CNewsFilterPage::OnChooseList()
{
    if (!ChoosePageList(this, m_listID))
        return;
    ShowListName();
    // Picking a list also ticks the symbol filter; a cancelled choice changes neither the list nor
    // the box.
    SetCheck(SYMBOL_FILTER_ID, TRUE);
}

BOOL CNewsFilterPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(wParam);
    // The window test holds back clicks that arrive before OnInitDialog has attached the trees.
    if (HIWORD(wParam) == BN_CLICKED && m_providerTree.GetSafeHwnd() != NULL) {
        if (nID == CHOOSE_LIST_ID) {
            OnChooseList();
            return TRUE;
        }
        if (m_trees.OnFilterBox(nID))
            return TRUE;
    }
    return CModePropertyPage::OnCommand(wParam, lParam);
}

LRESULT CNewsFilterPage::OnTreeReport(WPARAM wParam, LPARAM lParam)
{
    // A message that m_trees does not recognise is a real mouse click on the page and goes on to
    // default handling.
    return m_trees.OnTreeReport(wParam, lParam) ? 0 : Default();
}
