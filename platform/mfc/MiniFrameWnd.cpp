#include "platform/mfc/MiniFrameWnd.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/SysColors.h"
#include "platform/mfc/DC.h"
#include "platform/mfc/Pen.h"
#include "platform/mfc/WndClass.h"
#include "platform/user/Messages.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CMiniFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMiniFrameWnd, CFrameWnd)
    ON_WM_NCCALCSIZE()
    ON_WM_NCHITTEST()
    ON_WM_NCPAINT()
    ON_WM_NCACTIVATE()
    ON_WM_NCLBUTTONDOWN()
    ON_MESSAGE(WM_SETTEXT, OnSetText)
END_MESSAGE_MAP()

namespace {

constexpr int kThinBorder = 3;
constexpr int kThickBorder = 4;

} // namespace

CMiniFrameWnd::CMiniFrameWnd() : m_bActive(FALSE) {}

BOOL CMiniFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // The mini frame's own styles stand for the window system's.
    if ((cs.style & MFS_THICKFRAME) != 0)
        cs.style |= WS_THICKFRAME;
    cs.dwExStyle |= WS_EX_TOOLWINDOW;
    return CFrameWnd::PreCreateWindow(cs);
}

BOOL CMiniFrameWnd::Create(
    LPCTSTR lpClassName, LPCTSTR lpWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateEx(0, lpClassName, lpWindowName, dwStyle, rect, pParentWnd, nID);
}

BOOL CMiniFrameWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpClassName, LPCTSTR lpWindowName, DWORD dwStyle,
    const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    m_strTitle = lpWindowName;
    // A popup's parent is its owner; a child mini frame gets an id.
    HMENU hMenuOrId = (dwStyle & WS_CHILD) != 0 ? reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)) : nullptr;
    return CWnd::CreateEx(dwExStyle, lpClassName, lpWindowName, dwStyle, rect.left, rect.top,
        rect.right - rect.left, rect.bottom - rect.top, pParentWnd != nullptr ? pParentWnd->GetSafeHwnd() : nullptr,
        hMenuOrId);
}

int CMiniFrameWnd::BorderWidth() const
{
    return (GetStyle() & WS_THICKFRAME) != 0 ? kThickBorder : kThinBorder;
}

CRect CMiniFrameWnd::CaptionRect() const
{
    CRect rect;
    GetWindowRect(&rect);
    rect.OffsetRect(-rect.left, -rect.top);
    int nBorder = BorderWidth();
    rect.DeflateRect(nBorder, nBorder);
    rect.bottom = std::min(rect.bottom, rect.top + ((GetStyle() & WS_CAPTION) == WS_CAPTION ? kCaptionHeight : 0));
    return rect;
}

CRect CMiniFrameWnd::CloseBoxRect() const
{
    CRect rect = CaptionRect();
    if ((GetStyle() & WS_SYSMENU) == 0 || rect.IsRectEmpty())
        return CRect(0, 0, 0, 0);
    rect.DeflateRect(2, 2);
    rect.left = std::max(rect.left, rect.right - rect.Height());
    return rect;
}

void CMiniFrameWnd::CalcWindowRect(LPRECT lpClientRect) const
{
    int nBorder = BorderWidth();
    lpClientRect->left -= nBorder;
    lpClientRect->right += nBorder;
    lpClientRect->bottom += nBorder;
    lpClientRect->top -= nBorder + ((GetStyle() & WS_CAPTION) == WS_CAPTION ? kCaptionHeight : 0);
}

void CMiniFrameWnd::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* lpncsp)
{
    // rgrc[0] is the window rectangle on entry, the client rectangle on return.
    RECT& rect = lpncsp->rgrc[0];
    int nBorder = BorderWidth();
    rect.left += nBorder;
    rect.right -= nBorder;
    rect.bottom -= nBorder;
    rect.top += nBorder + ((GetStyle() & WS_CAPTION) == WS_CAPTION ? kCaptionHeight : 0);
    rect.right = std::max(rect.right, rect.left);
    rect.bottom = std::max(rect.bottom, rect.top);
}

LRESULT CMiniFrameWnd::OnNcHitTest(CPoint point)
{
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    if (!rectWindow.PtInRect(point))
        return HTNOWHERE;
    CPoint pt(point.x - rectWindow.left, point.y - rectWindow.top);
    if (CloseBoxRect().PtInRect(pt))
        return HTCLOSE;
    if (CaptionRect().PtInRect(pt))
        return HTCAPTION;
    CRect rectClient;
    GetClientRect(&rectClient);
    ClientToScreen(&rectClient);
    if (rectClient.PtInRect(point))
        return HTCLIENT;
    if ((GetStyle() & WS_THICKFRAME) == 0)
        return HTBORDER;
    const int nCorner = kCaptionHeight;
    bool bLeft = pt.x < BorderWidth();
    bool bRight = pt.x >= rectWindow.Width() - BorderWidth();
    bool bTop = pt.y < BorderWidth();
    bool bNearLeft = pt.x < nCorner;
    bool bNearRight = pt.x >= rectWindow.Width() - nCorner;
    bool bNearTop = pt.y < nCorner;
    bool bNearBottom = pt.y >= rectWindow.Height() - nCorner;
    if (bTop)
        return bNearLeft ? HTTOPLEFT : bNearRight ? HTTOPRIGHT : HTTOP;
    if (bLeft)
        return bNearTop ? HTTOPLEFT : bNearBottom ? HTBOTTOMLEFT : HTLEFT;
    if (bRight)
        return bNearTop ? HTTOPRIGHT : bNearBottom ? HTBOTTOMRIGHT : HTRIGHT;
    return bNearLeft ? HTBOTTOMLEFT : bNearRight ? HTBOTTOMRIGHT : HTBOTTOM;
}

void CMiniFrameWnd::OnNcPaint()
{
    CWindowDC dc(this);
    CRect rect;
    GetWindowRect(&rect);
    // The client is the bar's to paint.
    CRect rectClient;
    GetClientRect(&rectClient);
    ClientToScreen(&rectClient);
    rectClient.OffsetRect(-rect.left, -rect.top);
    dc.ExcludeClipRect(&rectClient);
    rect.OffsetRect(-rect.left, -rect.top);
    dc.FillSolidRect(&rect, ::GetSysColor(COLOR_BTNFACE));
    dc.FrameRect(&rect, ::GetSysColorBrush(COLOR_WINDOWFRAME));

    CRect rectCaption = CaptionRect();
    if (rectCaption.IsRectEmpty())
        return;
    dc.FillSolidRect(&rectCaption, ::GetSysColor(m_bActive ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
    CString strTitle;
    GetWindowText(strTitle);
    CRect rectText = rectCaption;
    rectText.left += 3;
    CRect rectClose = CloseBoxRect();
    if (!rectClose.IsRectEmpty())
        rectText.right = rectClose.left - 2;
    CGdiObject* pOldFont = dc.SelectStockObject(DEFAULT_GUI_FONT);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(::GetSysColor(m_bActive ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    dc.DrawText(strTitle, &rectText, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX | DT_END_ELLIPSIS);
    if (pOldFont != nullptr)
        dc.SelectObject(pOldFont->m_hObject);
    if (!rectClose.IsRectEmpty()) {
        dc.FillSolidRect(&rectClose, ::GetSysColor(COLOR_BTNFACE));
        ::DrawEdge(dc.m_hDC, &rectClose, EDGE_RAISED, BF_RECT);
        CRect rectCross = rectClose;
        rectCross.DeflateRect(4, 4);
        CPen pen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNTEXT));
        CPen* pOldPen = dc.SelectObject(&pen);
        dc.MoveTo(rectCross.left, rectCross.top);
        dc.LineTo(rectCross.right, rectCross.bottom);
        dc.MoveTo(rectCross.right - 1, rectCross.top);
        dc.LineTo(rectCross.left - 1, rectCross.bottom);
        dc.SelectObject(pOldPen);
    }
}

BOOL CMiniFrameWnd::OnNcActivate(BOOL bActive)
{
    m_bActive = bActive;
    SendMessage(WM_NCPAINT);
    return TRUE;
}

void CMiniFrameWnd::OnNcLButtonDown(UINT nHitTest, CPoint)
{
    if (nHitTest == HTCLOSE) {
        SendMessage(WM_CLOSE);
        return;
    }
    Default();
}

LRESULT CMiniFrameWnd::OnSetText(WPARAM, LPARAM)
{
    LRESULT lResult = Default();
    // A hidden frame draws its caption when it is shown.
    if (IsWindowVisible())
        SendMessage(WM_NCPAINT);
    return lResult;
}
