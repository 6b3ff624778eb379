#include "frame/BarComboBoxList.h"

#include "outside/muCommon/muCommon.h"

IMPLEMENT_DYNCREATE(CBarComboBoxList, CXTPControlComboBoxList)

BOOL CBarComboBoxList::Popup(CXTPControl* pControl, BOOL bSelectFirst)
{
    if (auto* pCombo = DYNAMIC_DOWNCAST(CXTPControlComboBox, pControl))
        pCombo->SetDropDownItemCount(m_nMaxRows);
    return CXTPControlComboBoxList::Popup(pControl, bSelectFirst);
}

BOOL CBarComboBoxList::CreateListBox()
{
    if (m_hWnd != NULL)
        return TRUE;
    if (!CXTPControlComboBoxList::CreateListBox())
        return FALSE;
    CPtrList list;
    list.AddTail(m_hWnd);
    muSetFilterPopupHwnd(&list, FALSE);
    return TRUE;
}
