#include "pages/dialogs/PageNoDlg.h"

#include "app/GlobalServices.h"
#include "app/MucMgr.h"
#include "app/muApp.h"
#include "pages/PageNumberTable.h"

namespace {
const UINT kNumberColumn = 44310;
const UINT kNameColumn = 44311;
const int kFirstUserNumber = 500;
const int kLastUserNumber = 999;
// The dialog's size, kept for the rest of the run.
CSize s_lastSize;
} // namespace

BEGIN_MESSAGE_MAP(CPageNoDlg, CXTResizeDialog)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CPageNoDlg::CPageNoDlg(CWnd* pParent) : CXTResizeDialog(PAGENODLG_IDD, pParent) {}

// Without trading the numbers kept for the trade pages show no name.
BOOL CPageNoDlg::OnInitDialog()
{
    CXTResizeDialog::OnInitDialog();
    SetResize(PAGENODLG_LIST, XT_ANCHOR_TOPLEFT, XT_ANCHOR_BOTTOMRIGHT);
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
    CmuApp* pApp = GetMuApp();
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
    return TRUE;
}

void CPageNoDlg::OnDestroy()
{
    CRect rect;
    GetWindowRect(&rect);
    s_lastSize = rect.Size();
    CXTResizeDialog::OnDestroy();
}
