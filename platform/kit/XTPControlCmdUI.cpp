/*
 * Forwards what update handlers set to the wrapped control, whose setters ignore unchanged values,
 * so repeated updates cost no repaint.
 */
#include "platform/kit/XTPControlCmdUI.h"

#include "platform/kit/XTPCommandBar.h"
#include "platform/kit/XTPControl.h"

CXTPControlCmdUI::CXTPControlCmdUI(CXTPControl* pControl) : m_pControl(pControl)
{
    m_nID = static_cast<UINT>(pControl->GetID());
    m_pOther = pControl->GetParent();
}

void CXTPControlCmdUI::Enable(BOOL bOn)
{
    // Tells the update routine that a handler has decided the enabled state.
    m_bEnableChanged = TRUE;
    m_pControl->SetEnabled(bOn);
}

void CXTPControlCmdUI::SetCheck(int nCheck)
{
    // The third state, 2, shows as checked.
    m_pControl->SetChecked(nCheck != 0);
}

void CXTPControlCmdUI::SetRadio(BOOL bOn)
{
    m_pControl->SetChecked(bOn);
}

void CXTPControlCmdUI::SetText(LPCTSTR lpszText)
{
    m_pControl->SetCaption(lpszText);
}
