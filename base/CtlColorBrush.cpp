/*
 * Remakes the caller's brush on every call, whatever the control kind, so *phBrush must start as
 * NULL or an owned brush.
 */
#include "base/CtlColorBrush.h"

#include "base/ColorSet.h"

HBRUSH RenewStaticColors(CDC* pDC, CColorSet* pColors, UINT nCtlColor, HBRUSH* phBrush)
{
    if (*phBrush != NULL)
        ::DeleteObject(*phBrush);
    *phBrush = ::CreateSolidBrush(pColors->GetColor(20));
    if (nCtlColor != CTLCOLOR_STATIC)
        return NULL;
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(pColors->GetColor(21));
    return *phBrush;
}
