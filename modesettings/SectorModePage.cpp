/*
 * Shows the sector settings in dialog controls and writes them back when the page is saved. Group
 * and subgroup boxes hold only names, so a selection is turned into an id or key by using its
 * position as an index into the group tables. The subgroup box depends on the chosen group and is
 * refilled whenever that changes. SaveData checks the cycle time before it stores anything, so a
 * refused page leaves the settings as they were.
 */
#include "modesettings/SectorModePage.h"

#include "app/MucMgr.h"
#include "modesettings/SectorModeSheet.h"
#include "panes/sector/SectorGroupTables.h"
#include "panes/sector/SectorModeData.h"

#include <cstdlib>

namespace {

constexpr int kGroup = 1001;
constexpr int kSubgroup = 1002;
constexpr int kLayout = 1003;
constexpr int kShowTable = 1004;
constexpr int kShowChart = 1005;
constexpr int kShowTab = 1006;
constexpr int kType = 1007;
constexpr int kCycleMode = 1008;
constexpr int kCycleSec = 1009;
constexpr UINT kLayoutText = 40320;
constexpr UINT kTypeText = 40311;
constexpr int kMinCycle = 1;
constexpr int kMaxCycle = 3600;

} // namespace

// Keeps only the pointer, so the tables must outlive the page. NULL is accepted and leaves the
// group and subgroup boxes empty.
CSectorModePage::CSectorModePage(const CSectorGroupTables* pGroups)
    : CModePropertyPage(SECTOR_MODE_PAGE), m_pGroups(pGroups)
{
}

CSectorModeData* CSectorModePage::GetSectorModeData() const
{
    auto* pSheet = dynamic_cast<CSectorModeSheet*>(GetSheet());
    return pSheet != NULL ? pSheet->GetSectorModeData() : NULL;
}

BOOL CSectorModePage::OnInitDialog()
{
    CModePropertyPage::OnInitDialog();
    m_comboGroup.SubclassDlgItem(kGroup, this);
    m_comboSubgroup.SubclassDlgItem(kSubgroup, this);
    m_comboLayout.SubclassDlgItem(kLayout, this);
    m_comboType.SubclassDlgItem(kType, this);
    // The combo boxes must be attached before this call, because LoadData does nothing while the
    // group box has no window.
    LoadData();
    return TRUE;
}

// Relies on the box listing the groups in table order; a sorted box would return the wrong id.
// Without tables or a valid selection the result is empty.
CString CSectorModePage::SelectedGroup() const
{
    const int nSel = m_comboGroup.GetCurSel();
    if (m_pGroups == NULL || nSel < 0 || nSel >= static_cast<int>(m_pGroups->GetGroupIds().size()))
        return CString();
    return m_pGroups->GetGroupIds()[static_cast<size_t>(nSel)];
}

void CSectorModePage::FillSubgroups(const CString& strSelect)
{
    m_comboSubgroup.ResetContent();
    const std::vector<CString>* pKeys = m_pGroups != NULL ? m_pGroups->GetSubgroupKeys(SelectedGroup()) : NULL;
    // A group unknown to the tables leaves the box empty and without a selection.
    if (pKeys == NULL)
        return;
    // The first subgroup stays chosen when no key matches, ignoring case.
    int nSelect = 0;
    for (size_t i = 0; i < pKeys->size(); ++i) {
        const CString strName = m_pGroups->GetSubgroupName((*pKeys)[i]);
        // A subgroup without a name of its own is shown under its group's name.
        m_comboSubgroup.AddString(strName.IsEmpty() ? m_pGroups->GetGroupName(SelectedGroup()) : strName);
        if ((*pKeys)[i].CompareNoCase(strSelect) == 0)
            nSelect = static_cast<int>(i);
    }
    m_comboSubgroup.SetCurSel(nSelect);
}

void CSectorModePage::LoadData()
{
    CSectorModeData* pData = GetSectorModeData();
    if (pData == NULL || m_comboGroup.GetSafeHwnd() == NULL)
        return;
    m_comboGroup.ResetContent();
    if (m_pGroups != NULL) {
        const std::vector<CString>& ids = m_pGroups->GetGroupIds();
        for (size_t i = 0; i < ids.size(); ++i) {
            m_comboGroup.AddString(m_pGroups->GetGroupName(ids[i]));
            if (ids[i] == pData->GetGroupIdx())
                m_comboGroup.SetCurSel(static_cast<int>(i));
        }
        // A stored group that is no longer in the tables falls back to the first one.
        if (m_comboGroup.GetCurSel() < 0 && !ids.empty())
            m_comboGroup.SetCurSel(0);
    }
    // Must follow the group selection, which it reads. SetCurSel sends no CBN_SELCHANGE, so
    // OnCommand would not fill the subgroups here.
    FillSubgroups(pData->GetGroupSubIdx());
    m_comboLayout.ResetContent();
    for (UINT i = 0; i < 2; ++i)
        m_comboLayout.AddString(LoadResString(kLayoutText + i));
    // Layout 1 is the first entry; every other value shows as the second.
    m_comboLayout.SetCurSel(pData->GetLayout() == 1 ? 0 : 1);
    m_comboType.ResetContent();
    for (UINT i = 0; i < 3; ++i)
        m_comboType.AddString(LoadResString(kTypeText + i));
    // Types count from 1 and entries from 0, so type 3 selects entry 2. Values outside 1 to 3 are
    // clamped: 0 selects the first entry and 7 the last.
    m_comboType.SetCurSel(std::max(0, std::min(2, pData->GetType() - 1)));
    CheckDlgButton(kShowTable, pData->GetShowTable() != 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kShowChart, pData->GetShowChart() != 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kShowTab, pData->GetShowTab() != 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kCycleMode, pData->GetCycleMode() != 0 ? BST_CHECKED : BST_UNCHECKED);
    SetDlgItemInt(kCycleSec, static_cast<UINT>(pData->GetCycleSec()), FALSE);
}

BOOL CSectorModePage::SaveData()
{
    CSectorModeData* pData = GetSectorModeData();
    if (pData == NULL)
        return TRUE;
    BOOL bNumber = FALSE;
    const int nSeconds = static_cast<int>(GetDlgItemInt(kCycleSec, &bNumber, FALSE));
    // Empty or non-numeric text clears bNumber, and 0 or 3601 falls outside the range. In each
    // case the focus returns to the field and the page is not saved.
    if (!bNumber || nSeconds < kMinCycle || nSeconds > kMaxCycle) {
        if (CWnd* pEdit = GetDlgItem(kCycleSec))
            pEdit->SetFocus();
        ::MessageBeep(MB_ICONEXCLAMATION);
        return FALSE;
    }
    const CString strGroup = SelectedGroup();
    const std::vector<CString>* pKeys = m_pGroups != NULL ? m_pGroups->GetSubgroupKeys(strGroup) : NULL;
    const int nSubgroup = m_comboSubgroup.GetCurSel();
    // Without a valid group and subgroup, the stored group, subgroup and national index flag all
    // keep their values.
    if (!strGroup.IsEmpty() && pKeys != NULL && nSubgroup >= 0 && nSubgroup < static_cast<int>(pKeys->size())) {
        // For a group "A", the key "A," sets the national index flag to 1, while "A,B" sets it to
        // 0.
        const CString strKey = (*pKeys)[static_cast<size_t>(nSubgroup)];
        pData->SetGroupIdx(strGroup);
        pData->SetGroupSubIdx(strKey);
        // A group without subgroups has the one key "group,".
        pData->SetNationalIndex(strKey == strGroup + "," ? 1 : 0);
    }
    // Reverses the mapping in LoadData: entry 0 is stored as layout 1 and entry 1 as layout 2,
    // while a type is its entry plus one.
    pData->SetLayout(m_comboLayout.GetCurSel() == 0 ? 1 : 2);
    pData->SetType(m_comboType.GetCurSel() + 1);
    pData->SetShowTable(IsDlgButtonChecked(kShowTable) == BST_CHECKED ? 1 : 0);
    pData->SetShowChart(IsDlgButtonChecked(kShowChart) == BST_CHECKED ? 1 : 0);
    pData->SetShowTab(IsDlgButtonChecked(kShowTab) == BST_CHECKED ? 1 : 0);
    pData->SetCycleMode(IsDlgButtonChecked(kCycleMode) == BST_CHECKED ? 1 : 0);
    pData->SetCycleSec(nSeconds);
    return TRUE;
}

void CSectorModePage::OnOK()
{
    SaveData();
}

BOOL CSectorModePage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == kGroup && HIWORD(wParam) == CBN_SELCHANGE) {
        // The previous subgroup belongs to another group, so an empty key is passed and the first
        // entry gets chosen.
        FillSubgroups(CString());
        return TRUE;
    }
    return CModePropertyPage::OnCommand(wParam, lParam);
}
