// A settings page of the wizard: its step strip, the wizard buttons, the
// step clicks and Finish as the navigation gives them, and the separator.
#pragma once

#include "modesettings/ModePropertyPage.h"
#include "outside/muUI/VerticalTab.h"
#include "platform/kit.h"

class CWizardSettingsPage : public CModePropertyPage {
public:
    // NSTEP is the page's own step of the strip; the first page of a mode
    // puts the mnemonics on Finish and Cancel, as no page 0 did before it.
    CWizardSettingsPage(UINT nIDTemplate, int nStep, BOOL bFirstPage);
    // The page's step of its mode, which names it on the strip.
    int GetStep() const { return m_nStep; }

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnWizardFinish() override;

protected:
    // The controls' values exchanged and checked, then kept: the commit of
    // a page whose controls are its values.
    BOOL CommitByExchange();
    void BuildStepTab();
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

    CVerticalTab m_StepTab;

private:
    int m_nStep;
    BOOL m_bFirstPage;
    CRect m_rcBack;
};
