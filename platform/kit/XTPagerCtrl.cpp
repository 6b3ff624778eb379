#include "platform/kit/XTPagerCtrl.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/SysColors.h"
#include "platform/mfc/DC.h"
#include "platform/user/SystemMetrics.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CXTPagerCtrl, CWnd)

BEGIN_MESSAGE_MAP(CXTPagerCtrl, CWnd)
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

BOOL CXTPagerCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(NULL, NULL, dwStyle | WS_CLIPCHILDREN, rect, pParentWnd, nID);
}

void CXTPagerCtrl::SetChild(HWND hwndChild)
{
    m_hwndChild = hwndChild;
    m_nPos = 0;
    RecalcSize();
}

void CXTPagerCtrl::SetButtonSize(int nSize)
{
    m_nButtonSize = std::max(nSize, 1);
    RecalcSize();
}

void CXTPagerCtrl::SetBorder(int nBorder)
{
    m_nBorder = std::max(nBorder, 0);
    RecalcSize();
}

int CXTPagerCtrl::ScrollRange() const
{
    if (m_hWnd == nullptr)
        return 0;
    CRect rc;
    GetClientRect(&rc);
    return std::max(0, m_nChildHeight - (rc.Height() - 2 * m_nBorder));
}

CRect CXTPagerCtrl::ButtonRect(BOOL bUp) const
{
    CRect rc;
    GetClientRect(&rc);
    if (bUp)
        rc.bottom = rc.top + m_nButtonSize;
    else
        rc.top = rc.bottom - m_nButtonSize;
    return rc;
}

void CXTPagerCtrl::RecalcSize()
{
    if (m_hWnd == nullptr || m_hwndChild == nullptr)
        return;
    CRect rc;
    GetClientRect(&rc);
    rc.DeflateRect(m_nBorder, m_nBorder);
    NMPGCALCSIZE calc = {};
    calc.hdr.hwndFrom = m_hWnd;
    calc.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    calc.hdr.code = PGN_CALCSIZE;
    calc.dwFlag = PGF_CALCHEIGHT;
    calc.iWidth = rc.Width();
    calc.iHeight = rc.Height();
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_NOTIFY, calc.hdr.idFrom, reinterpret_cast<LPARAM>(&calc));
    m_nChildHeight = std::max(calc.iHeight, 0);
    m_nPos = std::clamp(m_nPos, 0, ScrollRange());
    const int nHeight = std::max(m_nChildHeight, rc.Height());
    ::MoveWindow(m_hwndChild, rc.left, rc.top - m_nPos, rc.Width(), nHeight, TRUE);
    Invalidate();
}

void CXTPagerCtrl::SetPos(int nPos)
{
    m_nPos = std::clamp(nPos, 0, ScrollRange());
    RecalcSize();
}

void CXTPagerCtrl::Scroll(int nDir)
{
    NMPGSCROLL scroll = {};
    scroll.hdr.hwndFrom = m_hWnd;
    scroll.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    scroll.hdr.code = PGN_SCROLL;
    GetClientRect(&scroll.rcParent);
    scroll.iDir = nDir;
    scroll.iYpos = m_nPos;
    scroll.iScroll = std::max(m_nButtonSize, 16);
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_NOTIFY, scroll.hdr.idFrom, reinterpret_cast<LPARAM>(&scroll));
    SetPos(nDir == PGF_SCROLLUP ? m_nPos - scroll.iScroll : m_nPos + scroll.iScroll);
}

void CXTPagerCtrl::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    RecalcSize();
}

BOOL CXTPagerCtrl::OnEraseBkgnd(CDC* pDC)
{
    CRect rc;
    GetClientRect(&rc);
    pDC->FillSolidRect(&rc, ::GetSysColor(COLOR_BTNFACE));
    return TRUE;
}

// The buttons lie over the child's ends, shown only where there is more to see.
void CXTPagerCtrl::OnPaint()
{
    CPaintDC dc(this);
    const COLORREF crFace = ::GetSysColor(COLOR_BTNFACE);
    const COLORREF crArrow = ::GetSysColor(COLOR_BTNTEXT);
    for (BOOL bUp : {TRUE, FALSE}) {
        if (bUp ? m_nPos <= 0 : m_nPos >= ScrollRange())
            continue;
        CRect rc = ButtonRect(bUp);
        dc.FillSolidRect(&rc, crFace);
        dc.Draw3dRect(&rc, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
        const int cx = rc.CenterPoint().x;
        const int cy = rc.CenterPoint().y;
        for (int i = 0; i < 4; ++i) {
            const int y = bUp ? cy - 2 + i : cy + 1 - i;
            dc.FillSolidRect(cx - i, y, 2 * i + 1, 1, crArrow);
        }
    }
}

void CXTPagerCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (m_nPos > 0 && ButtonRect(TRUE).PtInRect(point))
        Scroll(PGF_SCROLLUP);
    else if (m_nPos < ScrollRange() && ButtonRect(FALSE).PtInRect(point))
        Scroll(PGF_SCROLLDOWN);
    else
        CWnd::OnLButtonDown(nFlags, point);
}
