/*
 * Builds, places and paints one strategy card inside a parent view. SetRule makes the rule object,
 * CreateButtons puts two buttons on the parent, SetCardRect stores the rectangle and moves the
 * buttons along, and Draw paints the rest on the DC it is given. Rectangles are kept in document
 * coordinates, before scrolling, and PlaceButton turns them into client ones. SetCardRect does
 * nothing until both buttons exist, so CreateButtons has to come first.
 */
#include "panes/option/strategy/StrategyPane.h"

#include "base/FontSelectGuard.h"
#include "outside/muTrade/TradeColor.h"
#include "panes/option/strategy/RuleBase.h"

IMPLEMENT_DYNCREATE(CStrategyPane, CWnd)

namespace {

const UINT kTextFlags = DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;

// The scroll position of a scrolling parent; none for any other window.
CPoint ScrollPositionOf(CWnd* pParent)
{
    // A null parent fails the cast too and gives (0, 0).
    auto* pScroll = dynamic_cast<CScrollView*>(pParent);
    return pScroll != nullptr ? pScroll->GetScrollPosition() : CPoint(0, 0);
}

} // namespace

CStrategyPane::CStrategyPane() = default;

CStrategyPane::~CStrategyPane()
{
    // The button windows are the view's children but their objects are members of the card, so the
    // windows go before the members do.
    if (m_btnFirst.GetSafeHwnd() != NULL)
        m_btnFirst.DestroyWindow();
    if (m_btnSecond.GetSafeHwnd() != NULL)
        m_btnSecond.DestroyWindow();
}

BOOL CStrategyPane::SetRule(CRuntimeClass* pRuleClass, LPCTSTR lpszUnderlying)
{
    if (pRuleClass == nullptr)
        return FALSE;
    CObject* pObject = pRuleClass->CreateObject();
    // The reset deletes any earlier rule, even when the new object turns out to be of the wrong
    // type.
    m_pRule.reset(dynamic_cast<CRuleBase*>(pObject));
    if (m_pRule == nullptr) {
        // After a failed cast m_pRule does not own the object, so it is freed here; deleting null
        // does nothing.
        delete pObject;
        return FALSE;
    }
    m_pRule->SetUnderlying(lpszUnderlying);
    return TRUE;
}

BOOL CStrategyPane::CreateButtons(CWnd* pParent, UINT nFirstID, UINT nSecondID)
{
    // Just the size counts here; SetCardRect gives the position later.
    const CRect rc(0, 0, STRATEGYPANE_BUTTON_WIDTH, STRATEGYPANE_BUTTON_HEIGHT);
    const DWORD dwStyle = WS_CHILD | WS_VISIBLE | BS_NOTIFY;
    CString strFirst;
    CString strSecond;
    strFirst.LoadString(IDS_STRATEGY_OWN);
    strSecond.LoadString(IDS_STRATEGY_LIST);
    // A repeated call makes only the button that has no window yet.
    if (m_btnFirst.GetSafeHwnd() == NULL)
        m_btnFirst.Create(strFirst, dwStyle, rc, pParent, nFirstID);
    if (m_btnSecond.GetSafeHwnd() == NULL)
        m_btnSecond.Create(strSecond, dwStyle, rc, pParent, nSecondID);
    CFont* pFont = XTPPaintManager()->GetRegularFont();
    if (m_btnFirst.GetSafeHwnd() != NULL)
        m_btnFirst.SetFontEx(pFont);
    if (m_btnSecond.GetSafeHwnd() != NULL)
        m_btnSecond.SetFontEx(pFont);
    return m_btnFirst.GetSafeHwnd() != NULL && m_btnSecond.GetSafeHwnd() != NULL;
}

BOOL CStrategyPane::PlaceButton(CWnd* pButton, const CRect& rcNow, const CRect& rcTarget, CPoint ptScroll)
{
    if (rcNow == rcTarget)
        return FALSE;
    // Document to client: a target top of 500 with the view scrolled by 120 becomes 380.
    CRect rcClient = rcTarget;
    rcClient.OffsetRect(-ptScroll.x, -ptScroll.y);
    pButton->MoveWindow(&rcClient, TRUE);
    return TRUE;
}

BOOL CStrategyPane::SetCardRect(int nLeft, int nTop, int nRight, int nBottom)
{
    if (m_btnFirst.GetSafeHwnd() == NULL || m_btnSecond.GetSafeHwnd() == NULL)
        return FALSE;
    CWnd* pParent = m_btnFirst.GetParent();
    const CPoint ptScroll = ScrollPositionOf(pParent);
    CRect rcFirstNow;
    CRect rcSecondNow;
    m_btnFirst.GetWindowRect(&rcFirstNow);
    m_btnSecond.GetWindowRect(&rcSecondNow);
    if (pParent != nullptr) {
        pParent->ScreenToClient(&rcFirstNow);
        pParent->ScreenToClient(&rcSecondNow);
    }
    // Adding the scroll offset brings the present places back to document coordinates: client top
    // 380 at scroll 120 is 500 again. Without it PlaceButton's comparison would see a move after
    // every scroll.
    if (ptScroll.y > 0) {
        rcFirstNow.OffsetRect(0, ptScroll.y);
        rcSecondNow.OffsetRect(0, ptScroll.y);
    }
    m_rcCard.SetRect(nLeft, nTop, nRight, nBottom);
    CRect rcFirst = m_rcCard;
    // In a card from (0, 0) to (200, 200) the first button spans 146 to 192 and the second 96 to
    // 142, with 4 pixels between them.
    rcFirst.DeflateRect(8, 8);
    rcFirst.left = rcFirst.right - STRATEGYPANE_BUTTON_WIDTH;
    rcFirst.top = rcFirst.bottom - STRATEGYPANE_BUTTON_HEIGHT;
    CRect rcSecond = rcFirst;
    rcSecond.OffsetRect(-50, 0);
    const CPoint ptMove(0, ptScroll.y > 0 ? ptScroll.y : 0);
    // Both results are taken before the || below, which would otherwise skip the second button
    // once the first had moved.
    const BOOL bFirst = PlaceButton(&m_btnFirst, rcFirstNow, rcFirst, ptMove);
    const BOOL bSecond = PlaceButton(&m_btnSecond, rcSecondNow, rcSecond, ptMove);
    return bFirst || bSecond;
}

void CStrategyPane::Draw(CDC* pDC, CXTPImageManagerIcon* pImage, int dx, int dy)
{
    if (pDC == nullptr)
        return;
    CRect rc = m_rcCard;
    rc.OffsetRect(dx, dy);
    rc.DeflateRect(2, 2);
    CXTPDrawHelpers::GradientFill(pDC, rc, GetColor(4), GetColor(6), FALSE);

    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    // With the 2 pixels above this makes the same 8-pixel inset SetCardRect uses for the buttons.
    rc.DeflateRect(6, 6);
    CFontSelectGuard regular(pDC, XTPPaintManager()->GetRegularFont());
    const COLORREF clrOldText = pDC->SetTextColor(GetColor(19));
    CRect rcDescription = rc;
    rcDescription.OffsetRect(0, 22);
    pDC->DrawText(m_strDescription, rcDescription, kTextFlags);

    // The title takes the face of the regular font selected above and changes its height and
    // weight.
    LOGFONT lf = {};
    if (CFont* pCurrent = pDC->GetCurrentFont())
        pCurrent->GetLogFont(&lf);
    lf.lfHeight = 16;
    lf.lfWeight = 600;
    CFont fontTitle;
    fontTitle.CreateFontIndirect(&lf);
    {
        CFontSelectGuard title(pDC, &fontTitle);
        pDC->DrawText(m_strName, rc, kTextFlags);
    }

    CRect rcFrame = rc;
    rcFrame.left += 4;
    rcFrame.top += 44;
    rcFrame.right -= 4;
    // The buttons take the lowest 22 pixels of rc, so 26 leaves a gap of 4 above them; the 44 at
    // the top holds the title and description, 22 each.
    rcFrame.bottom -= 26;
    const COLORREF clrEdge = XTPColorManager()->GetColor(54);
    pDC->Draw3dRect(rcFrame, clrEdge, clrEdge);
    if (pImage != nullptr) {
        rcFrame.DeflateRect(2, 2);
        pImage->Draw(pDC, rcFrame.TopLeft(), rcFrame.Size());
    }
    // The caller's DC gets its text colour and background mode back, as one DC serves several
    // cards.
    pDC->SetTextColor(clrOldText);
    pDC->SetBkMode(nOldMode);
}
