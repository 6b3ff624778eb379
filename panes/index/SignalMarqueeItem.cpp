/*
 * Paints one signal as time, name, price, change and message, and keeps the rectangles that the
 * hit test and width rely on. The item points at its signal instead of holding a copy, and
 * FillName and ChangeText write what they work out back into that signal, so items sharing it find
 * the texts ready. Measure must follow a new signal, message or font, because Draw reuses its
 * rectangles unchanged.
 */
#include "panes/index/SignalMarqueeItem.h"

#include "base/SymbolInput.h"
#include "base/ColorSet.h"
#include "base/FontRef.h"
#include "base/QuoteFieldColors.h"
#include "outside/muGraphic/DrawFunc.h"
#include "outside/muStock/StockKey.h"

#include <algorithm>

namespace {

const int kStartX = 50;
const int kGap = 5;

} // namespace

// A null signal changes nothing. Without a DC the signal and message are stored but the old
// rectangles stay, so the caller has to measure later.
void CSignalMarqueeItem::SetSignal(const SignalItemPtr& pSignal, const CString& strMessage, CDC* pDC,
    CFontRef* pTextFont, CFontRef* pDigitFont)
{
    if (!pSignal)
        return;
    m_spSignal = pSignal;
    m_strMessage = strMessage;
    if (pDC != NULL)
        Measure(pDC, pTextFont, pDigitFont);
}

CString CSignalMarqueeItem::GetSymbolID() const
{
    return m_spSignal ? m_spSignal->m_strSymbol : CString();
}

// The lookup is stored in the signal and so done once; if it finds no name, the next measuring or
// drawing tries again.
void CSignalMarqueeItem::FillName()
{
    if (m_spSignal && m_spSignal->m_strName.IsEmpty() && !m_spSignal->m_strSymbol.IsEmpty())
        m_spSignal->m_strName = GetSymbolDisplayNameEx(m_spSignal->m_strSymbol, "", TRUE, FALSE);
}

// The signal must not be null; Measure and Draw check that before calling. The text is made from
// price less reference, 105 and 100 giving 5, and then kept. If the key cannot be set up it stays
// empty and is tried again next time.
CString CSignalMarqueeItem::ChangeText()
{
    if (!m_spSignal->m_strChange.IsEmpty() || m_spSignal->m_strSymbol.IsEmpty())
        return m_spSignal->m_strChange;
    CStockKey key;
    if (key.Setup(m_spSignal->m_strSymbol, 0, nullptr, "", 1, FALSE))
        key.GetPriceChangeString(m_spSignal->m_nPrice - m_spSignal->m_nRefPrice, m_spSignal->m_strChange);
    return m_spSignal->m_strChange;
}

void CSignalMarqueeItem::Measure(CDC* pDC, CFontRef* pTextFont, CFontRef* pDigitFont)
{
    if (!m_spSignal || pDC == NULL || pTextFont == NULL || pDigitFont == NULL)
        return;
    // The name has to be filled in before the texts are copied below, or it would be measured as
    // empty.
    FillName();
    const CString texts[PART_COUNT] = {m_spSignal->m_strTime, m_spSignal->m_strName, m_spSignal->m_strPrice,
        ChangeText(), m_strMessage};
    int x = kStartX;
    int nBottom = 0;
    for (int i = 0; i < PART_COUNT; ++i) {
        CFontRef* pFont = i == PART_NAME || i == PART_MESSAGE ? pTextFont : pDigitFont;
        const CSize size = pFont->DoCalcTextSize(pDC, texts[i]);
        m_rcPart[i] = CRect(x, 0, x + size.cx, size.cy);
        // Makes room for the arrow, a square as high as the text, and a gap: a change 30 wide and
        // 16 high takes 30 + 16 + 5 = 51.
        if (i == PART_CHANGE && !texts[i].IsEmpty())
            m_rcPart[i].right += size.cy + kGap;
        // Empty texts do not advance x, so the gaps do not pile up.
        if (!texts[i].IsEmpty())
            x = m_rcPart[i].right + kGap;
        nBottom = std::max(nBottom, static_cast<int>(m_rcPart[i].bottom));
    }
    // A shared bottom centres both fonts on one line and gives the arrow its size.
    for (CRect& rc : m_rcPart)
        rc.bottom = nBottom;
}

int CSignalMarqueeItem::GetWidth()
{
    int nHeight = 10;
    for (const CRect& rc : m_rcPart)
        nHeight = std::max(nHeight, rc.Height());
    // A measured item ends at 50 or beyond even with no message, so 0 means not measured, and the
    // width is then 20 * 10 = 200.
    return m_rcPart[PART_MESSAGE].right > 0 ? m_rcPart[PART_MESSAGE].right : 20 * nHeight;
}

int CSignalMarqueeItem::GetTextWidth()
{
    // Leaves out the 50 pixels of lead.
    return std::max(0, static_cast<int>(m_rcPart[PART_MESSAGE].right - m_rcPart[PART_TIME].left));
}

int CSignalMarqueeItem::HitTest(int x, int y)
{
    // The name is the one part that reacts to the mouse.
    return m_rcPart[PART_NAME].PtInRect(CPoint(x, y)) ? 1 : 0;
}

CRect CSignalMarqueeItem::GetPartRect(int nPart)
{
    return nPart == 1 ? m_rcPart[PART_NAME] : CRect(0, 0, 0, 0);
}

void CSignalMarqueeItem::Draw(MarqueeDrawInfo info)
{
    if (!m_spSignal)
        return;
    FillName();
    CDC* pDC = info.pDC;
    // Without a colour set every lookup gives the same light grey.
    auto color = [&](int n) { return info.pColorSet != NULL ? info.pColorSet->GetColor(n) : RGB(230, 230, 230); };
    auto at = [&](int nPart) {
        CRect rc = m_rcPart[nPart];
        rc.OffsetRect(info.ptOrigin);
        return rc;
    };
    const UINT nFormat = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF crOld = pDC->SetTextColor(color(21));
    CFont* pOldFont = info.pDigitFont != NULL ? pDC->SelectObject(info.pDigitFont) : NULL;
    CRect rc = at(PART_TIME);
    pDC->DrawText(m_spSignal->m_strTime, &rc, nFormat);

    if (info.pTextFont != NULL)
        pDC->SelectObject(info.pTextFont);
    // The name has its symbol's own colour; the plain colour is set again right after it.
    if (info.pColorSet != NULL)
        pDC->SetTextColor(GetSymbolColor2(m_spSignal->m_strSymbol, info.pColorSet));
    rc = at(PART_NAME);
    pDC->DrawText(m_spSignal->m_strName, &rc, nFormat);
    pDC->SetTextColor(color(21));

    const int P = m_spSignal->m_nPrice;
    const int R = m_spSignal->m_nRefPrice;
    // P > 0 keeps a missing price of 0 from matching a missing limit of 0. At a limit the mode
    // turns opaque, so DrawText itself paints the background behind the figures.
    if (P > 0 && P == m_spSignal->m_nLimitUp) {
        pDC->SetBkMode(OPAQUE);
        pDC->SetBkColor(color(31));
        pDC->SetTextColor(color(347));
    } else if (P > 0 && P == m_spSignal->m_nLimitDown) {
        pDC->SetBkMode(OPAQUE);
        pDC->SetBkColor(color(33));
        pDC->SetTextColor(color(348));
    } else {
        // Against a reference of 100, 95 takes 29 and 105 takes 28. An equal price, or a zero on
        // either side, takes 27.
        pDC->SetTextColor(color(P != 0 && R != 0 ? (P < R ? 29 : P > R ? 28 : 27) : 27));
    }
    if (info.pDigitFont != NULL)
        pDC->SelectObject(info.pDigitFont);
    rc = at(PART_PRICE);
    pDC->DrawText(m_spSignal->m_strPrice, &rc, nFormat);
    // Without this the change and message would also be drawn on the limit's background.
    pDC->SetBkMode(TRANSPARENT);

    rc = at(PART_CHANGE);
    const int nBox = rc.Height();
    if (P > R || P < R) {
        const BOOL bUp = P > R;
        CDrawFunc::DrawTriangle(pDC, CRect(rc.left, rc.top, rc.left + nBox, rc.bottom), color(bUp ? 28 : 29), bUp);
        pDC->SetTextColor(color(bUp ? 28 : 29));
    } else {
        pDC->SetTextColor(color(27));
    }
    CRect rcChange = rc;
    // The arrow's place is skipped even when none is drawn, so the change text starts at the same
    // spot either way.
    rcChange.left += nBox + kGap;
    pDC->DrawText(ChangeText(), &rcChange, nFormat);

    if (info.pTextFont != NULL)
        pDC->SelectObject(info.pTextFont);
    // A signal without a symbol has its message in the plain text colour.
    pDC->SetTextColor(color(m_spSignal->m_strSymbol.IsEmpty() ? 21 : m_nMessageColor));
    rc = at(PART_MESSAGE);
    pDC->DrawText(m_strMessage, &rc, nFormat);

    if (info.nHoverPart == 1) {
        const CRect rcName = at(PART_NAME);
        // The underline is the last pixel row inside the name's rectangle, so it adds no height.
        pDC->FillSolidRect(rcName.left, rcName.bottom - 1, rcName.Width(), 1, color(21));
    }
    if (pOldFont != NULL)
        pDC->SelectObject(pOldFont);
    pDC->SetTextColor(crOld);
    pDC->SetBkMode(nOldMode);
}

BOOL CSignalMarqueeItem::OnToolTipText(NMHDR* pNMHDR, LRESULT* pResult)
{
    FillName();
    // Without a signal the tip's text is empty.
    const CString strName = m_spSignal ? m_spSignal->m_strName : CString();
    return ShowToolTip(pNMHDR, pResult, pNMHDR->idFrom == 1 ? strName : CString("無此 ToolTip"));
}

void CSignalMarqueeItem::CopyFrom(const CMarqueeItem& item)
{
    if (const auto* pSignal = dynamic_cast<const CSignalMarqueeItem*>(&item)) {
        std::copy(std::begin(pSignal->m_rcPart), std::end(pSignal->m_rcPart), std::begin(m_rcPart));
        // Copies the pointer, so both items show the same signal and share the texts it gains
        // later.
        m_spSignal = pSignal->m_spSignal;
        m_strMessage = pSignal->m_strMessage;
        m_nMessageColor = pSignal->m_nMessageColor;
    }
    CMarqueeItem::CopyFrom(item);
}
