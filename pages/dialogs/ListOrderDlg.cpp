/*
 * Reorders and renames entries on private copies of the caller's two arrays, which are written
 * back only in OnOK, so Cancel changes nothing. Names and numbers move in step in SwapRows, while
 * a rename touches only the name. The list box merely mirrors m_names: each change refills it,
 * then restores the selection and the buttons.
 */
#include "pages/dialogs/ListOrderDlg.h"

#include "base/AppContext.h"
#include "pages/windows/TabNameDlg.h"

BEGIN_MESSAGE_MAP(CListOrderDlg, CDialog)
    ON_BN_CLICKED(LISTORDERDLG_UP, OnUp)
    ON_BN_CLICKED(LISTORDERDLG_DOWN, OnDown)
    ON_BN_CLICKED(LISTORDERDLG_RENAME, OnRename)
    ON_LBN_SELCHANGE(LISTORDERDLG_LIST, OnSelectionChanged)
END_MESSAGE_MAP()

namespace {
const UINT kMsgNameInUse = 59325;
} // namespace

// The arrays are held by reference and must outlive the dialog.
CListOrderDlg::CListOrderDlg(CStringArray& names, CUIntArray& numbers, CWnd* pParent)
    : CDialog(LISTORDERDLG_IDD, pParent), m_callerNames(names), m_callerNumbers(numbers)
{
    m_names.Append(names);
    m_numbers.Append(numbers);
}

BOOL CListOrderDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_list.SubclassDlgItem(LISTORDERDLG_LIST, this);
    Refill();
    UpdateButtons();
    return TRUE;
}

void CListOrderDlg::Refill()
{
    m_list.ResetContent();
    for (INT_PTR i = 0; i < m_names.GetSize(); ++i)
        m_list.AddString(m_names[i]);
}

void CListOrderDlg::UpdateButtons()
{
    const int nSelected = m_list.GetCurSel();
    const int nLast = m_list.GetCount() - 1;
    if (CWnd* pUp = GetDlgItem(LISTORDERDLG_UP))
        pUp->EnableWindow(nSelected != 0);
    // With nothing selected, Down stays enabled as long as there are rows, because OnDown then
    // selects the first one.
    if (CWnd* pDown = GetDlgItem(LISTORDERDLG_DOWN))
        pDown->EnableWindow(nSelected < 0 ? nLast >= 0 : nSelected != nLast);
}

void CListOrderDlg::SwapRows(int r, int nSelect)
{
    const CString strName = m_names[r];
    m_names[r] = m_names[r + 1];
    m_names[r + 1] = strName;
    const UINT nNumber = m_numbers[r];
    m_numbers[r] = m_numbers[r + 1];
    m_numbers[r + 1] = nNumber;
    // Refilling drops the selection, and SetCurSel sends no change notification, so both the
    // selection and the buttons are set by hand afterwards.
    Refill();
    m_list.SetFocus();
    m_list.SetCurSel(nSelect);
    UpdateButtons();
}

void CListOrderDlg::OnUp()
{
    const int r = m_list.GetCurSel();
    // Row 3 moves up by swapping rows 2 and 3, with the selection following to row 2.
    if (r > 0)
        SwapRows(r - 1, r - 1);
}

void CListOrderDlg::OnDown()
{
    const int r = m_list.GetCurSel();
    if (r < 0) {
        m_list.SetCurSel(0);
        UpdateButtons();
    } else if (r < m_list.GetCount() - 1) {
        SwapRows(r, r + 1);
    }
}

void CListOrderDlg::OnRename()
{
    // Without a selection the first row is renamed; an empty list ends at the next test.
    const int r = m_list.GetCurSel() < 0 ? 0 : m_list.GetCurSel();
    if (r >= m_names.GetSize())
        return;
    CTabNameDlg dlg(m_names[r], m_pParentWnd, this);
    // An unchanged name leaves here, since the search below would find the row's own entry and
    // refuse it.
    if (dlg.DoModal() != IDOK || dlg.GetName() == m_names[r])
        return;
    const CString strName = dlg.GetName();
    BOOL bRefused = strName.IsEmpty();
    for (INT_PTR i = 0; !bRefused && i < m_names.GetSize(); ++i)
        bRefused = m_names[i] == strName;
    if (bRefused) {
        ShowMessageID(this, kMsgNameInUse, MB_OK | MB_ICONEXCLAMATION);
    } else {
        m_names[r] = strName;
        Refill();
    }
    m_list.SetCurSel(r);
    UpdateButtons();
}

void CListOrderDlg::OnSelectionChanged()
{
    UpdateButtons();
}

void CListOrderDlg::OnOK()
{
    m_callerNames.RemoveAll();
    m_callerNames.Append(m_names);
    m_callerNumbers.RemoveAll();
    m_callerNumbers.Append(m_numbers);
    CDialog::OnOK();
}
