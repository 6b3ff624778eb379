#include "servers/CommLogDlg.h"

#include "base/TextUtil.h"
#include "servers/CommLogEntry.h"
#include "servers/CommLogRecord.h"
#include "servers/CommLogStore.h"
#include "servers/ReportDialogParts.h"

namespace {
const UINT kReportID = 6966;
const UINT kUnusedButton = 6967;
const UINT kRealTimeName = 37172;
const UINT kActivityName = 37173;
const UINT kTimeColumn = 38988;
const UINT kListColumn = 38989;
const UINT kTextColumn = 38990;
} // namespace

BEGIN_MESSAGE_MAP(CCommLogDlg, CXTResizeDialog)
    ON_WM_PAINT()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CCommLogDlg::CCommLogDlg(int nChannel, CWnd* pParent)
    : CXTResizeDialog(IDD, pParent), m_nChannel(nChannel), m_hIcon(NULL)
{
}

BOOL CCommLogDlg::OnInitDialog()
{
    CXTResizeDialog::OnInitDialog();
    m_hIcon = SetProgramIcon(this);
    CString strCaption;
    GetWindowText(strCaption);
    SetWindowText(LoadResString(m_nChannel == 1 ? kActivityName : kRealTimeName) + strCaption);
    if (!ReplaceWithReport(this, kReportID, m_wndReport)) {
        EndDialog(IDCANCEL);
        return FALSE;
    }
    if (CWnd* pUnused = GetDlgItem(kUnusedButton)) {
        pUnused->EnableWindow(FALSE);
        pUnused->ShowWindow(SW_HIDE);
    }
    SetResize(IDOK, XT_ANCHOR_BOTTOMRIGHT, XT_ANCHOR_BOTTOMRIGHT);
    SetResize(kUnusedButton, XT_ANCHOR_BOTTOMRIGHT, XT_ANCHOR_BOTTOMRIGHT);
    SetResize(kReportID, XT_ANCHOR_TOPLEFT, XT_ANCHOR_BOTTOMRIGHT);
    SetUpReport(m_wndReport);
    CXTPReportColumn* pTime = AddFixedColumn(m_wndReport, 0, kTimeColumn, 140, FALSE, TRUE);
    AddFixedColumn(m_wndReport, 1, kListColumn, 120, TRUE, TRUE, FALSE);
    AddFixedColumn(m_wndReport, 2, kTextColumn, 480, TRUE, FALSE);
    m_wndReport.GetColumns()->GetSortOrder()->Add(pTime, TRUE);
    CPtrArray ar;
    LoadCommLog(m_nChannel, ar);
    if (ar.GetSize() > 0 && !AddEntries(ar))
        for (INT_PTR i = 0; i < ar.GetSize(); ++i)
            delete static_cast<CCommLogEntry*>(ar[i]);
    return TRUE;
}

BOOL CCommLogDlg::AddEntries(CPtrArray& entries)
{
    if (m_wndReport.GetSafeHwnd() == NULL)
        return FALSE;
    for (INT_PTR i = 0; i < entries.GetSize(); ++i)
        if (entries[i] != NULL)
            m_wndReport.AddRecord(new CCommLogRecord(static_cast<CCommLogEntry*>(entries[i])));
    m_wndReport.Populate();
    CXTPReportRows* pRows = m_wndReport.GetRows();
    if (pRows->GetCount() > 0)
        m_wndReport.EnsureVisible(pRows->GetAt(pRows->GetCount() - 1));
    return TRUE;
}

void CCommLogDlg::OnPaint()
{
    if (!PaintIconWhenMinimised(this, m_hIcon))
        CXTResizeDialog::OnPaint();
}

void CCommLogDlg::OnDestroy()
{
    if (m_wndReport.GetSafeHwnd() != NULL)
        m_wndReport.DestroyWindow();
    CXTResizeDialog::OnDestroy();
}
