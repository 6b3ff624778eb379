#include "trade/viewbase/MutInplaceEdit.h"

#include "platform/controls/DialogCodes.h"
#include "trade/viewbase/MutReportCtrl.h"

IMPLEMENT_DYNAMIC(CMutInplaceEdit, CXTPReportInplaceEdit)

BEGIN_MESSAGE_MAP(CMutInplaceEdit, CXTPReportInplaceEdit)
ON_WM_CHAR()
ON_WM_GETDLGCODE()
ON_WM_KILLFOCUS()
ON_CONTROL_REFLECT(EN_CHANGE, OnEditUpdate)
END_MESSAGE_MAP()

void CMutInplaceEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    BOOL bDigit = nChar >= '0' && nChar <= '9';
    BOOL bPass = nChar == 0x1B || nChar == '\r' || nChar == '\b' || nChar == '-';
    if (nChar == '.' && m_nMaxDecimals == 0)
        return;
    if (!bDigit && !bPass && nChar != '.')
        return;
    CString strOld;
    GetWindowText(strOld);
    int nStart = 0;
    int nEnd = 0;
    GetSel(nStart, nEnd);
    CXTPReportInplaceEdit::OnChar(nChar, nRepCnt, nFlags);
    CString strNew;
    GetWindowText(strNew);
    int nPoint = strNew.Find('.');
    if (nPoint > 0 && m_nMaxDecimals >= 0) {
        int nDecimals = 0;
        for (int i = nPoint + 1; i < strNew.GetLength(); ++i)
            if (strNew[i] >= '0' && strNew[i] <= '9')
                ++nDecimals;
        if (nDecimals > m_nMaxDecimals) {
            SetWindowText(strOld);
            SetSel(nStart, nEnd);
        }
    }
}

UINT CMutInplaceEdit::OnGetDlgCode()
{
    return DLGC_WANTALLKEYS;
}

void CMutInplaceEdit::OnKillFocus(CWnd* pNewWnd)
{
    HWND hNew = pNewWnd != nullptr ? pNewWnd->GetSafeHwnd() : nullptr;
    CWnd* pGrid = m_pControl;
    // The grid's own spin and list, and a column's picker shown for the
    // edit (a window of its own, taking the focus), keep the edit open.
    auto* pMutGrid = dynamic_cast<CMutReportCtrl*>(pGrid);
    BOOL bPicker = pMutGrid != nullptr && pMutGrid->IsPickerShown();
    if (pGrid != nullptr
        && (bPicker || (hNew != nullptr && (hNew == pGrid->GetSafeHwnd() || ::IsChild(pGrid->GetSafeHwnd(), hNew))))) {
        CEdit::OnKillFocus(pNewWnd);
        return;
    }
    CXTPReportInplaceEdit::OnKillFocus(pNewWnd);
}

void CMutInplaceEdit::OnEditUpdate()
{
    CXTPReportInplaceEdit::OnEditChange();
    auto* pGrid = dynamic_cast<CMutReportCtrl*>(m_pControl);
    if (pGrid != nullptr && IsWindowVisible())
        pGrid->ValidateInplaceEdit();
}
