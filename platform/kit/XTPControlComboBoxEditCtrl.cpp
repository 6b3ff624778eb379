#include "platform/kit/XTPControlComboBoxEditCtrl.h"

#include "platform/kit/XTPControlComboBox.h"

IMPLEMENT_DYNAMIC(CXTPControlComboBoxEditCtrl, CXTPEdit)

BEGIN_MESSAGE_MAP(CXTPControlComboBoxEditCtrl, CXTPEdit)
    ON_CONTROL_REFLECT_EX(EN_CHANGE, OnEditChange)
END_MESSAGE_MAP()

BOOL CXTPControlComboBoxEditCtrl::OnEditChange()
{
    if (m_pControl != nullptr)
        m_pControl->OnEditChanged();
    return FALSE;
}
