#include "frame/SymbolComboEdit.h"

IMPLEMENT_DYNAMIC(CSymbolComboEdit, CXTPControlComboBoxEditCtrl)

BEGIN_MESSAGE_MAP(CSymbolComboEdit, CXTPControlComboBoxEditCtrl)
    ON_WM_CREATE()
    ON_MESSAGE(WM_IME_STARTCOMPOSITION, OnStartComposition)
    ON_MESSAGE(WM_IME_ENDCOMPOSITION, OnEndComposition)
END_MESSAGE_MAP()

int CSymbolComboEdit::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CXTPControlComboBoxEditCtrl::OnCreate(lpCreateStruct) == -1)
        return -1;
    // A composition left over from another window never lands in the box,
    // and one begun here is kept when the user leaves.
    SendMessage(EM_SETIMESTATUS, EMSIS_COMPOSITIONSTRING, EIMES_CANCELCOMPSTRONFOCUS | EIMES_COMPLETECOMPSTRKILLFOCUS);
    return 0;
}

LRESULT CSymbolComboEdit::OnStartComposition(WPARAM wParam, LPARAM lParam)
{
    m_bComposing = TRUE;
    return Default();
}

LRESULT CSymbolComboEdit::OnEndComposition(WPARAM wParam, LPARAM lParam)
{
    m_bComposing = FALSE;
    return Default();
}
