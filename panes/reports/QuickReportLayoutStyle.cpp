/*
 * Shared layout steps for the report pane: it picks the column and number format methods by the
 * chosen kind, shows and places the dialog's controls from a table of entries, and creates the two
 * lists. ShowControls has to come before PlaceControlRow, which gives room only to visible
 * controls. Without a pane or a dialog window these steps do nothing.
 */
#include "panes/reports/QuickReportLayoutStyle.h"

#include "panes/reports/QuickReportPaneImpl.h"

#include <algorithm>

namespace {
const UINT kListBitmap = 76;
const DWORD kListStyle = WS_CHILD | WS_BORDER | WS_TABSTOP | 0x115;
const int kGap = 2;
const int kRowHeight = 24;
const int kDropHeight = 200;
}

CWnd* CQuickReportLayoutStyle::GetDialog() const
{
    return m_pImpl != nullptr ? m_pImpl->GetDialog() : nullptr;
}

void CQuickReportLayoutStyle::ApplyColumns()
{
    if (m_pImpl == nullptr)
        return;
    switch (m_pImpl->GetKindChosen()) {
    case CQuickReportPaneImpl::KIND_FUTOPT:
        ApplyFutOptColumns();
        break;
    case CQuickReportPaneImpl::KIND_HK:
        ApplyHKColumns();
        break;
    // Any kind that is neither of the two above is laid out as stock.
    default:
        ApplyStockColumns();
        break;
    }
}

void CQuickReportLayoutStyle::ApplyNumberFormat()
{
    if (m_pImpl == nullptr)
        return;
    switch (m_pImpl->GetKindChosen()) {
    case CQuickReportPaneImpl::KIND_FUTOPT:
        ApplyFutOptNumberFormat();
        break;
    case CQuickReportPaneImpl::KIND_HK:
        ApplyHKNumberFormat();
        break;
    default:
        ApplyStockNumberFormat();
        break;
    }
}

void CQuickReportLayoutStyle::ShowControls(const std::vector<Entry>& table) const
{
    CWnd* pDialog = GetDialog();
    if (pDialog == nullptr || pDialog->GetSafeHwnd() == NULL)
        return;
    for (const Entry& entry : table)
        if (CWnd* pControl = pDialog->GetDlgItem(entry.nID)) {
            pControl->ShowWindow(entry.bVisible ? SW_SHOW : SW_HIDE);
            pControl->EnableWindow(entry.bEnabled);
        }
}

// Packs the controls into one row from both ends and returns the top of what lies below it. With a
// rect from 0 to 300, a left control 60 wide sits at 2 and the next at 64; right controls 50 wide
// sit at 248 and then 196, so the first right entry is the outermost.
int CQuickReportLayoutStyle::PlaceControlRow(const std::vector<Entry>& table, const CRect& rect) const
{
    CWnd* pDialog = GetDialog();
    if (pDialog == nullptr || pDialog->GetSafeHwnd() == NULL)
        return rect.top;
    int nLeft = rect.left + kGap;
    int nRight = rect.right - kGap;
    const int nTop = rect.top + kGap;
    for (const Entry& entry : table) {
        // The lists are not part of the row, even if the table names them.
        if (entry.nID == QUICKREPORT_ID_ORDERS || entry.nID == QUICKREPORT_ID_MATCHES)
            continue;
        CWnd* pControl = pDialog->GetDlgItem(entry.nID);
        // A hidden control leaves no gap. IsWindowVisible also depends on the parent, so nothing
        // is moved while the dialog is hidden.
        if (pControl == nullptr || !pControl->IsWindowVisible())
            continue;
        CRect rc;
        pControl->GetWindowRect(&rc);
        // A drop-down box is as tall as its list.
        const int nHeight = entry.nID == QUICKREPORT_ID_ACCOUNT ? kDropHeight : std::min(rc.Height(), kRowHeight - 2 * kGap);
        if (entry.bRight) {
            nRight -= rc.Width();
            pControl->MoveWindow(nRight, nTop, rc.Width(), nHeight);
            nRight -= kGap;
        } else {
            pControl->MoveWindow(nLeft, nTop, rc.Width(), nHeight);
            nLeft += rc.Width() + kGap;
        }
    }
    return rect.top + kRowHeight;
}

void CQuickReportLayoutStyle::CreateLists() const
{
    CWnd* pDialog = GetDialog();
    if (pDialog == nullptr || pDialog->GetSafeHwnd() == NULL)
        return;
    // GetDialog returned a window, so m_pImpl can't be null here.
    CMutReportCtrl& orders = m_pImpl->GetOrderList();
    CMutReportCtrl& matches = m_pImpl->GetMatchList();
    // A list that already has its window is kept, so repeated calls create nothing twice. New
    // lists start with an empty rectangle and need a later layout to be seen.
    if (orders.GetSafeHwnd() == NULL)
        orders.CreateReport(pDialog, QUICKREPORT_ID_ORDERS, CRect(0, 0, 0, 0), kListBitmap, kListStyle);
    if (matches.GetSafeHwnd() == NULL)
        matches.CreateReport(pDialog, QUICKREPORT_ID_MATCHES, CRect(0, 0, 0, 0), kListBitmap, kListStyle);
}
