/*
 * Lets the user choose a pane mode by its button and hands the choice to the wizard sheet.
 * OnInitDialog takes the sheet's index, drops it if that mode is hidden, closes the gaps in the
 * column and presses the button. OnModeButton keeps m_nModeIndex, the pressed look and the
 * description in step, and OnWizardFinish writes the index back to the sheet.
 */
#include "modesettings/WizardPage.h"

#include "app/MucMgr.h"
#include "frame/CommandBarHelpers.h"
#include "modesettings/WizardPropertySheet.h"

IMPLEMENT_DYNCREATE(CWizardPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CWizardPage, CPropertyPage)
    ON_COMMAND_RANGE(WIZARDPAGE_FIRST_MODE_BUTTON, WIZARDPAGE_LAST_MODE_BUTTON, OnModeButton)
END_MESSAGE_MAP()

CWizardPage::CWizardPage()
    : CPropertyPage(WIZARDPAGE_TEMPLATE)
{
}

BOOL CWizardPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    m_nModeIndex = -1;
    if (auto* pSheet = dynamic_cast<CWizardPropertySheet*>(GetParent()))
        m_nModeIndex = pSheet->m_nModeIndex;
    // The index counts from 0 and modes from 1, so index 4 asks about mode 5. A hidden mode must
    // not stay chosen, as its button will be gone.
    if (m_nModeIndex >= 0 && IsModeHidden(m_nModeIndex + 1))
        m_nModeIndex = -1;
    SetDlgItemText(WIZARDPAGE_DESCRIPTION, LoadResString(WIZARDPAGE_GENERAL_TEXT));
    HideUnavailableModes();
    // Goes through the click handler, so a choice brought in replaces the general text and shows
    // its button pressed.
    if (m_nModeIndex >= 0)
        OnModeButton(WIZARDPAGE_FIRST_MODE_BUTTON + static_cast<UINT>(m_nModeIndex));
    return TRUE;
}

// The column closes over each hidden mode, so the buttons keep no gaps.
void CWizardPage::HideUnavailableModes()
{
    for (int nMode = 1; nMode <= 16; ++nMode) {
        const UINT nID = WIZARDPAGE_FIRST_MODE_BUTTON + static_cast<UINT>(nMode - 1);
        CWnd* pButton = GetDlgItem(static_cast<int>(nID));
        if (!IsModeHidden(nMode) || pButton == NULL)
            continue;
        // A hidden mode's button that is already disabled marks an earlier pass; stopping here
        // keeps the column from moving up twice.
        if (!pButton->IsWindowEnabled())
            break;
        CRect rc;
        pButton->GetWindowRect(&rc);
        const int nHeight = rc.Height();
        pButton->ShowWindow(SW_HIDE);
        pButton->EnableWindow(FALSE);
        // Moves every later button up by the hidden one's height: for mode 3, id 8441, that is
        // 8442 to 8454.
        for (UINT n = WIZARDPAGE_LAST_MODE_BUTTON; n > nID; --n) {
            CWnd* pBelow = GetDlgItem(static_cast<int>(n));
            if (pBelow == NULL)
                continue;
            CRect rcBelow;
            pBelow->GetWindowRect(&rcBelow);
            // GetWindowRect gives screen coordinates, while MoveWindow places a child in its
            // parent's client area.
            ScreenToClient(&rcBelow);
            rcBelow.OffsetRect(0, -nHeight);
            pBelow->MoveWindow(&rcBelow);
        }
    }
}

void CWizardPage::OnModeButton(UINT nID)
{
    if (nID < WIZARDPAGE_FIRST_MODE_BUTTON || nID > WIZARDPAGE_LAST_MODE_BUTTON)
        return;
    // Sets the pressed look on the chosen button and takes it off the others, as in a radio group.
    for (UINT n = WIZARDPAGE_FIRST_MODE_BUTTON; n <= WIZARDPAGE_LAST_MODE_BUTTON; ++n)
        SendDlgItemMessage(static_cast<int>(n), BM_SETSTATE, n == nID, 0);
    m_nModeIndex = static_cast<int>(nID - WIZARDPAGE_FIRST_MODE_BUTTON);
    SetDlgItemText(WIZARDPAGE_DESCRIPTION, LoadResString(WIZARDPAGE_MODE_TEXT_BASE + static_cast<UINT>(m_nModeIndex)));
    UpdateWizardButtons();
}

BOOL CWizardPage::OnSetActive()
{
    // Wizard buttons belong to the sheet and are shared by its pages, so they are set again on
    // each activation.
    UpdateWizardButtons();
    return CPropertyPage::OnSetActive();
}

// Only the choice is made here, so Finish is the one way on.
void CWizardPage::UpdateWizardButtons()
{
    if (auto* pSheet = dynamic_cast<CPropertySheet*>(GetParent()))
        pSheet->SetWizardButtons(m_nModeIndex < 0 ? PSWIZB_DISABLEDFINISH : PSWIZB_FINISH);
}

BOOL CWizardPage::OnWizardFinish()
{
    auto* pSheet = dynamic_cast<CWizardPropertySheet*>(GetParent());
    // FALSE keeps the wizard open, here when no mode is chosen.
    if (pSheet == NULL || m_nModeIndex < 0)
        return FALSE;
    pSheet->m_nModeIndex = m_nModeIndex;
    return TRUE;
}
