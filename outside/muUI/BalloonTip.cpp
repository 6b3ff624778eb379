#include "outside/muUI/BalloonTip.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/Text.h"
#include "platform/mfc/DC.h"
#include "platform/mfc/WndClass.h"

#include <algorithm>

namespace {

const int kPad = 6;

} // namespace

BEGIN_MESSAGE_MAP(CBalloonTip, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CBalloonTip::CBalloonTip() = default;

CBalloonTip::~CBalloonTip()
{
    if (m_hWnd != nullptr)
        DestroyWindow();
}

CSize CBalloonTip::Measure(const CString& strTitle, const CString& strContent) const
{
    CClientDC dc(const_cast<CBalloonTip*>(this));
    HGDIOBJ hOld = ::SelectObject(dc.m_hDC, ::GetStockObject(DEFAULT_GUI_FONT));
    CSize title = dc.GetTextExtent(strTitle);
    CSize content = dc.GetTextExtent(strContent);
    ::SelectObject(dc.m_hDC, hOld);
    return CSize(std::max(title.cx, content.cx) + 2 * kPad, title.cy + content.cy + 3 * kPad);
}

BOOL CBalloonTip::ShowAt(CWnd* pOwner, CPoint pt, const CString& strTitle, const CString& strContent)
{
    if (m_hWnd == nullptr
        && !CWnd::CreateEx(0, AfxRegisterWndClass(0), nullptr, WS_POPUP | WS_BORDER, CRect(0, 0, 1, 1), pOwner, 0))
        return FALSE;
    m_strTitle = strTitle;
    m_strContent = strContent;
    CSize size = Measure(strTitle, strContent);
    SetWindowPos(nullptr, pt.x, pt.y, size.cx, size.cy, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    Invalidate(FALSE);
    return TRUE;
}

void CBalloonTip::Hide()
{
    if (m_hWnd != nullptr)
        ShowWindow(SW_HIDE);
}

BOOL CBalloonTip::IsShown() const
{
    return m_hWnd != nullptr && IsWindowVisible();
}

void CBalloonTip::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, ::GetSysColor(COLOR_INFOBK));
    HGDIOBJ hOld = ::SelectObject(dc.m_hDC, ::GetStockObject(DEFAULT_GUI_FONT));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(::GetSysColor(COLOR_INFOTEXT));
    CSize title = dc.GetTextExtent(m_strTitle);
    CRect rect(client.left + kPad, client.top + kPad, client.right - kPad, client.top + kPad + title.cy);
    dc.DrawText(m_strTitle, &rect, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
    // The title stands out by an underline rather than another font.
    dc.FillSolidRect(rect.left, rect.bottom, title.cx, 1, ::GetSysColor(COLOR_INFOTEXT));
    rect.OffsetRect(0, title.cy + kPad);
    rect.bottom = client.bottom - kPad;
    dc.DrawText(m_strContent, &rect, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
    ::SelectObject(dc.m_hDC, hOld);
}
