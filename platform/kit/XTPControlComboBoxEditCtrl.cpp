#include "platform/kit/XTPControlComboBoxEditCtrl.h"

#include "platform/kit/XTPControlComboBox.h"

IMPLEMENT_DYNAMIC(CXTPControlComboBoxEditCtrl, CXTPEdit)

BEGIN_MESSAGE_MAP(CXTPControlComboBoxEditCtrl, CXTPEdit)
    ON_CONTROL_REFLECT_EX(EN_CHANGE, OnEditChange)
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

void CXTPControlComboBoxEditCtrl::OnSetFocus(CWnd* pOldWnd)
{
    CXTPEdit::OnSetFocus(pOldWnd);
    if (m_pControl != nullptr)
        m_pControl->OnSetFocus(pOldWnd != nullptr ? pOldWnd->m_hWnd : nullptr);
}

void CXTPControlComboBoxEditCtrl::OnKillFocus(CWnd* pNewWnd)
{
    CXTPEdit::OnKillFocus(pNewWnd);
    if (m_pControl != nullptr)
        m_pControl->OnKillFocus(pNewWnd != nullptr ? pNewWnd->m_hWnd : nullptr);
}

BOOL CXTPControlComboBoxEditCtrl::OnEditChange()
{
    if (m_pControl != nullptr)
        m_pControl->OnEditChanged();
    return FALSE;
}
