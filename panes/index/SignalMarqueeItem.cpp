#include "panes/index/SignalMarqueeItem.h"

#include "app/util/ColorSet.h"

void CSignalMarqueeItem::SetSignal(const SignalItemPtr& pItem, const CString& strText)
{
    m_pItem = pItem;
    SetText(strText);
}

void CSignalMarqueeItem::CopyFrom(const CMarqueeItem& item)
{
    CMarqueeItem::CopyFrom(item);
    if (const auto* pSignal = dynamic_cast<const CSignalMarqueeItem*>(&item))
        m_pItem = pSignal->m_pItem;
}

void CSignalMarqueeItem::Draw(MarqueeDrawInfo info)
{
    int nColor = 27;
    if (m_pItem && m_pItem->m_nRefPrice != 0)
        nColor = m_pItem->m_nPrice > m_pItem->m_nRefPrice ? 28 : m_pItem->m_nPrice < m_pItem->m_nRefPrice ? 29 : 27;
    const COLORREF crDefault = nColor == 28 ? RGB(255, 64, 64) : nColor == 29 ? RGB(0, 200, 0) : RGB(230, 230, 230);
    CRect rect = m_rcText;
    rect.OffsetRect(info.ptOrigin);
    const int nOldMode = info.pDC->SetBkMode(TRANSPARENT);
    const COLORREF crOld = info.pDC->SetTextColor(info.pColorSet != NULL ? info.pColorSet->GetColor(nColor) : crDefault);
    CRect rcMeet;
    if (rcMeet.IntersectRect(rect, info.rcClip))
        info.pDC->DrawText(m_strText, rect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    info.pDC->SetTextColor(crOld);
    info.pDC->SetBkMode(nOldMode);
}
