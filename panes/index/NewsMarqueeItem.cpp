/*
 * Holds one headline and paints its time and title side by side. SetNews copies the entry and
 * measures it at once; the hit test, width and drawing then use the two rectangles, counted from
 * the item's left edge. CopyFrom carries those rectangles along, so a copy needs no measuring of
 * its own.
 */
#include "panes/index/NewsMarqueeItem.h"

#include "base/ColorSet.h"
#include "base/FontRef.h"

#include <algorithm>

namespace {

const int kTimeX = 20;
const int kTitleGap = 10;
const int kTextColor = 21;

} // namespace

void CNewsMarqueeItem::SetNews(const NewsMarqueeEntry& entry, CDC* pDC, CFontRef* pFont)
{
    // Digits replace the dashes while j steps over the colon: "0915" gives "09:15" and "09" gives
    // "09:--". Characters past the fourth are ignored.
    m_strTime = "--:--";
    for (int i = 0, j = 0; i < 4 && i < entry.strTime.GetLength(); ++i, ++j) {
        if (j == 2)
            ++j;
        m_strTime.SetAt(j, entry.strTime[i]);
    }
    m_strTitle = entry.strTitle;
    // Trailing blanks would widen the title's rectangle and so the gap before the next headline.
    m_strTitle.TrimRight();
    m_strSymbols = entry.strSymbols;
    m_newsRecord = entry.headline;
    Measure(pDC, pFont, pFont);
}

// Both texts are sized in pTextFont, yet a null pDigitFont also stops the measuring and leaves the
// old rectangles.
void CNewsMarqueeItem::Measure(CDC* pDC, CFontRef* pTextFont, CFontRef* pDigitFont)
{
    if (pDC == NULL || pTextFont == NULL || pDigitFont == NULL)
        return;
    const CSize sizeTime = pTextFont->DoCalcTextSize(pDC, m_strTime);
    const CSize sizeTitle = pTextFont->DoCalcTextSize(pDC, m_strTitle);
    m_rcTime = CRect(kTimeX, 0, kTimeX + sizeTime.cx, sizeTime.cy);
    // A time 30 wide spans 20 to 50, so the title starts at 60. Without a title no gap is added
    // and the item ends with its time.
    const int x = m_rcTime.right + (m_strTitle.IsEmpty() ? 0 : kTitleGap);
    m_rcTitle = CRect(x, 0, x + sizeTitle.cx, sizeTitle.cy);
}

// The gap between time and title belongs to neither and gives 0.
int CNewsMarqueeItem::HitTest(int x, int y)
{
    if (m_rcTitle.PtInRect(CPoint(x, y)))
        return 2;
    return m_rcTime.PtInRect(CPoint(x, y)) ? 1 : 0;
}

int CNewsMarqueeItem::GetWidth()
{
    const int nHeight = std::max<int>(10, std::max(m_rcTime.Height(), m_rcTitle.Height()));
    // Before any measuring the right edge is 0 and the width is 20 * 10 = 200.
    return m_rcTitle.right > 0 ? m_rcTitle.right : 20 * nHeight;
}

CRect CNewsMarqueeItem::GetPartRect(int nPart)
{
    if (nPart == 1)
        return m_rcTitle;
    return nPart == 2 ? m_rcText : CRect(0, 0, 0, 0);
}

int CNewsMarqueeItem::GetTextWidth()
{
    return std::max<int>(0, m_rcTitle.right - m_rcTime.left);
}

// No font is selected here: the text takes the one already in the DC, which has to be the measured
// one for the rectangles to fit.
void CNewsMarqueeItem::Draw(MarqueeDrawInfo info)
{
    const COLORREF crText = info.pColorSet != NULL ? info.pColorSet->GetColor(kTextColor) : RGB(255, 255, 255);
    const int nOldMode = info.pDC->SetBkMode(TRANSPARENT);
    const COLORREF crOld = info.pDC->SetTextColor(crText);
    CRect rcMeet;
    for (auto part : {std::make_pair(m_rcText, &m_strText), std::make_pair(m_rcTime, &m_strTime),
             std::make_pair(m_rcTitle, &m_strTitle)}) {
        CRect rect = part.first;
        rect.OffsetRect(info.ptOrigin);
        if (rcMeet.IntersectRect(rect, info.rcClip))
            info.pDC->DrawText(*part.second, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    // Pointing at either part underlines both, with one row of pixels just below the time.
    if (info.nHoverPart == 1 || info.nHoverPart == 2) {
        CRect rect(m_rcTime.left, m_rcTime.bottom, m_rcTitle.right, m_rcTime.bottom + 1);
        rect.OffsetRect(info.ptOrigin);
        info.pDC->FillSolidRect(&rect, crText);
    }
    info.pDC->SetTextColor(crOld);
    info.pDC->SetBkMode(nOldMode);
}

BOOL CNewsMarqueeItem::OnToolTipText(NMHDR* pNMHDR, LRESULT* pResult)
{
    // The tool's id is the hit test's part number, so 2 is the title.
    return ShowToolTip(pNMHDR, pResult, pNMHDR->idFrom == 2 ? m_strTitle : CString("無此 ToolTip"));
}

void CNewsMarqueeItem::CopyFrom(const CMarqueeItem& item)
{
    CMarqueeItem::CopyFrom(item);
    if (const auto* pNews = dynamic_cast<const CNewsMarqueeItem*>(&item)) {
        m_strTime = pNews->m_strTime;
        m_strTitle = pNews->m_strTitle;
        m_strSymbols = pNews->m_strSymbols;
        m_newsRecord = pNews->m_newsRecord;
        m_rcTime = pNews->m_rcTime;
        m_rcTitle = pNews->m_rcTitle;
    }
}
