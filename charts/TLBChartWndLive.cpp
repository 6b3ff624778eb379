// Live updates: a tick redoes today's lines, so a close beyond the last line
// adds a block at once and one back inside takes it away again.
#include "charts/TLBChartWnd.h"

#include "charts/KChartPaneWnd.h"
#include "charts/TATLBObj.h"
#include "charts/settings/KChartModeData.h"
#include "charts/tools/ToolMgr.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "panes/PaneItem.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int NO_DATE = static_cast<int>(0x80000000);

} // namespace

// Sorts the notices by what they cost: some go to the base class, rebuilt or new history reloads
// the chart, and a tick only redoes the newest lines. Kinds not listed are dropped.
void CTLBChartWnd::OnZNSDataNotify(WPARAM nKind, LPARAM lParam, LRESULT nKeyResult)
{
    CKChartModeData* pData = GetModeData();
    CStockKey* pKey = GetStockKey();
    if (pData == NULL || pKey == NULL || GetKChartPane() == NULL)
        return;
    switch (nKind) {
    case ZNS_ExchChange:
    case ZNS_ExchSymbolChage:
        if (nKeyResult != 0)
            CTAChartWnd::OnZNSDataNotify(nKind, lParam, nKeyResult);
        return;
    case ZNS_SymbolDayStart:
        CTAChartWnd::OnZNSDataNotify(nKind, lParam, nKeyResult);
        return;
    case ZNS_SymbolTickListChange: {
        const auto* pNotify = reinterpret_cast<const ZNSymbolNotify*>(lParam);
        // Only a rebuild of the list this chart is drawn from counts: 51 for minute frequencies, 1
        // for the rest.
        if (pNotify == NULL || !IsKeyOf(pNotify->m_szCode) || pNotify->m_rebuilt.m_nList != PeriodType())
            return;
        ReloadKeepingRightEdge();
        RepaintUnlessBusy(FALSE);
        return;
    }
    case ZNS_HistDataChange: {
        if (nKeyResult == 0)
            return;
        // The scroll bar's right edge before the reload.
        const int nEdge = m_nFirstBar + m_nVisibleBars - 1;
        // Must precede the reload, which replaces the lines being counted.
        m_pTLBObj->SetPreviousBarCount(m_pTLBObj->GetLineCount());
        LoadChartData(pKey, GetEffectiveFrequency(pKey, pData), FALSE);
        if (pData->IsExtraSubChartShown(pData->GetFreq()))
            UpdateNewsDate(pKey, pData, FALSE);
        SyncScrollBar(m_nTotalSlots, m_nVisibleBars, m_nFirstBar);
        // The reload may have given the blocks other slots, so stored tools are anchored anew
        // before the current one is moved.
        ReanchorTools(TRUE);
        ReattachCurrentTool(nEdge);
        InvalidateToolCharts();
        RepaintUnlessBusy(TRUE);
        return;
    }
    case ZNS_SymbolTick: {
        const auto* pNotify = reinterpret_cast<const ZNSymbolNotify*>(lParam);
        if (pNotify == NULL || !IsKeyOf(pNotify->m_szCode))
            return;
        const int nPeriodType = PeriodType();
        // The count comes with the notice; the cap keeps the loop inside the list array.
        const int nLists = std::min(pNotify->m_lists.m_nCount, ZN_TICKLIST_MAX);
        BOOL bMatters = nLists <= 0;
        for (int i = 0; !bMatters && i < nLists; ++i)
            bMatters = pNotify->m_lists.m_nLists[i] == nPeriodType;
        // A notice naming no lists is a whole refresh; one naming the chart's
        // list counts once the key holds its new ticks.
        if (bMatters
            && (nLists <= 0 || CTATLBObj::IsTickUpdatedForFrequency(pKey, GetEffectiveFrequency(pKey, pData))))
            UpdateTickBlocks();
        return;
    }
    default:
        return;
    }
}

int CTLBChartWnd::PeriodType()
{
    return CFrequencyUtility::IsMin(GetEffectiveFrequency(GetStockKey(), GetModeData())) ? 51 : 1;
}

// Only the painting is skipped while the pane is busy; the data is already up to date. With bNow
// the window paints before the call returns.
void CTLBChartWnd::RepaintUnlessBusy(BOOL bNow)
{
    CKChartPaneWnd* pPane = GetKChartPane();
    if (pPane != NULL && pPane->IsPageSplitBusy())
        return;
    Invalidate(FALSE);
    if (bNow)
        UpdateWindow();
}

void CTLBChartWnd::ReloadKeepingRightEdge()
{
    CStockKey* pKey = GetStockKey();
    CKChartModeData* pData = GetModeData();
    // Counted from the newest block: the reload starts the history over, so
    // slot numbers from the oldest would name other blocks.
    const int nFromEnd = std::max(0, m_nTotalSlots - 1 - m_nLastBar);
    LoadChartData(pKey, GetEffectiveFrequency(pKey, pData), FALSE);
    // At distance 0 the reload already shows the right place. Otherwise the scroll may itself
    // fetch more history, since the reload began again with few bars.
    if (nFromEnd > 0)
        ScrollBarWindow(-nFromEnd);
    SyncScrollBar(m_nTotalSlots, m_nVisibleBars, m_nFirstBar);
}

void CTLBChartWnd::ReattachCurrentTool(int nEdge)
{
    CToolMgr* pMgr = GetToolMgr();
    if (pMgr == NULL || !pMgr->IsToolWnd(this))
        return;
    double dValue = 0;
    int nDate = 0;
    int nTime = 0;
    // Without a point in the main area the tool stays where it is, but it is still anchored below.
    if (GetAreaToolPoint(GetModeData(), 0, &dValue, &nDate, &nTime)) {
        RepositionTool(TRUE, FALSE, dValue, nDate, nTime);
        if (pMgr->GetCurrentToolID() == INSPECTOR_TOOL)
            FinishToolOperation(TRUE, FALSE);
        // A drag begun on blocks that moved would go on with the wrong ones.
        if (m_nLastBar != nEdge && IsToolCapturing()) {
            // The capture is let go only if this window holds it; another window's capture is left
            // alone.
            if (::GetCapture() == GetSafeHwnd())
                ::ReleaseCapture();
            // The order matters: the running operation is cancelled, then the tool is released,
            // and only then attached again to start fresh.
            OnCancelMode();
            ReleaseTool();
            AttachTool();
        }
    }
    SetToolAnchor(TRUE);
    if (pMgr->GetCurrentToolID() == REGRESSION_TOOL && IsToolCapturing())
        Invalidate(FALSE);
}

void CTLBChartWnd::InvalidateToolCharts()
{
    CPaneItem* pItem = GetPaneItem();
    if (pItem == NULL)
        return;
    const int nFreq = GetEffectiveFrequency(GetStockKey(), GetModeData());
    // One match is enough, because the whole area is invalidated at once. Tool, frequency and area
    // name must all agree.
    for (const CToolRecord& tool : pItem->GetToolList()) {
        if (tool.nToolID == REGRESSION_TOOL && tool.nFrequency == nFreq && tool.strSubChart == "5") {
            InvalidateRect(&m_rcArea[0], FALSE);
            return;
        }
    }
}

void CTLBChartWnd::UpdateNewsDate(CStockKey* pKey, CKChartModeData* pData, BOOL bForce)
{
    if (pKey == NULL || pData == NULL)
        return;
    int nDate = 0;
    // Without a valid quote the date starts at 0, and the notice date or a line's end date takes
    // over.
    if (pKey->IsQuoteValid()) {
        nDate = pKey->GetEndDate();
        if (nDate == NO_DATE)
            nDate = pKey->GetTradingDate();
        // With neither an end date nor a trading date the stored news date stays unchanged.
        if (nDate == NO_DATE)
            return;
    }
    nDate = std::max(nDate, m_nNoticeDate);
    // The last visible block's end date, else the newest line's.
    const std::vector<TLBLine>& lines = m_pTLBObj->GetLines();
    const int nLine = std::min(m_nLastBar, static_cast<int>(lines.size()) - 1);
    int nNewsDate = nDate;
    if (nLine >= 0)
        nNewsDate = lines[static_cast<size_t>(nLine)].nEndDate;
    const int nDays = 0;
    if (nNewsDate != m_nNewsDate || nDays != m_nNewsState || bForce) {
        m_nNewsDate = nNewsDate;
        m_nNewsState = nDays;
    }
}

// Brings the newest lines up to date, then moves the view and repaints as little as it can. The
// old range and block count are saved first, because they decide both whether to go on and how
// much to paint.
void CTLBChartWnd::UpdateTickBlocks()
{
    CStockKey* pKey = GetStockKey();
    CKChartModeData* pData = GetModeData();
    if (pKey == NULL || pData == NULL)
        return;
    const int nOldFirst = m_nFirstBar;
    const int nOldLast = m_nLastBar;
    const int nOldBlocks = m_pTLBObj->GetLineCount();
    // Asked before the update, while the last slot still fits the slot total it belongs to.
    const BOOL bShowsEnd = m_nLastBar >= m_nTotalSlots - 1;
    const int nNew = InstantDataUpdate(pKey, FALSE);
    if (nNew > 0)
        m_nVisibleBars = CalcVisibleBars(m_rcChart.Width(), GetBarStep());
    // A view that ends short of the old newest block has nothing to redo: with 120 blocks, last
    // slot 80 and one new block, 81 < 119 returns.
    if (nOldBlocks > 0 && m_nLastBar + nNew < nOldBlocks - 1)
        return;
    // The quick calculation for the new blocks is tried first, the full one only when it fails. If
    // both fail, just the quote row is repainted.
    if (!UpdateBars(pKey, nNew, m_nVisibleBars, 0, 0)
        || (!CalcCurrentTAInstant(m_nFirstBar, m_nLastBar, nNew) && !CalcCurrentTA(m_nFirstBar, m_nLastBar))) {
        InvalidateRect(&m_rcQuote, FALSE);
        return;
    }
    // A view at the end moves on with new blocks; one further back keeps its slots, and only the
    // total is renewed.
    if (bShowsEnd)
        ShowNewest();
    else
        m_nTotalSlots = SlotsFor(m_pTLBObj->GetLineCount());
    int nChanged = 0;
    if (!ShowWindowBlocks() || !CalcKChartInfo(FALSE, &nChanged)) {
        InvalidateRect(&m_rcQuote, FALSE);
        return;
    }
    CalcTimeAxis(m_rcChart, FALSE);
    CalcLastBarRect();
    CKChartPaneWnd* pPane = GetKChartPane();
    if (pPane == NULL || !pPane->IsPageSplitBusy()) {
        // A changed value range, a new block or a moved view shifts what is already drawn, so the
        // narrow repaint below would leave old blocks standing.
        if (nChanged != 0 || nNew > 0 || m_nFirstBar != nOldFirst || m_nLastBar != nOldLast) {
            Invalidate(FALSE);
        } else {
            // The newest blocks' column, a block taken away included, from the
            // chart's top through the time axis, and the title and quote rows.
            const CRect rcColumn(m_rcLastBar.left, m_rcChart.top, m_rcLastBar.right, m_rcTimeAxis.bottom);
            InvalidateRect(&rcColumn, FALSE);
            InvalidateRect(&m_rcAreaTitle[0], FALSE);
            InvalidateRect(&m_rcQuote, FALSE);
        }
        FollowNewestBar();
    }
    // Done even while the pane is busy, so the scroll bar matches the slots although nothing was
    // painted.
    SyncScrollBar(m_nTotalSlots, m_nVisibleBars, m_nFirstBar);
}
