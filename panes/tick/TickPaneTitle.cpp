/*
 * Paints the pane's title from left to right: state badge, symbol name, alert mark, then as many
 * quote fields as fit. Each part moves the left edge of the text rectangle for the next one, so
 * their order sets the layout. DrawTitle picks the full title when there is a stock key and a
 * plain symbol text when there is none. Painting also leaves state behind: m_rcTitleIcon tells the
 * tooltip code where the badge is, and m_alertMark remembers what the alert manager was last told.
 */
#include "base/AppPaths.h"
#include "panes/tick/TickPaneWnd.h"

#include "base/SymbolInput.h"
#include "base/AppContext.h"
#include "base/ThreadToolTip.h"
#include "base/ColorSet.h"
#include "base/FontRef.h"
#include "frame/MainFrame.h"
#include "html/SymbolBadgeStyle.h"
#include "outside/muGraphic/DrawFunc.h"
#include "outside/muKWSymbolAlertMgr/muKWSymbolAlertMgr.h"
#include "outside/muStock/StockKey.h"
#include "pages/windows/ToolTipText.h"
#include "panes/tick/TickModeData.h"
#include "quotedata/SymbolTextUtil.h"
#include "tools/AlertTextPane.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace {

const int kBackColor = 20;
const int kTitleColor = 22;
const int kNameGap = 8;
const int kBadgeGap = 8;
const int kAlertMarkHeight = 16;
const UINT kTipWidth = 500;
// Measured by priority, drawn in the order of the quote board.
const int kFieldPriority[] = {48, 78, 52, 79, 47};
// Both arrays must hold the same numbers. DrawTitleContent looks each of these up in the priority
// list and uses the position as an index, so a number found only here would index past the end.
const int kFieldOrder[] = {47, 48, 78, 79, 52};



// Without a font reference the text is measured in the font now selected in the device context, so
// the caller selects its font first.
int TextWidth(CDC* pDC, CFontRef* pFont, const CString& strText)
{
    return pFont != NULL ? pFont->CalcTextSizeCached(pDC, strText).cx : pDC->GetTextExtent(strText).cx;
}

// The title's colours and font, restored as it ends.
class CTitleDC {
public:
    // Each set call returns the value it replaces, which the destructor puts back. A NULL font
    // leaves the current one in place, and nothing is selected back later.
    CTitleDC(CDC* pDC, CFont* pFont, CColorSet* pColors)
        : m_pDC(pDC), m_pOldFont(pFont != NULL ? pDC->SelectObject(pFont) : NULL),
          m_crOldBack(pDC->SetBkColor(CTickPaneWnd::TitleColor(pColors, kBackColor))),
          m_crOldText(pDC->SetTextColor(CTickPaneWnd::TitleColor(pColors, kTitleColor)))
    {
    }
    ~CTitleDC()
    {
        m_pDC->SetTextColor(m_crOldText);
        m_pDC->SetBkColor(m_crOldBack);
        if (m_pOldFont != NULL)
            m_pDC->SelectObject(m_pOldFont);
    }
    // A copy would restore the same device context a second time, so copying is barred.
    CTitleDC(const CTitleDC&) = delete;
    CTitleDC& operator=(const CTitleDC&) = delete;

private:
    CDC* m_pDC;
    CFont* m_pOldFont;
    COLORREF m_crOldBack;
    COLORREF m_crOldText;
};

// The badge's label and colours: a quote-state mark first, else a trading-state badge.
BOOL GetBadge(CStockKey* pKey, CColorSet* pColors, CString& strLabel, COLORREF& crFirst, COLORREF& crSecond)
{
    const int nState = pKey->GetField(5);
    // A mark that comes with an empty label counts as no mark, and the trading-state badge gets
    // its turn.
    if (GetQuoteMarkStyle(static_cast<char>(nState), static_cast<char>(pKey->GetField(12)), strLabel, crFirst,
            crSecond, pColors)
        && !strLabel.IsEmpty())
        return TRUE;
    return GetSymbolBadgeStyle(nState, strLabel, &crFirst, &crSecond, pColors) && !strLabel.IsEmpty();
}

} // namespace

// Without a colour set the background slot is black and any other slot is white.
COLORREF CTickPaneWnd::TitleColor(CColorSet* pColors, int nSlot)
{
    if (pColors != NULL)
        return pColors->GetColor(nSlot);
    return nSlot == kBackColor ? RGB(0, 0, 0) : RGB(255, 255, 255);
}

void CTickPaneWnd::DrawTitle(CDC* pDC, CRect rcTitle)
{
    if (pDC == NULL || rcTitle.IsRectEmpty() || GetModeData(1) == NULL)
        return;
    CRect rcClip;
    // When the clip box is empty or cannot be used, the whole title counts as the area to paint.
    if (::GetClipBox(pDC->GetSafeHdc(), &rcClip) == NULLREGION || rcClip.IsRectEmpty())
        rcClip = rcTitle;
    rcTitle.DeflateRect(0, 1);
    if (m_pStockKey == NULL)
        DrawTitleNoKey(pDC, rcTitle, rcClip);
    else
        DrawTitleContent(pDC, m_pStockKey, &rcTitle, &rcClip, TRUE);
}

void CTickPaneWnd::DrawTitleNoKey(CDC* pDC, CRect rcTitle, CRect rcClip)
{
    CTickModeData* pData = GetModeData(1);
    if (pData == NULL || pDC == NULL)
        return;
    CColorSet* pColors = GetColorSetOf(this);
    CFont* pFont = pData->GetLargerFont(0);
    const CTitleDC state(pDC, pFont, pColors);
    CString strID;
    if (!pData->GetSymbolID(&strID) || strID.IsEmpty())
        return;
    CRect rcBox = rcTitle;
    rcBox.left += 2;
    // The box is as wide as the text, so the hover line drawn below covers just the symbol.
    rcBox.right = rcBox.left + TextWidth(pDC, CFontRef::FromFont(pFont), strID);
    const COLORREF crSymbol = pColors != NULL ? GetSymbolColor(strID, pColors) : TitleColor(NULL, kTitleColor);
    pDC->SetTextColor(crSymbol);
    CRect rcMeet;
    if (m_bTitleHover && rcMeet.IntersectRect(&rcBox, &rcClip))
        pDC->FillSolidRect(rcBox.left, rcBox.bottom - 1, rcBox.Width(), 1, crSymbol);
    pDC->DrawText(strID, &rcBox, DT_SINGLELINE | DT_VCENTER);
}

void CTickPaneWnd::DrawTitleContent(CDC* pDC, CStockKey* pKey, CRect* prcTitle, CRect* prcClip, BOOL bFields)
{
    CTickModeData* pData = GetModeData(1);
    if (pData == NULL || pDC == NULL || pKey == NULL || prcTitle == NULL)
        return;
    CColorSet* pColors = GetColorSetOf(this);
    CFont* pTextFont = pData->GetLargerFont(0);
    CFontRef* pText = CFontRef::FromFont(pTextFont);
    CFontRef* pDigit = CFontRef::FromFont(pData->GetLargerFont(1));
    // This object lives to the end of the method, so the returns below also restore the colours
    // and the font.
    const CTitleDC state(pDC, pTextFont, pColors);
    CRect rcText = *prcTitle;
    rcText.left += 2;
    rcText.bottom = prcTitle->bottom + 1;
    if (rcText.left >= prcTitle->right)
        return;
    CString strID;
    pKey->GetID(strID, 0);
    const CString strName = GetSymbolDisplayName(strID, "", pData->GetShowSymbolID());
    const COLORREF crName = pColors != NULL ? GetSymbolColor(strID, pColors) : TitleColor(NULL, kTitleColor);
    const int nNameWidth = TextWidth(pDC, pText, strName);
    CRect rcMeet;
    // A NULL clip rectangle means the title is painted without a clip test.
    const BOOL bInClip = prcClip == NULL || rcMeet.IntersectRect(&rcText, prcClip);
    if (bInClip) {
        // The badge comes first because it moves rcText to the right, and the name starts where it
        // ends.
        DrawStateBadge(pDC, &rcText);
        pDC->SetTextColor(crName);
        pDC->DrawText(strName, &rcText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        if (m_bTitleHover)
            pDC->FillSolidRect(rcText.left, rcText.bottom - 1, nNameWidth, 1, crName);
    }
    rcText.left += nNameWidth + kNameGap;
    if (!IsBorderlessFullScreenOf(this))
        DrawAlertMark(pDC, pTextFont, &rcText, prcTitle->right, strID, kNameGap);
    if (!bInClip)
        return;
    // Without the full set, field 48 alone is drawn, provided some width is left.
    if (!bFields) {
        if (rcText.left < prcTitle->right)
            DrawTitleField(pDC, pDigit, pText, rcText, prcTitle, FALSE, 48);
        return;
    }
    // The first loop only measures, by priority, and stops at the field that would reach the right
    // edge. With text from 100 to 300 and fields 60 wide, the ends are 160, 220, 280 and 340, so
    // 48, 78 and 52 are taken. The second loop draws the taken ones in display order.
    BOOL abTaken[std::size(kFieldPriority)] = {};
    int nEnd = rcText.left;
    for (size_t i = 0; i < std::size(kFieldPriority); ++i) {
        nEnd += DrawTitleField(pDC, pDigit, pText, rcText, prcTitle, TRUE, kFieldPriority[i]);
        if (nEnd >= prcTitle->right)
            break;
        abTaken[i] = TRUE;
    }
    for (int nField : kFieldOrder) {
        const size_t nAt = static_cast<size_t>(std::find(std::begin(kFieldPriority), std::end(kFieldPriority), nField)
            - std::begin(kFieldPriority));
        if (abTaken[nAt])
            rcText.left += DrawTitleField(pDC, pDigit, pText, rcText, prcTitle, FALSE, nField);
    }
}

void CTickPaneWnd::DrawStateBadge(CDC* pDC, CRect* prc)
{
    CColorSet* pColors = GetColorSetOf(this);
    // Cleared before the early returns, so a title without a badge leaves no old area for the
    // tooltip to react to.
    m_rcTitleIcon.SetRectEmpty();
    CString strLabel;
    COLORREF crFirst = 0;
    COLORREF crSecond = 0;
    if (m_pStockKey == NULL || pColors == NULL || prc == NULL
        || !GetBadge(m_pStockKey, pColors, strLabel, crFirst, crSecond))
        return;
    CFont* pCurrent = pDC->GetCurrentFont();
    LOGFONT lf {};
    if (pCurrent == NULL || pCurrent->GetLogFont(&lf) == 0)
        return;
    const int h = std::abs(lf.lfHeight);
    // The sign of a font height says how it is measured, so it is kept while the size drops by 2:
    // -16 becomes -14.
    lf.lfHeight = lf.lfHeight < 0 ? -(h - 2) : h - 2;
    CFont font;
    if (!font.CreateFontIndirect(&lf))
        return;
    CFont* pOld = pDC->SelectObject(&font);
    const int nSpare = prc->Height() - h;
    // The icon is centred in height. With h at 16 and a title 20 high, 2 pixels stay free above
    // and below; it runs from left + 4 to left + 20, and the name starts at left + 24.
    const CRect rcIcon(prc->left + 4, prc->top + nSpare / 2, prc->left + 4 + h, prc->bottom - nSpare / 2);
    // A badge that does not fit is left out, and the name keeps its place.
    if (rcIcon.right <= prc->right) {
        m_rcTitleIcon = rcIcon;
        CDrawFunc::DrawTextICON(pDC, m_rcTitleIcon, strLabel, crFirst, crSecond);
        prc->left += h + kBadgeGap;
    }
    // The font must be out of the device context before it is deleted.
    pDC->SelectObject(pOld);
    font.DeleteObject();
}

void CTickPaneWnd::DrawAlertMark(CDC* pDC, CFont* pFont, CRect* prcText, int nRight, const CString& strSymbol,
    int nGap)
{
    IKWSymbolAlertMgr* pAlerts = GetIKWSymbolAlertMgr();
    CMainFrame* pMain = pAlerts != NULL ? GetMainFrameOf(this) : NULL;
    CAlertTextPane* pInspector = pMain != NULL ? pMain->GetAlertInspector() : NULL;
    if (pInspector == NULL || prcText == NULL)
        return;
    int h = kAlertMarkHeight;
    if (pFont != NULL) {
        CFont* pOld = pDC->SelectObject(pFont);
        // The mark is a square sized by the height of a full-width character in the title's font,
        // less one pixel.
        h = pDC->GetTextExtent("國").cy - 1;
        pDC->SelectObject(pOld);
    }
    const int nTop = prcText->top + (prcText->Height() - h) / 2;
    const CRect rcMark(prcText->left, nTop, prcText->left + h, nTop + h);
    if (rcMark.right > nRight)
        return;
    prcText->left += nGap + h;
    // The manager is told only about changes. A new symbol removes the old registration and adds
    // its own; the same symbol at another place only updates the rectangle; with both unchanged,
    // only the drawing below runs.
    if (m_alertMark.m_strID != strSymbol || m_alertMark.m_strID.IsEmpty()) {
        if (!m_alertMark.m_strID.IsEmpty())
            pAlerts->RemoveMarks(GetSafeHwnd(), m_alertMark.m_strID);
        m_alertMark.m_strID = strSymbol;
        m_alertMark.m_rect = rcMark;
        pAlerts->RegisterMarks(GetSafeHwnd(), {m_alertMark}, 0, pInspector, m_pToolTip.get());
    } else if (m_alertMark.m_rect != rcMark) {
        // The manager draws a mark where it was told it is.
        m_alertMark.m_rect = rcMark;
        pAlerts->UpdateMarks(GetSafeHwnd(), {m_alertMark}, 1, 0);
    }
    pAlerts->DrawMarks(GetSafeHwnd(), pDC, {m_alertMark}, 0);
}

BOOL CTickPaneWnd::OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    CWnd* pTip = GetThreadToolTip();
    if (pTip == NULL || pNMHDR == NULL)
        return FALSE;
    // A maximum width lets the tip wrap over several lines, and the no-prefix style shows an
    // ampersand as it is.
    pTip->SendMessage(TTM_SETMAXTIPWIDTH, 0, kTipWidth);
    pTip->ModifyStyle(0, TTS_NOPREFIX);
    CString strTip;
    if (m_pStockKey != NULL) {
        // The tip is looked up in the same order as in GetBadge, quote mark first, so it matches
        // the badge on show.
        const int nState = m_pStockKey->GetField(5);
        if (!GetQuoteMarkTip(static_cast<char>(nState), static_cast<char>(m_pStockKey->GetField(12)), strTip)
            || strTip.IsEmpty())
            GetSymbolBadgeTip(nState, strTip);
    }
    FillToolTipText(pNMHDR, strTip);
    ::SetWindowPos(pTip->GetSafeHwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    *pResult = 0;
    return TRUE;
}

INT_PTR CTickPaneWnd::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    if (pTI == NULL)
        return -1;
    if (!m_rcTitleIcon.PtInRect(point))
        return static_cast<INT_PTR>(pTI->uId);
    pTI->hwnd = GetSafeHwnd();
    pTI->uId = 1;
    // The callback value makes the tooltip ask for its text when it needs it, so the text follows
    // the state at that moment.
    pTI->lpszText = LPSTR_TEXTCALLBACK;
    pTI->rect = m_rcTitleIcon;
    return 1;
}

BOOL CTickPaneWnd::PreTranslateMessage(MSG* pMsg)
{
    // The tooltip does not see the pane's mouse messages by itself, so moves are relayed before
    // they are dispatched.
    if (pMsg != NULL && pMsg->message == WM_MOUSEMOVE && m_pToolTip != NULL
        && ::IsWindow(m_pToolTip->GetSafeHwnd()))
        m_pToolTip->RelayEvent(pMsg);
    return CPaneWnd::PreTranslateMessage(pMsg);
}

void CTickPaneWnd::OnMouseLeave()
{
    // Windows ends its tracking once it has sent the leave message. The flag is cleared ahead of
    // the early return so that tracking can be asked for again.
    m_bTrackingLeave = FALSE;
    if (IKWSymbolAlertMgr* pAlerts = GetIKWSymbolAlertMgr())
        pAlerts->OnMarkMouseLeave(GetSafeHwnd());
    CTickModeData* pData = GetModeData(1);
    if (!m_bTitleHover || pData == NULL)
        return;
    // The flag must change before UpdateWindow, which paints at once; otherwise the name would be
    // drawn with its hover line again.
    m_bTitleHover = FALSE;
    const CRect rcName = GetTitleRect(pData->GetCurrentLayout(), TRUE);
    InvalidateRect(&rcName, FALSE);
    UpdateWindow();
}
