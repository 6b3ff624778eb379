/*
 * Lets the user choose the list the multi-chart shows and switch the symbol lock and the symbol ID
 * display. The choices are held in members: ReadModeData fills them, LoadData shows them, the
 * click handlers change them, and StoreData writes them through WriteModeData into the settings of
 * mode 12. A list is held as its type and ID, so choosing another one leaves the settings alone
 * until they are stored.
 */
#include "modesettings/pages/MultiChartListPage.h"

#include "modesettings/SymbolEditInput.h"
#include "modesettings/wizard/WizardPropertySheet.h"
#include "outside/muSymbol/ListID.h"
#include "panes/multichart/MultiChartModeData.h"

namespace wizpages {

namespace {

constexpr UINT kTemplate = 285;
constexpr int kMode = 12;
constexpr int kChooseList = 1101;
constexpr int kListName = 1121;
constexpr int kLock = 1181;
constexpr int kShowSymbolID = 1183;
// The chooser offers the watch lists and the groups.
constexpr int kListKinds = 1;

} // namespace

BEGIN_MESSAGE_MAP(CMultiChartListPage, CWizardSettingsPage)
    ON_BN_CLICKED(kChooseList, OnChooseList)
    ON_BN_CLICKED(kLock, OnLockClick)
    ON_BN_CLICKED(kShowSymbolID, OnShowSymbolIDClick)
END_MESSAGE_MAP()

CMultiChartListPage::CMultiChartListPage() : CWizardSettingsPage(kTemplate, 1, TRUE) {}

BOOL CMultiChartListPage::OnInitDialog()
{
    CWizardSettingsPage::OnInitDialog();
    RefreshControls();
    return TRUE;
}

void CMultiChartListPage::LoadData()
{
    // The name is for display only; the list is changed through the chooser button.
    EnableItem(kListName, FALSE);
    ShowListName(m_nListType, m_strListID);
    SetCheck(kLock, m_bLockSymbol);
    SetCheck(kShowSymbolID, m_bShowSymbolID);
    BuildStepTab();
}

// A group that is gone leaves the edit as it was.
void CMultiChartListPage::ShowListName(int nType, const CString& strID)
{
    CString strName;
    // Only the shown text depends on this lookup. The type and ID stay in the members and are
    // stored even when no name is found.
    if (GetListShownName(nType, strID, TRUE, strName))
        SetDlgItemText(kListName, strName);
}

void CMultiChartListPage::StoreData()
{
    WriteModeData(CWizardPropertySheet::GetPageModeData<CMultiChartModeData>(this, kMode));
}

BOOL CMultiChartListPage::ReadModeData(CModeData* pModeData)
{
    // A null pointer or another mode's settings both give NULL, and the members keep their values.
    auto* pData = dynamic_cast<CMultiChartModeData*>(pModeData);
    if (pData == NULL)
        return FALSE;
    const CListID* pList = pData->GetListID(1);
    m_nListType = pList->GetType();
    m_strListID = pList->GetID();
    m_bLockSymbol = pData->IsSymbolLocked();
    m_bShowSymbolID = pData->GetShowSymbolID();
    return TRUE;
}

void CMultiChartListPage::WriteModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CMultiChartModeData*>(pModeData);
    if (pData == NULL)
        return;
    // The settings' own list object is changed in place, under the same index 1 that ReadModeData
    // reads.
    pData->GetListID(1)->SetData(m_nListType, m_strListID, 1);
    pData->SetLockSymbol(m_bLockSymbol);
    pData->SetShowSymbolID(m_bShowSymbolID);
}

void CMultiChartListPage::OnChooseList()
{
    // The chooser works on a local copy that starts from the present choice, so giving up leaves
    // the members and the shown name untouched.
    CListID list;
    list.SetData(m_nListType, m_strListID, 1);
    if (!ChoosePageList(this, list, kListKinds))
        return;
    m_nListType = list.GetType();
    m_strListID = list.GetID();
    ShowListName(m_nListType, m_strListID);
}

void CMultiChartListPage::OnLockClick()
{
    m_bLockSymbol = IsChecked(kLock);
}

void CMultiChartListPage::OnShowSymbolIDClick()
{
    m_bShowSymbolID = IsChecked(kShowSymbolID);
}

} // namespace wizpages
