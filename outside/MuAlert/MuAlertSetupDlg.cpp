/*
 * Edits a copy of one folder's alert conditions and writes it back only on OK. OnInitDialog loads
 * the full list, FillList shows the rows for the chosen symbol, and OnAdd and OnRemove change
 * m_conditions and then refill. Conditions of other symbols stay in m_conditions though they are
 * not shown, so saving keeps them.
 */
#include "outside/MuAlert/MuAlertSetupDlg.h"

#include "outside/MuAlert/MuAlertConstants.h"
#include "platform/user/MessageBox.h"

#include <cstddef>
#include <cstdlib>

BEGIN_MESSAGE_MAP(CMuAlertSetupDlg, CDialog)
    ON_BN_CLICKED(MUALERT_IDC_ADD, OnAdd)
    ON_BN_CLICKED(MUALERT_IDC_REMOVE, OnRemove)
END_MESSAGE_MAP()

CMuAlertSetupDlg::CMuAlertSetupDlg(LPCTSTR lpszDataFolder, LPCTSTR lpszSymbol, CWnd* pParent)
    : CDialog(MUALERT_IDD_SETUP, pParent), m_strDataFolder(lpszDataFolder), m_strSymbol(lpszSymbol)
{
    m_strSymbol.Trim();
}

BOOL CMuAlertSetupDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_list.SubclassDlgItem(MUALERT_IDC_LIST, this);
    LoadAlertConditions(m_strDataFolder, m_conditions);
    SetDlgItemText(MUALERT_IDC_SYMBOL, m_strSymbol);
    CheckRadioButton(MUALERT_IDC_ABOVE, MUALERT_IDC_BELOW, MUALERT_IDC_ABOVE);
    FillList();
    return TRUE;
}

// Rebuilds m_rows together with the list box. With conditions for A, B, B and the symbol B, the
// rows hold indexes 1 and 2.
void CMuAlertSetupDlg::FillList()
{
    m_list.ResetContent();
    m_rows.clear();
    for (size_t i = 0; i < m_conditions.size(); ++i) {
        if (!m_strSymbol.IsEmpty() && m_conditions[i].strSymbol.CompareNoCase(m_strSymbol) != 0)
            continue;
        m_list.AddString(FormatAlertCondition(m_conditions[i]));
        m_rows.push_back(i);
    }
}

void CMuAlertSetupDlg::OnAdd()
{
    CMuAlertCondition condition;
    GetDlgItemText(MUALERT_IDC_SYMBOL, condition.strSymbol);
    condition.strSymbol.Trim();
    CString strPrice;
    GetDlgItemText(MUALERT_IDC_PRICE, strPrice);
    strPrice.Trim();
    char* pEnd = NULL;
    condition.dPrice = std::strtod(strPrice, &pEnd);
    // A symbol and a positive price, nothing after the number.
    const BOOL bNumber = !strPrice.IsEmpty() && pEnd != NULL && *pEnd == '\0';
    // "12.5x" fails because parsing stops at the x. The negated comparison also rejects a NaN,
    // which a plain test for zero or less would let through.
    if (condition.strSymbol.IsEmpty() || !bNumber || !(condition.dPrice > 0)) {
        ::MessageBeep(MB_ICONWARNING);
        if (CWnd* pPrice = GetDlgItem(MUALERT_IDC_PRICE))
            pPrice->SetFocus();
        return;
    }
    condition.nKind = IsDlgButtonChecked(MUALERT_IDC_BELOW) ? MUALERT_BELOW : MUALERT_ABOVE;
    m_conditions.push_back(condition);
    FillList();
}

void CMuAlertSetupDlg::OnRemove()
{
    const int nRow = m_list.GetCurSel();
    // With no selection GetCurSel gives a negative row.
    if (nRow < 0 || static_cast<size_t>(nRow) >= m_rows.size())
        return;
    m_conditions.erase(m_conditions.begin() + static_cast<std::ptrdiff_t>(m_rows[static_cast<size_t>(nRow)]));
    // The erase shifts the indexes after it, so m_rows has to be rebuilt before the next removal.
    FillList();
}

void CMuAlertSetupDlg::OnOK()
{
    // A list that cannot be written keeps the dialog open.
    if (!SaveAlertConditions(m_strDataFolder, m_conditions)) {
        ::MessageBeep(MB_ICONWARNING);
        // Returning without the base call leaves the edits in place for another try.
        return;
    }
    CDialog::OnOK();
}
