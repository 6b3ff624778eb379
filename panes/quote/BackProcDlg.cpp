/*
 * Runs one server job behind a modal dialog. StartBackProc keeps the job's id, the window joins
 * the notify hub when created and leaves it when destroyed, and each status record with that id
 * moves the bar. The dialog ends through OnOK when the job is finished and through OnCancel when
 * the user gives up.
 */
#include "panes/quote/BackProcDlg.h"

#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "panes/quote/BackProcProgressDlg.h"
#include "platform/mfc/DataExchange.h"
#include "quotedata/StockMgr.h"

BEGIN_MESSAGE_MAP(CBackProcDlg, CDialog)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_ZUL_QUOTEDATA, OnZNDataNotify)
END_MESSAGE_MAP()

CBackProcDlg::CBackProcDlg(CWnd* pParent) : CDialog(IDD_BACKPROC_PROGRESS, pParent) {}

BOOL CBackProcDlg::StartBackProc(LPCSTR pszItems)
{
    m_nRequestID = ZNBackProcAllItems(pszItems);
    return m_nRequestID != 0;
}

void CBackProcDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BACKPROC_BAR, m_wndProgress);
}

BOOL CBackProcDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_wndProgress.SetRange(0, 100);
    return TRUE;
}

int CBackProcDlg::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CDialog::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Without the hub no progress would ever reach the dialog.
    if (g_pStockMgr == NULL || !g_pStockMgr->AddNotifyWnd(m_hWnd))
        return -1;
    return 0;
}

void CBackProcDlg::OnDestroy()
{
    if (g_pStockMgr != NULL)
        g_pStockMgr->RemoveNotifyWnd(m_hWnd);
    CDialog::OnDestroy();
}

LRESULT CBackProcDlg::OnZNDataNotify(WPARAM wParam, LPARAM lParam)
{
    if (static_cast<int>(wParam) != ZNS_BackProcStatus)
        return 0;
    const auto* pStatus = reinterpret_cast<const ZNBackProcStatus*>(lParam);
    // Records of other jobs arrive here as well, so the id decides; they are answered with 1 but
    // change nothing.
    if (pStatus == NULL || pStatus->m_nJobID != m_nRequestID)
        return 1;
    if (pStatus->m_bFinished != 0) {
        CloseFinished(TRUE);
        return 1;
    }
    m_nTotal = pStatus->m_nTotal;
    UpdateProgress(pStatus->m_nDone);
    return 1;
}

void CBackProcDlg::UpdateProgress(int nDone)
{
    // With a total of 0 this return also keeps 0 done of 0 from counting as complete and closing
    // the dialog below.
    if (m_wndProgress.m_hWnd == NULL || m_nTotal == 0)
        return;
    const int nPercent = BackProcPercent(nDone, m_nTotal);
    m_wndProgress.SetPos(nPercent);
    CString strCaption;
    GetDlgItemText(IDC_BACKPROC_TEXT, strCaption);
    SetDlgItemText(IDC_BACKPROC_TEXT, BackProcCaption(strCaption, nPercent, FALSE));
    if (nDone == m_nTotal)
        OnOK();
}

void CBackProcDlg::CloseFinished(BOOL bClose)
{
    if (bClose)
        OnOK();
}

void CBackProcDlg::OnCancel()
{
    // Uses the id from StartBackProc, and the abort goes out before the dialog ends.
    ZNBackProcAbort(m_nRequestID);
    CDialog::OnCancel();
}
