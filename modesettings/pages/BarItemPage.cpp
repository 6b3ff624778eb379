/*
 * Lets the user pick, order and tick the index bar's items, moving them between a per-category
 * list and the chosen list. ReadModeData copies the stored ids and ticks into two arrays, LoadData
 * fills the controls from them, and WriteModeData reads the chosen list back into the arrays and
 * the settings. Adding, removing and moving are left to m_lists, which calls OnItemRemoved when an
 * item leaves the chosen list. The controls must be bound before any of this touches them, so the
 * writing and command paths test for the list's window first.
 */
#include "modesettings/pages/BarItemPage.h"

#include "base/AppContext.h"
#include "modesettings/BarItemLists.h"
#include "modesettings/MoveButtons.h"
#include "modesettings/wizard/WizardPropertySheet.h"
#include "panes/BarModeData.h"

namespace wizpages {

namespace {

constexpr UINT kTemplate = 255;
constexpr int kAdd = 1101;
constexpr int kRemove = 1102;
constexpr int kUp = 1103;
constexpr int kDown = 1104;
constexpr int kAvailable = 1202;
constexpr int kSelected = 1203;
constexpr int kCategory = 1242;
constexpr UINT kEmptyBarMessage = 43502;
constexpr UINT kNoTickMessage = 43503;

} // namespace

BEGIN_MESSAGE_MAP(CBarItemPage, CWizardSettingsPage)
    ON_WM_CREATE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CBarItemPage::CBarItemPage()
    : CWizardSettingsPage(kTemplate, 1, TRUE),
      m_lists(this, m_lbAvailable, m_lbSelected, {kAvailable, kSelected, kAdd, kRemove, kUp, kDown},
          [this](const CString& strRemoved) { OnItemRemoved(strRemoved); }, CChosenItemLists::Match::ByData)
{
}

void CBarItemPage::DoDataExchange(CDataExchange* pDX)
{
    CWizardSettingsPage::DoDataExchange(pDX);
    // The exchange can run many times, so the combo is attached only while it has no window yet.
    if (m_cbCategory.GetSafeHwnd() == NULL)
        DDX_Control(pDX, kCategory, m_cbCategory);
    m_lists.Bind(pDX, m_btnAdd, m_btnRemove, m_btnUp, m_btnDown);
}

int CBarItemPage::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWizardSettingsPage::OnCreate(lpCreateStruct) == -1)
        return -1;
    return m_ToolTip.Create(this) ? 0 : -1;
}

void CBarItemPage::OnDestroy()
{
    m_ToolTip.DestroyWindow();
    CWizardSettingsPage::OnDestroy();
}

BOOL CBarItemPage::OnInitDialog()
{
    CWizardSettingsPage::OnInitDialog();
    // This comes after the base call, whose data exchange binds the two buttons, and after
    // OnCreate has made the tooltip.
    SetUpMoveButtons(m_ToolTip, this, m_btnUp, m_btnDown);
    RefreshControls();
    return TRUE;
}

BOOL CBarItemPage::ReadModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CBarModeData*>(pModeData);
    if (pData == NULL)
        return FALSE;
    m_arBarID.Copy(pData->GetBarIDs());
    m_arSelect.Copy(pData->GetSelect());
    return TRUE;
}

void CBarItemPage::WriteModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CBarModeData*>(pModeData);
    // The cast gives NULL for absent settings and for those of another mode. Without the window
    // test, a page never shown would store its empty list over the saved items.
    if (pData == NULL || m_lbSelected.GetSafeHwnd() == NULL)
        return;
    StoreBarIDs(pData);
    StoreSelect(pData);
}

void CBarItemPage::StoreBarIDs(CBarModeData* pData)
{
    // GetChosen yields ids and ticks together; the half not wanted here goes into a local array
    // and is dropped.
    CUIntArray ticked;
    m_lists.GetChosen(m_arBarID, ticked);
    pData->SetBarIDs(m_arBarID);
}

void CBarItemPage::StoreSelect(CBarModeData* pData)
{
    CUIntArray ids;
    m_lists.GetChosen(ids, m_arSelect);
    pData->SetSelect(m_arSelect);
}

BOOL CBarItemPage::SaveData()
{
    if (m_lbSelected.GetCount() == 0) {
        ShowMessageID(this, kEmptyBarMessage, MB_OK);
        return FALSE;
    }
    // One ticked item is enough, so the loop ends at the first one found.
    BOOL bTicked = FALSE;
    for (int i = 0; i < m_lbSelected.GetCount() && !bTicked; ++i)
        bTicked = m_lbSelected.GetCheck(i) != 0;
    if (!bTicked) {
        ShowMessageID(this, kNoTickMessage, MB_OK);
        return FALSE;
    }
    StoreData();
    return TRUE;
}

void CBarItemPage::StoreData()
{
    WriteModeData(CWizardPropertySheet::GetPageModeData<CBarModeData>(this, CBarModeData::MODE));
}

void CBarItemPage::LoadData()
{
    FillBarCategoryCombo(m_cbCategory);
    m_cbCategory.SetCurSel(0);
    FillBarItemList(m_lbAvailable, 0);
    // An id of no category is left out, and so out of the settings when saved.
    m_lists.FillChosen(m_arBarID, m_arSelect, [](UINT nID) { return CBarModeData::GetItemTextID(nID); });
    // This has to follow FillChosen, as it goes by what the chosen list holds by then.
    m_lists.RemoveShownItems();
    BuildStepTab();
}

void CBarItemPage::OnCategoryChange()
{
    FillBarItemList(m_lbAvailable, m_cbCategory.GetCurSel());
    m_lists.RemoveShownItems();
}

void CBarItemPage::OnItemRemoved(const CString& strRemoved)
{
    // An item of another category has no place in the list now shown, so that list is refilled
    // only when the name belongs to the current category.
    if (IsBarItemNameOf(m_cbCategory.GetCurSel(), strRemoved))
        OnCategoryChange();
}

BOOL CBarItemPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    // A zero lParam means a menu or accelerator command rather than a control's notification.
    if (lParam == 0 || m_lbSelected.GetSafeHwnd() == NULL)
        return CWizardSettingsPage::OnCommand(wParam, lParam);
    if (nID == kCategory && nCode == CBN_SELENDOK) {
        OnCategoryChange();
        return TRUE;
    }
    return m_lists.OnCommand(nID, nCode) ? TRUE : CWizardSettingsPage::OnCommand(wParam, lParam);
}

} // namespace wizpages
