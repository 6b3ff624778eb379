/*
 * Gives dialogs their icon handling and turns a template placeholder into a report list.
 * ReplaceWithReport creates the control and so comes before SetUpReport and AddFixedColumn; the
 * icon SetProgramIcon returns can be handed to PaintIconWhenMinimised.
 */
#include "servers/ReportDialogParts.h"

#include "base/TextUtil.h"

namespace {
const UINT kAppIcon = 2;
const UINT kNoItems = 37473;
const UINT kNoGroupBy = 37474;
const int kGridSolid = 4;
const int kGridNone = 0;
} // namespace

HICON SetProgramIcon(CWnd* pWnd)
{
    CWinApp* pApp = AfxGetApp();
    HICON hIcon = pApp != NULL ? pApp->LoadIcon(kAppIcon) : NULL;
    pWnd->SendMessage(WM_SETICON, 1, reinterpret_cast<LPARAM>(hIcon));
    pWnd->SendMessage(WM_SETICON, 0, reinterpret_cast<LPARAM>(hIcon));
    return hIcon;
}

BOOL PaintIconWhenMinimised(CWnd* pWnd, HICON hIcon)
{
    if (!pWnd->IsIconic())
        return FALSE;
    // CPaintDC marks the window as painted, so it is made only when the icon is drawn; after FALSE
    // the caller still has to paint.
    CPaintDC dc(pWnd);
    CRect rect;
    pWnd->GetClientRect(&rect);
    const int cx = ::GetSystemMetrics(SM_CXICON);
    const int cy = ::GetSystemMetrics(SM_CYICON);
    ::DrawIcon(dc.GetSafeHdc(), (rect.Width() - cx + 1) / 2, (rect.Height() - cy + 1) / 2, hIcon);
    return TRUE;
}

BOOL ReplaceWithReport(CWnd* pDlg, UINT nID, CXTPReportControl& report)
{
    CWnd* pPlaceholder = pDlg->GetDlgItem(nID);
    if (pPlaceholder == NULL)
        return FALSE;
    CRect rc;
    pPlaceholder->GetWindowRect(&rc);
    pDlg->ScreenToClient(&rc);
    // Removed before Create, so that two controls never share nID; if Create then fails, the
    // placeholder is gone too.
    pPlaceholder->DestroyWindow();
    return report.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, rc, pDlg, nID);
}

void SetUpReport(CXTPReportControl& report)
{
    report.SetGridStyle(FALSE, kGridSolid);
    report.SetGridStyle(TRUE, kGridNone);
    report.SetMultipleSelection(FALSE);
    CXTPReportPaintManager* pPaint = report.GetPaintManager();
    pPaint->m_strNoItems = LoadResString(kNoItems);
    pPaint->m_strNoGroupBy = LoadResString(kNoGroupBy);
}

CXTPReportColumn* AddFixedColumn(CXTPReportControl& report, int nItem, UINT nCaption, int nWidth, BOOL bAutoSize,
    BOOL bSortable, BOOL bVisible)
{
    // The report owns the column once it is added; -1 means no header icon.
    auto* pColumn = new CXTPReportColumn(nItem, LoadResString(nCaption), nWidth, bAutoSize, -1, bSortable, bVisible);
    pColumn->SetAllowDrag(FALSE);
    pColumn->EnableResize(FALSE);
    return report.AddColumn(pColumn);
}
