/*
 * Lays out and paints one fill as eight pieces of text on a single line. Measure turns the
 * record's texts into rectangles counted from the item's own left edge, and the width, hit test
 * and drawing then work from those rectangles. So Measure has to run again after SetRecord or a
 * font change, or the text is drawn into rectangles sized for something else. Parts are numbered
 * from 1 in GetPartText and IsDigitPart but from 0 in the rectangle and colour arrays, hence the i
 * + 1 in the loops.
 */
#include "panes/index/MatchReportMarqueeItem.h"

#include "base/ColorSet.h"
#include "base/FontRef.h"
#include "panes/reports/MatchReportColor.h"

#include <algorithm>

namespace {

const char kQtyMark[] = " *";
// Blank pixels before the first part, which keep this item apart from the one scrolling ahead of
// it.
const int kLead = 50;
const int kGap = 5;
// The symbol name: what a click or a tip is about.
const int kNamePart = 2;
// The list column whose colour each part takes.
const int kColorSlot[CMatchReportMarqueeItem::PARTS] = {1, 3, 5, 6, 4, 7, 8, 0};

} // namespace

// A null line leaves the old record in place. Nothing is measured here.
void CMatchReportMarqueeItem::SetRecord(const CMatchReportLine* pLine)
{
    if (pLine != NULL)
        m_record = *pLine;
}

// Time, account, price and quantity use the digit font. Measure and Draw both ask here, so a part
// is painted in the font it was sized for.
BOOL CMatchReportMarqueeItem::IsDigitPart(int nPart)
{
    return nPart == 1 || nPart == 2 || nPart == 6 || nPart == 7;
}

// A number outside 1 to 8 gives an empty string.
CString CMatchReportMarqueeItem::GetPartText(int nPart) const
{
    CString strText;
    switch (nPart) {
    case 1:
        m_record.GetTime(strText);
        break;
    case 2:
        m_record.GetAccount(strText);
        break;
    case 3:
        strText = m_record.GetName();
        break;
    case 4:
        m_record.GetSide(strText);
        break;
    case 5:
        m_record.GetKind(strText);
        break;
    case 6:
        // The mark is part of the measured text, so the price's rectangle has room for it: "100"
        // with a quantity becomes "100 *". Draw splits the two again.
        strText = m_record.GetPriceText();
        if (!m_record.GetQtyText().IsEmpty())
            strText += kQtyMark;
        break;
    case 7:
        strText = m_record.GetQtyText();
        break;
    case 8:
        strText = m_record.GetNote();
        break;
    default:
        break;
    }
    return strText;
}

// Places the parts from left to right. With widths 40, 0 and 30 the first spans 50 to 90, the
// empty second sits at 95 with no width, and the third also starts at 95. A null argument leaves
// the old rectangles.
void CMatchReportMarqueeItem::Measure(CDC* pDC, CFontRef* pTextFont, CFontRef* pDigitFont)
{
    if (pDC == NULL || pTextFont == NULL || pDigitFont == NULL)
        return;
    int x = kLead;
    int nBottom = 0;
    for (int i = 0; i < PARTS; ++i) {
        CFontRef* pFont = IsDigitPart(i + 1) ? pDigitFont : pTextFont;
        const CString strText = GetPartText(i + 1);
        CSize size = strText.IsEmpty() ? CSize(0, 0) : pFont->DoCalcTextSize(pDC, strText);
        // The note gets 5 pixels of extra height. As the tallest part sets the height of them all,
        // this can make the whole item taller.
        if (i == PARTS - 1 && size.cy > 0)
            size.cy += 5;
        m_rcPart[i].SetRect(x, 0, x + size.cx, size.cy);
        // An empty part does not move x, so it leaves no double gap.
        if (!m_rcPart[i].IsRectEmpty())
            x = m_rcPart[i].right + kGap;
        nBottom = std::max(nBottom, static_cast<int>(m_rcPart[i].bottom));
    }
    // One common bottom lets DT_VCENTER put both fonts on the same middle line, and lets the name
    // be hit over the item's full height.
    for (CRect& rc : m_rcPart)
        rc.bottom = nBottom;
}

int CMatchReportMarqueeItem::GetWidth()
{
    const int nRight = m_rcPart[PARTS - 1].right;
    if (nRight != 0)
        return nRight;
    int nHeight = 10;
    for (const CRect& rc : m_rcPart)
        nHeight = std::max(nHeight, static_cast<int>(rc.Height()));
    return 20 * nHeight;
}

// The width without the 50 pixel lead.
int CMatchReportMarqueeItem::GetTextWidth()
{
    return std::max(0, static_cast<int>(m_rcPart[PARTS - 1].right - m_rcPart[0].left));
}

// Just the symbol name responds to the mouse, as part 1; GetPartRect and OnToolTipText use the
// same number.
int CMatchReportMarqueeItem::HitTest(int x, int y)
{
    return m_rcPart[kNamePart].PtInRect(CPoint(x, y)) ? 1 : 0;
}

CRect CMatchReportMarqueeItem::GetPartRect(int nPart)
{
    return nPart == 1 ? m_rcPart[kNamePart] : CRect(0, 0, 0, 0);
}

BOOL CMatchReportMarqueeItem::OnToolTipText(NMHDR* pNMHDR, LRESULT* pResult)
{
    if (pNMHDR == NULL)
        return FALSE;
    return ShowToolTip(pNMHDR, pResult, pNMHDR->idFrom == 1 ? GetSymbolID() : CString("No ToolTip"));
}

// The rectangles travel with the record, so the copy can be drawn without measuring. An item of
// another kind passes on its base part alone.
void CMatchReportMarqueeItem::CopyFrom(const CMarqueeItem& item)
{
    if (const auto* pOther = dynamic_cast<const CMatchReportMarqueeItem*>(&item)) {
        std::copy(std::begin(pOther->m_rcPart), std::end(pOther->m_rcPart), std::begin(m_rcPart));
        m_record = pOther->m_record;
    }
    CMarqueeItem::CopyFrom(item);
}

void CMatchReportMarqueeItem::Draw(MarqueeDrawInfo info)
{
    if (info.pDC == NULL)
        return;
    CMatchReportColor colors;
    if (info.pColorSet != NULL)
        colors.SetStyle(info.pColorSet->GetStyle());
    CString strSide;
    // The side's code is what matters here: it goes into the colour choice of the parts below.
    const int nSide = m_record.GetSide(strSide);
    const int nOldMode = info.pDC->SetBkMode(TRANSPARENT);
    const COLORREF crOld = info.pDC->GetTextColor();
    const UINT nFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
    for (int i = 0; i < PARTS; ++i) {
        CRect rect = m_rcPart[i];
        rect.OffsetRect(info.ptOrigin);
        CRect rcMeet;
        if (rect.IsRectEmpty() || !rcMeet.IntersectRect(rect, info.rcClip))
            continue;
        CFont* pFont = IsDigitPart(i + 1) ? info.pDigitFont : info.pTextFont;
        CFont* pOldFont = pFont != NULL ? info.pDC->SelectObject(pFont) : NULL;
        // Slot 0, the note's, stands outside the list's colours and takes the set's colour 21, or
        // white without a set.
        COLORREF crText = kColorSlot[i] != 0 ? colors.GetTextColor(kColorSlot[i], nSide)
            : info.pColorSet != NULL ? info.pColorSet->GetColor(21) : RGB(255, 255, 255);
        // Index 5 is part 6, the price. It is drawn in two pieces so that a limit's background
        // covers the figure but not the mark.
        if (i == 5) {
            const BOOL bQty = !m_record.GetQtyText().IsEmpty();
            CRect rcPrice = rect;
            // GetTextExtent measures in the selected font, so this must come after the
            // SelectObject above.
            if (bQty)
                rcPrice.right -= info.pDC->GetTextExtent(kQtyMark).cx;
            const int nPrice = m_record.GetPrice();
            // A zero or absent price is ruled out first, so it cannot match a mark that is itself
            // zero. A price equal to both marks takes 28, as the first is tested first.
            const int nBack = nPrice == 0 || nPrice == MATCHREPORT_NO_PRICE ? 0
                : nPrice == m_record.GetMark1() ? 28 : nPrice == m_record.GetMark2() ? 29 : 0;
            COLORREF crPrice = crText;
            if (nBack != 0 && info.pColorSet != NULL) {
                info.pDC->FillSolidRect(&rcPrice, info.pColorSet->GetColor(nBack));
                crPrice = info.pColorSet->GetColor(347);
            }
            info.pDC->SetTextColor(crPrice);
            info.pDC->DrawText(m_record.GetPriceText(), &rcPrice, nFormat);
            if (bQty) {
                info.pDC->SetTextColor(crText);
                info.pDC->DrawText(kQtyMark, CRect(rcPrice.right, rect.top, rect.right, rect.bottom), nFormat);
            }
        } else {
            info.pDC->SetTextColor(crText);
            info.pDC->DrawText(GetPartText(i + 1), &rect, nFormat);
        }
        if (pFont != NULL)
            info.pDC->SelectObject(pOldFont);
    }
    info.pDC->SetTextColor(crOld);
    info.pDC->SetBkMode(nOldMode);
}
