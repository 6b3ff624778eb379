/*
 * Fills the buffer's paint rectangle at construction, so pixels of an earlier paint cannot show
 * through.
 */
#include "platform/kit/XTMemDC.h"

#include "platform/gdi/SysColors.h"

CXTMemDC::CXTMemDC(CDC* pDC, const CRect& rect, COLORREF clrColor)
    : CXTPBufferDC(pDC != nullptr ? pDC->GetSafeHdc() : nullptr, rect)
{
    FillSolidRect(GetPaintRect(), clrColor);
}

CXTMemDC::CXTMemDC(CDC* pDC, const CRect& rect)
    : CXTMemDC(pDC, rect, ::GetSysColor(COLOR_3DFACE))
{
}
