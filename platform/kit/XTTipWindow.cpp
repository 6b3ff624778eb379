/*
 * Shows a tip window and takes it down again by means of three timers. ShowTipWindow stores the
 * request and either calls ShowNow or starts the show timer; ShowNow measures, places and shows
 * the window, then starts the timer that watches the cursor and, if asked for, the one that limits
 * the time. HideTipWindow stops all three. MeasureTip and OnPaint both go through ForEachLine, so
 * the lines and fonts measured are the ones drawn.
 */
#include "platform/kit/XTTipWindow.h"

#include "platform/kit/XTPPaintManager.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/SysColors.h"
#include "platform/mfc/DC.h"
#include "platform/mfc/WndClass.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/Window.h"

#include <algorithm>

namespace {

enum : UINT_PTR { kShowTimer = 1, kWatchTimer = 2, kElapseTimer = 3 };
const UINT kWatchMs = 100;

} // namespace

BEGIN_MESSAGE_MAP(CXTTipWindow, CWnd)
    ON_WM_PAINT()
    ON_WM_TIMER()
END_MESSAGE_MAP()

CXTTipWindow::~CXTTipWindow()
{
    if (GetSafeHwnd() != NULL)
        DestroyWindow();
}

BOOL CXTTipWindow::Create(CWnd* pParentWnd)
{
    m_pParentWnd = pParentWnd;
    LPCTSTR lpszClass = AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW));
    return CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, lpszClass, nullptr, WS_POPUP | WS_BORDER, 0, 0,
        0, 0, pParentWnd != nullptr ? pParentWnd->GetSafeHwnd() : NULL, NULL);
}

void CXTTipWindow::SetTipText(LPCTSTR lpszTitle, LPCTSTR lpszText, BOOL bRedraw)
{
    m_strTitle = lpszTitle != nullptr ? lpszTitle : "";
    m_strText = lpszText != nullptr ? lpszText : "";
    // A visible tip is measured and placed again, since new text changes its size; a hidden one
    // uses the text when it next shows.
    if (bRedraw && GetSafeHwnd() != NULL && IsWindowVisible())
        ShowNow();
}

BOOL CXTTipWindow::ShowTipWindow(const CRect& rectChild, const CPoint& point, DWORD dwTipStyle, UINT nDelay,
    UINT nElapse, BOOL bCenterHorz, BOOL bShowTitle)
{
    if (GetSafeHwnd() == NULL)
        return FALSE;
    m_rcChild = rectChild;
    m_ptShow = point;
    m_dwStyle = dwTipStyle;
    m_nElapse = nElapse;
    m_bCenterHorz = bCenterHorz;
    m_bShowTitle = bShowTitle;
    if (nDelay > 0) {
        // Setting a timer that is already running restarts it, so of several delayed requests in a
        // row only the last one shows.
        SetTimer(kShowTimer, nDelay, nullptr);
        return TRUE;
    }
    ShowNow();
    return TRUE;
}

void CXTTipWindow::HideTipWindow()
{
    if (GetSafeHwnd() == NULL)
        return;
    KillTimer(kShowTimer);
    KillTimer(kWatchTimer);
    KillTimer(kElapseTimer);
    ShowWindow(SW_HIDE);
}

void CXTTipWindow::ForEachLine(const std::function<void(const CString&, CFont*)>& fnLine) const
{
    if (m_bShowTitle && !m_strTitle.IsEmpty())
        fnLine(m_strTitle, XTPPaintManager()->GetRegularBoldFont());
    int nStart = 0;
    // The test is <= so that an empty text still gives one empty line. For "ab\nc", of length 4,
    // the start goes 0, 3, 5: it yields "ab" and "c", then stops.
    while (nStart <= m_strText.GetLength()) {
        int nEnd = m_strText.Find('\n', nStart);
        if (nEnd < 0)
            nEnd = m_strText.GetLength();
        fnLine(m_strText.Mid(nStart, nEnd - nStart), XTPPaintManager()->GetRegularFont());
        nStart = nEnd + 1;
    }
}

CSize CXTTipWindow::MeasureTip(CDC* pDC) const
{
    CSize size(0, 0);
    auto addLine = [&](const CString& strLine, CFont* pFont) {
        CFont* pOld = pDC->SelectObject(pFont);
        // A blank stands in for an empty line, so that the line still takes up height.
        const CSize szLine = pDC->GetTextExtent(strLine.IsEmpty() ? CString(" ") : strLine);
        pDC->SelectObject(pOld);
        size.cx = std::max(size.cx, szLine.cx);
        size.cy += szLine.cy + m_nLineSpace;
    };
    ForEachLine(addLine);
    const int nBorder = (m_dwStyle & TWS_XT_THICKBORDER) != 0 ? 2 : 1;
    // With the default margins a thin border adds 18 to the width and 6 to the height; a thick one
    // adds 20 and 8.
    return CSize(size.cx + 2 * (m_szMargin.cx + nBorder) + 12, size.cy + 2 * (m_szMargin.cy + nBorder));
}

void CXTTipWindow::ShowNow()
{
    CClientDC dc(this);
    const CSize size = MeasureTip(&dc);
    CPoint pt = m_ptShow;
    if (m_pParentWnd != nullptr)
        m_pParentWnd->ClientToScreen(&pt);
    // Half a cursor's height and a little more keeps the tip clear of the pointer: a 32-pixel
    // cursor puts it 20 below the point.
    pt.y += ::GetSystemMetrics(SM_CYCURSOR) / 2 + 4;
    if (m_bCenterHorz)
        pt.x -= size.cx / 2;
    ::SetWindowPos(m_hWnd, HWND_TOPMOST, pt.x, pt.y, size.cx, size.cy, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    // A tip already showing at the same size would otherwise keep its old picture.
    Invalidate(FALSE);
    SetTimer(kWatchTimer, kWatchMs, nullptr);
    if (m_nElapse > 0)
        SetTimer(kElapseTimer, m_nElapse, nullptr);
}

void CXTTipWindow::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kShowTimer) {
        // Timers repeat until killed, and this one must fire once.
        KillTimer(kShowTimer);
        ShowNow();
        return;
    }
    if (nIDEvent == kElapseTimer) {
        HideTipWindow();
        return;
    }
    CPoint pt;
    ::GetCursorPos(&pt);
    if (m_pParentWnd != nullptr)
        m_pParentWnd->ScreenToClient(&pt);
    // The child's rectangle is in the parent's client coordinates, hence the conversion above.
    // This check polls, so the tip can outlast the cursor's leaving by about one watch interval.
    if (!m_rcChild.PtInRect(pt))
        HideTipWindow();
}

void CXTTipWindow::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    dc.FillSolidRect(rc, ::GetSysColor(COLOR_INFOBK));
    const COLORREF clrFrame = ::GetSysColor(COLOR_INFOTEXT);
    dc.Draw3dRect(rc, clrFrame, clrFrame);
    if ((m_dwStyle & TWS_XT_THICKBORDER) != 0) {
        rc.DeflateRect(1, 1);
        dc.Draw3dRect(rc, clrFrame, clrFrame);
    }
    rc.DeflateRect(m_szMargin.cx + 3, m_szMargin.cy + 1);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(clrFrame);
    auto drawLine = [&](const CString& strLine, CFont* pFont) {
        CFont* pOld = dc.SelectObject(pFont);
        dc.TextOut(rc.left, rc.top, strLine);
        // rc.top serves as the drawing position, moving down by the same height and spacing that
        // MeasureTip added up.
        rc.top += dc.GetTextExtent(strLine.IsEmpty() ? CString(" ") : strLine).cy + m_nLineSpace;
        dc.SelectObject(pOld);
    };
    ForEachLine(drawLine);
}
