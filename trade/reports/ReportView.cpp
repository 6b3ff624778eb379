#include "trade/reports/ReportView.h"

#include "app/muApp.h"
#include "frame/MainFrame.h"
#include "quotedata/StockMgr.h"

namespace {

const UINT kLoginPanelID = 9708;
const UINT kLeftTickID = 9695;
const UINT kRightTickID = 9696;
const int kLineColor = 2;
const int kFocusColor = 3;

} // namespace

IMPLEMENT_DYNCREATE(CReportView, CReportViewBase)

BEGIN_MESSAGE_MAP(CReportView, CReportViewBase)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_PAINT()
    ON_MESSAGE(WM_REPORT_TICKCLICKED, OnTickClicked)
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
    const LPCTSTR lpszTickClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW));
    if (!m_wndTickL.CreateEx(0, lpszTickClass, "", WS_CHILD | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), this, kLeftTickID)
        || !m_wndTickR.CreateEx(0, lpszTickClass, "", WS_CHILD | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), this, kRightTickID))
        return -1;
    LoadFocus();
    m_wndLogin.SetMode(CQueryLoginPanel::Login);
    m_wndLogin.SetTitle(GetReportTitle());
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
    RecalcLayout();
    Invalidate();
}

void CReportView::OnSetFocus(CWnd* pOldWnd)
{
    CReportViewBase::OnSetFocus(pOldWnd);
    if (m_wndReport.GetSafeHwnd() != NULL && m_wndReport.IsWindowVisible())
        m_wndReport.GetReport().SetFocus();
    else if (m_wndLogin.GetSafeHwnd() != NULL)
        m_wndLogin.SetFieldFocus(0);
}

BOOL CReportView::PreTranslateMessage(MSG* pMsg)
{
    // What is typed into the panel's fields stays there, not in the symbol box.
    if (m_wndLogin.GetSafeHwnd() != NULL && ::IsChild(m_wndLogin.GetSafeHwnd(), pMsg->hwnd))
        return CWnd::PreTranslateMessage(pMsg);
    const BOOL bShown = m_wndReport.GetSafeHwnd() != NULL && m_wndReport.IsWindowVisible();
    // Tab moves the symbol focus to the other tick window.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_TAB && bShown) {
        SetFocusSide(m_nFocusWnd == 1 ? 2 : 1);
        return TRUE;
    }
    return CReportViewBase::PreTranslateMessage(pMsg);
}

void CReportView::SwitchReportLayout()
{
    if (m_wndReport.GetSafeHwnd() != NULL && m_wndReport.IsWindowVisible())
        m_wndReport.SwitchLayout();
}

void CReportView::ResetReport()
{
    m_wndReport.Reset();
}

void CReportView::RefreshReport()
{
    if (m_wndReport.GetSafeHwnd() != NULL)
        m_wndReport.PostMessage(WM_REPORT_REFRESH, 0, 0);
}

void CReportView::ForwardCommand(UINT nID)
{
    if (m_wndReport.GetSafeHwnd() != NULL)
        m_wndReport.PostMessage(WM_COMMAND, nID, 0);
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

void CReportView::OnQueryLoginEnded()
{
    if (m_wndLogin.GetSafeHwnd() != NULL)
        m_wndLogin.ClearFields();
    ShowLoginOrReport();
}

void CReportView::ShowLoginOrReport()
{
    if (m_wndLogin.GetSafeHwnd() == NULL || m_wndReport.GetSafeHwnd() == NULL)
        return;
    m_wndReport.Reset();
    // Laid out first: the subscription hands over the records it already
    // holds at once, and a hidden report lets them pass.
    RecalcLayout();
    if (!IsQueryLoggedIn()) {
        m_wndLogin.Invalidate();
        return;
    }
    m_wndReport.StartReport();
    m_wndTickL.InitialUpdate();
    m_wndTickR.InitialUpdate();
    m_wndReport.GetReport().SetFocus();
}

void CReportView::RecalcLayout()
{
    if (m_wndLogin.GetSafeHwnd() == NULL || m_wndReport.GetSafeHwnd() == NULL || m_wndTickL.GetSafeHwnd() == NULL
        || m_wndTickR.GetSafeHwnd() == NULL)
        return;
    CRect rcClient;
    GetClientRect(rcClient);
    const BOOL bLoggedIn = IsQueryLoggedIn();
    const BOOL bTicks = bLoggedIn && IsTickPaneShown();
    m_wndLogin.ShowWindow(bLoggedIn ? SW_HIDE : SW_SHOW);
    m_wndReport.ShowWindow(bLoggedIn ? SW_SHOW : SW_HIDE);
    m_wndTickL.ShowWindow(bTicks ? SW_SHOW : SW_HIDE);
    m_wndTickR.ShowWindow(bTicks ? SW_SHOW : SW_HIDE);
    m_rcFrame[0].SetRectEmpty();
    m_rcFrame[1].SetRectEmpty();
    if (!bLoggedIn) {
        m_wndLogin.MoveWindow(rcClient);
        return;
    }
    const int W = rcClient.Width();
    const int H = rcClient.Height();
    if (!bTicks) {
        m_wndReport.MoveWindow(rcClient);
        return;
    }
    m_wndReport.MoveWindow(0, 0, W, H / 2);
    if (rcClient.IsRectEmpty() || H / 2 == 0)
        return;
    m_rcFrame[0].SetRect(0, H / 2, W / 2, H);
    m_rcFrame[1].SetRect(W / 2, H / 2, W, H);
    m_rcFrame[0].DeflateRect(1, 1);
    m_rcFrame[1].DeflateRect(1, 1);
    m_wndTickL.MoveWindow(m_rcFrame[0]);
    m_wndTickR.MoveWindow(m_rcFrame[1]);
}

void CReportView::OnPaint()
{
    CPaintDC dc(this);
    if (!m_wndTickR.IsWindowVisible())
        return;
    CReportColorScheme colors;
    if (CMainFrame* pFrame = GetMainFrameOf(this))
        colors.SetScheme(pFrame->GetMatchColorSet());
    CRect rcClient;
    GetClientRect(rcClient);
    const COLORREF clrLine = colors.GetColor(kLineColor);
    dc.FillSolidRect(0, rcClient.Height() / 2 - 1, rcClient.Width(), 2, clrLine);
    for (int i = 0; i < 2; ++i) {
        CRect rcBorder = m_rcFrame[i];
        rcBorder.InflateRect(1, 1);
        CBrush brush((i == 0) == (m_nFocusWnd == 1) ? colors.GetColor(kFocusColor) : clrLine);
        dc.FrameRect(rcBorder, static_cast<HBRUSH>(brush.GetSafeHandle()));
    }
}

LRESULT CReportView::OnTickClicked(WPARAM wParam, LPARAM)
{
    SetFocus();
    SetFocusSide(wParam == 1 ? 1 : 2);
    return 0;
}

CTickPaneWnd* CReportView::GetTickWnd(int nSide)
{
    if (nSide == 1)
        return &m_wndTickL;
    return nSide == 2 ? &m_wndTickR : NULL;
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
