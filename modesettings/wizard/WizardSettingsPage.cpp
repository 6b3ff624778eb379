/*
 * Connects a mode's settings page to the shared wizard navigation. Activation hands m_rcBack to
 * the navigation to fill, and deactivation hands it back so the sheet's buttons can be restored.
 * Step clicks go to the navigation first and reach the base class only when it declines them.
 */
#include "modesettings/wizard/WizardSettingsPage.h"

#include "modesettings/wizard/WizardNavigation.h"

BEGIN_MESSAGE_MAP(CWizardSettingsPage, CModePropertyPage)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CWizardSettingsPage::CWizardSettingsPage(UINT nIDTemplate, int nStep, BOOL bFirstPage)
    : CModePropertyPage(nIDTemplate), m_nStep(nStep), m_bFirstPage(bFirstPage)
{
}

BOOL CWizardSettingsPage::OnInitDialog()
{
    CModePropertyPage::OnInitDialog();
    // The placeholder only marks the place; OnPaint has the line drawn.
    ShowItem(WIZARD_SEPARATOR, FALSE);
    return TRUE;
}

BOOL CWizardSettingsPage::OnSetActive()
{
    CWizardNavigation::SetActive(this, m_rcBack);
    if (m_bFirstPage)
        CWizardNavigation::AddButtonSuffixes(this);
    return CModePropertyPage::OnSetActive();
}

BOOL CWizardSettingsPage::OnKillActive()
{
    // A page that refuses to be left stays active, so its button layout must not be undone.
    if (!CModePropertyPage::OnKillActive())
        return FALSE;
    CWizardNavigation::KillActive(this, m_rcBack);
    m_rcBack.SetRectEmpty();
    return TRUE;
}

BOOL CWizardSettingsPage::OnWizardFinish()
{
    return CWizardNavigation::Finish(this);
}

BOOL CWizardSettingsPage::CommitByExchange()
{
    // A failed exchange stops here, before OnControlsCommitted can keep any values.
    if (!UpdateData(TRUE))
        return FALSE;
    OnControlsCommitted();
    return TRUE;
}

void CWizardSettingsPage::BuildStepTab()
{
    CWizardNavigation::BuildStepTab(this, m_StepTab);
}

void CWizardSettingsPage::OnPaint()
{
    CPaintDC dc(this);
    CWizardNavigation::DrawSeparator(this, &dc);
}

void CWizardSettingsPage::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (!CWizardNavigation::ForwardStepClick(this, nFlags, point))
        CModePropertyPage::OnLButtonDown(nFlags, point);
}
