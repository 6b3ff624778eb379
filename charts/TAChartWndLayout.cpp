/*
 * Divides the client area into quote line, axes and chart, stacks the chart areas and measures
 * what is drawn in them. CalcLayout comes first, since CalcAreaRects splits the m_rcChart it
 * leaves; area 0 is the main chart, followed by the shown sub charts in slot order, with the news
 * panel, if shown, in the last. CalcKChartInfo then works on those rectangles and the current bar
 * window, filling the reserve width, the label extremes and the title rectangles. Area heights
 * travel both ways between here and the mode data.
 */
#include "charts/TAChartWnd.h"

#include "charts/KChartPaneWnd.h"
#include "charts/TAObj.h"
#include "charts/settings/KChartModeData.h"

#include <algorithm>
#include <numeric>

namespace {

int TextWidth(CWnd* pWnd, CFont* pFont, LPCTSTR pszText)
{
    if (pFont == NULL)
        return 0;
    CClientDC dc(pWnd);
    CFont* pOld = dc.SelectObject(pFont);
    const int cx = dc.GetTextExtent(pszText).cx;
    dc.SelectObject(pOld);
    return cx;
}

// Turns a rectangle with no width or height, or with crossed edges, into zeros, so crossed edges
// are not carried into the next cut.
CRect NonEmpty(const CRect& rc)
{
    return rc.IsRectEmpty() ? CRect() : rc;
}

// The width the price labels are measured against.
constexpr LPCTSTR PRICE_AXIS_SAMPLE = "999999.";

} // namespace

int CTAChartWnd::CalcFontHeight(CFont* pFont)
{
    if (pFont == NULL)
        return 0;
    CClientDC dc(this);
    CFont* pOld = dc.SelectObject(pFont);
    TEXTMETRIC tm = {};
    dc.GetTextMetrics(&tm);
    dc.SelectObject(pOld);
    return std::max(0, static_cast<int>(tm.tmHeight));
}

// Cuts strips off what is left, so the order decides who gets the corners: quote line on top,
// price axis down the right side, time axis below the chart. With a client of 800 by 600, a quote
// font of 16, labels 50 wide and a time font of 12, the quote line is 2,2 to 798,22, the price
// axis 748,24 to 798,598, the time axis 2,578 to 746,598 and the chart 2,24 to 746,578.
void CTAChartWnd::CalcLayout(CRect rcClient)
{
    CKChartModeData* pData = GetModeData();
    CRect r = rcClient;
    r.DeflateRect(2, 2);
    r = NonEmpty(r);
    const int nQuote = pData != NULL
        ? std::max(CalcFontHeight(pData->GetLargerFont(0)), CalcFontHeight(pData->GetLargerFont(1)))
        : 0;
    m_rcQuote = CRect(r.left, r.top, r.right, r.top + nQuote + 4);
    r.top = m_rcQuote.bottom + 2;
    r = NonEmpty(r);
    SetTitleRect(m_rcQuote);
    const int nAxis = pData != NULL && pData->IsPriceAxisShown()
        ? TextWidth(this, pData->GetSmallerFont(1), PRICE_AXIS_SAMPLE)
        : 0;
    m_rcPriceAxis = CRect(r.right - nAxis, r.top, r.right, r.bottom);
    r.right = r.right - nAxis - 2;
    r = NonEmpty(r);
    const int nTime = pData != NULL ? CalcFontHeight(pData->GetSmallerFont(1)) : 0;
    m_rcTimeAxis = CRect(r.left, r.bottom - nTime - nTime / 2 - 2, r.right, r.bottom);
    r.bottom = m_rcTimeAxis.top;
    m_rcChart = NonEmpty(r);
}

// Hands out spare pixels one at a time from the first area down, or takes missing ones back from
// areas taller than nMin. Two spare pixels over three areas make the first two one pixel taller. A
// hidden main chart is skipped to keep its height of 0.
void CTAChartWnd::DistributeRemainder(int nAreas, int nMin, int* pHeights, BOOL bMainShown, int* pRemainder)
{
    const int nStart = bMainShown ? 0 : 1;
    if (nAreas <= nStart)
        return;
    while (*pRemainder != 0) {
        BOOL bTaken = FALSE;
        for (int i = nStart; i < nAreas && *pRemainder != 0; ++i) {
            if (*pRemainder > 0) {
                ++pHeights[i];
                --*pRemainder;
                bTaken = TRUE;
            } else if (pHeights[i] > nMin) {
                --pHeights[i];
                ++*pRemainder;
                bTaken = TRUE;
            }
        }
        // A whole round without a change means that no area is above nMin, and the loop would not
        // end.
        if (!bTaken)
            return;
    }
}

// Uses the stored heights when they fill the space exactly and otherwise splits it evenly, the
// main chart counting as two shares. A height of 506 with a main chart and three sub charts leaves
// 500 after three gaps of 2, so the sub charts get 100 each and the main chart 200. pAreas and
// pHeights need AREA_COUNT entries, since unused ones are cleared as well.
int CTAChartWnd::SplitAreas(const CRect& rcChart, BOOL bMainShown, int nSubCount, const int* pStored,
                            int nMinHeight, CRect* pAreas, int* pHeights, BOOL* pEvenSplit)
{
    std::fill(pHeights, pHeights + AREA_COUNT, 0);
    std::fill(pAreas, pAreas + AREA_COUNT, CRect());
    *pEvenSplit = FALSE;
    const int nAreas = 1 + std::min(nSubCount, AREA_COUNT - 1);
    const int nHeight = rcChart.Height();
    if (nHeight <= 0)
        return nAreas;
    int nAvail = nHeight - (2 * nAreas - 2);
    const int nStoredSum = std::accumulate(pStored, pStored + nAreas, 0) - (bMainShown ? 0 : pStored[0]);
    // A stored main height of 0 counts as not set, so a shown main chart then forces the even
    // split.
    if ((!bMainShown || pStored[0] != 0) && nStoredSum == nAvail) {
        std::copy(pStored, pStored + nAreas, pHeights);
        if (!bMainShown)
            pHeights[0] = 0;
    } else {
        *pEvenSplit = TRUE;
        const int nShares = (bMainShown ? 2 : 0) + (nAreas - 1);
        const int nUnit = nShares > 0 ? nAvail / nShares : 0;
        for (int i = 1; i < nAreas; ++i) {
            pHeights[i] = nUnit;
            nAvail -= nUnit;
        }
        if (bMainShown) {
            pHeights[0] = nAvail;
            nAvail = 0;
        }
        DistributeRemainder(nAreas, nMinHeight, pHeights, bMainShown, &nAvail);
    }
    pAreas[0] = CRect(rcChart.left, rcChart.top, rcChart.right, rcChart.top + pHeights[0]);
    for (int i = 1; i < nAreas; ++i) {
        // An empty main chart adds no gap, so the first sub chart starts at the top.
        const int nTop = pAreas[i - 1].bottom + (pAreas[i - 1].IsRectEmpty() ? 0 : 2);
        pAreas[i] = CRect(rcChart.left, nTop, rcChart.right, nTop + pHeights[i]);
    }
    return nAreas;
}

void CTAChartWnd::CalcAreaRects(CRect rcChart, CRect* pAreas, CRect* pNews, BOOL bForce)
{
    CKChartModeData* pData = GetModeData();
    if (pData == NULL || pData->GetSmallerFont(1) == NULL)
        return;
    const int nMin = CalcFontHeight(pData->GetSmallerFont(1));
    const int nFreq = pData->GetFreq();
    const BOOL bMain = pData->GetChartTypeOf(nFreq) != 5;
    int arStored[AREA_COUNT] = {};
    // Both arrays are indexed by area, so AREA_COUNT must exceed SUB_CHART_COUNT; arSlot leads
    // back from an area to its slot.
    int arSlot[AREA_COUNT] = {};
    arStored[0] = bMain ? pData->GetMainChartY(nFreq) : 0;
    int nSubs = 0;
    for (int nSlot = 0; nSlot < CKChartModeData::SUB_CHART_COUNT; ++nSlot) {
        if (!pData->IsSubChartShown(nFreq, nSlot))
            continue;
        ++nSubs;
        arStored[nSubs] = pData->GetSubChartY(nFreq, nSlot);
        arSlot[nSubs] = nSlot;
    }
    int arHeight[AREA_COUNT] = {};
    BOOL bEven = FALSE;
    m_nAreaCount = SplitAreas(rcChart, bMain, nSubs, arStored, nMin, pAreas, arHeight, &bEven);
    if (rcChart.Height() <= 0)
        return;
    *pNews = pData->IsExtraSubChartShown(nFreq) ? pAreas[m_nAreaCount - 1] : CRect();
    if (!bEven) {
        pData->SetLoadedFlag(0);
        return;
    }
    // An even split is saved when the main chart appeared or went, or on request. In other cases,
    // such as a resized window, the saved heights stay and apply again once they fit.
    if (m_bMainAtLayout != bMain || bForce) {
        pData->SetMainChartY(nFreq, bMain ? arHeight[0] : 0);
        for (int nSlot = 0; nSlot < CKChartModeData::SUB_CHART_COUNT; ++nSlot)
            pData->SetSubChartY(nFreq, nSlot, 0);
        for (int i = 1; i < m_nAreaCount; ++i)
            pData->SetSubChartY(nFreq, arSlot[i], arHeight[i]);
    }
    m_bMainAtLayout = bMain;
}

// Walks the shown slots in the order CalcAreaRects used, so a height goes back to the slot its
// area came from.
void CTAChartWnd::StoreAreaHeights(CKChartModeData* pData, const CRect* pAreas)
{
    if (pData == NULL)
        return;
    const int nFreq = pData->GetFreq();
    pData->SetMainChartY(nFreq, pAreas[0].Height());
    int nArea = 1;
    for (int nSlot = 0; nSlot < CKChartModeData::SUB_CHART_COUNT && nArea < m_nAreaCount; ++nSlot) {
        if (pData->IsSubChartShown(nFreq, nSlot))
            pData->SetSubChartY(nFreq, nSlot, pAreas[nArea++].Height());
    }
}

// Needs the time axis of CalcLayout and the reserve width of CalcKChartInfo, so it runs after
// both.
void CTAChartWnd::CalcTimeAxis(CRect rcChart, BOOL bFull)
{
    CKChartModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    CClientDC dc(this);
    m_pTAObj->CalcTimeLabels(&dc, GetStockKey(), pData, rcChart, m_rcTimeAxis.right, m_nReserveWidth, bFull);
}

void CTAChartWnd::MoveNewsPanel(CRect rc)
{
    // A chart without a news panel (the line-break chart) never creates it.
    if (!::IsWindow(m_wndNewsPanel.GetSafeHwnd()))
        return;
    // An empty rectangle is passed on as it is; shrinking it would cross its edges.
    if (!rc.IsRectEmpty() && !m_rcNews.IsRectEmpty())
        rc.DeflateRect(2, 2);
    m_wndNewsPanel.MoveWindow(&rc, TRUE);
}

void CTAChartWnd::PlaceChildren()
{
    if (GetModeData() == NULL || GetStockKey() == NULL)
        return;
    MoveNewsPanel(m_rcNews);
    PlaceToolLabels();
}

// Gives the width left beside the last bar: a chart of 744 with bars 0 to 59 at a step of 12
// leaves 744 - 2 - 720 = 22. When fewer bars are loaded than visible, one step is kept instead.
int CTAChartWnd::CalcReserveWidth(int nLoaded, int nVisible, int nStep, int nChartWidth, int nFirst, int nLast)
{
    if (nLoaded < nVisible)
        return nStep;
    return std::max(0, nChartWidth - 2 - nStep * (nLast - nFirst + 1));
}

void CTAChartWnd::CalcChartReserveWidth()
{
    m_nReserveWidth =
        CalcReserveWidth(GetLoadedBarCount(), m_nVisibleBars, GetBarStep(), m_rcChart.Width(), m_nFirstBar, m_nLastBar);
}

// Returns whether the label range moved, so a tick can repaint less when it did not.
BOOL CTAChartWnd::CalcMainChartLabelHighLow(BOOL bFlag)
{
    CStockKey* pKey = GetStockKey();
    CKChartModeData* pData = GetModeData();
    if (pKey == NULL || pData == NULL)
        return FALSE;
    double dHigh = -100000000.0;
    double dLow = 100000000.0;
    m_pTAObj->CalcMainChartHighLow(pKey, pData, m_rcArea[0], &dHigh, &dLow, bFlag, pData->GetShowHighLowPrice(),
                                   pData->GetCurrentCoord() == 2);
    const BOOL bChanged = dHigh != m_dHigh[0] || dLow != m_dLow[0];
    m_dHigh[0] = dHigh;
    m_dLow[0] = dLow;
    return bChanged;
}

BOOL CTAChartWnd::CalcSubCharLabeltHighLow()
{
    CStockKey* pKey = GetStockKey();
    CKChartModeData* pData = GetModeData();
    if (pKey == NULL || pData == NULL)
        return FALSE;
    BOOL bChanged = FALSE;
    const int nSubAreas = m_nAreaCount - (IsNewsShown() ? 1 : 0);
    CClientDC dc(this);
    for (int i = 1; i < nSubAreas; ++i) {
        const auto n = static_cast<size_t>(i);
        double dHigh = -1000000000.0;
        double dLow = 1000000000.0;
        int nFlag = 0;
        m_pTAObj->CalcSubChartHighLow(&dc, pKey, pData, i, m_rcArea[n], pKey->GetDecimalPt(), &dHigh, &dLow, &nFlag);
        bChanged |= dHigh != m_dHigh[n] || dLow != m_dLow[n] || nFlag != m_nLabelFlag[n];
        m_dHigh[n] = dHigh;
        m_dLow[n] = dLow;
        m_nLabelFlag[n] = nFlag;
    }
    return bChanged;
}

// Returns success, not change: *pChanged is set to 1 when an extreme or label flag moved and is
// otherwise left alone, so callers start it at 0. The reserve width is computed first because
// CalcMABackInfo takes it.
BOOL CTAChartWnd::CalcKChartInfo(BOOL bFlag, int* pChanged)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || GetModeData() == NULL)
        return FALSE;
    // Every step is measured from the one start.
    const StepTimer timer(this, pKey);
    CalcChartReserveWidth();
    timer.Check("CalcKChartInfo(CalcChartReserveWidth)", 2);
    const CRect& rcMain = m_rcArea[0];
    if (!m_pTAObj->CalcMABackInfo(rcMain.left, rcMain.top, rcMain.right, rcMain.bottom, m_nReserveWidth))
        return FALSE;
    timer.Check("CalcKChartInfo(CalcMABackInfo)", 2);
    BOOL bChanged = CalcMainChartLabelHighLow(bFlag);
    timer.Check("CalcKChartInfo(CalcMainChartLabelHighLow)", 2);
    bChanged |= CalcSubCharLabeltHighLow();
    timer.Check("CalcKChartInfo(CalcSubCharLabeltHighLow)", 2);
    CalcTATitleRect();
    timer.Check("CalcKChartInfo(CalcTATitleRect)", 2);
    if (bChanged && pChanged != NULL)
        *pChanged = 1;
    return TRUE;
}

void CTAChartWnd::CalcTATitleRect()
{
    CStockKey* pKey = GetStockKey();
    CKChartModeData* pData = GetModeData();
    if (pKey == NULL || pData == NULL)
        return;
    StepTimer timer(this, pKey);
    CClientDC dc(this);
    m_pTAObj->CalcMainChartTATitle(&dc, pKey, pData, &m_rcArea[0], pKey->GetDecimalPt(), pKey->GetSymbolType(),
                                   &m_rcAreaTitle[0]);
    timer.Check("CalcTATitleRect(CalcMainChartTATitle)", 2);
    timer.Restart();
    const int nSubAreas = m_nAreaCount - (IsNewsShown() ? 1 : 0);
    for (int i = 1; i < nSubAreas; ++i) {
        const auto n = static_cast<size_t>(i);
        m_pTAObj->CalcSubChartTATitleRect(&dc, pKey, pData, m_rcArea[n], i, pKey->GetDecimalPt(),
                                          pKey->GetSymbolType(), &m_rcAreaTitle[n]);
    }
    timer.Check("CalcTATitleRect(CalcSubChartTATitle)", 2);
}

void CTAChartWnd::GetAreaRect(int nArea, CRect* pRect)
{
    if (pRect != NULL && nArea >= 0 && nArea < AREA_COUNT)
        *pRect = m_rcArea[static_cast<size_t>(nArea)];
}

// Refreshes the layout members as a side effect. Index -1 gives the chart down to the gap above
// the news panel, another valid index the area as last computed.
BOOL CTAChartWnd::GetChartRect(CRect* pRect, int nIndex)
{
    if (pRect == NULL || GetModeData() == NULL)
        return FALSE;
    CRect rcClient;
    GetClientRect(&rcClient);
    CalcLayout(rcClient);
    if (nIndex == -1) {
        *pRect = m_rcChart;
        if (IsNewsShown())
            pRect->bottom = m_rcNews.top - 2;
    } else if (nIndex >= 0 && nIndex < AREA_COUNT) {
        *pRect = m_rcArea[static_cast<size_t>(nIndex)];
    }
    return TRUE;
}

void CTAChartWnd::OnChangeFontSize()
{
    CKChartModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    pData->SetLoadedFlag(0);
    CRect rcClient;
    GetClientRect(&rcClient);
    CalcLayout(rcClient);
    CalcAreaRects(m_rcChart, m_rcArea.data(), &m_rcNews, TRUE);
    MoveNewsPanel(m_rcNews);
    if (IsNewsShown())
        m_wndNewsPanel.OnChangeFontSize();
    const int nBars = GetLoadedBarCount();
    CStockKey* pKey = GetStockKey();
    // The reserve must be known before the window is sized: if 100 bars fit but 40 are loaded with
    // 5 reserved, 45 are visible.
    m_nReserveBars = CalcReserveBars(GetEffectiveFrequency(pKey, pData), CalcVisibleBars(m_rcChart.Width(), GetBarStep()));
    m_pTAObj->SetReservedBars(m_nReserveBars);
    m_nVisibleBars = std::min(CalcVisibleBars(m_rcChart.Width(), GetBarStep()), nBars + m_nReserveBars);
    m_nTotalSlots = nBars + m_nReserveBars;
    const int nMoved = AdjustBarWindow(m_nVisibleBars, nBars, m_nReserveBars, &m_nFirstBar, &m_nLastBar);
    int nCount = 0;
    int nHistory = 0;
    CalcLoadRange(m_nVisibleBars, m_nFirstBar, m_nLastBar, m_pTAObj->GetMaxIndicatorParam(), nBars, &nCount, &nHistory);
    int nChanged = 0;
    if (!LoadBars(pKey, m_nVisibleBars, nCount, nHistory, nMoved, m_nLastBar >= nBars)
        || !LoadSubChartData(pKey, pData) || !CalcCurrentTA(m_nFirstBar, m_nLastBar)
        || !CalcKChartInfo(TRUE, &nChanged)) {
        // The rectangles have changed already, so the chart is repainted even when the bars could
        // not be loaded.
        Invalidate(FALSE);
        return;
    }
    CalcTimeAxis(m_rcChart, TRUE);
    SyncScrollBar(m_nTotalSlots, m_nVisibleBars, m_nFirstBar);
    Invalidate(FALSE);
    UpdateWindow();
}

void CTAChartWnd::OnShowTitleChange()
{
    CRect rcClient;
    GetClientRect(&rcClient);
    CalcLayout(rcClient);
    CalcAreaRects(m_rcChart, m_rcArea.data(), &m_rcNews, FALSE);
    Invalidate(FALSE);
    UpdateWindow();
}
