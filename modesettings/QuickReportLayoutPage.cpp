#include "modesettings/QuickReportLayoutPage.h"

#include "modesettings/ModePropertySheet.h"
#include "panes/reports/QuickReportModeData.h"

namespace {

constexpr int kLastLayoutID = 1169;
// Layouts 6 and 7 (1167, 1168) have no button to bind.
constexpr int kBoundLayouts[] = {0, 1, 2, 3, 4, 5, 8};

} // namespace

CQuickReportLayoutPage::CQuickReportLayoutPage() : CModePropertyPage(QUICKREPORT_LAYOUT_PAGE) {}

CModeData* CQuickReportLayoutPage::GetSheetModeData() const
{
    auto* pSheet = dynamic_cast<CModePropertySheet*>(GetSheet());
    return pSheet != NULL ? pSheet->GetModeData() : NULL;
}

void CQuickReportLayoutPage::DoDataExchange(CDataExchange* pDX)
{
    CModePropertyPage::DoDataExchange(pDX);
    for (int nLayout : kBoundLayouts) {
        CButton& button = m_btnLayouts[static_cast<size_t>(nLayout)];
        if (button.GetSafeHwnd() == NULL)
            DDX_Control(pDX, FIRST_LAYOUT_ID + nLayout, button);
    }
}

BOOL CQuickReportLayoutPage::OnInitDialog()
{
    CModePropertyPage::OnInitDialog();
    LoadData();
    return TRUE;
}

BOOL CQuickReportLayoutPage::ReadModeData(CModeData* pData)
{
    auto* pQuickReport = dynamic_cast<CQuickReportModeData*>(pData);
    if (pQuickReport == NULL)
        return 0;
    m_nLayout = pQuickReport->GetLayout();
    return m_nLayout;
}

void CQuickReportLayoutPage::WriteModeData(CModeData* pData)
{
    if (auto* pQuickReport = dynamic_cast<CQuickReportModeData*>(pData))
        pQuickReport->SetLayout(m_nLayout);
}

void CQuickReportLayoutPage::FetchData()
{
    ReadModeData(GetSheetModeData());
}

void CQuickReportLayoutPage::StoreData()
{
    WriteModeData(GetSheetModeData());
}

void CQuickReportLayoutPage::LoadData()
{
    FetchData();
    if (GetSafeHwnd() != NULL)
        CheckRadioButton(FIRST_LAYOUT_ID, kLastLayoutID, FIRST_LAYOUT_ID + m_nLayout);
}

BOOL CQuickReportLayoutPage::SaveData()
{
    if (!UpdateData(TRUE))
        return FALSE;
    StoreData();
    return TRUE;
}

BOOL CQuickReportLayoutPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nID = LOWORD(wParam);
    const int nLayout = nID - FIRST_LAYOUT_ID;
    if (HIWORD(wParam) == BN_CLICKED && lParam != 0 && nLayout >= 0 && nLayout <= kLastLayoutID - FIRST_LAYOUT_ID
        && m_btnLayouts[static_cast<size_t>(nLayout)].GetSafeHwnd() != NULL) {
        const int nChecked = GetCheckedRadioButton(FIRST_LAYOUT_ID, kLastLayoutID);
        if (nChecked != 0)
            m_nLayout = nChecked - FIRST_LAYOUT_ID;
        return TRUE;
    }
    return CModePropertyPage::OnCommand(wParam, lParam);
}
