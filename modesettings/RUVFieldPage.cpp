/*
 * Edits the trade fields and the symbol's id and name display in the settings copy held by the
 * sheet. The two field boxes are left to m_fields, which reads and writes the stored lists itself,
 * while the check boxes and the name form are written only in SaveData. The boxes are refilled
 * whenever the page becomes active and stored whenever it is left.
 */
#include "modesettings/RUVFieldPage.h"

#include "base/AppContext.h"
#include "modesettings/MoveButtons.h"
#include "modesettings/RUVModeSheet.h"
#include "panes/tick/RUVModeData.h"

namespace {

constexpr UINT kTemplate = 309;
constexpr int kShowID = 1181;
constexpr int kShowName = 1182;
constexpr int kNameField = 1242;
constexpr UINT kNothingShown = 43521;

} // namespace

// The settings are passed as a callback because the page belongs to no sheet yet while it is being
// constructed.
RUVFieldPage::RUVFieldPage()
    : CModePropertyPage(kTemplate),
      m_fields(this, m_lbAvailable, m_clbSelected, [this] { return GetRUVModeData(); })
{
}

RUVModeData* RUVFieldPage::GetRUVModeData() const
{
    return RUVModeSheet::GetModeData(this);
}

void RUVFieldPage::DoDataExchange(CDataExchange* pDX)
{
    CModePropertyPage::DoDataExchange(pDX);
    // The exchange can run more than once, but the combo box may be attached only the first time.
    if (m_comboName.GetSafeHwnd() == NULL)
        DDX_Control(pDX, kNameField, m_comboName);
    m_fields.Bind(pDX, m_btnAdd, m_btnRemove, m_btnUp, m_btnDown);
}

BOOL RUVFieldPage::OnInitDialog()
{
    CModePropertyPage::OnInitDialog();
    SetUpMoveButtons(m_toolTip, this, m_btnUp, m_btnDown);
    // Comes after the base call, since LoadData returns early until the controls are attached.
    LoadData();
    return TRUE;
}

void RUVFieldPage::LoadData()
{
    RUVModeData* pData = GetRUVModeData();
    if (pData == NULL || m_clbSelected.GetSafeHwnd() == NULL)
        return;
    SetCheck(kShowID, pData->GetShowSymbolIDField());
    SetCheck(kShowName, pData->GetShowSymbolNameField());
    RUVFieldLists::FillNameForms(m_comboName, pData->GetNameField());
    EnableItem(kNameField, IsChecked(kShowName));
    m_fields.Fill();
    m_fields.UpdateAddRemove();
}

BOOL RUVFieldPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    // A zero lParam means a menu or accelerator command, not a control's notification.
    if (GetRUVModeData() == NULL || lParam == 0 || m_clbSelected.GetSafeHwnd() == NULL)
        return CModePropertyPage::OnCommand(wParam, lParam);
    if (nID == kShowName && nCode == BN_CLICKED) {
        EnableItem(kNameField, IsChecked(kShowName));
        return TRUE;
    }
    if (m_fields.OnCommand(nID, nCode))
        return TRUE;
    return CModePropertyPage::OnCommand(wParam, lParam);
}

BOOL RUVFieldPage::OnSetActive()
{
    // The display page can change the UI type in the meantime, which selects other stored lists.
    m_fields.Fill();
    return CModePropertyPage::OnSetActive();
}

BOOL RUVFieldPage::OnKillActive()
{
    // Keeps the boxes' order and ticks, which the Fill on the next activation would otherwise
    // replace with the stored ones.
    m_fields.Store();
    return CModePropertyPage::OnKillActive();
}

BOOL RUVFieldPage::SaveData()
{
    RUVModeData* pData = GetRUVModeData();
    if (pData == NULL || m_clbSelected.GetSafeHwnd() == NULL)
        return TRUE;
    pData->SetShowSymbolIDField(IsChecked(kShowID));
    pData->SetShowSymbolNameField(IsChecked(kShowName));
    // While the name is hidden its form is left as stored, so it is still there when the name is
    // shown again.
    if (IsChecked(kShowName) && m_comboName.GetCurSel() >= 0)
        pData->SetNameField(static_cast<int>(m_comboName.GetItemData(m_comboName.GetCurSel())));
    m_fields.Store();
    // At least one of id and name must be shown; with both off the user gets a message and the
    // save is refused.
    if (IsChecked(kShowID) || IsChecked(kShowName))
        return TRUE;
    ShowMessageID(this, kNothingShown, MB_OK);
    return FALSE;
}
