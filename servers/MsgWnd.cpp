#include "servers/MsgWnd.h"

BEGIN_MESSAGE_MAP(CMsgWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

BOOL CMsgWnd::Create(CWnd* pParent, UINT nID)
{
    LPCTSTR pszClass = AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW), NULL, NULL);
    return CWnd::Create(pszClass, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), pParent, nID);
}

void CMsgWnd::SetMessageText(const CString& strText)
{
    m_strText = strText;
    if (m_hWnd != NULL)
        Invalidate(FALSE);
}

void CMsgWnd::Draw(CDC* pDC, const CRect& rect)
{
    pDC->FillSolidRect(&rect, ::GetSysColor(COLOR_WINDOW));
    CFont* pOld = pDC->SelectObject(CFont::FromHandle(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT))));
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
    CRect rcText = rect;
    pDC->DrawText(m_strText, &rcText, DT_CENTER | DT_VCENTER | DT_WORDBREAK | DT_NOPREFIX);
    pDC->SelectObject(pOld);
}

void CMsgWnd::Print(CDC* pDC, int nScale)
{
    CRect rect;
    GetClientRect(&rect);
    rect.right *= nScale;
    rect.bottom *= nScale;
    Draw(pDC, rect);
}

void CMsgWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    Draw(&dc, rect);
}

BOOL CMsgWnd::OnEraseBkgnd(CDC*)
{
    return TRUE;
}
