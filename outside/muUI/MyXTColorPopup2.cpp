#include "outside/muUI/MyXTColorPopup2.h"

#include "platform/mfc/DC.h"

namespace {

const COLORREF kCodes[] = {static_cast<COLORREF>(-1), static_cast<COLORREF>(-2), static_cast<COLORREF>(-3)};

} // namespace

CMyXTColorPopup2::CMyXTColorPopup2(BOOL bAutoDelete, DWORD dwPopup) : CMyXTColorPopup(bAutoDelete, dwPopup) {}

BOOL CMyXTColorPopup2::Create(const CRect& rcScreen, CWnd* pParent, int nColors, const COLORREF* pColors,
    COLORREF clrCurrent, COLORREF clrDefault)
{
    return CreateWithExtras(rcScreen, pParent, nColors, pColors, clrCurrent, clrDefault,
        std::vector<COLORREF>(std::begin(kCodes), std::end(kCodes)));
}

BOOL CMyXTColorPopup2::GetRuleCodeColors(COLORREF clr, COLORREF* pFirst, COLORREF* pSecond)
{
    COLORREF first = 0;
    COLORREF second = 0;
    if (clr == kCodes[0]) {
        first = RGB(255, 255, 255);
        second = RGB(0, 0, 0);
    } else if (clr == kCodes[1]) {
        first = RGB(255, 0, 0);
        second = RGB(0, 255, 0);
    } else if (clr == kCodes[2]) {
        first = RGB(0, 255, 0);
        second = RGB(255, 0, 0);
    } else {
        return FALSE;
    }
    if (pFirst != nullptr)
        *pFirst = first;
    if (pSecond != nullptr)
        *pSecond = second;
    return TRUE;
}

void CMyXTColorPopup2::DrawSwatch(CDC* pDC, const CRect& rect, COLORREF clr)
{
    COLORREF first = 0;
    COLORREF second = 0;
    if (!GetRuleCodeColors(clr, &first, &second)) {
        CMyXTColorPopup::DrawSwatch(pDC, rect, clr);
        return;
    }
    CRect left = rect;
    left.right = rect.left + rect.Width() / 2;
    CRect right = rect;
    right.left = left.right;
    pDC->FillSolidRect(&left, first);
    pDC->FillSolidRect(&right, second);
}
