#include "pages/dialogs/PageNoDlg.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "pages/PageNumberTable.h"
#include "pages/dialogs/OpenPageDlg.h"
#include "pages/dialogs/PageNoHtmlDlg.h"

namespace {
const UINT kNumberColumn = 44310;
const UINT kNameColumn = 44311;
const int kFirstUserNumber = 500;
const int kLastUserNumber = 999;
const UINT kToolIcons = 51;
const int kAssignIcon = 2;
const int kClearIcon = 1;
const COLORREF kIconMask = RGB(255, 0, 255);
// The login service's request: the user's page numbers changed.
const int kPageNumbersChanged = 13;
// The dialog's size, kept for the rest of the run.
CSize s_lastSize;
} // namespace

BEGIN_MESSAGE_MAP(CPageNoDlg, CXTResizeDialog)
    ON_BN_CLICKED(PAGENODLG_ASSIGN, OnAssign)
    ON_BN_CLICKED(PAGENODLG_CLEAR, OnClear)
    ON_BN_CLICKED(PAGENODLG_HTML, OnHtml)
    ON_NOTIFY(LVN_ITEMCHANGED, PAGENODLG_LIST, OnItemChanged)
    ON_WM_SIZE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CPageNoDlg::CPageNoDlg(CWnd* pParent) : CXTResizeDialog(PAGENODLG_IDD, pParent) {}

// Without trading the numbers kept for the trade pages show no name.
BOOL CPageNoDlg::OnInitDialog()
{
    CXTResizeDialog::OnInitDialog();
    if (m_assign.SubclassDlgItem(PAGENODLG_ASSIGN, this))
        m_assign.SetBitmap(kToolIcons, 16, 16, kAssignIcon, kIconMask);
    if (m_clear.SubclassDlgItem(PAGENODLG_CLEAR, this))
        m_clear.SetBitmap(kToolIcons, 16, 16, kClearIcon, kIconMask);
    SetResize(PAGENODLG_ASSIGN, XT_ANCHOR_TOPRIGHT, XT_ANCHOR_TOPRIGHT);
    SetResize(PAGENODLG_CLEAR, XT_ANCHOR_TOPRIGHT, XT_ANCHOR_TOPRIGHT);
    SetResize(PAGENODLG_LIST, XT_ANCHOR_TOPLEFT, XT_ANCHOR_BOTTOMRIGHT);
    SetResize(PAGENODLG_HTML, XT_ANCHOR_BOTTOMRIGHT, XT_ANCHOR_BOTTOMRIGHT);
    SetResize(IDOK, XT_ANCHOR_BOTTOMRIGHT, XT_ANCHOR_BOTTOMRIGHT);
    if (s_lastSize.cx != 0 && s_lastSize.cy != 0) {
        SetWindowPos(NULL, 0, 0, s_lastSize.cx, s_lastSize.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        CenterWindow();
    }
    m_list.SubclassDlgItem(PAGENODLG_LIST, this);
    CRect rect;
    m_list.GetClientRect(&rect);
    const int nThird = rect.Width() / 3;
    m_list.InsertColumn(0, LoadResString(kNumberColumn), LVCFMT_LEFT, nThird);
    m_list.InsertColumn(1, LoadResString(kNameColumn), LVCFMT_LEFT, rect.Width() - nThird - 20);
    IAppContext* pApp = GetAppContext();
    const BOOL bTrades = pApp != NULL && pApp->GetTradeType() != 0;
    CPageNumberTable* pTable = GetPageNumberTable();
    for (int n = kFirstUserNumber; n <= kLastUserNumber; ++n) {
        CString strNumber;
        strNumber.Format("%d", n);
        const int nRow = m_list.InsertItem(n - kFirstUserNumber, strNumber);
        CString strUrl, strName;
        if ((bTrades || !CPageNumberTable::IsReservedNumber(n)) && pTable != NULL && pTable->GetEntry(n, strUrl, strName))
            m_list.SetItemText(nRow, 1, strName);
    }
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    m_list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    UpdateClear(0);
    return TRUE;
}

void CPageNoDlg::UpdateClear(int nRow)
{
    if (CWnd* pClear = GetDlgItem(PAGENODLG_CLEAR))
        pClear->EnableWindow(nRow >= 0 && nRow < m_list.GetItemCount() && !m_list.GetItemText(nRow, 1).IsEmpty());
}

// The button follows the row that a click or a key selected.
void CPageNoDlg::OnItemChanged(NMHDR*, LRESULT* pResult)
{
    UpdateClear(m_list.GetNextItem(-1, LVNI_SELECTED));
    *pResult = 0;
}

void CPageNoDlg::OnAssign()
{
    if (m_list.GetItemCount() == 0)
        return;
    COpenPageDlg dlg(this, FALSE);
    if (dlg.DoModal() == IDOK && !dlg.GetPath().IsEmpty())
        AssignPage(dlg.GetPath());
}

void CPageNoDlg::AssignPage(const CString& strUrl)
{
    const int nSelected = m_list.GetNextItem(-1, LVNI_SELECTED);
    const int nRow = nSelected >= 0 ? nSelected : 0;
    CPageNumberTable* pTable = GetPageNumberTable();
    pTable->SetEntry(kFirstUserNumber + nRow, strUrl);
    CString strEntry, strName;
    pTable->GetEntry(kFirstUserNumber + nRow, strEntry, strName);
    m_list.SetItemText(nRow, 1, strName);
    UpdateClear(nRow);
    m_bModified = TRUE;
}

void CPageNoDlg::OnClear()
{
    ClearSelected();
}

void CPageNoDlg::ClearSelected()
{
    int nLast = -1;
    for (int nRow = m_list.GetNextItem(-1, LVNI_SELECTED); nRow >= 0; nRow = m_list.GetNextItem(nRow, LVNI_SELECTED)) {
        GetPageNumberTable()->SetEntry(kFirstUserNumber + nRow, CString());
        m_list.SetItemText(nRow, 1, "");
        m_bModified = TRUE;
        nLast = nRow;
    }
    UpdateClear(nLast);
}

void CPageNoDlg::OnHtml()
{
    CPageNoHtmlDlg dlg(this);
    dlg.DoModal();
}

void CPageNoDlg::OnOK()
{
    CXTResizeDialog::OnOK();
    if (m_bModified && GetPageNumberTable()->Save())
        MUSCall("", -1, kPageNumbersChanged, "");
}

void CPageNoDlg::OnSize(UINT nType, int cx, int cy)
{
    CXTResizeDialog::OnSize(nType, cx, cy);
    if (m_list.GetSafeHwnd() != NULL) {
        m_list.SetColumnWidth(0, LVSCW_AUTOSIZE_USEHEADER);
        m_list.SetColumnWidth(1, LVSCW_AUTOSIZE_USEHEADER);
    }
    Invalidate();
}

void CPageNoDlg::OnDestroy()
{
    CRect rect;
    GetWindowRect(&rect);
    s_lastSize = rect.Size();
    CXTResizeDialog::OnDestroy();
}
