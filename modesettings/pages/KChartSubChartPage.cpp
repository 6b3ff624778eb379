#include "modesettings/pages/KChartSubChartPage.h"

namespace wizpages {

namespace {

constexpr UINT kTemplate = 281;

} // namespace

CKChartSubChartPage::CKChartSubChartPage() : CKChartWizardPage(kTemplate, 4, FALSE), m_editor(this, this) {}

void CKChartSubChartPage::DoDataExchange(CDataExchange* pDX)
{
    CKChartWizardPage::DoDataExchange(pDX);
    m_editor.Exchange(pDX);
}

BOOL CKChartSubChartPage::OnInitDialog()
{
    CKChartWizardPage::OnInitDialog();
    if (!m_editor.Init())
        return FALSE;
    if (GetData() != NULL)
        m_editor.Load();
    return TRUE;
}

void CKChartSubChartPage::LoadData()
{
    m_editor.Activate();
}

BOOL CKChartSubChartPage::SaveData()
{
    return m_editor.Save();
}

void CKChartSubChartPage::WriteModeData(CModeData*)
{
    if (GetSafeHwnd() != NULL)
        m_editor.Save();
}

// The first page writes the frequency when it is left: it is shown here.
BOOL CKChartSubChartPage::OnSetActive()
{
    m_editor.Activate();
    return CKChartWizardPage::OnSetActive();
}

BOOL CKChartSubChartPage::OnKillActive()
{
    return m_editor.Leave() && CKChartWizardPage::OnKillActive();
}

void CKChartSubChartPage::OnOK()
{
    CommitControls();
}

void CKChartSubChartPage::OnCancel()
{
    m_editor.SetBusy(TRUE);
    CKChartWizardPage::OnCancel();
}

BOOL CKChartSubChartPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    return m_editor.OnCommand(wParam, lParam) || CKChartWizardPage::OnCommand(wParam, lParam);
}

BOOL CKChartSubChartPage::PreTranslateMessage(MSG* pMsg)
{
    return m_editor.PreTranslateMessage(pMsg) || CKChartWizardPage::PreTranslateMessage(pMsg);
}

} // namespace wizpages
