#include "trade/reports/ReportQueryLoginView.h"

#include "base/MainWindow.h"
#include "outside/PostProxy/PostProxy.h"
#include "outside/VEXProxy/VEXProxy.h"
#include "quotedata/StockMgr.h"
#include "trade/reports/ReportMatchWnd.h"

#include <algorithm>
#include <cstdlib>

namespace {

const UINT kLoginPanelID = 9708;
const UINT kLeftTickID = 9695;
const UINT kRightTickID = 9696;
const int kLineColor = 2;
const int kFocusColor = 3;

} // namespace

IMPLEMENT_DYNAMIC(CReportQueryLoginView, CReportViewBase)

BEGIN_MESSAGE_MAP(CReportQueryLoginView, CReportViewBase)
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
    const LPCTSTR lpszTickClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW));
    if (!m_wndLogin.CreateEx(0, strClass, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), this,
            kLoginPanelID)
        || !CreateReportWnd(strClass)
        || !m_wndTickL.CreateEx(0, lpszTickClass, "", WS_CHILD | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), this, kLeftTickID)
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
    if (IsReportShown() && pMsg->message == WM_KEYDOWN) {
        // Tab moves the symbol focus to the other tick window.
        if (pMsg->wParam == VK_TAB) {
            SetFocusSide(m_nFocusWnd == 1 ? 2 : 1);
            return TRUE;
        }
        if (pMsg->wParam >= VK_PRIOR && pMsg->wParam <= VK_DOWN) {
            GetReportWindow().SendMessage(WM_KEYDOWN, pMsg->wParam, pMsg->lParam);
            return TRUE;
        }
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
    // Laid out first: the subscription hands over the records it already
    // holds at once, and a hidden report lets them pass.
    RecalcLayout();
    if (!IsQueryLoggedIn()) {
        m_wndLogin.Invalidate();
        return;
    }
    StartReport();
    m_wndTickL.InitialUpdate();
    m_wndTickR.InitialUpdate();
    GetReportFocus().SetFocus();
}

void CReportQueryLoginView::RecalcLayout()
{
    if (m_wndLogin.GetSafeHwnd() == NULL || GetReportWindow().GetSafeHwnd() == NULL || m_wndTickL.GetSafeHwnd() == NULL
        || m_wndTickR.GetSafeHwnd() == NULL)
        return;
    CRect rcClient;
    GetClientRect(rcClient);
    const BOOL bLoggedIn = IsQueryLoggedIn();
    const BOOL bTicks = bLoggedIn && IsTickPaneShown();
    m_wndLogin.ShowWindow(bLoggedIn ? SW_HIDE : SW_SHOW);
    GetReportWindow().ShowWindow(bLoggedIn ? SW_SHOW : SW_HIDE);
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
        GetReportWindow().MoveWindow(rcClient);
        return;
    }
    GetReportWindow().MoveWindow(0, 0, W, H / 2);
    if (rcClient.IsRectEmpty() || H / 2 == 0)
        return;
    m_rcFrame[0].SetRect(0, H / 2, W / 2, H);
    m_rcFrame[1].SetRect(W / 2, H / 2, W, H);
    m_rcFrame[0].DeflateRect(1, 1);
    m_rcFrame[1].DeflateRect(1, 1);
    m_wndTickL.MoveWindow(m_rcFrame[0]);
    m_wndTickR.MoveWindow(m_rcFrame[1]);
}

void CReportQueryLoginView::OnPaint()
{
    CPaintDC dc(this);
    if (!m_wndTickR.IsWindowVisible())
        return;
    CReportColorScheme colors;
    if (IMainWindow* pFrame = GetMainWindowOf(this))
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

LRESULT CReportQueryLoginView::OnTickClicked(WPARAM wParam, LPARAM)
{
    SetFocus();
    SetFocusSide(wParam == 1 ? 1 : 2);
    return 0;
}

CTickPaneWnd* CReportQueryLoginView::GetTickWnd(int nSide)
{
    if (nSide == 1)
        return &m_wndTickL;
    return nSide == 2 ? &m_wndTickR : NULL;
}

LRESULT CReportQueryLoginView::PassToReport(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    return IsReportShown() ? GetReportWindow().SendMessage(nMsg, wParam, lParam) : 0;
}

LRESULT CReportQueryLoginView::OnQuoteData(WPARAM wParam, LPARAM lParam)
{
    return PassToReport(WM_ZUL_QUOTEDATA, wParam, lParam);
}

LRESULT CReportQueryLoginView::OnMessageData(WPARAM wParam, LPARAM lParam)
{
    return PassToReport(WM_ZUL_MESSAGEDATA, wParam, lParam);
}

LRESULT CReportQueryLoginView::OnMsgQueryReady(WPARAM wParam, LPARAM lParam)
{
    return PassToReport(ZNM_WM_QUERYREADY, wParam, lParam);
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
    for (CWnd* pWnd : { static_cast<CWnd*>(&m_wndTickL), static_cast<CWnd*>(&m_wndTickR), &GetReportWindow() })
        if (pWnd->GetSafeHwnd() != NULL)
            pWnd->PostMessage(WM_COMMAND, nID, 0);
}
