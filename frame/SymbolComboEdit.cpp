/*
 * Handles the focus and input-method messages of the edit. A focus loss first asks whether the
 * list's edge was being dragged; if so, the height is saved and the focus comes back, otherwise
 * the base handling runs and the composing flag drops. The steps sit in TakeFocus,
 * KeepFocusForListDrag and LoseFocus, which a derived edit can call in its own order.
 */
#include "frame/SymbolComboEdit.h"

#include "base/SymbolHistory.h"
#include "frame/SymbolComboBox.h"
#include "frame/SymbolComboBoxList.h"

IMPLEMENT_DYNAMIC(CSymbolComboEdit, CXTPControlComboBoxEditCtrl)

BEGIN_MESSAGE_MAP(CSymbolComboEdit, CXTPControlComboBoxEditCtrl)
    ON_WM_CREATE()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_MESSAGE(WM_IME_STARTCOMPOSITION, OnStartComposition)
    ON_MESSAGE(WM_IME_ENDCOMPOSITION, OnEndComposition)
END_MESSAGE_MAP()

CSymbolComboBox* CSymbolComboEdit::GetSymbolBox() const
{
    return DYNAMIC_DOWNCAST(CSymbolComboBox, m_pControl);
}

int CSymbolComboEdit::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CXTPControlComboBoxEditCtrl::OnCreate(lpCreateStruct) == -1)
        return -1;
    // A composition left over from another window never lands in the box,
    // and one begun here is kept when the user leaves.
    SendMessage(EM_SETIMESTATUS, EMSIS_COMPOSITIONSTRING, EIMES_CANCELCOMPSTRONFOCUS | EIMES_COMPLETECOMPSTRKILLFOCUS);
    return 0;
}

BOOL CSymbolComboEdit::TakeFocus(CWnd* pOldWnd)
{
    if (GetSymbolBox() == NULL)
        return FALSE;
    CXTPControlComboBoxEditCtrl::OnSetFocus(pOldWnd);
    int nLength = GetWindowTextLength();
    SetSel(nLength, nLength);
    return TRUE;
}

void CSymbolComboEdit::OnSetFocus(CWnd* pOldWnd)
{
    TakeFocus(pOldWnd);
}

BOOL CSymbolComboEdit::KeepFocusForListDrag()
{
    CSymbolComboBox* pBox = GetSymbolBox();
    CSymbolComboBoxList* pList = pBox != NULL ? pBox->GetSymbolList() : NULL;
    if (pList == NULL || pList->GetSafeHwnd() == NULL || !pList->IsResizeDragging())
        return FALSE;
    // Cleared before SetFocus, so one drag takes the focus back once and the next ordinary loss
    // reaches LoseFocus.
    pList->SetResizeDragging(FALSE);
    CRect rcList;
    pList->GetWindowRect(&rcList);
    CSymbolHistory::SaveSymbolWindowHeight(rcList.Height());
    pList->RedrawWindow();
    SetFocus();
    return TRUE;
}

void CSymbolComboEdit::LoseFocus(CWnd* pNewWnd)
{
    CXTPControlComboBoxEditCtrl::OnKillFocus(pNewWnd);
    // Reset here too, so the flag does not outlast the focus.
    m_bComposing = FALSE;
}

void CSymbolComboEdit::OnKillFocus(CWnd* pNewWnd)
{
    if (!KeepFocusForListDrag())
        LoseFocus(pNewWnd);
}

LRESULT CSymbolComboEdit::OnStartComposition(WPARAM wParam, LPARAM lParam)
{
    m_bComposing = TRUE;
    return Default();
}

LRESULT CSymbolComboEdit::OnEndComposition(WPARAM wParam, LPARAM lParam)
{
    // Default processing comes first, so IsComposing still answers TRUE while the composition is
    // being finished.
    LRESULT lResult = Default();
    m_bComposing = FALSE;
    return lResult;
}
