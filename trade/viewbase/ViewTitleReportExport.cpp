// The titled report view's CSV export: the icon button beside the title
// and the export of the grid, normal or virtual.
#include "trade/viewbase/ViewTitleReport.h"

#include "outside/muUI/MUIconButton.h"
#include "outside/muUtil/StrUtil.h"
#include "platform/kit.h"
#include "trade/viewbase/ReportCsvExport.h"

namespace {
const UINT kExportTip = 57890;
const UINT kExportBitmap = 94;
const int kButtonSize = 26;
// kButtonSize plus kEdgeGap (26 + 3), so the first placement leaves the same right-hand gap as
// LayoutExportButton; change the three together.
const int kPlaceInset = 29;
const int kEdgeGap = 3;

// The view's cells as the export asks for them.
class CViewCsvSource : public IReportCsvSource {
public:
    // Keeps a plain reference, so the source must not outlive the view; ExportReport needs it just
    // for the length of its call.
    explicit CViewCsvSource(CViewTitleReport& view) : m_view(view) {}
    int GetExportOption(int nColumn) override { return m_view.IsTextColumn(nColumn); }
    CString GetCellText(int nRow, int nColumn) override { return m_view.GetExportText(nRow, nColumn); }

private:
    CViewTitleReport& m_view;
};
}

void CViewTitleReport::CreateExportButton()
{
    if (m_pExport != nullptr)
        return;
    m_pExport = new CMUIconButton;
    // Created with an empty rectangle and without WS_VISIBLE, so nothing shows until
    // PlaceExportButton. If Create fails the object stays without a window, which the other
    // methods test for through GetSafeHwnd.
    if (m_pExport->Create(CStrUtil::LoadResourceString(kExportTip), WS_CHILD | BS_CENTER, CRect(0, 0, 0, 0), this,
            VIEWREPORT_EXPORT_ID)) {
        m_pExport->SetBitmap(kExportBitmap, 24, 24, 0, RGB(192, 192, 192));
        m_pExport->SetXButtonStyle(2, TRUE);
    }
}

void CViewTitleReport::DestroyExportButton()
{
    if (m_pExport == nullptr)
        return;
    if (m_pExport->GetSafeHwnd() != nullptr)
        m_pExport->DestroyWindow();
    delete m_pExport;
    // Cleared so that a second call returns early and CreateExportButton can make a new button.
    m_pExport = nullptr;
}

void CViewTitleReport::PlaceExportButton()
{
    if (m_pExport == nullptr || m_pExport->GetSafeHwnd() == nullptr)
        return;
    CRect rcPlace;
    if (CWnd* pPlace = GetDlgItem(VIEWREPORT_EXPORT_PLACE_ID)) {
        pPlace->GetWindowRect(&rcPlace);
        ScreenToClient(&rcPlace);
        // The placeholder gives up its position once and is gone; later layouts go through
        // LayoutExportButton, which keeps the button's top.
        pPlace->DestroyWindow();
    }
    CRect rcClient;
    GetClientRect(&rcClient);
    ExcludeFooter(&rcClient);
    const int x = rcClient.Width() > 0 ? rcClient.right - kPlaceInset : 0;
    m_pExport->MoveWindow(x, rcPlace.CenterPoint().y - kButtonSize / 2, kButtonSize, kButtonSize);
    m_pExport->ShowWindow(SW_SHOW);
}

void CViewTitleReport::LayoutExportButton()
{
    if (m_pExport == nullptr || m_pExport->GetSafeHwnd() == nullptr)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    CRect rcButton;
    m_pExport->GetWindowRect(&rcButton);
    ScreenToClient(&rcButton);
    const int x = rcClient.Width() - rcButton.Width() - kEdgeGap;
    if (x <= 0) {
        m_pExport->ShowWindow(SW_HIDE);
        return;
    }
    m_pExport->ShowWindow(SW_SHOW);
    for (UINT nID : { static_cast<UINT>(VIEWTITLE_TIME_ID), static_cast<UINT>(VIEWTITLE_QUERY_ID) }) {
        CWnd* pControl = GetDlgItem(nID);
        if (pControl == nullptr)
            continue;
        // Shown again first, to undo the hiding done by an earlier, narrower layout.
        pControl->ShowWindow(SW_SHOW);
        CRect rc;
        pControl->GetWindowRect(&rc);
        ScreenToClient(&rc);
        // On a collision the time control gives way to the button, but the button gives way to the
        // query control. With x at 371, a control ending at 368 stays clear and one ending at 369
        // collides.
        if (x < rc.right + kEdgeGap)
            (nID == VIEWTITLE_TIME_ID ? pControl : static_cast<CWnd*>(m_pExport))->ShowWindow(SW_HIDE);
    }
    m_pExport->MoveWindow(x, rcButton.top, rcButton.Width(), rcButton.Height());
}

void CViewTitleReport::GetExportColumns(std::vector<int>& columns)
{
    CXTPReportColumns* pColumns = m_pReport->GetColumns();
    // Collects each column's item index, its cell's place in the record, in the order of the
    // column collection; the vector is appended to, not cleared.
    for (int i = 0; pColumns != nullptr && i < pColumns->GetCount(); ++i)
        columns.push_back(pColumns->GetAt(i)->GetItemIndex());
}

BOOL CViewTitleReport::ExportReport()
{
    std::vector<int> columns;
    GetExportColumns(columns);
    CViewCsvSource source(*this);
    return m_pReport->IsVirtualMode() ? ExportVirtualReportToCSV(this, &source, m_pReport, columns, -1)
                                      : ExportReportToCSV(this, &source, m_pReport, columns, -1);
}

BOOL CViewTitleReport::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // BN_CLICKED is 0, so a menu command with the same ID would also start the export. The command
    // counts as handled whatever the export returns.
    if (m_pExport != nullptr && HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == VIEWREPORT_EXPORT_ID) {
        ExportReport();
        return TRUE;
    }
    return CViewTitleBase::OnCommand(wParam, lParam);
}
