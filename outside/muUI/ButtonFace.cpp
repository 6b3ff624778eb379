#include "outside/muUI/ButtonFace.h"

#include "platform/gdi/SysColors.h"
#include "platform/mfc/DC.h"

void MUUIDrawButtonFace(CDC* pDC, const CRect& rect, BOOL bDown, BOOL bFrame)
{
    pDC->FillSolidRect(&rect, ::GetSysColor(bDown ? COLOR_BTNSHADOW : COLOR_BTNFACE));
    if (bDown)
        pDC->Draw3dRect(&rect, ::GetSysColor(COLOR_3DDKSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
    else if (bFrame)
        pDC->Draw3dRect(&rect, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
}
