/*
 * Keeps the open chart in step with data notices. OnZNSDataNotify sorts them by kind: some reload
 * the chart, a tick goes through DoUpdateTick, indicator data through OnIndicatorDataChange, and
 * news notices change the date given to the news panel. DoUpdateTick brings in new bars, decides
 * whether the window follows them, recomputes in full or just for the new bars, and passes the old
 * titles to InvalidateAfterTick so that little is repainted. These paths share m_nFirstBar,
 * m_nLastBar and m_nTotalSlots, and SyncScrollBar has to follow a change to them.
 */
#include "charts/TAChartWnd.h"

#include "charts/ChartDates.h"
#include "charts/KChartPaneWnd.h"
#include "charts/TAObj.h"
#include "charts/settings/KChartModeData.h"
#include "charts/settings/SubChartParam.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "quotedata/StockMgr.h"
#include "charts/tools/ToolMgr.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Reads the record as a ZNSymbolNotify and accepts a match with either form of the key's
// identifier. The length is bounded, so a code that fills its array needs no terminator.
BOOL ConcernsKey(const void* pRecord, CStockKey* pKey)
{
    if (pRecord == NULL || pKey == NULL)
        return FALSE;
    const auto* pNotify = static_cast<const ZNSymbolNotify*>(pRecord);
    const CString strCode(pNotify->m_szCode, static_cast<int>(strnlen(pNotify->m_szCode, sizeof(pNotify->m_szCode))));
    CString strID;
    CString strReadID;
    pKey->GetID(strID, 0);
    pKey->GetReadID(strReadID);
    return strCode == strID || strCode == strReadID;
}

// A minute chart follows list 51 and other charts list 1; list 2 counts as well for the four
// symbol types tested.
BOOL ListMatters(int nList, int nFreq, CStockKey* pKey)
{
    if (nList == (CFrequencyUtility::IsMin(nFreq) ? 51 : 1))
        return TRUE;
    const int nType = pKey->GetSymbolType();
    return nList == 2 && (nType == 2 || nType == 4 || nType == 6 || nType == 9);
}

// The newest bar of a tick or minute chart fills a reserve slot in place.
BOOL IsIntraday(int nFreq)
{
    return CFrequencyUtility::IsTick(nFreq) || CFrequencyUtility::IsMin(nFreq);
}

constexpr int MA_STRIP_HEIGHT = 9;
constexpr int NO_VALUE = static_cast<int>(0x80000000);

} // namespace

void CTAChartWnd::OnZNSDataNotify(WPARAM nKind, LPARAM lParam, LRESULT nKeyResult)
{
    CKChartModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    if (IsNewsShown())
        m_wndNewsPanel.OnNewsNotify(static_cast<UINT>(nKind), reinterpret_cast<void*>(lParam));
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return;
    CKChartPaneWnd* pPane = GetKChartPane();
    const BOOL bBusy = pPane != NULL && pPane->IsPageSplitBusy();
    const int nFreq = GetEffectiveFrequency(pKey, pData);
    const void* pRecord = reinterpret_cast<const void*>(lParam);
    // The record's layout depends on the kind: the news kinds carry text, so pNotify is read just
    // in the symbol and indicator cases, after a null test.
    const auto* pNotify = static_cast<const ZNSymbolNotify*>(pRecord);
    switch (nKind) {
    case ZNS_ExchChange:
    case ZNS_ExchSymbolChage:
    case ZNS_SymbolDayStart:
        if ((nKind == ZNS_ExchSymbolChage && nKeyResult == 0) || (nKind == ZNS_SymbolDayStart && !ConcernsKey(pRecord, pKey)))
            return;
        LoadChartData(pKey, nFreq, FALSE);
        if (nKind == ZNS_SymbolDayStart && IsNewsShown())
            UpdateNewsDate(pKey, pData, FALSE);
        SyncScrollBar(m_nTotalSlots, m_nVisibleBars, m_nFirstBar);
        // While the pane is busy the data is updated but the painting is left out.
        if (!bBusy) {
            Invalidate(FALSE);
            if (nKind != ZNS_ExchSymbolChage)
                UpdateWindow();
        }
        return;
    case ZNS_SymbolChange:
    case ZNS_SymbolTick: {
        if (!ConcernsKey(pRecord, pKey))
            return;
        BOOL bMatters = pNotify->m_lists.m_nCount == 0;
        for (int i = 0; !bMatters && i < std::min(pNotify->m_lists.m_nCount, ZN_TICKLIST_MAX); ++i)
            bMatters = ListMatters(pNotify->m_lists.m_nLists[i], nFreq, pKey);
        if (!bMatters || pPane == NULL)
            return;
        // Outside tick charts an unchanged quote time and price need no update. A tick chart goes
        // on, since equal ticks are still separate ones.
        if (!CFrequencyUtility::IsTick(nFreq) && pPane->GetPrevQuoteTime() == pKey->GetField(47)
            && pPane->GetPrevQuotePrice() == pKey->GetField(48))
            return;
        const StepTimer timer(this, pKey);
        DoUpdateTick(FALSE);
        timer.Check(nKind == ZNS_SymbolChange ? "$ZNS_SymbolChange DoUpdateTick" : "$ZNS_SymbolTick DoUpdateTick", 5);
        return;
    }
    case ZNS_SymbolTickListChange:
        if (!ConcernsKey(pRecord, pKey) || !ListMatters(pNotify->m_rebuilt.m_nList, nFreq, pKey))
            return;
        if (CFrequencyUtility::IsTick(nFreq)) {
            // The first changed item is counted from 1. With m_nFirst 5 and m_nCount 20, the
            // refresh starts at index 4 and covers 16 items.
            const int nFrom = pNotify->m_rebuilt.m_nFirst - 1;
            int nChanged = 0;
            if (!m_pTAObj->RefreshTickBars(pKey, pNotify->m_rebuilt.m_nList, nFrom, pNotify->m_rebuilt.m_nCount - nFrom)
                || !LoadSubChartData(pKey, pData) || !CalcCurrentTA(m_nFirstBar, m_nLastBar)
                || !CalcKChartInfo(TRUE, &nChanged))
                return;
            CalcTimeAxis(m_rcChart, FALSE);
            PlaceChildren();
        } else {
            ReloadKeepingPlace(pKey, nFreq);
        }
        SyncScrollBar(m_nTotalSlots, m_nVisibleBars, m_nFirstBar);
        if (!bBusy)
            Invalidate(FALSE);
        return;
    case ZNS_TADataChange:
        if (nKeyResult != 0 && pRecord != NULL)
            OnIndicatorDataChange(pKey, pData, pNotify);
        return;
    case ZNS_HistDataChange:
        if (pRecord == NULL)
            return;
        m_pTAObj->SetPreviousBarCount(m_pTAObj->GetBarCount());
        LoadChartData(pKey, nFreq, FALSE);
        if (IsNewsShown())
            UpdateNewsDate(pKey, pData, FALSE);
        SyncScrollBar(m_nTotalSlots, m_nVisibleBars, m_nFirstBar);
        ReanchorTools(TRUE);
        if (!bBusy)
            Invalidate(FALSE);
        return;
    case ZNS_DirectoryChange:
    case ZNS_NewsProviderChange:
    case ZNS_NewsDayStart:
        if (pRecord == NULL)
            return;
        m_nNoticeDate = NoticeDateOf(static_cast<const char*>(pRecord));
        if (IsNewsShown())
            UpdateNewsDate(pKey, pData, FALSE);
        return;
    default:
        return;
    }
}

int CTAChartWnd::NoticeDateOf(const char* pszText)
{
    // The item's date follows its first five characters; a shorter text has none.
    if (pszText == NULL || strnlen(pszText, 6) < 6)
        return 0;
    return std::atoi(pszText + 5);
}

// Reloads and then scrolls back when the window was not at the end. If the last bar was 150 and
// the load leaves it at 304 with 60 visible, 154 / 60 gives 2 screens, so the window moves by -120
// to 125 to 184 and bar 150 is in view again.
void CTAChartWnd::ReloadKeepingPlace(CStockKey* pKey, int nFreq)
{
    const BOOL bAtEnd = m_nLastBar >= m_nTotalSlots - 1;
    const int nLastShown = m_nLastBar;
    LoadChartData(pKey, nFreq, FALSE);
    if (bAtEnd || m_nVisibleBars <= 0)
        return;
    // Back to the bars the user was reading, by whole screens.
    const int nPages = (m_nLastBar - nLastShown) / m_nVisibleBars;
    if (nPages > 0)
        ScrollChart(-nPages * m_nVisibleBars);
}

void CTAChartWnd::OnIndicatorDataChange(CStockKey* pKey, CKChartModeData* pData, const ZNSymbolNotify* pNotify)
{
    // The buffer holds a short at its start and text from byte 12 on; memcpy avoids a misaligned
    // read, and the text length is bounded by the rest of the buffer.
    short nDataKind = 0;
    std::memcpy(&nDataKind, pNotify->m_kindData, sizeof(nDataKind));
    const char* pszText = pNotify->m_kindData + 12;
    const CString strText(pszText, static_cast<int>(strnlen(pszText, sizeof(pNotify->m_kindData) - 12)));
    const int nFreq = pData->GetFreq();
    BOOL bMatched = FALSE;
    for (int nSlot = 0; nSlot < CKChartModeData::EXTRA_SLOT; ++nSlot) {
        if (!pData->IsSubChartShown(nFreq, nSlot))
            continue;
        const SubChartParam* pParam = pData->GetSubChartParam(nFreq, nSlot);
        const int nID = pParam->GetIndicatorID(1);
        const CString strName = m_pTAObj->GetSubChartName(pParam);
        if (m_pTAObj->DataTypeOf(nID) != nDataKind || strName != strText)
            continue;
        m_pTAObj->AddTADataSet(pKey, nID, strName);
        bMatched = TRUE;
    }
    int nChanged = 0;
    if (!bMatched || !CalcCurrentTA(m_nFirstBar, m_nLastBar) || !CalcKChartInfo(TRUE, &nChanged))
        return;
    CalcTimeAxis(m_rcChart, FALSE);
    Invalidate(FALSE);
}

// Brings the chart up to the latest quote. A window that showed the newest bar follows it, while
// one scrolled back keeps its bars, and the scroll bar is updated in both cases. A failed step
// returns before the repaint.
void CTAChartWnd::DoUpdateTick(BOOL bFlag)
{
    CStockKey* pKey = GetStockKey();
    CKChartModeData* pData = GetModeData();
    if (pKey == NULL || pData == NULL)
        return;
    StepTimer timer(this, pKey);
    // SendMessage returns after the size has been handled, so the members read below are those of
    // the new layout.
    if (CalcVisibleBars(m_rcChart.Width(), GetBarStep()) != m_nVisibleBars) {
        CRect rcClient;
        GetClientRect(&rcClient);
        SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(rcClient.Width(), rcClient.Height()));
    }
    const int nFreq = GetEffectiveFrequency(pKey, pData);
    const int nLastVisible = m_nLastBar;
    const int nNew = InstantDataUpdate(pKey, bFlag);
    timer.Check("DoUpdateTick(m_pTAObj->InstantDataUpdate)", 5);
    if (nNew > 0)
        m_nVisibleBars = CalcVisibleBars(m_rcChart.Width(), GetBarStep());
    // The reserve the chart object still keeps shrinks by the new bars; once
    // spent it is renewed and the indicators are computed in full.
    int nReserve = m_pTAObj->GetReservedBars();
    // Slots to the right of the window. A reserve of 3 with one new bar and none free goes to 2
    // and instant mode holds; a reserve of 0 would go to -1 and is renewed, to 12 on a tick chart
    // with 60 visible bars or to 3 on a minute chart.
    const int nFree = m_nTotalSlots - nLastVisible - 1;
    BOOL bFullInfo = FALSE;
    if (IsIntraday(nFreq) && nNew > 0) {
        nReserve -= nNew;
        if (nReserve - nFree < 0) {
            nReserve = CFrequencyUtility::IsTick(nFreq) ? m_nVisibleBars / 5
                                                        : (m_nVisibleBars < 4 ? m_nVisibleBars - 1 : 3);
            m_bInstantMode = FALSE;
            bFullInfo = TRUE;
        } else {
            m_bInstantMode = TRUE;
        }
    }
    m_pTAObj->SetReservedBars(nReserve);
    const int nBars = GetLoadedBarCount();
    int nVisible = m_nVisibleBars;
    int nTotal = 0;
    ApplySlotRule(nBars, nReserve, &nVisible, &nTotal);
    m_nVisibleBars = nVisible;
    m_nTotalSlots = nTotal;
    // nBars includes the new bars, so this holds when the newest bar was in view: with 100 bars,
    // one of them new, the window must have reached index 98.
    if (nBars == 0 || nLastVisible + nNew >= nBars - 1) {
        // An intraday window stays while the new bar falls into a reserve slot it shows, and moves
        // to the end when the bar lies beyond; other charts shift by the new bars. If everything
        // fits, the window ends at the last slot.
        if (m_nVisibleBars < nBars + nReserve) {
            if (!IsIntraday(nFreq))
                m_nLastBar += nNew;
            else if (nLastVisible < nBars - 1)
                m_nLastBar = m_nTotalSlots - 1;
        } else {
            m_nLastBar = m_nTotalSlots - 1;
        }
        m_nLastBar = std::max(0, std::min(m_nLastBar, m_nTotalSlots - 1));
        m_nFirstBar = std::max(0, m_nLastBar - m_nVisibleBars + 1);
        int nCount = 0;
        int nHistory = 0;
        CalcLoadRange(m_nVisibleBars, m_nFirstBar, m_nLastBar, m_pTAObj->GetMaxIndicatorParam(), nBars, &nCount,
                      &nHistory);
        timer.Restart();
        if (!UpdateBars(pKey, nNew, m_nVisibleBars, nCount, nHistory))
            return;
        timer.Check("DoUpdateTick(m_pTAObj->UpdateDataByInstant)", 5);
        timer.Restart();
        if (m_bInstantMode) {
            if (!CalcCurrentTAInstant(m_nFirstBar, m_nLastBar, nNew))
                return;
            CheckRangeStep(timer, "DoUpdateTick(CalcCurrentTAInstant) Begin(%d) End(%d) Count(%d)", nNew);
        } else {
            if (!CalcCurrentTA(m_nFirstBar, m_nLastBar))
                return;
            CheckRangeStep(timer, "DoUpdateTick(CalcCurrentTA) Begin(%d) End(%d)", -1);
            // A full calculation serves as the base for the next tick, which can then take the
            // instant path.
            m_bInstantMode = TRUE;
        }
        timer.Restart();
        // The titles before the tick: they are repainted with the new ones.
        const std::array<CRect, AREA_COUNT> oldTitles = m_rcAreaTitle;
        int nChanged = 0;
        if (!CalcKChartInfo(bFullInfo, &nChanged))
            return;
        timer.Check("DoUpdateTick(CalcKChartInfo)", 2);
        CalcTimeAxis(m_rcChart, FALSE);
        CKChartPaneWnd* pPane = GetKChartPane();
        if (pPane == NULL || !pPane->IsPageSplitBusy()) {
            InvalidateAfterTick(nChanged != 0 || bFullInfo, nNew, nReserve, oldTitles, timer);
            FollowNewestBar();
        }
    }
    if (nNew > 0)
        Invalidate(FALSE);
    SyncScrollBar(m_nTotalSlots, m_nVisibleBars, m_nFirstBar);
    timer.Restart();
    // Done at the end: InvalidateAfterTick repaints the column measured earlier, and a new bar,
    // which moves the column, has the whole window invalidated above.
    CalcLastBarRect();
    timer.Check("DoUpdateTick(CalcLastKRect)", 2);
}

void CTAChartWnd::CheckRangeStep(const StepTimer& timer, LPCTSTR pszFormat, int nCount) const
{
    if (!timer.IsOn())
        return;
    CString strStep;
    if (nCount < 0)
        strStep.Format(pszFormat, m_nFirstBar, m_nLastBar);
    else
        strStep.Format(pszFormat, m_nFirstBar, m_nLastBar, nCount);
    timer.Check(strStep, 5);
}

void CTAChartWnd::CalcLastBarRect()
{
    m_pTAObj->CalcLastKRect(m_rcChart, m_nFirstBar, m_nLastBar, m_nReserveWidth, &m_rcLastBar);
}

// Repaints the whole chart when the scale changed or new bars left the reserve at m_nReserveBars
// or more; otherwise the last bar's column, the titles and the strip are enough.
void CTAChartWnd::InvalidateAfterTick(BOOL bChanged, int nNew, int nReserveGiven,
                                      const std::array<CRect, AREA_COUNT>& oldTitles, const StepTimer& timer)
{
    if (bChanged || (nNew > 0 && nReserveGiven >= m_nReserveBars)) {
        Invalidate(FALSE);
        return;
    }
    const CRect rcColumn(m_rcLastBar.left, m_rcChart.top, m_rcLastBar.right, m_rcTimeAxis.bottom);
    InvalidateRect(&rcColumn, FALSE);
    timer.Note("DoUpdateTick InvaliateLastKRect(L:%d, R:%d)", m_rcLastBar.left, m_rcLastBar.right);
    for (int i = 0; i < m_nAreaCount; ++i) {
        const auto n = static_cast<size_t>(i);
        CRect rcBoth;
        // The union also clears the old title where the new one is shorter.
        rcBoth.UnionRect(&oldTitles[n], &m_rcAreaTitle[n]);
        InvalidateRect(&rcBoth, FALSE);
    }
    if (m_bMAShown) {
        const CRect rcStrip(m_rcArea[0].left, m_rcArea[0].bottom - MA_STRIP_HEIGHT, m_rcArea[0].right,
                            m_rcArea[0].bottom);
        InvalidateRect(&rcStrip, FALSE);
    }
}

void CTAChartWnd::OnDrawToolDisabled()
{
    if (IsNewsShown())
        UpdateNewsDate(GetStockKey(), GetModeData(), TRUE);
}

// Derives the news date from the last bar in view and queries the panel when the date or the day
// count changed, or on bForce. Dates are integers like 19700101, so a plain comparison puts them
// in order.
void CTAChartWnd::UpdateNewsDate(CStockKey* pKey, CKChartModeData* pData, BOOL bForce)
{
    if (pKey == NULL || pData == NULL)
        return;
    int nDate = 0;
    if (pKey->IsQuoteValid()) {
        nDate = pKey->GetEndDate();
        // The trading date stands in for a missing end date; with neither, the panel keeps its
        // present query.
        if (nDate == NO_VALUE)
            nDate = pKey->GetTradingDate();
        if (nDate == NO_VALUE)
            return;
    }
    nDate = std::max(nDate, m_nNoticeDate);
    CToolMgr* pMgr = GetToolMgr();
    const BOOL bNoTool = pMgr == NULL || pMgr->GetCurrentToolID() == 0;
    int nNewsDate = 0;
    int nDays = 0;
    m_pTAObj->GetSelectedBarDate(pKey, m_nLastBar, nDate, &nNewsDate, bNoTool);
    if (nNewsDate != 0 && nNewsDate != 19700101)
        m_pTAObj->GetDaysToDate(pKey, nNewsDate, GetEffectiveFrequency(pKey, pData), &nDays);
    int nClose = 0;
    int nNewest = 0;
    int nTimeKey = 0;
    if (nDate == 0 && m_pTAObj->GetInstantBarInfo(pKey, &nClose, &nNewest, &nTimeKey, TRUE))
        nDate = nNewest;
    CString strLatest;
    const int nLatest = g_pStockMgr != NULL && g_pStockMgr->GetLatestNewsDate(strLatest) ? atoi(strLatest) : 0;
    // At the newest date the list reaches on to later news: news 3 days later raise nDays from 0
    // to 3 and, by the rule below, nMode from 0 to 2.
    if (nLatest > nNewsDate && nNewsDate == nDate && nNewsDate > 0) {
        nDays += ChartDaysBetween(nNewsDate, nLatest);
        nNewsDate = nLatest;
    }
    const int nMode = nNewsDate < nDate ? 1 : (nDays < 2 ? 0 : 2);
    if (nNewsDate != m_nNewsDate || nDays != m_nNewsState || bForce) {
        CString strID;
        pKey->GetID(strID, 0);
        CString strDate;
        strDate.Format("%ld", static_cast<long>(nNewsDate));
        m_wndNewsPanel.SetQuery(strID, strDate, nDays, nMode);
        m_nNewsDate = nNewsDate;
        m_nNewsState = nDays;
    }
    m_wndNewsPanel.Invalidate(FALSE);
}
