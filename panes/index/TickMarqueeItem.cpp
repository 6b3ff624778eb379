/*
 * Lays out and paints one symbol's entry in a scrolling bar: name, time, price and change side by
 * side. Measure computes the boxes relative to the item's own origin, and the width, hit test and
 * drawing all rely on them, so it must run again after a text or font changes. Draw shifts the
 * boxes to the item's place and takes its colours from GetColorState.
 */
#include "panes/index/TickMarqueeItem.h"

#include "base/ColorSet.h"
#include "base/FontRef.h"
#include "outside/muGraphic/DrawFunc.h"
#include "panes/index/MarqueeWnd.h"
#include "panes/tick/RUVPaneWnd.h"

#include <algorithm>

namespace {

const int kNameX = 20;
const int kGap = 5;
const int kTextColor = 21;
const int kUpColor = 28;
const int kDownColor = 29;

// Places a text 5 pixels right of the previous box: after a right edge of 80, a text 30 wide spans
// 85 to 115. An empty text adds no gap.
CRect After(const CRect& rcPrev, const CString& str, CDC* pDC, CFontRef* pFont)
{
    const CSize size = pFont->DoCalcTextSize(pDC, str);
    const int x = rcPrev.right + (str.IsEmpty() ? 0 : kGap);
    return CRect(x, 0, x + size.cx, size.cy);
}

} // namespace

// The order decides: a price at the upper limit gives 4 even though it has also risen, and the
// lower limit is tested before an ordinary fall. Without a positive price the state is 1, the
// neutral one.
int CTickMarqueeItem::GetColorState() const
{
    const int P = m_nPrice;
    const int C = m_nChange;
    if (P > 0 && P == m_nLimitUp)
        return 4;
    if (C > 0 && P > 0)
        return 2;
    if (P > 0 && P == m_nLimitDown)
        return 5;
    if (C < 0 && P > 0)
        return 3;
    return 1;
}

void CTickMarqueeItem::Measure(CDC* pDC, CFontRef* pTextFont, CFontRef* pDigitFont)
{
    if (pDC == NULL || pTextFont == NULL || pDigitFont == NULL)
        return;
    const CSize sizeName = pTextFont->DoCalcTextSize(pDC, m_strText);
    m_rcText = CRect(kNameX, 0, kNameX + sizeName.cx, sizeName.cy);
    m_rcTime = After(m_rcText, m_strTime, pDC, pDigitFont);
    m_rcPrice = After(m_rcTime, m_strPrice, pDC, pDigitFont);
    m_rcChange = After(m_rcPrice, m_strChange, pDC, pDigitFont);
    // Makes room for the triangle that Draw puts before the change: a text 40 wide and 14 high
    // gets a box 56 wide.
    if (!m_strChange.IsEmpty())
        m_rcChange.right += m_rcChange.Height() + 2;
    // One common bottom lets the vertically centred texts share a line and puts the hover
    // underline at the same height for each part.
    const int nBottom = std::max({m_rcText.bottom, m_rcTime.bottom, m_rcPrice.bottom, m_rcChange.bottom});
    for (CRect* pRect : {&m_rcText, &m_rcTime, &m_rcPrice, &m_rcChange})
        pRect->bottom = nBottom;
}

int CTickMarqueeItem::GetItemHeight() const
{
    return std::max({10, m_rcText.Height(), m_rcPrice.Height(), m_rcChange.Height()});
}

int CTickMarqueeItem::GetWidth()
{
    // Measured boxes start at x = 20, so a right edge of 0 means Measure has not run; a width is
    // then estimated from the height. After measuring, the space behind the item grows with its
    // height: right edge 220 and height 14 give 290.
    if (m_rcChange.right == 0)
        return 20 * GetItemHeight();
    return m_rcChange.right + kGap * GetItemHeight();
}

int CTickMarqueeItem::GetTextWidth()
{
    return std::max(0, static_cast<int>(m_rcChange.right - m_rcText.left));
}

// Only the name reacts to the mouse, and only when the item has a key. The point is relative to
// the item, like the boxes, and the 1 returned is the name's number in GetPartRect.
int CTickMarqueeItem::HitTest(int x, int y)
{
    return m_nKey != -1 && m_rcText.PtInRect(CPoint(x, y)) ? 1 : 0;
}

CRect CTickMarqueeItem::GetPartRect(int nPart)
{
    switch (nPart) {
    case 1: return m_rcText;
    case 2: return m_rcPrice;
    case 3: return m_rcChange;
    // Draw takes the empty box as nothing to underline.
    default: return CRect(0, 0, 0, 0);
    }
}

void CTickMarqueeItem::Draw(MarqueeDrawInfo info)
{
    // A step repaints a strip: the items outside it are left alone.
    CRect rcItem(0, 0, GetWidth(), std::max(GetItemHeight(), static_cast<int>(m_rcText.bottom)));
    rcItem.OffsetRect(info.ptOrigin);
    CRect rcMeet;
    if (!rcMeet.IntersectRect(rcItem, info.rcClip))
        return;
    CDC* pDC = info.pDC;
    auto color = [&](int n) { return info.pColorSet != NULL ? info.pColorSet->GetColor(n) : RGB(255, 255, 255); };
    auto at = [&](CRect rc) {
        rc.OffsetRect(info.ptOrigin);
        return rc;
    };
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF crOld = pDC->SetTextColor(color(kTextColor));
    const UINT nFormat = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
    CFont* pOldFont = info.pTextFont != NULL ? pDC->SelectObject(info.pTextFont) : NULL;
    CRect rc = at(m_rcText);
    pDC->DrawText(m_strText, &rc, nFormat);
    if (info.pDigitFont != NULL)
        pDC->SelectObject(info.pDigitFont);
    rc = at(m_rcTime);
    pDC->DrawText(m_strTime, &rc, nFormat);

    const int nState = GetColorState();
    rc = at(m_rcPrice);
    // At a limit the price is drawn on a filled background. The mode must return to transparent
    // right after it, or the change text would be filled as well.
    if (nState == 4 || nState == 5) {
        pDC->SetBkMode(OPAQUE);
        pDC->SetBkColor(color(nState == 4 ? 31 : 33));
        pDC->SetTextColor(color(nState == 4 ? 347 : 348));
    } else {
        pDC->SetTextColor(color(nState == 2 ? kUpColor : nState == 3 ? kDownColor : kTextColor));
    }
    pDC->DrawText(m_strPrice, &rc, nFormat);
    pDC->SetBkMode(TRANSPARENT);

    rc = at(m_rcChange);
    // The triangle sits in a square as high as the box, inset by 1 pixel. With left edge 100 and
    // height 14 it spans 101 to 113 and the text starts at 116. An unchanged price leaves the
    // square empty, so the text keeps its position.
    const int nBox = rc.Height();
    const BOOL bDown = nState == 3 || nState == 5;
    const BOOL bUp = nState == 2 || nState == 4;
    if (bUp || bDown) {
        CDrawFunc::DrawTriangle(pDC, CRect(rc.left + 1, rc.top + 1, rc.left + nBox - 1, rc.bottom - 1),
            color(bUp ? kUpColor : kDownColor), bUp);
        pDC->SetTextColor(color(bUp ? kUpColor : kDownColor));
    } else {
        pDC->SetTextColor(color(kTextColor));
    }
    CRect rcText = rc;
    rcText.left += nBox + 2;
    pDC->DrawText(m_strChange, &rcText, nFormat);

    const CRect rcHover = GetPartRect(info.nHoverPart);
    if (!rcHover.IsRectEmpty()) {
        CRect line = at(CRect(rcHover.left, rcHover.bottom - 1, rcHover.right, rcHover.bottom));
        pDC->FillSolidRect(&line, color(kTextColor));
    }
    if (pOldFont != NULL)
        pDC->SelectObject(pOldFont);
    pDC->SetTextColor(crOld);
    pDC->SetBkMode(nOldMode);
}

BOOL CTickMarqueeItem::OnToolTipText(NMHDR* pNMHDR, LRESULT* pResult)
{
    return ShowToolTip(pNMHDR, pResult, m_strText + " " + m_strPrice);
}

// An item of another class passes on only its base part. The boxes are copied with the texts they
// were measured for; a field added to this class must be added here too, or copies will lack it.
void CTickMarqueeItem::CopyFrom(const CMarqueeItem& item)
{
    if (const auto* pTick = dynamic_cast<const CTickMarqueeItem*>(&item)) {
        m_rcPrice = pTick->m_rcPrice;
        m_rcChange = pTick->m_rcChange;
        m_rcTime = pTick->m_rcTime;
        m_strPrice = pTick->m_strPrice;
        m_strChange = pTick->m_strChange;
        m_strTime = pTick->m_strTime;
        m_nLimitUp = pTick->m_nLimitUp;
        m_nLimitDown = pTick->m_nLimitDown;
        m_nChange = pTick->m_nChange;
        m_nPrice = pTick->m_nPrice;
        m_nSymbolType = pTick->m_nSymbolType;
        m_strSymbol = pTick->m_strSymbol;
        m_nKey = pTick->m_nKey;
    }
    CMarqueeItem::CopyFrom(item);
}

void CTickMarqueeItem::OnContextMenu(CMarqueeWnd* pBar, int x, int y)
{
    auto* pPane = pBar != NULL ? dynamic_cast<RUVPaneWnd*>(pBar->GetParent()) : NULL;
    // Without a key or a pane as the bar's parent there is no symbol menu to open, so the base
    // class handles the click.
    if (pPane == NULL || m_nKey < 0) {
        CMarqueeItem::OnContextMenu(pBar, x, y);
        return;
    }
    pPane->SetLinkSymbol(m_strSymbol);
    pPane->ShowItemMenu(x, y, m_nKey);
}
