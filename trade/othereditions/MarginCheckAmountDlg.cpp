/*
 * Resets the amount to 0 each time the dialog opens and, on OK, stores the typed text as a number
 * before the dialog closes, so the caller can still read it from the object afterwards.
 */
#include "trade/othereditions/MarginCheckAmountDlg.h"

#include <cstdlib>

CMarginCheckAmountDlg::CMarginCheckAmountDlg(CWnd* pParent, UINT nTemplate) : CDialog(nTemplate, pParent) {}

CString CMarginCheckAmountDlg::FormatAmount(double dAmount) const
{
    CString strText;
    strText.Format(GetAmountFormat(), dAmount);
    return strText;
}

BOOL CMarginCheckAmountDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_dAmount = 0;
    SetDlgItemText(MARGINCHECK_AMOUNT_ID, FormatAmount(m_dAmount));
    return TRUE;
}

void CMarginCheckAmountDlg::OnOK()
{
    CString strText;
    GetDlgItemText(MARGINCHECK_AMOUNT_ID, strText);
    strText.Trim();
    // Empty text, or text that does not start with a number, reads as 0, and OK is not refused.
    m_dAmount = std::atof(strText.GetString());
    CDialog::OnOK();
}
