/*
 * Fills the list and title from the provider when the dialog opens, then shrinks the list, its
 * frame and the window to the rows. A selection change goes to the provider at once, and OK passes
 * the final row again before closing. The provider must be set before DoModal, because the list is
 * filled from it only in OnInitDialog.
 */
#include "charts/settings/ChoiceListDlg.h"

#include "charts/settings/ChoiceProvider.h"

#include <algorithm>

namespace {

constexpr UINT kTemplate = 340;
constexpr int IDC_CHOICE_LIST = 1202;
constexpr int IDC_CHOICE_FRAME = 1141;
// The list keeps this many spare rows before it shrinks.
constexpr int kSpareRows = 3;

CRect ChildRect(CWnd* pParent, CWnd* pChild)
{
    CRect rc;
    pChild->GetWindowRect(&rc);
    pParent->ScreenToClient(&rc);
    return rc;
}

} // namespace

BEGIN_MESSAGE_MAP(CChoiceListDlg, CDialog)
    ON_LBN_SELCHANGE(IDC_CHOICE_LIST, OnListSelChange)
END_MESSAGE_MAP()

CChoiceListDlg::CChoiceListDlg(CWnd* pParent) : CDialog(kTemplate, pParent), m_pProvider(NULL) {}

void CChoiceListDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CHOICE_LIST, m_wndList);
}

BOOL CChoiceListDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    FillList();
    FitToItems();
    return TRUE;
}

void CChoiceListDlg::FillList()
{
    CStringArray items;
    CString strTitle;
    int nSel = -1;
    if (m_pProvider != NULL) {
        m_pProvider->GetItems(&items);
        strTitle = m_pProvider->GetTitle();
        nSel = m_pProvider->GetCurSel();
    }
    SetWindowText(strTitle);
    m_wndList.ResetContent();
    for (INT_PTR i = 0; i < items.GetSize(); ++i)
        m_wndList.AddString(items[i]);
    // An index of -1 leaves the list without a selected row.
    m_wndList.SetCurSel(nSel);
}

void CChoiceListDlg::FitToItems()
{
    // GetItemHeight gives -1 on failure; raising it to 0 makes nTotal 0, so nothing is resized.
    const int nItemHeight = std::max(m_wndList.GetItemHeight(0), 0);
    const int nTotal = m_wndList.GetCount() * nItemHeight;
    if (nTotal == 0)
        return;
    CRect rcList = ChildRect(this, &m_wndList);
    CWnd* pFrame = GetDlgItem(IDC_CHOICE_FRAME);
    const int nGap = pFrame != NULL ? rcList.top - ChildRect(this, pFrame).top : 0;
    int nSaving = 0;
    // With 20-pixel rows, 5 items and a 200-pixel list, the spare 100 exceeds 60, so the list
    // becomes 120 high and nSaving is 80.
    if (rcList.Height() - nTotal > kSpareRows * nItemHeight) {
        const int nNewHeight = nTotal + nItemHeight;
        nSaving = rcList.Height() - nNewHeight;
        rcList.bottom = rcList.top + nNewHeight;
        m_wndList.MoveWindow(&rcList);
    }
    if (pFrame != NULL) {
        CRect rcFrame = ChildRect(this, pFrame);
        rcFrame.bottom = rcFrame.top + rcList.Height() + 2 * nGap;
        pFrame->MoveWindow(&rcFrame);
    }
    if (nSaving == 0)
        return;
    // The buttons move up by the height the window loses below, so their distance to its bottom
    // edge stays the same.
    for (int nID : {IDOK, IDCANCEL}) {
        if (CWnd* pButton = GetDlgItem(nID)) {
            CRect rc = ChildRect(this, pButton);
            rc.OffsetRect(0, -nSaving);
            pButton->MoveWindow(&rc);
        }
    }
    CRect rcWindow;
    GetWindowRect(&rcWindow);
    SetWindowPos(NULL, 0, 0, rcWindow.Width(), rcWindow.Height() - nSaving, SWP_NOMOVE | SWP_NOZORDER);
}

void CChoiceListDlg::OnListSelChange()
{
    if (m_pProvider != NULL)
        m_pProvider->SetCurSel(m_wndList.GetCurSel());
}

void CChoiceListDlg::OnOK()
{
    if (m_pProvider != NULL)
        m_pProvider->SetCurSel(m_wndList.GetCurSel());
    CDialog::OnOK();
}
