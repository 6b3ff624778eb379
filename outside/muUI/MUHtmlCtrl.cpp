#include "outside/muUI/MUHtmlCtrl.h"

#include "platform/mfc/DC.h"
#include "platform/mfc/WndClass.h"

IMPLEMENT_DYNCREATE(CMUHtmlCtrl, CWnd)

BEGIN_MESSAGE_MAP(CMUHtmlCtrl, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace {

// The page backgrounds of the colour schemes, as the style sheets give them.
const COLORREF kSchemeBack[] = {RGB(255, 255, 255), RGB(0, 0, 0), RGB(16, 24, 48), RGB(40, 44, 52),
    RGB(240, 248, 240), RGB(250, 246, 236)};

} // namespace

CMUHtmlCtrl::CMUHtmlCtrl() = default;

CMUHtmlCtrl::~CMUHtmlCtrl()
{
    if (m_hWnd != nullptr)
        DestroyWindow();
}

BOOL CMUHtmlCtrl::Create(const RECT& rect, CWnd* pParentWnd, UINT nID, int nMode, int nScheme, DWORD dwStyle)
{
    m_nMode = nMode;
    m_nScheme = nScheme;
    return CWnd::CreateEx(0, AfxRegisterWndClass(0), nullptr, dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

void CMUHtmlCtrl::SetScheme(int nScheme)
{
    m_nScheme = nScheme;
    if (m_hWnd != nullptr)
        Invalidate(FALSE);
}

BOOL CMUHtmlCtrl::Navigate(LPCTSTR lpszURL, DWORD, LPCTSTR, LPCTSTR, LPVOID, DWORD)
{
    if (lpszURL == nullptr)
        return FALSE;
    m_strURL = lpszURL;
    return TRUE;
}

BOOL CMUHtmlCtrl::SetHTML(LPCTSTR lpszHTML, BOOL bRedraw)
{
    m_strHTML = lpszHTML != nullptr ? lpszHTML : "";
    if (bRedraw && m_hWnd != nullptr)
        Invalidate(FALSE);
    return TRUE;
}

COLORREF CMUHtmlCtrl::GetBackColor() const
{
    bool known = m_nScheme >= 0 && m_nScheme < static_cast<int>(sizeof kSchemeBack / sizeof kSchemeBack[0]);
    return kSchemeBack[known ? m_nScheme : 0];
}

void CMUHtmlCtrl::Printing(CDC* pDC, int nScale)
{
    if (pDC == nullptr || m_hWnd == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    int nTimes = nScale > 0 ? nScale : 1;
    pDC->FillSolidRect(0, 0, client.Width() * nTimes, client.Height() * nTimes, GetBackColor());
}

BOOL CMUHtmlCtrl::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CMUHtmlCtrl::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, GetBackColor());
}
