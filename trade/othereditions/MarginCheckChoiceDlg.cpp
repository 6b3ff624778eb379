/*
 * Adds a choice between two kinds to the amount dialog: each opening selects kind 2, and OK stores
 * the kind before the base class reads the amount and closes.
 */
#include "trade/othereditions/MarginCheckChoiceDlg.h"

CMarginCheckChoiceDlg::CMarginCheckChoiceDlg(CWnd* pParent) : CMarginCheckAmountDlg(pParent, MARGINCHECK_CHOICE_TEMPLATE_ID) {}

BOOL CMarginCheckChoiceDlg::OnInitDialog()
{
    CMarginCheckAmountDlg::OnInitDialog();
    CheckRadioButton(MARGINCHECK_KIND2_ID, MARGINCHECK_KIND3_ID, MARGINCHECK_KIND2_ID);
    return TRUE;
}

void CMarginCheckChoiceDlg::OnOK()
{
    m_nKind = IsDlgButtonChecked(MARGINCHECK_KIND3_ID) == BST_CHECKED ? 3 : 2;
    CMarginCheckAmountDlg::OnOK();
}
