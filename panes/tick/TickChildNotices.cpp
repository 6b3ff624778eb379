/*
 * Paints the messages a child window shows instead of its usual content, and a two-row bar of
 * shares. DrawNotice acts when the subchart is not shown, DrawKindNotice picks the wording and
 * DrawPaneNotice fills the window and centres it; DrawDelayNotice handles keys with end-of-day or
 * closing data. The results tell the caller whether a notice has taken the window's place.
 * DrawRatioBar is separate and works from its arguments alone: it turns values into percentages,
 * these into rectangles, and fills the rectangles last.
 */
#include "panes/tick/TickChildWnd.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/ExchAuthUtil.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickPaneWnd.h"

#include <algorithm>
#include <utility>

namespace {

const int kBackColor = 20;
const int kTextColor = 21;
const int kRiseColor = 28;
const int kLimitColor = 33;
const int kBarFrameColor = 301;
const int kBarEmptyColor = 302;
const UINT kNoticeFormat = 62907;
const UINT kHiddenKindNotice = 40125;
const UINT kDelayPrefix = 39051;
const UINT kEndOfDayText = 64700;
const UINT kClosedText = 64701;
const int kAuthField = 714;
const int kStateField = 5;
const UINT kCentred = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

void ClearPaneTab(CTickPaneWnd* pPane)
{
    pPane->ClearTabMark(FALSE);
    pPane->InvalidateTabStrip();
}

} // namespace

// A NULL font means that the one already selected is used, which DrawDelayNotice relies on. The
// alignment comes wholly from nFormat.
void CTickChildWnd::DrawCentredText(CDC* pDC, CFont* pFont, COLORREF crText, const CString& strText, CRect rc,
    UINT nFormat)
{
    CFont* pOld = pFont != NULL ? pDC->SelectObject(pFont) : NULL;
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF crOld = pDC->SetTextColor(crText);
    pDC->DrawText(strText, &rc, nFormat);
    pDC->SetTextColor(crOld);
    pDC->SetBkMode(nOldMode);
    if (pOld != NULL)
        pDC->SelectObject(pOld);
}

BOOL CTickChildWnd::DrawNotice(CDC* pDC)
{
    return !IsSubchartShown() && DrawKindNotice(pDC);
}

BOOL CTickChildWnd::DrawKindNotice(CDC* pDC)
{
    CTickModeData* pData = GetModeData();
    // DrawPaneNotice looks for the mode data itself, after it has filled the background, so this
    // path clears the window but still reports FALSE.
    if (pData == NULL)
        return DrawPaneNotice(pDC, CString());
    const int nKind = pData->GetSubchart();
    CString strText;
    IAppContext* pApp = GetAppContext();
    const BOOL bEditing = pApp != NULL && pApp->IsEditSystemPage();
    // Outside the page editor, kinds 38 and 39 get a fixed text that does not name them. Other
    // kinds have their name loaded from TICK_KIND_NAME_BASE plus the kind number and put into the
    // format string.
    if (!bEditing && (nKind == 38 || nKind == 39))
        strText = LoadResString(kHiddenKindNotice);
    else
        strText.Format(LoadResString(kNoticeFormat), static_cast<LPCTSTR>(LoadResString(TICK_KIND_NAME_BASE + nKind)));
    return DrawPaneNotice(pDC, strText);
}

BOOL CTickChildWnd::DrawPaneNotice(CDC* pDC, const CString& strText)
{
    CTickPaneWnd* pPane = GetOwnerTickPane();
    if (pPane == NULL || m_pColorSet == NULL || pDC == NULL)
        return FALSE;
    CRect rc;
    GetClientRect(&rc);
    pDC->FillSolidRect(&rc, m_pColorSet->GetColor(kBackColor));
    CTickModeData* pData = GetModeData();
    if (pData == NULL)
        return FALSE;
    ClearPaneTab(pPane);
    DrawCentredText(pDC, pData->GetFont(0), m_pColorSet->GetColor(kTextColor), strText, rc, kCentred);
    return TRUE;
}

// Returns TRUE just for the closed text during trading time. The end-of-day text is drawn but
// leaves the result FALSE, and the background is filled even if neither text applies.
BOOL CTickChildWnd::DrawDelayNotice(CDC* pDC, CStockKey* pKey)
{
    CTickPaneWnd* pPane = GetOwnerTickPane();
    CTickModeData* pData = GetModeData();
    if (pPane == NULL || !IsSubchartShown() || pDC == NULL || pKey == NULL || m_pColorSet == NULL || pData == NULL)
        return FALSE;
    CRect rc;
    GetClientRect(&rc);
    pDC->FillSolidRect(&rc, m_pColorSet->GetColor(kBackColor));
    CFont* pFont = pData->GetFont(0);
    // The font is selected for the whole method because GetTextExtent below measures with it; this
    // is also why DrawCentredText is given NULL.
    CFont* pOld = pFont != NULL ? pDC->SelectObject(pFont) : NULL;
    const int e = pKey->GetExchID();
    const int a = pKey->GetField(kAuthField);
    const int s = pKey->GetField(kStateField);
    const CString strPrefix = LoadResString(kDelayPrefix);
    const COLORREF crText = m_pColorSet->GetColor(kTextColor);
    const UINT nFormat = kCentred | DT_END_ELLIPSIS;
    if (CExchAuthUtil::IsEOD(e, a)) {
        ClearPaneTab(pPane);
        const CString strText = strPrefix + LoadResString(kEndOfDayText);
        const CSize size = pDC->GetTextExtent(strText);
        const CPoint centre = rc.CenterPoint();
        // The box ends at the window's middle and is one and a half text heights tall, so the text
        // sits above the centre. With a height of 20 and a middle at 100 it runs from 70 to 100.
        const CRect rcText(centre.x - size.cx / 2, centre.y - size.cy - size.cy / 2, centre.x + size.cx / 2, centre.y);
        DrawCentredText(pDC, NULL, crText, strText, rcText, nFormat);
    }
    BOOL bReplaced = FALSE;
    if (CExchAuthUtil::IsTWClose(e, a) && CExchAuthUtil::IsInTradingTime(s)) {
        ClearPaneTab(pPane);
        DrawCentredText(pDC, NULL, crText, strPrefix + LoadResString(kClosedText), rc, nFormat);
        bReplaced = TRUE;
    }
    if (pOld != NULL)
        pDC->SelectObject(pOld);
    return bReplaced;
}

// p0 to p2 make up the main row and q0 to q2 the thinner second row, each with its middle value in
// the text colour. nColorMode 1 swaps the colours of the outer shares. The rectangles sit on a
// filled frame, so each pixel left out between them shows as a dividing line.
void CTickChildWnd::DrawRatioBar(CDC* pDC, CColorSet* pColors, CString strRight, CString strLeft, double p0,
    double p1, double p2, double q0, double q1, double q2, BOOL bSecondRowOnTop, CFont* pFont, CRect rc,
    BOOL bLabels, int nColorMode)
{
    if (pDC == NULL || pColors == NULL)
        return;
    const COLORREF crA = pColors->GetColor(nColorMode == 1 ? kRiseColor : kLimitColor);
    const COLORREF crB = pColors->GetColor(nColorMode == 1 ? kLimitColor : kRiseColor);
    pDC->FillSolidRect(&rc, pColors->GetColor(kBarFrameColor));
    CRect rcBar(rc.left + 1, rc.top, rc.right - 1, rc.bottom - 1);
    if (p0 == 0 && p2 == 0 && q0 == 0 && q2 == 0) {
        CRect rcEmpty = rc;
        rcEmpty.DeflateRect(1, 1);
        pDC->FillSolidRect(&rcEmpty, pColors->GetColor(kBarEmptyColor));
    } else {
        // Without a second row the top edge is moved in as well, so that the frame shows on four
        // sides.
        if (q0 == 0 && q1 == 0 && q2 == 0)
            rcBar.top += 1;
        // A share of zero gets this rectangle without width. It lies at rc.left, so a following
        // share that starts at its right edge plus 1 begins exactly at rcBar.left.
        const CRect rcNone(rc.left, rc.top, rc.left, rc.top);
        auto start = [&](double v) { return v != 0 ? rcBar : rcNone; };
        CRect P0 = start(p0), P1 = start(p1), P2 = start(p2);
        CRect Q0 = start(q0), Q1 = start(q1), Q2 = start(q2);
        // Turns three values into percentages: 30, 10, 10 become 60, 20, 20. One share is taken as
        // the remainder, so that the row adds up to 100. A row with a sum of zero is left as it
        // is, which avoids dividing by zero.
        auto shares = [](double& a0, double& a1, double& a2) {
            const double s = a0 + a1 + a2;
            if (s <= 0)
                return;
            a0 = 100 * a0 / s;
            a2 = a1 == 0 ? 100 - a0 : 100 * a2 / s;
            if (a1 > 0)
                a1 = 100 - a0 - a2;
        };
        shares(p0, p1, p2);
        shares(q0, q1, q2);
        const int W = rc.Width();
        // The last share keeps the bar's right edge and has just its left edge moved, so rounding
        // cannot leave a gap at the end. With rc.left = 0, W = 102 and shares of 75, 0 and 25, the
        // first ends at 1 + 75 = 76 and the last starts at 77, one pixel of frame between them.
        auto widths = [&](double a0, double a1, double a2, CRect& A0, CRect& A1, CRect& A2) {
            if (a0 > 0)
                A0.right = A0.left + static_cast<int>((W - 2) * a0 / 100);
            if (a1 > 0) {
                A1.right = A0.left + static_cast<int>(W * (a0 + a1) / 100);
                A1.left = A0.right + 1;
                A2.left = A1.right + 1;
            } else if (a2 > 0) {
                A2.left = A0.right + 1;
            }
        };
        widths(p0, p1, p2, P0, P1, P2);
        widths(q0, q1, q2, Q0, Q1, Q2);
        if (q1 == 0 && q2 > 0)
            Q2.right = rcBar.right;
        // The second row takes a third of the height but at least 4 pixels: 18 gives 6, while 9
        // gives 4 instead of 3.
        const int g = std::max(rc.Height() / 3, 4);
        if (q0 != 0 || q1 != 0 || q2 != 0) {
            if (bSecondRowOnTop) {
                // With a second row present rcBar.top equals rc.top, so Q2.top is the same value
                // even if that share is empty.
                const int y = Q2.top + g;
                Q0.bottom = y;
                if (q1 > 0)
                    Q1.bottom = y;
                Q2.bottom = y;
                P0.top = P1.top = P2.top = y;
                // The second row loses a pixel at top and bottom, which lets the frame colour
                // separate it from the main row.
                for (auto [pRect, v] : {std::pair<CRect*, double>(&Q0, q0), {&Q1, q1}, {&Q2, q2}}) {
                    if (v > 0)
                        pRect->DeflateRect(0, 1);
                }
            } else {
                const int y = Q2.bottom - g;
                Q0.top = y;
                if (q1 > 0)
                    Q1.top = y;
                Q2.top = y;
                P0.bottom = P1.bottom = P2.bottom = y;
                if (p1 > 0) {
                    P1.DeflateRect(0, 1);
                } else {
                    // With no middle share the used rectangles each give up their top pixel, and
                    // the first ones their left pixel too, so that the frame stays visible there.
                    if (p2 > 0)
                        P2.top += 1;
                    if (q2 > 0)
                        Q2.top += 1;
                    if (p0 > 0) {
                        P0.left += 1;
                        P0.top += 1;
                    }
                    if (q0 > 0) {
                        Q0.left += 1;
                        Q0.top += 1;
                    }
                }
            }
        }
        pDC->FillSolidRect(&P0, crB);
        pDC->FillSolidRect(&Q0, crB);
        pDC->FillSolidRect(&P1, pColors->GetColor(kTextColor));
        pDC->FillSolidRect(&Q1, pColors->GetColor(kTextColor));
        pDC->FillSolidRect(&P2, crA);
        pDC->FillSolidRect(&Q2, crA);
    }
    if (!bLabels || pFont == NULL)
        return;
    CFont* pOld = pDC->SelectObject(pFont);
    const int c = pDC->GetTextExtent("國").cx;
    // The boxes are one character wide and lie outside the bar. Counted from rc they reach c + 3
    // pixels to each side, and the caller has to keep that space free.
    const CRect rcLeft(rcBar.left - c - 4, rc.top - 1, rcBar.left - 2, rc.bottom + 1);
    const CRect rcRight(rcBar.right + 2, rc.top - 1, rcBar.right + c + 4, rc.bottom + 1);
    const COLORREF crOld = pDC->SetTextColor(pColors->GetColor(kTextColor));
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    // Filling the box first wipes the previous label, as the text itself is drawn transparently.
    for (auto [rcBox, strText] : {std::pair<CRect, CString>(rcLeft, strLeft), {rcRight, strRight}}) {
        pDC->FillSolidRect(&rcBox, pColors->GetColor(kBackColor));
        pDC->DrawText(strText, &rcBox, DT_LEFT | DT_TOP | DT_SINGLELINE);
    }
    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(crOld);
    pDC->SelectObject(pOld);
}
