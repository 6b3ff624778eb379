#include "outside/muGraphic/DrawFunc.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/Text.h"
#include "platform/mfc/DC.h"

void CDrawFunc::DrawTextICON(CDC* pDC, const CRect& rect, LPCTSTR lpszText, COLORREF crFirst, COLORREF crSecond)
{
    if (pDC == nullptr || rect.IsRectEmpty())
        return;
    pDC->FillSolidRect(&rect, crSecond);
    HBRUSH frame = ::CreateSolidBrush(crFirst);
    pDC->FrameRect(&rect, frame);
    ::DeleteObject(frame);
    if (lpszText == nullptr || *lpszText == '\0')
        return;
    int nOldMode = pDC->SetBkMode(TRANSPARENT);
    COLORREF crOld = pDC->SetTextColor(crFirst);
    CRect text(rect);
    pDC->DrawText(lpszText, -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    pDC->SetTextColor(crOld);
    pDC->SetBkMode(nOldMode);
}
