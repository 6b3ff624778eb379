/*
 * Shows a small popup of captions and values beside the cursor and gets out of the mouse's way.
 * Create loads the captions once. After that the public fields have to be filled before ShowAt,
 * because PlaceAt takes the height from the number of lines and OnPaint reads the same fields when
 * the window is drawn. PlaceAt and OnPaint both measure with the bold toolkit font, so the space
 * reserved fits the lines drawn. A mouse move hides the popup; a button press hides it and is sent
 * again to the window found beneath.
 */
#include "panes/option/strategy/StrategyPLTip.h"

#include "frame/MainFrame.h"
#include "panes/option/strategy/StrategyCurve.h"
#include "platform/kit.h"
#include "platform/kit/XTMemDC.h"
#include "platform/kit/XTPColorManager.h"
#include "platform/kit/XTPDrawHelpers.h"
#include "platform/kit/XTPPaintManager.h"
#include "platform/mfc/MessageMap.h"
#include "platform/mfc/WndClass.h"

#include <cstdlib>

namespace {

const COLORREF kBack = RGB(225, 245, 255);
const COLORREF kText = RGB(0, 21, 110);
// The first of a run of consecutive string ids: series i loads 37353 + i, so series 2 takes 37355.
const UINT kSeriesCaptions = 37353;
const UINT kValueCaption = 37363;
const UINT kPriceCaption = 37352;
const UINT kGreekPrefix = 37362;
// The widest line the popup expects: a leg's label and a value.
const char kWidestLine[] = "國國-國國國國國國國國國國 -99999.9999";

// The n-th of the texts a line holds between commas; empty past the last.
CString Token(const CString& strLine, int n)
{
    // Each pass moves nStart just past one more comma. For "A,1.5,255" and n = 1 the comma at 1
    // makes nStart 2, the next comma is at 5, and Mid(2, 3) gives "1.5".
    int nStart = 0;
    for (int i = 0; i < n; ++i) {
        nStart = strLine.Find(',', nStart);
        if (nStart < 0)
            return CString();
        ++nStart;
    }
    const int nEnd = strLine.Find(',', nStart);
    return nEnd < 0 ? strLine.Mid(nStart) : strLine.Mid(nStart, nEnd - nStart);
}

} // namespace

BEGIN_MESSAGE_MAP(CStrategyPLTip, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_RBUTTONDOWN()
ON_WM_MBUTTONDOWN()
END_MESSAGE_MAP()

BOOL CStrategyPLTip::Create(CWnd* pOwner)
{
    // CS_SAVEBITS lets Windows put back the pixels under the popup when it hides, which spares the
    // chart a repaint. The window starts hidden with no size; ShowAt supplies both.
    LPCTSTR lpszClass = AfxRegisterWndClass(CS_SAVEBITS | CS_CLASSDC | CS_HREDRAW | CS_VREDRAW);
    if (!CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, lpszClass, "", WS_POPUP, 0, 0, 0, 0,
            pOwner != nullptr ? pOwner->GetSafeHwnd() : NULL, NULL))
        return FALSE;
    // m_seriesCaptions has room for six, so STRATEGY_SERIES_COUNT must not grow past that without
    // it.
    for (int i = 0; i < STRATEGY_SERIES_COUNT; ++i)
        m_seriesCaptions[i].LoadString(kSeriesCaptions + i);
    m_strValueCaption.LoadString(kValueCaption);
    m_strPriceCaption.LoadString(kPriceCaption);
    m_strGreekPrefix.LoadString(kGreekPrefix);
    return TRUE;
}

// Measures on the popup's own DC, so Create must have succeeded first.
CRect CStrategyPLTip::PlaceAt(CPoint ptScreen)
{
    CClientDC dc(this);
    CFont* pOldFont = dc.SelectObject(XTPPaintManager()->GetRegularBoldFont());
    const CSize size = dc.GetTextExtent(kWidestLine);
    dc.SelectObject(pOldFont);
    // The 3 stands for the price, value and series lines above m_lines. With two lines and a text
    // height of 15 the popup is 5 * 15 + 7 = 82 high. The 6 added to the width is the 3 pixels
    // OnPaint takes off at each side.
    CRect rc(ptScreen, CSize(size.cx + 6, (static_cast<int>(m_lines.GetSize()) + 3) * size.cy + 7));
    rc.OffsetRect(11, 22);
    const CRect rcWork = CXTPDrawHelpers::GetWorkArea(ptScreen);
    // A popup reaching 1930 in a work area that ends at 1920 moves left by 10. Pulled back like
    // this it can come to lie under the cursor, where the next mouse move hides it.
    if (rc.left < rcWork.left)
        rc.OffsetRect(rcWork.left - rc.left, 0);
    else if (rc.right > rcWork.right)
        rc.OffsetRect(rcWork.right - rc.right, 0);
    if (rc.bottom > rcWork.bottom)
        rc.OffsetRect(0, rcWork.bottom - rc.bottom);
    return rc;
}

void CStrategyPLTip::ShowAt(CPoint ptScreen)
{
    const CRect rc = PlaceAt(ptScreen);
    ::SetWindowPos(GetSafeHwnd(), HWND_TOP, rc.left, rc.top, rc.Width(), rc.Height(), SWP_SHOWWINDOW | SWP_NOACTIVATE);
}

BOOL CStrategyPLTip::OnEraseBkgnd(CDC*)
{
    // Reports the background as erased, since OnPaint covers the whole client area and a separate
    // erase would flicker.
    return TRUE;
}

void CStrategyPLTip::OnPaint()
{
    CPaintDC paintDC(this);
    CRect rc;
    GetClientRect(&rc);
    // Drawing goes to memory and reaches the window when dc is destroyed, so dc has to be declared
    // after paintDC.
    CXTMemDC dc(&paintDC, rc, kBack);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kText);
    const COLORREF crDark = XTPColorManager()->GetColor(COLOR_3DDKSHADOW);
    const COLORREF crShadow = XTPColorManager()->GetColor(COLOR_BTNSHADOW);
    dc.Draw3dRect(rc, crDark, crDark);
    rc.DeflateRect(1, 1);
    dc.Draw3dRect(rc, crShadow, crShadow);
    rc.DeflateRect(2, 1);

    CFont* pOldFont = dc.SelectObject(XTPPaintManager()->GetRegularBoldFont());
    // The bold font's height serves the regular-font lines below as well, in step with PlaceAt.
    const int nLine = dc.GetTextExtent("國").cy;
    CRect rcLine(rc.left, rc.top, rc.right, rc.top + nLine);
    CString strNumber;
    dc.DrawText(m_strPriceCaption, rcLine, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
    strNumber.Format("%d", m_nPrice);
    dc.DrawText(strNumber, rcLine, DT_RIGHT | DT_SINGLELINE | DT_VCENTER);
    rcLine.OffsetRect(0, nLine);
    dc.DrawText(m_strValueCaption, rcLine, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
    strNumber.Format("%.4f", m_dValue);
    dc.DrawText(strNumber, rcLine, DT_RIGHT | DT_SINGLELINE | DT_VCENTER);
    // The separator lies 2 pixels inside the top of the series line, which begins at
    // rcLine.bottom.
    dc.FillSolidRect(rc.left, rcLine.bottom + 2, rc.Width(), 1, crShadow);
    rcLine.OffsetRect(0, nLine);
    // An index out of range falls back to series 0, the one series shown without the greek prefix.
    const int nSeries = m_nSeries >= 0 && m_nSeries < STRATEGY_SERIES_COUNT ? m_nSeries : 0;
    const CString strSeries = nSeries != 0 ? m_strGreekPrefix + m_seriesCaptions[nSeries] : m_seriesCaptions[0];
    dc.DrawText(strSeries, rcLine, DT_LEFT | DT_SINGLELINE | DT_VCENTER);

    dc.SelectObject(XTPPaintManager()->GetRegularFont());
    for (INT_PTR i = 0; i < m_lines.GetSize(); ++i) {
        rcLine.OffsetRect(0, nLine);
        const CString strLabel = Token(m_lines[i], 0);
        const CString strValue = Token(m_lines[i], 1);
        const CString strColour = Token(m_lines[i], 2);
        // The colour is a decimal COLORREF: "255" is pure red, and a missing third text reads as
        // 0, black.
        dc.SetTextColor(static_cast<COLORREF>(strtoul(strColour, nullptr, 10)));
        dc.DrawText(strValue, rcLine, DT_RIGHT | DT_SINGLELINE | DT_VCENTER);
        // A long symbol name gives way to the value.
        CRect rcLabel = rcLine;
        rcLabel.right -= dc.GetTextExtent(strValue).cx + 4;
        dc.DrawText(strLabel, rcLabel, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    }
    dc.SelectObject(pOldFont);
}

void CStrategyPLTip::OnMouseMove(UINT nFlags, CPoint point)
{
    ShowWindow(SW_HIDE);
    CWnd::OnMouseMove(nFlags, point);
}

void CStrategyPLTip::OnLButtonDown(UINT nFlags, CPoint point)
{
    ForwardClick(WM_LBUTTONDOWN, nFlags, point);
    CWnd::OnLButtonDown(nFlags, point);
}

void CStrategyPLTip::OnRButtonDown(UINT nFlags, CPoint point)
{
    ForwardClick(WM_RBUTTONDOWN, nFlags, point);
    CWnd::OnRButtonDown(nFlags, point);
}

void CStrategyPLTip::OnMButtonDown(UINT nFlags, CPoint point)
{
    ForwardClick(WM_MBUTTONDOWN, nFlags, point);
    CWnd::OnMButtonDown(nFlags, point);
}

void CStrategyPLTip::ForwardClick(UINT nMessage, UINT nFlags, CPoint point)
{
    // The popup must be hidden first, or WindowFromPoint would find the popup itself.
    ShowWindow(SW_HIDE);
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    const HWND hTarget = ::WindowFromPoint(ptScreen);
    if (hTarget == NULL || hTarget == GetSafeHwnd() || ::IsChild(hTarget, GetSafeHwnd()))
        return;
    // A sent click skips the steps Windows takes before a real one, so the hit test and the
    // activation request are made here, in that order, as the second carries the first's result.
    const LRESULT nHit = ::SendMessage(hTarget, WM_NCHITTEST, 0, MAKELPARAM(ptScreen.x, ptScreen.y));
    CWnd* pMain = GetMainFrameOf(this);
    ::SendMessage(hTarget, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(pMain != nullptr ? pMain->GetSafeHwnd() : NULL),
        MAKELPARAM(static_cast<WORD>(nHit), nMessage));
    // Button messages carry client coordinates, so the point is converted again for the target.
    CPoint ptClient = ptScreen;
    ::ScreenToClient(hTarget, &ptClient);
    ::SendMessage(hTarget, nMessage, nFlags, MAKELPARAM(ptClient.x, ptClient.y));
}
