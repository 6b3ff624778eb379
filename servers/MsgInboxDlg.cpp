/*
 * Shows the stored server messages in a report, grouped by time, and opens the link held in
 * m_strLink. OnInitDialog builds the report and fills it from the message store; AddRecords also
 * takes messages that arrive while the dialog exists. Messages are heap objects that pass to the
 * report's records once AddRecords succeeds.
 */
#include "servers/MsgInboxDlg.h"

#include "base/TextUtil.h"
#include "base/NavigateInExplorer.h"
#include "servers/InboxMessage.h"
#include "servers/MgrMus.h"
#include "servers/MgrZK2.h"
#include "servers/MsgRecStore.h"
#include "servers/MsgRecord.h"
#include "servers/ReportDialogParts.h"
#include "servers/ServerModules.h"
#include "trade/WebLink.h"

namespace {
const UINT kTemplate = 238;
const UINT kReportID = 6966;
const UINT kLinkButton = 6965;
const UINT kTitleColumn = 38995;
const UINT kTimeColumn = 38994;
const UINT kBrowserTitle = 37093;
} // namespace

BEGIN_MESSAGE_MAP(CMsgInboxDlg, CXTResizeDialog)
    ON_BN_CLICKED(kLinkButton, OnLink)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CMsgInboxDlg::CMsgInboxDlg(CWnd* pParent) : CXTResizeDialog(kTemplate, pParent), m_hIcon(NULL) {}

BOOL CMsgInboxDlg::OnInitDialog()
{
    CXTResizeDialog::OnInitDialog();
    m_hIcon = SetProgramIcon(this);
    // The remaining setup needs the report window, so the dialog closes if it cannot be made.
    if (!ReplaceWithReport(this, kReportID, m_wndReport)) {
        EndDialog(IDCANCEL);
        return FALSE;
    }
    SetResize(IDOK, XT_ANCHOR_BOTTOMRIGHT, XT_ANCHOR_BOTTOMRIGHT);
    SetResize(kLinkButton, XT_ANCHOR_BOTTOMRIGHT, XT_ANCHOR_BOTTOMRIGHT);
    SetResize(kReportID, XT_ANCHOR_TOPLEFT, XT_ANCHOR_BOTTOMRIGHT);
    SetUpReport(m_wndReport);
    AddFixedColumn(m_wndReport, 0, kTitleColumn, 300, TRUE, FALSE);
    CXTPReportColumn* pTime = AddFixedColumn(m_wndReport, 1, kTimeColumn, 140, FALSE, TRUE);
    pTime->SetSortIncreasing(FALSE);
    CXTPReportColumns* pColumns = m_wndReport.GetColumns();
    // Grouping and sorting both use the time column in descending order, which puts the newest
    // messages first.
    pColumns->GetGroupsOrder()->Add(pTime, FALSE);
    pColumns->GetSortOrder()->Add(pTime, FALSE);
    m_wndReport.ShowGroupBy(FALSE);
    CPtrArray ar;
    LoadMsgRecords(ar);
    // A FALSE result means no message was taken, so all of them are still ours to delete.
    if (ar.GetSize() > 0 && !AddRecords(ar))
        for (INT_PTR i = 0; i < ar.GetSize(); ++i)
            delete static_cast<CInboxMessage*>(ar[i]);
    return TRUE;
}

BOOL CMsgInboxDlg::AddRecords(const CPtrArray& ar)
{
    // Checked before any record is made, so the call takes over either the whole array or nothing.
    // Null entries are skipped.
    if (m_wndReport.GetSafeHwnd() == NULL)
        return FALSE;
    for (INT_PTR i = 0; i < ar.GetSize(); ++i)
        if (ar[i] != NULL)
            m_wndReport.AddRecord(new CMsgRecord(static_cast<CInboxMessage*>(ar[i])));
    m_wndReport.Populate();
    return TRUE;
}

void CMsgInboxDlg::OnLink()
{
    if (m_strLink.IsEmpty())
        return;
    CString strUrl = m_strLink;
    // The placeholder is filled in before the check below, so the check sees the address that will
    // be opened.
    if (CMgrZK2* pTrade = GetMgrZK())
        strUrl.Replace("@TSID", pTrade->GetServiceID(0));
    // The address comes from the login server: only a web address opens.
    if (!IsWebLink(strUrl))
        return;
    CString strHeaders;
    if (CMgrMus* pMus = GetMgrMus())
        pMus->GetHeaderBlock(strHeaders);
    NavigateInExplorer(strUrl, strHeaders, LoadResString(kBrowserTitle), CString());
}

void CMsgInboxDlg::OnPaint()
{
    if (!PaintIconWhenMinimised(this, m_hIcon))
        CXTResizeDialog::OnPaint();
}
