/*
 * Shows one centred line of text over a filled background. Painting and printing both end in Draw,
 * which differs between them only in the device context and the rectangle.
 */
#include "servers/MsgWnd.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"

namespace {
const int kBackColor = 20;
const int kTextColor = 21;
}

BEGIN_MESSAGE_MAP(CMsgWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

BOOL CMsgWnd::Create(CWnd* pParent, UINT nID)
{
    // The class has no background brush, and OnEraseBkgnd reports the work as done; Draw fills the
    // area itself, which avoids flicker.
    LPCTSTR pszClass = AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW), NULL, NULL);
    return CWnd::Create(pszClass, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), pParent, nID);
}

int CMsgWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_font.ResetFontSize();
    return 0;
}

void CMsgWnd::Show(BOOL bShow)
{
    ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    m_bShown = bShow;
}

void CMsgWnd::Draw(CDC* pDC, const CRect& rect)
{
    CColorSet* pColors = GetColorSetOf(this);
    if (pDC == NULL || pColors == NULL)
        return;
    // The background is filled before the font is looked up, so a missing font leaves a plain area
    // without text.
    pDC->FillSolidRect(&rect, pColors->GetColor(kBackColor));
    CFontRef* pFont = m_font.GetFont(0, TRUE);
    if (pFont == NULL || pFont->GetFont() == NULL)
        return;
    CFont* pOld = pDC->SelectObject(pFont->GetFont());
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(pColors->GetColor(kTextColor));
    CRect rcText = rect;
    pDC->DrawText(m_strText, &rcText, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    // The former font goes back in, as the device context must not keep a font it does not own.
    pDC->SelectObject(pOld);
}

void CMsgWnd::DrawContent(CDC* pDC)
{
    CRect rect;
    GetClientRect(&rect);
    Draw(pDC, rect);
}

void CMsgWnd::Print(CDC* pDC, int nScale)
{
    CRect rect;
    GetClientRect(&rect);
    // A client area of 200 by 100 at scale 3 prints into 600 by 300.
    rect.right *= nScale;
    rect.bottom *= nScale;
    Draw(pDC, rect);
}

void CMsgWnd::OnPaint()
{
    CPaintDC dc(this);
    DrawContent(&dc);
}

BOOL CMsgWnd::OnEraseBkgnd(CDC*)
{
    return TRUE;
}
