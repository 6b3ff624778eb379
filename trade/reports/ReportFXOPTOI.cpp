#include "trade/reports/ReportFXOPTOI.h"

#include "trade/reports/ReportMatchWnd.h"

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNCREATE(CReportFXOPTOI, CReportQueryLoginView)

BEGIN_MESSAGE_MAP(CReportFXOPTOI, CReportQueryLoginView)
    ON_COMMAND(kNextKindCommand, OnNextKind)
    ON_WM_MOUSEWHEEL()
    ON_MESSAGE(WM_REPORT_REFRESH, OnRefresh)
END_MESSAGE_MAP()

BOOL CReportFXOPTOI::CreateReportWnd(const CString& strClass)
{
    return m_wndReport.CreateEx(
        0, strClass, "", WS_CHILD | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), this, CReportFXOPTOIWnd::kWindowID);
}

BOOL CReportFXOPTOI::PreTranslateMessage(MSG* pMsg)
{
    if (IsReportShown() && pMsg->message == WM_KEYDOWN && !::IsChild(GetLoginPanel().GetSafeHwnd(), pMsg->hwnd)) {
        if (pMsg->wParam == VK_SUBTRACT || pMsg->wParam == VK_OEM_MINUS) {
            m_wndReport.NextDataKind();
            return TRUE;
        }
        if (pMsg->wParam >= VK_PRIOR && pMsg->wParam <= VK_DOWN) {
            m_wndReport.SendMessage(WM_KEYDOWN, pMsg->wParam, pMsg->lParam);
            return TRUE;
        }
    }
    return CReportQueryLoginView::PreTranslateMessage(pMsg);
}

void CReportFXOPTOI::OnNextKind()
{
    if (IsReportShown())
        m_wndReport.NextDataKind();
}

BOOL CReportFXOPTOI::OnMouseWheel(UINT, short zDelta, CPoint)
{
    if (!IsReportShown())
        return FALSE;
    const int nLines = std::max(1, std::abs(zDelta) / WHEEL_DELTA) * 3;
    for (int i = 0; i < nLines; ++i)
        m_wndReport.SendMessage(WM_VSCROLL, zDelta > 0 ? SB_LINEUP : SB_LINEDOWN, 0);
    return TRUE;
}

LRESULT CReportFXOPTOI::OnRefresh(WPARAM wParam, LPARAM lParam)
{
    return IsReportShown() ? m_wndReport.SendMessage(WM_REPORT_REFRESH, wParam, lParam) : 0;
}
