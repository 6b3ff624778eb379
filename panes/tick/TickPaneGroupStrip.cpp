#include "panes/tick/TickPaneWnd.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/FontRef.h"
#include "panes/tick/TickModeData.h"

#include <algorithm>

namespace {

const int kTextColor = 21;
const int kBackColor = 20;
const int kFrameColor = 130;
const int kIconSize = 13;
const int kIconRoom = 15;
const UINT kNoGroupText = 39148;

// The font's height of one text, from its text-size cache.
int TextHeight(CDC* pDC, CFont* pFont, const char* pszText)
{
    CFontRef* pRef = CFontRef::FromFont(pFont);
    return pRef != NULL ? pRef->CalcTextSizeCached(pDC, pszText).cy : 0;
}

int TextWidth(CDC* pDC, CFont* pFont, const CString& strText)
{
    CFontRef* pRef = CFontRef::FromFont(pFont);
    return pRef != NULL ? pRef->CalcTextSizeCached(pDC, strText).cx : 0;
}

CString TagText(const CGroupTag& tag)
{
    if (tag.strCode.IsEmpty() || tag.items.empty())
        return LoadResString(kNoGroupText);
    return tag.items.front().second;
}

} // namespace

int CTickPaneWnd::GetGroupStripHeight(CDC* pDC)
{
    CTickModeData* pData = GetModeData(1);
    if (pData == NULL)
        return 5;
    const int nText = TextHeight(pDC, pData->GetSmallerFont(0), "國");
    const int nDigit = TextHeight(pDC, pData->GetSmallerFont(1), "0");
    return std::max(nText, nDigit) * 108 / 100 + 2;
}

void CTickPaneWnd::LayoutGroupStrip(CDC* pDC, CRect* pArea)
{
    if (pDC == NULL || pArea == NULL || pArea->IsRectEmpty())
        return;
    m_rcGroupStrip = *pArea;
    m_rcGroupStrip.DeflateRect(2, 0);
    m_rcGroupStrip.bottom = m_rcGroupStrip.top + GetGroupStripHeight(pDC) + 4;
    CRect rcInner = m_rcGroupStrip;
    rcInner.DeflateRect(4, 2);
    PlaceGroupIconButton(rcInner);
    LayoutGroupTags(pDC, CRect(rcInner.left + kIconRoom, rcInner.top, rcInner.right, rcInner.bottom + 1));
    pArea->top = m_rcGroupStrip.bottom + 2;
}

void CTickPaneWnd::PlaceGroupIconButton(CRect rc)
{
    if (m_btnGroupIcon.GetSafeHwnd() == NULL)
        return;
    if (rc.IsRectEmpty()) {
        m_btnGroupIcon.MoveWindow(CRect());
        m_btnGroupIcon.ShowWindow(SW_HIDE);
        return;
    }
    m_btnGroupIcon.MoveWindow(CRect(rc.left, rc.top + 4, rc.left + kIconSize, rc.top + 4 + kIconSize));
    m_btnGroupIcon.ShowWindow(SW_SHOW);
}

void CTickPaneWnd::LayoutGroupTags(CDC* pDC, CRect rcArea)
{
    CTickModeData* pData = GetModeData(1);
    if (pDC == NULL || rcArea.IsRectEmpty() || m_pStockKey == NULL || pData == NULL || !pData->GetShowGroupInfo()
        || m_vecGroupTags.empty())
        return;
    CFont* pFont = pData->GetSmallerFont(0);
    const int nSpacing = TextWidth(pDC, pFont, "國");
    if (m_vecGroupTags.size() == 1 && m_vecGroupTags.front().strCode.IsEmpty()) {
        CGroupTag placeholder;
        placeholder.rect = rcArea;
        m_vecGroupTags.front() = placeholder;
        return;
    }
    int x = rcArea.left + 2;
    for (CGroupTag& tag : m_vecGroupTags) {
        if (tag.items.empty())
            continue;
        const int nWidth = TextWidth(pDC, pFont, tag.items.front().second);
        tag.rect = CRect(x, rcArea.top, x + nWidth, rcArea.bottom);
        if (x + nWidth > rcArea.right) {
            tag.bFits = 0;
            tag.rect.right = rcArea.right;
            // Past the edge every later tag stays out too, not back at the left.
            if (x > rcArea.right) {
                tag.rect.SetRectEmpty();
                continue;
            }
        }
        x = tag.rect.right + nSpacing;
    }
}

void CTickPaneWnd::HideGroupStrip()
{
    if (m_btnGroupIcon.GetSafeHwnd() != NULL) {
        m_btnGroupIcon.MoveWindow(CRect());
        m_btnGroupIcon.ShowWindow(SW_HIDE);
    }
    m_rcGroupStrip.SetRectEmpty();
    for (CGroupTag& tag : m_vecGroupTags)
        tag.rect.SetRectEmpty();
}

void CTickPaneWnd::DrawGroupTags(CDC* pDC)
{
    CTickModeData* pData = GetModeData(1);
    CColorSet* pColors = GetColorSetOf(this);
    if (pDC == NULL || pData == NULL || pColors == NULL)
        return;
    CFont* pOldFont = pDC->SelectObject(pData->GetSmallerFont(0));
    const COLORREF crText = pColors->GetColor(kTextColor);
    const COLORREF crOldText = pDC->SetTextColor(crText);
    const COLORREF crOldBack = pDC->SetBkColor(pColors->GetColor(kBackColor));
    for (const CGroupTag& tag : m_vecGroupTags) {
        if (tag.rect.IsRectEmpty())
            continue;
        const CString strText = TagText(tag);
        CRect rc = tag.rect;
        rc.bottom -= 1;
        pDC->DrawText(strText, &rc, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
        if (!tag.bHover)
            continue;
        CRect rcText = rc;
        pDC->DrawText(strText, &rcText, DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
        const int nBottom = rc.top + (rc.Height() + rcText.Height()) / 2;
        pDC->FillSolidRect(rc.left, nBottom, std::min(rcText.Width(), rc.Width()), 1, crText);
    }
    pDC->SetBkColor(crOldBack);
    pDC->SetTextColor(crOldText);
    pDC->SelectObject(pOldFont);
}

void CTickPaneWnd::DrawGroupFrame(CDC* pDC)
{
    CColorSet* pColors = GetColorSetOf(this);
    if (pDC == NULL || pColors == NULL || m_rcGroupStrip.IsRectEmpty())
        return;
    CPen pen(PS_SOLID, 1, pColors->GetColor(kFrameColor));
    CPen* pOld = pDC->SelectObject(&pen);
    const CRect& rc = m_rcGroupStrip;
    pDC->MoveTo(rc.left, rc.top);
    pDC->LineTo(rc.right - 1, rc.top);
    pDC->LineTo(rc.right - 1, rc.bottom - 1);
    pDC->LineTo(rc.left, rc.bottom - 1);
    pDC->LineTo(rc.left, rc.top);
    pDC->SelectObject(pOld);
}

BOOL CTickPaneWnd::HitTestGroupTag(CPoint point, CString& strGroup, CString& strItem)
{
    strGroup.Empty();
    strItem.Empty();
    BOOL bHit = FALSE;
    for (CGroupTag& tag : m_vecGroupTags) {
        if (tag.strCode.IsEmpty())
            continue;
        if (tag.rect.PtInRect(point)) {
            bHit = TRUE;
            const int nColon = tag.strCode.Find(':');
            strGroup = nColon < 0 ? tag.strCode : tag.strCode.Left(nColon);
            if (!tag.items.empty())
                strItem = tag.items.front().first;
            if (!tag.bHover) {
                tag.bHover = 1;
                InvalidateRect(&tag.rect, FALSE);
            }
        } else if (tag.bHover) {
            tag.bHover = 0;
            InvalidateRect(&tag.rect, FALSE);
        }
    }
    return bHit;
}

void CTickPaneWnd::TrackGroupTagHover(CPoint point)
{
    CString strGroup;
    CString strItem;
    HitTestGroupTag(point, strGroup, strItem);
}
