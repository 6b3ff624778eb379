#include "frame/FAPSymbolComboBox.h"

#include "frame/SymbolComboEdit.h"

IMPLEMENT_SERIAL(CFAPSymbolComboBox, CXTPControlComboBox, VERSIONABLE_SCHEMA | 18)

namespace {
const UINT kFloatingSymbolBar = 7000;
}

CSymbolComboEdit* CFAPSymbolComboBox::GetSymbolEdit() const
{
    return DYNAMIC_DOWNCAST(CSymbolComboEdit, GetEditCtrl());
}

BOOL CFAPSymbolComboBox::IsComposing() const
{
    CSymbolComboEdit* pEdit = GetSymbolEdit();
    return pEdit != NULL && pEdit->GetSafeHwnd() != NULL && ::GetFocus() == pEdit->GetSafeHwnd()
        && pEdit->IsComposing();
}

CXTPControlComboBoxEditCtrl* CFAPSymbolComboBox::CreateEditControl()
{
    return new CSymbolComboEdit;
}

void CFAPSymbolComboBox::OnKillFocus(HWND hwndNew)
{
    CXTPControlComboBox::OnKillFocus(hwndNew);
    CXTPCommandBar* pBar = GetParent();
    if (pBar != NULL && pBar->GetBarID() == kFloatingSymbolBar)
        pBar->SetVisible(FALSE);
}

CXTPControl* CFAPSymbolComboBox::Clone(BOOL bRecursive)
{
    auto* pClone = new CFAPSymbolComboBox(m_pOwner);
    pClone->Copy(this, bRecursive);
    return pClone;
}
