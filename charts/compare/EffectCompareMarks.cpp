/*
 * Paints the legend's symbol badges, keeps its alert marks in step with the alert manager, and
 * answers tooltips over the badges. During drawing, m_markMain and m_vecOtherMarks record what the
 * manager was last given, so a redraw with unchanged symbols and positions registers nothing
 * again. On hover, OnToolHitTest finds the badge rectangle stored by the last drawing, and
 * OnToolTipNeedText then gets the words from BadgeTipAt.
 */
#include "base/AppPaths.h"
#include "charts/compare/EffectCompareWnd.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "charts/ChartBadge.h"
#include "charts/compare/EffectModeData.h"
#include "frame/MainFrame.h"
#include "html/SymbolBadgeStyle.h"
#include "outside/muGraphic/DrawFunc.h"
#include "outside/muKWSymbolAlertMgr/muKWSymbolAlertMgr.h"
#include "outside/muStock/StockKey.h"
#include "panes/EffectPaneWnd.h"
#include "panes/ModeData.h"
#include "panes/index/IndexPaneRecord.h"
#include "tools/AlertTextPane.h"

#include <algorithm>
#include <cstring>

namespace {

// The main window's alert inspector with a window, else NULL.
CAlertTextPane* AlertInspectorOf(CWnd* pWnd)
{
    // The window check matters because the pane object can exist without a live window, and the
    // pane is handed on when marks are registered.
    CMainFrame* pMain = GetMainFrameOf(pWnd);
    CAlertTextPane* pInspector = pMain != NULL ? pMain->GetAlertInspector() : NULL;
    return pInspector != NULL && ::IsWindow(pInspector->GetSafeHwnd()) ? pInspector : NULL;
}

const CSymbolAlertMark* FindMark(const std::vector<CSymbolAlertMark>& marks, const CString& strID)
{
    // Returns a pointer into the given vector, valid only until that vector changes. A duplicate
    // ID yields the first match.
    for (const CSymbolAlertMark& mark : marks)
        if (mark.m_strID == strID)
            return &mark;
    return NULL;
}

} // namespace

BOOL CEffectCompareWnd::HasSymbolBadge(CStockKey* pKey)
{
    return CEffectPaneWnd::HasBadge(pKey);
}

// Returns the x where the name should start. Whenever no badge is drawn, x comes back unchanged
// and *pBadge stays empty, so the name takes the badge's place and no tooltip answers there.
int CEffectCompareWnd::DrawSymbolBadge(CDC* pDC, CStockKey* pKey, int x, CColorSet* pColors, CRect* pBadge)
{
    pBadge->SetRectEmpty();
    if (!HasSymbolBadge(pKey))
        return x;
    CString strLabel;
    COLORREF crFirst = 0;
    COLORREF crSecond = 0;
    const char cKind = static_cast<char>(pKey->GetField(5));
    const char cMark = static_cast<char>(pKey->GetField(12));
    // The quote mark's style comes first. The style by kind alone is asked for only when the first
    // call fails or gives an empty label.
    if ((!GetQuoteMarkStyle(cKind, cMark, strLabel, crFirst, crSecond, pColors) || strLabel.IsEmpty())
        && !GetSymbolBadgeStyle(pKey->GetField(5), strLabel, &crFirst, &crSecond, pColors))
        return x;
    if (strLabel.IsEmpty())
        return x;
    // The badge is a square with a margin of 2 above and below. A legend 20 high gives a side of
    // 16, and the name then starts 18 to the right of x.
    const int nSide = m_rcLegend.Height() - 4;
    const CRect rc(x, m_rcLegend.top + 2, x + nSide, m_rcLegend.top + 2 + nSide);
    if (rc.right > m_rcLegend.right)
        return x;
    CDrawFunc::DrawTextICON(pDC, rc, strLabel, crFirst, crSecond);
    *pBadge = rc;
    return rc.right + 2;
}

// On return pLine->left is past the mark, or unchanged when no mark is drawn, so the caller can
// place the values from it directly.
void CEffectCompareWnd::DrawMainAlertMark(CDC* pDC, CRect* pLine, const CString& strSymbol, int nDigitWidth)
{
    IKWSymbolAlertMgr* pAlerts = GetIKWSymbolAlertMgr();
    if (pAlerts == NULL)
        return;
    const int nMark = pDC->GetTextExtent("國").cy - 1;
    const int nGap = (pLine->Height() - nMark) / 2;
    const CRect rcMark(pLine->left, pLine->top + nGap, pLine->left + nMark, pLine->bottom - nGap);
    // The manager's calls take a vector, so the single main mark travels in a list of one.
    std::vector<CSymbolAlertMark> marks(1);
    if (rcMark.right > pLine->right) {
        // Without room, an already registered mark stays registered but gets an empty rectangle.
        // Once there is room again, the rectangle differs from the stored one and the update below
        // restores it.
        if (!m_markMain.m_strID.IsEmpty()) {
            m_markMain.m_rect.SetRectEmpty();
            marks[0] = m_markMain;
            pAlerts->UpdateMarks(GetSafeHwnd(), marks, 1, 0);
        }
        return;
    }
    CAlertTextPane* pInspector = AlertInspectorOf(this);
    if (pInspector == NULL)
        return;
    pLine->left += nDigitWidth / 2 + nMark;
    // A new symbol drops the old registration before making its own, a changed rectangle only
    // updates, and an unchanged mark goes straight to drawing. An empty stored ID means nothing
    // has been registered yet.
    if (m_markMain.m_strID != strSymbol) {
        if (!m_markMain.m_strID.IsEmpty())
            pAlerts->RemoveMarks(GetSafeHwnd(), m_markMain.m_strID);
        m_markMain.m_strID = strSymbol;
        m_markMain.m_rect = rcMark;
        marks[0] = m_markMain;
        pAlerts->RegisterMarks(GetSafeHwnd(), marks, 0, pInspector, m_pToolTip.get());
    } else if (m_markMain.m_rect != rcMark) {
        m_markMain.m_rect = rcMark;
        marks[0] = m_markMain;
        pAlerts->UpdateMarks(GetSafeHwnd(), marks, 1, 0);
    }
    marks[0] = m_markMain;
    pAlerts->DrawMarks(GetSafeHwnd(), pDC, marks, 0);
}

void CEffectCompareWnd::SyncOtherAlertMarks(CDC* pDC)
{
    CAlertTextPane* pInspector = AlertInspectorOf(this);
    IKWSymbolAlertMgr* pAlerts = GetIKWSymbolAlertMgr();
    // Returning before the lists are touched keeps m_vecOtherMarks equal to what the manager last
    // received, so a later pass compares against the right state.
    if (pInspector == NULL || pAlerts == NULL)
        return;
    if (!m_vecOtherMarks.empty()) {
        // Marks are matched by symbol ID. If A stood at x 100 and now stands at 120 while C is
        // new, A goes to moved and C to added; a mark with the same rectangle goes to neither.
        std::vector<CSymbolAlertMark> added;
        std::vector<CSymbolAlertMark> moved;
        for (const CSymbolAlertMark& mark : m_vecOtherMarksNew) {
            const CSymbolAlertMark* pOld = FindMark(m_vecOtherMarks, mark.m_strID);
            if (pOld == NULL)
                added.push_back(mark);
            else if (pOld->m_rect != mark.m_rect)
                moved.push_back(mark);
        }
        if (!added.empty()) {
            for (const CSymbolAlertMark& mark : m_vecOtherMarks)
                if (FindMark(m_vecOtherMarksNew, mark.m_strID) == NULL)
                    pAlerts->RemoveMarks(GetSafeHwnd(), mark.m_strID);
            pAlerts->RegisterMarks(GetSafeHwnd(), added, 0, pInspector, m_pToolTip.get());
        }
        if (!moved.empty())
            pAlerts->UpdateMarks(GetSafeHwnd(), moved, 1, 1);
        // This pass becomes the basis for comparison in the next one.
        m_vecOtherMarks = m_vecOtherMarksNew;
    } else {
        m_vecOtherMarks = m_vecOtherMarksNew;
        pAlerts->RegisterMarks(GetSafeHwnd(), m_vecOtherMarks, 0, pInspector, m_pToolTip.get());
    }
    if (!IsBorderlessFullScreenOf(this))
        pAlerts->DrawMarks(GetSafeHwnd(), pDC, m_vecOtherMarksNew, 0);
}

void CEffectCompareWnd::RemoveAllAlertMarks()
{
    IKWSymbolAlertMgr* pAlerts = GetIKWSymbolAlertMgr();
    if (pAlerts == NULL)
        return;
    // Both lists are walked, so a symbol present in each is passed to the manager twice.
    for (const std::vector<CSymbolAlertMark>* pMarks : {&m_vecOtherMarks, &m_vecOtherMarksNew})
        for (const CSymbolAlertMark& mark : *pMarks)
            pAlerts->RemoveMarks(GetSafeHwnd(), mark.m_strID);
    if (!m_markMain.m_strID.IsEmpty())
        pAlerts->RemoveMarks(GetSafeHwnd(), m_markMain.m_strID);
}

BOOL CEffectCompareWnd::HitTestMainBadge(CPoint point, CRect* pRect) const
{
    // An empty rectangle contains no point, so a badge that was not drawn can never be hit.
    if (!m_rcMainBadge.PtInRect(point))
        return FALSE;
    if (pRect != NULL)
        *pRect = m_rcMainBadge;
    return TRUE;
}

int CEffectCompareWnd::HitTestOtherBadge(CPoint point, CRect* pRect) const
{
    // Returns the slot number, not just success, so BadgeTipAt can find the key; -1 means no badge
    // was hit.
    for (int i = 0; i < OTHER_COUNT; ++i) {
        const CRect& rc = m_rcOtherBadge[static_cast<size_t>(i)];
        if (rc.PtInRect(point)) {
            if (pRect != NULL)
                *pRect = rc;
            return i;
        }
    }
    return -1;
}

INT_PTR CEffectCompareWnd::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    if (pTI == NULL)
        return -1;
    CRect rc;
    BOOL bHit = HitTestMainBadge(point, &rc);
    // The second test writes rc only on a hit, so the main badge's rectangle survives when no
    // other badge is under the point.
    if (HitTestOtherBadge(point, &rc) >= 0)
        bHit = TRUE;
    if (!bHit)
        return -1;
    pTI->hwnd = GetSafeHwnd();
    pTI->uId = 1;
    // The callback value makes the tooltip ask for its text when it is about to show, which
    // OnToolTipNeedText answers.
    pTI->lpszText = LPSTR_TEXTCALLBACK;
    pTI->rect = rc;
    return 1;
}

CString CEffectCompareWnd::BadgeTipAt(CPoint point) const
{
    CString strTip;
    if (HitTestMainBadge(point, NULL) && GetMainKey() != NULL)
        strTip = ChartBadgeTip(GetMainKey());
    const int nSlot = HitTestOtherBadge(point, NULL);
    // A slot can be without a key, and the tip then stays as it was, empty unless the main badge
    // was hit.
    if (nSlot >= 0 && GetOtherKey(nSlot) != NULL)
        strTip = ChartBadgeTip(GetOtherKey(nSlot));
    return strTip;
}

BOOL CEffectCompareWnd::OnToolTipNeedText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    CPoint pt;
    ::GetCursorPos(&pt);
    // The notification carries no mouse position, so the cursor is read and converted to client
    // coordinates, in which the badge rectangles are stored.
    ScreenToClient(&pt);
    return AnswerChartBadgeTip(pNMHDR, pResult, BadgeTipAt(pt));
}

BOOL CEffectCompareWnd::PreTranslateMessage(MSG* pMsg)
{
    // A tooltip control without its own subclassing sees mouse moves only if they are relayed. The
    // message still goes on to the base class.
    if (pMsg->message == WM_MOUSEMOVE && m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != NULL)
        m_pToolTip->RelayEvent(pMsg);
    return CToolPaneBase::PreTranslateMessage(pMsg);
}
