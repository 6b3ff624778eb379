#include "panes/index/MarqueeItem.h"

#include "base/ColorSet.h"
#include "panes/index/MarqueeWnd.h"
#include "platform/kit.h"

#include <cstring>

namespace {
const int kTextColor = 21;
const UINT kItemMenu = 9001;
}

CMarqueeItem::CMarqueeItem() : m_strText("test"), m_rcText(0, 0, 0, 0) {}

CMarqueeItem::~CMarqueeItem() {}

void CMarqueeItem::Draw(MarqueeDrawInfo info)
{
    CRect rect = m_rcText;
    rect.OffsetRect(info.ptOrigin);
    const COLORREF crText = info.pColorSet != NULL ? info.pColorSet->GetColor(kTextColor) : RGB(255, 255, 255);
    const int nOldMode = info.pDC->SetBkMode(TRANSPARENT);
    const COLORREF crOld = info.pDC->SetTextColor(crText);
    CRect rcMeet;
    if (rcMeet.IntersectRect(rect, info.rcClip))
        info.pDC->DrawText(m_strText, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (info.nHoverPart == 1)
        info.pDC->FillSolidRect(rect.left, rect.bottom, rect.Width(), 1, crText);
    info.pDC->SetTextColor(crOld);
    info.pDC->SetBkMode(nOldMode);
}

void CMarqueeItem::Measure(CDC* pDC, CFontRef*, CFontRef*)
{
    m_rcText.SetRectEmpty();
    if (!m_strText.IsEmpty())
        pDC->DrawText(m_strText, m_rcText, DT_CALCRECT | DT_SINGLELINE);
}

int CMarqueeItem::HitTest(int x, int y)
{
    return m_rcText.PtInRect(CPoint(x, y)) ? 1 : 0;
}

int CMarqueeItem::GetWidth()
{
    const int nWidth = m_rcText.Width() + GetSpacing();
    return nWidth < 20 ? 20 : nWidth;
}

CRect CMarqueeItem::GetPartRect(int nPart)
{
    return nPart == 1 ? m_rcText : CRect(0, 0, 0, 0);
}

int CMarqueeItem::GetTextWidth()
{
    return m_rcText.Width();
}

BOOL CMarqueeItem::OnToolTipText(NMHDR* pNMHDR, LRESULT* pResult)
{
    return ShowToolTip(pNMHDR, pResult, pNMHDR->idFrom == 1 ? CString("MarqueeItemName") : CString("無此 ToolTip"));
}

BOOL CMarqueeItem::ShowToolTip(NMHDR* pNMHDR, LRESULT* pResult, const CString& strTip)
{
    if (pNMHDR->code == TTN_NEEDTEXTA) {
        auto* pInfo = reinterpret_cast<TOOLTIPTEXTA*>(pNMHDR);
        std::strncpy(pInfo->szText, strTip, sizeof(pInfo->szText) - 1);
        pInfo->szText[sizeof(pInfo->szText) - 1] = '\0';
    } else {
        auto* pInfo = reinterpret_cast<TOOLTIPTEXTW*>(pNMHDR);
        const int nChars = static_cast<int>(sizeof(pInfo->szText) / sizeof(pInfo->szText[0]));
        const int nWritten = ::MultiByteToWideChar(CP_UTF8, 0, strTip, -1, pInfo->szText, nChars);
        if (nWritten <= 0)
            pInfo->szText[0] = 0;
        pInfo->szText[nChars - 1] = 0;
    }
    ::SetWindowPos(pNMHDR->hwndFrom, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    *pResult = 0;
    return TRUE;
}

void CMarqueeItem::CopyFrom(const CMarqueeItem& item)
{
    m_rcText = item.m_rcText;
    m_strText = item.m_strText;
}

int CMarqueeItem::GetSpacing()
{
    return 10;
}

void CMarqueeItem::OnContextMenu(CMarqueeWnd* pBar, int x, int y)
{
    CMenu menu;
    if (!menu.LoadMenu(kItemMenu))
        return;
    CMenu* pPopup = menu.GetSubMenu(0);
    if (pPopup == NULL)
        return;
    const BOOL bOldHold = pBar->SetHold(TRUE);
    CXTPCommandBars::TrackPopupMenu(pPopup, 0, x, y, pBar);
    pBar->SetHold(bOldHold);
}
