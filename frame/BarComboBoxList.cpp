#include "frame/BarComboBoxList.h"

IMPLEMENT_DYNCREATE(CBarComboBoxList, CXTPControlComboBoxList)

BOOL CBarComboBoxList::Popup(CXTPControl* pControl, BOOL bSelectFirst)
{
    if (auto* pCombo = DYNAMIC_DOWNCAST(CXTPControlComboBox, pControl))
        pCombo->SetDropDownItemCount(m_nMaxRows);
    return CXTPControlComboBoxList::Popup(pControl, bSelectFirst);
}
