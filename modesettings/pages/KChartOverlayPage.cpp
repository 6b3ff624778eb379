#include "modesettings/pages/KChartOverlayPage.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "charts/settings/KChartModeData.h"

namespace wizpages {

namespace {

constexpr UINT kTemplate = 280;
constexpr int kFrequency = 1242;
constexpr int kApplyToAll = 1101;
constexpr UINT kSARMessage = 43517;

} // namespace

BEGIN_MESSAGE_MAP(CKChartOverlayPage, CKChartWizardPage)
END_MESSAGE_MAP()

CKChartOverlayPage::CKChartOverlayPage() : CKChartWizardPage(kTemplate, 3, FALSE), m_editor(this) {}

void CKChartOverlayPage::DoDataExchange(CDataExchange* pDX)
{
    CKChartWizardPage::DoDataExchange(pDX);
    m_editor.Exchange(pDX);
}

BOOL CKChartOverlayPage::OnInitDialog()
{
    CKChartWizardPage::OnInitDialog();
    m_editor.FillFrequencies();
    if (CKChartModeData* pData = GetData())
        m_editor.SelectFrequency(pData->GetFreq());
    RefreshControls();
    return TRUE;
}

BOOL CKChartOverlayPage::ReadModeData(CModeData* pModeData)
{
    auto* pData = dynamic_cast<CKChartModeData*>(pModeData);
    if (pData == NULL)
        return FALSE;
    m_editor.Load(*pData);
    return TRUE;
}

void CKChartOverlayPage::WriteModeData(CModeData* pModeData)
{
    if (auto* pData = dynamic_cast<CKChartModeData*>(pModeData))
        m_editor.Write(*pData);
}

void CKChartOverlayPage::LoadData()
{
    m_editor.Show();
    BuildStepTab();
}

BOOL CKChartOverlayPage::SaveData()
{
    if (!UpdateData(TRUE))
        return FALSE;
    if (!m_editor.CheckSAR()) {
        ShowMessageStr(this, LoadResString(kSARMessage), MB_OK);
        return FALSE;
    }
    m_editor.Store(m_editor.GetSelectedFrequency());
    OnControlsCommitted();
    return TRUE;
}

// The first page writes the frequency when it is left: it is shown here.
BOOL CKChartOverlayPage::OnSetActive()
{
    if (CKChartModeData* pData = GetData())
        m_editor.SelectFrequency(pData->GetFreq());
    RefreshControls();
    return CKChartWizardPage::OnSetActive();
}

BOOL CKChartOverlayPage::OnKillActive()
{
    m_editor.Store(m_editor.GetSelectedFrequency());
    return CKChartWizardPage::OnKillActive();
}

BOOL CKChartOverlayPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (lParam != 0 && LOWORD(wParam) == kFrequency && HIWORD(wParam) == CBN_SELCHANGE) {
        m_editor.OnFrequencyChange();
        return TRUE;
    }
    if (lParam != 0 && LOWORD(wParam) == kApplyToAll && HIWORD(wParam) == BN_CLICKED) {
        m_editor.ApplyToAll();
        return TRUE;
    }
    return CKChartWizardPage::OnCommand(wParam, lParam);
}

} // namespace wizpages
