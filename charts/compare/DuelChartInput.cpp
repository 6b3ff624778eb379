// The compare chart's mouse, keys and tips: the two names link their
// symbols and light up under the mouse, the button picks the compare symbol.
#include "charts/compare/DuelChartWnd.h"

#include "charts/ChartBadge.h"
#include "charts/KChartPaneWnd.h"
#include "charts/TitleMouse.h"
#include "charts/settings/KChartModeData.h"
#include "outside/muKWSymbolAlertMgr/muKWSymbolAlertMgr.h"
#include "outside/muStock/StockKey.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/tick/TADataSeries.h"

// WM_CHAR carries a character code, and VK_SPACE has the same value as the space character, so the
// comparison works for this key.
BOOL CDuelChartWnd::WantKeyMessage(MSG* pMsg)
{
    return pMsg != NULL && pMsg->message == WM_CHAR && pMsg->wParam == VK_SPACE;
}

// The choice of symbol is left to the parent. SendMessage waits, so the command has been handled
// when this returns.
void CDuelChartWnd::OnCompareButton()
{
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_COMMAND, KCHART_ID_COMPARE);
}

// Takes the mouse position, or (-1, -1) from OnTimer when the mouse has left, which lies in
// neither name. Only a name whose state changed is repainted.
void CDuelChartWnd::OnHover(int x, int y)
{
    const CPoint pt(x, y);
    const BOOL bOldMain = m_bMainHover;
    const BOOL bOldCompare = m_bCompareHover;
    const BOOL bMain = GetStockKey() != NULL && GetTitleRect().PtInRect(pt);
    // The main name goes first, so the two are never lit together.
    const BOOL bCompare = !bMain && m_pCompareKey != NULL && m_rcCompareName.PtInRect(pt);
    m_bMainHover = bMain;
    m_bCompareHover = bCompare;
    if (bMain || bCompare)
        SetTimer(HOVER_TIMER, HOVER_PERIOD, NULL);
    else
        KillTimer(HOVER_TIMER);
    if (m_bMainHover != bOldMain) {
        const CRect rc = GetTitleRect();
        InvalidateRect(&rc, FALSE);
    }
    if (m_bCompareHover != bOldCompare)
        InvalidateRect(&m_rcCompareName, FALSE);
    if (m_bMainHover != bOldMain || m_bCompareHover != bOldCompare)
        UpdateWindow();
}

// A window gets no mouse move once the mouse is outside it, so while a name is lit this timer
// looks for itself. OnHover(-1, -1) then clears the light and stops the timer.
void CDuelChartWnd::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == HOVER_TIMER && (m_bMainHover || m_bCompareHover)) {
        CPoint pt;
        ::GetCursorPos(&pt);
        // The test is for this very window, so a mouse over a child window or another window on
        // top counts as gone too.
        if (::WindowFromPoint(pt) != GetSafeHwnd())
            OnHover(-1, -1);
        return;
    }
    CTABaseWnd::OnTimer(nIDEvent);
}

// The base class sees the move only if TrackTitleMouse returns nonzero.
void CDuelChartWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    if (TrackTitleMouse(this, point))
        CTABaseWnd::OnMouseMove(nFlags, point);
}

// nKind is 0 for a single click on either name and 1 for a double click on the main name. Without
// a pane nothing is sent.
void CDuelChartWnd::BroadcastSymbolOf(const CString& strSymbol, int nKind)
{
    if (CKChartPaneWnd* pPane = GetKChartPane())
        pPane->BroadcastSymbol(&strSymbol, nKind, TRUE, CString(), TRUE, 0);
}

// A click on a name broadcasts its symbol and then still reaches the base class; a name without a
// symbol ends the click right there.
void CDuelChartWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    CKChartModeData* pData = GetModeData();
    if (GetTitleRect().PtInRect(point)) {
        CString strSymbol;
        if (pData == NULL || !pData->GetSymbolID(&strSymbol) || strSymbol.IsEmpty())
            return;
        BroadcastSymbolOf(strSymbol, 0);
    } else if (m_rcCompareName.PtInRect(point)) {
        const CString strSymbol = GetCompareSymbol();
        if (strSymbol.IsEmpty())
            return;
        BroadcastSymbolOf(strSymbol, 0);
    }
    CTABaseWnd::OnLButtonDown(nFlags, point);
    IKWSymbolAlertMgr* pAlerts = GetIKWSymbolAlertMgr();
    // Runs after the base class and for clicks anywhere, since the alert marks lie outside the
    // name rectangles.
    if (pAlerts != NULL && (m_mainMark.m_rect.PtInRect(point) || m_compareMark.m_rect.PtInRect(point)))
        pAlerts->OnMarkMouse(1, GetSafeHwnd(), point, 0);
}

void CDuelChartWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_rcChart.PtInRect(point))
        InvalidateRect(&m_rcChart, FALSE);
    CTABaseWnd::OnLButtonUp(nFlags, point);
}

// Windows sends a button-down before the double click, so OnLButtonDown has already broadcast the
// symbol with kind 0 by now.
void CDuelChartWnd::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (!IsFrequencyAllowed())
        return;
    CKChartModeData* pData = GetModeData();
    CKChartPaneWnd* pPane = GetKChartPane();
    CPageViewWnd* pView = pPane != NULL ? CPaneWnd::GetPageViewOf(pPane) : NULL;
    // A symbol link is posted only when the page has more than one pane frame, so that there is
    // another one to receive it.
    const BOOL bLinks = pView != NULL && pView->GetPaneFrameCount() > 1;
    CString strSymbol;
    if (pData != NULL && pPane != NULL && GetStockKey() != NULL && pData->GetSymbolID(&strSymbol)
        && !strSymbol.IsEmpty() && GetTitleRect().PtInRect(point)) {
        BroadcastSymbolOf(strSymbol, 1);
        if (bLinks)
            pPane->PostSymbolLink(GetStockKey(), pPane->GetActiveSymbolList());
        return;
    }
    // Unlike the main name, the compare name is not broadcast again here; it only posts the link.
    if (pPane != NULL && m_pCompareKey != NULL && m_rcCompareName.PtInRect(point)) {
        if (bLinks)
            pPane->PostSymbolLink(m_pCompareKey, pPane->GetActiveSymbolList());
        return;
    }
    CTABaseWnd::OnLButtonDblClk(nFlags, point);
}

// Ids are 0 and 1 for the main and compare lines, 2 and 3 for their badges; OnGetToolTipText
// relies on this numbering. Until BuildLineRegions has made both regions there is no tip at all,
// not even for a badge.
INT_PTR CDuelChartWnd::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    if (pTI == NULL || m_arLineRegion[0].GetSafeHandle() == NULL || m_arLineRegion[1].GetSafeHandle() == NULL)
        return -1;
    const BOOL bMain = m_rcMainBadge.PtInRect(point);
    if (bMain || m_rcCompareBadge.PtInRect(point)) {
        pTI->uId = bMain ? 2 : 3;
        pTI->rect = bMain ? m_rcMainBadge : m_rcCompareBadge;
    } else if (m_arLineRegion[0].PtInRegion(point.x, point.y) || m_arLineRegion[1].PtInRegion(point.x, point.y)) {
        pTI->uId = m_arLineRegion[0].PtInRegion(point.x, point.y) ? 0 : 1;
        // A line has no useful box, so the tool is the one pixel under the mouse: (120, 80) gives
        // 120..121 by 80..81.
        pTI->rect = CRect(point, CSize(1, 1));
    } else {
        return -1;
    }
    pTI->hwnd = GetSafeHwnd();
    // No text is given now; the tip control asks for it when it is about to show.
    pTI->lpszText = LPSTR_TEXTCALLBACK;
    return static_cast<INT_PTR>(pTI->uId);
}

BOOL CDuelChartWnd::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_MOUSEMOVE && m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != NULL)
        m_pToolTip->RelayEvent(pMsg);
    return CTABaseWnd::PreTranslateMessage(pMsg);
}

// Even ids take the main symbol and odd ones the compare symbol. Ids 0 and 1 show the plain name,
// 2 and 3 the badge's tip.
BOOL CDuelChartWnd::OnGetToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    const UINT_PTR nID = pNMHDR != NULL ? pNMHDR->idFrom : 0;
    if (nID > 3)
        return FALSE;
    CStockKey* pKey = nID == 0 || nID == 2 ? GetStockKey() : m_pCompareKey;
    if (nID <= 1)
        return AnswerChartBadgeTip(pNMHDR, pResult, pKey != NULL ? pKey->GetName() : CString());
    return AnswerChartBadgeTip(pNMHDR, pResult, ChartBadgeTip(pKey));
}

// Returns the closing prices as pixels in bar order. nSeries picks the value range, 0 for main and
// 1 for compare, because each series has its own scale. Missing bars, key or dates give an empty
// line.
std::vector<CPoint> CDuelChartWnd::BuildCloseLine(CTAObj& obj, CStockKey* pKey, int nSeries) const
{
    std::vector<CPoint> arPoints;
    const std::shared_ptr<CTADataSeries> pMain = obj.GetMainDataSet();
    const MUHistData* pBars = pMain ? pMain->GetBars() : NULL;
    if (pBars == NULL || pKey == NULL || m_arDateAxis.empty())
        return arPoints;
    const std::vector<std::pair<int, int>> arAxis = DateAxisPairs();
    CRect rcPlot = m_rcChart;
    // The gap is split over both sides without losing a pixel: a gap of 7 moves the left edge by 1
    // + 3 and the right edge by 1 + 4.
    rcPlot.left += 1 + m_nLeftGap / 2;
    rcPlot.right -= 1 + (m_nLeftGap - m_nLeftGap / 2);
    const int nFreq = obj.GetFrequency(pKey);
    const size_t i = static_cast<size_t>(nSeries);
    for (int k = 0; k < pMain->GetLength(); ++k) {
        const MUHistData& bar = pBars[k];
        // Bars with a missing price are skipped; a price of 0 would also have no place on a log
        // scale.
        if (bar.lOpen <= 0 || bar.lHigh <= 0 || bar.lLow <= 0 || bar.lClose <= 0)
            continue;
        const CBarDateTime at = CBarDateTime::Of(bar);
        // The slot is found by date and time, not by k, so a compare bar lands in the main bar's
        // column even if the two series have different gaps. Bars outside the window get a
        // negative slot and are dropped.
        const int nSlot = CTAObj::FindBarByTime(arAxis.data(), m_nFirstDate, m_nLastDate, at.nDate, at.nTime, nFreq,
            static_cast<int>(arAxis.size()));
        if (nSlot >= 0)
            arPoints.emplace_back(CTAObj::IndexToX(rcPlot, nSlot, m_nFirstDate, m_nLastDate),
                CTAObj::ValueToY(bar.lClose, m_rcChart, m_arRangeHigh[i], m_arRangeLow[i], IsLogScale()));
    }
    return arPoints;
}

// Widens the line to a band 2 pixels up and down: the upper edge runs forward, the lower one back.
// (10, 50), (20, 40) becomes (10, 48), (20, 38), (20, 42), (10, 52). A single point gives two
// corners, too few for a polygon, and so an empty region.
BOOL CDuelChartWnd::LineToRegion(const std::vector<CPoint>& arPoints, CRgn* pRegion)
{
    // A CRgn that still holds a handle cannot take a new one.
    pRegion->DeleteObject();
    std::vector<POINT> arBand;
    arBand.reserve(2 * arPoints.size());
    for (const CPoint& pt : arPoints)
        arBand.push_back({pt.x, pt.y - 2});
    for (auto it = arPoints.rbegin(); it != arPoints.rend(); ++it)
        arBand.push_back({it->x, it->y + 2});
    // Without a point the region is empty: no tip, but the line is known.
    if (arBand.size() < 3)
        return pRegion->CreateRectRgn(0, 0, 0, 0);
    return pRegion->CreatePolygonRgn(arBand.data(), static_cast<int>(arBand.size()), ALTERNATE);
}

// Makes both regions every time, the second one empty without a compare series, because
// OnToolHitTest gives no tips until both handles exist.
void CDuelChartWnd::BuildLineRegions()
{
    LineToRegion(BuildCloseLine(m_mainObj, GetStockKey(), 0), &m_arLineRegion[0]);
    if (HasCompareSeries())
        LineToRegion(BuildCloseLine(m_compareObj, m_pCompareKey, 1), &m_arLineRegion[1]);
    else
        LineToRegion({}, &m_arLineRegion[1]);
}
