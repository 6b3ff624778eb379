#include "trade/quicktrade/QuickTradeDlg3.h"

#include "platform/kit/XTPPaintManager.h"
#include "trade/quicktrade/TradeBarSetting.h"

namespace {

const UINT kTemplate = 244;
const int kEdge = 4;
const int kButtonWidth = 39;
// Width and height by bar size, and the font height.
const CSize kPresets[3] = {CSize(541, 577), CSize(449, 509), CSize(365, 484)};
const int kFontHeights[3] = {20, 15, 12};
const int kDefaultPreset = 1;

} // namespace

BEGIN_MESSAGE_MAP(CQuickTradeDlg3, CQuickTradeHostDlg)
    ON_WM_SIZE()
    ON_WM_GETMINMAXINFO()
    ON_WM_NCHITTEST()
    ON_WM_NCMOUSEMOVE()
    ON_WM_NCLBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_ERASEBKGND()
    ON_WM_ACTIVATE()
    ON_MESSAGE(WM_QT_RELAYOUT, OnRelayout)
END_MESSAGE_MAP()

CQuickTradeDlg3::CQuickTradeDlg3() : CQuickTradeBodyDlg(kTemplate, 0, 0) { }

BOOL CQuickTradeDlg3::InitSettings(CTradeBarSetting3* pSetting)
{
    if (!CQuickTradeBodyDlg::InitSettings(pSetting))
        return FALSE;
    Relayout();
    return TRUE;
}

BOOL CQuickTradeDlg3::InitSideBar(CSideBarStatus* pStatus)
{
    if (!HasBody())
        return FALSE;
    m_wnd.InitSideBar(pStatus);
    Relayout();
    return TRUE;
}

CSideBarStatus* CQuickTradeDlg3::GetSideBarStatus()
{
    return HasBody() ? m_wnd.GetSideBarStatus() : NULL;
}

void CQuickTradeDlg3::OnClosing()
{
    if (HasBody() && m_wnd.GetSetting() != NULL)
        m_wnd.GetSetting()->Save();
}

void CQuickTradeDlg3::Relayout()
{
    if (GetSafeHwnd() == NULL || !HasBody())
        return;
    int nPreset = kDefaultPreset;
    CFont* pCurrent = m_font.GetSafeHandle() != NULL ? &m_font : GetFont();
    // A dialog the window system gave no font takes the kit's.
    if (pCurrent == NULL || pCurrent->GetSafeHandle() == NULL)
        pCurrent = XTPPaintManager()->GetRegularFont();
    LOGFONT lf = {};
    if (pCurrent != NULL && pCurrent->GetLogFont(&lf) != 0) {
        if (CTradeBarSetting3* pSetting = m_wnd.GetSetting()) {
            nPreset = pSetting->GetBarSize();
            if (nPreset < 0 || nPreset > 2)
                return;
            lf.lfHeight = kFontHeights[nPreset];
        }
        m_font.DeleteObject();
        if (m_font.CreateFontIndirect(&lf))
            ::EnumChildWindows(GetSafeHwnd(), CQuickTradeWnd3::SetFontProc, reinterpret_cast<LPARAM>(&m_font));
    }
    int nWidth = kPresets[nPreset].cx;
    const int nHeight = kPresets[nPreset].cy;
    if (m_wnd.GetShowReportWidth() > 0)
        nWidth = m_wnd.GetShowReportWidth();
    const int nSide = static_cast<int>(nWidth / 0.7 * 0.3);
    SetWindowPos(NULL, 0, 0, m_wnd.IsSidePanelShown() ? nWidth + nSide : nWidth, nHeight,
        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CQuickTradeDlg3::OnRelayout(WPARAM, LPARAM)
{
    Relayout();
    Invalidate();
    return 0;
}

// Size and edges -------------------------------------------------------------------

void CQuickTradeDlg3::OnSize(UINT nType, int cx, int cy)
{
    CQuickTradeHostDlg::OnSize(nType, cx, cy);
    if (cx != 0 && cy != 0 && HasBody())
        m_wnd.MoveWindow(0, 0, cx, cy);
}

int CQuickTradeDlg3::GetTopBand()
{
    CTradeBarSetting3* pSetting = HasBody() ? m_wnd.GetSetting() : NULL;
    const int nSize = pSetting != NULL ? pSetting->GetBarSize() : -1;
    return nSize == 0 ? 80 : nSize == 2 ? 70 : 75;
}

int CQuickTradeDlg3::GetMinHeight()
{
    return ::GetSystemMetrics(SM_CYFRAME) + ::GetSystemMetrics(SM_CYSIZE) + GetTopBand();
}

void CQuickTradeDlg3::OnGetMinMaxInfo(MINMAXINFO* lpMMI)
{
    CQuickTradeHostDlg::OnGetMinMaxInfo(lpMMI);
    lpMMI->ptMinTrackSize.y = GetMinHeight();
}

BOOL CQuickTradeDlg3::IsOnResizeEdge(CPoint ptScreen)
{
    CRect rc;
    GetWindowRect(&rc);
    if (!rc.PtInRect(ptScreen))
        return FALSE;
    if (ptScreen.y - rc.top <= kEdge) {
        m_bTopEdge = TRUE;
        return TRUE;
    }
    if (rc.bottom - ptScreen.y <= kEdge) {
        m_bTopEdge = FALSE;
        return TRUE;
    }
    return FALSE;
}

LRESULT CQuickTradeDlg3::OnNcHitTest(CPoint point)
{
    const LRESULT nHit = CQuickTradeHostDlg::OnNcHitTest(point);
    return nHit == HTCAPTION && IsOnResizeEdge(point) ? HTBORDER : nHit;
}

BOOL CQuickTradeDlg3::IsOnSettingsButton(CPoint ptScreen) const
{
    CRect rc;
    GetWindowRect(&rc);
    return m_rcSettings.PtInRect(CPoint(ptScreen.x - rc.left, ptScreen.y - rc.top));
}

void CQuickTradeDlg3::OnNcMouseMove(UINT nHitTest, CPoint point)
{
    CQuickTradeHostDlg::DefWindowProc(WM_NCMOUSEMOVE, nHitTest, MAKELPARAM(point.x, point.y));
    DrawSettingsButton(IsOnSettingsButton(point) ? QT_BMP_SETTINGS_HOT : QT_BMP_SETTINGS);
    ::SetCursor(::LoadCursor(NULL, IsOnResizeEdge(point) ? IDC_SIZENS : IDC_ARROW));
}

void CQuickTradeDlg3::OnNcLButtonDown(UINT nHitTest, CPoint point)
{
    if (IsOnSettingsButton(point) && HasBody())
        m_wnd.SendMessage(WM_COMMAND, QT_IDC_SETTINGSCMD, 0);
    CQuickTradeHostDlg::DefWindowProc(WM_NCLBUTTONDOWN, nHitTest, MAKELPARAM(point.x, point.y));
    if (IsOnResizeEdge(point)) {
        m_bDragging = TRUE;
        SetCapture();
    }
}

void CQuickTradeDlg3::OnMouseMove(UINT nFlags, CPoint point)
{
    CQuickTradeHostDlg::OnMouseMove(nFlags, point);
    if (!m_bDragging)
        return;
    ::SetCursor(::LoadCursor(NULL, IDC_SIZENS));
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    CRect rc;
    GetWindowRect(&rc);
    (m_bTopEdge ? rc.top : rc.bottom) = ptScreen.y;
    if (rc.Height() < GetMinHeight())
        return;
    MoveWindow(&rc);
    Invalidate();
    UpdateWindow();
}

BOOL CQuickTradeDlg3::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CQuickTradeDlg3::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    CQuickTradeHostDlg::OnActivate(nState, pWndOther, bMinimized);
    if (nState != WA_INACTIVE && HasBody())
        m_wnd.FocusByMode();
}

// Caption button -------------------------------------------------------------------

void CQuickTradeDlg3::DrawSettingsButton(UINT nBitmap)
{
    CRect rcWindow;
    GetWindowRect(&rcWindow);
    const int x = rcWindow.Width() - ::GetSystemMetrics(SM_CXFRAME);
    const int nButtons = 3 * (::GetSystemMetrics(SM_CXSIZE) + 1);
    const int nTop = ::GetSystemMetrics(SM_CYFRAME);
    m_rcSettings.SetRect(x - nButtons - kButtonWidth, nTop, x - nButtons, nTop + ::GetSystemMetrics(SM_CYSIZE));
    CDC* pDC = GetWindowDC();
    if (pDC == NULL)
        return;
    CBitmap bitmap;
    CDC memDC;
    if (bitmap.LoadBitmap(nBitmap) && memDC.CreateCompatibleDC(pDC)) {
        CBitmap* pOld = memDC.SelectObject(&bitmap);
        pDC->BitBlt(m_rcSettings.left, m_rcSettings.top, m_rcSettings.Width(), m_rcSettings.Height(), &memDC, 0, 0,
            SRCCOPY);
        memDC.SelectObject(pOld);
    }
    ReleaseDC(pDC);
}

LRESULT CQuickTradeDlg3::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT nResult = CQuickTradeHostDlg::DefWindowProc(message, wParam, lParam);
    if (GetSafeHwnd() == NULL)
        return nResult;
    switch (message) {
    case WM_MOVE:
    case WM_PAINT:
    case WM_NCPAINT:
    case WM_NCACTIVATE:
    case WM_NOTIFY:
        DrawSettingsButton(QT_BMP_SETTINGS);
        break;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_MAXIMIZE || (wParam & 0xFFF0) == SC_RESTORE)
            DrawSettingsButton(QT_BMP_SETTINGS);
        break;
    case WM_LBUTTONUP:
        if (m_bDragging) {
            m_bDragging = FALSE;
            ReleaseCapture();
        }
        break;
    default:
        break;
    }
    return nResult;
}
