#include "modesettings/QuickReportLayoutPage.h"

#include "app/MucMgr.h"
#include "modesettings/QuickReportSettingsSheet.h"
#include "panes/reports/QuickReportModeData.h"

CQuickReportLayoutPage::CQuickReportLayoutPage() : CModePropertyPage(QUICKREPORT_LAYOUT_PAGE) {}

CQuickReportModeData* CQuickReportLayoutPage::GetQuickReportModeData() const
{
    auto* pSheet = dynamic_cast<CQuickReportSettingsSheet*>(GetSheet());
    return pSheet != NULL ? pSheet->GetQuickReportModeData() : NULL;
}

BOOL CQuickReportLayoutPage::OnInitDialog()
{
    CModePropertyPage::OnInitDialog();
    m_list.SubclassDlgItem(LIST_ID, this);
    LoadData();
    return TRUE;
}

void CQuickReportLayoutPage::LoadData()
{
    CQuickReportModeData* pData = GetQuickReportModeData();
    if (pData == NULL || m_list.GetSafeHwnd() == NULL)
        return;
    m_list.ResetContent();
    for (int i = 0; i < CQuickReportModeData::LAYOUT_COUNT; ++i)
        m_list.SetItemData(m_list.AddString(LoadResString(QUICKREPORT_LAYOUT_NAME + static_cast<UINT>(i))), static_cast<DWORD_PTR>(i));
    const int nLayout = pData->GetLayout();
    m_list.SetCurSel(nLayout >= 0 && nLayout < CQuickReportModeData::LAYOUT_COUNT ? nLayout : -1);
}

BOOL CQuickReportLayoutPage::SaveData()
{
    CQuickReportModeData* pData = GetQuickReportModeData();
    const int nSel = m_list.GetSafeHwnd() != NULL ? m_list.GetCurSel() : -1;
    if (pData != NULL && nSel >= 0)
        pData->SetLayout(static_cast<int>(m_list.GetItemData(nSel)));
    return TRUE;
}

void CQuickReportLayoutPage::OnOK()
{
    SaveData();
}
