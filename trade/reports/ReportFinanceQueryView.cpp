#include "trade/reports/ReportFinanceQueryView.h"

#include "app/muApp.h"
#include "quotedata/StockMgr.h"

namespace {

const UINT kLoginPanelID = 9708;
const UINT kTitleID = 42162;

} // namespace

IMPLEMENT_DYNCREATE(CReportFinanceQueryView, CReportViewBase)

BEGIN_MESSAGE_MAP(CReportFinanceQueryView, CReportViewBase)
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

int CReportFinanceQueryView::OnCreate(LPCREATESTRUCT lpCreateStruct)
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
            WS_CHILD | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), this, CReportFinanceQueryWnd::kWindowID))
        return -1;
    m_wndLogin.SetMode(CQueryLoginPanel::Login);
    CString strTitle;
    strTitle.LoadString(kTitleID);
    m_wndLogin.SetTitle(strTitle);
    if (IsQueryLoggedIn())
        PostMessage(WM_QUERYLOGIN_SUCCEEDED, 0, 0);
    return 0;
}

void CReportFinanceQueryView::OnDestroy()
{
    if (g_pStockMgr != NULL)
        g_pStockMgr->RemoveNotifyWnd(GetSafeHwnd());
    CReportViewBase::OnDestroy();
}

void CReportFinanceQueryView::OnSize(UINT nType, int cx, int cy)
{
    CReportViewBase::OnSize(nType, cx, cy);
    if (nType == SIZE_MINIMIZED)
        return;
    RecalcLayout();
    Invalidate();
}

void CReportFinanceQueryView::OnSetFocus(CWnd* pOldWnd)
{
    CReportViewBase::OnSetFocus(pOldWnd);
    if (m_wndReport.GetSafeHwnd() != NULL && m_wndReport.IsWindowVisible())
        m_wndReport.GetReport().SetFocus();
    else if (m_wndLogin.GetSafeHwnd() != NULL)
        m_wndLogin.SetFieldFocus(0);
}

BOOL CReportFinanceQueryView::PreTranslateMessage(MSG* pMsg)
{
    // What is typed into the panel's fields stays there, not in the symbol box.
    if (m_wndLogin.GetSafeHwnd() != NULL && ::IsChild(m_wndLogin.GetSafeHwnd(), pMsg->hwnd))
        return CWnd::PreTranslateMessage(pMsg);
    return CReportViewBase::PreTranslateMessage(pMsg);
}

LRESULT CReportFinanceQueryView::OnQueryNotify(WPARAM wParam, LPARAM lParam)
{
    // The report's own queries first; what is not its answer is the panel's.
    if (m_wndReport.GetSafeHwnd() != NULL && m_wndReport.IsWindowVisible()
        && m_wndReport.SendMessage(VEX_WM_NOTIFY, wParam, lParam) != 0)
        return 0;
    if (m_wndLogin.GetSafeHwnd() != NULL)
        m_wndLogin.SendMessage(VEX_WM_NOTIFY, wParam, lParam);
    return 0;
}

LRESULT CReportFinanceQueryView::OnQueryLogin(WPARAM, LPARAM)
{
    ShowLoginOrReport();
    return 0;
}

void CReportFinanceQueryView::OnQueryLoginEnded()
{
    if (m_wndLogin.GetSafeHwnd() != NULL)
        m_wndLogin.ClearFields();
    ShowLoginOrReport();
}

void CReportFinanceQueryView::ShowLoginOrReport()
{
    if (m_wndLogin.GetSafeHwnd() == NULL || m_wndReport.GetSafeHwnd() == NULL)
        return;
    m_wndReport.Reset();
    RecalcLayout();
    if (!IsQueryLoggedIn()) {
        m_wndLogin.Invalidate();
        return;
    }
    m_wndReport.StartReport();
    m_wndReport.GetReport().SetFocus();
}

void CReportFinanceQueryView::RecalcLayout()
{
    if (m_wndLogin.GetSafeHwnd() == NULL || m_wndReport.GetSafeHwnd() == NULL)
        return;
    CRect rcClient;
    GetClientRect(rcClient);
    const BOOL bLoggedIn = IsQueryLoggedIn();
    m_wndLogin.ShowWindow(bLoggedIn ? SW_HIDE : SW_SHOW);
    m_wndReport.ShowWindow(bLoggedIn ? SW_SHOW : SW_HIDE);
    if (bLoggedIn)
        m_wndReport.MoveWindow(rcClient);
    else
        m_wndLogin.MoveWindow(rcClient);
}

LRESULT CReportFinanceQueryView::OnQuoteData(WPARAM wParam, LPARAM lParam)
{
    if (m_wndReport.GetSafeHwnd() == NULL || !m_wndReport.IsWindowVisible())
        return 0;
    return m_wndReport.SendMessage(WM_ZUL_QUOTEDATA, wParam, lParam);
}

LRESULT CReportFinanceQueryView::OnMessageData(WPARAM wParam, LPARAM lParam)
{
    if (m_wndReport.GetSafeHwnd() == NULL || !m_wndReport.IsWindowVisible())
        return 0;
    return m_wndReport.SendMessage(WM_ZUL_MESSAGEDATA, wParam, lParam);
}

LRESULT CReportFinanceQueryView::OnMsgQueryReady(WPARAM wParam, LPARAM lParam)
{
    if (m_wndReport.GetSafeHwnd() == NULL || !m_wndReport.IsWindowVisible())
        return 0;
    return m_wndReport.SendMessage(ZNM_WM_QUERYREADY, wParam, lParam);
}

UINT CReportFinanceQueryView::QueryErrorMessage(int nStatus)
{
    switch (nStatus) {
    case 7: return 50300;
    case 8: return 50301;
    case 9: return 50302;
    case 10: return 57604;
    case 12: return 50303;
    default: return 0;
    }
}

void CReportFinanceQueryView::ShowQueryError(int, int nStatus)
{
    if (const UINT nID = QueryErrorMessage(nStatus))
        ShowMessageID(this, nID, MB_OK);
}
