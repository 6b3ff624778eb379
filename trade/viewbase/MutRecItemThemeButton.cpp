/*
 * Shows a cell as a single push button. Draw records the button's rectangle, OnMouseMove uses it
 * to set or clear the pressed state, and OnClick reports the command to the parent if a press is
 * still pending.
 */
#include "trade/viewbase/MutRecItemThemeButton.h"

#include "outside/muTrade/MutButtonTheme.h"
#include "trade/viewbase/MutReportCtrl.h"

CMutRecItemThemeButton::CMutRecItemThemeButton(LPCTSTR lpszCaption, UINT nCmdID)
    : m_strCaption(lpszCaption != NULL ? lpszCaption : ""), m_nCmdID(nCmdID)
{
}

int CMutRecItemThemeButton::Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs)
{
    if (pDrawArgs == NULL || pDrawArgs->pDC == NULL || pDrawArgs->pControl == NULL)
        return 0;
    CDC* pDC = pDrawArgs->pDC;
    CCellClip clip(pDC, pDrawArgs->rcItem);
    // Kept for the hit test in OnMouseMove; until the first drawing it is empty and no press can
    // register.
    m_rcButton = pDrawArgs->rcItem;
    m_rcButton.right -= 1;
    m_rcButton.bottom -= 1;
    CMutButtonTheme::DrawMutButton(pDC, m_rcButton, TRUE, m_bPressed, TRUE, FALSE);
    CFont* pOldFont = pDC->SelectObject(pDrawArgs->pControl->GetPaintManager()->GetTextFont());
    pDC->SetTextColor(::GetSysColor(COLOR_BTNTEXT));
    pDC->SetBkMode(TRANSPARENT);
    CRect rcText = m_rcButton;
    // The caption moves one pixel right and down while pressed, to look pushed in.
    if (m_bPressed)
        rcText.OffsetRect(1, 1);
    pDC->DrawText(m_strCaption, &rcText, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
    pDC->SelectObject(pOldFont);
    return 0;
}

void CMutRecItemThemeButton::OnMouseMove(UINT nFlags, CPoint point, CXTPReportControl*)
{
    if (nFlags == MUT_MOUSE_PRESSED && m_rcButton.PtInRect(point))
        m_bPressed = TRUE;
    else if (nFlags == MUT_MOUSE_RELEASED)
        m_bPressed = FALSE;
}

BOOL CMutRecItemThemeButton::OnClick(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs)
{
    // A release seen before the click has already cleared m_bPressed, and then no command is sent.
    if (pClickArgs == NULL || pClickArgs->pControl == NULL || !m_bPressed)
        return TRUE;
    // Cleared before sending, so a redraw or a second click during the parent's handler finds the
    // button up.
    m_bPressed = FALSE;
    CPoint pt(static_cast<int>(m_nCmdID), 0);
    pClickArgs->pControl->SendMessageToParent(pClickArgs->pRow, this, pClickArgs->pColumn, NM_ITEMBUTTONCLICK, &pt);
    return TRUE;
}
