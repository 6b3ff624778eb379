/*
 * Passes text changes in the edit part on to the combo box it belongs to, except while the combo's
 * own initial text is being put in.
 */
#include "platform/kit/XTPControlComboBoxEditCtrl.h"

#include "platform/kit/XTPControlComboBox.h"

IMPLEMENT_DYNAMIC(CXTPControlComboBoxEditCtrl, CXTPControlEditCtrl)

BEGIN_MESSAGE_MAP(CXTPControlComboBoxEditCtrl, CXTPControlEditCtrl)
    ON_CONTROL_REFLECT_EX(EN_CHANGE, OnEditChange)
END_MESSAGE_MAP()

CXTPControlComboBox* CXTPControlComboBoxEditCtrl::GetComboBox() const
{
    return DYNAMIC_DOWNCAST(CXTPControlComboBox, m_pControl);
}

void CXTPControlComboBoxEditCtrl::SetInitialText(LPCTSTR lpszText)
{
    // SetWindowText sends EN_CHANGE before it returns, so the flag only has to cover this one
    // call.
    m_bSettingInitialText = TRUE;
    SetWindowText(lpszText);
    m_bSettingInitialText = FALSE;
}

BOOL CXTPControlComboBoxEditCtrl::OnEditChange()
{
    if (m_bSettingInitialText)
        return FALSE;
    if (CXTPControlComboBox* pCombo = GetComboBox())
        pCombo->OnEditChanged();
    return FALSE;
}
