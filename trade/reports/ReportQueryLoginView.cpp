#include "trade/reports/ReportQueryLoginView.h"

#include "app/muApp.h"
#include "outside/PostProxy/PostProxy.h"
#include "outside/VEXProxy/VEXProxy.h"
#include "quotedata/StockMgr.h"
#include "trade/reports/ReportMatchWnd.h"

#include <algorithm>
#include <cstdlib>

namespace {

const UINT kLoginPanelID = 9708;

} // namespace

IMPLEMENT_DYNAMIC(CReportQueryLoginView, CReportViewBase)

BEGIN_MESSAGE_MAP(CReportQueryLoginView, CReportViewBase)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_MESSAGE(VEX_WM_NOTIFY, OnQueryNotify)
    ON_MESSAGE(WM_QUERYLOGIN_SUCCEEDED, OnQueryLogin)
    ON_MESSAGE(WM_ZUL_QUOTEDATA, OnQuoteData)
    ON_MESSAGE(WM_ZUL_MESSAGEDATA, OnMessageData)
    ON_MESSAGE(ZNM_WM_QUERYREADY, OnMsgQueryReady)
    ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

int CReportQueryLoginView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CReportViewBase::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The query server's answers reach the page through the quote hub.
    if (g_pStockMgr != NULL && !g_pStockMgr->AddNotifyWnd(GetSafeHwnd()))
        return -1;
    const CString strClass = AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW));
    if (!m_wndLogin.CreateEx(0, strClass, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), this,
            kLoginPanelID)
        || !CreateReportWnd(strClass))
        return -1;
    m_wndLogin.SetMode(CQueryLoginPanel::Login);
    m_wndLogin.SetTitle(GetReportTitle());
    if (IsQueryLoggedIn())
        PostMessage(WM_QUERYLOGIN_SUCCEEDED, 0, 0);
    return 0;
}

void CReportQueryLoginView::OnDestroy()
{
    if (g_pStockMgr != NULL)
        g_pStockMgr->RemoveNotifyWnd(GetSafeHwnd());
    CReportViewBase::OnDestroy();
}

void CReportQueryLoginView::OnSize(UINT nType, int cx, int cy)
{
    CReportViewBase::OnSize(nType, cx, cy);
    if (nType == SIZE_MINIMIZED)
        return;
    RecalcLayout();
    Invalidate();
}

BOOL CReportQueryLoginView::IsReportShown()
{
    return GetReportWindow().GetSafeHwnd() != NULL && GetReportWindow().IsWindowVisible();
}

void CReportQueryLoginView::OnSetFocus(CWnd* pOldWnd)
{
    CReportViewBase::OnSetFocus(pOldWnd);
    if (IsReportShown())
        GetReportFocus().SetFocus();
    else if (m_wndLogin.GetSafeHwnd() != NULL)
        m_wndLogin.SetFieldFocus(0);
}

BOOL CReportQueryLoginView::PreTranslateMessage(MSG* pMsg)
{
    // What is typed into the panel's fields stays there, not in the symbol box.
    if (m_wndLogin.GetSafeHwnd() != NULL && ::IsChild(m_wndLogin.GetSafeHwnd(), pMsg->hwnd))
        return CWnd::PreTranslateMessage(pMsg);
    if (IsReportShown() && pMsg->message == WM_KEYDOWN && pMsg->wParam >= VK_PRIOR && pMsg->wParam <= VK_DOWN) {
        GetReportWindow().SendMessage(WM_KEYDOWN, pMsg->wParam, pMsg->lParam);
        return TRUE;
    }
    return CReportViewBase::PreTranslateMessage(pMsg);
}

LRESULT CReportQueryLoginView::OnQueryNotify(WPARAM wParam, LPARAM lParam)
{
    // The report's own queries first; what is not its answer is the panel's.
    if (IsReportShown() && GetReportWindow().SendMessage(VEX_WM_NOTIFY, wParam, lParam) != 0)
        return 0;
    if (m_wndLogin.GetSafeHwnd() != NULL)
        m_wndLogin.SendMessage(VEX_WM_NOTIFY, wParam, lParam);
    return 0;
}

LRESULT CReportQueryLoginView::OnQueryLogin(WPARAM, LPARAM)
{
    ShowLoginOrReport();
    return 0;
}

void CReportQueryLoginView::OnQueryLoginEnded()
{
    if (m_wndLogin.GetSafeHwnd() != NULL)
        m_wndLogin.ClearFields();
    ShowLoginOrReport();
}

void CReportQueryLoginView::ShowLoginOrReport()
{
    if (m_wndLogin.GetSafeHwnd() == NULL || GetReportWindow().GetSafeHwnd() == NULL)
        return;
    ResetReport();
    RecalcLayout();
    if (!IsQueryLoggedIn()) {
        m_wndLogin.Invalidate();
        return;
    }
    StartReport();
    GetReportFocus().SetFocus();
}

void CReportQueryLoginView::RecalcLayout()
{
    if (m_wndLogin.GetSafeHwnd() == NULL || GetReportWindow().GetSafeHwnd() == NULL)
        return;
    CRect rcClient;
    GetClientRect(rcClient);
    const BOOL bLoggedIn = IsQueryLoggedIn();
    m_wndLogin.ShowWindow(bLoggedIn ? SW_HIDE : SW_SHOW);
    GetReportWindow().ShowWindow(bLoggedIn ? SW_SHOW : SW_HIDE);
    if (bLoggedIn)
        GetReportWindow().MoveWindow(rcClient);
    else
        m_wndLogin.MoveWindow(rcClient);
}

LRESULT CReportQueryLoginView::OnQuoteData(WPARAM wParam, LPARAM lParam)
{
    return IsReportShown() ? GetReportWindow().SendMessage(WM_ZUL_QUOTEDATA, wParam, lParam) : 0;
}

LRESULT CReportQueryLoginView::OnMessageData(WPARAM wParam, LPARAM lParam)
{
    return IsReportShown() ? GetReportWindow().SendMessage(WM_ZUL_MESSAGEDATA, wParam, lParam) : 0;
}

LRESULT CReportQueryLoginView::OnMsgQueryReady(WPARAM wParam, LPARAM lParam)
{
    return IsReportShown() ? GetReportWindow().SendMessage(ZNM_WM_QUERYREADY, wParam, lParam) : 0;
}

BOOL CReportQueryLoginView::OnMouseWheel(UINT, short zDelta, CPoint)
{
    if (!IsReportShown())
        return FALSE;
    const int nLines = std::max(1, std::abs(zDelta) / WHEEL_DELTA) * 3;
    for (int i = 0; i < nLines; ++i)
        GetReportWindow().SendMessage(WM_VSCROLL, zDelta > 0 ? SB_LINEUP : SB_LINEDOWN, 0);
    return TRUE;
}

void CReportQueryLoginView::RefreshReport()
{
    if (GetReportWindow().GetSafeHwnd() != NULL)
        GetReportWindow().PostMessage(WM_REPORT_REFRESH, 0, 0);
}

void CReportQueryLoginView::ForwardCommand(UINT nID)
{
    if (GetReportWindow().GetSafeHwnd() != NULL)
        GetReportWindow().PostMessage(WM_COMMAND, nID, 0);
}
