#include "modesettings/RUVFieldPage.h"

#include "app/MucMgr.h"
#include "app/muApp.h"
#include "modesettings/MoveButtons.h"
#include "modesettings/RUVModeSheet.h"
#include "panes/tick/RUVFieldTable.h"

#include <algorithm>

namespace {

constexpr UINT kTemplate = 309;
constexpr int kAdd = 1101;
constexpr int kRemove = 1102;
constexpr int kUp = 1103;
constexpr int kDown = 1104;
constexpr int kAvailable = 1202;
constexpr int kSelected = 1203;
constexpr int kShowID = 1181;
constexpr int kShowName = 1182;
constexpr int kNameField = 1242;
constexpr UINT kNameTexts[] = {42003, 42014, 42015, 42016, 42017};
constexpr UINT kNothingShown = 43521;

CString CodeText(int nCode)
{
    CString strText;
    strText.Format("%d", nCode);
    return strText;
}

bool Holds(const std::vector<CString>& fields, int nCode)
{
    return std::find(fields.begin(), fields.end(), CodeText(nCode)) != fields.end();
}

} // namespace

RUVFieldPage::RUVFieldPage()
    : CModePropertyPage(kTemplate),
      m_lists(this, m_lbAvailable, m_clbSelected, {kAvailable, kSelected, kAdd, kRemove, kUp, kDown},
          [this](const CString&) { OnFieldRemoved(); })
{
}

RUVModeData* RUVFieldPage::GetRUVModeData() const
{
    return RUVModeSheet::GetModeData(this);
}

void RUVFieldPage::DoDataExchange(CDataExchange* pDX)
{
    CModePropertyPage::DoDataExchange(pDX);
    if (m_comboName.GetSafeHwnd() == NULL)
        DDX_Control(pDX, kNameField, m_comboName);
    m_lists.Bind(pDX, m_btnAdd, m_btnRemove, m_btnUp, m_btnDown);
}

BOOL RUVFieldPage::OnInitDialog()
{
    CModePropertyPage::OnInitDialog();
    SetUpMoveButtons(m_toolTip, this, m_btnUp, m_btnDown);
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
    m_comboName.ResetContent();
    for (size_t i = 0; i < std::size(kNameTexts); ++i)
        m_comboName.SetItemData(m_comboName.AddString(LoadResString(kNameTexts[i])), i);
    m_comboName.SetCurSel(pData->GetNameField());
    EnableItem(kNameField, IsChecked(kShowName));
    FillAvailable();
    FillSelected();
    m_lists.UpdateAddRemove();
}

void RUVFieldPage::FillAvailable()
{
    RUVModeData* pData = GetRUVModeData();
    m_lbAvailable.ResetContent();
    m_clbSelected.ResetContent();
    const int nUIType = pData->GetUIType();
    const std::vector<CString>& selected = RUVFieldTable::SelectFields(*pData, nUIType);
    for (int nCode : RUVFieldTable::RegularCodes())
        if (!Holds(selected, nCode))
            m_lbAvailable.SetItemData(m_lbAvailable.AddString(RUVFieldTable::LabelOf(nCode)), RUVFieldTable::ItemDataOf(nCode));
    if (nUIType != 1)
        return;
    for (int nCode = RUVFieldTable::FIRST_ALERT_CODE; nCode >= RUVFieldTable::LAST_ALERT_CODE; --nCode) {
        const CString strLabel = RUVFieldTable::LabelOf(nCode);
        if (strLabel.IsEmpty())
            break;
        if (!Holds(selected, nCode))
            m_lbAvailable.SetItemData(m_lbAvailable.AddString(strLabel), RUVFieldTable::ItemDataOf(nCode));
    }
}

void RUVFieldPage::FillSelected()
{
    RUVModeData* pData = GetRUVModeData();
    const int nUIType = pData->GetUIType();
    for (const CString& strCode : RUVFieldTable::SelectFields(*pData, nUIType)) {
        const int nCode = atoi(strCode);
        if (nCode == 10)
            continue;
        const CString strLabel = RUVFieldTable::LabelOf(nCode);
        const int nItem = m_clbSelected.AddString(strLabel);
        m_clbSelected.SetItemData(nItem, RUVFieldTable::ItemDataOf(nCode));
        const int nFound = m_lbAvailable.FindString(-1, strLabel);
        if (nFound >= 0)
            m_lbAvailable.DeleteString(static_cast<UINT>(nFound));
    }
    m_lbAvailable.SetCurSel(0);
    m_clbSelected.SetCurSel(m_clbSelected.GetCount() - 1);
    m_lists.UpdateArrows(m_clbSelected.GetCount() - 1);
    const std::vector<CString>& checked = RUVFieldTable::CheckFields(*pData, nUIType);
    for (int i = 0; i < m_clbSelected.GetCount(); ++i)
        if (Holds(checked, RUVFieldTable::CodeOf(m_clbSelected.GetItemData(i))))
            m_clbSelected.SetCheck(i, 1);
}

void RUVFieldPage::StoreFields()
{
    RUVModeData* pData = GetRUVModeData();
    if (pData == NULL || m_clbSelected.GetSafeHwnd() == NULL)
        return;
    std::vector<CString> selected;
    std::vector<CString> checked;
    for (int i = 0; i < m_clbSelected.GetCount(); ++i) {
        const CString strCode = CodeText(RUVFieldTable::CodeOf(m_clbSelected.GetItemData(i)));
        selected.push_back(strCode);
        if (m_clbSelected.GetCheck(i))
            checked.push_back(strCode);
    }
    RUVFieldTable::SelectFields(*pData, pData->GetUIType()) = selected;
    RUVFieldTable::CheckFields(*pData, pData->GetUIType()) = checked;
}

// The added field goes to the end of both stored lists, whatever its place.
void RUVFieldPage::OnFieldAdded()
{
    RUVModeData* pData = GetRUVModeData();
    const int nItem = m_clbSelected.GetCurSel();
    if (nItem < 0)
        return;
    const CString strCode = CodeText(RUVFieldTable::CodeOf(m_clbSelected.GetItemData(nItem)));
    RUVFieldTable::SelectFields(*pData, pData->GetUIType()).push_back(strCode);
    RUVFieldTable::CheckFields(*pData, pData->GetUIType()).push_back(strCode);
}

void RUVFieldPage::OnFieldRemoved()
{
    StoreFields();
    FillAvailable();
    FillSelected();
}

BOOL RUVFieldPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    if (GetRUVModeData() == NULL || lParam == 0 || m_clbSelected.GetSafeHwnd() == NULL)
        return CModePropertyPage::OnCommand(wParam, lParam);
    if (nID == kShowName && nCode == BN_CLICKED) {
        EnableItem(kNameField, IsChecked(kShowName));
        return TRUE;
    }
    const int nBefore = m_clbSelected.GetCount();
    if (!m_lists.OnCommand(nID, nCode))
        return CModePropertyPage::OnCommand(wParam, lParam);
    if (m_clbSelected.GetCount() > nBefore)
        OnFieldAdded();
    return TRUE;
}

BOOL RUVFieldPage::OnSetActive()
{
    if (GetRUVModeData() != NULL && m_clbSelected.GetSafeHwnd() != NULL) {
        FillAvailable();
        FillSelected();
    }
    return CModePropertyPage::OnSetActive();
}

BOOL RUVFieldPage::OnKillActive()
{
    StoreFields();
    return CModePropertyPage::OnKillActive();
}

BOOL RUVFieldPage::SaveData()
{
    RUVModeData* pData = GetRUVModeData();
    if (pData == NULL || m_clbSelected.GetSafeHwnd() == NULL)
        return TRUE;
    pData->SetShowSymbolIDField(IsChecked(kShowID));
    pData->SetShowSymbolNameField(IsChecked(kShowName));
    if (IsChecked(kShowName) && m_comboName.GetCurSel() >= 0)
        pData->SetNameField(static_cast<int>(m_comboName.GetItemData(m_comboName.GetCurSel())));
    StoreFields();
    if (IsChecked(kShowID) || IsChecked(kShowName))
        return TRUE;
    ShowMessageID(this, kNothingShown, MB_OK);
    return FALSE;
}
