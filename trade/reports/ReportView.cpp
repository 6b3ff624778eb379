#include "trade/reports/ReportView.h"

#include "quotedata/StockMgr.h"

namespace {

const UINT kLoginPanelID = 9708;
const UINT kTitleID = 42160;

} // namespace

IMPLEMENT_DYNCREATE(CReportView, CReportViewBase)

BEGIN_MESSAGE_MAP(CReportView, CReportViewBase)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_MESSAGE(VEX_WM_NOTIFY, OnQueryNotify)
    ON_MESSAGE(WM_QUERYLOGIN_SUCCEEDED, OnQueryLogin)
    ON_MESSAGE(WM_ZUL_QUOTEDATA, OnQuoteData)
    ON_MESSAGE(WM_ZUL_MESSAGEDATA, OnMessageData)
    ON_MESSAGE(ZNM_WM_QUERYREADY, OnMsgQueryReady)
END_MESSAGE_MAP()

int CReportView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CReportViewBase::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The query server's answers reach the page through the quote hub.
    if (g_pStockMgr != NULL && !g_pStockMgr->AddNotifyWnd(GetSafeHwnd()))
        return -1;
    if (!m_wndLogin.CreateEx(0, AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW)), "",
            WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), this, kLoginPanelID))
        return -1;
    if (!m_wndReport.CreateEx(0, AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW)), "",
            WS_CHILD | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), this, CReportMatchWnd::kWindowID))
        return -1;
    m_wndLogin.SetMode(CQueryLoginPanel::Login);
    CString strTitle;
    strTitle.LoadString(kTitleID);
    m_wndLogin.SetTitle(strTitle);
    // A window already logged in to the query server shows the report at once.
    if (IsQueryLoggedIn())
        PostMessage(WM_QUERYLOGIN_SUCCEEDED, 0, 0);
    return 0;
}

void CReportView::OnDestroy()
{
    if (g_pStockMgr != NULL)
        g_pStockMgr->RemoveNotifyWnd(GetSafeHwnd());
    CReportViewBase::OnDestroy();
}

void CReportView::OnSize(UINT nType, int cx, int cy)
{
    CReportViewBase::OnSize(nType, cx, cy);
    if (nType == SIZE_MINIMIZED)
        return;
    if (m_wndLogin.GetSafeHwnd() != NULL)
        m_wndLogin.MoveWindow(0, 0, cx, cy);
    if (m_wndReport.GetSafeHwnd() != NULL)
        m_wndReport.MoveWindow(0, 0, cx, cy);
}

void CReportView::OnSetFocus(CWnd* pOldWnd)
{
    CReportViewBase::OnSetFocus(pOldWnd);
    if (m_wndReport.IsWindowVisible())
        m_wndReport.GetReport().SetFocus();
    else if (m_wndLogin.GetSafeHwnd() != NULL)
        m_wndLogin.SetFieldFocus(0);
}

BOOL CReportView::PreTranslateMessage(MSG* pMsg)
{
    // What is typed into the panel's fields stays there, not in the symbol box.
    if (m_wndLogin.GetSafeHwnd() != NULL && ::IsChild(m_wndLogin.GetSafeHwnd(), pMsg->hwnd))
        return CWnd::PreTranslateMessage(pMsg);
    // "-" steps the report through its data kinds.
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_SUBTRACT || pMsg->wParam == VK_OEM_MINUS)
        && m_wndReport.GetSafeHwnd() != NULL && m_wndReport.IsWindowVisible()) {
        m_wndReport.NextDataKind();
        return TRUE;
    }
    return CReportViewBase::PreTranslateMessage(pMsg);
}

LRESULT CReportView::OnQueryNotify(WPARAM wParam, LPARAM lParam)
{
    if (m_wndLogin.GetSafeHwnd() != NULL)
        m_wndLogin.SendMessage(VEX_WM_NOTIFY, wParam, lParam);
    return 0;
}

LRESULT CReportView::OnQueryLogin(WPARAM, LPARAM)
{
    ShowLoginOrReport();
    return 0;
}

void CReportView::ShowLoginOrReport()
{
    if (m_wndLogin.GetSafeHwnd() == NULL || m_wndReport.GetSafeHwnd() == NULL)
        return;
    if (!IsQueryLoggedIn()) {
        m_wndReport.Reset();
        m_wndReport.ShowWindow(SW_HIDE);
        m_wndLogin.ShowWindow(SW_SHOW);
        m_wndLogin.Invalidate();
        return;
    }
    m_wndLogin.ShowWindow(SW_HIDE);
    m_wndReport.ShowWindow(SW_SHOW);
    m_wndReport.Reset();
    m_wndReport.StartReport();
    m_wndReport.GetReport().SetFocus();
}

LRESULT CReportView::PassToReport(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    if (m_wndReport.GetSafeHwnd() == NULL || !m_wndReport.IsWindowVisible())
        return 0;
    return m_wndReport.SendMessage(nMsg, wParam, lParam);
}

LRESULT CReportView::OnQuoteData(WPARAM wParam, LPARAM lParam)
{
    return PassToReport(WM_ZUL_QUOTEDATA, wParam, lParam);
}

LRESULT CReportView::OnMessageData(WPARAM wParam, LPARAM lParam)
{
    return PassToReport(WM_ZUL_MESSAGEDATA, wParam, lParam);
}

LRESULT CReportView::OnMsgQueryReady(WPARAM wParam, LPARAM lParam)
{
    return PassToReport(ZNM_WM_QUERYREADY, wParam, lParam);
}
