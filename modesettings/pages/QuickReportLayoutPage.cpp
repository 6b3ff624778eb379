#include "modesettings/pages/QuickReportLayoutPage.h"

#include "modesettings/wizard/WizardPropertySheet.h"
#include "panes/reports/QuickReportModeData.h"

namespace wizpages {

namespace {

constexpr UINT kTemplate = 290;
constexpr int kMode = 15;
constexpr int kFirstLayout = 1161;
constexpr int kLastLayout = 1169;

} // namespace

BEGIN_MESSAGE_MAP(CQuickReportLayoutPage, CWizardSettingsPage)
    ON_BN_CLICKED(1161, OnLayoutButton)
    ON_BN_CLICKED(1162, OnLayoutButton)
    ON_BN_CLICKED(1163, OnLayoutButton)
    ON_BN_CLICKED(1164, OnLayoutButton)
    ON_BN_CLICKED(1165, OnLayoutButton)
    ON_BN_CLICKED(1166, OnLayoutButton)
    ON_BN_CLICKED(1169, OnLayoutButton)
END_MESSAGE_MAP()

CQuickReportLayoutPage::CQuickReportLayoutPage() : CWizardSettingsPage(kTemplate, 1, FALSE) {}

CWizardPropertySheet* CQuickReportLayoutPage::GetWizardSheet() const
{
    return dynamic_cast<CWizardPropertySheet*>(GetParent());
}

void CQuickReportLayoutPage::DoDataExchange(CDataExchange* pDX)
{
    CWizardSettingsPage::DoDataExchange(pDX);
    for (size_t i = 0; i < m_aLayoutButton.size(); ++i)
        if (m_aLayoutButton[i].GetSafeHwnd() == NULL)
            DDX_Control(pDX, kFirstLayout + static_cast<int>(i), m_aLayoutButton[i]);
}

BOOL CQuickReportLayoutPage::OnInitDialog()
{
    CWizardSettingsPage::OnInitDialog();
    RefreshControls();
    return TRUE;
}

// A layout outside the buttons checks none.
void CQuickReportLayoutPage::LoadData()
{
    if (GetWizardSheet() == NULL)
        return;
    BuildStepTab();
    CheckRadioButton(kFirstLayout, kLastLayout, kFirstLayout + m_nLayout);
}

BOOL CQuickReportLayoutPage::OnSetActive()
{
    return GetWizardSheet() != NULL && CWizardSettingsPage::OnSetActive();
}

BOOL CQuickReportLayoutPage::OnKillActive()
{
    return GetWizardSheet() != NULL && CWizardSettingsPage::OnKillActive();
}

BOOL CQuickReportLayoutPage::OnWizardFinish()
{
    return GetWizardSheet() != NULL && CWizardSettingsPage::OnWizardFinish();
}

BOOL CQuickReportLayoutPage::SaveData()
{
    if (!UpdateData(TRUE))
        return FALSE;
    StoreData();
    return TRUE;
}

void CQuickReportLayoutPage::StoreData()
{
    WriteModeData(CWizardPropertySheet::GetPageModeData<CQuickReportModeData>(this, kMode));
}

BOOL CQuickReportLayoutPage::ReadModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CQuickReportModeData*>(pModeData);
    if (pData == NULL)
        return FALSE;
    m_nLayout = pData->GetLayout();
    return TRUE;
}

void CQuickReportLayoutPage::WriteModeData(CModeData* pModeData)
{
    if (auto* pData = dynamic_cast<CQuickReportModeData*>(pModeData))
        pData->SetLayout(m_nLayout);
}

void CQuickReportLayoutPage::OnLayoutButton()
{
    const int nID = GetCheckedRadioButton(kFirstLayout, kLastLayout);
    if (nID >= kFirstLayout)
        m_nLayout = nID - kFirstLayout;
}

} // namespace wizpages
