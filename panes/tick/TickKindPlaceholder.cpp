/*
 * Paints a tick child window as plain background with the name of its kind in the centre, then
 * marks the window as name-only.
 */
#include "base/TextUtil.h"
#include "base/ColorSet.h"
#include "base/AppContext.h"
#include "panes/tick/TickChildWnd.h"

void DrawTickKindPlaceholder(CTickChildWnd* pWnd, CDC* pDC, int nKind)
{
    CColorSet* pColors = pWnd->GetColorSet();
    if (pColors == NULL)
        pColors = GetColorSetOf(pWnd);
    CRect rc;
    pWnd->GetClientRect(&rc);
    pDC->FillSolidRect(&rc, pColors != NULL ? pColors->GetColor(20) : RGB(0, 0, 0));
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF crOld = pDC->SetTextColor(pColors != NULL ? pColors->GetColor(21) : RGB(255, 255, 255));
    // Kind n shows string TICK_KIND_NAME_BASE + n; DT_VCENTER takes effect only together with
    // DT_SINGLELINE.
    pDC->DrawText(LoadResString(TICK_KIND_NAME_BASE + static_cast<UINT>(nKind)), &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    pDC->SetTextColor(crOld);
    pDC->SetBkMode(nOldMode);
    pWnd->MarkNameOnly();
}
