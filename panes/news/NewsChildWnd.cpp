/*
 * A click in the window or in a child of it is seen before dispatch and makes it the split
 * window's active child, while its colours come from the owning main window's set or a default.
 */
#include "panes/news/NewsChildWnd.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "panes/news/NewsSplitWnd.h"

IMPLEMENT_DYNCREATE(CNewsChildWnd, CChildPaneSplitWnd)

BOOL CNewsChildWnd::SetActive(BOOL bActive)
{
    // Both flags are reduced to true or false first, so 2 after TRUE counts as no change and the
    // stored value stays.
    if ((m_bActive != FALSE) == (bActive != FALSE))
        return FALSE;
    m_bActive = bActive;
    return TRUE;
}

COLORREF CNewsChildWnd::GetColor(int nIndex, COLORREF crDefault)
{
    CColorSet* pColors = GetColorSetOf(this);
    return pColors != NULL ? pColors->GetColor(nIndex) : crDefault;
}

void CNewsChildWnd::DrawBackground(CDC* pDC, const CRect& rc)
{
    pDC->FillSolidRect(&rc, GetColor(20, RGB(0, 0, 0)));
}

BOOL CNewsChildWnd::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_LBUTTONDOWN || pMsg->message == WM_LBUTTONDBLCLK) {
        if (auto* pSplit = dynamic_cast<CNewsSplitWnd*>(GetParent()))
            pSplit->SetActiveChild(this);
        if (SetActive(TRUE)) {
            OnActiveChanged();
            Invalidate(TRUE);
        }
    }
    return CChildPaneSplitWnd::PreTranslateMessage(pMsg);
}
