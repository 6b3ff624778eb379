#include "charts/tools/ToolYValueWnd.h"

namespace {

const int kMargin = 2;

} // namespace

BEGIN_MESSAGE_MAP(CToolYValueWnd, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

BOOL CToolYValueWnd::Create(CWnd* pParent, UINT nID)
{
    return CWnd::Create(NULL, NULL, WS_CHILD | WS_CLIPSIBLINGS, CRect(), pParent, nID);
}

CSize CToolYValueWnd::CalcWindowSize(CDC* pDC, CFont* pFont, const CString& strText)
{
    CFont* pOld = pFont != NULL ? pDC->SelectObject(pFont) : NULL;
    CSize size = pDC->GetTextExtent(strText.IsEmpty() ? CString(" ") : strText);
    if (pOld != NULL)
        pDC->SelectObject(pOld);
    size.cx += 2 * kMargin;
    size.cy += 2 * kMargin;
    return size;
}

BOOL CToolYValueWnd::UpdateLayout(const CString& strText, CFont* pFont, COLORREF crText, COLORREF crBack)
{
    const BOOL bChanged = strText != m_strText;
    m_strText = strText;
    m_pFont = pFont;
    m_crText = crText;
    m_crBack = crBack;
    if (bChanged && GetSafeHwnd() != NULL)
        Invalidate();
    return bChanged;
}

BOOL CToolYValueWnd::ShowAt(const CRect& rc, BOOL bTextChanged, CRect* pCovered)
{
    if (pCovered == NULL) {
        CRect rcCovered;
        const BOOL bMoved = ShowAt(rc, bTextChanged, &rcCovered);
        UncoverParent(rcCovered);
        return bMoved;
    }
    pCovered->SetRectEmpty();
    if (GetSafeHwnd() == NULL)
        return FALSE;
    CRect rcNow;
    GetWindowRect(&rcNow);
    GetParent()->ScreenToClient(&rcNow);
    const BOOL bVisible = IsWindowVisible();
    if (bVisible && !bTextChanged && rcNow == rc)
        return FALSE;
    if (bVisible)
        *pCovered = rcNow;
    SetWindowPos(NULL, rc.left, rc.top, rc.Width(), rc.Height(), SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    UpdateWindow();
    return TRUE;
}

void CToolYValueWnd::UncoverParent(const CRect& rcCovered)
{
    if (!rcCovered.IsRectEmpty() && GetParent() != NULL)
        GetParent()->InvalidateRect(&rcCovered, FALSE);
}

void CToolYValueWnd::Hide(CRect* pCovered)
{
    if (pCovered == NULL) {
        CRect rcCovered;
        Hide(&rcCovered);
        UncoverParent(rcCovered);
        return;
    }
    pCovered->SetRectEmpty();
    if (GetSafeHwnd() == NULL || !IsWindowVisible())
        return;
    GetWindowRect(pCovered);
    GetParent()->ScreenToClient(pCovered);
    ShowWindow(SW_HIDE);
}

BOOL CToolYValueWnd::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CToolYValueWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    dc.FillSolidRect(&rc, m_crBack);
    CFont* pOld = m_pFont != NULL ? dc.SelectObject(m_pFont) : NULL;
    const int nOldMode = dc.SetBkMode(TRANSPARENT);
    const COLORREF crOld = dc.SetTextColor(m_crText);
    dc.DrawText(m_strText, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    dc.SetTextColor(crOld);
    dc.SetBkMode(nOldMode);
    if (pOld != NULL)
        dc.SelectObject(pOld);
}
