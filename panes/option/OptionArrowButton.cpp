/*
 * Draws the whole button in DrawItem, which Windows calls because of the owner-draw style, with
 * colours from the colour set or built-in ones when it is NULL. Background erasing is suppressed,
 * as DrawItem fills the full rectangle first. The colour set is borrowed and must outlive the
 * button or be replaced through SetColorSet.
 */
#include "panes/option/OptionArrowButton.h"

#include "base/ColorSet.h"
#include "platform/mfc/DC.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(COptionArrowButton, CButton)
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace {

const int kBackColor = 211;
const int kArrowColor = 56;
const int kFrameLight = 52;
const int kFrameDark = 53;

} // namespace

BOOL COptionArrowButton::Create(const RECT& rect, CWnd* pParent, UINT nID, BOOL bForward, CColorSet* pColors)
{
    m_bForward = bForward;
    m_pColors = pColors;
    // WS_VISIBLE is left out, so the button stays hidden until its owner shows it.
    return CButton::Create("", WS_CHILD | WS_CLIPSIBLINGS | BS_CENTER | BS_OWNERDRAW, rect, pParent, nID);
}

COLORREF COptionArrowButton::Color(int nIndex, COLORREF crDefault) const
{
    return m_pColors != NULL ? m_pColors->GetColor(nIndex) : crDefault;
}

BOOL COptionArrowButton::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void COptionArrowButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    const CRect rc(lpDrawItemStruct->rcItem);
    const BOOL bDisabled = (lpDrawItemStruct->itemState & ODS_DISABLED) != 0;
    const BOOL bPressed = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    pDC->FillSolidRect(&rc, Color(kBackColor, RGB(0, 0, 64)));
    // A triangle of columns narrowing towards its point.
    const COLORREF crArrow = bDisabled ? RGB(128, 128, 128) : Color(kArrowColor, RGB(255, 255, 255));
    // A button 20 wide and 30 high gives nHalf 6 and nBase 7: a forward arrow runs from x 7, 11
    // pixels tall, to x 12, 1 pixel tall.
    const int nHalf = std::max(std::min(rc.Height(), rc.Width()) / 3, 2);
    const int nMiddle = rc.top + rc.Height() / 2;
    const int nBase = rc.left + (rc.Width() - nHalf) / 2;
    for (int i = 0; i < nHalf; ++i) {
        const int x = m_bForward ? nBase + i : nBase + nHalf - 1 - i;
        const int nReach = nHalf - 1 - i;
        pDC->FillSolidRect(x, nMiddle - nReach, 1, 2 * nReach + 1, crArrow);
    }
    if (!bDisabled) {
        const COLORREF crLight = Color(kFrameLight, RGB(192, 192, 192));
        const COLORREF crDark = Color(kFrameDark, RGB(64, 64, 64));
        pDC->Draw3dRect(&rc, bPressed ? crDark : crLight, bPressed ? crLight : crDark);
    }
}
